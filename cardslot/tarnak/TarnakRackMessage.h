#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tervane::Wrexa {

// A message between the host and a Tarnak rack: [total length - 1][rack id][sequence][command][payload],
// at most 26 bytes. An empty message has no bytes.
class TarnakRackMessage
{
public:
    static constexpr size_t MaximumSize = 26;
    static constexpr size_t HeaderSize = 4;

    TarnakRackMessage() = default;
    // Empty when the payload is longer than 22 bytes.
    static TarnakRackMessage build(uint8_t rackId, uint8_t sequence, uint8_t command,
                                   const std::vector<uint8_t> &payload);
    // Empty for a buffer of 27 bytes or more.
    static TarnakRackMessage fromBytes(const uint8_t *bytes, size_t size);

    size_t length() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.empty(); }
    // 0 beyond the end.
    uint8_t byte(size_t index) const { return index < m_bytes.size() ? m_bytes[index] : 0; }
    uint8_t lengthByte() const { return byte(0); }
    uint8_t command() const { return byte(3); }
    const std::vector<uint8_t> &bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace Tervane::Wrexa
