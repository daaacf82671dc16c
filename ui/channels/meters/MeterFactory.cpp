/*
 * Wraps core meters for the UI, choosing the stereo or the LCR form by the core meter's runtime
 * type.
 */
#include "ui/channels/meters/MeterFactory.h"

#include "ui/channels/meters/LcrMeter.h"
#include "ui/channels/meters/Meter.h"

#include "model/meters/ILcrMeter.h"
#include "model/meters/IMeter.h"

namespace UserInterface {

MeterFactory::MeterFactory(QObject *parent) : QObject(parent) {}

StereoMeter *MeterFactory::createStereoMeter(std::weak_ptr<OrvennaCore::IStereoMeter> meter, QObject *parent)
{
    // The shared pointer keeps the core meter alive while its channels are read.
    const auto core = meter.lock();
    if (!core)
        return nullptr;
    // Tested first, since an LCR meter would also pass as a stereo one and lose its centre. The
    // channel meters become children of the same parent, not of the combined meter.
    if (const auto lcr = std::dynamic_pointer_cast<OrvennaCore::ILcrMeter>(core))
        return new LcrMeter(createMeter(lcr->left(), parent), createMeter(lcr->right(), parent),
                            createMeter(lcr->center(), parent), parent);
    return new StereoMeter(createMeter(core->left(), parent), createMeter(core->right(), parent), parent);
}

Meter *MeterFactory::createMeter(std::weak_ptr<OrvennaCore::IMeter> meter, QObject *parent)
{
    return new Meter(std::move(meter), parent);
}

} // namespace UserInterface
