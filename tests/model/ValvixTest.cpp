/*
 * Checks that a Valvix block is on only while it holds one of 21 units from a shared limit
 * monitor, and that its bias and drive are clamped. The fixture wires one ConsoleState to the
 * monitor and builds 22 blocks on it, one more than the pool can serve. Tests switch blocks
 * through the setter, property writes with a load origin, session defaults or a copy, then compare
 * getters, signals and the monitor's free count. A refused block simply stays off, except that a
 * refusal during a snapshot load is tried again when the load ends.
 */
#include "model/blocks/Valvix.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsoleInfo.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/IConsoleLimits.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyLimitReporter.h"
#include "model/meters/IStereoMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RecordingObservers.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Common::IValueChangeObserver;
using Orvenna::Common::ValueChangeOrigin;
using Orvenna::Core::ConsoleLimitType;
using Orvenna::Core::CopyFlagGroup3;

struct CopySource : Orvenna::Core::ICopyableValvix
{
    // These values differ from a new block's off, 3 and 1.0, so each copied field can be told from
    // one left alone.
    bool enabledValue = true;
    int biasValue = 5;
    float driveValue = 20.0f;
    bool enabled() const override { return enabledValue; }
    int bias() const override { return biasValue; }
    float drive() const override { return driveValue; }
};

// Must match the number of units the monitor grants for ValvixLimit, because takeAllUnits() and
// the free-count checks are built on it.
constexpr int ValvixUnits = 21;

class ValvixTest : public ::testing::Test
{
protected:
    ValvixTest()
    {
        // QSignalSpy keeps signal arguments as QVariants, so the enum has to be a known meta type
        // before a spy listens to freeLimitCountChanged.
        qRegisterMetaType<ConsoleLimitType>();
        // Runs one past the unit count: addresses 0 to 21 with channel numbers 1 to 22.
        for (int i = 0; i < ValvixUnits + 1; ++i)
            blocks.push_back(std::make_unique<Valvix>(&state, i, i + 1, InputChannelType, nullptr));
    }

    // Every unit taken by the first 21 blocks.
    void takeAllUnits()
    {
        for (int i = 0; i < ValvixUnits; ++i)
            blocks[i]->setEnabled(true);
    }

    // Index 21, the block takeAllUnits() leaves off. It dereferences the pointer, so it must not
    // be used after blocks.back() has been reset.
    Valvix &last() { return *blocks.back(); }

    // The order of these members matters. The state takes the monitor's address and the blocks
    // take the state's, and destruction runs in reverse, so blocks can still give units back while
    // both exist.
    Orvenna::Core::ConsoleLimitMonitor limits{
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>())};
    ConsoleState state{&limits};
    std::vector<std::unique_ptr<Valvix>> blocks;
};

TEST_F(ValvixTest, NewBlockHoldsItsDefaults)
{
    Valvix &valvix = *blocks.front();
    EXPECT_FALSE(valvix.enabled());
    EXPECT_EQ(valvix.bias(), 3);
    EXPECT_EQ(valvix.drive(), 1.0f);
    EXPECT_EQ(valvix.addressNumber(), 0);
    EXPECT_EQ(valvix.channelNumber(), 1);
    EXPECT_EQ(valvix.channelType(), InputChannelType);
    // The scope follows the channel type: an input block is PerSnapshot, a solo block SessionOnly.
    EXPECT_EQ(valvix.dataScope(), PerSnapshot);
    EXPECT_EQ(Valvix(&state, 100, 1, SoloChannelType, nullptr).dataScope(), SessionOnly);

    MeterFactory factory(std::make_shared<Orvenna::Core::MeterStore>(), true);
    std::shared_ptr<IStereoMeter> meter = factory.createStereoMeter("/channel/0/tube");
    EXPECT_EQ(Valvix(&state, 0, 1, InputChannelType, meter).meter(), meter);
}

TEST_F(ValvixTest, DefaultsAtDefaultValuesEmitNothingEitherTime)
{
    Valvix &valvix = *blocks.front();
    QSignalSpy enabled(&valvix, &IValvix::enabledChanged);
    QSignalSpy bias(&valvix, &IValvix::biasChanged);
    QSignalSpy drive(&valvix, &IValvix::driveChanged);

    state.applySessionDefaults();
    state.applySessionDefaults();
    EXPECT_EQ(enabled.count() + bias.count() + drive.count(), 0);
}

TEST_F(ValvixTest, DefaultsOnAnEnabledBlockReleaseItsUnit)
{
    Valvix &valvix = *blocks.front();
    valvix.setEnabled(true);
    // Moves bias off its default of 3 while drive stays at 1.0, so the defaults must signal one
    // and keep quiet about the other.
    valvix.setBias(6);
    QSignalSpy enabled(&valvix, &IValvix::enabledChanged);
    QSignalSpy bias(&valvix, &IValvix::biasChanged);
    QSignalSpy drive(&valvix, &IValvix::driveChanged);
    std::vector<ValueChangeOrigin> origins;
    valvix.enabledProperty.addObserver(new OriginRecorder<bool>(origins));

    state.applySessionDefaults();
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_FALSE(enabled.at(0).at(0).toBool());
    // Session defaults reach observers with origin 4, whereas a copy arrives with origin 1.
    EXPECT_EQ(origins, std::vector<ValueChangeOrigin>{4});
    EXPECT_EQ(bias.count(), 1);
    EXPECT_EQ(drive.count(), 0);
    EXPECT_EQ(limits.freeCount(Orvenna::Core::ValvixLimit), ValvixUnits);
}

// One pair of written values and the pair that must be read back.
struct ClampCase
{
    const char *name;
    int bias;
    float drive;
    int storedBias;
    float storedDrive;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClampCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ClampCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValvixClampTest : public ValvixTest, public ::testing::WithParamInterface<ClampCase>
{
};

TEST_P(ValvixClampTest, ClampsBiasAndDrive)
{
    const ClampCase &c = GetParam();
    Valvix &valvix = *blocks.front();
    valvix.setBias(c.bias);
    valvix.setDrive(c.drive);
    EXPECT_EQ(valvix.bias(), c.storedBias);
    EXPECT_FLOAT_EQ(valvix.drive(), c.storedDrive);
}

// Bias is held to 0 to 6 and drive to 0.1 to 50: -2 becomes 0, 9 becomes 6, 75 becomes 50. Ordered
// comparisons with NaN are false, so it needs its own case; it must end at the lower bound, 0.1.
INSTANTIATE_TEST_SUITE_P(
    Values, ValvixClampTest,
    ::testing::Values(ClampCase{"BelowRange", -2, 0.0f, 0, 0.1f}, ClampCase{"AboveRange", 9, 75.0f, 6, 50.0f},
                      ClampCase{"NaNDrive", 4, std::numeric_limits<float>::quiet_NaN(), 4, 0.1f},
                      ClampCase{"InRange", 1, 12.5f, 1, 12.5f}),
    [](const ::testing::TestParamInfo<ClampCase> &info) { return std::string(info.param.name); });

TEST_F(ValvixTest, TwentySecondBlockStaysOffSilently)
{
    takeAllUnits();
    QSignalSpy enabled(&last(), &IValvix::enabledChanged);

    last().setEnabled(true);
    EXPECT_FALSE(last().enabled());
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_EQ(limits.freeCount(Orvenna::Core::ValvixLimit), 0);
}

TEST_F(ValvixTest, FreedUnitLetsTheNextBlockOn)
{
    takeAllUnits();
    // Attached after the pool is drained, so the signals from taking 21 units are not counted.
    QSignalSpy free(&limits, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged);
    QSignalSpy enabled(&last(), &IValvix::enabledChanged);

    blocks.front()->setEnabled(false);
    ASSERT_EQ(free.count(), 1);
    EXPECT_EQ(free.at(0).at(0).value<ConsoleLimitType>(), Orvenna::Core::ValvixLimit);
    EXPECT_FALSE(blocks.front()->enabled());

    last().setEnabled(true);
    EXPECT_TRUE(last().enabled());
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled.at(0).at(0).toBool());
}

TEST_F(ValvixTest, EnablingAnEnabledBlockAsksAgainAndStaysSilent)
{
    Valvix &valvix = *blocks.front();
    valvix.setEnabled(true);
    QSignalSpy enabled(&valvix, &IValvix::enabledChanged);
    QSignalSpy free(&limits, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged);

    valvix.setEnabled(true);
    EXPECT_TRUE(valvix.enabled());
    // A repeated request must not take a second unit: 20 stay free, not 19.
    EXPECT_EQ(limits.freeCount(Orvenna::Core::ValvixLimit), ValvixUnits - 1);
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_EQ(free.count(), 0);
}

TEST_F(ValvixTest, LoadedValuesGoThroughTheLimit)
{
    takeAllUnits();
    // Writes the property without calling setEnabled(), which shows that the limit also holds for
    // values that bypass the setter.
    last().enabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FALSE(last().enabled());
}

TEST_F(ValvixTest, RefusedDuringRecallSwitchesOnWhenTheRecallEnds)
{
    takeAllUnits();
    state.beginSnapshotLoad();
    last().enabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FALSE(last().enabled());
    // The unit comes free only after last() was refused. The claim is kept until
    // endSnapshotLoad(), so the outcome of a recall does not hang on the order in which blocks are
    // written.
    blocks.front()->enabledProperty.set(false, false, Orvenna::Common::LoadedOrigin);
    QSignalSpy enabled(&last(), &IValvix::enabledChanged);

    state.endSnapshotLoad();
    EXPECT_TRUE(last().enabled());
    EXPECT_EQ(enabled.count(), 1);
}

TEST_F(ValvixTest, RecallOnAPoolThreadAndEditsShareTheUnits)
{
    // 22 blocks contend for 21 units from two threads; a block is on exactly while it holds one.
    QThreadPool pool;
    // The pool thread writes blocks 0 to 10 and the test thread 11 to 21, so no block is shared
    // and the units are the only thing contended for.
    pool.start([this] {
        for (int round = 0; round < 50; ++round) {
            for (int i = 0; i < 11; ++i)
                blocks[i]->enabledProperty.set(round % 2 == 0, false, Orvenna::Common::LoadedOrigin);
        }
        // Round 49 is odd and leaves these blocks off, so each asks once more. The other side
        // holds at most 11 of 21 units, so at most one of these requests fails; whichever thread
        // ends last, 21 blocks are on.
        for (int i = 0; i < 11; ++i)
            blocks[i]->enabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    });
    for (int round = 0; round < 50; ++round) {
        for (int i = 11; i < int(blocks.size()); ++i)
            blocks[i]->setEnabled(round % 2 == 0);
    }
    for (int i = 11; i < int(blocks.size()); ++i)
        blocks[i]->setEnabled(true);
    pool.waitForDone();

    int on = 0;
    for (const auto &block : blocks)
        on += block->enabled() ? 1 : 0;
    EXPECT_EQ(on, ValvixUnits);
    EXPECT_EQ(limits.freeCount(Orvenna::Core::ValvixLimit), 0);
}

TEST_F(ValvixTest, DestroyedBlockGivesItsUnitBack)
{
    takeAllUnits();
    QSignalSpy free(&limits, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged);

    // Leaves a null pointer at index 0, so the front block cannot be used from here on.
    blocks.front().reset();
    EXPECT_EQ(free.count(), 1);
    EXPECT_EQ(limits.freeCount(Orvenna::Core::ValvixLimit), 1);
    last().setEnabled(true);
    EXPECT_TRUE(last().enabled());
}

TEST_F(ValvixTest, DestroyedBlockDropsItsDeferredClaim)
{
    takeAllUnits();
    state.beginSnapshotLoad();
    last().enabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    // The claim must go with the block. Otherwise the end of the load would act on a destroyed
    // object or spend the unit freed on the next step, and the free count would not be 1.
    blocks.back().reset();
    blocks.front()->setEnabled(false);

    state.endSnapshotLoad();
    EXPECT_EQ(limits.freeCount(Orvenna::Core::ValvixLimit), 1);
}

TEST_F(ValvixTest, WithoutLimitsTheBlockStaysOff)
{
    ConsoleState bare(nullptr);
    Valvix valvix(&bare, 0, 1, InputChannelType, nullptr);
    Valvix orphan(nullptr, 0, 1, InputChannelType, nullptr);
    // Having no source of units counts as a refusal, not as an endless supply.
    valvix.setEnabled(true);
    orphan.setEnabled(true);
    EXPECT_FALSE(valvix.enabled());
    EXPECT_FALSE(orphan.enabled());
}

TEST_F(ValvixTest, CopyIntoARefusedTargetReportsOnceAndCopiesTheRest)
{
    takeAllUnits();
    CopySource source;
    CountingReporter reporter;
    const CopyFlagGroup3 all{true, true, true};
    QSignalSpy enabled(&last(), &IValvix::enabledChanged);

    // The refused switch does not stop the copy: bias and drive still arrive, and the reporter
    // counts one refusal.
    last().copyFrom(&source, all, &reporter);
    EXPECT_FALSE(last().enabled());
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_EQ(last().bias(), 5);
    EXPECT_EQ(last().drive(), 20.0f);
    EXPECT_EQ(reporter.valvix, 1);
    EXPECT_EQ(reporter.multiBand + reporter.dynamicEqualiser, 0);

    // Without a reporter the refusal stays silent.
    last().copyFrom(&source, all, nullptr);
    EXPECT_FALSE(last().enabled());
}

TEST_F(ValvixTest, CopyWritesWithOriginOneAndHonoursFlags)
{
    Valvix &target = *blocks.front();
    CopySource source;
    source.driveValue = 80.0f;
    CountingReporter reporter;
    std::vector<ValueChangeOrigin> origins;
    target.enabledProperty.addObserver(new OriginRecorder<bool>(origins));
    target.driveProperty.addObserver(new OriginRecorder<float>(origins));

    // The flags stand for enabled, bias and drive in that order. Bias keeps its 3, and the
    // source's 80 is clamped to 50 on the way in.
    const CopyFlagGroup3 enabledAndDrive{true, false, true};
    target.copyFrom(&source, enabledAndDrive, &reporter);
    EXPECT_TRUE(target.enabled());
    EXPECT_EQ(target.bias(), 3);
    EXPECT_EQ(target.drive(), 50.0f);
    EXPECT_EQ(origins, (std::vector<ValueChangeOrigin>{1, 1}));
    EXPECT_EQ(reporter.valvix, 0);

    source.enabledValue = false;
    const CopyFlagGroup3 onlyEnabled{true, false, false};
    // Copying an off state also returns the unit, so all 21 are free again.
    target.copyFrom(&source, onlyEnabled, &reporter);
    EXPECT_FALSE(target.enabled());
    EXPECT_EQ(limits.freeCount(Orvenna::Core::ValvixLimit), ValvixUnits);
}

TEST_F(ValvixTest, CopyFromItselfOrWithoutFlagsDoesNothing)
{
    Valvix &valvix = *blocks.front();
    valvix.setBias(5);
    CountingReporter reporter;
    const CopyFlagGroup3 all{true, true, true};
    const CopyFlagGroup3 none;
    CopySource source;
    QSignalSpy bias(&valvix, &IValvix::biasChanged);

    // The block itself, an empty flag group and a null source are each accepted and leave the
    // block and the reporter untouched.
    valvix.copyFrom(&valvix, all, &reporter);
    valvix.copyFrom(&source, none, &reporter);
    valvix.copyFrom(nullptr, all, &reporter);
    EXPECT_EQ(bias.count(), 0);
    EXPECT_FALSE(valvix.enabled());
    EXPECT_EQ(reporter.valvix, 0);
}

} // namespace
