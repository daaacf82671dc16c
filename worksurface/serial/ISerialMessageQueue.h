#pragma once

#include "serial/SerialMessage.h"

namespace Orvenna::Worksurface {

// Consumer face of a section's outgoing queue.
class ISerialMessageQueue
{
public:
    virtual ~ISerialMessageQueue() = default;
    virtual bool nothingDue() const = 0;
    virtual SerialMessage takeDue() = 0;
    virtual void enqueue(const SerialMessage &message) = 0;
};

} // namespace Orvenna::Worksurface
