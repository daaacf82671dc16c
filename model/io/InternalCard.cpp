/*
 * Supplies what SocketCard leaves to the kind: a fixed type, and membership judged by the socket's
 * device type instead of by the stored lists.
 */
#include "model/io/InternalCard.h"

#include "model/io/HardwareCard.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

namespace OrvennaCore {

InternalCard::InternalCard(int number, QObject *parent) : SocketCard(number, {}, {}, parent) {}

int InternalCard::cardType() const
{
    return CardType;
}

void InternalCard::setCardType(int) {}

bool InternalCard::containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const
{
    // True even for a socket that was never added to this card; null is never held.
    return socket && socket->deviceType() == InternalDeviceType;
}

bool InternalCard::containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const
{
    return socket && socket->deviceType() == InternalDeviceType;
}

bool InternalCard::conformsTo(const Orvenna::Core::HardwareCard &card) const
{
    return card.cardType() == CardType && int(card.cardNumber()) == number();
}

} // namespace OrvennaCore
