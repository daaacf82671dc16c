/*
 * Keeps the registered receivers in order of registration and finds those fed by a sender by
 * asking each one, so no routing table has to be kept up to date.
 */
#include "ui/io/sockets/SocketStore.h"

#include "ui/io/sockets/ReceiverSocket.h"

namespace UserInterface {

SocketStore::SocketStore(QObject *parent) : ISocketStore(parent) {}

void SocketStore::registerSocket(ReceiverSocket *socket)
{
    // A repeated registration would list the receiver twice and announce it again.
    if (!socket || m_sockets.contains(socket))
        return;
    m_sockets.append(socket);
    // The pointer is only compared here, as the receiver is already being destroyed.
    connect(socket, &QObject::destroyed, this, [this, socket] { m_sockets.removeAll(socket); });
    emit socketRegistered(socket);
}

QList<ReceiverSocket *> SocketStore::receiversRoutedTo(SenderSocket *socket) const
{
    QList<ReceiverSocket *> routed;
    for (ReceiverSocket *receiver : m_sockets) {
        if (receiver->isRoutedTo(socket))
            routed.append(receiver);
    }
    return routed;
}

QList<ReceiverSocket *> SocketStore::allSockets() const
{
    return m_sockets;
}

} // namespace UserInterface
