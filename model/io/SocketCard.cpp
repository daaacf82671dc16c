/*
 * Implements the socket lists of a card with three templates that serve receivers and senders
 * alike. The lists share ownership of their sockets, while searches hand out weak references.
 * Clearing the lists does not touch the routing, so unrouteAll() has to run before clearSockets()
 * when the routes are to go too.
 */
#include "model/io/SocketCard.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <algorithm>

namespace OrvennaCore {

namespace {

template <typename Socket>
std::weak_ptr<Socket> findSocket(const std::vector<std::shared_ptr<Socket>> &sockets, int hardwareNumber,
                                 quint16 socketNumber)
{
    for (const auto &socket : sockets) {
        // Either number is enough and the first hit wins: with sockets (hardware 1, number 5) and
        // (hardware 2, number 6), a search for 2 and 5 returns the first one.
        if (socket->hardwareNumber() == hardwareNumber || socket->socketNumber() == socketNumber)
            return socket;
    }
    return {};
}

template <typename Socket>
bool contains(const std::vector<std::shared_ptr<Socket>> &sockets, const std::shared_ptr<Socket> &socket)
{
    // Compares pointers, not numbers, so two sockets with equal numbers count as different.
    return socket && std::find(sockets.begin(), sockets.end(), socket) != sockets.end();
}

template <typename Socket>
void addSocket(std::vector<std::shared_ptr<Socket>> &sockets, const std::shared_ptr<Socket> &socket)
{
    // Asks the list itself and not the virtual contains methods: InternalCard answers those by
    // device type, so it would report a new internal socket as held and never store it.
    if (socket && !contains(sockets, socket))
        sockets.push_back(socket);
}

} // namespace

// The lists are taken over unchecked, so they must hold no null and no duplicate.
SocketCard::SocketCard(int number, ReceiverSocketList receiverSockets, SenderSocketList senderSockets,
                       QObject *parent)
    : QObject(parent), m_number(number), m_receiverSockets(std::move(receiverSockets)),
      m_senderSockets(std::move(senderSockets))
{}

int SocketCard::number() const
{
    return m_number;
}

int SocketCard::socketCount() const
{
    return int(m_receiverSockets.size() + m_senderSockets.size());
}

const ReceiverSocketList &SocketCard::receiverSockets() const
{
    return m_receiverSockets;
}

const SenderSocketList &SocketCard::senderSockets() const
{
    return m_senderSockets;
}

bool SocketCard::containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const
{
    return contains(m_receiverSockets, socket);
}

bool SocketCard::containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const
{
    return contains(m_senderSockets, socket);
}

std::weak_ptr<ISenderSocket> SocketCard::findSenderSocket(int hardwareNumber, quint16 socketNumber) const
{
    return findSocket(m_senderSockets, hardwareNumber, socketNumber);
}

std::weak_ptr<IReceiverSocket> SocketCard::findReceiverSocket(int hardwareNumber, quint16 socketNumber) const
{
    return findSocket(m_receiverSockets, hardwareNumber, socketNumber);
}

void SocketCard::addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket)
{
    addSocket(m_receiverSockets, socket);
}

void SocketCard::addSenderSocket(const std::shared_ptr<ISenderSocket> &socket)
{
    addSocket(m_senderSockets, socket);
}

void SocketCard::unrouteAll()
{
    // Receivers lose the route into them, senders each route that leaves them. Whatever reacts to
    // these calls must not add or clear this card's sockets, as that would invalidate the running
    // loop.
    for (const auto &receiver : m_receiverSockets)
        receiver->clearRoute();
    for (const auto &sender : m_senderSockets)
        sender->clearAllRoutings();
}

void SocketCard::clearSockets()
{
    m_receiverSockets.clear();
    m_senderSockets.clear();
}

} // namespace OrvennaCore
