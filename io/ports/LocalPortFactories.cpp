/*
 * Builds a local port from its configuration, from the bottom up. The port factory asks the device
 * factory for each device, which asks the card factory for each card, which has the socket factory
 * make the sockets. Each level moves its finished children into the object it returns, with
 * devices and cards in configuration order.
 */
#include "io/ports/LocalPortFactories.h"

#include "io/ports/Card.h"
#include "io/ports/IODevice.h"
#include "io/ports/Port.h"

#include "model/io/IHeadphoneController.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <QList>

namespace Orvenna::Core {

namespace {

constexpr int HeadphoneCard = 5;
constexpr int LocalPortType = 1;

} // namespace

CardFactory::CardFactory(std::shared_ptr<ILocalSocketFactory> socketFactory,
                         OrvennaCore::IHeadphoneController *headphoneController)
    : m_socketFactory(std::move(socketFactory)), m_headphoneController(headphoneController)
{}

std::shared_ptr<OrvennaCore::Card> CardFactory::createCard(const CardConfiguration &configuration)
{
    OrvennaCore::ReceiverSocketList receivers;
    OrvennaCore::SenderSocketList senders;
    for (const auto &socket : configuration.sockets()) {
        // An input brings signal into the console, so it becomes a sender, and an output becomes a
        // receiver. A card with 24 input and 12 output sockets ends up with 24 senders and 12
        // receivers.
        if (socket.isInput())
            senders.push_back(m_socketFactory->createSenderSocket(socket));
        else
            receivers.push_back(m_socketFactory->createReceiverSocket(socket));
    }
    // Must come before the lists are moved into the card below, as the receivers would be gone
    // afterwards. The controller gets its own list, but of the same shared sockets the card holds.
    // Without a controller the card is still built.
    if (configuration.cardType() == HeadphoneCard && m_headphoneController)
        m_headphoneController->addReceivers(
            QList<std::shared_ptr<OrvennaCore::IReceiverSocket>>(receivers.begin(), receivers.end()));
    return std::make_shared<OrvennaCore::Card>(configuration.deviceSideNumber(),
                                               quint16(configuration.cardIndex()), configuration.cardType(),
                                               std::move(receivers), std::move(senders));
}

IODeviceFactory::IODeviceFactory(std::shared_ptr<ILocalCardFactory> cardFactory)
    : m_cardFactory(std::move(cardFactory))
{}

std::shared_ptr<OrvennaCore::IODevice> IODeviceFactory::createDevice(const DeviceConfiguration &configuration)
{
    OrvennaCore::IODevice::Cards cards;
    for (const auto &card : configuration.cards())
        cards.push_back(m_cardFactory->createCard(card));
    return std::make_shared<OrvennaCore::IODevice>(configuration.portType(), configuration.portDeviceType(),
                                                   configuration.deviceNumber(), configuration.deviceType(),
                                                   std::move(cards));
}

LocalPortFactory::LocalPortFactory(std::shared_ptr<ILocalIODeviceFactory> deviceFactory)
    : m_deviceFactory(std::move(deviceFactory))
{}

std::shared_ptr<Port> LocalPortFactory::createPort(const PortConfiguration &configuration)
{
    Port::Devices devices;
    for (const auto &device : configuration.devices())
        devices.push_back(m_deviceFactory->createDevice(device));
    // Type and number are both fixed at 1 and not read from the configuration, so ports made here
    // differ just in name and devices.
    return std::make_shared<Port>(LocalPortType, 1, QString(configuration.displayName()), std::move(devices));
}

} // namespace Orvenna::Core
