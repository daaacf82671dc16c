#pragma once

#include <cstdint>

namespace Orvenna::Worksurface {

// Typed producer face of a section's outgoing queue.
class ISerialMessageSender
{
public:
    virtual ~ISerialMessageSender() = default;
    virtual void sendFaderPosition(uint8_t deviceId, uint16_t position) = 0;
    virtual void sendFaderBackstop(uint8_t deviceId, uint16_t position) = 0;
    virtual void sendFaderDetent(uint8_t deviceId, uint16_t position) = 0;
    virtual void sendFaderMode(uint8_t deviceId, uint8_t mode) = 0;
    virtual void sendLed(uint8_t deviceId, uint8_t first, uint8_t second, int delayMs) = 0;
    virtual void sendRgbLed(uint8_t deviceId, uint32_t colour, uint8_t fourth, int delayMs) = 0;
    virtual void requestPotValue() = 0;
    virtual void sendMeterValue(uint8_t deviceId, uint8_t value) = 0;
    virtual void sendMeterPeak(uint8_t deviceId, uint8_t value) = 0;
};

} // namespace Orvenna::Worksurface
