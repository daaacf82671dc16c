#pragma once

#include "CoreObject.h"
#include "ICopyableSenderSocketProperties.h"

#include <functional>

namespace OrvennaCore {

// A source of the routing (an input, a channel output, an insert send ...).
class ISenderSocket : public CoreObject, public Orvenna::Core::ICopyableSenderSocketProperties
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    // Mode 2 on a source's second sender means a source wider than mono.
    virtual int mode() const = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Identifier of the socket's stored record.
    virtual quint64 socketInfoId() const = 0;
    // Type of the device the socket belongs to (1 the internal device).
    virtual int deviceType() const = 0;
    virtual int hardwareNumber() const = 0;
    virtual quint16 socketNumber() const = 0;
    // Drops every route of a receiver to this socket.
    virtual void clearAllRoutings() = 0;

    // Whether a recall may touch this socket: ordinary sockets run the check,
    // internal ones ask the object they belong to.
    virtual bool decideInScope(const std::function<bool()> &check) const { return !check || check(); }
    // Whether a recall of the snapshot may touch a receiver routed to this socket, or follow a
    // stored route to it.
    virtual bool isRecallAllowed(quint64 snapshotId) const
    {
        Q_UNUSED(snapshotId)
        return true;
    }

    // The input settings; a socket without one of them keeps its neutral value and ignores
    // the setter. Each setter emits its signal when the value changes.
    float trim() const override { return -18.0f; }
    float gain() const override { return 0.0f; }
    bool phantomPower() const override { return false; }
    bool padEnabled() const override { return false; }
    int frequency() const override { return 20; }
    bool sampleRateConvert() const override { return false; }
    bool socketSwitchedToMic() const override { return false; }
    virtual void setPhantomPower(bool on) { Q_UNUSED(on) }
    virtual void setTrim(float trim) { Q_UNUSED(trim) }
    virtual void setGain(float gain) { Q_UNUSED(gain) }
    virtual void setSampleRateConvert(bool on) { Q_UNUSED(on) }
    virtual void setFrequency(int frequency) { Q_UNUSED(frequency) }
    virtual void setPadEnabled(bool on) { Q_UNUSED(on) }
    virtual void setSocketSwitchedToMic(bool on) { Q_UNUSED(on) }

signals:
    void modeChanged();
    void enabledChanged();
    void phantomPowerChanged();
    void trimChanged();
    void gainChanged();
    void sampleRateConvertChanged();
    void frequencyChanged();
    void padEnabledChanged();
    void socketSwitchedToMicChanged();
};

} // namespace OrvennaCore
