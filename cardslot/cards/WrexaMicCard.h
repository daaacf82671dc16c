#pragma once

#include "cardslot/cards/IWrexaMicCard.h"
#include "cardslot/cards/WrexaCardBase.h"

namespace Tervane::Wrexa {

class WrexaMicCard : public WrexaCardBase<IWrexaMicCard, IWrexaMicCardListener, 8>
{
public:
    WrexaMicCard(int32_t firmwareVersion, std::string fpgaDate,
                 std::shared_ptr<IWrexaMicCardListener> listener, std::shared_ptr<IWrexaSettings> settings,
                 std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                 uint8_t slotNumber);

    void setSocketGain(uint16_t socket, float gain) override;
    void setSocketPhantomPower(uint16_t socket, bool on) override;

protected:
    bool handleCardMessage(const WrexaMessage &message) override;
};

} // namespace Tervane::Wrexa
