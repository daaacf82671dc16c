/*
 * Builds a Valvix with its stereo meter and relays the core's change signals to it.
 */
#include "ui/channels/blocks/ValvixFactory.h"

#include "ui/channels/blocks/Valvix.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/StereoMeter.h"

#include "model/blocks/IValvix.h"

namespace UserInterface {

ValvixFactory::ValvixFactory(IMeterFactory *meters, QObject *parent) : QObject(parent), m_meters(meters) {}

Valvix *ValvixFactory::create(OrvennaCore::IValvix *valvix, QObject *parent)
{
    // The meter gets the same parent as the wrapper, making them siblings: deleting the wrapper
    // alone does not delete the meter through Qt ownership.
    auto *wrapper = new Valvix(valvix, m_meters->createStereoMeter(valvix->meter(), parent), parent);
    using Core = OrvennaCore::IValvix;
    connect(valvix, &Core::enabledChanged, wrapper, &Valvix::enabledChanged);
    // Has to follow the constructor above, whose own biasChanged connection refreshes the cached
    // value first.
    connect(valvix, &Core::biasChanged, wrapper, &Valvix::biasChanged);
    connect(valvix, &Core::driveChanged, wrapper, &Valvix::driveChanged);
    connect(valvix, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &Valvix::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
