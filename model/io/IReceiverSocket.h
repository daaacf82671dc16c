#pragma once

#include "model/CoreObject.h"
#include "model/addresses/IOscEntity.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableReceiverSocket.h"

#include <functional>
#include <memory>

namespace Orvenna::Core {
class HardwareSocket;
class ISocketInfo;
} // namespace Orvenna::Core

namespace Orvenna::Core::Limits::ReceiverSocket {
struct Trim
{
    static constexpr float minimum = -150.0f;
    static constexpr float maximum = 10.0f;
};
} // namespace Orvenna::Core::Limits::ReceiverSocket

namespace OrvennaCore {

class IMeter;
class ISenderSocket;

// A destination of the routing, routed to at most one sender socket.
class IReceiverSocket : public CoreObject,
                        public Common::IOscEntity,
                        public Orvenna::Core::ICopyableReceiverSocket
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual quint64 socketInfoId() const = 0;
    virtual int hardwareNumber() const = 0;
    virtual int socketType() const = 0;
    virtual QString name() const = 0;
    virtual quint16 socketNumber() const = 0;
    virtual quint16 portNumber() const = 0;
    virtual int deviceType() const = 0;
    virtual int cardType() const = 0;
    virtual int portType() const = 0;
    virtual int socketControlMode() const = 0;
    virtual int messageKind() const = 0;
    virtual uchar messageSubIndex() const = 0;
    virtual quint16 messageIndex() const = 0;
    virtual int messageType() const = 0;
    virtual int defaultMode() const = 0;
    virtual bool enabled() const = 0;
    // Emits enabledChanged only when the value differs, then re-announces the routing.
    virtual void setEnabled(bool enabled) = 0;
    virtual int mode() const = 0;
    virtual void setMode(int mode) = 0;
    // dB; the setter clamps to Limits::ReceiverSocket::Trim and stores it on headphone outputs only,
    // then emits trimChanged.
    virtual float trim() const = 0;
    virtual void setTrim(float trim) = 0;
    // An empty reference routes the receiver to nothing.
    virtual void routeTo(std::weak_ptr<ISenderSocket> sender) = 0;
    virtual std::weak_ptr<IMeter> meter() const = 0;
    // Unroutes unless the routed socket id is 0.
    virtual void clearRoute() = 0;
    virtual bool matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) const = 0;
    virtual void setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) = 0;
    virtual std::weak_ptr<Orvenna::Core::ISocketInfo> socketInfo() const = 0;
    virtual void setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo> info) = 0;
    // The socket-information id of the routed sender, 0 when unrouted. Setting it stores the id
    // only (routeTo sets it to the route it makes) and emits routedSocketIdChanged when it differs.
    virtual quint64 routedSocketId() const = 0;
    virtual void setRoutedSocketId(quint64 id) = 0;
    // Whether a recall may touch this socket: ordinary sockets run the check,
    // internal ones ask the object they belong to.
    virtual bool decideInScope(const std::function<bool()> &check) const = 0;
    // A sender this receiver is never routed to (one of its own channel's).
    virtual void addChannelSender(std::weak_ptr<ISenderSocket> sender) = 0;
    // Flag 0 takes over the other's route, flag 1 also the routed sender's settings.
    // Nothing happens when other is this socket or this socket is disabled.
    virtual void copyFrom(const Orvenna::Core::ICopyableReceiverSocket *other,
                          const Orvenna::Core::CopyFlagGroup2 &flags) = 0;

signals:
    void socketRoutingChanged(OrvennaCore::ISenderSocket *oldSocket, OrvennaCore::ISenderSocket *newSocket);
    void trimChanged(float newTrim);
    // The routed sender's gain moved by gainDelta dB.
    void trackedGainChanged(float gainDelta);
    void nameChanged();
    void enabledChanged();
    void modeChanged();
    void socketTypeChanged();
    void socketNumberChanged();
    void routedSocketIdChanged();
    void routedSocketPhantomPowerChanged();
    void routedSocketGainChanged();
    void routedSocketPadEnabledChanged();
    void routedSocketFrequencyChanged();
    void routedSocketHasPropertyChanged();
};

} // namespace OrvennaCore
