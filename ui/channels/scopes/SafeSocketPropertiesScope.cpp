/*
 * Presents the safe flags of the senders routed to a receiver's sockets as one switch. The
 * constructor keeps the sockets, listens for routing changes and follows each routed sender, and
 * from then on socketRoutingChanged moves the subscription from the old sender to the new one. The
 * flags are read through the current routing on each call and not stored.
 */
#include "ui/channels/scopes/SafeSocketPropertiesScope.h"

#include "model/channels/IAudioReceiver.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <algorithm>

namespace UserInterface {

SafeSocketPropertiesScope::SafeSocketPropertiesScope(OrvennaCore::IAudioReceiver *receiver, QObject *parent)
    : ISocketProperitesScope(parent)
{
    // Leaves all sockets null, so the safe is not editable, reads false and ignores writes.
    if (!receiver)
        return;
    m_sockets[0] = receiver->leftSocket().lock();
    m_sockets[1] = receiver->rightSocket().lock();
    m_sockets[2] = receiver->centreSocket().lock();
    for (const auto &socket : m_sockets) {
        if (!socket)
            continue;
        connect(socket.get(), &OrvennaCore::IReceiverSocket::socketRoutingChanged, this,
                &SafeSocketPropertiesScope::socketRoutingChanged);
        follow(routedSender(socket));
    }
}

OrvennaCore::ISenderSocket *
SafeSocketPropertiesScope::routedSender(const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket)
{
    // The pointer returned does not keep the sender alive; enabled and setEnabled hold the locked
    // pointer while they call it.
    return socket ? socket->routedSocket().lock().get() : nullptr;
}

bool SafeSocketPropertiesScope::editable() const
{
    return routedSender(m_sockets[0]) || routedSender(m_sockets[1]);
}

QString SafeSocketPropertiesScope::scopeText() const
{
    static const QString text = QStringLiteral("Socket Properties");
    return text;
}

bool SafeSocketPropertiesScope::enabled() const
{
    // One safe sender is enough: with left safe and right not, this reads true, and
    // setEnabled(false) then clears both.
    for (const auto &socket : m_sockets) {
        const auto sender = socket ? socket->routedSocket().lock() : nullptr;
        if (sender && sender->isSafeEnabled())
            return true;
    }
    return false;
}

void SafeSocketPropertiesScope::setEnabled(bool enabled)
{
    for (const auto &socket : m_sockets) {
        if (const auto sender = socket ? socket->routedSocket().lock() : nullptr)
            sender->setSafeEnabled(enabled);
    }
}

void SafeSocketPropertiesScope::socketRoutingChanged(OrvennaCore::ISenderSocket *oldSocket,
                                                     OrvennaCore::ISenderSocket *newSocket)
{
    emit editableChanged();
    emit scopeTextChanged();
    emit enabledChanged();
    // A sender still routed to another of the sockets keeps notifying.
    const bool stillRouted =
        std::any_of(std::begin(m_sockets), std::end(m_sockets),
                    [oldSocket](const auto &socket) { return routedSender(socket) == oldSocket; });
    // With one sender on left and right, unrouting left keeps the link because right still
    // matches. The test reads the current routing, so it counts on the signal arriving after the
    // socket has changed.
    if (oldSocket && !stillRouted)
        disconnect(oldSocket, &OrvennaCore::CoreObject::safeEnabledChanged, this,
                   &ISocketProperitesScope::enabledChanged);
    follow(newSocket);
}

void SafeSocketPropertiesScope::follow(OrvennaCore::ISenderSocket *sender)
{
    // A sender may feed two sockets, so UniqueConnection keeps one change from being signalled
    // twice.
    if (sender)
        connect(sender, &OrvennaCore::CoreObject::safeEnabledChanged, this,
                &ISocketProperitesScope::enabledChanged, Qt::UniqueConnection);
}

} // namespace UserInterface
