#include "cardslot/cards/WrexaPellionCard.h"

namespace Tervane::Wrexa {

WrexaPellionCard::WrexaPellionCard(int32_t firmwareVersion, std::string fpgaDate,
                                   std::shared_ptr<IWrexaPellionCardListener> listener,
                                   std::shared_ptr<IWrexaSettings> settings,
                                   std::shared_ptr<IWrexaMessageQueue> queue,
                                   std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber)
    : WrexaCardBase(29, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber)
{}

void WrexaPellionCard::setNetworkId(uint8_t id)
{
    sendMessage(WrexaMessage(WrexaMessageType(56), 0, {id}));
}

void WrexaPellionCard::handleCardStatus(const uint8_t *data, size_t size)
{
    if (size > 0)
        listener()->networkIdChanged(data[0]);
}

bool WrexaPellionCard::handleCardMessage(const WrexaMessage &message)
{
    if (message.type() != WrexaMessageType::CardStatus)
        return false;
    listener()->networkIdChanged(message.dataByte(0));
    return true;
}

} // namespace Tervane::Wrexa
