/*
 * Holds a device's cards in the order they were added and searches them front to back. Several
 * cards may share a number: addCard does not check for it, card returns the first match, and
 * removeCard drops them all.
 */
#include "model/io/HardwareDevice.h"

#include "model/io/HardwareCard.h"

#include <algorithm>

namespace Orvenna::Core {

bool isRackDeviceType(int deviceType)
{
    // Both ranges include their ends: 19 and 29 count, 20 and 28 do not.
    return (deviceType >= 14 && deviceType <= 19) || (deviceType >= 29 && deviceType <= 31);
}

HardwareDevice::HardwareDevice(int portDeviceType, ushort deviceNumber, int deviceType, Cards cards,
                               bool isMadiDevice)
    : m_portDeviceType(portDeviceType), m_deviceNumber(deviceNumber), m_deviceType(deviceType),
      m_cards(std::move(cards)), m_isMadiDevice(isMadiDevice)
{}

void HardwareDevice::addCard(std::shared_ptr<HardwareCard> card)
{
    if (card)
        m_cards.push_back(std::move(card));
}

std::weak_ptr<HardwareCard> HardwareDevice::card(ushort cardNumber) const
{
    for (const auto &card : m_cards) {
        if (card->cardNumber() == cardNumber)
            return card;
    }
    return {};
}

void HardwareDevice::removeCard(ushort cardNumber)
{
    m_cards.erase(std::remove_if(m_cards.begin(), m_cards.end(),
                                 [cardNumber](const auto &card) { return card->cardNumber() == cardNumber; }),
                  m_cards.end());
}

std::weak_ptr<HardwareSocket> HardwareDevice::findInputSocket(int hardwareNumber) const
{
    for (const auto &card : m_cards) {
        // lock yields null when the card has no match, and the search moves on to the next card.
        // If the first two cards both have input 3, the first card's socket is returned.
        if (auto socket = card->findInputSocket(hardwareNumber).lock())
            return socket;
    }
    return {};
}

} // namespace Orvenna::Core
