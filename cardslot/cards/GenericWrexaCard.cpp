#include "cardslot/cards/GenericWrexaCard.h"

namespace Tervane::Wrexa {

GenericWrexaCard::GenericWrexaCard(int32_t cardType, int32_t firmwareVersion, std::string fpgaDate,
                                   std::shared_ptr<IGenericWrexaCardListener> listener,
                                   std::shared_ptr<IWrexaSettings> settings,
                                   std::shared_ptr<IWrexaMessageQueue> queue,
                                   std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber)
    : WrexaCardBase(cardType, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber)
{}

void GenericWrexaCard::send(const WrexaMessage &message)
{
    sendMessage(message);
}

void GenericWrexaCard::handleCardStatus(const uint8_t *data, size_t size)
{
    listener()->messageReceived(makeMessage(WrexaMessageType::CardStatus, uint8_t(cardType()), data, size));
}

bool GenericWrexaCard::handleCardMessage(const WrexaMessage &message)
{
    listener()->messageReceived(message);
    return true;
}

} // namespace Tervane::Wrexa
