/*
 * Translates between signed gain and level values and the single unsigned byte that the card's
 * messages carry, using an offset of 150 both ways. Setters clamp, shift and queue;
 * handleCardMessage() undoes the shift and calls the listener, or just logs for the types that
 * have no listener call. Nothing is stored here, so a setter's effect reaches the listener only if
 * a message comes back.
 */
#include "cardslot/cards/WrexaAmmCard.h"

#include <algorithm>

namespace Tervane::Wrexa {

WrexaAmmCard::WrexaAmmCard(int32_t firmwareVersion, std::string fpgaDate,
                           std::shared_ptr<IWrexaAmmCardListener> listener,
                           std::shared_ptr<IWrexaSettings> settings,
                           std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                           uint8_t slotNumber)
    : WrexaCardBase(33, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber)
{}

namespace {
constexpr int GainOffset = 150;
constexpr int MaximumGain = 10;
constexpr int MaximumLevel = 0;

const char *groupName(uint8_t group)
{
    // Group 0 is A, and each other number is shown as B.
    return group == 0 ? "A" : "B";
}
} // namespace

void WrexaAmmCard::setChannelGain(uint8_t channel, int gain)
{
    // Clamping has to come before the narrowing to a byte: the range -150 to 10 maps to 0 to 160,
    // so a gain of 3 is sent as 153, while an unclamped -151 would wrap to 255.
    const int limited = std::clamp(gain, -GainOffset, MaximumGain);
    sendMessage(WrexaMessage(WrexaMessageType(70), channel, {uint8_t(limited + GainOffset)}));
}

void WrexaAmmCard::setChannelValue71(uint8_t channel, uint8_t value)
{
    sendMessage(WrexaMessage(WrexaMessageType(71), channel, {value}));
}

void WrexaAmmCard::setChannelFlag74(uint8_t channel, uint8_t value)
{
    sendMessage(WrexaMessage(WrexaMessageType(74), channel, {value}));
}

void WrexaAmmCard::setChannelLevel(uint8_t channel, int level)
{
    // The upper limit is 0 here, not 10, so the byte sent lies between 0 and 150.
    const int limited = std::clamp(level, -GainOffset, MaximumLevel);
    sendMessage(WrexaMessage(WrexaMessageType(75), channel, {uint8_t(limited + GainOffset)}));
}

void WrexaAmmCard::setGroupMixOutput(uint8_t group, uint8_t value)
{
    sendMessage(WrexaMessage(WrexaMessageType(76), group, {value}));
}

bool WrexaAmmCard::handleCardMessage(const WrexaMessage &message)
{
    const uint8_t channel = message.deviceId();
    const uint8_t value = message.dataByte(0);
    switch (int(message.type())) {
    case 70:
        // Bytes above 160 are capped first, so the listener never sees more than 10: 153 gives 3,
        // and 200 gives 10.
        listener()->channelGainChanged(channel, std::min<int>(value, GainOffset + MaximumGain) - GainOffset);
        return true;
    case 71:
        listener()->channelValue71Changed(channel, value);
        return true;
    case 72:
        listener()->channelMeter(channel, value);
        return true;
    case 73:
        // A zero value is taken silently; returning true keeps the base class from logging it as
        // unhandled.
        if (value != 0)
            log(3) << "AMM channel: " << channel << " is muted!";
        return true;
    case 74:
        listener()->channelFlag74Changed(channel, value != 0);
        return true;
    case 75:
        listener()->channelLevelChanged(channel, std::min<int>(value, GainOffset) - GainOffset);
        return true;
    case 76:
        log(1) << "AMM group: " << groupName(channel) << " mix output is "
               << (value != 0 ? "enabled!" : "disabled!");
        return true;
    case 77:
        log(1) << "AMM group: " << groupName(channel) << " mix level is: " << int(value) - GainOffset;
        return true;
    case 78:
        // Accepted and dropped on purpose of the return value: true stops the base class from
        // logging the message as unhandled.
        return true;
    default:
        return false;
    }
}

} // namespace Tervane::Wrexa
