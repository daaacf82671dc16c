#pragma once

#include "model/io/IIODevice.h"

namespace Orvenna::Core {
class HardwareDevice;
}

namespace OrvennaCore {

class IReceiverSocket;
class ISenderSocket;

// A device whose cards are rebuilt to match a hardware description.
class IHardwareIODevice : public IIODevice
{
    Q_OBJECT
public:
    using IIODevice::IIODevice;

    virtual bool conformsTo(const Orvenna::Core::HardwareDevice &device) const = 0;
    // An index past the end is ignored.
    virtual void removeCardAt(int index) = 0;
    // Keeps the cards sorted by number; a card already held is ignored.
    virtual void addCard(std::shared_ptr<ICard> card) = 0;
    virtual bool hasCard(int cardType, quint16 cardNumber) const = 0;
    virtual bool hasCardNumber(quint16 cardNumber) const = 0;
    virtual bool containsReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) const = 0;
    virtual bool containsSenderSocket(const std::shared_ptr<ISenderSocket> &socket) const = 0;
};

} // namespace OrvennaCore
