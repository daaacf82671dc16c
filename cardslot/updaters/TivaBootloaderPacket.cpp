#include "cardslot/updaters/TivaBootloaderPacket.h"

namespace Tervane::Wrexa {

namespace TivaBootloaderCommand {

const char *commandName(int code)
{
    switch (code) {
    case Ping:
        return "Ping";
    case Download:
        return "Download";
    case Run:
        return "Run";
    case GetStatus:
        return "GetStatus";
    case SendData:
        return "SendData";
    case Reset:
        return "Reset";
    case CommandNak:
        return "CommandNak";
    case Success:
        return "Success";
    case InvalidCommand:
        return "InvalidCommand";
    case InvalidAddress:
        return "InvalidAddress";
    case FlashFailure:
        return "FlashFailure";
    case CRCheckFailure:
        return "CRCheckFailure";
    case AutoBaud:
        return "AutoBaud";
    case NotBootLoader:
        return "NotBootLoader";
    case CommandAck:
        return "CommandAck";
    default:
        return "UnknownCommand";
    }
}

} // namespace TivaBootloaderCommand

using namespace TivaBootloaderCommand;

TivaBootloaderPacket::TivaBootloaderPacket(int command) : m_command(command) {}

TivaBootloaderPacket::TivaBootloaderPacket(int command, std::vector<uint8_t> data)
    : m_command(command), m_data(std::move(data))
{}

TivaBootloaderPacket::TivaBootloaderPacket(const std::array<uint8_t, BlockSize> &block)
    : m_command(SendData), m_data(block.begin(), block.end())
{}

std::string TivaBootloaderPacket::serialize() const
{
    uint8_t size = 0;
    switch (m_command) {
    case Ping:
    case GetStatus:
    case Reset:
    case Success:
    case Nothing:
    case InvalidCommand:
    case InvalidAddress:
    case FlashFailure:
    case CRCheckFailure:
        return {char(3), char(m_command), char(m_command)};
    case Download:
        size = 0x0B;
        break;
    case Run:
        size = 0x07;
        break;
    case SendData:
        size = 0x43;
        break;
    case CommandNak:
    case NotBootLoader:
    case CommandAck:
        return std::string(1, char(m_command));
    case AutoBaud:
        return std::string(2, char(AutoBaud));
    default:
        return {};
    }
    uint8_t checksum = uint8_t(m_command);
    for (uint8_t byte : m_data)
        checksum = uint8_t(checksum + byte);
    std::string bytes{char(size), char(checksum), char(m_command)};
    bytes.append(m_data.begin(), m_data.end());
    return bytes;
}

} // namespace Tervane::Wrexa
