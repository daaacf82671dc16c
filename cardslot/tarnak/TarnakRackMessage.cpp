#include "cardslot/tarnak/TarnakRackMessage.h"

#include <algorithm>

namespace Tervane::Wrexa {

TarnakRackMessage TarnakRackMessage::build(uint8_t rackId, uint8_t sequence, uint8_t command,
                                           const std::vector<uint8_t> &payload)
{
    TarnakRackMessage message;
    if (payload.size() + HeaderSize > MaximumSize)
        return message;
    message.m_bytes.resize(payload.size() + HeaderSize);
    message.m_bytes[0] = uint8_t(payload.size() + HeaderSize - 1);
    message.m_bytes[1] = rackId;
    message.m_bytes[2] = sequence;
    message.m_bytes[3] = command;
    std::copy(payload.begin(), payload.end(), message.m_bytes.begin() + HeaderSize);
    return message;
}

TarnakRackMessage TarnakRackMessage::fromBytes(const uint8_t *bytes, size_t size)
{
    TarnakRackMessage message;
    if (size > MaximumSize)
        return message;
    message.m_bytes.assign(bytes, bytes + size);
    return message;
}

} // namespace Tervane::Wrexa
