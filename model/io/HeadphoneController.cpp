/*
 * Drives a group of receiver sockets from one trim value. addReceivers collects them and relays
 * their trim signals, setTrim writes to all of them, and trim reads back only the first.
 */
#include "model/io/HeadphoneController.h"

#include "model/io/IReceiverSocket.h"

#include <algorithm>

namespace OrvennaCore {

HeadphoneController::HeadphoneController(QObject *parent) : HeadphoneControllerSignals(parent) {}

void HeadphoneController::addReceivers(const QList<std::shared_ptr<IReceiverSocket>> &sockets)
{
    for (const auto &socket : sockets) {
        // A second connect for the same socket would relay each of its changes twice.
        if (!socket || std::find(m_sockets.begin(), m_sockets.end(), socket) != m_sockets.end())
            continue;
        connect(socket.get(), &IReceiverSocket::trimChanged, this, &HeadphoneControllerSignals::trimChanged);
        m_sockets.push_back(socket);
    }
}

void HeadphoneController::setTrim(float trim)
{
    // With the offset of -10, a trim of 5 reaches the sockets as -5, and trim() turns it back into
    // 5.
    for (const auto &socket : m_sockets)
        socket->setTrim(trim + TrimOffset);
}

float HeadphoneController::trim() const
{
    if (m_sockets.empty())
        return 0.0f;
    return m_sockets.front()->trim() - TrimOffset;
}

// IHeadphoneController is not a QObject, so this gives its holders an object to connect to.
QObject *HeadphoneController::asQObject()
{
    return this;
}

} // namespace OrvennaCore
