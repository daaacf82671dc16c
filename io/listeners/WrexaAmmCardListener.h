#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IWrexaAmmCard.h"

#include <array>

namespace Orvenna::Core {

class IMeterStore;

// The automatic microphone mixer card: its channel meter reports set the meters of channels 0 to 63,
// found in the meter store under the hash of "/channel/<n>/amm/meter".
class WrexaAmmCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaAmmCardListener>
{
public:
    static constexpr int MeteredChannelCount = 64;

    WrexaAmmCardListener(std::shared_ptr<WrexaCard> card, HardwareList hardware,
                         std::shared_ptr<IMeterStore> meterStore);

    void channelGainChanged(uint8_t channel, int gain) override;
    void channelValue71Changed(uint8_t channel, uint8_t value) override;
    void channelMeter(uint8_t channel, uint8_t level) override;
    void channelFlag74Changed(uint8_t channel, bool value) override;
    void channelLevelChanged(uint8_t channel, int level) override;

private:
    const std::shared_ptr<IMeterStore> m_meterStore;
    std::array<uint, MeteredChannelCount> m_meterKeys{};
};

} // namespace Orvenna::Core
