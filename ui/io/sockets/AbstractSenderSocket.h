/*
 * Defines the interface through which QML and other UI code handle a source socket, whatever class
 * implements it. Input settings such as gain or pad are read and written through pure virtual
 * methods, and a matching group of has-queries tells which settings the socket offers. Routing is
 * seen from the source's side: whether it is routed, to which receivers, and a call to clear it
 * all. Implementations must emit the signals declared here for bindings to follow changes.
 */
#pragma once

#include "ui/io/sockets/AbstractSocket.h"

#include <memory>

namespace OrvennaCore {
class ISenderSocket;
}

namespace UserInterface {

class ReceiverSocket;

// The sender face: a source with its input settings. Control modes: 0 full, 1 read-only.
class AbstractSenderSocket : public AbstractSocket
{
    Q_OBJECT
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(float gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(float trim READ trim WRITE setTrim NOTIFY trimChanged)
    Q_PROPERTY(bool phantomPower READ phantomPower WRITE setPhantomPower NOTIFY phantomPowerChanged)
    Q_PROPERTY(bool pad READ pad WRITE setPad NOTIFY padEnabledChanged)
    Q_PROPERTY(bool socketSwitchedToMic READ socketSwitchedToMic WRITE setSocketSwitchedToMic NOTIFY
                   socketSwitchedToMicChanged)
    Q_PROPERTY(int frequency READ frequency WRITE setFrequency NOTIFY frequencyChanged)
    Q_PROPERTY(int socketControlMode READ socketControlMode NOTIFY socketControlModeChanged)
    Q_PROPERTY(bool hasGainProperty READ hasGainProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasTrimProperty READ hasTrimProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasPhantomPowerProperty READ hasPhantomPowerProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasPadProperty READ hasPadProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasMicLineInSwitchProperty READ hasMicLineInSwitchProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool hasFrequencyProperty READ hasFrequencyProperty NOTIFY hasPropertyChanged)
    Q_PROPERTY(bool isRouted READ isRouted NOTIFY socketRoutesChanged)

public:
    using AbstractSocket::AbstractSocket;

    // Read-only for QML: the property has no WRITE function, and the same goes for the control
    // mode.
    virtual bool enabled() const = 0;
    virtual float gain() const = 0;
    virtual float trim() const = 0;
    virtual bool phantomPower() const = 0;
    virtual bool pad() const = 0;
    virtual int frequency() const = 0;
    virtual bool socketSwitchedToMic() const = 0;
    virtual int socketControlMode() const = 0;
    virtual void setGain(float gain) = 0;
    virtual void setTrim(float trim) = 0;
    virtual void setPhantomPower(bool on) = 0;
    virtual void setPad(bool on) = 0;
    virtual void setFrequency(int frequency) = 0;
    virtual void setSocketSwitchedToMic(bool on) = 0;
    // A weak pointer does not keep the core socket alive, so callers must lock it and test the
    // result before each use.
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> socket() const = 0;
    virtual bool safeEnabled() const = 0;
    virtual void setSafeEnabled(bool safe) = 0;
    virtual bool isRouted() const = 0;
    virtual QList<ReceiverSocket *> receiverSockets() const = 0;
    // Invokable and virtual, so a call from QML reaches the implementing class's version.
    Q_INVOKABLE virtual void clearAllRoutings() = 0;

    // The six has-queries share hasPropertyChanged, so one emission makes QML read them all again.
    virtual bool hasGainProperty() const = 0;
    virtual bool hasTrimProperty() const = 0;
    virtual bool hasPhantomPowerProperty() const = 0;
    virtual bool hasPadProperty() const = 0;
    virtual bool hasMicLineInSwitchProperty() const = 0;
    virtual bool hasFrequencyProperty() const = 0;

signals:
    void enabledChanged();
    void gainChanged();
    void trimChanged();
    void phantomPowerChanged();
    void frequencyChanged();
    // The notify signal of the pad property; its name does not follow the property's, which
    // matters when connecting by name.
    void padEnabledChanged();
    void socketSwitchedToMicChanged();
    void hasPropertyChanged();
    void safeEnabledChanged();
    // Tells QML to read isRouted again.
    void socketRoutesChanged();
    void socketControlModeChanged();
};

} // namespace UserInterface
