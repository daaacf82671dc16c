#include "cardslot/cards/WrexaOptocoreCard.h"

#include "cardslot/updaters/OptocoreUpdater.h"

#include <algorithm>

namespace Tervane::Wrexa {

namespace {
constexpr int QuennetControlType = 31;
constexpr int ModuleVersionType = 47;
constexpr int ChatMessageType = 48;
constexpr int ModuleUpdateType = 49;
constexpr int ChannelCountType = 58;
constexpr uint32_t ChatMessage = 0x200F;
constexpr uint8_t MaximumNetworkId = 24;
constexpr uint8_t MaximumChannelCount = 64;
constexpr int64_t SettingsQueryInterval = 5000;

uint8_t channelCount(uint8_t count)
{
    const int rounded = (count + 7) / 8 * 8;
    return uint8_t(std::min(rounded, int(MaximumChannelCount)));
}
} // namespace

WrexaOptocoreCard::WrexaOptocoreCard(int32_t firmwareVersion, std::string fpgaDate,
                                     std::shared_ptr<IWrexaOptocoreCardListener> listener,
                                     std::shared_ptr<IWrexaSettings> settings,
                                     std::shared_ptr<IWrexaMessageQueue> queue,
                                     std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber,
                                     std::shared_ptr<IWrexaSlotListener> slotListener,
                                     std::shared_ptr<IQuennetControlMessageParser> parser)
    : WrexaCardBase(28, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber),
      m_parser(std::move(parser)), m_moduleUpdater(std::make_shared<OptocoreUpdater>(
                                       std::move(slotListener), this->settings(), this->logger()))
{}

WrexaOptocoreCard::~WrexaOptocoreCard() = default;

void WrexaOptocoreCard::requestModuleVersion()
{
    sendMessage(WrexaMessage(WrexaMessageType(ModuleVersionType), 0, {0}));
}

void WrexaOptocoreCard::setNetworkId(uint8_t networkId)
{
    m_chat.setNetworkId(networkId);
}

void WrexaOptocoreCard::writeSettingsMode(uint8_t mode)
{
    m_chat.writeMode(mode);
}

void WrexaOptocoreCard::setFirstChannelCount(uint8_t port, uint8_t count)
{
    if (port > 1)
        return;
    m_firstChannelCount[port] = channelCount(count);
    sendChannelCounts(port);
}

void WrexaOptocoreCard::setSecondChannelCount(uint8_t port, uint8_t count)
{
    if (port > 1)
        return;
    m_secondChannelCount[port] = channelCount(count);
    sendChannelCounts(port);
}

void WrexaOptocoreCard::sendChatQuery(uint8_t command)
{
    m_chat.query(command);
}

void WrexaOptocoreCard::process()
{
    if (elapsedMilliseconds(m_lastSettingsQueryAt, monotonicNanoseconds()) <= SettingsQueryInterval)
        return;
    m_chat.query(OptocoreChat::SettingsQuery);
    m_lastSettingsQueryAt = monotonicNanoseconds();
}

void WrexaOptocoreCard::sendMessage(const WrexaMessage &message)
{
    WrexaCardBase::sendMessage(message);
}

void WrexaOptocoreCard::onNetworkId(uint8_t value)
{
    if (value >= 1 && value <= MaximumNetworkId)
        listener()->onNetworkIdChanged(value);
}

void WrexaOptocoreCard::onSettingsByte0(uint8_t value)
{
    listener()->onSettingsByte0Changed(value);
}

void WrexaOptocoreCard::onSettingsByte1(uint8_t value)
{
    listener()->onSettingsByte1Changed(value);
}

void WrexaOptocoreCard::addChatClient(std::shared_ptr<IChatClient> client)
{
    if (std::find(m_chatClients.begin(), m_chatClients.end(), client) == m_chatClients.end())
        m_chatClients.push_back(std::move(client));
}

void WrexaOptocoreCard::sendChatMessage(const QuennetControlMessage &message)
{
    sendMessage(WrexaMessage(WrexaMessageType(QuennetControlType), 0, message.toBytes()));
}

void WrexaOptocoreCard::onCardStatusRequested()
{
    m_chat.query(OptocoreChat::NetworkIdQuery);
    m_chat.query(OptocoreChat::SettingsQuery);
    requestModuleVersion();
}

bool WrexaOptocoreCard::handleCardMessage(const WrexaMessage &message)
{
    switch (int(message.type())) {
    case QuennetControlType:
        return handleQuennetControl(message);
    case ModuleVersionType: {
        std::string version;
        for (size_t i = 0; i < message.dataSize(); ++i) {
            if (message.data()[i] != 0)
                version.push_back(char(message.data()[i]));
        }
        m_moduleUpdater->checkVersion(version);
        listener()->onModuleVersionChanged(version);
        return true;
    }
    case ChatMessageType:
        return m_chat.handle(message);
    case ModuleUpdateType:
        m_moduleUpdater->handleMessage(message);
        return true;
    case ChannelCountType: {
        const uint8_t port = message.deviceId();
        if (port <= 1 && message.dataSize() >= 2) {
            m_firstChannelCount[port] = message.dataByte(0);
            m_secondChannelCount[port] = message.dataByte(1);
            listener()->onFirstChannelCountChanged(port, m_firstChannelCount[port]);
            listener()->onSecondChannelCountChanged(port, m_secondChannelCount[port]);
        }
        return true;
    }
    default:
        return false;
    }
}

bool WrexaOptocoreCard::handleQuennetControl(const WrexaMessage &message)
{
    const QuennetControlMessage parsed = m_parser->parse(message.data(), message.dataSize());
    if (!parsed.isValid() || parsed.socket() != 0)
        return false;
    if (parsed.type() != ChatMessage) {
        log(1) << "QuennetControl message with type id " << parsed.type()
               << " wasn't handled as no handling is implemented for it.";
        return false;
    }
    for (const auto &client : m_chatClients)
        client->chatMessageReceived(message.deviceId(), parsed);
    return true;
}

void WrexaOptocoreCard::sendChannelCounts(uint8_t port)
{
    sendMessage(WrexaMessage(WrexaMessageType(ChannelCountType), port,
                             {m_firstChannelCount[port], m_secondChannelCount[port]}));
}

} // namespace Tervane::Wrexa
