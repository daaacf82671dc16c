/*
 * Checks one dynamics processor through its setters, its observable properties and the console
 * state that it is built on. Values pass through clamping, land in the set that belongs to the
 * current processor type, and are announced as a signal with value and delta and to observers with
 * an origin number. Type changes, resets, copies and session defaults each have their own rule for
 * what is announced again. During a snapshot load, writes are staged instead and are published
 * together when the console state ends the load, on the thread that owns the processor.
 */
#include "model/blocks/DynamicsProcessor.h"
#include "model/ConsoleState.h"
#include "model/meters/IMeter.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RecordingObservers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace OrvennaCore;
using Orvenna::Common::IValueChangeObserver;
using Orvenna::Common::ValueChangeOrigin;

namespace {

// Keeps every notification with its origin.
class DynamicsProcessorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registers the enum with the meta-type system, so that a signal spy can keep it in a
        // QVariant and the test can read it back.
        qRegisterMetaType<DynamicsProcessorType>();
        meter = std::make_shared<TestMeter>();
    }

    // Builds a processor with address number 4 and channel number 5. The type is set only when it
    // differs from OffProcessor, so a test that asks for no type sees the processor exactly as
    // constructed.
    std::unique_ptr<DynamicsProcessor> make(DynamicsType dynamicsType, quint16 bandIndex,
                                            DynamicsProcessorType type = OffProcessor)
    {
        auto processor =
            std::make_unique<DynamicsProcessor>(&state, 4, 5, InputChannelType, dynamicsType, bandIndex,
                                                QStringLiteral("/channel/4/dynamics/band/0"), meter);
        if (type != OffProcessor)
            processor->setProcessorType(type);
        return processor;
    }

    // As fixture members, the state and the meter outlive the processors, which are locals of the
    // test bodies.
    ConsoleState state{nullptr};
    std::shared_ptr<TestMeter> meter;
};

TEST_F(DynamicsProcessorTest, IdentityComesFromConstruction)
{
    auto processor = make(KeyedDynamicsType, 3);
    EXPECT_EQ(processor->address(), QStringLiteral("/channel/4/dynamics/band/0"));
    EXPECT_EQ(processor->addressNumber(), 4);
    EXPECT_EQ(processor->channelNumber(), 5);
    EXPECT_EQ(processor->channelType(), InputChannelType);
    EXPECT_EQ(processor->dynamicsType(), KeyedDynamicsType);
    EXPECT_EQ(processor->bandIndex(), 3);
    EXPECT_EQ(processor->dataScope(), 3);
    EXPECT_EQ(processor->processorType(), OffProcessor);
    // meter() hands out a weak pointer, so the processor's caller has to lock it. A processor
    // built with a null meter returns an expired one, as the solo case below shows.
    EXPECT_EQ(processor->meter().lock(), meter);

    DynamicsProcessor solo(&state, 100, 1, SoloChannelType, MultiBandDynamicsType, 0, QString(), nullptr);
    EXPECT_EQ(solo.dataScope(), 1);
    EXPECT_TRUE(solo.meter().expired());
}

// One setter call and the value read back. The getter returns float for all parameters, so the
// integer knee is cast to fit the same table.
struct ClampCase
{
    const char *name;
    std::function<void(DynamicsProcessor &)> set;
    std::function<float(const DynamicsProcessor &)> get;
    float expected;
};

TEST_F(DynamicsProcessorTest, SettersClampToTheLimits)
{
    // NaN has no order, so a plain comparison could let it through. The table expects the lower
    // limit instead: -60 for the threshold and 0.002 for the hold.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<ClampCase> cases = {
        {"ratio 100", [](auto &p) { p.setRatio(100); }, [](auto &p) { return p.ratio(); }, 50.0f},
        {"ratio 0", [](auto &p) { p.setRatio(0); }, [](auto &p) { return p.ratio(); }, 1.0f},
        {"knee -1", [](auto &p) { p.setKnee(-1); }, [](auto &p) { return float(p.knee()); }, 0.0f},
        {"knee 7", [](auto &p) { p.setKnee(7); }, [](auto &p) { return float(p.knee()); }, 3.0f},
        {"attack 0", [](auto &p) { p.setAttack(0); }, [](auto &p) { return p.attack(); }, 0.0005f},
        {"attack 1", [](auto &p) { p.setAttack(1); }, [](auto &p) { return p.attack(); }, 0.1f},
        {"gain 50", [](auto &p) { p.setGain(50); }, [](auto &p) { return p.gain(); }, 40.0f},
        {"gain -5", [](auto &p) { p.setGain(-5); }, [](auto &p) { return p.gain(); }, 0.0f},
        {"range 10", [](auto &p) { p.setRange(10); }, [](auto &p) { return p.range(); }, 0.0f},
        {"range -100", [](auto &p) { p.setRange(-100); }, [](auto &p) { return p.range(); }, -90.0f},
        {"threshold NaN", [nan](auto &p) { p.setThreshold(nan); }, [](auto &p) { return p.threshold(); },
         -60.0f},
        {"release 9", [](auto &p) { p.setRelease(9); }, [](auto &p) { return p.release(); }, 5.0f},
        {"hold 0", [](auto &p) { p.setHold(0); }, [](auto &p) { return p.hold(); }, 0.002f},
        {"hold NaN", [nan](auto &p) { p.setHold(nan); }, [](auto &p) { return p.hold(); }, 0.002f},
    };
    for (const auto &c : cases) {
        // A fresh processor per row keeps one clamped value from influencing the next case.
        auto processor = make(MultiBandDynamicsType, 0, CompressorProcessor);
        c.set(*processor);
        EXPECT_FLOAT_EQ(c.get(*processor), c.expected) << c.name;
    }
}

TEST_F(DynamicsProcessorTest, ClampedChangeIsAnnouncedOnceWithItsDelta)
{
    auto processor = make(MultiBandDynamicsType, 0, CompressorProcessor);
    QSignalSpy ratio(processor.get(), &IDynamicsProcessor::ratioChanged);
    QSignalSpy knee(processor.get(), &IDynamicsProcessor::kneeChanged);

    // The compressor starts at ratio 3. Setting 100 clamps to 50 and announces a delta of 50 - 3 =
    // 47. Setting 60 also clamps to 50, equals the stored value and stays silent, because the
    // comparison is made after clamping.
    processor->setRatio(100);
    processor->setRatio(60);
    processor->setKnee(-1);

    ASSERT_EQ(ratio.count(), 1);
    EXPECT_FLOAT_EQ(ratio.at(0).at(0).toFloat(), 50.0f);
    EXPECT_FLOAT_EQ(ratio.at(0).at(1).toFloat(), 47.0f);
    EXPECT_EQ(knee.count(), 0) << "knee already 0";
}

// For keyed dynamics, enabled() needs both the stored flag and a type other than OffProcessor. For
// multiband dynamics the type alone decides, and setEnabled(false) has no visible effect.
TEST_F(DynamicsProcessorTest, EnabledFollowsTypeAndDynamicsType)
{
    auto keyed = make(KeyedDynamicsType, 3);
    QSignalSpy keyedEnabled(keyed.get(), &IDynamicsProcessor::enabledChanged);
    keyed->setEnabled(true);
    EXPECT_FALSE(keyed->enabled());
    EXPECT_EQ(keyedEnabled.count(), 0) << "type 0 refuses";

    keyed->setProcessorType(GateProcessor);
    keyed->setEnabled(true);
    EXPECT_TRUE(keyed->enabled());
    // Switching to OffProcessor hides the flag without clearing it, so going back to the gate
    // reports enabled again with no further setEnabled call.
    keyed->setProcessorType(OffProcessor);
    EXPECT_FALSE(keyed->enabled());
    keyed->setProcessorType(GateProcessor);
    EXPECT_TRUE(keyed->enabled()) << "the stored flag survives type 0";

    auto band = make(MultiBandDynamicsType, 2);
    EXPECT_FALSE(band->enabled());
    band->setProcessorType(SecondBandProcessor);
    EXPECT_TRUE(band->enabled());
    band->setEnabled(false);
    EXPECT_TRUE(band->enabled()) << "a multiband processor is on whenever its type is";
}

// Each processor type keeps its own set of values, and changing the type selects another set
// rather than rewriting the current one. The threshold of -40 therefore stays with the compressor,
// while the second-band set shows its default of -20.
TEST_F(DynamicsProcessorTest, TypeChangeBringsBackTheSetAndReannouncesIt)
{
    auto processor = make(MultiBandDynamicsType, 2, CompressorProcessor);
    processor->setThreshold(-40);
    std::vector<std::pair<float, ValueChangeOrigin>> attacks;
    std::vector<std::pair<bool, ValueChangeOrigin>> enabled;
    // The recorders are attached after the setup calls, so they hold just what the type change
    // announces.
    processor->attackProperty.addObserver(new ValueOriginRecorder<float>(attacks));
    processor->enabledProperty.addObserver(new ValueOriginRecorder<bool>(enabled));
    QSignalSpy type(processor.get(), &IControllableDynamicsProcessor::processorTypeChanged);
    QSignalSpy threshold(processor.get(), &IDynamicsProcessor::thresholdChanged);

    processor->setProcessorType(SecondBandProcessor);

    ASSERT_EQ(type.count(), 1);
    EXPECT_EQ(type.at(0).at(0).value<DynamicsProcessorType>(), SecondBandProcessor);
    EXPECT_FLOAT_EQ(processor->threshold(), -20.0f);
    EXPECT_FLOAT_EQ(processor->ratio(), 2.0f);
    EXPECT_FLOAT_EQ(processor->attack(), 0.005f);
    EXPECT_FLOAT_EQ(processor->release(), 0.2f);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_FLOAT_EQ(attacks[0].first, 0.005f);
    // Origin 2 marks values that are announced again because the set was switched, as opposed to 1
    // for a copy and 0 for a finished load in the tests below.
    EXPECT_EQ(attacks[0].second, 2);
    ASSERT_EQ(enabled.size(), 1u);
    EXPECT_EQ(enabled[0], std::make_pair(true, 2));
    ASSERT_EQ(threshold.count(), 1);
    // The second signal argument is the delta. It is 0 here although the visible threshold moved
    // from -40 to -20, because a re-announcement reports the value of the new set and not an edit.
    // Listeners must take the first argument rather than add up deltas.
    EXPECT_FLOAT_EQ(threshold.at(0).at(1).toFloat(), 0.0f);

    processor->setProcessorType(CompressorProcessor);
    EXPECT_FLOAT_EQ(processor->threshold(), -40.0f) << "the compressor set kept its value";

    type.clear();
    attacks.clear();
    // Selecting the current type again is no change: it emits no type signal and does not announce
    // the set.
    processor->setProcessorType(CompressorProcessor);
    EXPECT_EQ(type.count(), 0);
    EXPECT_TRUE(attacks.empty());

    processor->setProcessorType(OffProcessor);
    EXPECT_TRUE(attacks.empty()) << "type 0 re-announces only enabled";
}

// Expected values after a reset, per dynamics type, band and processor type. Gain and knee are
// missing because both reset to 0 in each row.
struct DefaultsCase
{
    DynamicsType dynamicsType;
    quint16 bandIndex;
    DynamicsProcessorType type;
    float range, threshold, ratio, attack, release, hold;
};

TEST_F(DynamicsProcessorTest, EveryTypeStartsAtItsDefaults)
{
    // With OffProcessor the defaults follow the dynamics type: multiband gives the same numbers as
    // the compressor row, keyed the same as the gate row. A type number outside the enum, 42 here,
    // is also treated like the gate when the processor is keyed.
    const std::vector<DefaultsCase> cases = {
        {MultiBandDynamicsType, 0, CompressorProcessor, 0, -20, 3, 0.01f, 0.5f, 0.002f},
        {MultiBandDynamicsType, 0, FirstBandProcessor, 0, -20, 2, 0.01f, 0.7f, 0.002f},
        {MultiBandDynamicsType, 2, SecondBandProcessor, 0, -20, 2, 0.005f, 0.2f, 0.002f},
        {MultiBandDynamicsType, 1, ThirdBandProcessor, 0, -20, 2, 0.025f, 0.4f, 0.002f},
        {MultiBandDynamicsType, 1, DeEsserProcessor, 0, -25, 3, 0.005f, 0.1f, 0.002f},
        {MultiBandDynamicsType, 0, OffProcessor, 0, -20, 3, 0.01f, 0.5f, 0.002f},
        {KeyedDynamicsType, 3, GateProcessor, -40, -20, 1, 0.002f, 0.14f, 0.14f},
        {KeyedDynamicsType, 3, DuckerProcessor, -15, -20, 1, 0.005f, 0.4f, 0.08f},
        {KeyedDynamicsType, 3, KeyedCompressorProcessor, 0, -20, 3, 0.01f, 0.5f, 0.002f},
        {KeyedDynamicsType, 3, OffProcessor, -40, -20, 1, 0.002f, 0.14f, 0.14f},
        {KeyedDynamicsType, 3, static_cast<DynamicsProcessorType>(42), -40, -20, 1, 0.002f, 0.14f, 0.14f},
    };
    for (const auto &c : cases) {
        auto processor = make(c.dynamicsType, c.bandIndex, c.type);
        // Gain, range and knee are moved off their defaults first, so that the checks below prove
        // that the reset wrote them. For the gate, range goes from -40 to -60 and must come back.
        processor->setGain(5);
        processor->setRange(-60);
        processor->setKnee(2);
        processor->resetToTypeDefaults();
        const auto label = testing::Message() << "dynamics type " << c.dynamicsType << ", type " << c.type;
        EXPECT_FLOAT_EQ(processor->gain(), 0.0f) << label;
        EXPECT_EQ(processor->knee(), 0) << label;
        EXPECT_FLOAT_EQ(processor->range(), c.range) << label;
        EXPECT_FLOAT_EQ(processor->threshold(), c.threshold) << label;
        EXPECT_FLOAT_EQ(processor->ratio(), c.ratio) << label;
        EXPECT_FLOAT_EQ(processor->attack(), c.attack) << label;
        EXPECT_FLOAT_EQ(processor->release(), c.release) << label;
        EXPECT_FLOAT_EQ(processor->hold(), c.hold) << label;
    }
}

// A reset turns listen and enabled off and announces the parameter values even when they already
// match their defaults. The gate's range is -40 before and after, yet its observer gets one call
// with origin 2. Listen is the exception and is announced just when it was on.
TEST_F(DynamicsProcessorTest, ResetClearsListenAndReannouncesWithOrigin2)
{
    auto gate = make(KeyedDynamicsType, 3, GateProcessor);
    gate->setEnabled(true);
    gate->setListen(true);
    std::vector<std::pair<float, ValueChangeOrigin>> ranges;
    gate->rangeProperty.addObserver(new ValueOriginRecorder<float>(ranges));
    QSignalSpy listen(gate.get(), &IDynamicsProcessor::listenChanged);
    QSignalSpy enabled(gate.get(), &IDynamicsProcessor::enabledChanged);

    gate->resetToTypeDefaults();

    ASSERT_EQ(listen.count(), 1);
    EXPECT_FALSE(listen.at(0).at(0).toBool());
    EXPECT_FALSE(gate->listen());
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_FALSE(gate->enabled());
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0], std::make_pair(-40.0f, 2));

    listen.clear();
    // The second reset finds listen already off, so clearing the spy first makes a count of 0
    // meaningful.
    gate->resetToTypeDefaults();
    EXPECT_EQ(listen.count(), 0) << "listen already off";
}

TEST_F(DynamicsProcessorTest, ListenEmitsOnlyOnChange)
{
    auto processor = make(KeyedDynamicsType, 3, GateProcessor);
    QSignalSpy listen(processor.get(), &IDynamicsProcessor::listenChanged);
    // Listen starts off, so of these three calls only the middle one changes it.
    processor->setListen(false);
    processor->setListen(true);
    processor->setListen(true);
    EXPECT_EQ(listen.count(), 1);
    EXPECT_TRUE(processor->listen());
}

TEST_F(DynamicsProcessorTest, CopyTakesValuesButNotTheType)
{
    // The source is a ducker on purpose: its range -15, ratio 1 and hold 0.08 all differ from the
    // target's keyed-compressor defaults of 0, 3 and 0.002, so the copied values can be told apart
    // from untouched ones.
    auto source = make(KeyedDynamicsType, 3, DuckerProcessor);
    source->setEnabled(true);
    source->setListen(true);
    source->setThreshold(-33);
    source->setKnee(2);
    auto target = make(KeyedDynamicsType, 3, KeyedCompressorProcessor);
    std::vector<std::pair<float, ValueChangeOrigin>> thresholds;
    target->thresholdProperty.addObserver(new ValueOriginRecorder<float>(thresholds));
    QSignalSpy gain(target.get(), &IDynamicsProcessor::gainChanged);
    QSignalSpy listen(target.get(), &IDynamicsProcessor::listenChanged);

    target->copyFrom(source.get());

    EXPECT_EQ(target->processorType(), KeyedCompressorProcessor);
    EXPECT_TRUE(target->enabled());
    EXPECT_TRUE(target->listen());
    EXPECT_EQ(listen.count(), 1);
    EXPECT_FLOAT_EQ(target->threshold(), -33.0f);
    EXPECT_EQ(target->knee(), 2);
    EXPECT_FLOAT_EQ(target->range(), -15.0f);
    EXPECT_FLOAT_EQ(target->ratio(), 1.0f);
    EXPECT_FLOAT_EQ(target->hold(), 0.08f);
    ASSERT_EQ(thresholds.size(), 1u);
    // A copy announces with origin 1, and just for values that differ. Gain is 0 on both sides, so
    // its spy stays empty.
    EXPECT_EQ(thresholds[0], std::make_pair(-33.0f, 1));
    EXPECT_EQ(gain.count(), 0) << "equal values are not set";

    // The copy writes into the set of the target's current type. The gate set still has its own
    // range of -40, not the ducker's -15.
    target->setProcessorType(GateProcessor);
    EXPECT_FLOAT_EQ(target->range(), -40.0f) << "the values landed in the keyed-compressor set";
}

TEST_F(DynamicsProcessorTest, CopyFromItselfOrNullDoesNothing)
{
    auto processor = make(MultiBandDynamicsType, 0, CompressorProcessor);
    // Listen is on beforehand, so a copy that first reset the target would show up as a listen
    // signal.
    processor->setListen(true);
    QSignalSpy listen(processor.get(), &IDynamicsProcessor::listenChanged);
    QSignalSpy ratio(processor.get(), &IDynamicsProcessor::ratioChanged);
    processor->copyFrom(processor.get());
    processor->copyFrom(nullptr);
    EXPECT_EQ(listen.count(), 0);
    EXPECT_EQ(ratio.count(), 0);
}

TEST_F(DynamicsProcessorTest, FirstDefaultsForceEveryAnnouncement)
{
    auto processor = make(KeyedDynamicsType, 3, GateProcessor);
    QSignalSpy listen(processor.get(), &IDynamicsProcessor::listenChanged);
    QSignalSpy ratio(processor.get(), &IDynamicsProcessor::ratioChanged);
    // The slot writes back values that the processor already has. Outside the first session
    // defaults such writes are silent, so a signal here can only come from forcing.
    QObject::connect(&state, &IConsoleState::setSessionDefaults, processor.get(), [&] {
        processor->setRatio(processor->ratio());
        processor->setListen(false);
    });
    state.applySessionDefaults();
    // The second round writes the same equal values but is no longer forced, which is why both
    // counts stay at 1 and not 2.
    state.applySessionDefaults();
    EXPECT_EQ(ratio.count(), 1);
    EXPECT_EQ(listen.count(), 1);
}

// Writes during a recall are staged: invisible and silent until the load ends.
TEST_F(DynamicsProcessorTest, LoadWritesStayInvisibleUntilTheLoadEnds)
{
    // The compressor set starts at threshold -20, ratio 3, knee 0 and hold 0.002. These are the
    // values that readers must keep seeing until endSnapshotLoad.
    auto processor = make(MultiBandDynamicsType, 0, CompressorProcessor);
    QSignalSpy threshold(processor.get(), &IDynamicsProcessor::thresholdChanged);
    QSignalSpy ratio(processor.get(), &IDynamicsProcessor::ratioChanged);
    QSignalSpy knee(processor.get(), &IDynamicsProcessor::kneeChanged);
    QSignalSpy hold(processor.get(), &IDynamicsProcessor::holdChanged);
    std::vector<std::pair<float, ValueChangeOrigin>> thresholds;
    processor->thresholdProperty.addObserver(new ValueOriginRecorder<float>(thresholds));

    state.beginSnapshotLoad();
    processor->thresholdProperty.set(-30.0f, false, Orvenna::Common::LoadedOrigin);
    processor->thresholdProperty.set(-35.0f, false, Orvenna::Common::LoadedOrigin);
    // A plain setter call is staged like a property write with LoadedOrigin, so ordinary edits
    // made during the load also wait for its end.
    processor->setRatio(10);
    processor->kneeProperty.set(2, false, Orvenna::Common::LoadedOrigin);
    // The hold is written with the value it already has. The end of the load compares staged with
    // current values and leaves it unannounced.
    processor->holdProperty.set(0.002f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(processor->threshold(), -20.0f);
    EXPECT_FLOAT_EQ(processor->ratio(), 3.0f);
    EXPECT_EQ(processor->knee(), 0);
    EXPECT_EQ(threshold.count() + ratio.count() + knee.count(), 0);
    state.endSnapshotLoad();

    EXPECT_FLOAT_EQ(processor->threshold(), -35.0f);
    EXPECT_FLOAT_EQ(processor->ratio(), 10.0f);
    EXPECT_EQ(processor->knee(), 2);
    ASSERT_EQ(threshold.count(), 1);
    // The two staged writes collapse into one announcement measured from the visible value: -35 -
    // (-20) = -15. The intermediate -30 is not reported.
    EXPECT_FLOAT_EQ(threshold.at(0).at(1).toFloat(), -15.0f);
    EXPECT_EQ(ratio.count(), 1);
    EXPECT_EQ(knee.count(), 1);
    EXPECT_EQ(hold.count(), 0) << "unchanged by the load";
    ASSERT_EQ(thresholds.size(), 1u);
    EXPECT_EQ(thresholds[0], std::make_pair(-35.0f, 0));

    processor->setThreshold(-10);
    EXPECT_FLOAT_EQ(processor->threshold(), -10.0f) << "after the load writes are direct again";
}

TEST_F(DynamicsProcessorTest, PreparedLoadWithoutWritesAnnouncesNothing)
{
    auto processor = make(KeyedDynamicsType, 3, GateProcessor);
    QSignalSpy range(processor.get(), &IDynamicsProcessor::rangeChanged);
    state.beginSnapshotLoad();
    // Preparing twice must not matter, and preparing alone stages no change: the range is still
    // -40 after the load and no signal is sent.
    processor->prepareForSnapshotLoad();
    processor->prepareForSnapshotLoad();
    state.endSnapshotLoad();
    EXPECT_EQ(range.count(), 0);
    EXPECT_FLOAT_EQ(processor->range(), -40.0f);
}

TEST_F(DynamicsProcessorTest, FinalizeDuringAnotherLoadKeepsTheStagedValues)
{
    auto processor = make(KeyedDynamicsType, 3, GateProcessor);
    state.beginSnapshotLoad();
    processor->setRange(-70);
    // The console state still reports a load here, so finalizing must neither publish nor drop the
    // staged range. The attack written afterwards joins it, and the real end of the load publishes
    // both.
    processor->finalizeSnapshotLoad();
    EXPECT_FLOAT_EQ(processor->range(), -40.0f);
    processor->setAttack(0.05f);
    state.endSnapshotLoad();
    EXPECT_FLOAT_EQ(processor->range(), -70.0f);
    EXPECT_FLOAT_EQ(processor->attack(), 0.05f);
}

// The writes happen on a pool thread, but publishing and announcing belong to the processor's own
// thread. The end of the load travels there as a queued signal, so nothing changes until that
// thread handles events.
TEST_F(DynamicsProcessorTest, RecallOnAPoolThreadIsAppliedAndAnnouncedOnTheOwnerThread)
{
    auto processor = make(KeyedDynamicsType, 3, DuckerProcessor);
    // Plain variables are enough because the slot is expected to run on this thread, which the
    // check on announcedOn confirms.
    QThread *announcedOn = nullptr;
    int announcements = 0;
    QObject::connect(processor.get(), &IDynamicsProcessor::releaseChanged, processor.get(),
                     [&](float value, float) {
                         announcedOn = QThread::currentThread();
                         ++announcements;
                         EXPECT_FLOAT_EQ(value, 1.5f);
                     });

    QThreadPool pool;
    pool.start([&] {
        state.beginSnapshotLoad();
        // The loop ends at i = 999, which is odd, so 1.5 is the last staged value and the single
        // one to be announced.
        for (int i = 0; i < 1000; ++i)
            processor->releaseProperty.set(i % 2 ? 1.5f : 1.0f, false, Orvenna::Common::LoadedOrigin);
        state.endSnapshotLoad();
    });
    // The GUI thread keeps reading while the recall writes.
    while (!pool.waitForDone(0)) {
        const float release = processor->release();
        // 0.4 is the ducker's default release. Seeing 1.0 or 1.5 would mean that a staged value
        // leaked out before the load was published.
        EXPECT_FLOAT_EQ(release, 0.4f);
    }
    EXPECT_EQ(announcements, 0) << "the end of the load reaches us queued";
    QCoreApplication::processEvents();

    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(announcedOn, QThread::currentThread());
    EXPECT_FLOAT_EQ(processor->release(), 1.5f);
}

} // namespace
