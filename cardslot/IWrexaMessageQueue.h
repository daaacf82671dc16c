#pragma once

namespace Tervane::Wrexa {

class WrexaMessage;

// The send queue of one slot, shared by the slot and its cards. Cards only enqueue; the slot flushes
// once per processing pass.
class IWrexaMessageQueue
{
public:
    virtual ~IWrexaMessageQueue() = default;

    virtual void enqueue(const WrexaMessage &message) = 0;
    // Drops the queued messages; the flow-control counters stay.
    virtual void clear() = 0;
    virtual void flush() = 0;
    // The card has consumed every byte sent so far.
    virtual void acknowledge() = 0;
    // The fifth report resynchronises the link.
    virtual void reportChecksumError() = 0;
};

} // namespace Tervane::Wrexa
