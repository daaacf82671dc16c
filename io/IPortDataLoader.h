#pragma once

namespace Orvenna::Core {

class IPort;
class IWrexaPort;

// Loads the socket information of every socket of a port after the port was built or rebuilt.
class IPortDataLoader
{
public:
    virtual ~IPortDataLoader() = default;
    // The sockets of every card of every device.
    virtual void loadPort(IPort *port) = 0;
    // The sockets a card-slot port owns directly.
    virtual void loadWrexaPort(IWrexaPort *port) = 0;
};

} // namespace Orvenna::Core
