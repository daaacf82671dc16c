/*
 * Declares a device that shares ownership of its cards and hands them out as weak pointers. Its
 * types and number are fixed at construction, so only the card list can change.
 */
#pragma once

#include "model/io/IHardwareIODevice.h"

#include <vector>

namespace OrvennaCore {

// A device of a local or card-slot port; its cards stay sorted by number.
class IODevice : public IHardwareIODevice
{
    Q_OBJECT
public:
    using Cards = std::vector<std::shared_ptr<ICard>>;

    // The cards may come in any order and may include null entries, which are dropped.
    IODevice(int portType, int portDeviceType, quint16 number, int deviceType, Cards cards);

    int portType() const { return m_portType; }
    quint16 number() const override;
    int deviceType() const override;
    int portDeviceType() const override;
    int portNumber() const override;
    bool isEmpty() const override;
    int cardCount() const override;
    // An index is valid only until the next addCard() or removeCardAt(); use cardByNumber() to
    // find a card again after a change.
    std::weak_ptr<ICard> card(int index) const override;
    std::weak_ptr<ICard> cardByNumber(quint16 number) const override;
    void unrouteAll() override;
    bool conformsTo(const Orvenna::Core::HardwareDevice &device) const override;
    void removeCardAt(int index) override;
    void addCard(std::shared_ptr<ICard> card) override;
    bool hasCard(int cardType, quint16 cardNumber) const override;
    bool hasCardNumber(quint16 cardNumber) const override;
    bool containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const override;
    bool containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const override;

private:
    void sortCards();

    const int m_portType;
    const int m_portDeviceType;
    const quint16 m_number;
    const int m_deviceType;
    // Holds no null entries and is sorted by card number; code that adds a card must call
    // sortCards() afterwards.
    Cards m_cards;
};

} // namespace OrvennaCore
