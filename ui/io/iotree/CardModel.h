#pragma once

#include "ui/io/iotree/NamedObjectList.h"

#include "ui/io/iotree/Card.h"

namespace UserInterface {

class AbstractSocket;

// The cards of one device in ascending order of their input card numbers.
class CardModel : public NamedObjectList<Card>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    CardModel(QList<Card *> cards, QObject *parent);

    int count() const { return rowCount(); }

    Q_INVOKABLE UserInterface::Card *itemAt(int index) const { return objectAt(index); }
    // A negative socket index asks for the last socket of the card before cardIndex.
    Q_INVOKABLE UserInterface::ReceiverSocket *receiverSocket(int cardIndex, int socketIndex) const;
    Q_INVOKABLE UserInterface::SenderSocket *senderSocket(int cardIndex, int socketIndex) const;
    // -1 outside the list.
    Q_INVOKABLE int receiverSocketCountAt(int cardIndex) const;
    Q_INVOKABLE int senderSocketCountAt(int cardIndex) const;
    // The sockets the cards' socket models show, card after card in model order.
    QList<AbstractSocket *> shownReceiverSockets() const;
    QList<AbstractSocket *> shownSenderSockets() const;
};

} // namespace UserInterface
