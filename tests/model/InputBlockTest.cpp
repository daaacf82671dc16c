/*
 * Exercises the input block of a channel: trim, delay, balance, width, polarity and gain tracking,
 * with their limits, signals and copying. The tests act through the setters and check three
 * things: the stored value, the signals seen by QSignalSpy, and the origin number that property
 * observers receive with a change. Polarity depends on the stereo mode, so tests that need a
 * one-sided polarity, or a copied width or balance, switch the input to stereo first. The last
 * test writes from a pool thread and checks that the signals arrive on the GUI thread.
 */
#include "model/ConsoleState.h"
#include "model/blocks/Input.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/meters/IMeter.h"
#include "model/meters/IStereoMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "tests/support/RecordingObservers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Common::IValueChangeObserver;
using Orvenna::Common::ValueChangeOrigin;
using Orvenna::Core::ChannelMode;
using Orvenna::Core::CopyFlagGroup7;

// A source for copyFrom whose values differ from those of an untouched input, such as trim 0,
// width 0 and normal polarity. A value that was copied can thus be told from one that was skipped.
struct CopySource : Orvenna::Core::ICopyableInput
{
    float trimValue = 12.0f;
    float delayValue = 0.25f;
    bool delayEnabledValue = true;
    float balanceValue = -0.5f;
    float widthValue = 0.75f;
    bool gainTrackingValue = true;
    InputPolarity polarityValue = PolarityReversed;

    float trim() const override { return trimValue; }
    float delay() const override { return delayValue; }
    bool delayEnabled() const override { return delayEnabledValue; }
    float balance() const override { return balanceValue; }
    float width() const override { return widthValue; }
    bool gainTrackingEnabled() const override { return gainTrackingValue; }
    InputPolarity polarity() const override { return polarityValue; }
};

class InputBlockTest : public ::testing::Test
{
protected:
    // Needed before a QSignalSpy can record the polarity argument as a QVariant.
    InputBlockTest() { qRegisterMetaType<InputPolarity>(); }

    ConsoleState state{nullptr};
    // Takes a pointer to the state, so it is declared after it and destroyed before it. Address
    // number 4 and channel number 5 differ so that a mix-up of the two would show.
    Input input{&state, "/channel/4/input", 4, 5, InputChannelType, nullptr};
};

TEST_F(InputBlockTest, KeepsItsIdentity)
{
    EXPECT_EQ(input.address(), "/channel/4/input");
    EXPECT_EQ(input.addressNumber(), 4);
    EXPECT_EQ(input.channelNumber(), 5);
    EXPECT_EQ(input.channelType(), InputChannelType);
    EXPECT_EQ(input.dataScope(), PerSnapshot);
    EXPECT_EQ(input.meter(), nullptr);

    // The channel type decides the data scope: a solo input lives only in the session, while input
    // and master channels are stored per snapshot.
    Input solo(&state, "/solo/100/input", 100, 1, SoloChannelType, nullptr);
    EXPECT_EQ(solo.dataScope(), SessionOnly);
    Input master(&state, "/channel/88/input", 88, 1, MasterChannelType, nullptr);
    EXPECT_EQ(master.dataScope(), PerSnapshot);
}

TEST_F(InputBlockTest, SharesTheStereoMeterTheFactoryMade)
{
    auto store = std::make_shared<Orvenna::Core::MeterStore>();
    MeterFactory factory(store, true);
    std::shared_ptr<IStereoMeter> meter = factory.createStereoMeter("/channel/4/input");
    Input metered(&state, "/channel/4/input", 4, 5, InputChannelType, meter);

    EXPECT_EQ(metered.meter(), meter);
    // The store is keyed by a hash, with seed 0, of the block's address plus /leftmeter. The test
    // builds the same key to show that the block and the store share one meter.
    EXPECT_EQ(store->find(qHash(QStringLiteral("/channel/4/input/leftmeter"), 0)).lock(), meter->left());
}

// The first defaults announce all seven values although none changes, as the trim's difference of
// 0 shows. The second round finds everything at its default and stays silent.
TEST_F(InputBlockTest, FirstSessionDefaultsAnnounceEverySignalOnceThenNothing)
{
    QSignalSpy tracking(&input, &IInput::gainTrackingEnabledChanged);
    QSignalSpy trim(&input, &IInput::trimChanged);
    QSignalSpy delay(&input, &IInput::delayChanged);
    QSignalSpy delayEnabled(&input, &IInput::delayEnabledChanged);
    QSignalSpy balance(&input, &IInput::balanceChanged);
    QSignalSpy width(&input, &IInput::widthChanged);
    QSignalSpy polarity(&input, &IInput::polarityChanged);
    const std::vector<QSignalSpy *> spies{&tracking, &trim,  &delay,   &delayEnabled,
                                          &balance,  &width, &polarity};

    state.applySessionDefaults();
    for (QSignalSpy *spy : spies)
        EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(trim.at(0).at(0).toFloat(), 0.0f);
    EXPECT_EQ(trim.at(0).at(1).toFloat(), 0.0f);
    EXPECT_EQ(polarity.at(0).at(0).value<InputPolarity>(), PolarityNormal);

    state.applySessionDefaults();
    for (QSignalSpy *spy : spies)
        EXPECT_EQ(spy->count(), 1);
}

// Only the two changed values are reset and announced. Trim goes from 6 to 0 and reports -6, while
// the width was never touched and gives no signal.
TEST_F(InputBlockTest, LaterDefaultsAnnounceOnlyWhatTheyReset)
{
    state.applySessionDefaults();
    input.setTrim(6.0f);
    input.setDelayEnabled(true);
    QSignalSpy trim(&input, &IInput::trimChanged);
    QSignalSpy delayEnabled(&input, &IInput::delayEnabledChanged);
    QSignalSpy width(&input, &IInput::widthChanged);

    state.applySessionDefaults();
    ASSERT_EQ(trim.count(), 1);
    EXPECT_EQ(trim.at(0).at(0).toFloat(), 0.0f);
    EXPECT_EQ(trim.at(0).at(1).toFloat(), -6.0f);
    EXPECT_EQ(delayEnabled.count(), 1);
    EXPECT_EQ(width.count(), 0);
}

// The reported change is measured after clamping: from 35 to the limit of 40 is 5, not the 20 that
// was asked for. A second request for 55 clamps to the same 40 and so counts as no change.
TEST_F(InputBlockTest, TrimAboveTheRangeStoresTheUpperBoundWithTheChange)
{
    input.setTrim(35.0f);
    QSignalSpy trim(&input, &IInput::trimChanged);

    input.setTrim(55.0f);
    EXPECT_EQ(input.trim(), 40.0f);
    ASSERT_EQ(trim.count(), 1);
    EXPECT_EQ(trim.at(0).at(0).toFloat(), 40.0f);
    EXPECT_EQ(trim.at(0).at(1).toFloat(), 5.0f);

    input.setTrim(55.0f);
    EXPECT_EQ(trim.count(), 1);
}

// Pairs a setter with its getter through member pointers, so one test body covers every float
// value of the block.
struct ClampCase
{
    // Used as the test's name suffix, so it may contain only letters, digits and underscores and
    // must be unique within the suite.
    const char *name;
    void (Input::*setter)(float);
    float (Input::*getter)() const;
    float requested;
    float stored;
};

void PrintTo(const ClampCase &c, std::ostream *os)
{
    *os << c.name;
}

class InputClampTest : public InputBlockTest, public ::testing::WithParamInterface<ClampCase>
{
};

TEST_P(InputClampTest, StoresTheClampedValue)
{
    const ClampCase &c = GetParam();
    (input.*c.setter)(c.requested);
    EXPECT_FLOAT_EQ((input.*c.getter)(), c.stored);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Values outside a range stop at its nearer end, such as a delay of 1 at 0.682. NaN has no nearer
// end and goes to the lower one, -40 for trim and -1 for width.
INSTANTIATE_TEST_SUITE_P(
    Values, InputClampTest,
    ::testing::Values(ClampCase{"DelayTooLong", &Input::setDelay, &Input::delay, 1.0f, 0.682f},
                      ClampCase{"NegativeDelay", &Input::setDelay, &Input::delay, -1.0f, 0.0f},
                      ClampCase{"NaNTrim", &Input::setTrim, &Input::trim, NaN, -40.0f},
                      ClampCase{"TrimTooLow", &Input::setTrim, &Input::trim, -90.0f, -40.0f},
                      ClampCase{"BalanceTooLow", &Input::setBalance, &Input::balance, -3.0f, -1.0f},
                      ClampCase{"WidthTooHigh", &Input::setWidth, &Input::width, 2.0f, 1.0f},
                      ClampCase{"NaNWidth", &Input::setWidth, &Input::width, NaN, -1.0f}),
    [](const ::testing::TestParamInfo<ClampCase> &info) { return std::string(info.param.name); });

// Mode and requested polarity are plain integers because some cases ask for values beyond the
// enum, such as 7 and -1.
struct PolarityCase
{
    const char *name;
    int stereoMode;
    int requested;
    InputPolarity stored;
    // Whether the setter must emit polarityChanged, which is not the same as whether the stored
    // value changes.
    bool announced;
};

void PrintTo(const PolarityCase &c, std::ostream *os)
{
    *os << c.name;
}

class InputPolarityTest : public InputBlockTest, public ::testing::WithParamInterface<PolarityCase>
{
};

TEST_P(InputPolarityTest, ClampsAndAdmitsByStereoMode)
{
    const PolarityCase &c = GetParam();
    input.setStereoMode(static_cast<ChannelMode>(c.stereoMode));
    // Gives every case the same start, a polarity that all the modes used here accept. The spy is
    // made afterwards and does not count this step.
    input.setPolarity(PolarityReversed);
    QSignalSpy polarity(&input, &IInput::polarityChanged);

    input.setPolarity(static_cast<InputPolarity>(c.requested));
    EXPECT_EQ(input.currentPolarity(), c.stored);
    ASSERT_EQ(polarity.count(), c.announced ? 1 : 0);
    if (c.announced) {
        EXPECT_EQ(polarity.at(0).at(0).value<InputPolarity>(), c.stored);
    }
}

// A request is first clamped and then checked against the mode. In stereo, 7 becomes
// PolarityRightReversed and is stored; outside stereo a one-sided polarity is refused and the old
// value announced again. Only a request equal to the stored value gives no signal.
INSTANTIATE_TEST_SUITE_P(Values, InputPolarityTest,
                         ::testing::Values(
                             // Refused, yet the unchanged value is announced so a view snaps back.
                             PolarityCase{"LeftOnlyInMonoRefused", 0, 2, PolarityReversed, true},
                             PolarityCase{"LeftOnlyInStereoStored", 1, 2, PolarityLeftReversed, true},
                             PolarityCase{"RightOnlyInLcrRefused", 2, 3, PolarityReversed, true},
                             PolarityCase{"AboveRangeActsAsRightOnly", 1, 7, PolarityRightReversed, true},
                             PolarityCase{"BelowRangeActsAsNormal", 0, -1, PolarityNormal, true},
                             PolarityCase{"SameValueSilent", 0, 1, PolarityReversed, false}),
                         [](const ::testing::TestParamInfo<PolarityCase> &info) {
                             return std::string(info.param.name);
                         });

struct StereoModeCase
{
    const char *name;
    int mode;
    InputPolarity stored;
};

void PrintTo(const StereoModeCase &c, std::ostream *os)
{
    *os << c.name;
}

class InputStereoModeTest : public InputBlockTest, public ::testing::WithParamInterface<StereoModeCase>
{
};

// A one-sided polarity has meaning only in stereo, so leaving that mode must reset it to normal,
// with one signal and origin 0. Setting stereo again leaves it alone.
TEST_P(InputStereoModeTest, OneSidedPolarityFallsBackOutsideStereo)
{
    const StereoModeCase &c = GetParam();
    std::vector<std::pair<InputPolarity, ValueChangeOrigin>> calls;
    input.polarityProperty.addObserver(new ValueOriginRecorder<InputPolarity>(calls));
    input.setStereoMode(Orvenna::Core::Stereo);
    input.setPolarity(PolarityRightReversed);
    // Drops what the recorder saw during the set-up, so the one call expected below can only come
    // from the change of mode.
    calls.clear();
    QSignalSpy polarity(&input, &IInput::polarityChanged);

    input.setStereoMode(static_cast<ChannelMode>(c.mode));
    EXPECT_EQ(input.currentPolarity(), c.stored);
    if (c.stored == PolarityRightReversed) {
        EXPECT_EQ(polarity.count(), 0);
    } else {
        ASSERT_EQ(polarity.count(), 1);
        EXPECT_EQ(polarity.at(0).at(0).value<InputPolarity>(), PolarityNormal);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].second, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, InputStereoModeTest,
                         ::testing::Values(StereoModeCase{"Mono", 0, PolarityNormal},
                                           StereoModeCase{"Lcr", 2, PolarityNormal},
                                           StereoModeCase{"Stereo", 1, PolarityRightReversed}),
                         [](const ::testing::TestParamInfo<StereoModeCase> &info) {
                             return std::string(info.param.name);
                         });

// With tracking off, a sender gain change leaves the trim at 10. With tracking on, a rise of 6
// lowers it to 4 with origin 3, which keeps the overall level. A fall of 100 would raise it to
// 104, and it is held at 40.
TEST_F(InputBlockTest, GainTrackingMovesTheTrimAgainstTheSenderGain)
{
    std::vector<std::pair<float, ValueChangeOrigin>> calls;
    input.trimProperty.addObserver(new ValueOriginRecorder<float>(calls));
    input.setTrim(10.0f);

    input.trackedGainChanged(6.0f);
    EXPECT_EQ(input.trim(), 10.0f);

    input.setGainTrackingEnabled(true);
    calls.clear();
    input.trackedGainChanged(6.0f);
    EXPECT_EQ(input.trim(), 4.0f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second, 3);

    input.trackedGainChanged(-100.0f);
    EXPECT_EQ(input.trim(), 40.0f);
}

// A call by name is resolved at run time, so renaming the slot or changing its parameter type
// would still compile and would show up only here. The trim goes from 0 to -3.
TEST_F(InputBlockTest, TrackedGainSignalDrivesTheSlot)
{
    input.setGainTrackingEnabled(true);
    // The slot is reachable by name, as the channel factory connects it.
    ASSERT_TRUE(QMetaObject::invokeMethod(&input, "trackedGainChanged", Q_ARG(float, 3.0f)));
    EXPECT_EQ(input.trim(), -3.0f);
}

// The input is never switched to stereo, so width and balance stay at 0 although their flags are
// set. The one-sided polarity is refused as well, but it still causes one signal that announces
// the unchanged normal value.
TEST_F(InputBlockTest, CopyIntoMonoSkipsWidthAndBalance)
{
    CopySource source;
    source.polarityValue = PolarityLeftReversed;
    const CopyFlagGroup7 all{true, true, true, true, true, true, true};
    QSignalSpy polarity(&input, &IInput::polarityChanged);
    QSignalSpy width(&input, &IInput::widthChanged);

    input.copyFrom(&source, all);
    EXPECT_EQ(input.trim(), 12.0f);
    EXPECT_EQ(input.currentPolarity(), PolarityNormal);
    EXPECT_EQ(polarity.count(), 1);
    EXPECT_EQ(input.delay(), 0.25f);
    EXPECT_TRUE(input.delayEnabled());
    EXPECT_TRUE(input.gainTrackingEnabled());
    EXPECT_EQ(input.width(), 0.0f);
    EXPECT_EQ(input.balance(), 0.0f);
    EXPECT_EQ(width.count(), 0);
}

// Copied values go through the same limits as set ones, so a trim of 99 is stored as 40. Each
// copied value reaches its observers once, with origin 1, which tells a copy from a change of mode
// (0) or tracked gain (3).
TEST_F(InputBlockTest, CopyIntoStereoTakesEveryFlaggedValueWithOriginOne)
{
    CopySource source;
    source.polarityValue = PolarityLeftReversed;
    source.trimValue = 99.0f;
    input.setStereoMode(Orvenna::Core::Stereo);
    std::vector<std::pair<float, ValueChangeOrigin>> trims;
    std::vector<std::pair<InputPolarity, ValueChangeOrigin>> polarities;
    input.trimProperty.addObserver(new ValueOriginRecorder<float>(trims));
    input.polarityProperty.addObserver(new ValueOriginRecorder<InputPolarity>(polarities));

    const CopyFlagGroup7 all{true, true, true, true, true, true, true};
    input.copyFrom(&source, all);
    EXPECT_EQ(input.trim(), 40.0f);
    EXPECT_EQ(input.currentPolarity(), PolarityLeftReversed);
    EXPECT_EQ(input.width(), 0.75f);
    EXPECT_EQ(input.balance(), -0.5f);
    ASSERT_EQ(trims.size(), 1u);
    EXPECT_EQ(trims[0].second, 1);
    ASSERT_EQ(polarities.size(), 1u);
    EXPECT_EQ(polarities[0].second, 1);
}

TEST_F(InputBlockTest, CopyHonoursEachFlag)
{
    CopySource source;
    input.setStereoMode(Orvenna::Core::Stereo);
    // Only the third and the seventh flag are set, and they let delay and balance through. The
    // order of the flags matters, since they are given by position.
    const CopyFlagGroup7 onlyDelayAndBalance{false, false, true, false, false, false, true};

    input.copyFrom(&source, onlyDelayAndBalance);
    EXPECT_EQ(input.trim(), 0.0f);
    EXPECT_EQ(input.currentPolarity(), PolarityNormal);
    EXPECT_EQ(input.delay(), 0.25f);
    EXPECT_FALSE(input.delayEnabled());
    EXPECT_FALSE(input.gainTrackingEnabled());
    EXPECT_EQ(input.width(), 0.0f);
    EXPECT_EQ(input.balance(), -0.5f);
}

// Covers the three ways a copy has nothing to do: the source is the input itself, no flag is set,
// or the source is null. A default-made flag group must therefore have every flag off.
TEST_F(InputBlockTest, CopyFromItselfOrWithoutFlagsDoesNothing)
{
    input.setStereoMode(Orvenna::Core::Stereo);
    input.setTrim(3.0f);
    CopySource source;
    const CopyFlagGroup7 all{true, true, true, true, true, true, true};
    const CopyFlagGroup7 none;
    QSignalSpy trim(&input, &IInput::trimChanged);

    input.copyFrom(&input, all);
    input.copyFrom(&source, none);
    input.copyFrom(nullptr, all);
    EXPECT_EQ(trim.count(), 0);
    EXPECT_EQ(input.trim(), 3.0f);
}

TEST_F(InputBlockTest, RecalledValuesFromAPoolThreadReachTheGuiQueued)
{
    QObject receiver;
    std::vector<float> seen;
    // The receiver belongs to the GUI thread, so Qt queues signals emitted on the pool thread and
    // runs this lambda on the GUI thread. That is why the vector needs no lock.
    QObject::connect(&input, &IInput::trimChanged, &receiver, [&](float trim, float) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        seen.push_back(trim);
    });
    // Both polarities written by the task are one-sided and would be refused outside stereo.
    input.setStereoMode(Orvenna::Core::Stereo);

    QThreadPool pool;
    pool.start([this] {
        for (int i = 1; i <= 200; ++i) {
            // The remainder differs from the one before it at every step, even at the wrap from 19
            // to 0, so each of the 200 writes is a change and sends a signal. The last, 200 % 20,
            // leaves the trim at 0.
            input.trimProperty.set(float(i % 20), false, Orvenna::Common::LoadedOrigin);
            input.setPolarity(i % 2 ? PolarityLeftReversed : PolarityRightReversed);
        }
    });
    // Waits at most a millisecond at a time and returns false while the task runs, which leaves
    // room for reads in between.
    while (!pool.waitForDone(1)) {
        // The GUI thread reads while the recall writes.
        (void)input.trim();
        (void)input.currentPolarity();
    }
    // Waiting on the pool does not run the event loop, so the queued signals are delivered only
    // here. Without this call the vector would still be empty.
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.size(), 200u);
    EXPECT_EQ(seen.back(), 0.0f);
    EXPECT_EQ(input.trim(), 0.0f);
    EXPECT_EQ(input.currentPolarity(), PolarityRightReversed);
}

} // namespace
