#pragma once

#include "ui/io/iotree/ICardModelFactory.h"

#include <QList>
#include <QObject>

namespace UserInterface {

class Card;
class ICardFactory;

// Plain devices get one card per core card (headphone cards left out); stage racks pair their input
// cards 0 .. 6 with the output cards 7 .. 13 by the rack's layout.
class CardModelFactory : public QObject, public ICardModelFactory
{
    Q_OBJECT

public:
    explicit CardModelFactory(ICardFactory *cards, QObject *parent = nullptr);

    CardModel *create(std::weak_ptr<OrvennaCore::IIODevice> device, QObject *parent) override;

private:
    QList<Card *> rackCards(const OrvennaCore::IIODevice &device, QObject *parent) const;
    QList<Card *> plainCards(const OrvennaCore::IIODevice &device, QObject *parent) const;

    ICardFactory *const m_cards;
};

} // namespace UserInterface
