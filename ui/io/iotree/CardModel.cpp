#include "CardModel.h"

#include "io/sockets/ReceiverSocketModel.h"
#include "io/sockets/SenderSocketModel.h"

#include <algorithm>

namespace UserInterface {

namespace {

QList<Card *> sortedByInputNumber(QList<Card *> cards)
{
    std::stable_sort(cards.begin(), cards.end(), [](const Card *a, const Card *b) {
        return a->inputCardNumber() < b->inputCardNumber();
    });
    return cards;
}

} // namespace

CardModel::CardModel(QList<Card *> cards, QObject *parent)
    : NamedObjectList<Card>(sortedByInputNumber(std::move(cards)), QByteArrayLiteral("card"), parent)
{}

ReceiverSocket *CardModel::receiverSocket(int cardIndex, int socketIndex) const
{
    if (socketIndex < 0) {
        const Card *previous = itemAt(cardIndex - 1);
        return previous ? previous->receiverSocketAt(previous->receiverSocketModel()->rowCount() - 1)
                        : nullptr;
    }
    const Card *card = itemAt(cardIndex);
    return card ? card->receiverSocketAt(socketIndex) : nullptr;
}

SenderSocket *CardModel::senderSocket(int cardIndex, int socketIndex) const
{
    if (socketIndex < 0) {
        const Card *previous = itemAt(cardIndex - 1);
        return previous ? previous->senderSocketAt(previous->senderSocketModel()->rowCount() - 1) : nullptr;
    }
    const Card *card = itemAt(cardIndex);
    return card ? card->senderSocketAt(socketIndex) : nullptr;
}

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

} // namespace UserInterface
