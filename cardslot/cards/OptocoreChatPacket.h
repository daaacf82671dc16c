#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tervane::Wrexa {

// A chat packet of the Optocore module: [n + 4][command][argument][0xFF][n data bytes][checksum].
class OptocoreChatPacket
{
public:
    static constexpr uint8_t NetworkIdQuery = 0x80;

    // Packets of 250 bytes or more are not built: the result is empty.
    static OptocoreChatPacket build(uint8_t command, uint8_t argument, const std::vector<uint8_t> &data);
    // Taken as received; the checksum is not tested. Fewer than 3 or more than 249 bytes read as an
    // empty network-id answer.
    static OptocoreChatPacket fromBytes(const uint8_t *bytes, size_t size);

    uint8_t command() const { return m_command; }
    size_t dataLength() const;
    // 0 beyond the end.
    uint8_t dataByte(size_t index) const;
    const std::string &bytes() const { return m_bytes; }

private:
    OptocoreChatPacket(std::string bytes, uint8_t command) : m_bytes(std::move(bytes)), m_command(command) {}

    std::string m_bytes;
    uint8_t m_command;
};

} // namespace Tervane::Wrexa
