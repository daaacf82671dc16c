#pragma once

#include <QtGlobal>

#include <memory>

class QObject;

namespace OrvennaCore {
class ICard;
}

namespace UserInterface {

class Card;

class ICardFactory
{
public:
    virtual ~ICardFactory() = default;

    // A card of a plain device; channel outputs (device type 3) show no receiver sockets.
    virtual Card *create(int deviceType, std::weak_ptr<OrvennaCore::ICard> card, QObject *parent) = 0;
    // A rack position pairing an input card with an output card.
    virtual Card *create(ushort inputNumber, ushort outputNumber, std::weak_ptr<OrvennaCore::ICard> inputCard,
                         std::weak_ptr<OrvennaCore::ICard> outputCard, bool markMissing, QObject *parent) = 0;
    // A rack position holding one card.
    virtual Card *create(ushort number, std::weak_ptr<OrvennaCore::ICard> card, QObject *parent) = 0;
};

} // namespace UserInterface
