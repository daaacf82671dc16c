#pragma once

#include "model/CoreObject.h"
#include "model/addresses/IOscEntity.h"
#include "model/copy/ICopyableSenderSocketProperties.h"

#include <QList>

#include <functional>
#include <memory>

namespace Orvenna::Core {
class HardwareSocket;
class ISocketInfo;
class SocketRoute;
} // namespace Orvenna::Core

namespace OrvennaCore {

class IMeter;
class IReceiverSocket;

// A source of the routing: a local or card input, a channel output, an insert send, a generator.
class ISenderSocket : public CoreObject,
                      public Common::IOscEntity,
                      public Orvenna::Core::ICopyableSenderSocketProperties
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // Identifier of the attached socket information, 0 without.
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
    // The console address of the socket's engine messages.
    virtual int messageKind() const = 0;
    virtual uchar messageSubIndex() const = 0;
    virtual quint16 messageIndex() const = 0;
    virtual int messageType() const = 0;
    virtual int defaultMode() const = 0;
    virtual bool hardwarePresent() const = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // 0 mono, 1 left, 2 right, 3 side chain, 4 centre.
    virtual int mode() const = 0;
    virtual void setMode(int mode) = 0;
    // Each setter clamps, drops what the socket does not offer and announces the getter's value.
    virtual void setPhantomPower(bool on) = 0;
    virtual void setTrim(float trim) = 0;
    virtual void setGain(float gain) = 0;
    virtual void setSampleRateConvert(bool on) = 0;
    virtual void setFrequency(int frequency) = 0;
    virtual void setPadEnabled(bool on) = 0;
    virtual void setSocketSwitchedToMic(bool on) = 0;
    virtual std::weak_ptr<IMeter> meter() const = 0;
    // Every receiver routed to this socket drops its route.
    virtual void clearAllRoutings() = 0;
    virtual bool matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) const = 0;
    virtual void setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) = 0;
    virtual std::weak_ptr<Orvenna::Core::ISocketInfo> socketInfo() const = 0;
    virtual void setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo> info) = 0;
    // Whether a recall of the snapshot may touch a receiver routed to this socket.
    virtual bool isRecallAllowed(quint64 snapshotId) const = 0;
    // Whether a recall may touch this socket: ordinary sockets run the check,
    // internal ones ask the object they belong to.
    virtual bool decideInScope(const std::function<bool()> &check) const = 0;
    virtual void addRoute(std::weak_ptr<Orvenna::Core::SocketRoute> route) = 0;
    // The receivers of the live routes, in routing order.
    virtual QList<std::weak_ptr<IReceiverSocket>> routedReceivers() = 0;
    // Copies each property both sockets offer.
    virtual void copyProperties(const Orvenna::Core::ICopyableSenderSocketProperties *other) = 0;

signals:
    void routesChanged();
    void nameChanged();
    void enabledChanged();
    void modeChanged();
    void hasPropertyChanged();
    void socketControlModeChanged();
    void sampleRateConvertChanged(bool enabled);
    void socketTypeChanged();
    void socketNumberChanged();
    void clearAllCurrentSocketRoutings();
    void trimChanged(float newTrim);
    void phantomPowerChanged(bool enabled);
    void gainChanged(float new_gain);
    void padEnabledChanged(bool enabled);
    void socketSwitchedToMicChanged(bool set_as_mic);
    void frequencyChanged(int frequency);
    void gainChangeDelta(float delta);
};

} // namespace OrvennaCore
