#pragma once

#include "cardslot/cards/OptocoreChatPacket.h"

#include <cstdint>
#include <vector>

namespace Tervane::Wrexa {

class IWrexaOptocoreCardBase;
class WrexaMessage;

// The chat with the Optocore module: network id, the 16-byte settings block and the mode.
class OptocoreChat
{
public:
    static constexpr uint8_t SetNetworkId = 0x00;
    static constexpr uint8_t WriteSettings = 0x60;
    static constexpr uint8_t SetMode = 0x70;
    static constexpr uint8_t NetworkIdQuery = 0x80;
    static constexpr uint8_t SettingsQuery = 0xE0;
    static constexpr uint8_t ModeQuery = 0xF0;

    explicit OptocoreChat(IWrexaOptocoreCardBase &owner) : m_owner(owner) {}

    void query(uint8_t command);
    void send(const OptocoreChatPacket &packet);
    // Answers whether the packet's command is one the chat knows.
    bool handle(const WrexaMessage &message);
    void setNetworkId(uint8_t networkId);
    // Only once a settings block is known.
    void writeMode(uint8_t mode);

private:
    IWrexaOptocoreCardBase &m_owner;
    std::vector<uint8_t> m_settingsBlock;
};

} // namespace Tervane::Wrexa
