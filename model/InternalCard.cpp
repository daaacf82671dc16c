/*
 * Keeps two lists of shared sockets, receivers and senders, under a card number fixed at
 * construction. Sockets enter one at a time through the add methods, which share one filtering
 * template, and leave only all together through clearSockets. Lookups hand out weak pointers, so a
 * caller must lock the result before use and does not keep the socket alive. No lock guards the
 * lists, so changing them on one thread while another reads them needs protection by the caller.
 */
#include "InternalCard.h"

#include "HardwareCard.h"
#include "IReceiverSocket.h"
#include "ISenderSocket.h"

#include <algorithm>

namespace OrvennaCore {

namespace {

template <typename Socket>
std::weak_ptr<Socket> findSocket(const std::vector<std::shared_ptr<Socket>> &sockets, int hardwareNumber,
                                 quint16 socketNumber)
{
    for (const auto &socket : sockets) {
        if (socket->hardwareNumber() == hardwareNumber || socket->socketNumber() == socketNumber)
            return socket;
    }
    return {};
}

// Null and a pointer already listed are dropped silently, so unrouteAll can follow each entry
// without a null check. Duplicates are judged by pointer, not by numbers: two distinct sockets
// with equal numbers both stay.
template <typename Socket>
void addSocket(std::vector<std::shared_ptr<Socket>> &sockets, const std::shared_ptr<Socket> &socket)
{
    if (socket && std::find(sockets.begin(), sockets.end(), socket) == sockets.end())
        sockets.push_back(socket);
}

} // namespace

InternalCard::InternalCard(int number, QObject *parent) : QObject(parent), m_number(number) {}

int InternalCard::number() const
{
    return m_number;
}

int InternalCard::cardType() const
{
    return CardType;
}

void InternalCard::setCardType(int) {}

int InternalCard::socketCount() const
{
    return int(m_receiverSockets.size() + m_senderSockets.size());
}

const ReceiverSocketList &InternalCard::receiverSockets() const
{
    return m_receiverSockets;
}

const SenderSocketList &InternalCard::senderSockets() const
{
    return m_senderSockets;
}

// Decides by device type alone and does not look in the list, so a socket that was never added can
// still give true; null gives false.
bool InternalCard::containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const
{
    return socket && socket->deviceType() == InternalDeviceType;
}

bool InternalCard::containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const
{
    return socket && socket->deviceType() == InternalDeviceType;
}

std::weak_ptr<ISenderSocket> InternalCard::findSenderSocket(int hardwareNumber, quint16 socketNumber) const
{
    return findSocket(m_senderSockets, hardwareNumber, socketNumber);
}

std::weak_ptr<IReceiverSocket> InternalCard::findReceiverSocket(int hardwareNumber,
                                                                quint16 socketNumber) const
{
    return findSocket(m_receiverSockets, hardwareNumber, socketNumber);
}

void InternalCard::addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket)
{
    addSocket(m_receiverSockets, socket);
}

void InternalCard::addSenderSocket(const std::shared_ptr<ISenderSocket> &socket)
{
    addSocket(m_senderSockets, socket);
}

void InternalCard::unrouteAll()
{
    for (const auto &socket : m_receiverSockets)
        socket->clearRoute();
    for (const auto &socket : m_senderSockets)
        socket->clearAllRoutings();
}

// Type and number must both match: for internal card 2, a hardware card 2 of type 5 does not
// conform.
bool InternalCard::conformsTo(const Orvenna::Core::HardwareCard &card) const
{
    return card.cardType() == CardType && int(card.cardNumber()) == m_number;
}

// Gives up this card's share of each socket, which lives on only while someone else holds it.
// Routes are not cleared here; call unrouteAll first if they should go, since afterwards it finds
// no sockets.
void InternalCard::clearSockets()
{
    m_receiverSockets.clear();
    m_senderSockets.clear();
}

} // namespace OrvennaCore
