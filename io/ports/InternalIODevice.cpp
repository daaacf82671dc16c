/*
 * Presents a single internal card as a whole device, so that code walking ports, devices and cards
 * can reach internal sockets like others. Sockets added to the device, and the request to unroute
 * everything, go straight to that card.
 */
#include "io/ports/InternalIODevice.h"

#include "model/io/InternalCard.h"

namespace OrvennaCore {

InternalIODevice::InternalIODevice(quint16 number, int deviceType)
    : m_number(number), m_deviceType(deviceType), m_card(std::make_shared<InternalCard>(0))
{}

quint16 InternalIODevice::number() const
{
    return m_number;
}

int InternalIODevice::deviceType() const
{
    return m_deviceType;
}

int InternalIODevice::portDeviceType() const
{
    return 1;
}

int InternalIODevice::portNumber() const
{
    return 1;
}

bool InternalIODevice::isEmpty() const
{
    return false;
}

int InternalIODevice::cardCount() const
{
    return 1;
}

std::weak_ptr<ICard> InternalIODevice::card(int index) const
{
    // Index 0 is the one valid position; another index, negative ones included, gives an empty
    // weak pointer that locks to null.
    if (index != 0)
        return {};
    return m_card;
}

std::weak_ptr<ICard> InternalIODevice::cardByNumber(quint16 number) const
{
    // Compares with the card's own number, not its position in the device.
    if (number != m_card->number())
        return {};
    return m_card;
}

void InternalIODevice::unrouteAll()
{
    m_card->unrouteAll();
}

void InternalIODevice::addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket)
{
    m_card->addReceiverSocket(socket);
}

void InternalIODevice::addSenderSocket(const std::shared_ptr<ISenderSocket> &socket)
{
    m_card->addSenderSocket(socket);
}

} // namespace OrvennaCore
