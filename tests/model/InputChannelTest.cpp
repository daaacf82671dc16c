/*
 * Checks how an input channel joins and leaves the automixer, passes on its stereo mode, clamps
 * its weight, copies from another channel and returns to defaults. The fixture runs the channel
 * against a real automixer and real card slots, and card-slot requests land as short strings in
 * one log. Channel signals can be written to the same log, so a test can check the order across
 * both. Tests usually bring slot 1 up first, enable a mixer, set channel properties and then empty
 * the log to compare it. The last part builds complete strips with real blocks to see that changes
 * reach them.
 */
#include "tests/model/TestChannelKinds.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/NeutralAudioReceiver.h"
#include "tests/support/RealCardSlots.h"
#include "tests/support/RecordingObservers.h"

#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "model/blocks/ChannelBusSend.h"
#include "model/blocks/ChannelBusSends.h"
#include "model/blocks/DynamicsProcessor.h"
#include "model/blocks/Equaliser.h"
#include "model/blocks/EqualiserBand.h"
#include "model/blocks/Input.h"
#include "model/blocks/Insert.h"
#include "model/blocks/KeyedDynamics.h"
#include "model/blocks/MultiBandDynamics.h"
#include "model/blocks/Output.h"
#include "model/blocks/Panner.h"
#include "model/blocks/Passband.h"
#include "model/blocks/Valvix.h"
#include "model/channels/Bus.h"
#include "model/channels/BusChannel.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/InputChannel.h"
#include "model/io/IWrexaCardState.h"
#include "model/io/IWrexaPort.h"
#include "model/io/IWrexaPortScanner.h"
#include "model/io/WrexaPortSignals.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using namespace OrvennaCore;
using namespace Orvenna::Core;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestKinds::FakeGangControllerFactory;
using TestSupport::AutomixerRequestLog;
using TestSupport::EventLog;
using TestSupport::RealCardSlots;

// The channel's input sockets, as far as the channel uses them.
class FakeReceiver : public NeutralAudioReceiver
{
public:
    // Keeps repeated modes too, so a test can check how often the channel passed a mode on as well
    // as which one.
    void setStereoMode(ChannelMode mode) override { modes.push_back(mode); }
    void copyFrom(const ICopyableAudioReceiver *other, const CopyFlagGroup2 &flags) override
    {
        copies.push_back({other, flags});
    }

    struct Copy
    {
        // Not owned, and compared by address to tell which source a copy came from.
        const ICopyableAudioReceiver *from;
        CopyFlagGroup2 flags;
    };
    std::vector<ChannelMode> modes;
    std::vector<Copy> copies;
};

// An input channel with its receiver and recording insert, over a real automixer and the real card
// slots, each holding an automixer card.
class InputChannelTest : public ::testing::Test
{
protected:
    InputChannelTest()
    {
        // Qt needs these enums registered before it can store them as arguments of queued calls.
        qRegisterMetaType<AutomixerMode>();
        qRegisterMetaType<AutomixerDevice>();
        qRegisterMetaType<ChannelMode>();
        // The label becomes the first word of each log entry, so scanner 0 appears as "s1" and
        // scanner 1 as "s2". Both are watched before a card goes in.
        requests.watch(*cardSlots.scanner(0), "s1", AutomixerRequestLog::Requests::MemberRequestsOnly);
        requests.watch(*cardSlots.scanner(1), "s2", AutomixerRequestLog::Requests::MemberRequestsOnly);
        // A card alone does not give the automixer a device. That takes the port device type,
        // which runOnSlot1() sets.
        cardSlots.insertAmmCard(0);
        cardSlots.insertAmmCard(1);
        automixer->setDefaults();
    }

    // Takes the one-based number and derives the zero-based address: number 5 becomes address 4,
    // the 4 in "s1 mode 4 1". The number must be at least 1, as 0 would wrap to address 65535.
    // Channels made here share one receiver, recording insert and meter, so those cannot show
    // which of two channels acted.
    std::unique_ptr<InputChannel> makeChannel(ushort number, std::shared_ptr<IAutomixer> mixer)
    {
        auto channel = std::make_unique<InputChannel>(&state, ushort(number - 1), number, &receiver, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr, &recordingInsert,
                                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      gangs, std::move(mixer), meter);
        // Defaults may already reach the card slot, which is why tests empty the log after making
        // a channel and before comparing it.
        channel->setDefaults();
        return channel;
    }

    // Slot 1 qualifies: its automixer card conformed as automixer device.
    void runOnSlot1()
    {
        cardSlots.port(0)->setPortDeviceType(RealCardSlots::AutomixerPortDeviceType);
        // A failed ASSERT leaves just this helper, so the log is emptied only once slot 1 is the
        // device.
        ASSERT_EQ(automixer->automixerDevice(), FirstSlotAutomixer);
        log.take();
    }

    // Logs the channel's signals into the same sequence as the card-slot calls.
    void logSignals(InputChannel &channel)
    {
        // Connected without a context object, the lambda runs directly inside the emit. That puts
        // its entry at its true place among the card-slot calls.
        QObject::connect(&channel, &IChannel::stereoModeChanged, [this](ChannelMode mode) {
            log.add(QStringLiteral("stereoModeChanged %1").arg(mode));
        });
        QObject::connect(&channel, &IInputChannel::automixModeForEngineChanged,
                         [this](AutomixerMode mode, AutomixerDevice device) {
                             // Enums are written as numbers: "engine 1 2" is MixerA on the second
                             // slot, and "engine 0 1" is MixerOff on the first.
                             log.add(QStringLiteral("engine %1 %2").arg(mode).arg(device));
                         });
    }

    // Declaration order matters here, since members are built top down and destroyed bottom up.
    // The state comes before everything that points to it, the log before the requests, the
    // automixer before the card slots, and insertReturn before the insert that uses it.
    ConsoleState state{nullptr};
    EventLog log;
    std::shared_ptr<Automixer> automixer = std::make_shared<Automixer>(&state);
    // Each new scanner is handed to the automixer, as in the program.
    RealCardSlots cardSlots{automixer};
    AutomixerRequestLog requests{log};
    std::shared_ptr<FakeGangControllerFactory> gangs = std::make_shared<FakeGangControllerFactory>();
    std::shared_ptr<IMeter> meter = std::make_shared<TestMeter>();
    FakeReceiver receiver;
    // Separate from the channel's own receiver, so modes passed on through the recording insert
    // can be told from those sent to the sockets.
    FakeReceiver insertReturn;
    // Numbered for channel 5 at address 4, the one most tests make, though makeChannel() hands it
    // to channels of other numbers as well.
    Insert recordingInsert{
        &state,      "/channel/4/insert/2", 4,      5, InputChannelType, RecordingInsert, 2,
        SessionOnly, &insertReturn,         nullptr};
};

TEST_F(InputChannelTest, DefaultsAndIdentity)
{
    auto channel = makeChannel(12, automixer);
    EXPECT_EQ(channel->name(), "Input 12");
    EXPECT_EQ(channel->addressNumber(), 11);
    EXPECT_EQ(channel->channelNumber(), 12);
    EXPECT_EQ(channel->channelType(), InputChannelType);
    EXPECT_EQ(channel->memberChannelType(), InputChannelType);
    EXPECT_EQ(channel->dataScope(), PerSnapshot);
    EXPECT_EQ(channel->stereoMode(), Mono);
    EXPECT_EQ(channel->faderGain(), -150.0f);
    EXPECT_EQ(channel->automixMode(), MixerOff);
    EXPECT_EQ(channel->automixWeight(), 0.0f);
    EXPECT_FALSE(channel->automixerActive());
    EXPECT_EQ(channel->automixerMeter(), meter);
    EXPECT_EQ(channel->receiver(), &receiver);
    EXPECT_EQ(channel->recordingInsert(), &recordingInsert);
    EXPECT_EQ(channel->copyableReceiver(), &receiver);
    EXPECT_EQ(channel->copyableRecordingInsert(), &recordingInsert);
    EXPECT_TRUE(channel->copyProperties().automixer);
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(gangs->made.size(), 1u);
    EXPECT_EQ(gangs->made[0]->leaves, 1) << "defaults leave the gang";

    // Names are cut to 18 characters: of these 24, the text up to "twenty-f" is kept.
    channel->setName("A name of twenty-four ch");
    EXPECT_EQ(channel->name(), "A name of twenty-f");
}

// Choosing a mixer is not enough to join; the mixer must also be enabled. The device is set up
// first, so the mixer is the one condition still open.
TEST_F(InputChannelTest, MemberJoinsWhenItsMixerIsEnabled)
{
    runOnSlot1();
    auto channel = makeChannel(5, automixer);
    QSignalSpy active(channel.get(), &IInputChannel::automixerActiveChanged);
    log.take();

    channel->automixModeProperty.set(MixerA, false, 0);
    EXPECT_FALSE(channel->automixerActive());
    EXPECT_EQ(channel->automixModeForEngine(), MixerOff);
    EXPECT_THAT(log.take(), IsEmpty()) << "mixer A is off";

    automixer->mixerAEnabledProperty.set(true, false, 0);
    EXPECT_TRUE(channel->automixerActive());
    EXPECT_EQ(channel->automixModeForEngine(), MixerA);
    EXPECT_EQ(active.count(), 1);
    const auto sent = log.take();
    // Counts one entry instead of comparing the whole log, so other requests caused by the
    // enabling are accepted while a second join request is not.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), QStringLiteral("s1 mode 4 1")), 1);

    automixer->mixerAEnabledProperty.set(false, false, 0);
    EXPECT_FALSE(channel->automixerActive());
    // Leaving sends mode 0 and nothing else; the weight is not sent again.
    EXPECT_THAT(log.take(), ElementsAre("s1 mode 4 0"));
}

TEST_F(InputChannelTest, ModeDecidesTheMixer)
{
    runOnSlot1();
    automixer->mixerAEnabledProperty.set(true, false, 0);
    auto channel = makeChannel(5, automixer);
    log.take();

    struct Case
    {
        AutomixerMode mode;
        bool mixerB;
        AutomixerMode engine;
    };
    // The cases run in order on one channel, each starting from the state the last one left. The
    // first wants mixer B while just A is on and stays out, so another mixer being enabled does
    // not count. In the second the mode is already MixerB, so enabling B is what brings the
    // channel in. In the third A is still on from before the loop.
    const Case cases[] = {{MixerB, false, MixerOff},
                          {MixerB, true, MixerB},
                          {MixerA, true, MixerA},
                          {MixerOff, true, MixerOff}};
    for (const Case &c : cases) {
        automixer->mixerBEnabledProperty.set(c.mixerB, false, 0);
        channel->automixModeProperty.set(c.mode, false, 0);
        EXPECT_EQ(channel->automixModeForEngine(), c.engine) << c.mode << " " << c.mixerB;
        EXPECT_EQ(channel->automixerActive(), c.engine != MixerOff);
    }
}

// The reverse order of the other tests: mixer and mode are set while there is no device.
// runOnSlot1() touches nothing on the channel, so the join that follows must come from the
// automixer's device change.
TEST_F(InputChannelTest, NoDeviceNoMember)
{
    automixer->mixerAEnabledProperty.set(true, false, 0);
    auto channel = makeChannel(5, automixer);
    channel->automixModeProperty.set(MixerA, false, 0);
    EXPECT_FALSE(channel->automixerActive());
    EXPECT_EQ(channel->automixModeForEngine(), MixerOff);

    runOnSlot1();
    EXPECT_TRUE(channel->automixerActive()) << "the device change recomputes";
}

TEST_F(InputChannelTest, StereoLeavesTheAutomixerBeforeItIsAnnounced)
{
    runOnSlot1();
    automixer->mixerAEnabledProperty.set(true, false, 0);
    auto channel = makeChannel(5, automixer);
    channel->automixModeProperty.set(MixerA, false, 0);
    logSignals(*channel);
    log.take();

    channel->stereoModeProperty.set(Stereo, false, 0);
    // The channel is out of the automixer, for the engine as well as the card, before the first
    // stereoModeChanged. A listener to that signal therefore already finds it inactive.
    EXPECT_THAT(log.take(),
                ElementsAre("engine 0 1", "s1 mode 4 0", "stereoModeChanged 1", "stereoModeChanged 1"));
    EXPECT_FALSE(channel->automixerActive());
    // Keeping the mode is what lets the channel rejoin below without anyone choosing the mixer
    // again.
    EXPECT_EQ(channel->automixMode(), MixerA) << "the mode is kept";

    // Stereo never joins, whatever the mixer does.
    automixer->mixerAEnabledProperty.set(false, false, 0);
    automixer->mixerAEnabledProperty.set(true, false, 0);
    log.take();
    EXPECT_FALSE(channel->automixerActive());

    channel->stereoModeProperty.set(Mono, false, 0);
    // Going back, the order turns round: the first stereoModeChanged comes while the channel is
    // still out, then it joins, and the second comes once it is in. The card gets the mode again
    // but no weight.
    EXPECT_THAT(log.take(),
                ElementsAre("stereoModeChanged 0", "engine 1 1", "s1 mode 4 1", "stereoModeChanged 0"));
    EXPECT_TRUE(channel->automixerActive());
}

TEST_F(InputChannelTest, StereoModeReachesReceiverAndRecordingInsert)
{
    auto channel = makeChannel(5, automixer);
    // Making the channel also sets its defaults, and modes passed on by that must not count below.
    receiver.modes.clear();
    insertReturn.modes.clear();

    channel->stereoModeProperty.set(Stereo, false, 0);
    channel->stereoModeProperty.set(LCR, false, 0);
    EXPECT_EQ(channel->stereoMode(), Stereo) << "LCR is for the master only";
    // Over both calls each receiver sees Stereo exactly twice and no LCR, so the mode that is not
    // allowed does not get past the channel.
    EXPECT_THAT(receiver.modes, ElementsAre(Stereo, Stereo));
    EXPECT_THAT(insertReturn.modes, ElementsAre(Stereo, Stereo));
}

// The weight is held between -100 and 20: 25 becomes 20 and -120 becomes -100. The limited value,
// not the requested one, is what the card, the signal and the getter give.
TEST_F(InputChannelTest, WeightIsClampedAndAlwaysHandedOver)
{
    runOnSlot1();
    auto channel = makeChannel(5, automixer);
    QSignalSpy weights(channel.get(), &IInputChannel::automixWeightChanged);
    log.take();

    channel->automixWeightProperty.set(25.0f, false, 0);
    EXPECT_EQ(channel->automixWeight(), 20.0f);
    channel->automixWeightProperty.set(-120.0f, false, 0);
    EXPECT_EQ(channel->automixWeight(), -100.0f);
    EXPECT_THAT(log.take(), ElementsAre("s1 weight 4 20", "s1 weight 4 -100")) << "not a member, still sent";
    ASSERT_EQ(weights.count(), 2);
    EXPECT_EQ(weights.at(1).at(0).toFloat(), -100.0f);
}

TEST_F(InputChannelTest, DeviceChangeResendsTheMember)
{
    // Slot 2 is made ready before slot 1, so a second device is waiting when card 0 is removed.
    // With both ready the automixer still picks the first slot, as runOnSlot1() asserts.
    RealCardSlots::setUpSilently(*cardSlots.scanner(1), std::nullopt, RealCardSlots::AutomixerPortDeviceType);
    runOnSlot1();
    automixer->mixerAEnabledProperty.set(true, false, 0);
    auto member = makeChannel(5, automixer);
    member->automixModeProperty.set(MixerA, false, 0);
    member->automixWeightProperty.set(-6.0f, false, 0);
    // Its mode stays MixerOff, to show what a channel outside the automixer sends on a device
    // change. It appears in the log as address 5.
    auto other = makeChannel(6, automixer);
    logSignals(*member);
    log.take();

    cardSlots.removeCard(0);
    EXPECT_EQ(automixer->automixerDevice(), SecondSlotAutomixer);
    // A channel out of the automixer sends only its mode.
    EXPECT_THAT(log.take(), ElementsAre("engine 1 2", "s2 mode 4 1", "s2 weight 4 -6", "s2 mode 5 0"));
    EXPECT_TRUE(member->automixerActive());

    // Losing every device takes the member out.
    cardSlots.removeCard(1);
    EXPECT_EQ(automixer->automixerDevice(), NoAutomixerDevice);
    EXPECT_FALSE(member->automixerActive());
    EXPECT_EQ(member->automixModeForEngine(), MixerOff);
}

// No device is set up and no mixer is enabled here, so a reset goes by the mixer a channel has
// chosen and not by whether it is active.
TEST_F(InputChannelTest, WeightResetsFollowTheMixer)
{
    auto a = makeChannel(1, automixer);
    auto b = makeChannel(2, automixer);
    a->automixModeProperty.set(MixerA, false, 0);
    b->automixModeProperty.set(MixerB, false, 0);
    a->automixWeightProperty.set(-10.0f, false, 0);
    b->automixWeightProperty.set(-10.0f, false, 0);

    automixer->requestMemberWeightReset(AutomixerB);
    EXPECT_EQ(a->automixWeight(), -10.0f);
    EXPECT_EQ(b->automixWeight(), 0.0f);
    // Back to a value other than 0, so that the reset of mixer A can show that it leaves this
    // channel alone.
    b->automixWeightProperty.set(-10.0f, false, 0);

    automixer->requestMemberWeightReset(AutomixerA);
    EXPECT_EQ(a->automixWeight(), 0.0f);
    EXPECT_EQ(b->automixWeight(), -10.0f);

    // Both weights must differ from 0 before the common reset; b still has its -10.
    a->automixWeightProperty.set(-10.0f, false, 0);
    automixer->requestAllMemberWeightsReset();
    EXPECT_EQ(a->automixWeight(), 0.0f);
    EXPECT_EQ(b->automixWeight(), 0.0f);
}

TEST_F(InputChannelTest, DefaultsTakeAMemberOut)
{
    runOnSlot1();
    automixer->mixerAEnabledProperty.set(true, false, 0);
    auto channel = makeChannel(5, automixer);
    channel->automixModeProperty.set(MixerA, false, 0);
    channel->automixWeightProperty.set(-3.0f, false, 0);
    log.take();

    channel->setDefaults();
    EXPECT_EQ(channel->automixMode(), MixerOff);
    EXPECT_EQ(channel->automixWeight(), 0.0f);
    EXPECT_FALSE(channel->automixerActive());
    // One request each, with the mode first: the channel is out of the mixer before its weight
    // goes back to 0.
    EXPECT_THAT(log.take(), ElementsAre("s1 mode 4 0", "s1 weight 4 0"));
}

// The target uses the fixture's receiver and insert, while the source has its own, so the recorded
// pointer shows the direction of the copy. That is also why the source is built by hand, as
// makeChannel() would give both the same ones.
TEST_F(InputChannelTest, CopyTakesSocketsRecordingInsertAndAutomixer)
{
    auto target = makeChannel(1, automixer);
    FakeReceiver otherReceiver;
    FakeReceiver otherReturn;
    Insert otherInsert{&state,      "/channel/1/insert/2", 1,      2, InputChannelType, RecordingInsert, 2,
                       SessionOnly, &otherReturn,          nullptr};
    InputChannel source(&state, 1, 2, &otherReceiver, nullptr, nullptr, nullptr, nullptr, nullptr,
                        &otherInsert, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, gangs, automixer,
                        nullptr);
    source.setDefaults();
    source.automixModeProperty.set(MixerB, false, 0);
    source.automixWeightProperty.set(-7.0f, false, 0);
    otherInsert.setEnabled(true);
    otherInsert.setSendTrim(4.0f);

    std::vector<int> modeOrigins;
    std::vector<int> weightOrigins;
    // The recorders note the origin of each change. Added before the empty copy, they would also
    // show a change made by it.
    target->automixModeProperty.addObserver(new OriginRecorder<AutomixerMode>(modeOrigins));
    target->automixWeightProperty.addObserver(new OriginRecorder<float>(weightOrigins));

    // Default-made flags select nothing, so the copy must leave mode and receiver untouched.
    ChannelCopyProperties nothing;
    target->copyFrom(&source, nothing, nullptr);
    EXPECT_EQ(target->automixMode(), MixerOff);
    EXPECT_THAT(receiver.copies, IsEmpty());

    ChannelCopyProperties flags = ChannelCopyProperties::forInputChannel();
    // The recording insert has index 2, so the flag of the third insert is what carries its
    // enabled state and send trim over.
    flags.thirdInsert = {true};
    target->copyFrom(&source, flags, nullptr);
    EXPECT_EQ(target->automixMode(), MixerB);
    EXPECT_EQ(target->automixWeight(), -7.0f);
    // Exactly one change each, with origin 1 where direct sets in these tests pass 0.
    EXPECT_THAT(modeOrigins, ElementsAre(1));
    EXPECT_THAT(weightOrigins, ElementsAre(1));
    EXPECT_TRUE(recordingInsert.enabled());
    EXPECT_EQ(recordingInsert.sendTrim(), 4.0f);
    ASSERT_EQ(receiver.copies.size(), 1u);
    EXPECT_EQ(receiver.copies[0].from, &otherReceiver);
    EXPECT_TRUE(receiver.copies[0].flags.any());

    // Its own face copies nothing.
    target->automixModeProperty.set(MixerA, false, 0);
    target->copyFrom(target.get(), ChannelCopyProperties::forInputChannel(), nullptr);
    EXPECT_EQ(target->automixMode(), MixerA);
    // The mode would be MixerA even after a copy onto itself, so the unchanged count is what shows
    // that nothing was copied.
    EXPECT_EQ(receiver.copies.size(), 1u);
}

// With all blocks, the automixer and the gang factory null, each call below must return without
// touching them. The channel stays out although its mode is MixerA, as there is no mixer to join.
TEST_F(InputChannelTest, WithoutAutomixerOrBlocksNothingBreaks)
{
    InputChannel channel(&state, 0, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    channel.setDefaults();
    channel.automixModeProperty.set(MixerA, false, 0);
    channel.automixWeightProperty.set(5.0f, false, 0);
    channel.stereoModeProperty.set(Stereo, false, 0);
    channel.stereoModeProperty.set(Mono, false, 0);
    channel.onAutomixerDeviceChanged();
    // A null source must be accepted even with the copy flags set.
    channel.copyFrom(nullptr, ChannelCopyProperties::forInputChannel(), nullptr);
    EXPECT_FALSE(channel.automixerActive());
    EXPECT_EQ(channel.automixModeForEngine(), MixerOff);
    EXPECT_EQ(channel.automixerMeter(), nullptr);
    EXPECT_EQ(channel.gangController(), nullptr);
}

// A recall writes mode, weight and stereo mode from a pool thread while the GUI thread
// reads the automixer state; the card slot is only ever called on the automixer's thread.
TEST_F(InputChannelTest, RecallFromAPoolThread)
{
    runOnSlot1();
    automixer->mixerAEnabledProperty.set(true, false, 0);
    auto channel = makeChannel(5, automixer);

    std::atomic<bool> done{false};
    // The task uses the test's locals by reference, so the test must not end before waitForDone()
    // returns.
    QThreadPool::globalInstance()->start([&] {
        // Mode, weight and stereo mode change at different rhythms: i = 1 gives MixerA, -1 and
        // Mono, which may join, while i = 3 gives MixerA, -3 and Stereo, which may not. Weights
        // run from 0 to -49, inside the limits, so none is clamped.
        for (int i = 0; i < 500; ++i) {
            channel->automixModeProperty.set(i % 2 ? MixerA : MixerOff, false, Orvenna::Common::LoadedOrigin);
            channel->automixWeightProperty.set(float(-(i % 50)), false, Orvenna::Common::LoadedOrigin);
            channel->stereoModeProperty.set(i % 3 ? Mono : Stereo, false, Orvenna::Common::LoadedOrigin);
        }
        // Fixes the end state. The loop stops at i = 499 with Mono, MixerA and -49, so -9 is the
        // value that marks these writes. The weight goes last because it is expected as the last
        // log entry.
        channel->stereoModeProperty.set(Mono, false, Orvenna::Common::LoadedOrigin);
        channel->automixModeProperty.set(MixerA, false, Orvenna::Common::LoadedOrigin);
        channel->automixWeightProperty.set(-9.0f, false, Orvenna::Common::LoadedOrigin);
        done = true;
    });
    while (!done) {
        const bool active = channel->automixerActive();
        const AutomixerMode engine = channel->automixModeForEngine();
        // Mixer B is not chosen by anyone, so these two values are possible at any moment. The two
        // reads are not compared, since the pool thread may write between them.
        EXPECT_TRUE(engine == MixerOff || engine == MixerA);
        (void)active;
        // Delivers calls the pool thread has queued for objects living on this thread.
        QCoreApplication::processEvents();
    }
    QThreadPool::globalInstance()->waitForDone();
    // Calls queued after the loop's last pass are still waiting and are delivered here, before the
    // results are read.
    QCoreApplication::processEvents();

    EXPECT_FALSE(requests.calledOffOwnerThread);
    EXPECT_TRUE(channel->automixerActive());
    EXPECT_EQ(channel->automixModeForEngine(), MixerA);
    const auto sent = log.take();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "s1 weight 4 -9");
    // Checks just that the join was requested, not how often or where, which the switching in the
    // loop leaves open.
    EXPECT_NE(std::find(sent.rbegin(), sent.rend(), QStringLiteral("s1 mode 4 1")), sent.rend());
}

} // namespace

namespace {

// Every block of an input strip, made by hand, with sends to a real aux bus.
struct FullStrip
{
    // Takes the zero-based address n and derives the one-based number, so n = 0 gives "/channel/0"
    // and Input 1. Blocks are built first and handed to the channel at the end.
    FullStrip(ConsoleState &state, MeterFactory &meters, quint16 n, IBus *aux,
              const std::shared_ptr<TestKinds::FakeGangControllerFactory> &gangs,
              const std::shared_ptr<IAutomixer> &automixer)
    {
        const QString base = QStringLiteral("/channel/%1").arg(n);
        const quint16 number = n + 1;
        input = new Input(&state, base + "/input", n, number, InputChannelType,
                          meters.createStereoMeter(base + "/input"), &root);
        valvix = new Valvix(&state, n, number, InputChannelType, meters.createStereoMeter(base + "/valvix"),
                            &root);
        output = new Output(&state, base + "/output", n, number, InputChannelType, nullptr,
                            meters.createStereoMeter(base + "/output"), &root);
        pre = new Insert(&state, base + "/insert/0", n, number, InputChannelType, PreInsert, 0, PerSnapshot,
                         nullptr, nullptr, &root);
        post = new Insert(&state, base + "/insert/1", n, number, InputChannelType, PostInsert, 1, PerSnapshot,
                          nullptr, nullptr, &root);
        // Unlike the two inserts above, this one is SessionOnly instead of PerSnapshot.
        recording = new Insert(&state, base + "/insert/2", n, number, InputChannelType, RecordingInsert, 2,
                               SessionOnly, nullptr, nullptr, &root);
        QVector<IEqualiserBand *> bands;
        for (quint8 b = 0; b < 4; ++b) {
            const QString address = base + QStringLiteral("/eq/band/%1").arg(b);
            bands.append(new EqualiserBand(address, n, number, InputChannelType, b,
                                           EqualiserBand::allowedTypesFor(b), meters.createMeter(address),
                                           &state, &root));
        }
        auto *filters = new Passband(ChannelFiltersPassband, number, InputChannelType, base + "/filter",
                                     20.0f, 20000.0f, &state, &root);
        equaliser = new Equaliser(n, number, InputChannelType, bands, filters, nullptr, &state, &root);
        const QString dynamics = base + "/dynamics";
        // Processors are made without a parent and passed straight to the block that uses them.
        // The lambda refers to constructor arguments and is used only in here.
        auto processor = [&](DynamicsType type, quint16 band, const QString &address) {
            return new DynamicsProcessor(&state, n, number, InputChannelType, type, band, address,
                                         meters.createMeter(address), nullptr);
        };
        // The processors are passed in the order 0, 2, 1. In each call the band number and the end
        // of the address have to agree.
        multiBand =
            new MultiBandDynamics(&state, dynamics, n, number, InputChannelType,
                                  processor(MultiBandDynamicsType, 0, dynamics + "/band/0"),
                                  processor(MultiBandDynamicsType, 2, dynamics + "/band/2"),
                                  processor(MultiBandDynamicsType, 1, dynamics + "/band/1"),
                                  new Passband(MultiBandFiltersPassband, number, InputChannelType,
                                               dynamics + "/filter", 20.0f, 20000.0f, &state, nullptr),
                                  meters.createMeter(dynamics), &root);
        const QString keyedAddress = base + "/gate";
        keyed = new KeyedDynamics(&state, keyedAddress, n, number, InputChannelType,
                                  processor(KeyedDynamicsType, 0, keyedAddress),
                                  new Passband(KeyFiltersPassband, number, InputChannelType,
                                               keyedAddress + "/filter", 20.0f, 20000.0f, &state, nullptr),
                                  nullptr, &root);
        panner = new Panner(&state, n, n, number, InputChannelType, 0, &root);
        sends = new ChannelBusSends(&root);
        // The strip's single send, to the bus that busSendFor(0) finds.
        send = new ChannelBusSend(&state, base + "/send/0", n, InputChannelType, number, aux, nullptr, &root);
        sends->addSend(send);
        channel = std::make_unique<InputChannel>(&state, n, number, &receiver, input, valvix, output, pre,
                                                 post, recording, equaliser, multiBand, keyed, panner, sends,
                                                 nullptr, gangs, automixer, nullptr);
    }

    // Parent of the blocks that are given &root, which it deletes with itself. The channel is
    // declared last and so is destroyed before root and the blocks it points to.
    QObject root;
    FakeReceiver receiver;
    Input *input;
    Valvix *valvix;
    Output *output;
    Insert *pre;
    Insert *post;
    Insert *recording;
    Equaliser *equaliser;
    MultiBandDynamics *multiBand;
    KeyedDynamics *keyed;
    Panner *panner;
    ChannelBusSends *sends;
    ChannelBusSend *send;
    std::unique_ptr<InputChannel> channel;
};

TEST_F(InputChannelTest, FullStripsCopyAndFollowTheirStereoMode)
{
    MeterFactory meters(std::make_shared<MeterStore>(), true);
    Bus auxBus(0, AuxOrGroupBusKind);
    BusChannel aux(&state, 64, 1, &auxBus, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, gangs, 16);
    FullStrip first(state, meters, 0, &auxBus, gangs, automixer);
    FullStrip second(state, meters, 1, &auxBus, gangs, automixer);
    // The strips do not set their own defaults as makeChannel() does, so this call comes once all
    // of them exist. The name check that follows shows that the channel is set up.
    state.applySessionDefaults();
    ASSERT_EQ(first.channel->name(), "Input 1");
    ASSERT_EQ(first.channel->busSendFor(0), first.send);

    // Stereo-only polarity is undone when the strip goes back to mono.
    first.channel->stereoModeProperty.set(Stereo, false, 0);
    first.input->setPolarity(PolarityLeftReversed);
    // Makes sure that the stereo polarity was really accepted; otherwise the check for normal
    // polarity after the return to mono would prove nothing.
    ASSERT_EQ(first.input->currentPolarity(), PolarityLeftReversed);
    first.channel->stereoModeProperty.set(Mono, false, 0);
    EXPECT_EQ(first.input->currentPolarity(), PolarityNormal);

    first.input->setTrim(12.0f);
    first.send->setGain(-6.0f);
    first.send->setEnabled(true);
    // No mixer is enabled, so what the copy carries over is the chosen mode, not an active
    // membership.
    first.channel->automixModeProperty.set(MixerA, false, 0);
    first.channel->setName("Kick");
    second.channel->copyFrom(first.channel.get(), ChannelCopyProperties::forInputChannel(), nullptr);

    EXPECT_EQ(second.channel->name(), "Kick");
    EXPECT_EQ(second.input->trim(), 12.0f);
    EXPECT_EQ(second.send->gain(), -6.0f);
    EXPECT_TRUE(second.send->enabled());
    EXPECT_EQ(second.channel->automixMode(), MixerA);

    // The aux bus strip turned group: the sends follow it.
    aux.setBusMode(GroupBusMode);
    EXPECT_TRUE(second.send->isBusInGroupOrMasterMode());
    EXPECT_EQ(second.send->busName(), "Aux 1");
}

} // namespace
