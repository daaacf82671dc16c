#pragma once

// The I/O tree over real core ports, devices, cards and sockets of io/, with the real socket
// wrappers' factory, and a card slot's port as the card-slot controller makes it.

#include "tests/support/RealSockets.h"

#include "ui/channels/meters/MeterFactory.h"
#include "ui/io/iotree/CardFactory.h"
#include "ui/io/iotree/CardModelFactory.h"
#include "ui/io/iotree/IODeviceFactory.h"
#include "ui/io/iotree/IODeviceModelFactory.h"
#include "ui/io/iotree/PortFactory.h"
#include "ui/io/iotree/PortModelFactory.h"
#include "ui/io/sockets/SocketFactory.h"
#include "ui/io/sockets/SocketStore.h"

#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/WrexaPortScanner.h"
#include "io/ports/Card.h"
#include "io/ports/IODevice.h"
#include "io/ports/LocalPortScanners.h"
#include "io/ports/Port.h"

#include <QAbstractItemModelTester>
#include <QObject>

#include <memory>

namespace IoTreeSupport {

// A fatal-mode model tester for as long as the test holds it.
inline std::unique_ptr<QAbstractItemModelTester> watch(QAbstractItemModel *model)
{
    return std::make_unique<QAbstractItemModelTester>(model,
                                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// The factories in the order the composition root builds them.
struct UiIoFactories
{
    UserInterface::MeterFactory meters;
    UserInterface::SocketStore store;
    UserInterface::SocketFactory sockets{&meters, &store};
    UserInterface::CardFactory cards{&sockets};
    UserInterface::CardModelFactory cardModels{&cards};
    UserInterface::IODeviceFactory devices{&cardModels};
    UserInterface::IODeviceModelFactory deviceModels{&devices};
    UserInterface::PortFactory ports{&deviceModels};
    UserInterface::PortModelFactory portModels{&ports};
};

// Core cards and devices over real local sockets; socket numbers count on across the rig.
class CoreRig
{
public:
    static constexpr int CardSlotPort = 2;

    std::shared_ptr<OrvennaCore::Card> card(ushort number, int cardType, int receivers, int senders)
    {
        OrvennaCore::ReceiverSocketList receiverList;
        OrvennaCore::SenderSocketList senderList;
        for (int i = 0; i < receivers; ++i)
            receiverList.push_back(sockets.receiver(++m_lastHardwareNumber, quint16(i + 1)));
        for (int i = 0; i < senders; ++i)
            senderList.push_back(sockets.sender(++m_lastHardwareNumber, quint16(i + 1)));
        return std::make_shared<OrvennaCore::Card>(CardSlotPort, number, cardType, receiverList, senderList);
    }

    static std::shared_ptr<OrvennaCore::IODevice> device(int deviceType,
                                                         OrvennaCore::IODevice::Cards cards = {},
                                                         int portDeviceType = 3, quint16 number = 1)
    {
        return std::make_shared<OrvennaCore::IODevice>(CardSlotPort, portDeviceType, number, deviceType,
                                                       std::move(cards));
    }

    static std::shared_ptr<Orvenna::Core::IPortScanner> localPort(Orvenna::Core::Port::Devices devices)
    {
        return std::make_shared<Orvenna::Core::FixedPortScanner>(
            std::make_shared<Orvenna::Core::Port>(1, 1, QStringLiteral("Local I/O"), std::move(devices)),
            nullptr);
    }

    TestSupport::RealSockets sockets;

private:
    int m_lastHardwareNumber = 0;
};

// One card slot as the card-slot controller builds it, without its library slot: the card state, the
// card controller, the port and its scanner.
struct CardSlot
{
    explicit CardSlot(quint8 slotNumber)
        : card(std::make_shared<Orvenna::Core::WrexaCard>(nullptr, nullptr, slotNumber)),
          controller(std::make_shared<Orvenna::Core::WrexaCardController>(nullptr, slotNumber)),
          port(std::make_shared<Orvenna::Core::WrexaPort>(
              slotNumber, slotNumber == 2, QStringLiteral("WREXA %1").arg(slotNumber),
              OrvennaCore::SenderSocketList(), OrvennaCore::ReceiverSocketList(), card, controller)),
          scanner(std::make_shared<Orvenna::Core::WrexaPortScanner>(port, card, controller, nullptr, nullptr,
                                                                    nullptr, nullptr, nullptr))
    {}

    std::shared_ptr<Orvenna::Core::WrexaCard> card;
    std::shared_ptr<Orvenna::Core::WrexaCardController> controller;
    std::shared_ptr<Orvenna::Core::WrexaPort> port;
    std::shared_ptr<Orvenna::Core::WrexaPortScanner> scanner;
};

} // namespace IoTreeSupport
