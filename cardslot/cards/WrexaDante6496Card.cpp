/*
 * Connects the card interface to a Dante6496 protocol object, which does the message work for
 * channels and sockets. Most setters forward straight to it, while setSocketGain() first limits
 * the gain by socket type. Received messages of type 65 go to the same object, and process()
 * flushes it at intervals, so process() has to be called regularly.
 */
#include "cardslot/cards/WrexaDante6496Card.h"

#include <algorithm>
#include <cmath>

namespace Tervane::Wrexa {

namespace {
constexpr int64_t FlushInterval = 20;
constexpr uint32_t WideRangeSocketType = 2;
constexpr float WideRangeMinimumGain = -20.0f;
constexpr float MinimumGain = 5.0f;
constexpr float MaximumGain = 60.0f;
} // namespace

// The logger and listener parameters have been moved into the base class by the time m_protocol is
// built, so it must get them through this->logger() and this->listener(); the parameters
// themselves are then empty.
WrexaDante6496Card::WrexaDante6496Card(int32_t firmwareVersion, std::string fpgaDate,
                                       std::shared_ptr<IWrexaDante6496CardListener> listener,
                                       std::shared_ptr<IWrexaSettings> settings,
                                       std::shared_ptr<IWrexaMessageQueue> queue,
                                       std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber)
    : WrexaCardBase(31, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber,
                    {std::make_shared<AutoSrcMessageHandler<IWrexaDante6496CardListener>>()}),
      m_protocol(std::make_unique<Dante6496>(*this, this->logger(), this->listener()))
{}

void WrexaDante6496Card::setReceiveOnly(bool receiveOnly)
{
    m_protocol->setReceiveOnly(receiveOnly);
}

void WrexaDante6496Card::setReportChanges(bool reportChanges)
{
    m_protocol->setReportChanges(reportChanges);
}

void WrexaDante6496Card::reportChannel(uint8_t channel)
{
    m_protocol->reportChannel(channel);
}

void WrexaDante6496Card::requestSocketParameters()
{
    m_protocol->requestSocketParameters();
}

void WrexaDante6496Card::setRawGain(uint8_t channel, uint16_t raw)
{
    m_protocol->setRawGain(channel, raw);
}

void WrexaDante6496Card::setSocketGain(uint16_t socket, float gain)
{
    const auto channel = uint8_t(socket);
    if (channel >= Dante6496::ChannelCount)
        return;
    // The lower limit depends on the socket type held by the protocol object: a gain of -10 is
    // kept for type 2 but raised to 5 for others.
    const float minimum =
        m_protocol->socketType(channel) == WideRangeSocketType ? WideRangeMinimumGain : MinimumGain;
    // NaN needs its own case, because its comparisons are all false and std::clamp would return it
    // unchanged.
    const float limited = std::isnan(gain) ? minimum : std::clamp(gain, minimum, MaximumGain);
    m_protocol->setGain(channel, limited);
}

void WrexaDante6496Card::setSocketPhantomPower(uint16_t socket, bool on)
{
    m_protocol->setPhantomPower(uint8_t(socket), on);
}

void WrexaDante6496Card::setSocketPad(uint16_t socket, bool on)
{
    m_protocol->setPad(uint8_t(socket), on);
}

void WrexaDante6496Card::process()
{
    const int64_t now = monotonicNanoseconds();
    if (elapsedMilliseconds(m_lastFlushTime, now) <= FlushInterval)
        return;
    m_protocol->flush();
    // The clock is read again so that the pause of more than 20 ms counts from the end of the
    // flush, not its start.
    m_lastFlushTime = monotonicNanoseconds();
}

void WrexaDante6496Card::onCardStatusRequested()
{
    // Repeats the values the protocol object holds at this moment, without waiting for the card's
    // answer. The uint8_t counter requires ChannelCount to be at most 255, or the loop would not
    // end.
    for (uint8_t channel = 0; channel < Dante6496::ChannelCount; ++channel)
        listener()->socketTypeChanged(channel, m_protocol->socketType(channel));
    listener()->versionChanged(m_protocol->version());
}

bool WrexaDante6496Card::handleCardMessage(const WrexaMessage &message)
{
    if (int(message.type()) != 65)
        return false;
    m_protocol->handleMessage(message);
    return true;
}

} // namespace Tervane::Wrexa
