#pragma once

// The real console with its wrapped channels, banks over in-memory records, and the routing devices of
// its "Internal" and "Local I/O" ports over the channel layer's socket factory.

#include "LayoutFixture.h"

#include "io/routing/CoreRoutingDevice.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"

#include "assembly/IConsole.h"
#include "model/IIODevice.h"
#include "model/IPort.h"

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
    using Mode = Orvenna::UI::RouteSelectionModeClass;

    static constexpr int InternalPort = 0;
    static constexpr int LocalPort = 1;
    // Devices of the internal port.
    static constexpr int EffectDevice = 4;
    static constexpr int SignalGeneratorDevice = 6;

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

    Orvenna::UI::CoreRoutingDevice *device(int port, int index)
    {
        return new Orvenna::UI::CoreRoutingDevice(layer.console->ports().at(port)->device(index),
                                                  &layer.blocks.sockets, &owner);
    }

    static UserInterface::SenderSocket *senderOf(const Orvenna::UI::IRoutingDevice *device, int index)
    {
        return qobject_cast<UserInterface::SenderSocket *>(
            device->shownSockets(Mode::SelectSender).value(index));
    }
    static UserInterface::ReceiverSocket *receiverOf(const Orvenna::UI::IRoutingDevice *device, int index)
    {
        return qobject_cast<UserInterface::ReceiverSocket *>(
            device->shownSockets(Mode::SelectReceiver).value(index));
    }

    Orvenna::UI::CoreRoutingDevice *local = device(LocalPort, 0);
};

} // namespace UiTest
