#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IWrexaMicCard.h"

namespace Orvenna::Core {

// The microphone input card: only the common reports are acted on; its socket gain and phantom-power
// echoes are not relayed.
class WrexaMicCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaMicCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void socketGainChanged(uint8_t socket, float gain) override;
    void socketPhantomPowerChanged(uint8_t socket, bool on) override;
};

} // namespace Orvenna::Core
