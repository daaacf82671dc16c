#pragma once

#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

namespace Tervane::Wrexa {

// The automatic microphone mixer card.
class IWrexaAmmCard : public IWrexaCard
{
public:
    virtual void setChannelGain(uint8_t channel, int gain) = 0;
    virtual void setChannelValue71(uint8_t channel, uint8_t value) = 0;
    virtual void setChannelFlag74(uint8_t channel, uint8_t value) = 0;
    virtual void setChannelLevel(uint8_t channel, int level) = 0;
    // Group 0 is group A, any other value group B.
    virtual void setGroupMixOutput(uint8_t group, uint8_t value) = 0;
};

class IWrexaAmmCardListener : public IWrexaCardListener
{
public:
    virtual void channelGainChanged(uint8_t channel, int gain) = 0;
    virtual void channelValue71Changed(uint8_t channel, uint8_t value) = 0;
    virtual void channelMeter(uint8_t channel, uint8_t value) = 0;
    virtual void channelFlag74Changed(uint8_t channel, bool value) = 0;
    virtual void channelLevelChanged(uint8_t channel, int level) = 0;
};

} // namespace Tervane::Wrexa
