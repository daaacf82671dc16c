/*
 * Plays the taps of a routing view on RippleRouteData and checks the plan that comes out. Where
 * routes are checked, the channels are first placed in banks; then the channel, the route type and
 * the mode are set, and a tap on a sender or receiver follows. The tap works out the sockets, the
 * channels they go to, the planned routes and the existing routes that would be overwritten.
 * Carrying out the plan is left to a separate RoutingManager, which one test checks on the sockets
 * themselves.
 */
#include "tests/ui/RoutingFixture.h"

#include "ui/io/iotree/IODevice.h"
#include "ui/io/routing/RippleRouteData.h"
#include "ui/io/routing/Route.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RoutingManager.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/AudioSource.h"

#include <QSignalSpy>

using namespace UserInterface;
using Orvenna::UI::RippleRouteData;
using Orvenna::UI::Route;
using Orvenna::UI::RouteSelectionModeClass;
using Orvenna::UI::RouteSelectionTypeClass;

namespace {

class RippleRouteDataTest : public UiTest::RoutingTest
{
protected:
    RippleRouteDataTest()
    {
        UiTest::watchModel(data.routingModel());
        UiTest::watchModel(data.overwriteModel());
        // The planned routes take their channels in the order of the slots in these banks, so
        // without them there is nothing to deal the sockets to.
        data.setBankModel(banks);
    }

    // The sockets the user taps, numbered from 1 as the view shows them.
    SenderSocket *localSender(int number) const { return senderOf(local, number - 1); }
    // Both ends are included: localSenders(3, 3) holds one socket and localSenders(3, 10) holds
    // eight.
    QList<AbstractSocket *> localSenders(int from, int to) const
    {
        QList<AbstractSocket *> sockets;
        for (int number = from; number <= to; ++number)
            sockets << localSender(number);
        return sockets;
    }

    // Taps in the local device unless another is given, and leaves the port null. A null device
    // can't be passed through here because local takes its place; a test that needs one calls
    // senderSelected itself.
    void tapSender(AbstractSocket *socket, QObject *device = nullptr)
    {
        data.senderSelected(socket, nullptr, device ? device : local);
    }

    // A bank holding the channels in slots 0, 1, ...
    ChannelBank *bankOf(quint16 number, const QList<Channel *> &channels)
    {
        ChannelBank *bank = addStoredBank(number);
        for (int slot = 0; slot < channels.size(); ++slot) {
            place(channels.at(slot), -1, -1);
            // A refused insert is reported but does not end the test, so failing route checks
            // further on may only be its consequence.
            EXPECT_TRUE(bank->insertRow(slot, channels.at(slot)));
        }
        return bank;
    }

    Route *route(int row) const { return data.routingModel()->routeAt(row); }

    RippleRouteData data;
};

TEST_F(RippleRouteDataTest, RippleModeTakesTheRangeBetweenTwoTapsInDeviceOrder)
{
    data.setRippleRoutingEnabled(true);
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    // The first tap gives a range of one socket and stays as its fixed end. The tap on 10 then
    // gives 3 to 10, and the tap on 6 shrinks that to 3 to 6 instead of starting a new range.
    tapSender(localSender(3));
    EXPECT_EQ(data.socketList(), localSenders(3, 3));
    tapSender(localSender(10));
    EXPECT_EQ(data.socketList(), localSenders(3, 10));
    EXPECT_EQ(data.firstSocket(), localSender(3));
    EXPECT_EQ(data.lastSocketName(), localSender(10)->fullName());

    tapSender(localSender(6));
    EXPECT_EQ(data.socketList(), localSenders(3, 6));
    EXPECT_TRUE(data.contains(localSender(4)));
    EXPECT_FALSE(data.contains(localSender(7)));

    QSignalSpy ready(&data, &RippleRouteData::selectionReadyChanged);
    // Tapping the fixed end again clears the selection, so the view has no range left and is no
    // longer ready to route.
    tapSender(localSender(3));
    EXPECT_TRUE(data.socketList().isEmpty());
    EXPECT_FALSE(data.selectionReady());
    EXPECT_GE(ready.count(), 1);

    // Tapped from the far end this time. The result still runs from 3 to 10, as the sockets follow
    // their order in the device and not the order of the taps.
    tapSender(localSender(10));
    tapSender(localSender(3));
    EXPECT_EQ(data.socketList(), localSenders(3, 10));
}

TEST_F(RippleRouteDataTest, SingleModeTakesAsManySocketsAsTheChannelNeeds)
{
    bankOf(1, {input(1)});
    // A stereo channel has two input sockets, so the single tap on 5 takes its neighbour 6 as
    // well.
    input(1)->setStereoMode(Channel::Stereo);
    data.setSelectedChannel(input(1));
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    tapSender(localSender(5));
    EXPECT_EQ(data.socketList(), localSenders(5, 6));
    EXPECT_EQ(data.channelList(), QList<Channel *>{input(1)});
    EXPECT_TRUE(data.selectionReady());
    ASSERT_EQ(data.routingModel()->rowCount(), 2);
    // Left comes before right: row 0 joins the left socket with sender 5, and row 1 the right
    // socket with sender 6.
    const ReceiverSocket *ends[] = {input(1)->inputSockets()->leftSocket(),
                                    input(1)->inputSockets()->rightSocket()};
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(route(row)->channel(), input(1));
        EXPECT_EQ(route(row)->channelSocket(), ends[row]);
        EXPECT_EQ(route(row)->socketSelection(), localSender(5 + row));
        EXPECT_EQ(route(row)->routeType(), RouteSelectionTypeClass::InputRoute);
        EXPECT_EQ(route(row)->selectionMode(), RouteSelectionModeClass::SelectSender);
    }
    EXPECT_EQ(data.firstItemName(), input(1)->name());
    // Only the route role and the display text are answered, so views get no object as a tooltip.
    const QModelIndex first = data.routingModel()->index(0);
    EXPECT_EQ(first.data(Orvenna::UI::RoutingModel::RouteRole).value<Route *>(), route(0));
    EXPECT_EQ(first.data(Qt::DisplayRole).toString(), localSender(5)->fullName());
    for (int role :
         {int(Qt::ToolTipRole), int(Qt::DecorationRole), int(Orvenna::UI::RoutingModel::RouteRole) + 1})
        EXPECT_FALSE(first.data(role).isValid()) << role;

    Orvenna::UI::RoutingManager manager({});
    manager.rippleRoute(data.routingModel());
    // The plan is cleared before the sockets are checked, which shows that the connections made by
    // the manager do not depend on it.
    data.clearData();
    EXPECT_TRUE(input(1)->inputSockets()->leftSocket()->isRoutedTo(localSender(5)));
    EXPECT_TRUE(input(1)->inputSockets()->rightSocket()->isRoutedTo(localSender(6)));

    // A new tap starts over.
    tapSender(localSender(9));
    // Again two sockets from one tap: the stereo channel and the route type set at the start are
    // still in force after clearData.
    EXPECT_EQ(data.socketList(), localSenders(9, 10));
}

// The device a view still shows may be gone: deleted by its port's rebuild (QML then hands over
// null), or still there while its core device has already gone.
TEST_F(RippleRouteDataTest, ATapOnADeviceThatIsGoneRoutesNothing)
{
    bankOf(1, {input(1)});
    input(1)->setStereoMode(Channel::Stereo);
    data.setSelectedChannel(input(1));
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    // The expired pointer makes this a device whose core is gone, while its cards are those of the
    // local device. Socket 5 is thus still listed there, and the tap has to be turned down because
    // of the device, not for want of the socket.
    IODevice stale(std::weak_ptr<OrvennaCore::IIODevice>(), local->cards(), &owner);
    SenderSocket *tapped = localSender(5);
    for (QObject *gone : {static_cast<QObject *>(&stale), static_cast<QObject *>(nullptr)}) {
        // A good tap fills the plan with two routes first. The empty result below then shows that
        // the tap on the lost device clears the old plan, where leaving it would let the user
        // route something no longer chosen.
        tapSender(localSender(3));
        ASSERT_EQ(data.routingModel()->rowCount(), 2);
        data.senderSelected(tapped, localPort, gone);
        EXPECT_TRUE(data.socketList().isEmpty());
        EXPECT_EQ(data.routingModel()->rowCount(), 0);
        EXPECT_FALSE(data.selectionReady());
    }
}

TEST_F(RippleRouteDataTest, ASignalGeneratorOutputFeedsEveryChannelSocket)
{
    IIODevice *generators = deviceOf(internal, DeviceType::SignalGenerator);
    const QList<AbstractSocket *> outputs = generators->cards()->shownSenderSockets();
    // The output is found by its socket type, so the test does not depend on its position in the
    // device.
    const auto generator = std::find_if(outputs.begin(), outputs.end(), [](const AbstractSocket *socket) {
        return socket->type() == SocketTypeClass::SignalGenerator;
    });
    ASSERT_NE(generator, outputs.end());
    bankOf(1, {input(1)});
    input(1)->setStereoMode(Channel::Stereo);
    data.setSelectedChannel(input(1));
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    tapSender(*generator, generators);
    // The one output is listed twice, once for each side of the stereo channel. An ordinary sender
    // would have been followed by its neighbour instead.
    EXPECT_EQ(data.socketList(), (QList<AbstractSocket *>{*generator, *generator}));
    ASSERT_EQ(data.routingModel()->rowCount(), 2);
    EXPECT_EQ(route(0)->socketSelection(), *generator);
    EXPECT_EQ(route(1)->socketSelection(), *generator);
    EXPECT_EQ(route(1)->channelSocket(), input(1)->inputSockets()->rightSocket());
}

TEST_F(RippleRouteDataTest, RippledSocketsAreDealtAcrossBanksPassingOverChannelsThatRefuseTheKind)
{
    // The bus sits in slot 5 of the first bank, between inputs 5 and 7. Input 6 is in neither
    // bank, so it can't receive a socket.
    bankOf(1, {input(1), input(2), input(3), input(4), input(5), layer.bus(1), input(7), input(8)});
    bankOf(2, {input(9), input(10), input(11), input(12), input(13), input(14), input(15), input(16)});
    data.setRippleRoutingEnabled(true);
    data.setSelectedChannel(input(5));
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    tapSender(localSender(1));
    tapSender(localSender(8));
    ASSERT_EQ(data.socketList(), localSenders(1, 8));
    // Eight sockets are dealt from the selected input 5 onwards. The bus after it takes no input
    // route and is passed over, inputs 7 and 8 end the first bank, and inputs 9 to 13 follow from
    // the second.
    const QList<Channel *> expected = {input(5),  input(7),  input(8),  input(9),
                                       input(10), input(11), input(12), input(13)};
    EXPECT_EQ(data.channelList(), expected);
    EXPECT_EQ(data.lastChannel(), input(13));
    EXPECT_EQ(data.lastItemName(), input(13)->name());
    ASSERT_EQ(data.routingModel()->rowCount(), 8);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(route(row)->channelSocket(), expected.at(row)->inputSockets()->leftSocket()) << row;
        EXPECT_EQ(route(row)->socketSelection(), localSender(row + 1)) << row;
        // Each route names the selected channel, not the one that receives the socket; the
        // receiving end is told by channelSocket.
        EXPECT_EQ(route(row)->channel(), input(5));
    }

    // A stereo channel over the one remaining socket takes it alone.
    input(13)->setStereoMode(Channel::Stereo);
    // Socket 1 is still the fixed end of the earlier range. The first tap on it clears the
    // selection, the second sets it anew and the tap on 8 extends it, so the plan is computed with
    // the new stereo mode.
    tapSender(localSender(1));
    tapSender(localSender(1));
    tapSender(localSender(8));
    EXPECT_EQ(data.routingModel()->rowCount(), 8);
    // Inputs 5 and 7 to 12 use up seven sockets. The eighth goes to the left side of input 13, and
    // its right side gets no route.
    EXPECT_EQ(route(7)->channelSocket(), input(13)->inputSockets()->leftSocket());
}

TEST_F(RippleRouteDataTest, PairingAnInsertSendWithAnEffectAddsItsReturnRoute)
{
    IIODevice *effects = deviceOf(internal, DeviceType::Effect);
    ReceiverSocket *effectInput = receiverOf(effects, 0);
    ASSERT_NE(effectInput, nullptr);
    bankOf(1, {input(1)});
    data.setSelectedChannel(input(1));
    data.setRouteSelectionType(RouteSelectionTypeClass::PreInsertSendRoute);
    data.setAutoRoutingEnabled(true);
    data.receiverSelected(effectInput, internal, effects);
    // A single tap plans both directions: from the channel's insert send to the effect input, and
    // from the effect back to the insert return.
    ASSERT_EQ(data.routingModel()->rowCount(), 2);
    EXPECT_EQ(route(0)->channel(), input(1));
    EXPECT_EQ(route(0)->channelSocket(), input(1)->preInsert()->sendSource()->leftSocket());
    EXPECT_EQ(route(0)->socketSelection(), effectInput);
    EXPECT_EQ(route(0)->selectionMode(), RouteSelectionModeClass::SelectReceiver);

    Route *back = route(1);
    // The added route carries no channel, although its receiving socket belongs to input 1. Code
    // that reads the channel of a route has to allow for null.
    EXPECT_EQ(back->channel(), nullptr);
    EXPECT_EQ(back->routeType(), RouteSelectionTypeClass::PreInsertReturnRoute);
    EXPECT_EQ(back->selectionMode(), RouteSelectionModeClass::SelectSender);
    EXPECT_EQ(back->channelSocket(), input(1)->preInsert()->returnReceiver()->leftSocket());
    ASSERT_NE(back->socketSelection(), nullptr);
    // The sender for the way back is the one the port pairs with the tapped input, and both have
    // the same number.
    EXPECT_EQ(back->socketSelection(), internal->findSenderForReceiverSocket(effectInput));
    EXPECT_EQ(back->socketSelection()->number(), effectInput->number());

    // Without pairing only the send is planned.
    data.setAutoRoutingEnabled(false);
    data.receiverSelected(effectInput, internal, effects);
    data.receiverSelected(effectInput, internal, effects);
    EXPECT_EQ(data.routingModel()->rowCount(), 1);
}

TEST_F(RippleRouteDataTest, PickedReceiversRoutedFromAnotherSenderWouldBeOverwritten)
{
    bankOf(1, {input(1)});
    data.setSelectedChannel(input(1));
    data.setRouteSelectionType(RouteSelectionTypeClass::OutputRoute);
    SenderSocket *channelOutput = input(1)->output()->audioSource()->leftSocket();
    ReceiverSocket *fromOther = receiverOf(local, 0);
    // This receiver is already fed by local sender 1, so giving it the channel's output would cut
    // that connection.
    fromOther->setAudioSource(localSender(1));
    data.receiverSelected(fromOther, nullptr, local);
    ASSERT_EQ(data.overwriteModel()->count(), 1);
    const QModelIndex row = data.overwriteModel()->index(0);
    EXPECT_EQ(row.data(Orvenna::UI::OverwritingRouteModel::ReceiverRole).value<ReceiverSocket *>(),
              fromOther);
    // The sender reported is the channel's output that would take over, not the local sender 1
    // that would be displaced.
    EXPECT_EQ(row.data(Orvenna::UI::OverwritingRouteModel::SenderRole).value<SenderSocket *>(),
              channelOutput);
    EXPECT_FALSE(
        data.overwriteModel()->index(1).data(Orvenna::UI::OverwritingRouteModel::RouteRole).isValid());

    ReceiverSocket *fromSame = receiverOf(local, 1);
    // This receiver already gets the channel's own output. Its route is planned all the same, but
    // nothing is lost by it, so the overwrite model stays empty.
    fromSame->setAudioSource(channelOutput);
    data.receiverSelected(fromSame, nullptr, local);
    EXPECT_EQ(data.routingModel()->rowCount(), 1);
    EXPECT_EQ(data.overwriteModel()->count(), 0);

    // Picking senders never overwrites.
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    // The channel's input is fed by sender 2, and the tap on sender 3 would replace that. It is
    // still not listed, because the overwrite model covers picked receivers.
    input(1)->inputSockets()->leftSocket()->setAudioSource(localSender(2));
    tapSender(localSender(3));
    EXPECT_EQ(data.routingModel()->rowCount(), 1);
    EXPECT_EQ(data.overwriteModel()->count(), 0);
}

TEST_F(RippleRouteDataTest, SettingsAloneComputeNothingAndBadTapsAreIgnored)
{
    bankOf(1, {input(1), input(2)});
    data.setSelectedChannel(input(1));
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    tapSender(localSender(1));
    // Created after the first tap, so it counts nothing but what the later calls cause.
    QSignalSpy computed(&data, &RippleRouteData::routingModelChanged);
    data.setSelectedChannel(input(2));
    data.setRouteSelectionType(RouteSelectionTypeClass::SideChainRoute);
    EXPECT_EQ(computed.count(), 0);
    // New settings wait for the next tap: the plan still belongs to input 1 although input 2 has
    // been selected since.
    EXPECT_EQ(route(0)->channel(), input(1));

    // A null socket leaves the current plan as it is, unlike the unsuitable device further down,
    // which empties it.
    data.senderSelected(nullptr, nullptr, local);
    EXPECT_EQ(computed.count(), 0);
    // A device that is no routing device shows no sockets.
    QObject notADevice;
    tapSender(localSender(2), &notADevice);
    EXPECT_TRUE(data.socketList().isEmpty());
    EXPECT_EQ(data.routingModel()->rowCount(), 0);
    EXPECT_FALSE(data.selectionReady());

    // Unrouting plans one route per socket, without channel sockets.
    data.setRouteSelectionType(RouteSelectionTypeClass::InputRoute);
    data.setSelectedChannel(input(1));
    // In this mode the one tapped socket gives one route with an empty channel side.
    data.setRippleUnrouteEnabled(true);
    tapSender(localSender(4));
    ASSERT_EQ(data.routingModel()->rowCount(), 1);
    EXPECT_EQ(route(0)->channelSocket(), nullptr);
    EXPECT_EQ(route(0)->socketSelection(), localSender(4));
}

} // namespace
