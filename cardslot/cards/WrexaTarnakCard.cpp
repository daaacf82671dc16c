#include "cardslot/cards/WrexaTarnakCard.h"

#include "cardslot/tarnak/TarnakRackLink.h"

#include <algorithm>
#include <cmath>

namespace Tervane::Wrexa {

namespace {
constexpr int ReadType = 63;
constexpr uint16_t CardSetupRegister = 0x0106;
constexpr uint8_t InputDirection = 1;
constexpr float MinimumGain = 5.0f;
constexpr float MaximumGain = 60.0f;
constexpr int64_t PollInterval = 100;
constexpr int64_t UpkeepInterval = 20;
constexpr int64_t SweepInterval = 2000;
constexpr int64_t GroupSendInterval = 200;

bool due(int64_t last, int64_t interval)
{
    return elapsedMilliseconds(last, monotonicNanoseconds()) > interval;
}
} // namespace

WrexaTarnakCard::WrexaTarnakCard(int32_t firmwareVersion, std::string fpgaDate,
                                 std::shared_ptr<IWrexaTarnakCardListener> listener,
                                 std::shared_ptr<IWrexaMessageQueue> queue,
                                 std::shared_ptr<IWrexaSettings> settings,
                                 std::shared_ptr<IWrexaSlotListener> slotListener,
                                 std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber)
    : WrexaCardBase(32, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber),
      m_link(
          std::make_unique<TarnakRackLink>(*this, this->settings(), std::move(slotListener), this->logger()))
{
    m_link->writeRegisterOne(CardSetupRegister);
    m_link->resetAllRacks();
}

WrexaTarnakCard::~WrexaTarnakCard() = default;

void WrexaTarnakCard::resetRack(uint8_t rackId)
{
    m_link->resetRack(rackId);
}

void WrexaTarnakCard::setOperationMode(bool redundant)
{
    m_link->setOperationMode(redundant);
}

void WrexaTarnakCard::setSocketLabel(uint8_t socket, uint8_t direction, std::string text, int32_t value)
{
    applyLabel(&TarnakRack::setChannelLabel, socket, direction, text, value);
}

void WrexaTarnakCard::setSocketSecondLabel(uint8_t socket, uint8_t direction, std::string text, int32_t value)
{
    applyLabel(&TarnakRack::setChannelSecondLabel, socket, direction, text, value);
}

void WrexaTarnakCard::setRackOptionA(uint8_t rackId, uint8_t value)
{
    applyOption(&TarnakRack::setOptionA, rackId, value);
}

void WrexaTarnakCard::setRackOptionB(uint8_t rackId, uint8_t value)
{
    applyOption(&TarnakRack::setOptionB, rackId, value);
}

uint16_t WrexaTarnakCard::rackFirmwareVersion(uint8_t rackId) const
{
    const auto rack = m_link->registry().rackById(rackId);
    return rack ? rack->firmwareVersion() : 0;
}

void WrexaTarnakCard::setSocketGain(uint16_t socket, float gain)
{
    const auto input = uint8_t(socket);
    if (const auto rack = settableRack(input, InputDirection)) {
        const float limited = std::isnan(gain) ? MinimumGain : std::clamp(gain, MinimumGain, MaximumGain);
        rack->setInputGain(m_link->registry().localIndex(input, InputDirection), limited);
    }
}

void WrexaTarnakCard::setSocketPhantomPower(uint16_t socket, bool on)
{
    const auto input = uint8_t(socket);
    if (const auto rack = settableRack(input, InputDirection))
        rack->setInputPhantom(m_link->registry().localIndex(input, InputDirection), on);
}

void WrexaTarnakCard::setSocketPad(uint16_t socket, bool on)
{
    const auto input = uint8_t(socket);
    if (const auto rack = settableRack(input, InputDirection))
        rack->setInputPad(m_link->registry().localIndex(input, InputDirection), on);
}

void WrexaTarnakCard::process()
{
    if (m_link->hasAvailable() && m_link->mayRead())
        m_link->readWaitingMessage();
    if (due(m_lastPoll, PollInterval)) {
        if (m_link->mayRead())
            m_link->pollAvailable();
        m_lastPoll = monotonicNanoseconds();
    }
    if (due(m_lastUpkeep, UpkeepInterval)) {
        m_link->upkeepRacks();
        m_lastUpkeep = monotonicNanoseconds();
    }
    if (due(m_lastSweep, SweepInterval)) {
        m_link->requestStatusOfAllRacks();
        m_link->sendDiscovery();
        m_link->sweepRacks();
        m_lastSweep = monotonicNanoseconds();
    }
    if (due(m_lastGroupSend, GroupSendInterval)) {
        m_link->sendChangedInputGroups();
        m_lastGroupSend = monotonicNanoseconds();
    }
}

void WrexaTarnakCard::onCardStatusRequested()
{
    m_reportRacks.exchange(1);
}

bool WrexaTarnakCard::handleCardMessage(const WrexaMessage &message)
{
    if (int(message.type()) == ReadType)
        m_link->handleReadReply(message);
    if (m_reportRacks.exchange(0) != 0)
        m_link->reportAllRacks();
    m_link->checkReadTimeout();
    return true;
}

void WrexaTarnakCard::applyLabel(LabelSetter setter, uint8_t socket, uint8_t direction,
                                 const std::string &text, int32_t value)
{
    const auto rack = settableRack(socket, direction);
    if (!rack)
        return;
    ((*rack).*setter)(m_link->registry().localIndex(socket, direction), direction, text, value);
    m_link->sendChannelLabels(socket, direction);
}

void WrexaTarnakCard::applyOption(OptionSetter setter, uint8_t rackId, uint8_t value)
{
    const auto rack = m_link->registry().rackById(rackId);
    if (!rack)
        return;
    ((*rack).*setter)(value);
    m_link->sendOptionsOfRack(rackId);
}

std::shared_ptr<TarnakRack> WrexaTarnakCard::settableRack(uint8_t socket, uint8_t direction) const
{
    const auto rack = m_link->registry().rackOfSocket(socket, direction);
    return rack && rack->updating.load() == 0 ? rack : nullptr;
}

} // namespace Tervane::Wrexa
