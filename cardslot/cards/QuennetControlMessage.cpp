#include "cardslot/cards/QuennetControlMessage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Tervane::Wrexa {

namespace {
uint32_t floatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
} // namespace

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
    uint16_t sum = uint16_t(target[0] + target[1]);
    for (size_t i = 0; i < payloadWords; ++i) {
        const auto word = uint16_t(payload[2 * i] | payload[2 * i + 1] << 8);
        target[HeaderWords + i] = word;
        sum = uint16_t(sum + word);
    }
    target[HeaderWords + payloadWords] = sum;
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
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return std::string(reinterpret_cast<const char *>(words()), 2 * m_wordCount);
#else
    std::string bytes(2 * m_wordCount, '\0');
    const uint16_t *source = words();
    for (size_t i = 0; i < m_wordCount; ++i) {
        bytes[2 * i] = char(source[i] & 0xFF);
        bytes[2 * i + 1] = char(source[i] >> 8);
    }
    return bytes;
#endif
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
    else if (m_heapWords)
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
