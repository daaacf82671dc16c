/*
 * Checks how the controller routes one alternative source to the receivers of the registered solo
 * channels. The fakes supply real sockets, so each test can read the resulting route from the
 * receiver socket itself. A test registers channels, selects a source and calls applyAltSource;
 * selecting alone routes nothing. Later mode or enable changes on the selected source's sockets
 * reroute without another call and are announced by altSourceSocketModeChanged. The last tests
 * cover replaced sources, repeated registration and objects that vanish while the controller still
 * knows them.
 */
#include "assembly/scopes/SoloController.h"

#include "tests/support/NeutralAudioReceiver.h"
#include "tests/support/RealSockets.h"

#include "model/ConsoleState.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/SoloChannel.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace {

using namespace OrvennaCore;

// Sources and a receiver over real sockets that a test can let vanish one by one.
class FakeSource : public Orvenna::Core::IAudioSource
{
public:
    // The socket numbers differ from the 3 to 5 of FakeLcrSource, so one test can use both kinds
    // of source on the same RealSockets.
    explicit FakeSource(TestSupport::RealSockets &sockets)
        : first(sockets.sender(1)), second(sockets.sender(2))
    {}
    std::weak_ptr<ISenderSocket> firstSocket() const override { return first; }
    std::weak_ptr<ISenderSocket> secondSocket() const override { return second; }
    void setStereoMode(Orvenna::Core::ChannelMode) override {}
    void setEnabled(bool) override {}

    // Public so that a test can reset them; the accessors then return an empty weak pointer, which
    // is how a vanished socket looks to the controller.
    std::shared_ptr<SenderSocket> first;
    std::shared_ptr<SenderSocket> second;
};

// Adds a centre sender to the pair. That sender's enabled state decides whether the centre
// receiver gets a route.
class FakeLcrSource : public Orvenna::Core::ILcrAudioSource
{
public:
    explicit FakeLcrSource(TestSupport::RealSockets &sockets)
        : first(sockets.sender(3)), second(sockets.sender(4)), centre(sockets.sender(5))
    {}
    std::weak_ptr<ISenderSocket> firstSocket() const override { return first; }
    std::weak_ptr<ISenderSocket> secondSocket() const override { return second; }
    std::weak_ptr<ISenderSocket> centreSocket() const override { return centre; }
    void setStereoMode(Orvenna::Core::ChannelMode) override {}
    void setEnabled(bool) override {}

    std::shared_ptr<SenderSocket> first;
    std::shared_ptr<SenderSocket> second;
    std::shared_ptr<SenderSocket> centre;
};

// The alternative-source receiver of a solo channel: left, right and centre sockets.
class FakeLcrReceiver : public NeutralAudioReceiver
{
public:
    // Both receivers of the fixture ask for the same three numbers but are expected to hold
    // separate sockets: one test routes the first receiver's left while the second's stays empty.
    explicit FakeLcrReceiver(TestSupport::RealSockets &sockets)
        : left(sockets.receiver(11)), right(sockets.receiver(12)), centre(sockets.receiver(13))
    {}
    std::weak_ptr<IReceiverSocket> leftSocket() const override { return left; }
    std::weak_ptr<IReceiverSocket> rightSocket() const override { return right; }
    std::weak_ptr<IReceiverSocket> centreSocket() const override { return centre; }
    std::shared_ptr<IReceiverSocket> firstSocket() const override { return left; }

    std::shared_ptr<ReceiverSocket> left;
    std::shared_ptr<ReceiverSocket> right;
    std::shared_ptr<ReceiverSocket> centre;
};

class SoloControllerTest : public ::testing::Test
{
protected:
    // The third argument is derived from the number: channel 1 gets 100 and channel 2 gets 101.
    // The receiver is passed as a raw pointer and stays owned by the fixture.
    std::unique_ptr<SoloChannel> makeSolo(ushort number, IAudioReceiver *receiver)
    {
        return std::make_unique<SoloChannel>(&state, number, ushort(99 + number), SoloChannelBlocks{},
                                             receiver, number, std::vector<IChannel *>{}, nullptr);
    }

    // Gives the sender now routed to the socket, or null when there is none or it is gone. The
    // socket pointer itself must not be null, so do not ask for one that a test has reset.
    static ISenderSocket *routed(const std::shared_ptr<ReceiverSocket> &socket)
    {
        return socket->routedSocket().lock().get();
    }

    // The order matters: channels are built on the state and on raw receiver pointers, so both
    // come first. Destruction runs backwards, taking the controller before the channels and the
    // channels before their receivers.
    ConsoleState state{nullptr};
    TestSupport::RealSockets sockets;
    FakeLcrReceiver receiver1{sockets};
    FakeLcrReceiver receiver2{sockets};
    std::unique_ptr<SoloChannel> solo1 = makeSolo(1, &receiver1);
    std::unique_ptr<SoloChannel> solo2 = makeSolo(2, &receiver2);
    SoloController controller;
};

TEST_F(SoloControllerTest, NoSourceLeavesEveryReceiverUnrouted)
{
    FakeSource source{sockets};
    // Makes the source count as not mono, so that the right sockets have a route to lose as well.
    source.second->setMode(2);
    controller.addSoloChannel(solo1.get());
    controller.addSoloChannel(solo2.get());
    controller.setAltSource(&source);
    controller.applyAltSource();
    // Confirms that a route exists; without it the null checks below would pass even if clearing
    // did nothing.
    ASSERT_EQ(routed(receiver2.left), source.first.get());

    controller.setAltSource(nullptr);
    controller.applyAltSource();
    for (FakeLcrReceiver *receiver : {&receiver1, &receiver2}) {
        EXPECT_EQ(routed(receiver->left), nullptr);
        EXPECT_EQ(routed(receiver->right), nullptr);
        EXPECT_EQ(routed(receiver->centre), nullptr);
    }
    EXPECT_FALSE(controller.altSourceIsNotMono());
}

TEST_F(SoloControllerTest, AMonoSourceRoutesOnlyTheLeft)
{
    FakeSource source{sockets};
    controller.addSoloChannel(solo1.get());
    controller.setAltSource(&source);
    // Selecting routes nothing by itself.
    EXPECT_EQ(routed(receiver1.left), nullptr);

    controller.applyAltSource();
    EXPECT_EQ(routed(receiver1.left), source.first.get());
    EXPECT_EQ(routed(receiver1.right), nullptr);
    EXPECT_EQ(routed(receiver1.centre), nullptr);
    EXPECT_FALSE(controller.altSourceIsNotMono());

    QSignalSpy spy(&controller, &ISoloController::altSourceSocketModeChanged);
    // The mode change alone has to add the right route: applyAltSource is not called again.
    source.second->setMode(2);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(routed(receiver1.right), source.second.get());
    EXPECT_TRUE(controller.altSourceIsNotMono());
}

TEST_F(SoloControllerTest, EnablingTheCentreSenderRoutesTheCentreWithItsMode)
{
    FakeLcrSource source{sockets};
    source.second->setMode(2);
    // Disabled before it is selected, so applying routes left and right but leaves the centre
    // empty. Mode 3 is set now and must reach the receiver once the centre is enabled.
    source.centre->setEnabled(false);
    source.centre->setMode(3);
    controller.addSoloChannel(solo1.get());
    controller.setAltSource(&source);
    controller.applyAltSource();
    EXPECT_EQ(routed(receiver1.centre), nullptr);
    EXPECT_EQ(routed(receiver1.right), source.second.get());

    QSignalSpy spy(&controller, &ISoloController::altSourceSocketModeChanged);
    source.centre->setEnabled(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(routed(receiver1.centre), source.centre.get());
    EXPECT_EQ(receiver1.centre->mode(), 3);

    source.centre->setEnabled(false);
    EXPECT_EQ(routed(receiver1.centre), nullptr);
}

TEST_F(SoloControllerTest, AnOldSourceNoLongerReroutes)
{
    FakeLcrSource old{sockets};
    FakeSource current{sockets};
    controller.addSoloChannel(solo1.get());
    controller.setAltSource(&old);
    // Selecting the same source twice must not leave a second set of connections behind that
    // survives the switch to the next source.
    controller.setAltSource(&old);
    controller.setAltSource(&current);

    QSignalSpy spy(&controller, &ISoloController::altSourceSocketModeChanged);
    old.second->setMode(2);
    old.centre->setEnabled(false);
    old.centre->setMode(1);
    // A single leftover connection to the old sockets would raise this count. The left route is
    // also still empty, because nothing was applied.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(routed(receiver1.left), nullptr);
}

TEST_F(SoloControllerTest, RegistrationIgnoresNullAndRepeats)
{
    controller.addSoloChannel(nullptr);
    controller.addSoloChannel(solo1.get());
    controller.addSoloChannel(solo1.get());
    FakeSource source{sockets};
    controller.setAltSource(&source);

    // Counts route changes on one socket: after a null and a repeated registration, applying must
    // change the route once.
    QSignalSpy routing(receiver1.left.get(), &IReceiverSocket::socketRoutingChanged);
    controller.applyAltSource();
    EXPECT_EQ(routing.count(), 1);
    // The second channel was never registered, so its receiver stays untouched.
    EXPECT_EQ(routed(receiver2.left), nullptr);
}

TEST_F(SoloControllerTest, VanishedSocketsAndChannelsAreSkipped)
{
    FakeLcrSource source{sockets};
    source.second->setMode(2);
    controller.addSoloChannel(solo1.get());
    controller.addSoloChannel(solo2.get());
    controller.setAltSource(&source);

    // Three different losses before one apply: a receiver socket, a sender socket and a whole
    // channel that is still registered. The first channel's left must be routed all the same.
    receiver1.right.reset();
    source.centre.reset();
    solo2.reset();
    controller.applyAltSource();
    EXPECT_EQ(routed(receiver1.left), source.first.get());
    EXPECT_EQ(routed(receiver1.centre), nullptr);

    source.second.reset();
    // The mode was 2, but with the second socket gone the source no longer counts as more than
    // mono.
    EXPECT_FALSE(controller.altSourceIsNotMono());
    // Nothing is checked afterwards; the point is that applying copes with the missing sender.
    controller.applyAltSource();
}

} // namespace
