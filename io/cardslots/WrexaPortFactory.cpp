/*
 * Builds the port of a card slot with its sockets, and also bare cards and devices that carry the
 * same port type. The port factory makes the senders first, then the receivers, in the numbers
 * given by the console settings, and moves both lists into the port, which keeps them unchanged
 * for its lifetime.
 */
#include "io/cardslots/WrexaPortFactory.h"

#include "io/cardslots/IWrexaSocketFactory.h"
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/WrexaReceiverSocket.h"
#include "io/cardslots/WrexaSenderSocket.h"
#include "io/ports/Card.h"
#include "io/ports/IODevice.h"

#include "model/CommonHelpers.h"
#include "model/IConsoleSettings.h"
#include "model/io/SocketConfiguration.h"

namespace Orvenna::Core {

namespace {

// Must stay equal to WrexaPort::CardSlotPortType, or cards and devices would carry another port
// type than their port.
constexpr int CardSlotPortType = 2;

} // namespace

WrexaPortFactory::WrexaPortFactory(std::shared_ptr<IConsoleSettings> settings,
                                   std::shared_ptr<IWrexaSocketFactory> socketFactory)
    : m_settings(std::move(settings)), m_socketFactory(std::move(socketFactory))
{}

std::shared_ptr<IWrexaPort>
WrexaPortFactory::create(quint8 slotNumber, std::shared_ptr<WrexaCard> card,
                         std::shared_ptr<WrexaCardController> cardController,
                         std::shared_ptr<Orvenna::IAudioSocketController> socketController)
{
    const QString baseAddress = Common::normalisePath(QStringLiteral("/io/wrexa/%1/").arg(slotNumber));
    // Any number other than 2 counts as the first slot. The second-slot flag passed to the port
    // below uses the same test, so sockets and port agree.
    const int cardSlot = slotNumber == 2 ? 2 : 1;
    OrvennaCore::SenderSocketList senders;
    // The index runs from 0 and the fourth argument from 1, so the first socket gets 0 and 1. The
    // final argument is true for senders and false for receivers.
    for (quint16 i = 0; i < m_settings->wrexaPortSenderSocketCount(); ++i)
        senders.push_back(m_socketFactory->createSenderSocket(
            SocketConfiguration(baseAddress, i, 0, quint16(i + 1), cardSlot, true), socketController));
    OrvennaCore::ReceiverSocketList receivers;
    for (quint16 i = 0; i < m_settings->wrexaPortReceiverSocketCount(); ++i)
        receivers.push_back(m_socketFactory->createReceiverSocket(
            SocketConfiguration(baseAddress, i, 0, quint16(i + 1), cardSlot, false), socketController));
    return std::make_shared<WrexaPort>(slotNumber, slotNumber == 2,
                                       QStringLiteral("WREXA %1").arg(slotNumber), std::move(senders),
                                       std::move(receivers), std::move(card), std::move(cardController));
}

// The card starts with no sockets of either direction.
std::shared_ptr<OrvennaCore::ICard> WrexaCardFactory::create(quint16 cardNumber, int cardType)
{
    return std::make_shared<OrvennaCore::Card>(CardSlotPortType, cardNumber, cardType,
                                               OrvennaCore::ReceiverSocketList(),
                                               OrvennaCore::SenderSocketList());
}

// The device starts with no cards; its port device type is whatever the caller gives, unchecked
// against the device type.
std::shared_ptr<OrvennaCore::IIODevice> WrexaIODeviceFactory::create(int portDeviceType, quint16 deviceNumber,
                                                                     int deviceType)
{
    return std::make_shared<OrvennaCore::IODevice>(CardSlotPortType, portDeviceType, deviceNumber, deviceType,
                                                   OrvennaCore::IODevice::Cards());
}

} // namespace Orvenna::Core
