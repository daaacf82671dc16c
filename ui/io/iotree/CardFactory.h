/*
 * Declares the factory behind ICardFactory, whose three create overloads differ in how many core
 * cards they take and where the types and numbers come from. They share two helpers that fill the
 * socket lists.
 */
#pragma once

#include "ui/io/iotree/ICardFactory.h"

#include <QList>
#include <QObject>

namespace UserInterface {

class ISocketFactory;
class ReceiverSocket;
class SenderSocket;

class CardFactory : public QObject, public ICardFactory
{
    Q_OBJECT

public:
    // The socket factory is not owned here and is used without a null check, so it must be valid
    // and outlive this object.
    explicit CardFactory(ISocketFactory *sockets, QObject *parent = nullptr);

    // The parent passed in goes to the socket wrappers as well as to the card.
    Card *create(int deviceType, std::weak_ptr<OrvennaCore::ICard> card, QObject *parent) override;
    Card *create(ushort inputNumber, ushort outputNumber, std::weak_ptr<OrvennaCore::ICard> inputCard,
                 std::weak_ptr<OrvennaCore::ICard> outputCard, bool markMissing, QObject *parent) override;
    Card *create(ushort number, std::weak_ptr<OrvennaCore::ICard> card, QObject *parent) override;

private:
    // The wrappers of a card's sockets in socket order; gone sockets are left out.
    void appendReceivers(const std::shared_ptr<OrvennaCore::ICard> &card, QObject *parent,
                         QList<ReceiverSocket *> &receivers);
    void appendSenders(const std::shared_ptr<OrvennaCore::ICard> &card, QObject *parent,
                       QList<SenderSocket *> &senders);

    ISocketFactory *const m_sockets;
};

} // namespace UserInterface
