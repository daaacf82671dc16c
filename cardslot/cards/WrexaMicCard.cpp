#include "cardslot/cards/WrexaMicCard.h"

#include <algorithm>
#include <cmath>

namespace Tervane::Wrexa {

WrexaMicCard::WrexaMicCard(int32_t firmwareVersion, std::string fpgaDate,
                           std::shared_ptr<IWrexaMicCardListener> listener,
                           std::shared_ptr<IWrexaSettings> settings,
                           std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                           uint8_t slotNumber)
    : WrexaCardBase(30, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber)
{}

namespace {
constexpr float MinimumGain = -20.0f;
constexpr float MaximumGain = 60.0f;
constexpr uint8_t MaximumGainCode = 160;
} // namespace

void WrexaMicCard::setSocketGain(uint16_t socket, float gain)
{
    const float limited = std::isnan(gain) ? MinimumGain : std::clamp(gain, MinimumGain, MaximumGain);
    const auto code = uint8_t((limited - MinimumGain) * 2.0f);
    sendMessage(WrexaMessage(WrexaMessageType(60), uint8_t(socket), {code}));
}

void WrexaMicCard::setSocketPhantomPower(uint16_t socket, bool on)
{
    sendMessage(WrexaMessage(WrexaMessageType(61), uint8_t(socket), {uint8_t(on ? 1 : 0)}));
}

bool WrexaMicCard::handleCardMessage(const WrexaMessage &message)
{
    switch (int(message.type())) {
    case 60: {
        const uint8_t code = std::min(message.dataByte(0), MaximumGainCode);
        listener()->socketGainChanged(message.deviceId(), float(code) * 0.5f + MinimumGain);
        return true;
    }
    case 61:
        listener()->socketPhantomPowerChanged(message.deviceId(), message.dataByte(0) != 0);
        return true;
    default:
        return false;
    }
}

} // namespace Tervane::Wrexa
