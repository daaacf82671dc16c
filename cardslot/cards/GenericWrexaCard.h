#pragma once

#include "cardslot/cards/IGenericWrexaCard.h"
#include "cardslot/cards/WrexaCardBase.h"

namespace Tervane::Wrexa {

class GenericWrexaCard : public WrexaCardBase<IGenericWrexaCard, IGenericWrexaCardListener, 1>
{
public:
    GenericWrexaCard(int32_t cardType, int32_t firmwareVersion, std::string fpgaDate,
                     std::shared_ptr<IGenericWrexaCardListener> listener,
                     std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IWrexaMessageQueue> queue,
                     std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber);

    void send(const WrexaMessage &message) override;
    void handleCardStatus(const uint8_t *data, size_t size) override;

protected:
    bool handleCardMessage(const WrexaMessage &message) override;
};

} // namespace Tervane::Wrexa
