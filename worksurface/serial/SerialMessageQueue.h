#pragma once

#include "serial/ISerialMessageQueue.h"
#include "serial/ISerialMessageSender.h"

#include <deque>
#include <mutex>

namespace Orvenna::Worksurface {

// A section's outgoing messages, at most one per element and type, each with its due time.
class SerialMessageQueue : public ISerialMessageSender, public ISerialMessageQueue
{
public:
    void sendFaderPosition(uint8_t deviceId, uint16_t position) override;
    void sendFaderBackstop(uint8_t deviceId, uint16_t position) override;
    void sendFaderDetent(uint8_t deviceId, uint16_t position) override;
    void sendFaderMode(uint8_t deviceId, uint8_t mode) override;
    void sendLed(uint8_t deviceId, uint8_t first, uint8_t second, int delayMs) override;
    void sendRgbLed(uint8_t deviceId, uint32_t colour, uint8_t fourth, int delayMs) override;
    void requestPotValue() override;
    void sendMeterValue(uint8_t deviceId, uint8_t value) override;
    void sendMeterPeak(uint8_t deviceId, uint8_t value) override;

    bool nothingDue() const override;
    SerialMessage takeDue() override;
    void enqueue(const SerialMessage &message) override { enqueue(message, 0); }
    void enqueue(const SerialMessage &message, int delayMs);

    size_t size() const;

private:
    struct Entry
    {
        int64_t due;
        SerialMessage message;
    };

    mutable std::mutex m_mutex;
    std::deque<Entry> m_entries;
};

} // namespace Orvenna::Worksurface
