#pragma once

#include "cardslot/cards/IWrexaPellionCard.h"
#include "cardslot/cards/WrexaCardBase.h"

namespace Tervane::Wrexa {

class WrexaPellionCard : public WrexaCardBase<IWrexaPellionCard, IWrexaPellionCardListener, 1>
{
public:
    WrexaPellionCard(int32_t firmwareVersion, std::string fpgaDate,
                     std::shared_ptr<IWrexaPellionCardListener> listener,
                     std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IWrexaMessageQueue> queue,
                     std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber);

    void setNetworkId(uint8_t id) override;
    void handleCardStatus(const uint8_t *data, size_t size) override;

protected:
    bool handleCardMessage(const WrexaMessage &message) override;
};

} // namespace Tervane::Wrexa
