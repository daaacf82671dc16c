#pragma once

#include "model/io/ICard.h"

namespace Orvenna::Core {

class IPort;

// Loads the socket information of every socket of a port after the port was built or rebuilt.
class IPortDataLoader
{
public:
    virtual ~IPortDataLoader() = default;
    // The sockets of every card of every device.
    virtual void loadPort(IPort *port) = 0;
    // The sockets a card-slot port owns directly, with no device or card fields; the port's
    // scanner then announces the port's socket control mode.
    virtual void loadWrexaPort(IPort *port, const OrvennaCore::SenderSocketList &senders,
                               const OrvennaCore::ReceiverSocketList &receivers) = 0;
};

} // namespace Orvenna::Core
