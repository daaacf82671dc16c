/*
 * Keeps a device's cards in number order, answers lookups over them and compares the device with a
 * hardware description. Null cards are dropped on construction and refused later, which is why the
 * loops use each card without a check. Changes to the list go through addCard() and
 * removeCardAt(), and routing and socket questions are passed on to the cards.
 */
#include "io/ports/IODevice.h"

#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/ICard.h"

#include <algorithm>

namespace OrvennaCore {

IODevice::IODevice(int portType, int portDeviceType, quint16 number, int deviceType, Cards cards)
    : m_portType(portType), m_portDeviceType(portDeviceType), m_number(number), m_deviceType(deviceType),
      m_cards(std::move(cards))
{
    // Must run before the sort, whose comparison reads the number of each card.
    m_cards.erase(std::remove(m_cards.begin(), m_cards.end(), nullptr), m_cards.end());
    sortCards();
}

void IODevice::sortCards()
{
    // Cards with equal numbers end up in no fixed order relative to each other.
    std::sort(m_cards.begin(), m_cards.end(),
              [](const auto &a, const auto &b) { return a->number() < b->number(); });
}

quint16 IODevice::number() const
{
    return m_number;
}

int IODevice::deviceType() const
{
    return m_deviceType;
}

int IODevice::portDeviceType() const
{
    return m_portDeviceType;
}

int IODevice::portNumber() const
{
    return m_portDeviceType;
}

bool IODevice::isEmpty() const
{
    return m_cards.empty();
}

int IODevice::cardCount() const
{
    return int(m_cards.size());
}

std::weak_ptr<ICard> IODevice::card(int index) const
{
    // The index is a position in the sorted list and not a card number. Out of range, negative
    // included, gives an empty pointer.
    if (index < 0 || index >= cardCount())
        return {};
    return m_cards[std::size_t(index)];
}

std::weak_ptr<ICard> IODevice::cardByNumber(quint16 number) const
{
    // Returns the first card with the number; an empty pointer means there is none.
    for (const auto &card : m_cards) {
        if (card->number() == number)
            return card;
    }
    return {};
}

void IODevice::unrouteAll()
{
    for (const auto &card : m_cards)
        card->unrouteAll();
}

bool IODevice::conformsTo(const Orvenna::Core::HardwareDevice &device) const
{
    // The cards are compared only if the device's own number and type agree.
    if (device.deviceNumber() != m_number || device.deviceType() != m_deviceType)
        return false;
    for (const auto &card : m_cards) {
        const auto &hardwareCards = device.cards();
        const auto match =
            std::find_if(hardwareCards.begin(), hardwareCards.end(), [&card](const auto &hardware) {
                return hardware->cardNumber() == card->number() && hardware->cardType() == card->cardType();
            });
        // A card must find a partner with its number and type, and then also agree with it in its
        // sockets.
        if (match == hardwareCards.end() || !card->conformsTo(**match))
            return false;
    }
    // Hardware cards of type 0 stand for empty card places.
    const auto present = std::count_if(device.cards().begin(), device.cards().end(),
                                       [](const auto &hardware) { return hardware->cardType() != 0; });
    // The loop proves that each own card exists in hardware, and this count rules out extra ones.
    // Two cards against three hardware places, one of them of type 0, still conform; with a third
    // real card they don't.
    return present == cardCount();
}

void IODevice::removeCardAt(int index)
{
    // An index outside the list is ignored. Erasing keeps the order, so no new sort is needed, but
    // the cards behind it move down one index.
    if (index >= 0 && index < cardCount())
        m_cards.erase(m_cards.begin() + index);
}

void IODevice::addCard(std::shared_ptr<ICard> card)
{
    // Only null and the very same card object are refused. Another card with a number already in
    // use is added, so callers that need unique numbers can ask hasCardNumber() first.
    if (!card || std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end())
        return;
    m_cards.push_back(std::move(card));
    sortCards();
}

bool IODevice::hasCard(int cardType, quint16 cardNumber) const
{
    return std::any_of(m_cards.begin(), m_cards.end(), [cardType, cardNumber](const auto &card) {
        return card->cardType() == cardType && card->number() == cardNumber;
    });
}

bool IODevice::hasCardNumber(quint16 cardNumber) const
{
    return std::any_of(m_cards.begin(), m_cards.end(),
                       [cardNumber](const auto &card) { return card->number() == cardNumber; });
}

bool IODevice::containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const
{
    return std::any_of(m_cards.begin(), m_cards.end(),
                       [&socket](const auto &card) { return card->containsReceiverSocket(socket); });
}

bool IODevice::containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const
{
    return std::any_of(m_cards.begin(), m_cards.end(),
                       [&socket](const auto &card) { return card->containsSenderSocket(socket); });
}

} // namespace OrvennaCore
