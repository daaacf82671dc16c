/*
 * Holds a device's cards in input number order and finds sockets by card and socket index. Lookups
 * and counts use the socket models of the cards, so hidden sockets have no index here. Two
 * templates do the work for both directions, with pointers to Card members choosing receivers or
 * senders.
 */
#include "ui/io/iotree/CardModel.h"

#include "ui/io/sockets/ReceiverSocketModel.h"
#include "ui/io/sockets/SenderSocketModel.h"

#include <algorithm>

namespace UserInterface {

namespace {

QList<Card *> sortedByInputNumber(QList<Card *> cards)
{
    // A stable sort keeps cards with equal input numbers in the order they were handed over, so
    // the model order does not vary between builds.
    std::stable_sort(cards.begin(), cards.end(), [](const Card *a, const Card *b) {
        return a->inputCardNumber() < b->inputCardNumber();
    });
    return cards;
}

// A negative socket index names the last socket of the card before cardIndex.
template <typename Socket, typename Model>
Socket *socketOf(const CardModel &cards, int cardIndex, int socketIndex, Socket *(Card::*socketAt)(int) const,
                 Model *(Card::*model)() const)
{
    if (socketIndex < 0) {
        // For card 2 and socket -1, with card 1 showing 8 sockets, this asks card 1 for row 7. If
        // card 1 shows none, the row becomes -1 and the card answers null. Any negative index acts
        // like -1.
        const Card *previous = cards.itemAt(cardIndex - 1);
        return previous ? (previous->*socketAt)((previous->*model)()->rowCount() - 1) : nullptr;
    }
    const Card *card = cards.itemAt(cardIndex);
    return card ? (card->*socketAt)(socketIndex) : nullptr;
}

// The cards are used without a null check, so the list must not hold null entries.
template <typename Model>
QList<AbstractSocket *> shownSockets(const QList<Card *> &cards, Model *(Card::*model)() const)
{
    QList<AbstractSocket *> sockets;
    for (const Card *card : cards) {
        const Model *shown = (card->*model)();
        for (int row = 0; row < shown->rowCount(); ++row)
            sockets.append(shown->itemAt(row));
    }
    return sockets;
}

} // namespace

// The sort happens before the base class gets the list, so row numbers are final from the start.
CardModel::CardModel(QList<Card *> cards, QObject *parent)
    : NamedObjectList<Card>(sortedByInputNumber(std::move(cards)), QByteArrayLiteral("card"), parent)
{}

ReceiverSocket *CardModel::receiverSocket(int cardIndex, int socketIndex) const
{
    return socketOf(*this, cardIndex, socketIndex, &Card::receiverSocketAt, &Card::receiverSocketModel);
}

SenderSocket *CardModel::senderSocket(int cardIndex, int socketIndex) const
{
    return socketOf(*this, cardIndex, socketIndex, &Card::senderSocketAt, &Card::senderSocketModel);
}

// An index without a card gives -1, which keeps it distinct from a card that shows no sockets,
// where the count is 0.
int CardModel::receiverSocketCountAt(int cardIndex) const
{
    const Card *card = itemAt(cardIndex);
    return card ? card->receiverSocketModel()->rowCount() : -1;
}

int CardModel::senderSocketCountAt(int cardIndex) const
{
    const Card *card = itemAt(cardIndex);
    return card ? card->senderSocketModel()->rowCount() : -1;
}

QList<AbstractSocket *> CardModel::shownReceiverSockets() const
{
    return shownSockets(objects(), &Card::receiverSocketModel);
}

QList<AbstractSocket *> CardModel::shownSenderSockets() const
{
    return shownSockets(objects(), &Card::senderSocketModel);
}

} // namespace UserInterface
