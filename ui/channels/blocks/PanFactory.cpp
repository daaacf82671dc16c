/*
 * Builds a Pan around a core panner and relays the panner's change signals to it, because Pan
 * itself connects nothing.
 */
#include "ui/channels/blocks/PanFactory.h"

#include "ui/channels/blocks/Pan.h"

#include "model/blocks/IPanner.h"

namespace UserInterface {

PanFactory::PanFactory(QObject *parent) : QObject(parent) {}

Pan *PanFactory::create(Orvenna::Core::IPanner *panner, QObject *parent)
{
    // The parent owns the wrapper; the panner is borrowed and must stay valid while the wrapper is
    // used.
    auto *wrapper = new Pan(panner, parent);
    using Core = Orvenna::Core::IPanner;
    connect(panner, &Core::balanceChanged, wrapper, &Pan::balanceChanged);
    connect(panner, &Core::lcrBlendChanged, wrapper, &Pan::lcrBlendChanged);
    connect(panner, &Core::lrmSendGainChanged, wrapper, &Pan::lrmSendGainChanged);
    connect(panner, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &Pan::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
