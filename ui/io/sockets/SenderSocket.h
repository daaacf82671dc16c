/*
 * Presents one core sender to QML as properties, a meter and the receivers it feeds. The core
 * object is held weakly, so the wrapper can outlive it and does not keep it alive. The protected
 * setters let a subclass retarget the wrapper while QML keeps the same object; SenderSocketProxy
 * builds on this.
 */
#pragma once

#include "ui/io/sockets/AbstractSenderSocket.h"
#include "ui/io/sockets/ISocketStore.h"

#include <QPointer>

namespace UserInterface {

class IMeter;

// A source socket over a core sender; the store tells which receivers it feeds.
class SenderSocket : public AbstractSenderSocket
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::IMeter *meter READ meter CONSTANT)
    Q_PROPERTY(UserInterface::SocketTypeClass::SocketType socketType READ type CONSTANT)
    Q_PROPERTY(UserInterface::ReceiverSocket *receiverSocket READ receiverSocket CONSTANT)
    Q_PROPERTY(int receiverSocketCount READ receiverSocketCount CONSTANT)

public:
    SenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket, IMeter *meter, ISocketStore *store,
                 QObject *parent);

    ushort number() const override;
    QString name() const override;
    SocketTypeClass::SocketType type() const override;
    SocketModeClass::SocketMode mode() const override;
    int deviceType() const override;
    int cardType() const override;
    int portType() const override;
    ushort portNumber() const override;

    bool enabled() const override;
    float gain() const override;
    float trim() const override;
    bool phantomPower() const override;
    bool pad() const override;
    int frequency() const override;
    bool socketSwitchedToMic() const override;
    int socketControlMode() const override;
    void setGain(float gain) override;
    void setTrim(float trim) override;
    void setPhantomPower(bool on) override;
    void setPad(bool on) override;
    void setFrequency(int frequency) override;
    void setSocketSwitchedToMic(bool on) override;
    // Callers get the weak pointer and have to lock it. The result is null when no sender was set
    // or the sender has gone.
    std::weak_ptr<OrvennaCore::ISenderSocket> socket() const override { return m_socket; }
    bool safeEnabled() const override;
    void setSafeEnabled(bool safe) override;
    bool isRouted() const override;
    QList<ReceiverSocket *> receiverSockets() const override;
    void clearAllRoutings() override;

    bool hasGainProperty() const override;
    bool hasTrimProperty() const override;
    bool hasPhantomPowerProperty() const override;
    bool hasPadProperty() const override;
    bool hasMicLineInSwitchProperty() const override;
    bool hasFrequencyProperty() const override;

    // The property is CONSTANT, so QML is not told when another meter object is put in. A
    // retargeted wrapper has to keep its meter object and change what that meter reads.
    IMeter *meter() const { return m_meter; }
    ReceiverSocket *receiverSocket() const;
    Q_INVOKABLE int receiverSocketCount() const;
    Q_INVOKABLE UserInterface::ReceiverSocket *receiverSocketAt(int index) const;

protected:
    // Swaps the pointer only. Moving the signal connections and emitting the change signals is
    // left to the caller, as SenderSocketProxy::setSocket does.
    void setCoreSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket) { m_socket = std::move(socket); }
    // Serves a subclass whose meter is its own child: that meter can only be made once this base
    // exists, so the constructor is given null first.
    void setMeterWrapper(IMeter *meter) { m_meter = meter; }

private:
    std::weak_ptr<OrvennaCore::ISenderSocket> m_socket;
    // A plain pointer that this class declares no ownership of. In the proxy it stays null until
    // the constructor body runs.
    IMeter *m_meter;
    // The store may go first; then no receiver is listed.
    const QPointer<ISocketStore> m_store;
};

} // namespace UserInterface
