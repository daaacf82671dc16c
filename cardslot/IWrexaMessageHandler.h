#pragma once

#include <cstdint>
#include <vector>

namespace Tervane::Wrexa {

class WrexaMessage;

// Sink of the receive parser.
class IWrexaMessageHandler
{
public:
    virtual ~IWrexaMessageHandler() = default;

    virtual void handleMessage(const WrexaMessage &message) = 0;
    // Bytes that could not start a valid frame, in arrival order.
    virtual void handleInvalidData(const std::vector<uint8_t> &bytes) = 0;
};

} // namespace Tervane::Wrexa
