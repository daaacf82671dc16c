/*
 * Tests the MultiBandDynamics and KeyedDynamics blocks on real settings, a real limit monitor and
 * a real console state. A block's mode drives the rest: it sets the processor types and the filter
 * mode. MultiBandMode also has to claim a unit from the monitor, which gets it back when the block
 * leaves that mode or is destroyed. A refused claim leaves the block as it was, and one refused
 * during a snapshot load is tried again when the load ends. Both suites share one fixture, and
 * recorders attached to properties note the origin of each change beside its value.
 */
#include "model/blocks/MultiBandDynamics.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsoleInfo.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/blocks/DynamicsProcessor.h"
#include "model/blocks/KeyedDynamics.h"
#include "model/blocks/Passband.h"
#include "model/copy/ICopyLimitReporter.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/IMeter.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RealSockets.h"
#include "tests/support/RecordingObservers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

using namespace OrvennaCore;
using Orvenna::Common::IValueChangeObserver;
using Orvenna::Common::LoadedOrigin;
using Orvenna::Common::ValueChangeOrigin;
using Orvenna::Core::ConsoleLimitType;
using Orvenna::Core::CopyFlag;

namespace {

// Records the copy requests it gets.
class TestReceiver : public OrvennaCore::ReceiverSocket
{
public:
    using OrvennaCore::ReceiverSocket::ReceiverSocket;

    void copyFrom(const Orvenna::Core::ICopyableReceiverSocket *other,
                  const Orvenna::Core::CopyFlagGroup2 &flags) override
    {
        // Noted before the call is passed on, so the real route copy still takes place and a test
        // can check both.
        copyFlags.emplace_back(flags.at(0), flags.at(1));
        OrvennaCore::ReceiverSocket::copyFrom(other, flags);
    }

    std::vector<std::pair<bool, bool>> copyFlags;
};

// Lists the types by position (first, second, third), which is not the order of the band indexes.
// The cast is unchecked and relies on each processor being built as a controllable one, as the
// fixture does.
std::array<DynamicsProcessorType, 3> typesOf(const MultiBandDynamics &dynamics)
{
    auto type = [](IDynamicsProcessor *p) {
        return static_cast<IControllableDynamicsProcessor *>(p)->processorType();
    };
    return {type(dynamics.firstProcessor()), type(dynamics.secondProcessor()),
            type(dynamics.thirdProcessor())};
}

// Real settings, limit monitor and console state; blocks built as their factory does.
class DynamicsBlockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A queued signal can only carry argument types known to Qt's meta-type system; the
        // pool-thread test sends a DynamicsProcessorType that way.
        qRegisterMetaType<MultiBandDynamicsMode>();
        qRegisterMetaType<KeyedDynamicsMode>();
        qRegisterMetaType<DynamicsProcessorType>();
        qRegisterMetaType<ConsoleLimitType>();
    }

    std::unique_ptr<MultiBandDynamics> makeMultiBand(quint16 channel = 1)
    {
        auto processor = [&](quint16 band) {
            return new DynamicsProcessor(
                &state, channel, channel, InputChannelType, MultiBandDynamicsType, band,
                QStringLiteral("/channel/%1/dynamics/band/%2").arg(channel).arg(band),
                std::make_shared<TestMeter>());
        };
        // Position and band index differ: the second processor gets band 2 and the third gets band
        // 1. Swapping them would break both the address and the bandIndex() checks.
        auto *first = processor(0);
        auto *second = processor(2);
        auto *third = processor(1);
        auto *filters = new Passband(MultiBandFiltersPassband, channel, InputChannelType, QString(), 20.0f,
                                     20000.0f, &state);
        filters->setDefaults();
        // The parts are made with plain new because the block takes them over; StartsAsACompressor
        // checks that the first processor has it as parent.
        auto dynamics = std::make_unique<MultiBandDynamics>(
            &state, QStringLiteral("/channel/%1/dynamics").arg(channel), channel, channel, InputChannelType,
            first, second, third, filters, std::make_shared<TestMeter>());
        dynamics->setDefaults();
        return dynamics;
    }

    std::shared_ptr<TestReceiver> keyReceiver() { return sockets.receiver<TestReceiver>(12); }
    std::shared_ptr<OrvennaCore::SenderSocket> keySender() { return sockets.sender(11); }

    // Unlike makeMultiBand, this does not call setDefaults on the block, so a test that needs
    // default values calls it itself. Pass a receiver to inspect its route or copy flags
    // afterwards; otherwise a new one is made.
    std::unique_ptr<KeyedDynamics> makeKeyed(std::shared_ptr<TestReceiver> keyInput = nullptr)
    {
        auto *processor = new DynamicsProcessor(&state, 3, 1, InputChannelType, KeyedDynamicsType, 3,
                                                QStringLiteral("/channel/1/dynamics/band/3"), nullptr);
        auto *filters =
            new Passband(KeyFiltersPassband, 1, InputChannelType, QString(), 20.0f, 20000.0f, &state);
        filters->setDefaults();
        return std::make_unique<KeyedDynamics>(&state, QStringLiteral("/channel/1/dynamics"), 3, 1,
                                               InputChannelType, processor, filters,
                                               keyInput ? keyInput : keyReceiver());
    }

    // Blocks of other channels holding every multiband unit.
    std::vector<std::unique_ptr<MultiBandDynamics>> takeAllUnits()
    {
        std::vector<std::unique_ptr<MultiBandDynamics>> holders;
        for (int i = 0; i < settings->multibandDynamicsLimit(); ++i) {
            // Channels start at 10, away from channels 1 and 2 used by the tests. The caller must
            // keep the returned vector, because a destroyed holder gives its unit back.
            holders.push_back(makeMultiBand(quint16(10 + i)));
            holders.back()->setMode(MultiBandMode);
        }
        return holders;
    }

    int freeUnits() const { return monitor.freeCount(Orvenna::Core::MultiBandDynamicsLimit); }

    // The order matters: the monitor is built from the settings and the state takes the monitor's
    // address. Destruction runs the other way, after the blocks, which are local to the tests.
    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings =
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>());
    Orvenna::Core::ConsoleLimitMonitor monitor{settings};
    ConsoleState state{&monitor};
    TestSupport::RealSockets sockets;
};

using MultiBandDynamicsTest = DynamicsBlockTest;
using KeyedDynamicsTest = DynamicsBlockTest;

TEST_F(MultiBandDynamicsTest, StartsAsACompressor)
{
    auto dynamics = makeMultiBand();
    EXPECT_EQ(dynamics->mode(), CompressorMode);
    EXPECT_FALSE(dynamics->enabled());
    EXPECT_EQ(typesOf(*dynamics),
              (std::array<DynamicsProcessorType, 3>{CompressorProcessor, OffProcessor, OffProcessor}));
    EXPECT_EQ(dynamics->passband()->filterMode(), 3);
    EXPECT_EQ(dynamics->firstProcessor()->bandIndex(), 0);
    EXPECT_EQ(dynamics->secondProcessor()->bandIndex(), 2);
    EXPECT_EQ(dynamics->thirdProcessor()->bandIndex(), 1);
    EXPECT_EQ(dynamics->firstProcessor()->parent(), dynamics.get());
    EXPECT_EQ(dynamics->dataScope(), 3);
    EXPECT_FALSE(dynamics->meter().expired());
    // Building a block claims nothing, so all 21 units are still free.
    EXPECT_EQ(freeUnits(), 21);
}

// A requested mode and what it must lead to; freeUnits is the count while the block is alive.
struct ModeCase
{
    int requested;
    MultiBandDynamicsMode mode;
    std::array<DynamicsProcessorType, 3> types;
    int filterMode;
    float highPass;
    int freeUnits;
};

TEST_F(MultiBandDynamicsTest, ModeSetsProcessorTypesFiltersAndTheAllocation)
{
    // Requests are brought into range, not refused: 7 ends in MultiBandMode and -3 in
    // CompressorMode. Only the multiband rows cost a unit, 21 - 1 = 20, and they also move the
    // high pass from 20 to 130.
    const std::vector<ModeCase> cases = {
        {0, CompressorMode, {CompressorProcessor, OffProcessor, OffProcessor}, 3, 20.0f, 21},
        {1, MultiBandMode, {FirstBandProcessor, SecondBandProcessor, ThirdBandProcessor}, 2, 130.0f, 20},
        {2, MultiBandMode, {FirstBandProcessor, SecondBandProcessor, ThirdBandProcessor}, 2, 130.0f, 20},
        {7, MultiBandMode, {FirstBandProcessor, SecondBandProcessor, ThirdBandProcessor}, 2, 130.0f, 20},
        {-3, CompressorMode, {CompressorProcessor, OffProcessor, OffProcessor}, 3, 20.0f, 21},
    };
    for (const auto &c : cases) {
        // Each round's block is destroyed at the end of the loop body, so the next one starts from
        // 21 free units again.
        auto dynamics = makeMultiBand();
        dynamics->setMode(c.requested);
        EXPECT_EQ(dynamics->mode(), c.mode) << c.requested;
        EXPECT_EQ(typesOf(*dynamics), c.types) << c.requested;
        EXPECT_EQ(dynamics->passband()->filterMode(), c.filterMode) << c.requested;
        EXPECT_FLOAT_EQ(dynamics->passband()->highPassFilterFrequency(), c.highPass) << c.requested;
        EXPECT_EQ(freeUnits(), c.freeUnits) << c.requested;
    }
    EXPECT_EQ(freeUnits(), 21) << "destroyed blocks gave their units back";
}

TEST_F(MultiBandDynamicsTest, ModeOneWithNoUnitFreeKeepsModeAndTypesSilently)
{
    auto holders = takeAllUnits();
    ASSERT_EQ(freeUnits(), 0);
    auto dynamics = makeMultiBand();
    QSignalSpy mode(dynamics.get(), &IMultiBandDynamics::modeChanged);
    QSignalSpy type(dynamics->firstProcessor(), &IDynamicsProcessor::processorTypeChanged);

    dynamics->setMode(MultiBandMode);

    // The refusal comes before anything is touched: mode and types keep their values and no signal
    // goes out, not even a change and its reversal.
    EXPECT_EQ(dynamics->mode(), CompressorMode);
    EXPECT_EQ(typesOf(*dynamics),
              (std::array<DynamicsProcessorType, 3>{CompressorProcessor, OffProcessor, OffProcessor}));
    EXPECT_EQ(mode.count(), 0);
    EXPECT_EQ(type.count(), 0);

    // Leaving multiband frees one unit, and the same request then succeeds.
    holders.front()->setMode(CompressorMode);
    dynamics->setMode(MultiBandMode);
    EXPECT_EQ(dynamics->mode(), MultiBandMode) << "the freed unit is taken";
}

// A holder asking again keeps its unit: it is never released in between.
TEST_F(MultiBandDynamicsTest, ModeOneAgainKeepsTheUnitAndStaysSilent)
{
    auto dynamics = makeMultiBand();
    dynamics->setMode(MultiBandMode);
    QSignalSpy mode(dynamics.get(), &IMultiBandDynamics::modeChanged);
    QSignalSpy counts(&monitor, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged);

    dynamics->setMode(MultiBandMode);
    // DeEsserMode also ends in MultiBandMode, so for a block already there it is one more repeat.
    dynamics->setMode(DeEsserMode);

    EXPECT_EQ(dynamics->mode(), MultiBandMode);
    EXPECT_EQ(freeUnits(), 20);
    EXPECT_EQ(mode.count(), 0);
    // The free count alone could not show a release followed by a new claim, as it would be back
    // at 20; the signals would.
    EXPECT_EQ(counts.count(), 0);

    dynamics->setMode(CompressorMode);
    EXPECT_EQ(freeUnits(), 21);
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).value<ConsoleLimitType>(), Orvenna::Core::MultiBandDynamicsLimit);
}

TEST_F(MultiBandDynamicsTest, DestroyedHolderReleasesItsUnitAndItsDeferredClaim)
{
    auto holders = takeAllUnits();
    auto dynamics = makeMultiBand();
    state.beginSnapshotLoad();
    // No unit is free, so the claim is refused and, as a load is in progress, put off until the
    // load ends.
    dynamics->modeProperty.set(MultiBandMode, false, LoadedOrigin);
    EXPECT_EQ(dynamics->mode(), CompressorMode);
    // The block goes first and a unit is freed after it. If the deferred claim survived, the end
    // of the load would find that unit, act for a destroyed block and leave 0 free.
    dynamics.reset();
    holders.pop_back();
    EXPECT_EQ(freeUnits(), 1);
    state.endSnapshotLoad();
    EXPECT_EQ(freeUnits(), 1) << "the destroyed block's deferred claim is not replayed";
}

TEST_F(MultiBandDynamicsTest, RefusedDuringARecallIsReplayedAtItsEnd)
{
    auto holders = takeAllUnits();
    auto dynamics = makeMultiBand();
    state.beginSnapshotLoad();
    dynamics->modeProperty.set(MultiBandMode, false, LoadedOrigin);
    // The unit comes free only after the refusal, as when a recall reaches the blocks in an
    // unlucky order. The waiting block still stays a compressor until the load ends.
    holders.back()->modeProperty.set(CompressorMode, false, LoadedOrigin);
    EXPECT_EQ(dynamics->mode(), CompressorMode);
    state.endSnapshotLoad();
    EXPECT_EQ(dynamics->mode(), MultiBandMode);
    EXPECT_EQ(typesOf(*dynamics), (std::array<DynamicsProcessorType, 3>{
                                      FirstBandProcessor, SecondBandProcessor, ThirdBandProcessor}));
    // The unit has passed from the holder to the waiting block, so the count is 0 again.
    EXPECT_EQ(freeUnits(), 0);
}

TEST_F(MultiBandDynamicsTest, EnabledAndModeChangesClearListen)
{
    auto dynamics = makeMultiBand();
    QSignalSpy enabled(dynamics.get(), &IMultiBandDynamics::enabledChanged);
    // Listen is set on all three, so the check shows that clearing reaches each processor and not
    // just the first.
    for (auto *processor :
         {dynamics->firstProcessor(), dynamics->secondProcessor(), dynamics->thirdProcessor()})
        processor->setListen(true);
    dynamics->setEnabled(true);
    EXPECT_EQ(enabled.count(), 1);
    for (auto *processor :
         {dynamics->firstProcessor(), dynamics->secondProcessor(), dynamics->thirdProcessor()})
        EXPECT_FALSE(processor->listen());

    // Set again because enabling has cleared it; this time the mode change must do so.
    dynamics->thirdProcessor()->setListen(true);
    dynamics->setMode(MultiBandMode);
    EXPECT_FALSE(dynamics->thirdProcessor()->listen());
}

TEST_F(MultiBandDynamicsTest, DefaultsLeaveModeOneAndResetEverything)
{
    auto dynamics = makeMultiBand();
    dynamics->setMode(MultiBandMode);
    dynamics->setEnabled(true);
    dynamics->firstProcessor()->setThreshold(-50);
    dynamics->passband()->setHighPassFilterFrequency(300);
    std::vector<std::pair<MultiBandDynamicsMode, ValueChangeOrigin>> modes;
    dynamics->modeProperty.addObserver(new ValueOriginRecorder<MultiBandDynamicsMode>(modes));

    dynamics->setDefaults();

    EXPECT_FALSE(dynamics->enabled());
    ASSERT_EQ(modes.size(), 1u);
    // The defaults make one mode change, recorded with origin 4, whereas a copy is recorded with
    // origin 1.
    EXPECT_EQ(modes[0], std::make_pair(CompressorMode, 4));
    EXPECT_EQ(freeUnits(), 21);
    // Goes back to multiband because the values depend on the mode: -50 and 300 were set there,
    // and only there can the test see that they gave way to -20 and 130.
    dynamics->setMode(MultiBandMode);
    EXPECT_FLOAT_EQ(dynamics->firstProcessor()->threshold(), -20.0f);
    EXPECT_FLOAT_EQ(dynamics->passband()->highPassFilterFrequency(), 130.0f);
}

TEST_F(MultiBandDynamicsTest, SafeStateReachesTheBandFilters)
{
    auto dynamics = makeMultiBand();
    // The block passes its safe flag on to the filters in both directions, so switching it off
    // must reach them too.
    dynamics->setSafeEnabled(true);
    EXPECT_TRUE(dynamics->passband()->isSafeEnabled());
    dynamics->setSafeEnabled(false);
    EXPECT_FALSE(dynamics->passband()->isSafeEnabled());
}

TEST_F(MultiBandDynamicsTest, CopyTakesModeEnabledFiltersAndProcessors)
{
    auto source = makeMultiBand(1);
    source->setMode(MultiBandMode);
    source->setEnabled(true);
    source->passband()->setLowPassFilterFrequency(800);
    source->secondProcessor()->setRatio(12);
    auto target = makeMultiBand(2);
    std::vector<std::pair<MultiBandDynamicsMode, ValueChangeOrigin>> modes;
    // Attached before the copy, so the list holds exactly the changes the copy makes.
    target->modeProperty.addObserver(new ValueOriginRecorder<MultiBandDynamicsMode>(modes));
    CountingReporter reporter;

    target->copyFrom(source.get(), CopyFlag{true}, &reporter);

    EXPECT_EQ(target->mode(), MultiBandMode);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].second, 1);
    EXPECT_TRUE(target->enabled());
    EXPECT_FLOAT_EQ(target->passband()->lowPassFilterFrequency(), 800.0f);
    EXPECT_FLOAT_EQ(target->secondProcessor()->ratio(), 12.0f);
    EXPECT_EQ(reporter.multiBand, 0);
    // The target claims a unit of its own and does not share the source's: 21 - 2 = 19.
    EXPECT_EQ(freeUnits(), 19);
}

TEST_F(MultiBandDynamicsTest, CopyIntoARefusedTargetCopiesNothingAndReportsOnce)
{
    auto source = makeMultiBand(1);
    source->setMode(MultiBandMode);
    source->setEnabled(true);
    source->firstProcessor()->setRatio(12);
    // The source already has a unit, so only 20 of the 21 holders get one and the last is refused.
    // Dropping that last one therefore frees nothing, and the count stays at 0.
    auto holders = takeAllUnits();
    holders.pop_back();
    ASSERT_EQ(freeUnits(), 0);
    auto target = makeMultiBand(2);
    QSignalSpy enabled(target.get(), &IMultiBandDynamics::enabledChanged);
    QSignalSpy mode(target.get(), &IMultiBandDynamics::modeChanged);
    CountingReporter reporter;

    target->copyFrom(source.get(), CopyFlag{true}, &reporter);
    // The reporter may be null; this second refusal is then simply not reported, which keeps the
    // count below at 1.
    target->copyFrom(source.get(), CopyFlag{true}, nullptr);

    EXPECT_EQ(reporter.multiBand, 1);
    EXPECT_EQ(reporter.valvix + reporter.dynamicEqualiser, 0);
    EXPECT_EQ(target->mode(), CompressorMode);
    EXPECT_FALSE(target->enabled());
    // A refused mode stops the whole copy: enabled, which needs no unit, is left alone as well.
    EXPECT_EQ(enabled.count() + mode.count(), 0);
    target->setMode(MultiBandMode);
    EXPECT_EQ(target->mode(), CompressorMode);
    // This holder does own a unit. Once it is gone the target can enter multiband, where its ratio
    // is still 2 and not the source's 12.
    holders.pop_back();
    target->setMode(MultiBandMode);
    EXPECT_FLOAT_EQ(target->firstProcessor()->ratio(), 2.0f) << "processor values were not copied";
}

TEST_F(MultiBandDynamicsTest, CopyFromItselfNullOrWithAClearFlagDoesNothing)
{
    auto source = makeMultiBand(1);
    source->setEnabled(true);
    auto target = makeMultiBand(2);
    QSignalSpy enabled(target.get(), &IMultiBandDynamics::enabledChanged);
    CountingReporter reporter;
    // Each of the three calls has one reason to do nothing: a clear flag, the block itself as
    // source, and no source. The source is enabled, so a copy that went through would be noticed.
    target->copyFrom(source.get(), CopyFlag{false}, &reporter);
    target->copyFrom(target.get(), CopyFlag{true}, &reporter);
    target->copyFrom(nullptr, CopyFlag{true}, &reporter);
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_EQ(reporter.multiBand, 0);
    // There are three processors, so 3 and -1 lie just outside either end; both give null.
    EXPECT_EQ(target->copyableProcessor(3), nullptr);
    EXPECT_EQ(target->copyableProcessor(-1), nullptr);
}

TEST_F(MultiBandDynamicsTest, RecalledModeFromAPoolThreadReachesTheGuiQueued)
{
    auto dynamics = makeMultiBand();
    std::vector<QThread *> typeThreads;
    // Lives in this thread. As the signal is raised on the pool thread, Qt queues the call to this
    // object instead of running it there.
    QObject receiver;
    QObject::connect(dynamics->firstProcessor(), &IDynamicsProcessor::processorTypeChanged, &receiver,
                     [&](DynamicsProcessorType) { typeThreads.push_back(QThread::currentThread()); });

    QThreadPool pool;
    pool.start([&] {
        state.beginSnapshotLoad();
        dynamics->modeProperty.set(MultiBandMode, false, LoadedOrigin);
        dynamics->firstProcessor()->attackProperty.set(0.05f, false, LoadedOrigin);
        state.endSnapshotLoad();
    });
    // waitForDone(0) returns at once and is false while the task runs, so the getters are read
    // over and over during the writes.
    while (!pool.waitForDone(0)) {
        (void)dynamics->mode();
        (void)dynamics->firstProcessor()->attack();
        (void)static_cast<IControllableDynamicsProcessor *>(dynamics->firstProcessor())->processorType();
    }
    // The task has finished, yet no slot has run: queued calls wait until this thread processes
    // its events.
    EXPECT_TRUE(typeThreads.empty());
    QCoreApplication::processEvents();

    ASSERT_EQ(typeThreads.size(), 1u);
    EXPECT_EQ(typeThreads[0], QThread::currentThread());
    EXPECT_EQ(dynamics->mode(), MultiBandMode);
    EXPECT_FLOAT_EQ(dynamics->firstProcessor()->attack(), 0.05f);
    EXPECT_EQ(freeUnits(), 20);
}

TEST_F(KeyedDynamicsTest, StartsAsAGate)
{
    auto keyed = makeKeyed();
    auto *processor = static_cast<IControllableDynamicsProcessor *>(keyed->processor());
    // No setDefaults has run on this block, so gate mode and its filter mode come from
    // construction alone.
    EXPECT_EQ(keyed->mode(), GateMode);
    EXPECT_EQ(processor->processorType(), GateProcessor);
    EXPECT_EQ(keyed->passband()->filterMode(), 6);
    EXPECT_FALSE(keyed->enabled());
    EXPECT_FALSE(keyed->sideChainEnabled());
    EXPECT_FALSE(processor->enabled());
    EXPECT_FALSE(keyed->keyInput().expired());
}

// A requested mode with the processor type and filter mode that must follow from it.
struct KeyedModeCase
{
    int requested;
    KeyedDynamicsMode mode;
    DynamicsProcessorType type;
    int filterMode;
};

TEST_F(KeyedDynamicsTest, ModeSetsProcessorTypeAndFilters)
{
    // Requests are limited to 0 to 2: -1 ends in KeyedCompressorMode like 0, and 9 in DuckerMode
    // like 2.
    const std::vector<KeyedModeCase> cases = {
        {0, KeyedCompressorMode, KeyedCompressorProcessor, 7},
        {1, GateMode, GateProcessor, 6},
        {2, DuckerMode, DuckerProcessor, 5},
        {-1, KeyedCompressorMode, KeyedCompressorProcessor, 7},
        {9, DuckerMode, DuckerProcessor, 5},
    };
    for (const auto &c : cases) {
        auto keyed = makeKeyed();
        keyed->setMode(c.requested);
        EXPECT_EQ(keyed->mode(), c.mode) << c.requested;
        EXPECT_EQ(static_cast<IControllableDynamicsProcessor *>(keyed->processor())->processorType(), c.type)
            << c.requested;
        EXPECT_EQ(keyed->passband()->filterMode(), c.filterMode) << c.requested;
    }
}

TEST_F(KeyedDynamicsTest, GateToDuckerBringsBackTheDuckerSet)
{
    auto keyed = makeKeyed();
    // Starts from the gate's defaults, which the next test shows as range -40, release 0.14 and
    // hold 0.14, so each of the three values really changes below.
    keyed->setDefaults();
    IDynamicsProcessor *processor = keyed->processor();
    std::vector<std::pair<float, ValueChangeOrigin>> ranges, releases, holds;
    processor->rangeProperty.addObserver(new ValueOriginRecorder<float>(ranges));
    processor->releaseProperty.addObserver(new ValueOriginRecorder<float>(releases));
    processor->holdProperty.addObserver(new ValueOriginRecorder<float>(holds));
    processor->setListen(true);

    keyed->setMode(DuckerMode);

    EXPECT_EQ(static_cast<IControllableDynamicsProcessor *>(processor)->processorType(), DuckerProcessor);
    EXPECT_FALSE(processor->listen());
    EXPECT_FLOAT_EQ(processor->range(), -15.0f);
    EXPECT_FLOAT_EQ(processor->release(), 0.4f);
    EXPECT_FLOAT_EQ(processor->hold(), 0.08f);
    // Each property changes once, with origin 2, straight from the gate's value to the ducker's.
    // An intermediate value would add a second entry.
    EXPECT_EQ(ranges, (std::vector<std::pair<float, ValueChangeOrigin>>{{-15.0f, 2}}));
    EXPECT_EQ(releases, (std::vector<std::pair<float, ValueChangeOrigin>>{{0.4f, 2}}));
    EXPECT_EQ(holds, (std::vector<std::pair<float, ValueChangeOrigin>>{{0.08f, 2}}));
}

TEST_F(KeyedDynamicsTest, DefaultsResetTheGateUnrouteAndSwitchOff)
{
    auto sender = keySender();
    auto keyInput = keyReceiver();
    auto keyed = makeKeyed(keyInput);
    keyInput->routeTo(sender);
    keyed->setEnabled(true);
    keyed->setSideChainEnabled(true);
    keyed->setMode(DuckerMode);
    IDynamicsProcessor *processor = keyed->processor();
    // Back in gate mode before the values are set, so they belong to the gate and not to the
    // ducker.
    keyed->setMode(GateMode);
    processor->setRange(-80);
    processor->setThreshold(-50);
    processor->setRatio(5);
    processor->setAttack(0.05f);
    processor->setRelease(2);
    processor->setHold(1);
    // The defaults are called from the ducker. They must return to the gate and also reset the
    // gate's own values; otherwise the range of -80 would come back with the mode.
    keyed->setMode(DuckerMode);

    keyed->setDefaults();

    EXPECT_EQ(keyed->mode(), GateMode);
    EXPECT_FALSE(keyed->enabled());
    EXPECT_FALSE(keyed->sideChainEnabled());
    // The defaults also cut the key input's route, although the receiver was made outside the
    // block.
    EXPECT_TRUE(keyInput->routedSocket().expired());
    EXPECT_FALSE(processor->enabled());
    EXPECT_FLOAT_EQ(processor->range(), -40.0f);
    EXPECT_FLOAT_EQ(processor->threshold(), -20.0f);
    EXPECT_FLOAT_EQ(processor->ratio(), 1.0f);
    EXPECT_FLOAT_EQ(processor->attack(), 0.002f);
    EXPECT_FLOAT_EQ(processor->release(), 0.14f);
    EXPECT_FLOAT_EQ(processor->hold(), 0.14f);
}

TEST_F(KeyedDynamicsTest, EnabledSwitchesTheProcessorAndClearsListen)
{
    auto keyed = makeKeyed();
    IDynamicsProcessor *processor = keyed->processor();
    processor->setListen(true);
    QSignalSpy enabled(keyed.get(), &IKeyedDynamics::enabledChanged);
    keyed->setEnabled(true);
    EXPECT_EQ(enabled.count(), 1);
    // The block's switch is handed on to the processor's own enabled flag, in both directions, and
    // turning it on clears listen.
    EXPECT_TRUE(processor->enabled());
    EXPECT_FALSE(processor->listen());
    keyed->setEnabled(false);
    EXPECT_FALSE(processor->enabled());
}

TEST_F(KeyedDynamicsTest, SideChainNeverForces)
{
    auto keyed = makeKeyed();
    QSignalSpy sideChain(keyed.get(), &IKeyedDynamics::sideChainEnabledChanged);
    QSignalSpy enabled(keyed.get(), &IKeyedDynamics::enabledChanged);
    // The slot writes the values already held, so a signal counted below can only come from
    // forcing.
    QObject::connect(&state, &IConsoleState::setSessionDefaults, keyed.get(), [&] {
        keyed->setSideChainEnabled(false);
        keyed->setEnabled(false);
    });
    state.applySessionDefaults();
    EXPECT_EQ(sideChain.count(), 0);
    EXPECT_EQ(enabled.count(), 1) << "enabled is forced during the first defaults";
    // A real change still signals: the side chain is silent only when nothing changes.
    keyed->setSideChainEnabled(true);
    EXPECT_EQ(sideChain.count(), 1);
}

TEST_F(KeyedDynamicsTest, CopyTakesEverythingAndTheKeyRoute)
{
    auto sender = keySender();
    auto sourceInput = keyReceiver();
    sourceInput->routeTo(sender);
    auto source = makeKeyed(sourceInput);
    source->setMode(KeyedCompressorMode);
    source->setEnabled(true);
    source->setSideChainEnabled(true);
    source->passband()->setHighPassFilterFrequency(500);
    // Set after the mode, because processor values belong to the type that is active when they are
    // written.
    source->processor()->setRatio(8);
    auto targetInput = keyReceiver();
    auto target = makeKeyed(targetInput);

    target->copyFrom(source.get(), CopyFlag{true});

    EXPECT_EQ(target->mode(), KeyedCompressorMode);
    EXPECT_TRUE(target->enabled());
    EXPECT_TRUE(target->sideChainEnabled());
    EXPECT_FLOAT_EQ(target->passband()->highPassFilterFrequency(), 500.0f);
    EXPECT_FLOAT_EQ(target->processor()->ratio(), 8.0f);
    // The target keeps its own receiver, which is now routed to the source's sender.
    EXPECT_EQ(targetInput->routedSocket().lock(), sender);
    // The receiver is asked once, with the first flag set and the second clear.
    EXPECT_EQ(targetInput->copyFlags, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

TEST_F(KeyedDynamicsTest, CopyFromItselfNullOrWithAClearFlagDoesNothing)
{
    auto source = makeKeyed();
    source->setEnabled(true);
    auto targetInput = keyReceiver();
    auto target = makeKeyed(targetInput);
    target->copyFrom(source.get(), CopyFlag{false});
    target->copyFrom(target.get(), CopyFlag{true});
    target->copyFrom(nullptr, CopyFlag{true});
    EXPECT_FALSE(target->enabled());
    // An ignored copy must not reach the key input at all, not even with clear flags; a recorded
    // entry would betray the call.
    EXPECT_TRUE(targetInput->copyFlags.empty());
}

TEST_F(KeyedDynamicsTest, SafeStateReachesTheKeyFilters)
{
    auto keyed = makeKeyed();
    // As with the multiband block, the safe flag set here is passed on to the filters.
    keyed->setSafeEnabled(true);
    EXPECT_TRUE(keyed->passband()->isSafeEnabled());
}

} // namespace
