/*
 * Checks routing at three levels: the answers a helper gives for each kind of route, the manager
 * that carries planned routes out on real sockets, and the list model that shows the receivers of
 * one sender. The rules are asked with plain numbers cast to the route kind, so that kinds without
 * a meaning can be tried too. The manager tests fill a shared plan with routes, pass it to the
 * manager and then look at the sockets. The list model is never told of a route directly; it has
 * to notice changes through the socket store.
 */
#include "tests/ui/RoutingFixture.h"

#include "model/io/ICard.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/io/routing/Route.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RouteModel.h"
#include "ui/io/routing/RoutingHelper.h"
#include "ui/io/routing/RoutingManager.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/AudioSource.h"
#include "ui/io/sockets/SenderSocketProxy.h"

#include <QSignalSpy>

using namespace UserInterface;
using Orvenna::UI::Route;
using Orvenna::UI::RouteSelectionModeClass;
using Orvenna::UI::RouteSelectionTypeClass;
using Orvenna::UI::RoutingHelper;
using Orvenna::UI::RoutingManager;
using Orvenna::UI::RoutingModel;
using Type = RouteSelectionTypeClass::RouteSelectionType;

namespace {

constexpr int NoDevice = 0;
// With this device type an LCR channel takes two sockets instead of three, as the rows below show.
constexpr int Effects = 7;

class RoutingRulesTest : public UiTest::RoutingTest
{
protected:
    RoutingHelper helper;
};

TEST_F(RoutingRulesTest, InsertKindsPairWithTheirOtherEndAndNothingElsePairs)
{
    // Pairing works both ways: 3 gives 4 and 4 gives 3, likewise 5 with 6 and 7 with 8. Kinds
    // without a partner give 0, and so does a number such as -1.
    const std::pair<int, int> cases[] = {{3, 4}, {4, 3}, {5, 6}, {6, 5},  {7, 8},  {8, 7}, {0, 0},
                                         {1, 0}, {2, 0}, {9, 0}, {10, 0}, {11, 0}, {-1, 0}};
    for (const auto &[type, paired] : cases)
        EXPECT_EQ(helper.autoRouteTypeForRouteType(Type(type)), paired) << type;
}

// The core allows LCR on the master alone, so the LCR rows ask the master channel.
TEST_F(RoutingRulesTest, AChannelNeedsOneSocketPerAudioPathWithEffectsAndSideChainsAsExceptions)
{
    Channel *master = layer.channels->masterChannel();
    master->setStereoMode(Channel::LCR);
    // Read back because a channel may refuse a mode; the LCR rows would otherwise ask about
    // another one.
    ASSERT_EQ(master->stereoMode(), Channel::LCR);
    struct Case
    {
        Channel *channel;
        Channel::ChannelMode mode;
        int type;
        int device;
        int needed;
    };
    // Kinds 1 and 2 need one socket per audio path: 2 for stereo, 3 for LCR. Kind 3 to effects
    // stops at 2 even for LCR, and a mono channel still needs 1. Kind 10 needs 1 although its
    // channel is LCR, kind 0 needs none, and 9, 11 and -3 come out as 1.
    const Case cases[] = {
        {input(1), Channel::Stereo, 1, NoDevice, 2},
        {input(1), Channel::Stereo, 2, NoDevice, 2},
        {master, Channel::LCR, 1, NoDevice, 3},
        {master, Channel::LCR, 2, NoDevice, 3},
        {master, Channel::LCR, 3, Effects, 2},
        {input(1), Channel::Mono, 3, Effects, 1},
        {master, Channel::LCR, 7, 1, 3},
        {master, Channel::LCR, 10, NoDevice, 1},
        {input(1), Channel::Mono, 0, NoDevice, 0},
        {input(1), Channel::Stereo, 9, NoDevice, 1},
        {input(1), Channel::Stereo, 11, NoDevice, 1},
        {input(1), Channel::Stereo, -3, NoDevice, 1},
    };
    // Rows share the same two channels, so the mode is set anew before each question and no row
    // depends on the one before.
    for (const Case &c : cases) {
        c.channel->setStereoMode(c.mode);
        ASSERT_EQ(c.channel->stereoMode(), c.mode);
        EXPECT_EQ(helper.numberOfSocketsRequiredByChannel(Type(c.type), c.device, c.channel), c.needed)
            << "mode " << c.mode << " kind " << c.type << " device " << c.device;
    }
    // A missing channel needs no sockets; the helper has to answer before it touches the pointer.
    EXPECT_EQ(helper.numberOfSocketsRequiredByChannel(Type(1), NoDevice, nullptr), 0);
    master->setStereoMode(Channel::Stereo);
}

TEST_F(RoutingRulesTest, AutoRoutingIsAllowedForInsertsToEffectsAndRecordingInsertsToHardware)
{
    // The answer depends on both numbers. Kind 3 may go to device type 7 but not 13, while kind 5
    // may go to 13 but not 7. Kind 6 is allowed for 1 and 20 and refused for 21, and kind 2 is
    // refused even for 7.
    const std::tuple<int, int, bool> cases[] = {{5, 13, true}, {3, 13, false}, {3, 7, true},  {2, 7, false},
                                                {8, 2, true},  {6, 1, true},   {6, 20, true}, {6, 21, false},
                                                {5, 7, false}, {4, 7, true},   {12, 7, false}};
    for (const auto &[type, deviceType, allowed] : cases)
        EXPECT_EQ(helper.autoRoutingAllowedForDevice(Type(type), deviceType), allowed)
            << type << " " << deviceType;
}

TEST_F(RoutingRulesTest, ChannelSocketsFollowTheRouteKind)
{
    Channel *channel = input(1);
    channel->setStereoMode(Channel::Stereo);
    AudioReceiver *inputs = channel->inputSockets();
    ASSERT_NE(inputs, nullptr);
    // The lists are compared element by element, so left before right is part of what is checked.
    const QList<AbstractSocket *> inputRoute = {inputs->leftSocket(), inputs->rightSocket()};
    EXPECT_EQ(helper.channelSocketsForRouteSelectionType(channel, Type(1), NoDevice), inputRoute);

    // A list of sender pointers does not convert to a list of base class pointers, so the sockets
    // are copied over one by one, keeping their order.
    const QList<AbstractSocket *> sendSockets = [&] {
        QList<AbstractSocket *> list;
        for (SenderSocket *socket : channel->preInsert()->sendSource()->sockets())
            list.append(socket);
        return list;
    }();
    // Device type 1 gets the whole send source; effects get only its first two sockets.
    EXPECT_EQ(helper.channelSocketsForRouteSelectionType(channel, Type(3), 1), sendSockets);
    EXPECT_EQ(helper.channelSocketsForRouteSelectionType(channel, Type(3), Effects), sendSockets.mid(0, 2));

    // An LCR output to an effect takes its left and right sockets, to hardware all three.
    Channel *master = layer.channels->masterChannel();
    // The mode decides the size here: three audio paths go down to two for effects and stay three
    // for device type 1.
    master->setStereoMode(Channel::LCR);
    EXPECT_EQ(helper.channelSocketsForRouteSelectionType(master, Type(2), Effects).size(), 2);
    EXPECT_EQ(helper.channelSocketsForRouteSelectionType(master, Type(2), 1).size(), 3);
    master->setStereoMode(Channel::Stereo);
    // Asserted first, because first() must not be called on an empty list.
    ASSERT_EQ(helper.channelSocketsForRouteSelectionType(channel, Type(10), NoDevice).size(), 1);
    EXPECT_EQ(helper.channelSocketsForRouteSelectionType(channel, Type(10), NoDevice).first(),
              channel->keyedDynamics()->sideChain());

    // The send's partner is the insert return at the same position.
    AbstractSocket *secondSend = sendSockets.at(1);
    // The send at index 1 is the second of its source, so its partner is the right receiver of the
    // insert return.
    EXPECT_EQ(helper.autoRouteSocketForChannelSocket(channel, secondSend, Type(3), Effects),
              channel->preInsert()->returnReceiver()->rightSocket());
    // An input socket is not among the insert's sends, so it has no position to pair by and the
    // answer is null.
    EXPECT_EQ(helper.autoRouteSocketForChannelSocket(channel, inputs->leftSocket(), Type(3), Effects),
              nullptr);

    UiTest::LogCapture log;
    // Kind 9 yields no sockets here, although the count for the same kind is 1; callers cannot
    // take one answer from the other.
    EXPECT_TRUE(helper.channelSocketsForRouteSelectionType(channel, Type(9), NoDevice).isEmpty());
    EXPECT_TRUE(log.contains("Shouldn't be here for matrix routing"));
    for (int type : {0, 11, -1})
        EXPECT_TRUE(helper.channelSocketsForRouteSelectionType(channel, Type(type), NoDevice).isEmpty())
            << type;
    // A null channel gives an empty list rather than a list of null sockets.
    EXPECT_TRUE(helper.channelSocketsForRouteSelectionType(nullptr, Type(1), NoDevice).isEmpty());
}

TEST_F(RoutingRulesTest, ARouteNamesItsReceiverAndSenderByItsDirection)
{
    Route route;
    SenderSocket *picked = senderOf(local, 0);
    ReceiverSocket *channelInput = input(1)->inputSockets()->leftSocket();
    // The selection is the socket picked elsewhere and the channel socket is the strip's own end.
    // Which of them sends is settled by the route type alone.
    route.setSocketSelection(picked);
    route.setChannelSocket(channelInput);
    // For an input route the channel socket receives and the picked one sends, which fits the
    // classes of these two sockets.
    route.setRouteType(RouteSelectionTypeClass::InputRoute);
    EXPECT_EQ(helper.receiverSocketForRoute(&route), channelInput);
    EXPECT_EQ(helper.senderSocketForRoute(&route), picked);
    // As a send kind the ends swap, and neither is then of the right kind.
    route.setRouteType(RouteSelectionTypeClass::OutputRoute);
    EXPECT_EQ(helper.receiverSocketForRoute(&route), nullptr);
    EXPECT_EQ(helper.senderSocketForRoute(&route), nullptr);
    // Without a direction neither end can be named, so the answer is null, as it is for a null
    // route.
    route.setRouteType(RouteSelectionTypeClass::NoRoute);
    EXPECT_EQ(helper.receiverSocketForRoute(&route), nullptr);
    EXPECT_EQ(helper.receiverSocketForRoute(nullptr), nullptr);
}

class RoutingManagerTest : public UiTest::RoutingTest
{
protected:
    RoutingManagerTest()
    {
        UiTest::watchModel(&routes);
        // Two solo channels with a left and a right socket each make four protected receivers, the
        // number still routed at the end of the test that unroutes a whole sender.
        for (Channel *solo : {layer.channels->soloChannel1(), layer.channels->soloChannel2()}) {
            AudioReceiver *alt = qobject_cast<SoloChannel *>(solo)->altSource();
            protectedReceivers << alt->leftSocket() << alt->rightSocket();
        }
    }

    // Adds one planned route to the shared model. The route is filled in before it is appended, so
    // whoever listens to the model sees it complete. The type gives the direction and the mode
    // tells which end was picked.
    Route *route(AbstractSocket *channelSocket, AbstractSocket *picked, Type type,
                 RouteSelectionModeClass::RouteSelectionMode mode)
    {
        auto *planned = new Route(&owner);
        planned->setChannelSocket(channelSocket);
        planned->setSocketSelection(picked);
        planned->setRouteType(type);
        planned->setSelectionMode(mode);
        routes.append(planned);
        return planned;
    }

    // The plan handed to the manager. A test that needs a second plan clears it first, or the
    // earlier route would be carried out again.
    RoutingModel routes;
    QList<ReceiverSocket *> protectedReceivers;
};

TEST_F(RoutingManagerTest, RoutingFromAPickedSenderMovesTheSafeFlagsWithTheRoute)
{
    RoutingManager manager(protectedReceivers);
    ReceiverSocket *receiver = input(1)->inputSockets()->leftSocket();
    SenderSocket *previous = senderOf(local, 0);
    SenderSocket *next = senderOf(local, 1);
    // The receiver and its old sender start with the flag set and the new sender without it, so a
    // set flag on the new sender can only come from the routing.
    receiver->setAudioSource(previous);
    previous->setSafeEnabled(true);
    receiver->setSafeEnabled(true);
    next->setSafeEnabled(false);

    route(receiver, next, RouteSelectionTypeClass::InputRoute, RouteSelectionModeClass::SelectSender);
    manager.rippleRoute(&routes);
    EXPECT_TRUE(receiver->isRoutedTo(next));
    // The old sender gives up its flag as it loses the route.
    EXPECT_FALSE(previous->safeEnabled());
    EXPECT_TRUE(next->safeEnabled());

    // Picking the receiver copies the sender's flag onto it.
    ReceiverSocket *output = receiverOf(local, 0);
    // Set on purpose: the sender's cleared flag has to overwrite it.
    output->setSafeEnabled(true);
    routes.clear();
    // For an output the roles turn round: the channel socket is the sender and the picked socket
    // the receiver.
    route(input(1)->output()->audioSource()->leftSocket(), output, RouteSelectionTypeClass::OutputRoute,
          RouteSelectionModeClass::SelectReceiver);
    manager.rippleRoute(&routes);
    EXPECT_TRUE(output->isRoutedTo(input(1)->output()->audioSource()->leftSocket()));
    EXPECT_FALSE(output->safeEnabled());
    next->setSafeEnabled(false);
    receiver->setSafeEnabled(false);
}

TEST_F(RoutingManagerTest, UnroutingAllOfASenderKeepsTheSoloAlternativeSources)
{
    RoutingManager manager(protectedReceivers);
    SenderSocket *sender = senderOf(local, 2);
    ReceiverSocket *channelInput = input(2)->inputSockets()->leftSocket();
    // With the channel input added below, five receivers hang on one sender.
    for (ReceiverSocket *receiver : protectedReceivers)
        receiver->setAudioSource(sender);
    channelInput->setAudioSource(sender);

    route(channelInput, sender, RouteSelectionTypeClass::InputRoute, RouteSelectionModeClass::SelectSender);
    // True asks for all routes of the sender, while the plan itself names just one. The protected
    // receivers are the exception.
    manager.rippleUnroute(&routes, true);
    EXPECT_FALSE(channelInput->isRouted());
    for (ReceiverSocket *receiver : protectedReceivers)
        EXPECT_TRUE(receiver->isRoutedTo(sender));
    // Five receivers less the channel input leave the four protected ones.
    EXPECT_EQ(sender->receiverSockets().size(), 4);
}

TEST_F(RoutingManagerTest, UnroutingOneRouteClearsTheFlagsOfBothEnds)
{
    RoutingManager manager(protectedReceivers);
    SenderSocket *sender = senderOf(local, 3);
    ReceiverSocket *channelInput = input(3)->inputSockets()->leftSocket();
    // A second receiver on the same sender shows that false takes away the planned route only.
    ReceiverSocket *other = input(4)->inputSockets()->leftSocket();
    channelInput->setAudioSource(sender);
    other->setAudioSource(sender);
    channelInput->setSafeEnabled(true);
    sender->setSafeEnabled(true);

    route(channelInput, sender, RouteSelectionTypeClass::InputRoute, RouteSelectionModeClass::SelectSender);
    manager.rippleUnroute(&routes, false);
    EXPECT_FALSE(channelInput->isRouted());
    EXPECT_TRUE(other->isRoutedTo(sender));
    // The sender loses its flag even though it still feeds the other receiver.
    EXPECT_FALSE(sender->safeEnabled());

    // Picked receivers are unrouted and lose their flag.
    ReceiverSocket *output = receiverOf(local, 1);
    output->setAudioSource(sender);
    output->setSafeEnabled(true);
    routes.clear();
    // The output is fed by the local sender, not by the channel socket named here. It is unrouted
    // all the same, so the picked receiver counts and not who feeds it.
    route(input(3)->output()->audioSource()->leftSocket(), output, RouteSelectionTypeClass::OutputRoute,
          RouteSelectionModeClass::SelectReceiver);
    manager.rippleUnroute(&routes, false);
    EXPECT_FALSE(output->isRouted());
    EXPECT_FALSE(output->safeEnabled());
    channelInput->setSafeEnabled(false);
}

TEST_F(RoutingManagerTest, NullAndEmptyModelsAndIncompleteRoutesDoNothing)
{
    RoutingManager manager(protectedReceivers);
    // Null models have to be accepted by both calls, and an empty one by the routing below.
    manager.rippleRoute(nullptr);
    manager.rippleUnroute(nullptr, true);
    manager.rippleRoute(&routes);
    // The first route lacks a sender and the second has a kind with no direction. Both aim at the
    // same input, so one check afterwards covers the two.
    route(input(5)->inputSockets()->leftSocket(), nullptr, RouteSelectionTypeClass::InputRoute,
          RouteSelectionModeClass::SelectSender);
    route(input(5)->inputSockets()->leftSocket(), senderOf(local, 4), Type(11),
          RouteSelectionModeClass::SelectSender);
    manager.rippleRoute(&routes);
    EXPECT_FALSE(input(5)->inputSockets()->leftSocket()->isRouted());

    QSignalSpy changed(&manager, &RoutingManager::autoRoutingEnabledChanged);
    manager.setAutoRoutingEnabled(true);
    // Setting the value it already has must not signal again, hence one change for two calls.
    manager.setAutoRoutingEnabled(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(
        manager.channelSocketsForRouteSelectionType(input(5), RouteSelectionTypeClass::InputRoute, 0).size(),
        2);
}

class RouteModelTest : public UiTest::RoutingTest
{
protected:
    RouteModelTest() { UiTest::watchModel(&model); }

    // Reads the rows through data() and the receiver role, as a view would, so the role and the
    // order of the rows are both checked.
    QList<ReceiverSocket *> listed() const
    {
        QList<ReceiverSocket *> receivers;
        for (int row = 0; row < model.count(); ++row)
            receivers
                << model.data(model.index(row), RouteModel::RouteReceiverRole).value<ReceiverSocket *>();
        return receivers;
    }

    RouteModel model;
};

TEST_F(RouteModelTest, ListsTheReceiversOfItsSenderAndFollowsReRoutes)
{
    SenderSocket *sender = senderOf(local, 0);
    ReceiverSocket *a = input(1)->inputSockets()->leftSocket();
    ReceiverSocket *b = input(2)->inputSockets()->leftSocket();
    // Both routes exist before the model knows the sender, so they must be found by a search
    // through the store and not by a signal.
    a->setAudioSource(sender);
    b->setAudioSource(sender);
    model.setSocketStore(&layer.blocks.store);
    // Made after the store is set and before the sender, so it counts just what choosing the
    // sender causes.
    QSignalSpy counts(&model, &RouteModel::countChanged);
    model.setSenderSocket(sender);
    EXPECT_EQ(listed(), (QList<ReceiverSocket *>{a, b}));
    // Two rows arrive at once and are announced by a single change of the count.
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(model.itemAt(1), b);
    // A row past the end or below zero gives null.
    EXPECT_EQ(model.itemAt(2), nullptr);
    EXPECT_EQ(model.itemAt(-1), nullptr);

    // The receiver moves to another sender and must drop out without the model being asked to
    // refresh.
    a->setAudioSource(senderOf(local, 1));
    EXPECT_EQ(listed(), QList<ReceiverSocket *>{b});
    ReceiverSocket *c = input(3)->inputSockets()->leftSocket();
    c->setAudioSource(sender);
    EXPECT_EQ(listed(), (QList<ReceiverSocket *>{b, c}));
    // A receiver coming back takes its place in the store's order.
    a->setAudioSource(sender);
    // The returning receiver goes to the front, not the end: b, c becomes a, b, c.
    EXPECT_EQ(listed(), (QList<ReceiverSocket *>{a, b, c}));

    // Re-routes elsewhere leave it alone.
    const int before = counts.count();
    // This changes a route in the same store but for another sender, so the count must not be
    // signalled.
    input(4)->inputSockets()->leftSocket()->setAudioSource(senderOf(local, 1));
    EXPECT_EQ(counts.count(), before);

    model.setSenderSocket(nullptr);
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(counts.count(), before + 1);
}

TEST_F(RouteModelTest, FollowsReceiversRegisteredAfterTheStoreWasSet)
{
    // A store of its own starts empty, so the model can learn of the receiver only when the store
    // registers it.
    SocketStore store;
    SocketFactory sockets(&layer.blocks.meters, &store);
    model.setSocketStore(&store);
    SenderSocket *sender = sockets.createSenderSocket(
        layer.console->ports().at(LocalPort)->device(0)->card(0).lock()->senderSockets().front(), &owner);
    model.setSenderSocket(sender);
    EXPECT_EQ(model.count(), 0);

    // Checked because front() on an empty list is undefined.
    ASSERT_FALSE(layer.console->ports().at(LocalPort)->device(1)->card(0).lock()->receiverSockets().empty());
    // Created after both the store and the sender were set on the model, the order this test is
    // about.
    ReceiverSocket *late = sockets.createReceiverSocket(
        layer.console->ports().at(LocalPort)->device(1)->card(0).lock()->receiverSockets().front(), &owner);
    late->setAudioSource(sender);
    EXPECT_EQ(listed(), QList<ReceiverSocket *>{late});

    // Deleting the socket has to take its row along, or the model would hold a pointer to a dead
    // object. It also leaves its parent, so it is not deleted twice.
    delete late;
    EXPECT_EQ(model.count(), 0);
}

TEST_F(RouteModelTest, WithoutAStoreOrAfterItGoesTheModelIsEmpty)
{
    SenderSocket *sender = senderOf(local, 0);
    input(1)->inputSockets()->leftSocket()->setAudioSource(sender);
    model.setSenderSocket(sender);
    // One receiver is routed to the sender, but without a store the model has nowhere to look for
    // it.
    EXPECT_EQ(model.count(), 0);
    {
        SocketStore store;
        // Just this receiver is registered, so the count can be no more than 1.
        store.registerSocket(input(1)->inputSockets()->leftSocket());
        model.setSocketStore(&store);
        EXPECT_EQ(model.count(), 1);
    }
    // The store died at the end of the block. The model must have let go of it and of its rows by
    // then.
    EXPECT_EQ(model.socketStore(), nullptr);
    EXPECT_EQ(model.count(), 0);
}

} // namespace
