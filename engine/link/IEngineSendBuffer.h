#pragma once

#include "engine/messages/EngineMessage.h"

#include <chrono>

namespace Orvenna::Engine {

// Numbers and frames engine messages into one block and writes it to the engine link.
class IEngineSendBuffer
{
public:
    virtual ~IEngineSendBuffer() = default;

    // Whether the block has room for another frame.
    virtual bool canAppend() const = 0;
    virtual std::chrono::milliseconds sendInterval() const = 0;
    // The last sequence number used.
    virtual quint16 sequence() const = 0;
    virtual void setSequence(quint16 sequence) = 0;
    // Frames the message with the next sequence number and returns that number.
    virtual quint16 append(const EMS::EngineMessage &message) = 0;
    virtual void flush() = 0;
};

} // namespace Orvenna::Engine
