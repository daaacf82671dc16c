#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace Orvenna::Worksurface {

// One frame of a section's serial link: length, type, device id, payload, checksum.
class SerialMessage
{
public:
    enum Type : uint8_t
    {
        Status = 0,
        SerialError = 2,
        Calibrate = 3,
        Bootloader = 4,
        Echo = 5,
        Brightness = 6,
        FaderPosition = 7,
        FaderBackstop = 8,
        FaderDetent = 9,
        FaderMode = 10,
        Led = 11,
        RgbLed = 12,
        MeterValue = 13,
        MeterPeak = 14,
        FaderTouch = 16,
        PotValue = 17,
        RotaryTurn = 18,
        RotaryTouch = 19,
        Button = 20,
        OverBrightness = 22,
        Invalid = 23
    };

    static constexpr int rawFlushSize = 1024;

    SerialMessage() = default;
    SerialMessage(uint8_t type, uint8_t deviceId, std::vector<uint8_t> payload = {},
                  bool variableLength = false);

    static SerialMessage invalid() { return {}; }
    static SerialMessage rawFlush();

    uint8_t type() const { return m_type; }
    uint8_t deviceId() const { return m_deviceId; }
    bool variableLength() const { return m_variableLength; }
    bool raw() const { return m_raw; }
    bool valid() const { return m_type != Invalid; }
    const std::vector<uint8_t> &payload() const { return m_payload; }

    bool sameTarget(const SerialMessage &other) const;
    void setPayload(const SerialMessage &other) { m_payload = other.m_payload; }

    uint8_t byteAt(int offset, uint8_t defaultValue) const;
    bool boolAt(int offset, bool defaultValue) const;
    uint16_t uint16At(int offset, uint16_t defaultValue) const;
    uint8_t payloadByte(int index) const { return byteAt(index, 0); }

    QByteArray serialize() const;

    // Base length (bytes before the checksum) of each type; types 23 and up have none.
    static uint8_t baseLength(uint8_t type);

    bool operator==(const SerialMessage &other) const;

private:
    uint8_t m_type = Invalid;
    uint8_t m_deviceId = 0;
    bool m_variableLength = false;
    bool m_raw = false;
    std::vector<uint8_t> m_payload;
};

} // namespace Orvenna::Worksurface
