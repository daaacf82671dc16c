#pragma once

#include "ui/io/iotree/CardTypeClass.h"

#include <QList>
#include <QObject>

#include <memory>

namespace OrvennaCore {
class ICard;
}

namespace UserInterface {

class ReceiverSocket;
class ReceiverSocketModel;
class SenderSocket;
class SenderSocketModel;

// One card of a device as QML shows it: the card that feeds its sender sockets and the card that owns
// its receiver sockets (the same card but on stage racks, where an input and an output card pair up).
class Card : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::CardTypeClass::CardType inputCardType READ inputCardType CONSTANT)
    Q_PROPERTY(ushort inputCardNumber READ inputCardNumber CONSTANT)
    Q_PROPERTY(UserInterface::CardTypeClass::CardType outputCardType READ outputCardType CONSTANT)
    Q_PROPERTY(ushort outputCardNumber READ outputCardNumber CONSTANT)
    Q_PROPERTY(UserInterface::ReceiverSocketModel *receiverSocketModel READ receiverSocketModel CONSTANT)
    Q_PROPERTY(UserInterface::SenderSocketModel *senderSocketModel READ senderSocketModel CONSTANT)
    Q_PROPERTY(bool conformsToHardware READ conformsToHardware NOTIFY conformsToHardwareChanged)

public:
    struct Side
    {
        std::weak_ptr<OrvennaCore::ICard> card;
        int type = CardTypeClass::None;
        ushort number = 0;
    };

    // The socket models are made here, with this card's parent as theirs.
    Card(Side input, Side output, const QList<ReceiverSocket *> &receivers,
         const QList<SenderSocket *> &senders, QObject *parent);

    CardTypeClass::CardType inputCardType() const;
    ushort inputCardNumber() const { return m_input.number; }
    CardTypeClass::CardType outputCardType() const;
    ushort outputCardNumber() const { return m_output.number; }
    ReceiverSocketModel *receiverSocketModel() const { return m_receiverModel; }
    SenderSocketModel *senderSocketModel() const { return m_senderModel; }
    bool conformsToHardware() const { return true; }
    // Every socket of the card, shown or not.
    const QList<ReceiverSocket *> &receiverSockets() const { return m_receivers; }
    const QList<SenderSocket *> &senderSockets() const { return m_senders; }

    Q_INVOKABLE UserInterface::ReceiverSocket *receiverSocketAt(int index) const;
    Q_INVOKABLE UserInterface::SenderSocket *senderSocketAt(int index) const;
    Q_INVOKABLE bool hasReceiverSockets() const;
    Q_INVOKABLE bool hasSenderSockets() const;

signals:
    void conformsToHardwareChanged();

private:
    const Side m_input;
    const Side m_output;
    const QList<ReceiverSocket *> m_receivers;
    const QList<SenderSocket *> m_senders;
    ReceiverSocketModel *const m_receiverModel;
    SenderSocketModel *const m_senderModel;
};

} // namespace UserInterface
