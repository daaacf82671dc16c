#include "serial/SerialMessageQueue.h"

#include "Clock.h"

#include <algorithm>

namespace Orvenna::Worksurface {

namespace {

constexpr int64_t nanosecondsPerMillisecond = 1000000;

std::vector<uint8_t> bigEndian(uint16_t value)
{
    return {uint8_t(value >> 8), uint8_t(value & 0xff)};
}

} // namespace

void SerialMessageQueue::sendFaderPosition(uint8_t deviceId, uint16_t position)
{
    enqueue(SerialMessage(SerialMessage::FaderPosition, deviceId, bigEndian(position)));
}

void SerialMessageQueue::sendFaderBackstop(uint8_t deviceId, uint16_t position)
{
    enqueue(SerialMessage(SerialMessage::FaderBackstop, deviceId, bigEndian(position)));
}

void SerialMessageQueue::sendFaderDetent(uint8_t deviceId, uint16_t position)
{
    enqueue(SerialMessage(SerialMessage::FaderDetent, deviceId, bigEndian(position)));
}

void SerialMessageQueue::sendFaderMode(uint8_t deviceId, uint8_t mode)
{
    enqueue(SerialMessage(SerialMessage::FaderMode, deviceId, {mode}));
}

void SerialMessageQueue::sendLed(uint8_t deviceId, uint8_t first, uint8_t second, int delayMs)
{
    enqueue(SerialMessage(SerialMessage::Led, deviceId, {first, second}), delayMs);
}

void SerialMessageQueue::sendRgbLed(uint8_t deviceId, uint32_t colour, uint8_t fourth, int delayMs)
{
    enqueue(SerialMessage(SerialMessage::RgbLed, deviceId,
                          {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), fourth}),
            delayMs);
}

void SerialMessageQueue::requestPotValue()
{
    enqueue(SerialMessage(SerialMessage::PotValue, 0));
}

void SerialMessageQueue::sendMeterValue(uint8_t deviceId, uint8_t value)
{
    enqueue(SerialMessage(SerialMessage::MeterValue, deviceId, {value}));
}

void SerialMessageQueue::sendMeterPeak(uint8_t deviceId, uint8_t value)
{
    enqueue(SerialMessage(SerialMessage::MeterPeak, deviceId, {value}));
}

void SerialMessageQueue::enqueue(const SerialMessage &message, int delayMs)
{
    const int64_t due = Clock::nowNanoseconds() + int64_t(delayMs) * nanosecondsPerMillisecond;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry &entry) { return entry.message.sameTarget(message); });
    if (found == m_entries.end()) {
        m_entries.push_back({due, message});
        return;
    }
    // Never later than already promised: an element updated faster than its delay still goes out.
    found->due = std::min(found->due, due);
    found->message.setPayload(message);
}

bool SerialMessageQueue::nothingDue() const
{
    const int64_t now = Clock::nowNanoseconds();
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::none_of(m_entries.begin(), m_entries.end(),
                        [now](const Entry &entry) { return entry.due <= now; });
}

SerialMessage SerialMessageQueue::takeDue()
{
    const int64_t now = Clock::nowNanoseconds();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [now](const Entry &entry) { return entry.due <= now; });
    if (found == m_entries.end())
        return SerialMessage::invalid();
    SerialMessage message = std::move(found->message);
    m_entries.erase(found);
    return message;
}

size_t SerialMessageQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

} // namespace Orvenna::Worksurface
