/*
 * Builds the UI device for a core device, first having the card model factory make its cards.
 */
#include "ui/io/iotree/IODeviceFactory.h"

#include "ui/io/iotree/ICardModelFactory.h"
#include "ui/io/iotree/IODevice.h"

namespace UserInterface {

IODeviceFactory::IODeviceFactory(ICardModelFactory *cardModels, QObject *parent)
    : QObject(parent), m_cardModels(cardModels)
{}

IIODevice *IODeviceFactory::create(std::weak_ptr<OrvennaCore::IIODevice> device, QObject *parent)
{
    // device is needed again on the next line, so it is moved only there; a moved-from weak_ptr is
    // empty.
    CardModel *cards = m_cardModels->create(device, parent);
    return new IODevice(std::move(device), cards, parent);
}

} // namespace UserInterface
