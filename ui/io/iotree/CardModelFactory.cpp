/*
 * Turns a core device into a model of its cards. The device type picks the path: types 14 to 19 go
 * by a rack layout with card numbers, others by walking the device's card list. Both paths make
 * their cards through the card factory, and the finished list goes to a CardModel that sorts it.
 */
#include "ui/io/iotree/CardModelFactory.h"

#include "ui/io/iotree/Card.h"
#include "ui/io/iotree/CardModel.h"
#include "ui/io/iotree/ICardFactory.h"

#include "model/io/ICard.h"
#include "model/io/IIODevice.h"

namespace UserInterface {

namespace {

constexpr int FirstRackDeviceType = 14;
constexpr int LastRackDeviceType = 19;
// Distance from an input card's number to that of its paired output card, used both for the core
// lookup and for the number shown.
constexpr int OutputCardOffset = 7;
constexpr int AnetReceiverCount = 16;

struct RackLayout
{
    // How many cards the model gets for the rack.
    int positions;
    // How many of the leading positions may pair an input with an output; the rest hold a single
    // card.
    int paired;
    // Whether a pair with just one side filled shows the other as InvalidCardType instead of
    // Empty.
    bool markMissing;
};

RackLayout rackLayout(int deviceType)
{
    switch (deviceType) {
    case 14:
        return {4, 2, false};
    case 15:
        return {6, 4, false};
    case 17:
        return {4, 4, true};
    case 18:
        return {2, 2, true};
    // Within the rack range, types 16 and 19 end up here.
    default:
        return {7, 7, false};
    }
}

} // namespace

CardModelFactory::CardModelFactory(ICardFactory *cards, QObject *parent) : QObject(parent), m_cards(cards) {}

CardModel *CardModelFactory::create(std::weak_ptr<OrvennaCore::IIODevice> device, QObject *parent)
{
    // The lock keeps the device alive while the helpers below work on a plain reference to it.
    const auto core = device.lock();
    if (!core)
        return new CardModel({}, parent);
    const int type = core->deviceType();
    const bool rack = type >= FirstRackDeviceType && type <= LastRackDeviceType;
    return new CardModel(rack ? rackCards(*core, parent) : plainCards(*core, parent), parent);
}

QList<Card *> CardModelFactory::plainCards(const OrvennaCore::IIODevice &device, QObject *parent) const
{
    QList<Card *> cards;
    for (int i = 0; i < device.cardCount(); ++i) {
        const auto card = device.card(i).lock();
        // A card that has expired is not skipped: it goes on to the factory and takes a place in
        // the model.
        if (card && card->cardType() == CardTypeClass::HeadphoneCard)
            continue;
        cards.append(m_cards->create(device.deviceType(), card, parent));
    }
    return cards;
}

QList<Card *> CardModelFactory::rackCards(const OrvennaCore::IIODevice &device, QObject *parent) const
{
    const RackLayout layout = rackLayout(device.deviceType());
    QList<Card *> cards;
    bool takenOver = false;
    // Core numbers start at 0 and shown numbers at 1. Position 0 pairs core cards 0 and 7 and
    // shows them as 1 and 8; for type 14, positions 2 and 3 are single cards shown as 3 and 4.
    for (int i = 0; i < layout.positions; ++i) {
        const auto input = device.cardByNumber(quint16(i));
        if (i < layout.paired && !takenOver) {
            Card *card = m_cards->create(ushort(i + 1), ushort(i + 1 + OutputCardOffset), input,
                                         device.cardByNumber(quint16(i + OutputCardOffset)),
                                         layout.markMissing, parent);
            // An A-Net output of sixteen receivers spans the next position too.
            takenOver = card->outputCardType() == CardTypeClass::AviomAnetCard &&
                        card->receiverSockets().size() == AnetReceiverCount;
            cards.append(card);
        } else {
            // Reached past the paired positions, or right after an output that spans two. If
            // position 0 took over, position 1 becomes a single card and core output 8 is not
            // asked for; clearing the flag lets position 2 pair again where the layout allows it.
            cards.append(m_cards->create(ushort(i + 1), input, parent));
            takenOver = false;
        }
    }
    return cards;
}

} // namespace UserInterface
