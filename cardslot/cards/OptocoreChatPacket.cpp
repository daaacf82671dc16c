#include "cardslot/cards/OptocoreChatPacket.h"

namespace Tervane::Wrexa {

namespace {
constexpr size_t Overhead = 5;
constexpr size_t DataOffset = 4;
constexpr size_t MaximumSize = 249;
constexpr size_t MinimumSize = 3;
} // namespace

OptocoreChatPacket OptocoreChatPacket::build(uint8_t command, uint8_t argument,
                                             const std::vector<uint8_t> &data)
{
    if (data.size() + Overhead > MaximumSize)
        return OptocoreChatPacket(std::string(), command);
    std::string bytes;
    bytes.push_back(char(data.size() + DataOffset));
    bytes.push_back(char(command));
    bytes.push_back(char(argument));
    bytes.push_back(char(0xFF));
    bytes.append(data.begin(), data.end());
    uint8_t sum = 0;
    for (char byte : bytes)
        sum = uint8_t(sum + uint8_t(byte));
    bytes.push_back(char(sum));
    return OptocoreChatPacket(std::move(bytes), command);
}

OptocoreChatPacket OptocoreChatPacket::fromBytes(const uint8_t *bytes, size_t size)
{
    if (size < MinimumSize || size > MaximumSize)
        return OptocoreChatPacket(std::string(), NetworkIdQuery);
    return OptocoreChatPacket(std::string(reinterpret_cast<const char *>(bytes), size), bytes[1]);
}

size_t OptocoreChatPacket::dataLength() const
{
    return m_bytes.size() > Overhead ? m_bytes.size() - Overhead : 0;
}

uint8_t OptocoreChatPacket::dataByte(size_t index) const
{
    const size_t offset = DataOffset + index;
    return offset < m_bytes.size() ? uint8_t(m_bytes[offset]) : 0;
}

} // namespace Tervane::Wrexa
