#include "cardslot/emulation/WrexaCardBase.h"

#include "cardslot/WrexaMessage.h"
#include "cardslot/emulation/IEmulationMessageSender.h"

namespace Tervane::Wrexa::Emulation {

namespace {

constexpr uint8_t SyncToHost = 255;
constexpr uint8_t FirmwareVersion = 10;
constexpr uint8_t Temperature = 20;
constexpr uint32_t SampleRate = 96000;

bool isSyncSource(uint8_t source)
{
    return source >= 253 || source < 10;
}

} // namespace

WrexaCardBase::WrexaCardBase(int slotNumber, IEmulationMessageSender *sender, int cardType,
                             std::shared_ptr<IWrexaLogger> logger)
    : m_slotNumber(slotNumber), m_sender(sender), m_cardType(cardType), m_logger(std::move(logger))
{}

void WrexaCardBase::handleMessage(const WrexaMessage &message)
{
    switch (message.type()) {
    case WrexaMessageType::Status: {
        uint8_t status[18] = {uint8_t(m_cardType), FirmwareVersion, Temperature};
        for (int i = 0; i < 4; ++i)
            status[13 + i] = uint8_t(SampleRate >> (8 * i));
        send(WrexaMessage(WrexaMessageType::Status, 0, status, sizeof status));
        break;
    }
    case WrexaMessageType::SyncSource:
        m_syncSource = isSyncSource(message.dataByte(0)) ? message.dataByte(0) : SyncToHost;
        break;
    case WrexaMessageType::CardStatus:
        reportStatus();
        break;
    default:
        handleCardMessage(message);
        break;
    }
}

void WrexaCardBase::reportStatus()
{
    send(WrexaMessage(WrexaMessageType::CardStatus, uint8_t(m_cardType), statusText()));
    send(WrexaMessage(WrexaMessageType::SyncSource, m_syncSource == SyncToHost ? 1 : 0, {m_syncSource}));
    onStatusReported();
}

void WrexaCardBase::send(const WrexaMessage &message)
{
    m_sender->send(message);
}

Orvenna::Core::WrexaLogLine WrexaCardBase::log(int level) const
{
    return Orvenna::Core::WrexaLogLine(m_logger, level, m_slotNumber);
}

} // namespace Tervane::Wrexa::Emulation
