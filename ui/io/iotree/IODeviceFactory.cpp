#include "IODeviceFactory.h"

#include "ICardModelFactory.h"
#include "IODevice.h"

namespace UserInterface {

IODeviceFactory::IODeviceFactory(ICardModelFactory *cardModels, QObject *parent)
    : QObject(parent), m_cardModels(cardModels)
{}

IIODevice *IODeviceFactory::create(std::weak_ptr<OrvennaCore::IIODevice> device, QObject *parent)
{
    CardModel *cards = m_cardModels->create(device, parent);
    return new IODevice(std::move(device), cards, parent);
}

} // namespace UserInterface
