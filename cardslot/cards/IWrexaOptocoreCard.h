#pragma once

#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

#include <string>

namespace Tervane::Wrexa {

// The card joining the console to an Optocore fibre network through its module.
class IWrexaOptocoreCard : public IWrexaCard
{
public:
    virtual void requestModuleVersion() = 0;
    virtual void setNetworkId(uint8_t networkId) = 0;
    virtual void writeSettingsMode(uint8_t mode) = 0;
    virtual void setFirstChannelCount(uint8_t port, uint8_t count) = 0;
    virtual void setSecondChannelCount(uint8_t port, uint8_t count) = 0;
    virtual void sendChatQuery(uint8_t command) = 0;
};

class IWrexaOptocoreCardListener : public IWrexaCardListener
{
public:
    virtual void onModuleVersionChanged(const std::string &text) = 0;
    // 1 to 24.
    virtual void onNetworkIdChanged(uint8_t networkId) = 0;
    virtual void onSettingsByte0Changed(uint8_t value) = 0;
    virtual void onSettingsByte1Changed(uint8_t value) = 0;
    virtual void onFirstChannelCountChanged(uint8_t port, uint8_t count) = 0;
    virtual void onSecondChannelCountChanged(uint8_t port, uint8_t count) = 0;
};

} // namespace Tervane::Wrexa
