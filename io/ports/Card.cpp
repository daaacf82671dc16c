/*
 * Decides whether a card still fits a hardware description. It compares type and number first,
 * then looks up a counterpart for each of its sockets, and last compares the socket totals.
 */
#include "io/ports/Card.h"

#include "model/io/HardwareCard.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <algorithm>

namespace OrvennaCore {

namespace {

// Sockets are paired by type and hardware number together, since an input and an output may share
// a number. An empty list passes.
template <typename Socket>
bool conform(const std::vector<std::shared_ptr<Socket>> &sockets, const Orvenna::Core::HardwareCard &card)
{
    return std::all_of(sockets.begin(), sockets.end(), [&card](const auto &socket) {
        return socket->matchesHardwareSocket(card.socket(socket->socketType(), socket->hardwareNumber()));
    });
}

} // namespace

Card::Card(int portType, ushort number, int cardType, ReceiverSocketList receiverSockets,
           SenderSocketList senderSockets)
    : SocketCard(number, std::move(receiverSockets), std::move(senderSockets)), m_portType(portType),
      m_cardType(cardType)
{}

int Card::cardType() const
{
    return m_cardType;
}

void Card::setCardType(int type)
{
    m_cardType = type;
}

bool Card::conformsTo(const Orvenna::Core::HardwareCard &card) const
{
    if (card.cardType() != m_cardType || card.cardNumber() != number())
        return false;
    if (!conform(receiverSockets(), card) || !conform(senderSockets(), card))
        return false;
    // The checks above start from this card's sockets and miss extra hardware ones: 8 matching
    // sockets against 16 in hardware fail only here.
    return std::size_t(socketCount()) == card.sockets().size();
}

} // namespace OrvennaCore
