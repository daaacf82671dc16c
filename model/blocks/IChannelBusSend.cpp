/*
 * Binds the gain, switch and position properties of a bus send to its virtual apply and current
 * functions, and forwards their changes as signals.
 */
#include "model/blocks/IChannelBusSend.h"

#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

IChannelBusSend::IChannelBusSend(IConsoleState *consoleState, int dataScope, QObject *parent)
    : CoreObject(consoleState, dataScope, parent),
      gainProperty(this, &IChannelBusSend::applyGain, &IChannelBusSend::offsetGain,
                   &IChannelBusSend::currentGain),
      enabledProperty(this, &IChannelBusSend::applyEnabled, &IChannelBusSend::currentEnabled),
      positionProperty(this, &IChannelBusSend::applyPosition, &IChannelBusSend::currentPosition)
{
    // The bound functions are pure virtual in this class, so no property may be read or set in
    // this constructor; the concrete send must exist first.
    gainProperty.addObserver(Orvenna::Common::makeMemberObserver<float>(this, &IChannelBusSend::gainChanged));
    enabledProperty.addObserver(
        Orvenna::Common::makeMemberObserver<bool>(this, &IChannelBusSend::enabledChanged));
    positionProperty.addObserver(Orvenna::Common::makeMemberObserver<ChannelBusSendPosition>(
        this, &IChannelBusSend::busSendPositionChanged));
}

} // namespace OrvennaCore
