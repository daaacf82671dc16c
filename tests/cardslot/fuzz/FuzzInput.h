#pragma once

// Reads a fuzz input from the front: small choices first, then the rest as chunks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace WrexaFuzz {

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_position >= m_size; }
    uint8_t byte() { return empty() ? 0 : m_data[m_position++]; }
    // The next chunk: its length is read from the input first, 1 to 256 bytes.
    std::vector<uint8_t> chunk()
    {
        const size_t wanted = size_t(byte()) + 1;
        const size_t count = std::min(wanted, m_size - m_position);
        std::vector<uint8_t> bytes(m_data + m_position, m_data + m_position + count);
        m_position += count;
        return bytes;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};

} // namespace WrexaFuzz
