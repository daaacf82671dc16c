/*
 * Adds sample rate converter control to the common card behaviour, using one message type,
 * AutoSrc, in both directions. The setter queues the port as device ID with the value as its one
 * data byte, and a received AutoSrc message is passed to the listener.
 */
#include "cardslot/cards/WrexaAesCard.h"

namespace Tervane::Wrexa {

// The base constructor takes settings before listener, the reverse of the order here.
WrexaAesCard::WrexaAesCard(int32_t firmwareVersion, std::string fpgaDate,
                           std::shared_ptr<IWrexaAesCardListener> listener,
                           std::shared_ptr<IWrexaSettings> settings,
                           std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                           uint8_t slotNumber)
    : WrexaCardBase(23, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber)
{}

void WrexaAesCard::setSampleRateConverter(uint8_t port, uint8_t value)
{
    sendMessage(WrexaMessage(WrexaMessageType::AutoSrc, port, {value}));
}

bool WrexaAesCard::handleCardMessage(const WrexaMessage &message)
{
    if (message.type() != WrexaMessageType::AutoSrc)
        return false;
    // The setter sends its value unchanged, but the listener gets a flag: 0 becomes false, and 1
    // or 200 becomes true.
    listener()->sampleRateConverterChanged(message.deviceId(), message.dataByte(0) != 0);
    return true;
}

} // namespace Tervane::Wrexa
