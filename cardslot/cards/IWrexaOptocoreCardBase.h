#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

class WrexaMessage;

// What the Optocore module chat calls on the object that owns it.
class IWrexaOptocoreCardBase
{
public:
    virtual ~IWrexaOptocoreCardBase() = default;
    virtual void sendMessage(const WrexaMessage &message) = 0;
    virtual void onNetworkId(uint8_t value) = 0;
    virtual void onSettingsByte0(uint8_t value) = 0;
    virtual void onSettingsByte1(uint8_t value) = 0;
    virtual void onModeConfirmed() = 0;
};

} // namespace Tervane::Wrexa
