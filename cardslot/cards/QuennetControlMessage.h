#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Tervane::Wrexa {

// A QuennetControl message: 16-bit little-endian words [header][N][payload][checksum], where N is the
// index of the checksum word and the checksum the 16-bit sum of the words before it. The header carries
// the type and, for the per-socket types, the socket number in its low byte.
class QuennetControlMessage
{
public:
    QuennetControlMessage() = default;
    QuennetControlMessage(uint32_t type, uint32_t socket, uint32_t value)
        : m_type(type), m_socket(socket), m_wordCount(HeaderWords + 3)
    {
        uint16_t *target = m_inlineWords.data();
        target[0] = uint16_t((type & 0xFF00) + ((type + socket) & 0xFF));
        target[1] = uint16_t(HeaderWords + 2);
        target[2] = uint16_t(value & 0xFFFF);
        target[3] = uint16_t(value >> 16);
        target[4] = uint16_t(target[0] + target[1] + target[2] + target[3]);
    }
    QuennetControlMessage(uint32_t type, uint32_t socket, float value);
    // An odd last payload byte is dropped.
    QuennetControlMessage(uint32_t type, uint32_t socket, const uint8_t *payload, size_t length);

    QuennetControlMessage(const QuennetControlMessage &other);
    QuennetControlMessage &operator=(const QuennetControlMessage &other);
    QuennetControlMessage(QuennetControlMessage &&other) noexcept
        : m_type(other.m_type), m_socket(other.m_socket), m_wordCount(other.m_wordCount),
          m_inlineWords(other.m_inlineWords), m_heapWords(std::move(other.m_heapWords))
    {
        other.clear();
    }
    QuennetControlMessage &operator=(QuennetControlMessage &&other) noexcept;
    ~QuennetControlMessage() = default;

    bool isValid() const { return m_type != 0; }
    uint32_t type() const { return m_type; }
    uint32_t socket() const { return m_socket; }
    size_t wordCount() const { return m_wordCount; }
    uint16_t word(size_t index) const { return words()[index]; }
    uint16_t checksum() const { return m_wordCount == 0 ? 0 : words()[m_wordCount - 1]; }
    // The words as little-endian bytes, the data of a type 31 link message.
    std::string toBytes() const;
    // Payload bytes 0 to 3 (message bytes 4 to 7); 0 when the payload is shorter.
    uint32_t firstValue() const;
    float firstFloatValue() const;

private:
    // Per-socket messages are five words; they live inside the object.
    static constexpr size_t InlineWords = 8;
    static constexpr size_t HeaderWords = 2;

    const uint16_t *words() const { return m_heapWords ? m_heapWords.get() : m_inlineWords.data(); }
    uint16_t *words() { return m_heapWords ? m_heapWords.get() : m_inlineWords.data(); }
    void allocate(size_t wordCount);
    void copyFrom(const QuennetControlMessage &other);
    void clear();

    uint32_t m_type = 0;
    uint32_t m_socket = 0;
    size_t m_wordCount = 0;
    std::array<uint16_t, InlineWords> m_inlineWords{};
    std::unique_ptr<uint16_t[]> m_heapWords;
};

} // namespace Tervane::Wrexa
