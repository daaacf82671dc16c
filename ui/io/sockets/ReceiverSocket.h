/*
 * Declares the wrapper for a receiver socket. It joins three things fixed at construction: the
 * core socket, a meter and a proxy for the routed sender. Only the proxy's target changes with the
 * routing.
 */
#pragma once

#include "ui/io/sockets/AbstractSocket.h"

#include <memory>

namespace OrvennaCore {
class IReceiverSocket;
}

namespace UserInterface {

class IMeter;
class SenderSocket;
class SenderSocketProxy;

// A destination socket: routed to at most one sender, which its proxy stands for.
class ReceiverSocket : public AbstractSocket
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isRouted READ isRouted NOTIFY isRoutedChanged)
    Q_PROPERTY(UserInterface::IMeter *meter READ meter CONSTANT)
    Q_PROPERTY(UserInterface::SenderSocketProxy *senderSocket READ senderSocket CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(UserInterface::SocketTypeClass::SocketType socketType READ type CONSTANT)

public:
    // The proxy must not be null while the core socket lives, because a routing change uses it
    // unchecked.
    ReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket, IMeter *meter,
                   SenderSocketProxy *proxy, QObject *parent);

    ushort number() const override;
    QString name() const override;
    SocketTypeClass::SocketType type() const override;
    SocketModeClass::SocketMode mode() const override;
    int deviceType() const override;
    int cardType() const override;
    int portType() const override;
    ushort portNumber() const override;

    bool enabled() const;
    void setEnabled(bool enabled);
    bool isRouted() const;
    IMeter *meter() const { return m_meter; }
    // The pointer stays the same across reroutings, which is why the property can be CONSTANT.
    SenderSocketProxy *senderSocket() const { return m_proxy; }
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);
    // May be expired; lock it and check before use.
    std::weak_ptr<OrvennaCore::IReceiverSocket> socket() const { return m_socket; }

    // Pass null to leave this receiver without a sender.
    Q_INVOKABLE void setAudioSource(UserInterface::SenderSocket *socket);
    // False for a null sender, and when either core socket is gone.
    Q_INVOKABLE bool isRoutedTo(UserInterface::SenderSocket *socket) const;

signals:
    void audioSourceChanged();
    void isRoutedChanged();
    void enabledChanged();
    void safeEnabledChanged();

private:
    void retargetProxy();

    // Weak, so that this wrapper does not keep a core socket alive after the core drops it.
    const std::weak_ptr<OrvennaCore::IReceiverSocket> m_socket;
    IMeter *const m_meter;
    SenderSocketProxy *const m_proxy;
};

} // namespace UserInterface
