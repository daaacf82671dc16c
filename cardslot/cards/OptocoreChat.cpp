#include "cardslot/cards/OptocoreChat.h"

#include "cardslot/cards/IWrexaOptocoreCardBase.h"

#include "cardslot/WrexaMessage.h"

namespace Tervane::Wrexa {

namespace {
constexpr int ChatMessageType = 48;
constexpr size_t SettingsBlockSize = 16;
constexpr uint8_t WantedMode = '2';
constexpr uint8_t ModeArgument = 0xFF;
} // namespace

void OptocoreChat::query(uint8_t command)
{
    send(OptocoreChatPacket::build(command, 0, {}));
}

void OptocoreChat::send(const OptocoreChatPacket &packet)
{
    m_owner.sendMessage(WrexaMessage(WrexaMessageType(ChatMessageType), 0, packet.bytes()));
}

bool OptocoreChat::handle(const WrexaMessage &message)
{
    const OptocoreChatPacket packet = OptocoreChatPacket::fromBytes(message.data(), message.dataSize());
    switch (packet.command()) {
    case NetworkIdQuery:
        m_owner.onNetworkId(uint8_t(packet.dataByte(0) + 1));
        return true;
    case SettingsQuery:
        if (packet.dataLength() == SettingsBlockSize) {
            if (m_settingsBlock.empty())
                query(ModeQuery);
            m_settingsBlock.assign(packet.bytes().begin() + 4,
                                   packet.bytes().begin() + 4 + SettingsBlockSize);
            m_owner.onSettingsByte0(m_settingsBlock[0]);
            m_owner.onSettingsByte1(m_settingsBlock[1]);
        }
        return true;
    case SetNetworkId:
    case 0x02:
    case WriteSettings:
    case SetMode:
    case 0x82:
        return true;
    case ModeQuery:
        if (packet.dataByte(0) == WantedMode) {
            m_owner.onModeConfirmed();
        } else {
            send(OptocoreChatPacket::build(SetMode, ModeArgument, {WantedMode}));
            query(ModeQuery);
        }
        return true;
    default:
        return false;
    }
}

void OptocoreChat::setNetworkId(uint8_t networkId)
{
    const auto id = uint8_t(networkId - 1);
    send(OptocoreChatPacket::build(SetNetworkId, 0, {id, uint8_t(~id), 0x55, 0xAA}));
    query(NetworkIdQuery);
}

void OptocoreChat::writeMode(uint8_t mode)
{
    if (m_settingsBlock.empty())
        return;
    m_settingsBlock[0] = mode;
    m_settingsBlock[8] = uint8_t(mode * 63 + 63);
    m_settingsBlock[15] = mode;
    send(OptocoreChatPacket::build(WriteSettings, 0, m_settingsBlock));
}

} // namespace Tervane::Wrexa
