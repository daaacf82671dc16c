#include "serial/SerialMessage.h"

#include <array>

namespace Orvenna::Worksurface {

namespace {

constexpr std::array<uint8_t, 23> baseLengths = {3, 3, 3, 3, 3, 3, 4, 5, 5, 5, 4, 5,
                                                 7, 4, 4, 4, 4, 3, 4, 4, 4, 6, 4};

} // namespace

SerialMessage::SerialMessage(uint8_t type, uint8_t deviceId, std::vector<uint8_t> payload,
                             bool variableLength)
    : m_type(type), m_deviceId(deviceId), m_variableLength(variableLength || type == Echo),
      m_payload(std::move(payload))
{}

SerialMessage SerialMessage::rawFlush()
{
    SerialMessage message;
    message.m_raw = true;
    return message;
}

bool SerialMessage::sameTarget(const SerialMessage &other) const
{
    return m_type == other.m_type && m_deviceId == other.m_deviceId;
}

uint8_t SerialMessage::byteAt(int offset, uint8_t defaultValue) const
{
    if (offset < 0 || size_t(offset) >= m_payload.size())
        return defaultValue;
    return m_payload[size_t(offset)];
}

bool SerialMessage::boolAt(int offset, bool defaultValue) const
{
    if (offset < 0 || size_t(offset) >= m_payload.size())
        return defaultValue;
    return m_payload[size_t(offset)] != 0;
}

uint16_t SerialMessage::uint16At(int offset, uint16_t defaultValue) const
{
    if (offset < 0 || size_t(offset) + 2 > m_payload.size())
        return defaultValue;
    return uint16_t(m_payload[size_t(offset)] << 8 | m_payload[size_t(offset) + 1]);
}

uint8_t SerialMessage::baseLength(uint8_t type)
{
    return type < baseLengths.size() ? baseLengths[type] : 3;
}

QByteArray SerialMessage::serialize() const
{
    if (m_raw)
        return QByteArray(rawFlushSize, '\0');
    uint8_t length = baseLength(m_type);
    if (m_variableLength)
        length = uint8_t(length + m_payload.size());
    QByteArray bytes;
    bytes.reserve(length + 1);
    bytes.append(char(length));
    bytes.append(char(m_type));
    bytes.append(char(m_deviceId));
    for (int i = 3; i < length; ++i)
        bytes.append(char(payloadByte(i - 3)));
    uint8_t sum = 0;
    for (char byte : bytes)
        sum = uint8_t(sum + uint8_t(byte));
    bytes.append(char(sum));
    return bytes;
}

bool SerialMessage::operator==(const SerialMessage &other) const
{
    return m_type == other.m_type && m_deviceId == other.m_deviceId &&
           m_variableLength == other.m_variableLength && m_raw == other.m_raw && m_payload == other.m_payload;
}

} // namespace Orvenna::Worksurface
