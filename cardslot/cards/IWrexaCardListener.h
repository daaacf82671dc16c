#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

// Reports every card family gives; each family's listener derives from it.
class IWrexaCardListener
{
public:
    virtual ~IWrexaCardListener() = default;

    virtual void portInputSamplerateChanged(uint8_t port, uint32_t sampleRate) = 0;
    // A port keeps reporting a rate that is not valid.
    virtual void inputSamplerateWarning(uint8_t port, uint32_t sampleRate) = 0;
    virtual void syncSourceChanged(uint8_t source, bool automatic) = 0;
    virtual void portLockedToFrameChanged(uint8_t port, bool locked) = 0;
    virtual void backplaneRateChanged(uint8_t rate) = 0;
};

} // namespace Tervane::Wrexa
