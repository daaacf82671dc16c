/*
 * Builds a Passband and relays the core's signals to it, which is what keeps QML bindings current,
 * since the wrapper makes no connections of its own.
 */
#include "ui/channels/blocks/PassbandFactory.h"

#include "ui/channels/blocks/Passband.h"

#include "model/blocks/IPassband.h"

namespace UserInterface {

PassbandFactory::PassbandFactory(QObject *parent) : QObject(parent) {}

Passband *PassbandFactory::create(OrvennaCore::IPassband *passband, QObject *parent)
{
    auto *wrapper = new Passband(passband, parent);
    using Core = OrvennaCore::IPassband;
    connect(passband, &Core::lowPassFilterEnabledChanged, wrapper, &Passband::lowPassEnabledChanged);
    connect(passband, &Core::highPassFilterEnabledChanged, wrapper, &Passband::highPassEnabledChanged);
    // Without this relay the centre, its two limits and the width would all go stale in QML.
    connect(passband, &Core::boundaryChanged, wrapper, &Passband::boundaryChanged);
    connect(passband, &Core::lowPassFilterFrequencyChanged, wrapper, &Passband::lowPassFrequencyChanged);
    connect(passband, &Core::highPassFilterFrequencyChanged, wrapper, &Passband::highPassFrequencyChanged);
    // Declared on the CoreObject base rather than on the passband interface.
    connect(passband, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &Passband::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
