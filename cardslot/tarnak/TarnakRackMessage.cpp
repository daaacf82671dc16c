#include "cardslot/tarnak/TarnakRackMessage.h"

namespace Tervane::Wrexa {

TarnakRackMessage TarnakRackMessage::build(uint8_t rackId, uint8_t sequence, uint8_t command,
                                           const std::vector<uint8_t> &payload)
{
    TarnakRackMessage message;
    if (payload.size() + HeaderSize > MaximumSize)
        return message;
    message.m_bytes = {uint8_t(payload.size() + HeaderSize - 1), rackId, sequence, command};
    message.m_bytes.insert(message.m_bytes.end(), payload.begin(), payload.end());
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
