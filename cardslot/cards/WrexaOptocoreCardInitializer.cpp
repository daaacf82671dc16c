#include "cardslot/cards/WrexaOptocoreCardInitializer.h"

#include "cardslot/IWrexaMessageQueue.h"
#include "cardslot/WrexaMessage.h"

namespace Tervane::Wrexa {

namespace {
constexpr int32_t OptocoreCardType = 28;
constexpr int ChatMessageType = 48;
// Firmware up to this version has no handshake.
constexpr int32_t LastFirmwareWithoutHandshake = 176;
} // namespace

WrexaOptocoreCardInitializer::WrexaOptocoreCardInitializer(int32_t firmwareVersion, std::string fpgaDate,
                                                           std::shared_ptr<IWrexaMessageQueue> queue,
                                                           std::shared_ptr<WrexaSlotLogger> logger,
                                                           std::function<void()> completion)
    : m_firmwareVersion(firmwareVersion), m_fpgaDate(std::move(fpgaDate)), m_queue(std::move(queue)),
      m_logger(std::move(logger)), m_completion(std::move(completion))
{}

uint32_t WrexaOptocoreCardInitializer::cardType() const
{
    return m_modeConfirmed || m_firmwareVersion <= LastFirmwareWithoutHandshake ? 0 : OptocoreCardType;
}

void WrexaOptocoreCardInitializer::updateStatus(int32_t firmwareVersion, const std::string &fpgaDate,
                                                uint32_t)
{
    m_firmwareVersion = firmwareVersion;
    m_fpgaDate = fpgaDate;
}

void WrexaOptocoreCardInitializer::handleMessage(const WrexaMessage &message)
{
    if (int(message.type()) == ChatMessageType)
        m_chat.handle(message);
}

void WrexaOptocoreCardInitializer::process()
{
    m_chat.query(OptocoreChat::NetworkIdQuery);
}

int WrexaOptocoreCardInitializer::initialisedCardType() const
{
    return OptocoreCardType;
}

void WrexaOptocoreCardInitializer::complete()
{
    m_completion();
}

void WrexaOptocoreCardInitializer::sendMessage(const WrexaMessage &message)
{
    m_queue->enqueue(message);
}

void WrexaOptocoreCardInitializer::onNetworkId(uint8_t)
{
    m_chat.query(OptocoreChat::SettingsQuery);
}

void WrexaOptocoreCardInitializer::onModeConfirmed()
{
    m_modeConfirmed = true;
}

} // namespace Tervane::Wrexa
