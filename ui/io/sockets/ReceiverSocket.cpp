/*
 * Presents one core receiver socket to the interface and passes routing, enable and safe changes
 * on to it. The core socket is held weakly and locked for each call, so once it is gone reads give
 * fallbacks and writes do nothing. When the core reports a routing change, the proxy is pointed at
 * the new sender, so users of the proxy can keep the same pointer.
 */
#include "ui/io/sockets/ReceiverSocket.h"

#include "ui/io/sockets/SenderSocketProxy.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

namespace UserInterface {

// The proxy is not retargeted here, only on later routing changes, so it has to arrive already set
// to the current sender.
ReceiverSocket::ReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket, IMeter *meter,
                               SenderSocketProxy *proxy, QObject *parent)
    : AbstractSocket(parent), m_socket(std::move(socket)), m_meter(meter), m_proxy(proxy)
{
    if (const auto core = m_socket.lock())
        connect(core.get(), &OrvennaCore::IReceiverSocket::socketRoutingChanged, this,
                &ReceiverSocket::retargetProxy);
}

ushort ReceiverSocket::number() const
{
    const auto core = m_socket.lock();
    return core ? core->socketNumber() : 0;
}

QString ReceiverSocket::name() const
{
    const auto core = m_socket.lock();
    // Internal sockets carry their own name in the core; the others, and a gone socket, get the
    // name made from the socket type.
    if (core && core->socketType() == SocketTypeClass::Internal)
        return core->name();
    return defaultName();
}

SocketTypeClass::SocketType ReceiverSocket::type() const
{
    const auto core = m_socket.lock();
    // A gone receiver reads as None, while a gone SenderSocket reads as Internal.
    return core ? SocketTypeClass::SocketType(core->socketType()) : SocketTypeClass::None;
}

SocketModeClass::SocketMode ReceiverSocket::mode() const
{
    const auto core = m_socket.lock();
    return core ? SocketModeClass::SocketMode(core->mode()) : SocketModeClass::Mono;
}

int ReceiverSocket::deviceType() const
{
    const auto core = m_socket.lock();
    return core ? shownDeviceType(core->deviceType()) : 0;
}

int ReceiverSocket::cardType() const
{
    const auto core = m_socket.lock();
    return core ? core->cardType() : 0;
}

int ReceiverSocket::portType() const
{
    const auto core = m_socket.lock();
    return core ? core->portType() : 0;
}

ushort ReceiverSocket::portNumber() const
{
    const auto core = m_socket.lock();
    return core ? core->portNumber() : 0;
}

bool ReceiverSocket::enabled() const
{
    const auto core = m_socket.lock();
    return core && core->enabled();
}

void ReceiverSocket::setEnabled(bool enabled)
{
    if (const auto core = m_socket.lock())
        core->setEnabled(enabled);
}

bool ReceiverSocket::isRouted() const
{
    const auto core = m_socket.lock();
    // A route to a sender that has since been destroyed counts as not routed.
    return core && core->routedSocket().lock();
}

bool ReceiverSocket::safeEnabled() const
{
    const auto core = m_socket.lock();
    return core && core->isSafeEnabled();
}

void ReceiverSocket::setSafeEnabled(bool safe)
{
    if (const auto core = m_socket.lock())
        core->setSafeEnabled(safe);
}

void ReceiverSocket::setAudioSource(SenderSocket *socket)
{
    const auto core = m_socket.lock();
    if (!core)
        return;
    // Null passes an empty weak pointer to the core, meaning no sender.
    core->routeTo(socket ? socket->socket() : std::weak_ptr<OrvennaCore::ISenderSocket>());
}

bool ReceiverSocket::isRoutedTo(SenderSocket *socket) const
{
    const auto core = m_socket.lock();
    if (!socket || !core)
        return false;
    const auto routed = core->routedSocket().lock();
    // Compares core sockets, not wrappers. The check on routed comes first because two expired
    // pointers would otherwise compare equal as null.
    return routed && routed == socket->socket().lock();
}

void ReceiverSocket::retargetProxy()
{
    if (const auto core = m_socket.lock())
        m_proxy->setSocket(core->routedSocket());
}

} // namespace UserInterface
