#pragma once

namespace OrvennaCore {
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Told of every change of a receiver socket's effective route; the sender may be null.
class ISocketRouteController
{
public:
    virtual ~ISocketRouteController() = default;

    virtual void socketUnrouted(OrvennaCore::IReceiverSocket *receiver,
                                OrvennaCore::ISenderSocket *sender) = 0;
    virtual void socketRouted(OrvennaCore::IReceiverSocket *receiver, OrvennaCore::ISenderSocket *sender) = 0;
};

} // namespace Orvenna::Core
