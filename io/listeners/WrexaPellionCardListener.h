#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IWrexaPellionCard.h"

namespace Orvenna::Core {

// The Pellion card: mirrors its network id.
class WrexaPellionCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaPellionCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void networkIdChanged(uint8_t id) override;
};

} // namespace Orvenna::Core
