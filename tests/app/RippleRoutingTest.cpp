// Ripple routing over the devices the root's I/O model hands to the views.

#include "tests/app/ProgramRun.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/session/Session.h"
#include "ui/io/iotree/CardModel.h"
#include "ui/io/iotree/IIODevice.h"
#include "ui/io/iotree/IODeviceModel.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/iotree/PortModel.h"
#include "ui/io/routing/RippleRouteData.h"
#include "ui/io/routing/Route.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RoutingManager.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;
using Orvenna::UI::RouteSelectionTypeClass;

// Starts the program with a loaded session and prepares ripple to plan routes into the first input
// channel, as the routing view would. The constructor body runs after the members are initialised,
// so it can already use run, root and ripple. What it finds, channel and port, stays fixed for the
// whole test.
class RippleRoutingTest : public testing::Test
{
protected:
    RippleRoutingTest()
    {
        // Loading comes first because the banks, the pinned channels and the input channel read
        // below belong to the loaded session.
        run.loadSession();
        UserInterface::Console *const console = root.uiConsole(application);
        ripple.setBankModel(console->consoleBanks());
        ripple.setMasterBank(console->masterBank());
        ripple.setPinnedChannels(console->pinnedChannels());
        ripple.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
        const auto *session = qobject_cast<UserInterface::Session *>(console->session());
        channel = session->channels()->firstInputChannel();
        // Stereo gives the channel a left and a right input to fill, which is why one tap in these
        // tests plans two routes. It is set before the channel is handed to ripple.
        channel->setStereoMode(UserInterface::Channel::Stereo);
        ripple.setSelectedChannel(channel);
        UserInterface::PortModel *const ports = root.ioModel(application)->ports();
        // The port is found by its name, not by a fixed row. If no row matches, port stays null
        // and localDevice() returns null.
        for (int row = 0; row < ports->rowCount(); ++row) {
            if (ports->portAt(row)->name() == QLatin1String("Local I/O"))
                port = ports->portAt(row);
        }
    }

    // Looks the device up afresh on each call, because the port can replace its device objects.
    // Returns null when there is no port or no device of the local type, so tests assert the
    // result before using it.
    UserInterface::IIODevice *localDevice() const
    {
        for (int row = 0; port && row < port->devices()->rowCount(); ++row) {
            UserInterface::IIODevice *device = port->devices()->deviceAt(row);
            if (device->deviceType() == UserInterface::DeviceTypeClass::LocalIO)
                return device;
        }
        return nullptr;
    }

    // What the routing view does with a tap in single mode: plan, route or unroute, clear.
    void tap(UserInterface::SenderSocket *socket, UserInterface::IIODevice *device, bool unroute = false)
    {
        // The plan goes into ripple's routing model, which the routing manager then reads. It may
        // therefore be cleared only after the route or unroute call.
        ripple.senderSelected(socket, port, device);
        Orvenna::UI::RoutingManager &routing = *root.routingManager(application);
        if (unroute)
            routing.rippleUnroute(ripple.routingModel(), false);
        else
            routing.rippleRoute(ripple.routingModel());
        ripple.clearData();
    }

    UserInterface::ReceiverSocket *left() const { return channel->inputSockets()->leftSocket(); }
    UserInterface::ReceiverSocket *right() const { return channel->inputSockets()->rightSocket(); }

    // Members are built in this order and destroyed in reverse: the session folder is there before
    // run starts the program, and ripple goes before the program whose objects it was given.
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
    ProgramRun run{notices};
    UserInterface::DependencyResolver &root = *run.resolver;
    QObject *const application = &run.application;
    Orvenna::UI::RippleRouteData ripple;
    UserInterface::Channel *channel = nullptr;
    UserInterface::Port *port = nullptr;
};

TEST_F(RippleRoutingTest, ATapOnMic5RoutesAStereoInputFromMic5AndMic6AndATapOnMic6UnroutesBoth)
{
    UserInterface::IIODevice *device = localDevice();
    ASSERT_TRUE(device);
    // The socket index counts from 0 while the printed number counts from 1, so index 4 is Mic 5
    // and index 5 is Mic 6.
    UserInterface::SenderSocket *mic5 = device->cards()->senderSocket(0, 4);
    UserInterface::SenderSocket *mic6 = device->cards()->senderSocket(0, 5);
    ASSERT_TRUE(mic5 && mic6);
    EXPECT_EQ(mic5->name(), "Mic");
    EXPECT_EQ(mic5->number(), 5);
    EXPECT_EQ(mic6->number(), 6);

    // First the plan alone is checked: row 0 takes the tapped socket and row 1 the one after it.
    // It is cleared again so that tap() makes its own.
    ripple.senderSelected(mic5, port, device);
    ASSERT_EQ(ripple.routingModel()->rowCount(), 2);
    EXPECT_EQ(ripple.routingModel()->routeAt(0)->socketSelection(), mic5);
    EXPECT_EQ(ripple.routingModel()->routeAt(1)->socketSelection(), mic6);
    ripple.clearData();
    tap(mic5, device);
    EXPECT_TRUE(left()->isRoutedTo(mic5));
    EXPECT_TRUE(right()->isRoutedTo(mic6));

    // Mic 6 feeds the right input, so the view plans from the socket before it and unroutes.
    tap(mic5, device, true);
    EXPECT_FALSE(left()->isRouted());
    EXPECT_FALSE(right()->isRouted());
}

TEST_F(RippleRoutingTest, ATapOnASocketOfADeviceThatIsGoneRoutesNothing)
{
    // QPointer turns null when the device is destroyed, so the later tap passes null instead of a
    // stale address.
    QPointer<UserInterface::IIODevice> device = localDevice();
    ASSERT_TRUE(device);
    UserInterface::SenderSocket *mic5 = device->cards()->senderSocket(0, 4);
    ripple.senderSelected(mic5, port, device);
    // Two planned routes at this point show that the tap would have routed something while the
    // device existed.
    ASSERT_EQ(ripple.routingModel()->rowCount(), 2);

    // The port rebuilds its devices; QML then hands over null for the one it showed.
    emit port->portContentsChanged();
    // Objects given to deleteLater() are destroyed only when their deferred-delete event is
    // delivered. No event loop runs here, so those events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(device.isNull());
    tap(mic5, device);
    EXPECT_EQ(ripple.routingModel()->rowCount(), 0);
    EXPECT_FALSE(left()->isRouted());
    EXPECT_FALSE(right()->isRouted());
}

} // namespace
