#pragma once

#include <cstdint>
#include <memory>

namespace Tervane::Wrexa {

class QuennetControlMessage;

// Receives the QuennetControl chat of a MADI or Optocore card.
class IChatClient
{
public:
    virtual ~IChatClient() = default;

    virtual void chatMessageReceived(uint8_t deviceId, const QuennetControlMessage &message) = 0;
};

// The chat face of a MADI or Optocore card, reached by a dynamic cast of the card object.
class IChatServer
{
public:
    virtual ~IChatServer() = default;

    // A client already registered is not added twice.
    virtual void addChatClient(std::shared_ptr<IChatClient> client) = 0;
    // Queued as a link message of type 31, device id 0.
    virtual void sendChatMessage(const QuennetControlMessage &message) = 0;
};

} // namespace Tervane::Wrexa
