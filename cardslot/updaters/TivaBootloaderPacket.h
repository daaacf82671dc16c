#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Tervane::Wrexa {

// Command and reply codes of the Tiva serial boot loader.
namespace TivaBootloaderCommand {
constexpr int Ping = 0x20;
constexpr int Download = 0x21;
constexpr int Run = 0x22;
constexpr int GetStatus = 0x23;
constexpr int SendData = 0x24;
constexpr int Reset = 0x25;
constexpr int CommandNak = 0x33;
constexpr int Success = 0x40;
constexpr int Nothing = 0x41;
constexpr int InvalidCommand = 0x42;
constexpr int InvalidAddress = 0x43;
constexpr int FlashFailure = 0x44;
constexpr int CRCheckFailure = 0x45;
constexpr int AutoBaud = 0x55;
constexpr int NotBootLoader = 0xAA;
constexpr int CommandAck = 0xCC;

// The display name for log lines; "UnknownCommand" for codes outside the table.
const char *commandName(int code);
} // namespace TivaBootloaderCommand

// One boot-loader packet as the host writes it.
class TivaBootloaderPacket
{
public:
    static constexpr size_t BlockSize = 64;

    explicit TivaBootloaderPacket(int command);
    TivaBootloaderPacket(int command, std::vector<uint8_t> data);
    // A SendData packet of one block.
    explicit TivaBootloaderPacket(const std::array<uint8_t, BlockSize> &block);

    int command() const { return m_command; }
    const std::vector<uint8_t> &data() const { return m_data; }
    // The bytes on the wire: [size][checksum][code][data] for full packets, the code alone for single-byte
    // answers, 55 55 for auto-baud, nothing for a code outside the table.
    std::string serialize() const;

private:
    int m_command;
    std::vector<uint8_t> m_data;
};

} // namespace Tervane::Wrexa
