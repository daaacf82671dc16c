/*
 * Turns raw pot reports into value changes: each report for this pot is clamped, added to the
 * history and signalled if it is new and not jitter. The colour travels separately, to the LED
 * with the id potRgbLed.
 */
#include "elements/Pot.h"

#include "elements/ElementIds.h"

#include <algorithm>
#include <cstdlib>

namespace Orvenna::Worksurface {

namespace {

constexpr size_t historySize = 8;
constexpr int releaseDelayMs = 100;

} // namespace

void Pot::startValueRequests(ITaskPool &taskPool)
{
    m_valueRequest = taskPool.runRepeatedly(requestIntervalMs, weak_from_this());
}

void Pot::run()
{
    m_identity.sender->requestPotValue();
}

// Compares with every second older report, because a pot resting between two steps alternates.
// With reports 300, 301, 300, 301, 300, the last one matches positions 2 and 4, counts as jitter
// and leaves m_value at 301.
bool Pot::isJitter(uint16_t value) const
{
    if (m_history.size() < 3)
        return false;
    int close = 0;
    for (size_t position = 2; position < m_history.size() && position <= 6; position += 2) {
        if (std::abs(int(m_history[position]) - int(value)) >= 2)
            break;
        ++close;
    }
    return close >= 2;
}

bool Pot::handleMessage(const SerialMessage &message)
{
    if (message.type() != SerialMessage::PotValue || message.deviceId() != m_identity.id)
        return false;
    if (auto request = m_valueRequest.lock())
        request->cancel();
    const uint16_t value = std::min(message.uint16At(0, m_value), maximumPosition);
    // Stored before the jitter test, so position 0 is the new report itself; filtered reports stay
    // in the history too.
    m_history.push_front(value);
    if (m_history.size() > historySize)
        m_history.pop_back();
    if (value == m_value || isJitter(value))
        return true;
    m_value = value;
    if (m_handle)
        emit m_handle->potValueChanged(value);
    return true;
}

void Pot::queueColor(int delayMs)
{
    m_identity.sender->sendRgbLed(ElementIds::potRgbLed, packedRgb(m_color), 0, delayMs);
}

void Pot::setColor(const QColor &color)
{
    m_color = color;
    queueColor(0);
}

std::shared_ptr<PotHandle> Pot::handle()
{
    return replaceHandle(m_handle, this);
}

void Pot::releaseHandle(PotHandle *handle)
{
    if (handle == m_handle.get())
        m_handle.reset();
    m_color = Qt::black;
    queueColor(releaseDelayMs);
}

void Pot::resendState(bool afterCalibration)
{
    if (!afterCalibration)
        queueColor(0);
}

} // namespace Orvenna::Worksurface
