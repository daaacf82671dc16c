/*
 * Exercises what channels have in common (gain, name, stereo mode, mute, solo, control groups,
 * loads, copying, defaults and gang identity) on test strips and groups that share one
 * ConsoleState. The fixture's factory makes fake gang controllers, whose lead the tests set and
 * whose recorded touches and leaves they read. Processing blocks are built outside a strip and
 * handed to it as pointers in StripBlocks. Many tests apply the session defaults once before they
 * attach a spy, because the first defaults announce even unchanged values. Where the order of
 * signals matters, handlers append to one shared list instead of separate spies.
 */
#include "tests/model/TestChannelKinds.h"
#include "tests/support/RecordingObservers.h"

#include "model/ConsoleState.h"
#include "model/blocks/ChannelBusSend.h"
#include "model/blocks/ChannelBusSends.h"
#include "model/blocks/DynamicsProcessor.h"
#include "model/blocks/Equaliser.h"
#include "model/blocks/Input.h"
#include "model/blocks/Insert.h"
#include "model/blocks/KeyedDynamics.h"
#include "model/blocks/MultiBandDynamics.h"
#include "model/blocks/Panner.h"
#include "model/blocks/Passband.h"
#include "model/blocks/Valvix.h"
#include "model/channels/Bus.h"
#include "model/channels/ISoloBus.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace OrvennaCore;
using namespace TestKinds;
using Orvenna::Common::ValueChangeOrigin;
using Orvenna::Core::ChannelCopyProperties;
using Orvenna::Core::ChannelMode;

// Keeps each call with its channel and state in the order of arrival, so a test can tell a solo
// from the unsolo that follows it.
class RecordingSoloBus : public ISoloBus
{
public:
    std::vector<std::pair<ISoloable *, bool>> calls;
    void soloChanged(ISoloable *channel, bool soloed) override { calls.emplace_back(channel, soloed); }
};

class ChannelTemplateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy stores signal arguments as QVariant, which needs these enums known to the
        // meta-type system. The tests read them back, as with value<GangingMode>() on the second
        // argument of mutedChanged.
        qRegisterMetaType<GangingMode>();
        qRegisterMetaType<ChannelMode>();
        qRegisterMetaType<SoloBusType>();
    }

    // Later defaults announce only changes, like a running session.
    void leaveInitialDefaults() { state.applySessionDefaults(); }

    // The index follows the order in which the factory made its controllers, so 0 belongs to the
    // first strip built with it. An index beyond the last one throws from at() rather than handing
    // out a bad reference.
    FakeGangController &controllerOf(int index) { return *factory->made.at(index); }

    // Both are fixture members and so outlive the strips and groups, which are locals of the test
    // bodies and keep using the state.
    ConsoleState state{nullptr};
    std::shared_ptr<FakeGangControllerFactory> factory = std::make_shared<FakeGangControllerFactory>();
};

// ---- fader gain and total gain ----

TEST_F(ChannelTemplateTest, TotalGainIsAnnouncedBeforeTheFaderGain)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();

    // Both handlers write to the same list. Two separate spies would count the signals but could
    // not show that the total comes first.
    std::vector<std::string> order;
    float delta = 0.0f;
    QObject::connect(&strip, &IChannel::totalGainChanged,
                     [&](float total) { order.push_back("total " + std::to_string(int(total))); });
    QObject::connect(&strip, &IChannel::faderGainChanged, [&](float gain, float change) {
        order.push_back("fader " + std::to_string(int(gain)));
        delta = change;
    });

    strip.setFaderGain(-10.0f);

    EXPECT_THAT(order, ::testing::ElementsAre("total -10", "fader -10"));
    // The change is measured from the default of -150: -10 - (-150) = 140.
    EXPECT_FLOAT_EQ(delta, 140.0f);
}

TEST_F(ChannelTemplateTest, FaderGainIsClampedAndEqualValuesAreSilent)
{
    struct Case
    {
        float set;
        float stored;
    };
    // The stored gain stays between -150 and 10. NaN has no place in that range and ends at the
    // lower limit, so it cannot spread into the total gain.
    const Case cases[] = {
        {25.0f, 10.0f},
        {-400.0f, -150.0f},
        {std::numeric_limits<float>::quiet_NaN(), -150.0f},
        {-3.5f, -3.5f},
    };
    for (const Case &c : cases) {
        TestStrip strip(&state, InputChannelType, 1, factory);
        // Starting at 0 makes each case a real change. A strip that already held -150 would pass
        // the two cases that end there even if the call did nothing.
        strip.setFaderGain(0.0f);
        strip.setFaderGain(c.set);
        EXPECT_FLOAT_EQ(strip.faderGain(), c.stored) << c.set;
        // The spy is attached after the gain has been stored, so it counts only the repeat. The
        // repeat passes the clamped value, not the one first asked for.
        QSignalSpy spy(&strip, &IChannel::faderGainChanged);
        strip.setFaderGain(c.stored);
        EXPECT_EQ(spy.count(), 0) << c.set;
    }
}

TEST_F(ChannelTemplateTest, TouchedFaderRefusesLoadedValues)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    strip.setFaderGain(-20.0f);

    strip.setFaderTouched(true);
    QSignalSpy spy(&strip, &IChannel::totalGainChanged);
    // While the fader is touched, a value that comes from a load is dropped whole: the gain stays
    // at -20 and no total is announced. After the release the same load goes through.
    strip.faderGainProperty.set(0.0f, true, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(strip.faderGain(), -20.0f);
    EXPECT_EQ(spy.count(), 0);
    // The touch is also passed on to the gang controller, once for the press and, further down,
    // once for the release.
    EXPECT_THAT(controllerOf(0).touches, ::testing::ElementsAre(true));

    strip.setFaderTouched(false);
    strip.faderGainProperty.set(0.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(strip.faderGain(), 0.0f);
    EXPECT_THAT(controllerOf(0).touches, ::testing::ElementsAre(true, false));
}

TEST_F(ChannelTemplateTest, TouchStopsARunningCrossfade)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    // The first step both starts the crossfade and writes its value, so the gain is -40 from here
    // on.
    ASSERT_TRUE(strip.faderGainProperty.crossfadeStep(0.0f, -40.0f));
    strip.setFaderTouched(true);
    strip.setFaderTouched(false);
    // Letting go does not revive the crossfade. The later step reports false and its -20 is not
    // written, which leaves the -40 of the first step.
    EXPECT_FALSE(strip.faderGainProperty.crossfadeStep(0.5f, -20.0f));
    EXPECT_FLOAT_EQ(strip.faderGain(), -40.0f);
}

TEST_F(ChannelTemplateTest, AnotherGangLeaderLocksTheFader)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    strip.setFaderGain(-20.0f);
    // The factory noted which channel it made controller 0 for. Without this check, the lead set
    // below could belong to some other channel's controller.
    ASSERT_EQ(factory->members.at(0), &strip);

    // Lead 2 locks the fader and lead 1 does not. Under the lock setFaderGain() keeps -20 and is
    // silent on both signals, so listeners never see a value that was refused.
    controllerOf(0).lead = 2;
    EXPECT_TRUE(strip.gangLocked());
    QSignalSpy total(&strip, &IChannel::totalGainChanged);
    QSignalSpy fader(&strip, &IChannel::faderGainChanged);
    strip.setFaderGain(-10.0f);
    EXPECT_FLOAT_EQ(strip.faderGain(), -20.0f);
    EXPECT_EQ(total.count(), 0);
    EXPECT_EQ(fader.count(), 0);

    controllerOf(0).lead = 1;
    EXPECT_FALSE(strip.gangLocked());
    strip.setFaderGain(-10.0f);
    EXPECT_FLOAT_EQ(strip.faderGain(), -10.0f);
}

TEST_F(ChannelTemplateTest, GangLockFollowsTheLeadState)
{
    struct Case
    {
        int lead;
        bool acceptsLoads;
    };
    // Lead 0 lets a crossfade run on and accepts loads; leads 1 and 2 both stop the crossfade and
    // refuse loads. This is stricter than gangLocked(), which is false for lead 1, so a user can
    // still move a fader that loads may not.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        TestStrip strip(&state, InputChannelType, 1, factory);
        // A crossfade has to be running first, or there would be nothing for updateGangLock() to
        // stop.
        strip.faderGainProperty.crossfadeStep(0.0f, -30.0f);
        // The factory lives through the whole loop and collects a controller per round, so the one
        // for this strip is the last, not the first.
        factory->made.back()->lead = c.lead;
        QSignalSpy spy(&strip, &IGangableChannel::gangLockChanged);
        strip.updateGangLock();
        // The signal comes once in each case, also for lead 0, where nothing gets locked.
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(strip.faderGainProperty.acceptsLoads(), c.acceptsLoads) << c.lead;
        EXPECT_EQ(strip.faderGainProperty.crossfadeRunning(), c.lead == 0) << c.lead;
    }
}

TEST_F(ChannelTemplateTest, TotalGainAddsTheControlGroups)
{
    struct Case
    {
        float fader;
        std::vector<float> groups;
        float total;
    };
    // The total is the fader plus the gains of all joined groups: -20 + 5 - 3 = -18. It has a
    // floor but not the fader's upper limit: -140 - 20 stops at -150, while 10 + 10 + 10 gives 30.
    // A fader at -150 stays there even with a group at 10, so a closed fader cannot be opened by
    // its groups.
    const Case cases[] = {
        {-150.0f, {10.0f}, -150.0f},
        {10.0f, {10.0f, 10.0f}, 30.0f},
        {-20.0f, {5.0f, -3.0f}, -18.0f},
        {-140.0f, {-20.0f}, -150.0f},
        {0.0f, {}, 0.0f},
    };
    for (const Case &c : cases) {
        TestStrip strip(&state, InputChannelType, 1, factory);
        // The strip is given plain pointers to the groups. Holding each group through a unique_ptr
        // keeps its address fixed while the vector grows.
        std::vector<std::unique_ptr<TestGroup>> groups;
        for (float gain : c.groups) {
            groups.push_back(std::make_unique<TestGroup>(&state, ushort(groups.size())));
            groups.back()->setFaderGain(gain);
            strip.joinControlGroup(groups.back().get());
        }
        strip.setFaderGain(c.fader);
        EXPECT_FLOAT_EQ(strip.totalGain(), c.total) << c.fader;
    }
}

TEST_F(ChannelTemplateTest, OffsetBeyondTheClampLeavesTheTotalAtTheClamp)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    strip.setFaderGain(10.0f);
    QSignalSpy spy(&strip, &IChannel::totalGainChanged);

    // The offset is stored in full, 10 + 5 = 15, and the call returns the 5 it applied. Readers
    // and the announced total still get the clamped 10.
    EXPECT_FLOAT_EQ(strip.offsetFaderGain(5.0f), 5.0f);

    EXPECT_FLOAT_EQ(strip.totalGain(), 10.0f);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy[0][0].toFloat(), 10.0f);
    EXPECT_FLOAT_EQ(strip.currentFaderGain(), 10.0f);
    // The unclamped store keeps the gang spacing: an offset back lands where it came from.
    strip.offsetFaderGain(-5.0f);
    // The store is back at 10 after 15 - 5. Had the first offset been clamped when stored, this
    // read would already give 5; as it is, only the next offset brings the fader there.
    EXPECT_FLOAT_EQ(strip.faderGain(), 10.0f);
    strip.offsetFaderGain(-5.0f);
    EXPECT_FLOAT_EQ(strip.faderGain(), 5.0f);
}

TEST_F(ChannelTemplateTest, GroupGainChangesReachTheMember)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    strip.setFaderGain(-10.0f);
    strip.joinControlGroup(&group);

    std::vector<std::string> order;
    QObject::connect(&strip, &IChannel::controlGroupGainChanged,
                     [&](float gain) { order.push_back("group " + std::to_string(int(gain))); });
    QObject::connect(&strip, &IChannel::totalGainChanged,
                     [&](float total) { order.push_back("total " + std::to_string(int(total))); });
    // The member hears of its group's gain first and of the resulting total second: -10 - 4 = -14.
    group.setFaderGain(-4.0f);
    EXPECT_THAT(order, ::testing::ElementsAre("group -4", "total -14"));

    strip.leaveControlGroup(&group);
    // Leaving may itself announce gains, so the list is emptied after it. Anything that appears
    // from here on would come from the group the strip has left.
    order.clear();
    group.setFaderGain(3.0f);
    EXPECT_TRUE(order.empty());
    EXPECT_FLOAT_EQ(strip.totalGain(), -10.0f);
}

// ---- name and stereo mode ----

TEST_F(ChannelTemplateTest, NamesAreCutTo18Characters)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    QSignalSpy spy(&strip, &IChannel::nameChanged);

    strip.setName(QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    EXPECT_EQ(strip.name(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    // The new name is cut before it is compared. These 22 characters shorten to the same 18
    // already stored, so neither this call nor the next announces anything and the count stays at
    // 1.
    strip.setName(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
    strip.setName(QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ChannelTemplateTest, FirstDefaultsAnnounceAnUnchangedName)
{
    TestStrip strip(&state, InputChannelType, 4, factory);
    // The strip already carries its default name. The first session defaults announce it all the
    // same, so that listeners get a starting value; the second ones find no change and are silent.
    strip.setName(QStringLiteral("Strip 4"));
    QSignalSpy spy(&strip, &IChannel::nameChanged);
    state.applySessionDefaults();
    EXPECT_EQ(spy.count(), 1);
    state.applySessionDefaults();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(strip.name(), QStringLiteral("Strip 4"));
}

TEST_F(ChannelTemplateTest, ThreeChannelModesOnlyOnTheMaster)
{
    struct Case
    {
        ChannelType type;
        ChannelMode requested;
        ChannelMode result;
    };
    const Case cases[] = {
        {InputChannelType, Orvenna::Core::LCR, Orvenna::Core::Stereo},
        {InputChannelType, Orvenna::Core::LRM, Orvenna::Core::Stereo},
        {BusChannelType, Orvenna::Core::LCR, Orvenna::Core::Stereo},
        {MatrixChannelType, Orvenna::Core::LRM, Orvenna::Core::Stereo},
        {MasterChannelType, Orvenna::Core::LCR, Orvenna::Core::LCR},
        {MasterChannelType, Orvenna::Core::LRM, Orvenna::Core::LRM},
        {InputChannelType, Orvenna::Core::Mono, Orvenna::Core::Mono},
    };
    for (const Case &c : cases) {
        TestStrip strip(&state, c.type, 1, factory);
        // Each strip starts in Stereo, so a refused mode shows as Stereo still being there. On any
        // type in the table but the master, LCR and LRM are refused, not replaced by a default.
        strip.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
        strip.stereoModeProperty.set(c.requested, false, 0);
        EXPECT_EQ(strip.stereoMode(), c.result) << c.type << " " << c.requested;
    }
}

TEST_F(ChannelTemplateTest, StereoChangeIsAnnouncedByOwnerAndProperty)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    QSignalSpy spy(&strip, &IChannel::stereoModeChanged);
    strip.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    // One accepted change gives two signals, one from the channel and one passed on from its
    // property. Listeners must cope with hearing the same mode twice. The refused LCR below adds
    // none.
    EXPECT_EQ(spy.count(), 2);
    strip.stereoModeProperty.set(Orvenna::Core::LCR, false, 0);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(ChannelTemplateTest, StereoModeOfAChannelWithoutAudio)
{
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    group.setSoloed(true);
    // The return value tells whether the mode was taken: Stereo is, while LRM is refused further
    // down because a group is not the master.
    EXPECT_TRUE(group.applyStereoMode(Orvenna::Core::Stereo));
    EXPECT_EQ(group.stereoMode(), Orvenna::Core::Stereo);
    // Only audio channels give up their solo for a stereo change.
    EXPECT_TRUE(group.soloed());
    EXPECT_FALSE(group.applyStereoMode(Orvenna::Core::LRM));
}

TEST_F(ChannelTemplateTest, StereoChangeUnsolosAnAudioChannel)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    RecordingSoloBus bus;
    strip.addSoloObserver(&bus);
    leaveInitialDefaults();
    strip.setSoloed(true);
    // Attached after the solo, so the spy counts only the unsolo that the stereo change causes.
    QSignalSpy spy(&strip, &ISoloable::soloedChanged);

    strip.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);

    EXPECT_FALSE(strip.soloed());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy[0][0].toBool());
    // The observer gets two calls: true from setSoloed() and false from the stereo change. A solo
    // bus therefore needs no separate notice of stereo changes.
    ASSERT_EQ(bus.calls.size(), 2u);
    EXPECT_FALSE(bus.calls[1].second);

    // The same mode again keeps the solo.
    strip.setSoloed(true);
    // Only a real change of mode drops the solo. Setting Stereo on a strip that is already Stereo
    // leaves it alone.
    strip.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    EXPECT_TRUE(strip.soloed());
}

TEST_F(ChannelTemplateTest, StereoChangeUnderAGroupSoloSetsTheOverride)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    strip.joinControlGroup(&group);
    group.setSoloed(true);
    ASSERT_TRUE(strip.soloed());

    // The solo here comes from the group, so there is no solo of the strip's own to clear. The
    // strip sets itself against the group instead: soloed() turns false while controlGroupSoloed()
    // stays true.
    strip.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    EXPECT_FALSE(strip.soloed());
    EXPECT_TRUE(strip.controlGroupSoloed());
}

// ---- mute with control groups ----

TEST_F(ChannelTemplateTest, OwnMuteIsAnnouncedAsRelative)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    QSignalSpy muted(&strip, &IChannel::mutedChanged);
    QSignalSpy total(&strip, &IChannel::totalMuteEnabledChanged);
    strip.setMuted(true);
    strip.setMuted(true);
    ASSERT_EQ(muted.count(), 1);
    // The second argument tells gang members how to follow. A mute set on the strip goes out as
    // Relative, whereas one that arrives by copyFrom() goes out as Local.
    EXPECT_EQ(muted[0][1].value<GangingMode>(), GangingMode::Relative);
    EXPECT_EQ(total.count(), 1);
    EXPECT_TRUE(strip.totalMuteEnabled());
}

TEST_F(ChannelTemplateTest, GroupMuteAndTheOwnMute)
{
    struct Case
    {
        const char *name;
        bool ownBefore;
        std::vector<bool> userMutes; // while the group mutes
        bool ownAfter;
    };
    // In these rows the strip ends muted only if it was muted before the group and the last press,
    // if there was one, left it on. A mute pressed while the group already mutes does not outlast
    // the group, but an unmute pressed then does.
    const Case cases[] = {
        {"untouched, off", false, {}, false},
        {"untouched, on", true, {}, true},
        {"on and off while grouped", false, {true, false}, false},
        {"on while grouped", false, {true}, false},
        {"off while grouped, was on", true, {false}, false},
        {"on again while grouped, was on", true, {false, true}, true},
    };
    for (const Case &c : cases) {
        TestStrip strip(&state, InputChannelType, 1, factory);
        TestGroup group(&state, 0);
        state.applySessionDefaults();
        // The own mute has to be set before the group mutes, since presses made under the group's
        // mute follow the other rule shown in the table.
        strip.setMuted(c.ownBefore);
        strip.joinControlGroup(&group);

        group.setMuted(true);
        EXPECT_TRUE(strip.controlGroupMuted()) << c.name;
        EXPECT_TRUE(strip.totalMuteEnabled()) << c.name;
        for (bool mute : c.userMutes)
            strip.setMuted(mute);
        // The spies start after the user's presses and see only the group's release. It is
        // announced as a change of the group mute, not of the strip's own mute, even where the
        // total mute goes off with it.
        QSignalSpy mutedSpy(&strip, &IChannel::mutedChanged);
        QSignalSpy groupSpy(&strip, &IChannel::controlGroupMuteChanged);
        group.setMuted(false);

        EXPECT_EQ(strip.muted(), c.ownAfter) << c.name;
        EXPECT_EQ(strip.totalMuteEnabled(), c.ownAfter) << c.name;
        EXPECT_EQ(mutedSpy.count(), 0) << c.name;
        EXPECT_EQ(groupSpy.count(), 1) << c.name;
    }
}

TEST_F(ChannelTemplateTest, AnotherGroupStillMuting)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup first(&state, 0);
    TestGroup second(&state, 1);
    leaveInitialDefaults();
    strip.joinControlGroup(&first);
    strip.joinControlGroup(&second);
    first.setMuted(true);
    second.setMuted(true);

    QSignalSpy spy(&strip, &IChannel::controlGroupMuteChanged);
    first.setMuted(false);
    // The signal stands for all joined groups together. Releasing the first changes nothing for
    // the strip as long as the second still mutes, so only the last release is announced.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(strip.totalMuteEnabled());
    second.setMuted(false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(strip.totalMuteEnabled());
}

TEST_F(ChannelTemplateTest, JoiningAMutedGroupMutes)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    group.setMuted(true);
    QSignalSpy spy(&strip, &IChannel::totalMuteEnabledChanged);
    // The group does not change at this point, so the strip must take over its present mute on
    // joining. Waiting for the group's next signal would leave the strip audible.
    strip.joinControlGroup(&group);
    EXPECT_TRUE(strip.totalMuteEnabled());
    // At least one announcement is required; the exact number is left open.
    EXPECT_GE(spy.count(), 1);

    strip.leaveControlGroup(&group);
    EXPECT_FALSE(strip.totalMuteEnabled());
}

// ---- solo ----

TEST_F(ChannelTemplateTest, SoloReachesObserversInOrder)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    RecordingSoloBus first;
    RecordingSoloBus second;
    strip.addSoloObserver(&first);
    strip.addSoloObserver(&second);
    // Adding the same observer again and adding null must both be harmless. Below, the first bus
    // still gets a single call per change.
    strip.addSoloObserver(&first);
    strip.addSoloObserver(nullptr);
    leaveInitialDefaults();
    // Calls made while the defaults were applied are thrown away, so index 0 is the call made by
    // the solo.
    first.calls.clear();
    second.calls.clear();

    strip.setSoloed(true);
    strip.setSoloed(true);

    ASSERT_EQ(first.calls.size(), 1u);
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_EQ(first.calls[0].first, static_cast<ISoloable *>(&strip));
    EXPECT_TRUE(first.calls[0].second);
    EXPECT_TRUE(strip.ownSoloed());
}

TEST_F(ChannelTemplateTest, UnsoloAgainstAGroupSetsTheOverride)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    strip.joinControlGroup(&group);
    group.setSoloed(true);
    EXPECT_TRUE(strip.soloed());
    // soloed() is the effective state, ownSoloed() only the strip's own press. A solo taken from a
    // group shows in the first and not in the second.
    EXPECT_FALSE(strip.ownSoloed());

    // The strip cannot end the group's solo, so it only sets an override for itself. The group
    // stays soloed and the strip drops out.
    strip.setSoloed(false);
    EXPECT_FALSE(strip.soloed());
    EXPECT_TRUE(strip.controlGroupSoloed());

    // Soloed again by the user: follows the group again.
    strip.setSoloed(true);
    EXPECT_TRUE(strip.soloed());
    // Pressing solo under a soloed group lifts the override and stores no own solo. Otherwise the
    // strip would stay soloed after the group had let go.
    EXPECT_FALSE(strip.ownSoloed());

    // The group solos anew: the override is dropped.
    strip.setSoloed(false);
    // The override lasts only for the group solo it was set against. After the group goes off and
    // on again the strip follows once more, with a single announcement of true.
    group.setSoloed(false);
    QSignalSpy spy(&strip, &ISoloable::soloedChanged);
    group.setSoloed(true);
    EXPECT_TRUE(strip.soloed());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy[0][0].toBool());
}

TEST_F(ChannelTemplateTest, SoloTargetBusChangeUnsolos)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    strip.setSoloed(true);
    QSignalSpy spy(&strip, &ISoloable::soloTargetBusChanged);
    // Moving to another solo bus drops the solo, so the strip is not left soloed towards a bus it
    // has just left. Choosing the same bus again is silent.
    strip.setSoloTargetBus(SecondSoloBus);
    strip.setSoloTargetBus(SecondSoloBus);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(strip.soloTargetBus(), SecondSoloBus);
    EXPECT_FALSE(strip.soloed());

    strip.setDefaults();
    EXPECT_EQ(strip.soloTargetBus(), FirstSoloBus);
    // The second signal comes from the defaults, which bring the target back to FirstSoloBus.
    EXPECT_EQ(spy.count(), 2);
}

// ---- membership ----

TEST_F(ChannelTemplateTest, JoinAndLeaveTellTheGroupOnce)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    QSignalSpy inGroup(&strip, &IChannel::inControlGroupChanged);

    // Joining twice or joining null must not reach the group again. One entry in the group's list
    // per strip is what lets a single leave remove it completely.
    strip.joinControlGroup(&group);
    strip.joinControlGroup(&group);
    strip.joinControlGroup(nullptr);
    EXPECT_EQ(group.adds, 1);
    EXPECT_THAT(group.members,
                ::testing::ElementsAre(static_cast<Orvenna::Core::IControlGroupMember *>(&strip)));
    EXPECT_TRUE(strip.inControlGroup());
    EXPECT_EQ(inGroup.count(), 1);

    strip.leaveControlGroup(&group);
    // A second leave and a null are ignored, so the group is told once and the strip announces one
    // change each way.
    strip.leaveControlGroup(&group);
    strip.leaveControlGroup(nullptr);
    EXPECT_EQ(group.removes, 1);
    EXPECT_TRUE(group.members.empty());
    EXPECT_FALSE(strip.inControlGroup());
    EXPECT_EQ(inGroup.count(), 2);
}

TEST_F(ChannelTemplateTest, GroupQueriesAreFalseDuringALoad)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    strip.joinControlGroup(&group);
    group.setMuted(true);
    group.setSoloed(true);
    ASSERT_TRUE(strip.inControlGroup());
    ASSERT_TRUE(strip.controlGroupMuted());
    ASSERT_TRUE(strip.controlGroupSoloed());

    strip.beginLoad();
    // Between beginLoad() and endLoad() the strip answers as if it had no groups, although the
    // membership is kept. The total mute therefore shows only the strip's own state while values
    // are being loaded.
    EXPECT_FALSE(strip.inControlGroup());
    EXPECT_FALSE(strip.controlGroupMuted());
    EXPECT_FALSE(strip.controlGroupSoloed());
    EXPECT_FALSE(strip.totalMuteEnabled());

    QSignalSpy spy(&strip, &IChannel::totalMuteEnabledChanged);
    strip.endLoad();
    // The load had hidden the group's mute, so the total goes from false back to true at this
    // point and has to be announced, even though nothing was loaded.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(strip.inControlGroup());
    EXPECT_TRUE(strip.controlGroupMuted());
    EXPECT_TRUE(strip.controlGroupSoloed());
    EXPECT_TRUE(strip.totalMuteEnabled());
}

TEST_F(ChannelTemplateTest, MuteDuringALoadIsNotAnnouncedAsTotal)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    strip.beginLoad();
    QSignalSpy muted(&strip, &IChannel::mutedChanged);
    QSignalSpy total(&strip, &IChannel::totalMuteEnabledChanged);
    // The strip's own mute is announced at once, but the total is held back until endLoad().
    // Listeners thus get one settled total instead of the steps in between.
    strip.setMuted(true);
    EXPECT_EQ(muted.count(), 1);
    EXPECT_EQ(total.count(), 0);
    strip.endLoad();
    EXPECT_EQ(total.count(), 1);
}

// The end of a load announces the total mute only when the load changed it, hid a group's
// mute or touched the mute inside the bracket.
TEST_F(ChannelTemplateTest, EndOfALoadAnnouncesTheTotalMuteOnlyWhenTheLoadMovedIt)
{
    struct Case
    {
        const char *name;
        bool mutedBefore;
        bool inMutedGroup;
        // Receives both objects, so a row can change the strip itself or the group it belongs to
        // while the load is open.
        std::function<void(TestStrip &, TestGroup &)> duringLoad;
        int announced;
        bool totalAfter;
    };
    const auto nothing = [](TestStrip &, TestGroup &) {};
    // Loading the mute already in place counts as no change and stays silent. A mute that is set
    // and taken back is announced once, although the total ends where it began, because the mute
    // was touched inside the bracket.
    const std::vector<Case> cases{
        {"nothing loaded, unmuted", false, false, nothing, 0, false},
        {"nothing loaded, muted", true, false, nothing, 0, true},
        {"the same mute loaded", true, false, [](TestStrip &strip, TestGroup &) { strip.setMuted(true); }, 0,
         true},
        {"mute loaded", false, false, [](TestStrip &strip, TestGroup &) { strip.setMuted(true); }, 1, true},
        {"unmute loaded", true, false, [](TestStrip &strip, TestGroup &) { strip.setMuted(false); }, 1,
         false},
        {"mute loaded and taken back", false, false,
         [](TestStrip &strip, TestGroup &) {
             strip.setMuted(true);
             strip.setMuted(false);
         },
         1, false},
        {"group's mute hidden by the load", false, true, nothing, 1, true},
        {"group unmuted in the load", false, true,
         [](TestStrip &, TestGroup &group) { group.setMuted(false); }, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestStrip strip(&state, InputChannelType, 1, factory);
        TestGroup group(&state, 0);
        leaveInitialDefaults();
        strip.setMuted(c.mutedBefore);
        if (c.inMutedGroup) {
            strip.joinControlGroup(&group);
            group.setMuted(true);
        }
        // Attached before beginLoad(), so anything announced inside the bracket counts too. That
        // matters for the last row, where a group released during the load gives 2.
        QSignalSpy total(&strip, &IChannel::totalMuteEnabledChanged);
        strip.beginLoad();
        c.duringLoad(strip, group);
        strip.endLoad();
        EXPECT_EQ(total.count(), c.announced);
        EXPECT_EQ(strip.totalMuteEnabled(), c.totalAfter);
    }
}

// ---- copy ----

TEST_F(ChannelTemplateTest, CopyFromTheOwnFaceDoesNothing)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    strip.setFaderGain(-5.0f);
    std::vector<ChangeRecorder<float>::Call> calls;
    strip.faderGainProperty.addObserver(new ChangeRecorder<float>(calls));
    QSignalSpy name(&strip, &IChannel::nameChanged);
    QSignalSpy muted(&strip, &IChannel::mutedChanged);

    // The strip meets itself here as the source. The copy must notice this and stop before it
    // writes or announces anything; a null source is ignored in the same way.
    strip.copyFrom(&strip, ChannelCopyProperties::forInputChannel(), nullptr);
    strip.copyFrom(nullptr, ChannelCopyProperties::forInputChannel(), nullptr);

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(name.count(), 0);
    EXPECT_EQ(muted.count(), 0);
}

TEST_F(ChannelTemplateTest, CopyAnnouncesGainAsCopyAndStereoAsEdit)
{
    TestStrip source(&state, InputChannelType, 1, factory);
    TestStrip target(&state, InputChannelType, 2, factory);
    leaveInitialDefaults();
    source.setName(QStringLiteral("Kick"));
    source.setFaderGain(-6.0f);
    source.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    source.setMuted(true);
    source.eqDynamicsOrderProperty.set(Orvenna::Core::DynamicsFirst, false, 0);

    std::vector<ChangeRecorder<float>::Call> gains;
    std::vector<ChangeRecorder<ChannelMode>::Call> modes;
    target.faderGainProperty.addObserver(new ChangeRecorder<float>(gains));
    target.stereoModeProperty.addObserver(new ChangeRecorder<ChannelMode>(modes));
    QSignalSpy muted(&target, &IChannel::mutedChanged);
    auto properties = ChannelCopyProperties::forInputChannel();
    // The record for input channels leaves this flag off, so it has to be set by hand for the
    // order to be copied.
    properties.eqDynamicsOrder = true;

    target.copyFrom(&source, properties, nullptr);

    ASSERT_EQ(gains.size(), 1u);
    EXPECT_FLOAT_EQ(gains[0].value, -6.0f);
    // The target was still at its default, so the change is -6 - (-150) = 144.
    EXPECT_FLOAT_EQ(gains[0].change, 144.0f);
    EXPECT_EQ(gains[0].origin, 1);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].value, Orvenna::Core::Stereo);
    // The two properties report different origins for the same copy: the gain arrives with 1, the
    // stereo mode with 0, the origin these tests use for direct edits.
    EXPECT_EQ(modes[0].origin, 0);
    EXPECT_EQ(target.name(), QStringLiteral("Kick"));
    ASSERT_EQ(muted.count(), 1);
    EXPECT_EQ(muted[0][1].value<GangingMode>(), GangingMode::Local);
    EXPECT_EQ(target.eqDynamicsOrder(), Orvenna::Core::DynamicsFirst);
}

TEST_F(ChannelTemplateTest, CopyTakesOnlyTheFlaggedParts)
{
    TestStrip source(&state, InputChannelType, 1, factory);
    TestStrip target(&state, InputChannelType, 2, factory);
    leaveInitialDefaults();
    source.setName(QStringLiteral("Snare"));
    source.setFaderGain(-6.0f);
    source.setMuted(true);
    source.eqDynamicsOrderProperty.set(Orvenna::Core::DynamicsFirst, false, 0);

    // A default-made record has every flag off, so this copy must leave the target as it was, down
    // to its default name.
    ChannelCopyProperties none;
    target.copyFrom(&source, none, nullptr);
    EXPECT_EQ(target.name(), QStringLiteral("Strip 2"));
    EXPECT_FLOAT_EQ(target.faderGain(), -150.0f);
    EXPECT_FALSE(target.muted());
    EXPECT_EQ(target.eqDynamicsOrder(), Orvenna::Core::EqualiserFirst);

    ChannelCopyProperties gainOnly;
    gainOnly.faderGain = true;
    target.copyFrom(&source, gainOnly, nullptr);
    EXPECT_FLOAT_EQ(target.faderGain(), -6.0f);
    EXPECT_EQ(target.name(), QStringLiteral("Strip 2"));
}

TEST_F(ChannelTemplateTest, CopyIntoASoloKindSkipsTheAudioPart)
{
    TestStrip source(&state, InputChannelType, 1, factory);
    TestStrip solo(&state, SoloChannelType, 1, factory);
    leaveInitialDefaults();
    source.eqDynamicsOrderProperty.set(Orvenna::Core::DynamicsFirst, false, 0);
    source.setFaderGain(-6.0f);
    auto properties = ChannelCopyProperties::forInputChannel();
    properties.eqDynamicsOrder = true;
    solo.copyFrom(&source, properties, nullptr);
    // The kind of the target decides here, not the record: the order flag is set, yet a solo
    // channel keeps its own order. The fader gain belongs to the part shared by all kinds and is
    // still taken.
    EXPECT_EQ(solo.eqDynamicsOrder(), Orvenna::Core::EqualiserFirst);
    EXPECT_FLOAT_EQ(solo.faderGain(), -6.0f);
}

TEST_F(ChannelTemplateTest, CopyFromAGroupTakesTheChannelPart)
{
    TestGroup group(&state, 0);
    TestStrip strip(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    group.setFaderGain(-3.0f);
    auto properties = ChannelCopyProperties::forInputChannel();
    properties.eqDynamicsOrder = true;
    // A group has no audio part to offer. The parts that both kinds have are copied, and the order
    // flag, though set, must not make the copy fail.
    strip.copyFrom(&group, properties, nullptr);
    EXPECT_FLOAT_EQ(strip.faderGain(), -3.0f);
    // Groups are numbered from 0 but named from 1, so group 0 is "CG 1".
    EXPECT_EQ(strip.name(), QStringLiteral("CG 1"));
}

// A strip with a real equaliser (no bands) and its channel filters.
struct EqualisedStrip
{
    EqualisedStrip(IConsoleState *state, ushort number,
                   const std::shared_ptr<IGangControllerFactory> &factory)
        : filters(ChannelFiltersPassband, number, InputChannelType,
                  QStringLiteral("/channel/%1/filter").arg(number), 20.0f, 20000.0f, state),
          equaliser(number - 1, number, InputChannelType, {}, &filters, nullptr, state),
          strip(state, InputChannelType, number, factory, blocks())
    {}
    // Runs while the strip is being built, when only the members declared before it exist. It
    // takes the equaliser's address; the filters are not handed over, since the strip reaches them
    // through the equaliser.
    StripBlocks blocks()
    {
        StripBlocks b;
        b.equaliser = &equaliser;
        return b;
    }
    // The declaration order matters. Members are built from top to bottom, so the filters exist
    // when the equaliser takes their address and both exist when the strip does. They go in
    // reverse, so the strip never outlives its blocks.
    Passband filters;
    Equaliser equaliser;
    TestStrip strip;
};

TEST_F(ChannelTemplateTest, BlocksAreHeldAndHandedOutAsCopyFaces)
{
    EqualisedStrip one(&state, 1, factory);
    EXPECT_EQ(one.strip.equaliser(), &one.equaliser);
    EXPECT_EQ(one.strip.input(), nullptr);
    const auto faces = one.strip.copyableBlocks();
    // The copy faces are base classes of the block, whose addresses need not equal that of the
    // block itself. The cast makes the comparison use the same base.
    EXPECT_EQ(faces.equaliser, static_cast<const Orvenna::Core::ICopyableEqualiser *>(&one.equaliser));
    EXPECT_EQ(faces.filters, static_cast<const Orvenna::Core::ICopyablePassband *>(&one.filters));
    // Blocks that were not supplied come back as null, so anyone using the faces has to check each
    // one.
    EXPECT_EQ(faces.input, nullptr);
    EXPECT_EQ(faces.panner, nullptr);
}

TEST_F(ChannelTemplateTest, CopyTakesTheEqualiserAndFiltersByTheirFlags)
{
    struct Case
    {
        bool equaliserFlag;
        bool filtersFlag;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        EqualisedStrip source(&state, 1, factory);
        EqualisedStrip target(&state, 2, factory);
        state.applySessionDefaults();
        // Source and target must differ before the copy. With equal values, a copied block and a
        // skipped one would look alike.
        source.equaliser.setEnabled(!target.equaliser.enabled());
        source.filters.setHighPassFilterEnabled(!target.filters.highPassFilterEnabled());
        const bool equaliserBefore = target.equaliser.enabled();
        const bool filterBefore = target.filters.highPassFilterEnabled();

        ChannelCopyProperties properties;
        properties.equaliser = {c.equaliserFlag};
        properties.filters = {c.filtersFlag};
        target.strip.copyFrom(&source.strip, properties, nullptr);

        // A set flag gives the opposite of the target's earlier state, which is what the source
        // was set to; otherwise the earlier state has to survive. The mixed cases show that
        // neither flag carries the other block along.
        EXPECT_EQ(target.equaliser.enabled(), c.equaliserFlag ? !equaliserBefore : equaliserBefore);
        EXPECT_EQ(target.filters.highPassFilterEnabled(), c.filtersFlag ? !filterBefore : filterBefore);
    }
}

TEST_F(ChannelTemplateTest, CopyWithoutTheTargetBlockSkipsIt)
{
    EqualisedStrip source(&state, 1, factory);
    TestStrip bare(&state, InputChannelType, 2, factory);
    state.applySessionDefaults();
    source.equaliser.setEnabled(!source.equaliser.enabled());
    // The record asks for the equaliser and the filters, but the target has neither. Those parts
    // have to be skipped without touching a null block.
    bare.copyFrom(&source.strip, ChannelCopyProperties::forInputChannel(), nullptr);
    EXPECT_EQ(bare.copyableBlocks().equaliser, nullptr);
}

TEST_F(ChannelTemplateTest, CopyTakesThePannerByItsFlags)
{
    struct Case
    {
        bool balance;
        bool lcr;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        Orvenna::Core::Panner sourcePanner(&state, 1, 0, 1, InputChannelType, 0);
        Orvenna::Core::Panner targetPanner(&state, 2, 1, 2, InputChannelType, 0);
        StripBlocks sourceBlocks;
        sourceBlocks.panner = &sourcePanner;
        StripBlocks targetBlocks;
        targetBlocks.panner = &targetPanner;
        TestStrip source(&state, InputChannelType, 1, factory, sourceBlocks);
        TestStrip target(&state, InputChannelType, 2, factory, targetBlocks);
        state.applySessionDefaults();
        EXPECT_EQ(source.copyableBlocks().panner,
                  static_cast<const Orvenna::Core::ICopyablePanner *>(&sourcePanner));
        const float balanceBefore = targetPanner.balanceProperty.value();
        const float blendBefore = targetPanner.lcrBlendProperty.value();
        // The two values differ, so a flag that copied the wrong parameter would show.
        sourcePanner.balanceProperty.set(0.5f, false, 0);
        sourcePanner.lcrBlendProperty.set(0.25f, false, 0);

        ChannelCopyProperties properties;
        // Position 0 stands for the balance and position 1 for the LCR blend.
        properties.pannerFlags = {c.balance, c.lcr};
        target.copyFrom(&source, properties, nullptr);

        EXPECT_FLOAT_EQ(targetPanner.balanceProperty.value(), c.balance ? 0.5f : balanceBefore);
        EXPECT_FLOAT_EQ(targetPanner.lcrBlendProperty.value(), c.lcr ? 0.25f : blendBefore);
    }
}

// A strip with both dynamics blocks (no limit monitor, no key input).
struct DynamicStrip
{
    // The multi-band block is given its processors as bands 0, 2, 1, so the order of the arguments
    // is not the order of the bands. Band 3 goes to the keyed dynamics, and no two processors of a
    // strip share a band.
    DynamicStrip(IConsoleState *state, ushort number, const std::shared_ptr<IGangControllerFactory> &factory)
        : multiBand(state, QStringLiteral("/channel/%1/dynamics").arg(number), number, number,
                    InputChannelType, processor(state, number, MultiBandDynamicsType, 0),
                    processor(state, number, MultiBandDynamicsType, 2),
                    processor(state, number, MultiBandDynamicsType, 1),
                    new Passband(MultiBandFiltersPassband, number, InputChannelType, QString(), 20.0f,
                                 20000.0f, state),
                    nullptr),
          keyed(state, QStringLiteral("/channel/%1/dynamics").arg(number), number, number, InputChannelType,
                processor(state, number, KeyedDynamicsType, 3),
                new Passband(KeyFiltersPassband, number, InputChannelType, QString(), 20.0f, 20000.0f, state),
                nullptr),
          strip(state, InputChannelType, number, factory, blocks())
    {}
    // The band number also ends the path: strip 2 with band 3 gives "/channel/2/dynamics/band/3".
    // Using a band twice in one strip would give two processors the same path.
    static DynamicsProcessor *processor(IConsoleState *state, ushort number, DynamicsType type, quint16 band)
    {
        return new DynamicsProcessor(state, number, number, InputChannelType, type, band,
                                     QStringLiteral("/channel/%1/dynamics/band/%2").arg(number).arg(band),
                                     nullptr);
    }
    StripBlocks blocks()
    {
        StripBlocks b;
        b.multiBandDynamics = &multiBand;
        b.keyedDynamics = &keyed;
        return b;
    }
    // Both blocks are declared before the strip because blocks() takes their addresses while the
    // strip is being built.
    MultiBandDynamics multiBand;
    KeyedDynamics keyed;
    TestStrip strip;
};

TEST_F(ChannelTemplateTest, CopyTakesTheDynamicsByTheirFlags)
{
    struct Case
    {
        bool multiBandFlag;
        bool keyedFlag;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        DynamicStrip source(&state, 1, factory);
        DynamicStrip target(&state, 2, factory);
        state.applySessionDefaults();
        const auto faces = source.strip.copyableBlocks();
        EXPECT_EQ(faces.multiBandDynamics,
                  static_cast<const Orvenna::Core::ICopyableMultiBandDynamics *>(&source.multiBand));
        EXPECT_EQ(faces.keyedDynamics,
                  static_cast<const Orvenna::Core::ICopyableKeyedDynamics *>(&source.keyed));
        source.multiBand.setEnabled(!target.multiBand.enabledProperty.value());
        source.keyed.setEnabled(!target.keyed.enabledProperty.value());
        // Read after the source was changed and before the copy, so these are the target's own
        // values, which a cleared flag has to leave alone.
        const bool multiBandBefore = target.multiBand.enabledProperty.value();
        const bool keyedBefore = target.keyed.enabledProperty.value();

        ChannelCopyProperties properties;
        properties.multibandDynamics = {c.multiBandFlag};
        properties.keyedDynamics = {c.keyedFlag};
        target.strip.copyFrom(&source.strip, properties, nullptr);

        EXPECT_EQ(target.multiBand.enabledProperty.value(),
                  c.multiBandFlag ? !multiBandBefore : multiBandBefore);
        EXPECT_EQ(target.keyed.enabledProperty.value(), c.keyedFlag ? !keyedBefore : keyedBefore);
    }
}

// A strip with an input, a Valvix and two inserts (no sockets, no limit monitor).
struct InputStrip
{
    // Blocks get the index number - 1 next to the number itself, so strip 1 has index 0 and
    // numbering has to start at 1. The two inserts differ in their path and in the index 0 or 1
    // passed to them.
    InputStrip(IConsoleState *state, ChannelType type, ushort number,
               const std::shared_ptr<IGangControllerFactory> &factory)
        : input(state, QStringLiteral("/channel/%1/input").arg(number), number - 1, number, type, nullptr),
          valvix(state, number - 1, number, type, nullptr),
          preInsert(state, QStringLiteral("/channel/%1/insert/0").arg(number), number - 1, number, type, 0, 0,
                    3, nullptr, nullptr),
          postInsert(state, QStringLiteral("/channel/%1/insert/1").arg(number), number - 1, number, type, 0,
                     1, 3, nullptr, nullptr),
          strip(state, type, number, factory, blocks())
    {}
    StripBlocks blocks()
    {
        StripBlocks b;
        b.input = &input;
        b.valvix = &valvix;
        b.preInsert = &preInsert;
        b.postInsert = &postInsert;
        return b;
    }
    // The blocks come before the strip so that they are complete when the strip receives their
    // addresses, and are still there when it is destroyed.
    Input input;
    Valvix valvix;
    Insert preInsert;
    Insert postInsert;
    TestStrip strip;
};

TEST_F(ChannelTemplateTest, TheInputFollowsTheStereoMode)
{
    qRegisterMetaType<InputPolarity>();
    InputStrip one(&state, InputChannelType, 1, factory);
    leaveInitialDefaults();
    one.strip.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    // The strip has to be in Stereo first, because a polarity for the right side alone does not
    // survive in Mono, as the end of this test shows.
    one.input.setPolarity(PolarityRightReversed);
    ASSERT_EQ(one.input.polarity(), PolarityRightReversed);

    // Refused on a non-master: the input is told the unchanged stereo mode and keeps it.
    one.strip.stereoModeProperty.set(Orvenna::Core::LCR, false, 0);
    EXPECT_EQ(one.input.polarity(), PolarityRightReversed);

    one.strip.stereoModeProperty.set(Orvenna::Core::Mono, false, 0);
    // The strip passes its new mode on to the input, which gives up the one-sided polarity and
    // falls back to normal.
    EXPECT_EQ(one.input.polarity(), PolarityNormal);
}

TEST_F(ChannelTemplateTest, CopyTakesInputValvixAndInsertsByTheirFlags)
{
    struct Case
    {
        bool input;
        bool valvix;
        bool firstInsert;
        bool secondInsert;
    };
    // Four rows set one flag each, so a flag wired to the wrong block is caught. The last row sets
    // all of them together.
    const Case cases[] = {
        {true, false, false, false}, {false, true, false, false}, {false, false, true, false},
        {false, false, false, true}, {true, true, true, true},
    };
    for (const Case &c : cases) {
        InputStrip source(&state, InputChannelType, 1, factory);
        InputStrip target(&state, InputChannelType, 2, factory);
        state.applySessionDefaults();
        const auto faces = source.strip.copyableBlocks();
        EXPECT_EQ(faces.input, static_cast<const Orvenna::Core::ICopyableInput *>(&source.input));
        EXPECT_EQ(faces.valvix, static_cast<const Orvenna::Core::ICopyableValvix *>(&source.valvix));
        EXPECT_EQ(faces.preInsert, static_cast<const Orvenna::Core::ICopyableInsert *>(&source.preInsert));
        EXPECT_EQ(faces.postInsert, static_cast<const Orvenna::Core::ICopyableInsert *>(&source.postInsert));
        const float trimBefore = target.input.trim();
        const int biasBefore = target.valvix.bias();
        const float firstBefore = target.preInsert.sendTrim();
        const float secondBefore = target.postInsert.sendTrim();
        source.input.setTrim(trimBefore + 6.0f);
        source.valvix.setBias(biasBefore == 0 ? 1 : 0);
        // The two inserts move by different amounts, 3 and 4. If the copy mixed them up, the
        // values would not match.
        source.preInsert.setSendTrim(firstBefore - 3.0f);
        source.postInsert.setSendTrim(secondBefore - 4.0f);
        // A setter could limit the new value back to the old one, and then the checks after the
        // copy would prove nothing. These stop the test if the source did not really move.
        ASSERT_NE(source.input.trim(), trimBefore);
        ASSERT_NE(source.valvix.bias(), biasBefore);
        ASSERT_NE(source.preInsert.sendTrim(), firstBefore);
        ASSERT_NE(source.postInsert.sendTrim(), secondBefore);

        ChannelCopyProperties properties;
        // Only the first input flag is set, the one for the trim.
        properties.inputFlags = {c.input};
        // The bias is governed by the second Valvix flag, so the first is left off.
        properties.valvixFlags = {false, c.valvix};
        properties.firstInsert = {c.firstInsert};
        properties.secondInsert = {c.secondInsert};
        target.strip.copyFrom(&source.strip, properties, nullptr);

        EXPECT_FLOAT_EQ(target.input.trim(), c.input ? source.input.trim() : trimBefore);
        EXPECT_EQ(target.valvix.bias(), c.valvix ? source.valvix.bias() : biasBefore);
        EXPECT_FLOAT_EQ(target.preInsert.sendTrim(),
                        c.firstInsert ? source.preInsert.sendTrim() : firstBefore);
        EXPECT_FLOAT_EQ(target.postInsert.sendTrim(),
                        c.secondInsert ? source.postInsert.sendTrim() : secondBefore);
    }
}

// Two strips, each with sends to the same two aux buses (the target only to the first).
struct SendingStrips
{
    SendingStrips(IConsoleState *state, const std::shared_ptr<IGangControllerFactory> &factory)
        : firstBus(0, AuxOrGroupBusKind),
          secondBus(1, AuxOrGroupBusKind), panners{{state, 1, 0, 1, InputChannelType, 1},
                                                   {state, 2, 0, 1, InputChannelType, 1},
                                                   {state, 1, 1, 2, InputChannelType, 1}},
          sourceToFirst(state, {}, 0, InputChannelType, 1, &firstBus, &panners[0]),
          sourceToSecond(state, {}, 0, InputChannelType, 1, &secondBus, &panners[1]),
          targetToFirst(state, {}, 1, InputChannelType, 2, &firstBus, &panners[2]),
          source(state, InputChannelType, 1, factory, blocks(sourceSends)),
          target(state, InputChannelType, 2, factory, blocks(targetSends))
    {
        // The strips were built with pointers to lists that were still empty. Sends added now are
        // seen through the same pointer, so they need not exist in the list any earlier.
        sourceSends.addSend(&sourceToFirst);
        sourceSends.addSend(&sourceToSecond);
        targetSends.addSend(&targetToFirst);
    }
    static StripBlocks blocks(ChannelBusSends &sends)
    {
        StripBlocks b;
        b.busSends = &sends;
        return b;
    }
    // Later members point to earlier ones: the sends to buses and panners, the strips to the send
    // lists. Moving a member up would hand out the address of something not yet built.
    Bus firstBus;
    Bus secondBus;
    Orvenna::Core::Panner panners[3];
    ChannelBusSend sourceToFirst;
    ChannelBusSend sourceToSecond;
    ChannelBusSend targetToFirst;
    ChannelBusSends sourceSends;
    ChannelBusSends targetSends;
    TestStrip source;
    TestStrip target;
};

TEST_F(ChannelTemplateTest, SendsAreFoundByTheirBus)
{
    SendingStrips strips(&state, factory);
    EXPECT_EQ(strips.source.sendCount(), 2);
    EXPECT_EQ(strips.target.sendCount(), 1);
    // The argument is the index the bus was built with, not the position of the send in the list
    // or the strip's number. A bus without a send gives null, as for the target and bus 1.
    EXPECT_EQ(strips.source.busSendFor(1),
              static_cast<const Orvenna::Core::ICopyableChannelBusSend *>(&strips.sourceToSecond));
    EXPECT_EQ(strips.source.busSendFor(0),
              static_cast<const Orvenna::Core::ICopyableChannelBusSend *>(&strips.sourceToFirst));
    EXPECT_EQ(strips.target.busSendFor(1), nullptr);
    EXPECT_EQ(strips.target.busSends(), &strips.targetSends);
}

TEST_F(ChannelTemplateTest, CopyTakesTheSendsToTheSameBuses)
{
    for (bool flagged : {true, false}) {
        SendingStrips strips(&state, factory);
        state.applySessionDefaults();
        strips.sourceToFirst.setGain(-12.0f);
        strips.sourceToSecond.setGain(-3.0f);
        const float before = strips.targetToFirst.gain();

        // With flagged false the record stays empty and the send keeps its gain, so the loop
        // covers both the copy and its absence.
        ChannelCopyProperties properties;
        if (flagged)
            properties.busSendFlags = {true, true, true, true, true};
        strips.target.copyFrom(&strips.source, properties, nullptr);

        // Sends are paired by their bus. The target's only send takes -12 from the source's send
        // to the same bus; the source's send at -3 has no partner and is passed over.
        EXPECT_FLOAT_EQ(strips.targetToFirst.gain(), flagged ? -12.0f : before);
        EXPECT_FLOAT_EQ(strips.sourceToSecond.gain(), -3.0f);
    }
}

// ---- defaults and gang identity ----

TEST_F(ChannelTemplateTest, DefaultsResetTheChannel)
{
    TestStrip strip(&state, InputChannelType, 7, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    EXPECT_EQ(strip.name(), QStringLiteral("Strip 7"));
    EXPECT_FLOAT_EQ(strip.faderGain(), -150.0f);
    EXPECT_EQ(group.name(), QStringLiteral("CG 1"));
    // A strip starts closed at -150 but a group at 0, which adds nothing to the totals of its
    // members.
    EXPECT_FLOAT_EQ(group.faderGain(), 0.0f);

    strip.setFaderGain(-1.0f);
    strip.setMuted(true);
    strip.setSoloed(true);
    strip.setName(QStringLiteral("Vox"));
    strip.crossfadeTimeProperty.set(std::chrono::milliseconds(900), false, 0);
    strip.eqDynamicsOrderProperty.set(Orvenna::Core::DynamicsFirst, false, 0);
    strip.stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    strip.setGangId(42);
    // The recorders are attached after the edits above, so each list holds only what setDefaults()
    // reports, marked with DefaultsOrigin.
    std::vector<ChangeRecorder<ChannelMode>::Call> modes;
    std::vector<ChangeRecorder<Orvenna::Core::EqDynamicsOrder>::Call> orders;
    strip.stereoModeProperty.addObserver(new ChangeRecorder<ChannelMode>(modes));
    strip.eqDynamicsOrderProperty.addObserver(new ChangeRecorder<Orvenna::Core::EqDynamicsOrder>(orders));
    QSignalSpy gangId(&strip, &IGangableChannel::gangIdChanged);
    const int leavesBefore = controllerOf(0).leaves;

    strip.setDefaults();

    EXPECT_FLOAT_EQ(strip.faderGain(), -150.0f);
    EXPECT_FALSE(strip.muted());
    EXPECT_FALSE(strip.soloed());
    EXPECT_EQ(strip.name(), QStringLiteral("Strip 7"));
    EXPECT_EQ(strip.crossfadeTimeProperty.value(), std::chrono::milliseconds(0));
    EXPECT_EQ(strip.eqDynamicsOrder(), Orvenna::Core::EqualiserFirst);
    EXPECT_EQ(strip.stereoMode(), Orvenna::Core::Mono);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].origin, Orvenna::Common::DefaultsOrigin);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].origin, Orvenna::Common::DefaultsOrigin);
    EXPECT_EQ(strip.gangId(), 0u);
    // Defaults clear the gang id without a signal, unlike setGangId(0), which announces the
    // change. The controller is told to leave instead, once per call.
    EXPECT_EQ(gangId.count(), 0);
    EXPECT_EQ(controllerOf(0).leaves, leavesBefore + 1);
}

TEST_F(ChannelTemplateTest, FirstDefaultsAnnounceEveryValue)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    // The spies are attached before any defaults have been applied, as the first announcement is
    // the subject of this test.
    QSignalSpy gain(&strip, &IChannel::faderGainChanged);
    QSignalSpy mode(&strip, &IChannel::stereoModeChanged);
    QSignalSpy name(&strip, &IChannel::nameChanged);
    QSignalSpy muted(&strip, &IChannel::mutedChanged);
    state.applySessionDefaults();
    EXPECT_EQ(gain.count(), 1);
    // Two, because the channel and its property both announce the stereo mode.
    EXPECT_EQ(mode.count(), 2);
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(muted.count(), 1);

    state.applySessionDefaults();
    EXPECT_EQ(gain.count(), 1);
    EXPECT_EQ(mode.count(), 2);
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(muted.count(), 1);
}

TEST_F(ChannelTemplateTest, DefaultsStopFollowingTheGroupsButKeepTheList)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    strip.joinControlGroup(&group);
    QSignalSpy inGroup(&strip, &IChannel::inControlGroupChanged);
    strip.setDefaults();
    // The strip is still in the group, yet the signal is sent, so a listener has to read
    // inControlGroup() and not assume that the state flipped.
    EXPECT_EQ(inGroup.count(), 1);
    EXPECT_TRUE(strip.inControlGroup());

    QSignalSpy gains(&strip, &IChannel::controlGroupGainChanged);
    group.setFaderGain(-5.0f);
    // After the defaults the strip no longer follows the group's gain, although the group remains
    // in its list.
    EXPECT_EQ(gains.count(), 0);
    strip.leaveControlGroup(&group);
    // Because the list was kept, leaving still reaches the group and takes the strip out of it.
    // With an emptied list the group would hold on to a member that had forgotten it.
    EXPECT_EQ(group.removes, 1);
}

TEST_F(ChannelTemplateTest, GangIdentityIsAnnouncedOnChange)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    QSignalSpy id(&strip, &IGangableChannel::gangIdChanged);
    QSignalSpy gang(&strip, &IGangableChannel::currentGangChanged);
    strip.setGangId(7);
    strip.setGangId(7);
    strip.setGangId(0);
    strip.announceCurrentGang();
    // Two changes, 0 to 7 and 7 to 0; the repeated 7 is silent. The current gang has a signal of
    // its own, sent by announceCurrentGang().
    EXPECT_EQ(id.count(), 2);
    EXPECT_EQ(gang.count(), 1);
    EXPECT_EQ(strip.gangId(), 0u);
    EXPECT_EQ(strip.gangController(), factory->made.at(0));
}

TEST_F(ChannelTemplateTest, WithoutAGangControllerFactory)
{
    // Without a factory the strip has no gang controller, so touch, release and lock updates must
    // each cope with its absence. The fader itself works as usual.
    TestStrip strip(&state, InputChannelType, 1, nullptr);
    state.applySessionDefaults();
    strip.setFaderTouched(true);
    strip.setFaderTouched(false);
    strip.updateGangLock();
    strip.setFaderGain(-3.0f);
    EXPECT_FALSE(strip.gangLocked());
    EXPECT_EQ(strip.gangController(), nullptr);
    EXPECT_FLOAT_EQ(strip.faderGain(), -3.0f);
    // No blocks were given either, so there are no sends: the count is 0 and a lookup answers
    // null.
    EXPECT_EQ(strip.sendCount(), 0);
    EXPECT_EQ(strip.busSendFor(1), nullptr);
}

// ---- threads ----

// A recall writes from a pool thread while the GUI thread reads; the GUI receives queued.
TEST_F(ChannelTemplateTest, RecallFromAPoolThread)
{
    TestStrip strip(&state, InputChannelType, 1, factory);
    TestGroup group(&state, 0);
    leaveInitialDefaults();
    strip.joinControlGroup(&group);
    group.setFaderGain(-2.0f);

    // This object lives in the test's thread. Signals sent from the pool thread are therefore
    // queued for it, and its handler runs only when this thread processes events.
    QObject receiver;
    std::atomic<int> queuedTotals{0};
    QObject::connect(&strip, &IChannel::totalGainChanged, &receiver, [&](float) { ++queuedTotals; });

    std::atomic<bool> done{false};
    // The job captures locals by reference, so the test must not leave this scope before the job
    // has finished; waitForDone() below sees to that.
    QThreadPool::globalInstance()->start([&] {
        for (int i = 0; i < 200; ++i) {
            strip.beginLoad();
            // The gains run through 0 to -49 again and again. The last round has i = 199 and 199 %
            // 50 = 49, which leaves -49.
            strip.faderGainProperty.set(float(-(i % 50)), false, Orvenna::Common::LoadedOrigin);
            strip.setMuted(i % 2 == 0);
            strip.setSoloed(i % 3 == 0);
            strip.setName(QStringLiteral("Load %1").arg(i));
            strip.endLoad();
        }
        done = true;
    });
    // The results are dropped on purpose. The loop only keeps this thread reading while the other
    // one writes, so that unprotected access has a chance to show.
    while (!done) {
        (void)strip.totalGain();
        (void)strip.totalMuteEnabled();
        (void)strip.soloed();
        (void)strip.name();
        (void)strip.inControlGroup();
    }
    QThreadPool::globalInstance()->waitForDone();
    // Delivers the queued signals. Without it the counter would still be 0, as the loop above
    // never returns to an event loop.
    QCoreApplication::processEvents();

    EXPECT_FLOAT_EQ(strip.faderGain(), -49.0f);
    // The group's -2 counts again once the last load has ended: -49 - 2 = -51.
    EXPECT_FLOAT_EQ(strip.totalGain(), -51.0f);
    EXPECT_EQ(strip.name(), QStringLiteral("Load 199"));
    EXPECT_GT(queuedTotals.load(), 0);
}

} // namespace
