/*
 * Keeps the receiver and sender sockets of a card in two separate lists and handles both through
 * the same small templates. Sockets are shared, so the card can give out weak references and let
 * go of its own share without destroying a socket held elsewhere. conformsTo() compares this model
 * with a hardware description, reading the type, the number and the sockets.
 */
#include "Card.h"

#include "model/HardwareCard.h"
#include "model/IReceiverSocket.h"
#include "model/ISenderSocket.h"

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
    // An empty weak pointer tells the caller that no socket matched.
    return {};
}

template <typename Socket>
bool contains(const std::vector<std::shared_ptr<Socket>> &sockets, const Socket *socket)
{
    // Compares object identity, so two distinct sockets with equal numbers count as different.
    return std::any_of(sockets.begin(), sockets.end(),
                       [socket](const auto &held) { return held.get() == socket; });
}

template <typename Socket>
bool conform(const std::vector<std::shared_ptr<Socket>> &sockets, const Orvenna::Core::HardwareCard &card)
{
    // An empty list conforms trivially, which is why the caller also compares the socket counts.
    return std::all_of(sockets.begin(), sockets.end(), [&card](const auto &socket) {
        return socket->matchesHardwareSocket(card.socket(socket->socketType(), socket->hardwareNumber()));
    });
}

} // namespace

// The lists are taken as given, without the null and duplicate checks of the add methods. Entries
// must not be null, because searches and comparisons dereference them.
Card::Card(int portType, ushort number, int cardType, ReceiverSocketList receiverSockets,
           SenderSocketList senderSockets)
    : m_portType(portType), m_number(number), m_cardType(cardType),
      m_receiverSockets(std::move(receiverSockets)), m_senderSockets(std::move(senderSockets))
{}

int Card::number() const
{
    return m_number;
}

int Card::cardType() const
{
    return m_cardType;
}

void Card::setCardType(int type)
{
    m_cardType = type;
}

int Card::socketCount() const
{
    return int(m_receiverSockets.size() + m_senderSockets.size());
}

const ReceiverSocketList &Card::receiverSockets() const
{
    return m_receiverSockets;
}

const SenderSocketList &Card::senderSockets() const
{
    return m_senderSockets;
}

bool Card::containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const
{
    return socket && contains(m_receiverSockets, socket.get());
}

bool Card::containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const
{
    return socket && contains(m_senderSockets, socket.get());
}

std::weak_ptr<ISenderSocket> Card::findSenderSocket(int hardwareNumber, quint16 socketNumber) const
{
    return findSocket(m_senderSockets, hardwareNumber, socketNumber);
}

std::weak_ptr<IReceiverSocket> Card::findReceiverSocket(int hardwareNumber, quint16 socketNumber) const
{
    return findSocket(m_receiverSockets, hardwareNumber, socketNumber);
}

void Card::addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket)
{
    // Null and already held sockets are ignored, so adding twice leaves one entry and
    // socketCount() stays right.
    if (socket && !contains(m_receiverSockets, socket.get()))
        m_receiverSockets.push_back(socket);
}

void Card::addSenderSocket(const std::shared_ptr<ISenderSocket> &socket)
{
    if (socket && !contains(m_senderSockets, socket.get()))
        m_senderSockets.push_back(socket);
}

void Card::unrouteAll()
{
    // Routes are cleared from both ends, and the sockets themselves stay on the card.
    for (const auto &receiver : m_receiverSockets)
        receiver->clearRoute();
    for (const auto &sender : m_senderSockets)
        sender->clearAllRoutings();
}

bool Card::conformsTo(const Orvenna::Core::HardwareCard &card) const
{
    // The cheap checks come first; a different type or number settles it without looking at
    // sockets.
    if (card.cardType() != m_cardType || card.cardNumber() != m_number)
        return false;
    if (!conform(m_receiverSockets, card) || !conform(m_senderSockets, card))
        return false;
    // Catches sockets that exist in the hardware alone: if 8 held sockets all match but the
    // description lists 16, the card does not conform.
    return std::size_t(socketCount()) == card.sockets().size();
}

void Card::clearSockets()
{
    // Releases the card's shares without unrouting; call unrouteAll() first if the routes must go
    // too, since it walks these lists.
    m_receiverSockets.clear();
    m_senderSockets.clear();
}

} // namespace OrvennaCore
