#pragma once

// The real console with its wrapped channels, banks over in-memory records, and the wrapped "Internal"
// and "Local I/O" ports with their devices, built as the program's I/O model builds them over the
// channel layer's socket factory.

#include "tests/ui/LayoutFixture.h"

#include "ui/io/iotree/CardFactory.h"
#include "ui/io/iotree/CardModel.h"
#include "ui/io/iotree/CardModelFactory.h"
#include "ui/io/iotree/IIODevice.h"
#include "ui/io/iotree/IODeviceFactory.h"
#include "ui/io/iotree/IODeviceModel.h"
#include "ui/io/iotree/IODeviceModelFactory.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/iotree/PortFactory.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

#include "assembly/console/IConsole.h"
#include "model/io/IIODevice.h"
#include "model/io/IPort.h"

#include <QAbstractItemModelTester>

namespace UiTest {

// Aborts on the first complaint: every list model the routing tests drive is watched so.
inline void watchModel(QAbstractItemModel *model)
{
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
}

class RoutingTest : public LayoutTest
{
protected:
    using DeviceType = UserInterface::DeviceTypeClass;

    static constexpr int InternalPort = 0;
    static constexpr int LocalPort = 1;

    // Every test starts with nothing routed and every channel mono.
    RoutingTest()
    {
        for (const auto &port : layer.console->ports()) {
            for (int d = 0; d < port->deviceCount(); ++d)
                port->device(d)->unrouteAll();
        }
        for (int n = 1; n <= 60; ++n)
            input(n)->setStereoMode(UserInterface::Channel::Mono);
    }

    UserInterface::Port *port(int index)
    {
        return portFactory.create(layer.console->portScanners().at(index), &owner);
    }

    // The first device of the type on the port.
    static UserInterface::IIODevice *deviceOf(const UserInterface::Port *port, DeviceType::DeviceType type)
    {
        for (int row = 0; row < port->devices()->rowCount(); ++row) {
            if (port->devices()->deviceAt(row)->deviceType() == type)
                return port->devices()->deviceAt(row);
        }
        ADD_FAILURE() << "no device of type " << type;
        return nullptr;
    }

    static UserInterface::SenderSocket *senderOf(const UserInterface::IIODevice *device, int index)
    {
        return qobject_cast<UserInterface::SenderSocket *>(
            device->cards()->shownSenderSockets().value(index));
    }
    static UserInterface::ReceiverSocket *receiverOf(const UserInterface::IIODevice *device, int index)
    {
        return qobject_cast<UserInterface::ReceiverSocket *>(
            device->cards()->shownReceiverSockets().value(index));
    }

    UserInterface::CardFactory cardFactory{&layer.blocks.sockets};
    UserInterface::CardModelFactory cardModelFactory{&cardFactory};
    UserInterface::IODeviceFactory deviceFactory{&cardModelFactory};
    UserInterface::IODeviceModelFactory deviceModelFactory{&deviceFactory};
    UserInterface::PortFactory portFactory{&deviceModelFactory};
    UserInterface::Port *internal = port(InternalPort);
    UserInterface::Port *localPort = port(LocalPort);
    UserInterface::IIODevice *local = deviceOf(localPort, DeviceType::LocalIO);
};

} // namespace UiTest
