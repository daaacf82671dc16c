/*
 * Checks what CommunicationBridge tells its listeners when the console model changes. The bridge
 * lives on a plugin thread, picks up changes made on the test's thread and passes them on as calls
 * in interface terms. BridgeRun owns the bridge and runs work on its thread; the recording
 * listeners turn calls into text lines that end with the thread's name. A test changes the model,
 * drains the bridge with a blocking round trip and compares the lines, so no test has to sleep or
 * poll.
 */
#include "tests/pluginhost/ConsoleFixture.h"
#include "tests/pluginhost/RecordingListener.h"

#include "tests/app/ProgramRun.h"

#include "pluginhost/CommunicationBridge.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"

#include <QSemaphore>

#include <gtest/gtest.h>

namespace {

using PluginHostTest::RecordingListener;

// The bridge on "PluginThread", as the core host has it, registered to the session.
class BridgeRun
{
public:
    BridgeRun(OrvennaCore::ISession *session, OrvennaCore::ISnapshotManager *snapshots, QThread &thread)
        : m_thread(thread)
    {
        // Must come before the first onPluginThread(). While the bridge still belonged to the
        // calling thread, a blocking queued call would wait for itself.
        m_bridge.moveToThread(&thread);
        onPluginThread([&] {
            m_bridge.registerSession(session);
            m_bridge.registerSnapshotManager(snapshots);
        });
    }
    ~BridgeRun()
    {
        // QObject::moveToThread() has to be called on the thread the object lives on, so the move
        // back runs over there. The plugin thread must therefore still be processing events when a
        // BridgeRun is destroyed.
        onPluginThread([this] { m_bridge.moveToThread(QCoreApplication::instance()->thread()); });
    }

    // Callers name Listener explicitly, which registers one object under one interface at a time
    // and lets its shared pointer convert to that interface.
    template <typename Listener> void add(const std::shared_ptr<Listener> &listener)
    {
        onPluginThread([&] { m_bridge.addListener(listener); });
    }
    // Waits until every change queued so far reached the listeners.
    void drain()
    {
        // Events posted with equal priority are handled in the order they were posted, so this
        // empty call returns only after the changes queued before it.
        onPluginThread([] {});
    }
    void onPluginThread(const std::function<void()> &work)
    {
        // Waits until the work is done, which lets callers capture locals by reference. Calling it
        // from the plugin thread would deadlock.
        QMetaObject::invokeMethod(&m_bridge, work, Qt::BlockingQueuedConnection);
    }

private:
    QThread &m_thread;
    Orvenna::Core::CommunicationBridge m_bridge;
};

class CommunicationBridgeTest : public testing::Test
{
protected:
    CommunicationBridgeTest()
    {
        bridge.add<Orvenna::ISessionListener>(listener);
        bridge.add<Orvenna::IChannelListener>(listener);
        bridge.add<Orvenna::IChannelEqualiserListener>(listener);
        bridge.add<Orvenna::IChannelDynamicsListener>(listener);
        bridge.add<Orvenna::IChannelBusSendListener>(listener);
    }

    QStringList delivered()
    {
        // Drains before reading and clears afterwards, so each call returns just the lines since
        // the previous one. Tests also call it to throw away lines from their setup.
        bridge.drain();
        const QStringList calls = listener->calls();
        listener->clear();
        return calls;
    }

    OrvennaCore::ISession *session() const { return f.session; }

    // The fixture comes first because the bridge uses its session and thread. The bridge is
    // destroyed first, as its destructor needs that thread.
    PluginHostTest::ConsoleFixture f;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    BridgeRun bridge{f.session, nullptr, f.pluginThread};
};

TEST_F(CommunicationBridgeTest, FaderMovesReachListenersOnThePluginThreadAddressedByKind)
{
    struct Case
    {
        std::function<OrvennaCore::IChannel *(OrvennaCore::ISession *)> channel;
        QString expected;
    };
    // The expected text is type, number and gain. Input element 11 is number 12 of type 0, and bus
    // elements 2 and 12 differ in type, 6 and 7. The master is 25, and control group element 4
    // keeps the number 4.
    const std::vector<Case> cases{
        {[](auto *s) -> OrvennaCore::IChannel * { return s->inputChannels()[11]; },
         "channelGainChanged 0 12 -20.5@PluginThread"},
        {[](auto *s) -> OrvennaCore::IChannel * { return s->busChannels()[2]; },
         "channelGainChanged 6 3 -20.5@PluginThread"},
        {[](auto *s) -> OrvennaCore::IChannel * { return s->busChannels()[12]; },
         "channelGainChanged 7 13 -20.5@PluginThread"},
        {[](auto *s) -> OrvennaCore::IChannel * { return s->masterChannel(); },
         "channelGainChanged 3 25 -20.5@PluginThread"},
        {[](auto *s) -> OrvennaCore::IChannel * { return s->matrixChannels()[1]; },
         "channelGainChanged 4 2 -20.5@PluginThread"},
        {[](auto *s) -> OrvennaCore::IChannel * { return s->controlGroupChannels()[4]; },
         "channelGainChanged 2 4 -20.5@PluginThread"},
    };
    for (const Case &c : cases) {
        c.channel(session())->setFaderGain(-20.5f);
        const QStringList calls = delivered().filter(QStringLiteral("channelGainChanged"));
        EXPECT_EQ(calls, QStringList{c.expected});
    }
}

TEST_F(CommunicationBridgeTest, ThousandsOfChangesOfOnePassFromSeveralChannelsAreAllToldInOrder)
{
    const std::vector<OrvennaCore::IChannel *> channels{
        session()->inputChannels()[0], session()->inputChannels()[1], session()->busChannels()[2]};
    QStringList expected;
    for (int change = 0; change < 3000; ++change) {
        OrvennaCore::IChannel *channel = channels[std::size_t(change % 3)];
        // The gain flips on every round over the three channels: changes 0 to 2 write -10.5,
        // changes 3 to 5 write -20.5. No channel gets the same value twice in a row, so each write
        // is a change to be told.
        const float gain = (change / 3) % 2 == 0 ? -10.5f : -20.5f;
        channel->setFaderGain(gain);
        const int type = channel == channels[2] ? 6 : 0;
        expected << QStringLiteral("channelGainChanged %1 %2 %3@PluginThread")
                        .arg(type)
                        .arg(channel->channelNumber())
                        .arg(double(gain));
    }
    // The full list must match, so changes may neither be merged into the latest value nor be
    // grouped by channel.
    EXPECT_EQ(delivered().filter(QStringLiteral("channelGainChanged")), expected);
}

// Holds "PluginThread" inside its first fader call until the test lets it go.
class HoldingListener : public RecordingListener
{
public:
    QSemaphore inside;
    QSemaphore proceed;
    void channelGainChanged(Orvenna::InterfaceChannelType t, ushort n, float v) override
    {
        // Recorded before the wait, so the line is in place while the thread is held.
        RecordingListener::channelGainChanged(t, n, v);
        // Only gains below -30 hold the thread. The -40 does; the later -7 passes, as there would
        // be no second release for it.
        if (v < -30.0f) {
            inside.release();
            proceed.acquire();
        }
    }
};

TEST_F(CommunicationBridgeTest, AChangeMadeWhileChangesAreBeingToldIsToldAfterThem)
{
    auto holding = std::make_shared<HoldingListener>();
    bridge.add<Orvenna::IChannelListener>(holding);
    session()->inputChannels()[0]->setFaderGain(-40.0f);
    // Returns once the plugin thread is inside the listener, which guarantees that the next change
    // is made while the first is still being told.
    holding->inside.acquire();
    session()->inputChannels()[1]->setFaderGain(-7.0f);
    // Must come before delivered(), whose drain would otherwise wait forever for the held thread.
    holding->proceed.release();

    EXPECT_EQ(
        delivered().filter(QStringLiteral("channelGainChanged")),
        (QStringList{"channelGainChanged 0 1 -40@PluginThread", "channelGainChanged 0 2 -7@PluginThread"}));
    EXPECT_EQ(
        holding->calls().filter(QStringLiteral("channelGainChanged")),
        (QStringList{"channelGainChanged 0 1 -40@PluginThread", "channelGainChanged 0 2 -7@PluginThread"}));
}

TEST_F(CommunicationBridgeTest, BusModeChangesAreToldAndLaterChangesCarryTheNewKind)
{
    auto *bus = session()->busChannels()[3];
    bus->setBusMode(OrvennaCore::GroupBusMode);
    const QStringList calls = delivered();
    const QStringList modes = calls.filter(QStringLiteral("busMode"));
    // One mode change gives two calls in this order, the general one and then the one that names
    // the new mode.
    EXPECT_EQ(modes, (QStringList{"busModeChanged@PluginThread", "busModeChangedToGroup@PluginThread"}));
    bus->setFaderGain(-3.0f);
    // Bus 4 is now addressed as type 7, so the type follows the current mode.
    EXPECT_EQ(delivered().filter(QStringLiteral("channelGainChanged")),
              QStringList{"channelGainChanged 7 4 -3@PluginThread"});
}

TEST_F(CommunicationBridgeTest, StereoBandAndProcessorValuesInTheInterfacesTerms)
{
    session()->masterChannel()->stereoModeProperty.set(Orvenna::Core::LCR, false, 0);
    // LCR is told as not stereo.
    EXPECT_TRUE(delivered().contains("channelStereoChanged 3 25 false@PluginThread"));

    auto *band = session()->inputChannels()[0]->equaliser()->band(3);
    band->dynamicsModeProperty.set(Orvenna::Core::Over, false, 0);
    // Drops the lines for Over, which was set so that the following write of Under is a real
    // change.
    delivered();
    band->dynamicsModeProperty.set(Orvenna::Core::Under, false, 0);
    band->setBandType(OrvennaCore::HighShelfBand);
    const QStringList bandCalls = delivered();
    EXPECT_TRUE(bandCalls.contains("bandDynamicsMode 0 1 3 1@PluginThread"))
        << bandCalls.join('\n').toStdString();
    EXPECT_TRUE(bandCalls.contains("bandType 0 1 3 3@PluginThread"));

    auto *processor = session()->inputChannels()[0]->multiBandDynamics()->thirdProcessor();
    // Adds to the current attack so that the value moves. The expected line is built from the
    // processor's band index and stored attack, not from fixed numbers.
    processor->setAttack(processor->attack() + 1.0f);
    EXPECT_EQ(delivered().filter(QStringLiteral("Attack")),
              QStringList{QStringLiteral("multibandAttack 0 1 %1 %2@PluginThread")
                              .arg(processor->bandIndex())
                              .arg(double(processor->attack()))});
}

TEST_F(CommunicationBridgeTest, InputSocketChangesCarryTheReceiversValue)
{
    auto input = std::make_shared<PluginHostTest::RecordingInputListener>();
    bridge.add<Orvenna::IChannelInputListener>(input);
    const auto sender = f.routeLocalInput(3);
    ASSERT_TRUE(sender);
    // Routing may itself cause calls. They are drained and cleared so that only the gain change is
    // left.
    bridge.drain();
    input->clear();
    // The gain is changed on the sender, yet the listener hears of it under input 3, the channel
    // it is routed to.
    sender->setGain(12.0f);
    bridge.drain();
    EXPECT_EQ(input->calls().filter(QStringLiteral("socketGain")),
              QStringList{"socketGain 0 3 12@PluginThread"});
}

TEST_F(CommunicationBridgeTest, SessionLoadingIsToldAsStartAndFinish)
{
    session()->beginSessionLoad();
    session()->endSessionLoad();
    const QStringList calls = delivered().filter(QStringLiteral("sessionLoad"));
    EXPECT_EQ(calls, (QStringList{"sessionLoadStarted@PluginThread", "sessionLoadFinished@PluginThread"}));
}

TEST_F(CommunicationBridgeTest, ListenersAreKeptOnceAndMayMissChanges)
{
    // Adding the same listener again must not double its calls, and a null one must be ignored;
    // the single mute line below shows both.
    bridge.add<Orvenna::IChannelListener>(listener);
    bridge.add<Orvenna::IChannelListener>(std::shared_ptr<Orvenna::IChannelListener>());
    auto quiet = std::make_shared<RecordingListener>();
    bridge.add<Orvenna::IChannelListener>(quiet);
    auto *input = session()->inputChannels()[0];

    quiet->listening = false;
    input->setMuted(true);
    // The mute must be told while the listener is still not listening. Without this drain it could
    // arrive after the flag is back on.
    bridge.drain();
    quiet->listening = true;
    input->setFaderGain(-1.0f);
    EXPECT_EQ(delivered().filter(QStringLiteral("channelMuteChanged")),
              QStringList{"channelMuteChanged 0 1 true@PluginThread"});
    bridge.drain();
    EXPECT_EQ(quiet->calls().filter(QStringLiteral("channelMuteChanged")), QStringList{});
    // The missed mute is not made up for later; only the gain change arrives.
    EXPECT_EQ(quiet->calls().filter(QStringLiteral("channelGainChanged")).size(), 1);
}

TEST_F(CommunicationBridgeTest, ControlGroupModesAndSendsAreTold)
{
    auto *group = session()->controlGroupChannels()[3];
    group->setControlMode(OrvennaCore::MuteGroup);
    EXPECT_TRUE(delivered().contains("controlGroupChannelModeChanged 3 1@PluginThread"));

    auto *send = session()->inputChannels()[1]->busSends()->sendAt(12);
    send->setEnabled(true);
    const QStringList calls = delivered().filter(QStringLiteral("sendEnabled"));
    // Control group element 3 was told as 3, while input element 1 is told as channel 2. The bus
    // number is taken from the send itself.
    EXPECT_EQ(calls,
              QStringList{QStringLiteral("sendEnabled 0 2 %1 1 true@PluginThread").arg(send->busNumber())});
}

TEST(CommunicationBridgeProgramTest, SnapshotLoadsAreToldAsStartAndFinish)
{
    AppTest::Notices notices;
    AppTest::ProgramRun run(notices);
    run.loadCleanSession();
    run.manager->createSnapshot();
    run.settle();
    run.manager->createSnapshot();
    run.settle();
    QThread pluginThread;
    pluginThread.setObjectName(QStringLiteral("PluginThread"));
    // Has to run before the BridgeRun is built, since its constructor blocks until that thread
    // answers.
    pluginThread.start();
    auto listener = std::make_shared<RecordingListener>();
    {
        // The inner scope ends the bridge before quit(), because its destructor still needs the
        // event loop.
        BridgeRun bridge(&run.session(), run.manager, pluginThread);
        bridge.add<Orvenna::ISnapshotListener>(listener);
        run.recall(3);
        bridge.drain();
        const QStringList calls = listener->calls().filter(QStringLiteral("snapshotLoadStateChanged"));
        // The flag is false when the load starts and true when it has finished, and both calls
        // carry the recalled number 3.
        EXPECT_EQ(calls, (QStringList{"snapshotLoadStateChanged false 3@PluginThread",
                                      "snapshotLoadStateChanged true 3@PluginThread"}));
    }
    pluginThread.quit();
    // A QThread must not be destroyed while it is still running.
    pluginThread.wait();
}

} // namespace
