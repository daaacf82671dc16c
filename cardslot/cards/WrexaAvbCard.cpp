/*
 * Queues four commands that consist of a message type and an index, without data, and passes two
 * kinds of report on to the listener. The constructor also hands the base class a shared
 * AutoSrcMessageHandler, which is offered a message before handleCardMessage() sees it. No state
 * is kept here, so commands and reports are not matched with each other.
 */
#include "cardslot/cards/WrexaAvbCard.h"

namespace Tervane::Wrexa {

WrexaAvbCard::WrexaAvbCard(int32_t firmwareVersion, std::string fpgaDate,
                           std::shared_ptr<IWrexaAvbCardListener> listener,
                           std::shared_ptr<IWrexaSettings> settings,
                           std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                           uint8_t slotNumber)
    : WrexaCardBase(37, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber,
                    {std::make_shared<AutoSrcMessageHandler<IWrexaAvbCardListener>>()})
{}

void WrexaAvbCard::avbCommand79(uint8_t index)
{
    sendMessage(WrexaMessage(WrexaMessageType(79), index, {}));
}

void WrexaAvbCard::avbCommand80(uint8_t index)
{
    sendMessage(WrexaMessage(WrexaMessageType(80), index, {}));
}

void WrexaAvbCard::avbCommand81(uint8_t index)
{
    sendMessage(WrexaMessage(WrexaMessageType(81), index, {}));
}

void WrexaAvbCard::avbCommand82(uint8_t index)
{
    sendMessage(WrexaMessage(WrexaMessageType(82), index, {}));
}

bool WrexaAvbCard::handleCardMessage(const WrexaMessage &message)
{
    switch (int(message.type())) {
    case 81:
        listener()->avbReport81(message.deviceId());
        return true;
    case 82:
        listener()->avbReport82(message.deviceId());
        return true;
    // Types 79 and 80 are only sent; if one is received and no handler takes it, it ends here and
    // the base class logs it.
    default:
        return false;
    }
}

} // namespace Tervane::Wrexa
