#include "cardslot/cards/QuennetControlMessage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Tervane::Wrexa {

namespace {
constexpr size_t HeaderWords = 2;

std::array<uint8_t, 4> littleEndian(uint32_t value)
{
    return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
}

uint32_t floatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
} // namespace

QuennetControlMessage::QuennetControlMessage(uint32_t type, uint32_t socket, uint32_t value)
    : QuennetControlMessage(type, socket, littleEndian(value).data(), 4)
{}

QuennetControlMessage::QuennetControlMessage(uint32_t type, uint32_t socket, float value)
    : QuennetControlMessage(type, socket, floatBits(value))
{}

QuennetControlMessage::QuennetControlMessage(uint32_t type, uint32_t socket, const uint8_t *payload,
                                             size_t length)
    : m_type(type), m_socket(socket)
{
    const size_t payloadWords = length / 2;
    allocate(payloadWords + HeaderWords + 1);
    uint16_t *target = words();
    target[0] = uint16_t((type & 0xFF00) + ((type + socket) & 0xFF));
    target[1] = uint16_t(payloadWords + HeaderWords);
    for (size_t i = 0; i < payloadWords; ++i)
        target[HeaderWords + i] = uint16_t(payload[2 * i] | payload[2 * i + 1] << 8);
    uint16_t sum = 0;
    for (size_t i = 0; i + 1 < m_wordCount; ++i)
        sum = uint16_t(sum + target[i]);
    target[m_wordCount - 1] = sum;
}

QuennetControlMessage::QuennetControlMessage(const QuennetControlMessage &other)
{
    copyFrom(other);
}

QuennetControlMessage &QuennetControlMessage::operator=(const QuennetControlMessage &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

QuennetControlMessage::QuennetControlMessage(QuennetControlMessage &&other) noexcept
{
    *this = std::move(other);
}

QuennetControlMessage &QuennetControlMessage::operator=(QuennetControlMessage &&other) noexcept
{
    if (this == &other)
        return *this;
    m_type = other.m_type;
    m_socket = other.m_socket;
    m_wordCount = other.m_wordCount;
    m_inlineWords = other.m_inlineWords;
    m_heapWords = std::move(other.m_heapWords);
    other.clear();
    return *this;
}

std::string QuennetControlMessage::toBytes() const
{
    std::string bytes(2 * m_wordCount, '\0');
    const uint16_t *source = words();
    for (size_t i = 0; i < m_wordCount; ++i) {
        bytes[2 * i] = char(source[i] & 0xFF);
        bytes[2 * i + 1] = char(source[i] >> 8);
    }
    return bytes;
}

uint32_t QuennetControlMessage::firstValue() const
{
    if (m_wordCount < HeaderWords + 3)
        return 0;
    return uint32_t(words()[HeaderWords]) | uint32_t(words()[HeaderWords + 1]) << 16;
}

float QuennetControlMessage::firstFloatValue() const
{
    const uint32_t bits = firstValue();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void QuennetControlMessage::allocate(size_t wordCount)
{
    m_wordCount = wordCount;
    if (wordCount > InlineWords)
        m_heapWords = std::make_unique<uint16_t[]>(wordCount);
    else
        m_heapWords.reset();
}

void QuennetControlMessage::copyFrom(const QuennetControlMessage &other)
{
    m_type = other.m_type;
    m_socket = other.m_socket;
    allocate(other.m_wordCount);
    std::copy(other.words(), other.words() + m_wordCount, words());
}

void QuennetControlMessage::clear()
{
    m_type = 0;
    m_socket = 0;
    m_wordCount = 0;
    m_heapWords.reset();
}

} // namespace Tervane::Wrexa
