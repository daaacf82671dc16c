#pragma once

#include "ChannelCopyProperties.h"
#include "CoreObject.h"
#include "ICopyableReceiverSocket.h"

#include <functional>
#include <memory>

namespace Orvenna::Core::Limits::ReceiverSocket {

struct Trim
{
    static constexpr float minimum = -150.0f;
    static constexpr float maximum = 10.0f;
};

} // namespace Orvenna::Core::Limits::ReceiverSocket

namespace OrvennaCore {

class ISenderSocket;

// A destination of the routing, routed to at most one sender socket.
class IReceiverSocket : public CoreObject, public Orvenna::Core::ICopyableReceiverSocket
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // An empty reference routes the receiver to nothing.
    virtual void routeTo(std::weak_ptr<ISenderSocket> sender) = 0;
    virtual void clearRoute() = 0;

    virtual bool enabled() const = 0;
    // Emits enabledChanged only when the value differs.
    virtual void setEnabled(bool enabled) = 0;
    virtual int mode() const = 0;
    virtual void setMode(int mode) = 0;

    // dB; the setter clamps to Limits::ReceiverSocket::Trim, then emits trimChanged.
    virtual float trim() const = 0;
    virtual void setTrim(float trim) = 0;

    // Flag 0 takes over the other's route, flag 1 also the routed sender's settings.
    // Nothing happens when other is this socket or this socket is disabled.
    virtual void copyFrom(const Orvenna::Core::ICopyableReceiverSocket *other,
                          const Orvenna::Core::CopyFlagGroup2 &flags) = 0;

    virtual quint64 socketInfoId() const = 0;
    // The socket-information id of the routed sender, 0 when unrouted. Setting it stores the id
    // only (routeTo sets it to the route it makes) and emits routedSocketIdChanged when it differs.
    virtual quint64 routedSocketId() const = 0;
    virtual void setRoutedSocketId(quint64 id) = 0;
    // Type of the device the socket belongs to (1 the internal device).
    virtual int deviceType() const = 0;
    virtual int hardwareNumber() const = 0;
    virtual quint16 socketNumber() const = 0;

    // Whether a recall may touch this socket: ordinary sockets run the check,
    // internal ones ask the object they belong to.
    virtual bool decideInScope(const std::function<bool()> &check) const { return !check || check(); }

    // One sender socket of the channel this socket feeds; internal sockets keep the list.
    virtual void addChannelSender(std::weak_ptr<ISenderSocket> sender) { Q_UNUSED(sender) }

signals:
    void socketRoutingChanged(OrvennaCore::ISenderSocket *oldSocket, OrvennaCore::ISenderSocket *newSocket);
    void trimChanged(float newTrim);
    // The routed sender's gain moved by gainDelta dB.
    void trackedGainChanged(float gainDelta);
    void enabledChanged();
    void modeChanged();
    void routedSocketIdChanged();
};

} // namespace OrvennaCore
