/*
 * Exercises a graphic equaliser, its bands, its ganging and its list model against a real
 * ConsoleState and sockets from the test support code. Geq builds one equaliser with 32 bands, two
 * meters and two sockets; the tests change values through its setters and read back both the
 * stored value and the emitted signals with QSignalSpy. Change signals for trim, switch and band
 * gain carry a ganging mode, and the small test gang listens to them and repeats the change on the
 * other members as that mode asks. The fixture applies the session defaults before a test makes
 * its equaliser, so a test about the first defaults needs a state of its own.
 */
#include "tests/support/RealSockets.h"

#include "model/ConsoleState.h"
#include "model/IGangControllerFactory.h"
#include "model/blocks/GraphicEqualiser.h"
#include "model/blocks/GraphicEqualiserBand.h"
#include "model/blocks/GraphicEqualiserModel.h"
#include "model/meters/SpectrumAnalyzer.h"
#include "tests/support/ModelTestDoubles.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::GraphicEqualiserBand;
using Orvenna::Core::IGraphicEqualiserBand;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The least of a graphic-equaliser gang: members follow trim, switch and band gains by the
// ganging mode the emitter gives, with a flag that stops the copies from copying again.
struct TestGang
{
    // Plain pointers that own nothing. An equaliser enters when the factory makes its controller
    // and must be taken out through leaveGang before it dies, or forOthers would call a dead
    // object.
    std::vector<IGraphicEqualiser *> members;
    // True while a change is being copied. GangedEqualisers also raises it by hand to set members
    // apart without any following.
    bool propagating = false;
    int leaves = 0;

    // Runs apply on every member but the source. Each setter called by apply emits its own change
    // signal, which leads straight back here; the flag makes that inner call return at once. With
    // two members, a trim change on the first sets the second, whose signal then ends here instead
    // of moving the first again.
    template <typename Apply> void forOthers(IGraphicEqualiser *source, Apply apply)
    {
        if (propagating)
            return;
        // Must be raised before the first apply, since the signals of the other members arrive
        // during that call and not after the loop.
        propagating = true;
        for (const auto member : members) {
            if (member != source)
                apply(member);
        }
        propagating = false;
    }
};

// Ties one equaliser to the test gang. The gang is held weakly, so a controller that outlives it
// finds nothing to leave and does not keep it alive.
class TestGangController : public IGangController<IGraphicEqualiser>
{
public:
    TestGangController(IGraphicEqualiser *member, std::shared_ptr<TestGang> gang)
        : m_member(member), m_gang(gang)
    {}

    // TestGang is not a Gang<IGraphicEqualiser>, so there is nothing to hand out but an empty
    // pointer.
    std::weak_ptr<Gang<IGraphicEqualiser>> gang() const override { return {}; }
    IGraphicEqualiser *member() const override { return m_member; }
    int leadState() const override { return 0; }
    void setTouched(bool) override {}
    bool joinGang(const std::weak_ptr<Gang<IGraphicEqualiser>> &) override { return false; }
    // Takes the member out of the list while the gang still exists. The final reset drops the
    // link, so a second call finds no gang and changes nothing.
    bool leaveGang() override
    {
        if (const auto gang = m_gang.lock()) {
            auto &members = gang->members;
            members.erase(std::remove(members.begin(), members.end(), m_member), members.end());
            ++gang->leaves;
        }
        m_gang.reset();
        return false;
    }

private:
    IGraphicEqualiser *m_member;
    std::weak_ptr<TestGang> m_gang;
};

// One factory stands for one gang: every equaliser made with it joins the same TestGang and is
// wired to the others through its signals.
class TestGangControllerFactory : public IGangControllerFactory
{
public:
    std::shared_ptr<TestGang> gang = std::make_shared<TestGang>();
    // The band count found at each request for a controller, which shows whether the equaliser
    // already had its bands at that moment.
    std::vector<int> bandCountsSeen;

    std::unique_ptr<IGangController<IGangableChannel>>
    createChannelGangController(IGangableChannel *) override
    {
        return nullptr;
    }

    // Joins the equaliser to the gang and connects its trim, switch and band signals to forOthers.
    // The equaliser is the context object of each connection, so Qt drops them when it is
    // destroyed, and the captured pointer cannot be used after that.
    std::unique_ptr<IGangController<IGraphicEqualiser>>
    createGraphicEqualiserGangController(IGraphicEqualiser *equaliser) override
    {
        const auto bands = equaliser->bands();
        bandCountsSeen.push_back(bands.size());
        gang->members.push_back(equaliser);
        // The lambdas get a weak pointer, so the connections do not prolong the life of the gang.
        const std::weak_ptr<TestGang> weak = gang;
        QObject::connect(equaliser, &IGraphicEqualiser::outputTrimChanged, equaliser,
                         [weak, equaliser](float value, float delta, GangingMode mode) {
                             if (const auto g = weak.lock())
                                 g->forOthers(equaliser, [&](IGraphicEqualiser *other) {
                                     // Relative passes on the difference and keeps the offset
                                     // between members: a source going from 0 to 4 takes a member
                                     // at -2 to 2. Absolute gives every member the same value.
                                     // Local matches neither branch, so nothing is copied.
                                     if (mode == GangingMode::Relative)
                                         other->setOutputTrim(other->outputTrim() + delta);
                                     else if (mode == GangingMode::Absolute)
                                         other->setOutputTrim(value);
                                 });
                         });
        QObject::connect(equaliser, &IGraphicEqualiser::enabledChanged, equaliser,
                         [weak, equaliser](bool value, GangingMode mode) {
                             const auto g = weak.lock();
                             // A switch has no difference to pass on, so every mode except Local
                             // copies the value itself.
                             if (g && mode != GangingMode::Local)
                                 g->forOthers(equaliser,
                                              [&](IGraphicEqualiser *other) { other->setEnabled(value); });
                         });
        for (const auto band : bands) {
            // Copied into the lambda because bands are paired by position: band 4 of one equaliser
            // moves band 4 of the others.
            const int index = band->bandIndex();
            QObject::connect(band, &IGraphicEqualiserBand::gainChanged, equaliser,
                             [weak, equaliser, index](float value, float delta, GangingMode mode) {
                                 if (const auto g = weak.lock())
                                     g->forOthers(equaliser, [&](IGraphicEqualiser *other) {
                                         // value() gives a null pointer for an index outside the
                                         // list, where at() would assert, so a member with fewer
                                         // bands is passed over.
                                         const auto target = other->bands().value(index);
                                         if (!target)
                                             return;
                                         // The sum may lie beyond the gain limits; setGain on the
                                         // target clamps it, so a member at 11 that is moved by 2
                                         // stops at 12.
                                         if (mode == GangingMode::Relative)
                                             target->setGain(target->gain() + delta);
                                         else if (mode == GangingMode::Absolute)
                                             target->setGain(value);
                                     });
                             });
        }
        return std::make_unique<TestGangController>(equaliser, gang);
    }
};

// An equaliser as the console-wide factory makes it: 32 bands at the table frequencies.
struct Geq
{
    // The band list has to be complete before the equaliser is constructed, since the equaliser
    // takes it as an argument and the gang factory reads bands() to connect them. A null factory
    // gives an equaliser without a gang controller.
    Geq(IConsoleState *state, int number, const std::shared_ptr<IGangControllerFactory> &factory)
    {
        QVector<IGraphicEqualiserBand *> list;
        for (int i = 0; i < Orvenna::Core::GraphicEqualiserBandCount; ++i)
            list.append(new GraphicEqualiserBand(state, quint16(number), quint16(i),
                                                 GraphicEqualiserBand::bandFrequency(i), &owner));
        inputSocket = sockets.receiver(number);
        outputSocket = sockets.sender(number);
        inputMeter = std::make_shared<TestMeter>(1);
        outputMeter = std::make_shared<TestMeter>(2);
        equaliser = std::make_unique<GraphicEqualiser>(state, QStringLiteral("/graphiceq/%1").arg(number),
                                                       number, list, inputMeter, outputMeter, inputSocket,
                                                       outputSocket, factory);
        bands = list;
    }

    // The index must lie between 0 and 31, as at() does no more than assert on it.
    IGraphicEqualiserBand *band(int index) const { return bands.at(index); }

    // Members are destroyed in reverse order, so the equaliser, declared last, goes first while
    // this object, the sockets and the meters still exist. Keep that order when adding members.
    QObject owner;
    QVector<IGraphicEqualiserBand *> bands;
    TestSupport::RealSockets sockets;
    std::shared_ptr<OrvennaCore::ReceiverSocket> inputSocket;
    std::shared_ptr<OrvennaCore::SenderSocket> outputSocket;
    std::shared_ptr<TestMeter> inputMeter;
    std::shared_ptr<TestMeter> outputMeter;
    std::unique_ptr<GraphicEqualiser> equaliser;
};

class GraphicEqualiserTest : public ::testing::Test
{
protected:
    // QSignalSpy stores signal arguments as QVariant, which needs GangingMode known to the meta
    // type system before a spy records one.
    GraphicEqualiserTest()
    {
        qRegisterMetaType<GangingMode>();
        state.applySessionDefaults();
    }

    ConsoleState state{nullptr};
    // Handed only to equalisers that should be ganged; tests of a single equaliser pass nullptr
    // instead.
    std::shared_ptr<TestGangControllerFactory> gangs = std::make_shared<TestGangControllerFactory>();
};

// One recorded gainChanged emission, with its arguments in signal order.
struct GainSignal
{
    float value;
    float delta;
    GangingMode mode;
};

// Unpacks the spy's QVariant lists into typed records, so a test can compare a whole run of
// signals in order with ElementsAre.
std::vector<GainSignal> gainSignals(const QSignalSpy &spy)
{
    std::vector<GainSignal> seen;
    for (const auto &arguments : spy)
        seen.push_back(
            {arguments.at(0).toFloat(), arguments.at(1).toFloat(), arguments.at(2).value<GangingMode>()});
    return seen;
}

// Compares floats exactly. That works because the gains and differences used with it are small
// whole numbers, which a float holds without rounding.
MATCHER_P3(IsGain, value, delta, mode, "")
{
    return arg.value == value && arg.delta == delta && arg.mode == mode;
}

TEST_F(GraphicEqualiserTest, BandsCarryTheConsoleFrequencyTable)
{
    Geq geq(&state, 3, nullptr);
    const auto bands = geq.equaliser->bands();
    ASSERT_EQ(bands.size(), 32);
    EXPECT_EQ(bands.at(10)->frequency(), 163.0f);
    EXPECT_EQ(bands.at(5)->frequency(), 52.0f);
    EXPECT_EQ(bands.first()->frequency(), 15.0f);
    EXPECT_EQ(bands.last()->frequency(), 20000.0f);
    for (int i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands.at(i)->bandIndex(), i);
        EXPECT_EQ(bands.at(i)->equaliserNumber(), 3);
        EXPECT_EQ(bands.at(i)->dataScope(), PerSnapshot);
    }
    // An index just below or just above the table gives 0 instead of reading outside it.
    EXPECT_EQ(GraphicEqualiserBand::bandFrequency(-1), 0.0f);
    EXPECT_EQ(GraphicEqualiserBand::bandFrequency(32), 0.0f);
}

// Meters and sockets come back as weak pointers, so each is locked and compared with the object
// that Geq keeps alive. The controller is null because no factory was given, and switch, trim and
// gang id are still at their defaults.
TEST_F(GraphicEqualiserTest, EqualiserHoldsWhatItWasMadeWith)
{
    Geq geq(&state, 3, nullptr);
    const auto &equaliser = *geq.equaliser;
    EXPECT_EQ(equaliser.address(), QStringLiteral("/graphiceq/3"));
    EXPECT_EQ(equaliser.equaliserNumber(), 3);
    EXPECT_EQ(equaliser.dataScope(), PerSnapshot);
    EXPECT_EQ(equaliser.inputMeter().lock(), geq.inputMeter);
    EXPECT_EQ(equaliser.outputMeter().lock(), geq.outputMeter);
    EXPECT_EQ(equaliser.inputSocket().lock(), geq.inputSocket);
    EXPECT_EQ(equaliser.outputSocket().lock(), geq.outputSocket);
    EXPECT_EQ(equaliser.gangController(), nullptr);
    EXPECT_TRUE(equaliser.enabled());
    EXPECT_EQ(equaliser.outputTrim(), 0.0f);
    EXPECT_EQ(equaliser.gangId(), 0u);
}

// A requested value and the value expected after clamping, shared by the gain and trim suites,
// whose limits differ.
struct ClampCase
{
    float in;
    float stored;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ClampCase &c, std::ostream *out)
{
    *out << c.in;
}

class GeqBandGainClamp : public GraphicEqualiserTest, public ::testing::WithParamInterface<ClampCase>
{
};

TEST_P(GeqBandGainClamp, StoresTheClampedGain)
{
    Geq geq(&state, 0, nullptr);
    geq.band(4)->setGain(GetParam().in);
    EXPECT_EQ(geq.band(4)->gain(), GetParam().stored);
}

// Gain is limited to -12 and 12. NaN has to end at the lower limit: it compares false with
// everything, so a plain range check would let it through into the stored value.
INSTANTIATE_TEST_SUITE_P(Limits, GeqBandGainClamp,
                         ::testing::Values(ClampCase{15.0f, 12.0f}, ClampCase{-15.0f, -12.0f},
                                           ClampCase{NaN, -12.0f}, ClampCase{7.5f, 7.5f}));

class GeqTrimClamp : public GraphicEqualiserTest, public ::testing::WithParamInterface<ClampCase>
{
};

// The trim starts at 0, so the reported difference equals the stored value. A request for -30 must
// report -18 and not -30, because gang members are moved by that difference.
TEST_P(GeqTrimClamp, StoresTheClampedTrim)
{
    Geq geq(&state, 0, nullptr);
    QSignalSpy spy(geq.equaliser.get(), &IGraphicEqualiser::outputTrimChanged);
    geq.equaliser->setOutputTrim(GetParam().in);
    EXPECT_EQ(geq.equaliser->outputTrim(), GetParam().stored);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toFloat(), GetParam().stored);
    EXPECT_EQ(spy.at(0).at(1).toFloat(), GetParam().stored);
    EXPECT_EQ(spy.at(0).at(2).value<GangingMode>(), GangingMode::Relative);
}

// Trim has the wider limits of -18 and 18, and NaN again falls to the lower one.
INSTANTIATE_TEST_SUITE_P(Limits, GeqTrimClamp,
                         ::testing::Values(ClampCase{-30.0f, -18.0f}, ClampCase{30.0f, 18.0f},
                                           ClampCase{NaN, -18.0f}, ClampCase{-6.0f, -6.0f}));

// Trim goes 0, 4, 6, 6 and signals twice, the second time with a difference of 2. The switch is on
// from the start, so only turning it off signals. Gain goes 0, 3, 3, -1 and signals differences of
// 3 and -4.
TEST_F(GraphicEqualiserTest, SettersSignalOnlyChanges)
{
    Geq geq(&state, 0, nullptr);
    auto &equaliser = *geq.equaliser;
    QSignalSpy trim(&equaliser, &IGraphicEqualiser::outputTrimChanged);
    QSignalSpy enabled(&equaliser, &IGraphicEqualiser::enabledChanged);
    QSignalSpy gain(geq.band(2), &IGraphicEqualiserBand::gainChanged);

    equaliser.setOutputTrim(4.0f);
    equaliser.setOutputTrim(6.0f);
    equaliser.setOutputTrim(6.0f);
    equaliser.setEnabled(true);
    equaliser.setEnabled(false);
    geq.band(2)->setGain(3.0f);
    geq.band(2)->setGain(3.0f);
    geq.band(2)->setGain(-1.0f);

    ASSERT_EQ(trim.count(), 2);
    EXPECT_EQ(trim.at(1).at(1).toFloat(), 2.0f);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_FALSE(enabled.at(0).at(0).toBool());
    EXPECT_EQ(enabled.at(0).at(1).value<GangingMode>(), GangingMode::Relative);
    EXPECT_THAT(gainSignals(gain), ::testing::ElementsAre(IsGain(3.0f, 3.0f, GangingMode::Relative),
                                                          IsGain(-1.0f, -4.0f, GangingMode::Relative)));
}

// On an excluded band, setGain and toggleFlat announce Local, which the gang ignores, while
// flatten still announces Absolute. The gain runs 0, 2, 0, 2, 0: the first toggle flattens, the
// second brings the 2 back and flatten clears it.
TEST_F(GraphicEqualiserTest, ExcludedBandAnnouncesLocal)
{
    Geq geq(&state, 0, nullptr);
    auto band = geq.band(7);
    band->setExcludeFromGang(true);
    EXPECT_TRUE(band->isExcludedFromGang());
    QSignalSpy spy(band, &IGraphicEqualiserBand::gainChanged);
    band->setGain(2.0f);
    band->toggleFlat();
    band->toggleFlat();
    band->flatten();
    EXPECT_THAT(gainSignals(spy), ::testing::ElementsAre(IsGain(2.0f, 2.0f, GangingMode::Local),
                                                         IsGain(0.0f, -2.0f, GangingMode::Local),
                                                         IsGain(2.0f, 2.0f, GangingMode::Local),
                                                         IsGain(0.0f, -2.0f, GangingMode::Absolute)));
}

// Flatten signals even where the gain is already 0, with a difference of 0. In a gang the same
// band of another member may not be flat, and only an Absolute signal with value 0 brings it down
// too.
TEST_F(GraphicEqualiserTest, FlattenOfAFlatEqualiserSignalsEveryBandAbsolute)
{
    Geq geq(&state, 0, nullptr);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto band : geq.bands)
        spies.push_back(std::make_unique<QSignalSpy>(band, &IGraphicEqualiserBand::gainChanged));

    geq.equaliser->flatten();

    for (const auto &spy : spies)
        EXPECT_THAT(gainSignals(*spy), ::testing::ElementsAre(IsGain(0.0f, 0.0f, GangingMode::Absolute)));
}

TEST_F(GraphicEqualiserTest, FlattenClearsGainAndFlatMemory)
{
    Geq geq(&state, 0, nullptr);
    auto band = geq.band(1);
    band->setGain(6.0f);
    band->toggleFlat();
    ASSERT_EQ(band->flatMemory(), 6.0f);
    // The spy starts after the toggle, with the gain at 0 and 6 in the flat memory. It therefore
    // sees just the step to -3 and the flatten back to 0, a difference of 3.
    QSignalSpy spy(band, &IGraphicEqualiserBand::gainChanged);
    band->setGain(-3.0f);
    band->flatten();
    EXPECT_EQ(band->gain(), 0.0f);
    EXPECT_EQ(band->flatMemory(), 0.0f);
    EXPECT_THAT(gainSignals(spy), ::testing::ElementsAre(IsGain(-3.0f, -3.0f, GangingMode::Relative),
                                                         IsGain(0.0f, 3.0f, GangingMode::Absolute)));
    band->toggleFlat();
    EXPECT_EQ(band->gain(), 0.0f) << "memory was cleared, so the toggle flattens again";
}

// The first toggle puts the 6 into the flat memory and sets the gain to 0; the second restores it
// and empties the memory. Both steps are Relative, so ganged bands move by -6 and then by 6.
TEST_F(GraphicEqualiserTest, ToggleFlatTwiceRestoresTheGain)
{
    Geq geq(&state, 0, nullptr);
    auto band = geq.band(9);
    band->setGain(6.0f);
    QSignalSpy spy(band, &IGraphicEqualiserBand::gainChanged);
    band->toggleFlat();
    EXPECT_EQ(band->gain(), 0.0f);
    band->toggleFlat();
    EXPECT_EQ(band->gain(), 6.0f);
    EXPECT_EQ(band->flatMemory(), 0.0f);
    EXPECT_THAT(gainSignals(spy), ::testing::ElementsAre(IsGain(0.0f, -6.0f, GangingMode::Relative),
                                                         IsGain(6.0f, 6.0f, GangingMode::Relative)));
}

// A gain set by hand replaces the remembered one. After 6, toggle, 2, the next toggle flattens
// again and remembers 2; had the old memory survived, it would have brought back the 6.
TEST_F(GraphicEqualiserTest, SetGainBetweenTogglesForgetsTheFlatMemory)
{
    Geq geq(&state, 0, nullptr);
    auto band = geq.band(9);
    band->setGain(6.0f);
    band->toggleFlat();
    band->setGain(2.0f);
    band->toggleFlat();
    EXPECT_EQ(band->gain(), 0.0f);
    EXPECT_EQ(band->flatMemory(), 2.0f);
}

// Copying from itself or from null returns false, for the equaliser and for a band alike. The
// spies are made after the setters, so any signal they count would come from a copy.
TEST_F(GraphicEqualiserTest, CopyOntoItselfOrFromNothingChangesNothing)
{
    Geq geq(&state, 0, nullptr);
    geq.equaliser->setOutputTrim(5.0f);
    geq.band(0)->setGain(4.0f);
    QSignalSpy trim(geq.equaliser.get(), &IGraphicEqualiser::outputTrimChanged);
    QSignalSpy gain(geq.band(0), &IGraphicEqualiserBand::gainChanged);

    EXPECT_FALSE(geq.equaliser->copyFrom(geq.equaliser.get()));
    EXPECT_FALSE(geq.equaliser->copyFrom(nullptr));
    EXPECT_FALSE(geq.band(0)->copyFrom(geq.band(0)));
    EXPECT_FALSE(geq.band(0)->copyFrom(nullptr));

    EXPECT_EQ(trim.count(), 0);
    EXPECT_EQ(gain.count(), 0);
    EXPECT_EQ(geq.equaliser->outputTrim(), 5.0f);
    EXPECT_EQ(geq.band(0)->gain(), 4.0f);
}

// Copies announce Local, so loading one equaliser from another does not drag its gang along.
TEST_F(GraphicEqualiserTest, CopyTakesSwitchTrimAndBandsAsLocalChanges)
{
    Geq source(&state, 0, nullptr);
    Geq target(&state, 1, nullptr);
    source.equaliser->setEnabled(false);
    source.equaliser->setOutputTrim(-4.0f);
    source.band(3)->setGain(5.0f);
    target.band(3)->setGain(1.0f);
    // Leaves band 3 of the target at gain 0 with 1 in its flat memory. The copy must report a step
    // of 5 from 0 and also drop that memory, or a later toggle would restore a gain from before
    // the copy.
    target.band(3)->toggleFlat();
    QSignalSpy enabled(target.equaliser.get(), &IGraphicEqualiser::enabledChanged);
    QSignalSpy trim(target.equaliser.get(), &IGraphicEqualiser::outputTrimChanged);
    QSignalSpy band3(target.band(3), &IGraphicEqualiserBand::gainChanged);
    QSignalSpy band4(target.band(4), &IGraphicEqualiserBand::gainChanged);

    EXPECT_TRUE(target.equaliser->copyFrom(source.equaliser.get()));

    EXPECT_FALSE(target.equaliser->enabled());
    EXPECT_EQ(target.equaliser->outputTrim(), -4.0f);
    EXPECT_EQ(target.band(3)->gain(), 5.0f);
    EXPECT_EQ(target.band(3)->flatMemory(), 0.0f);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_EQ(enabled.at(0).at(1).value<GangingMode>(), GangingMode::Local);
    ASSERT_EQ(trim.count(), 1);
    EXPECT_EQ(trim.at(0).at(2).value<GangingMode>(), GangingMode::Local);
    EXPECT_THAT(gainSignals(band3), ::testing::ElementsAre(IsGain(5.0f, 5.0f, GangingMode::Local)));
    EXPECT_EQ(band4.count(), 0) << "unchanged bands stay silent";
}

// The first defaults on a state announce each value even if it does not change, so that listeners
// get a starting value; later ones announce only what they reset. The fixture's state has had its
// first defaults, hence the separate one here.
TEST_F(GraphicEqualiserTest, FirstDefaultsAnnounceEverythingLaterOnlyChanges)
{
    ConsoleState fresh(nullptr);
    Geq geq(&fresh, 0, nullptr);
    QSignalSpy enabled(geq.equaliser.get(), &IGraphicEqualiser::enabledChanged);
    QSignalSpy trim(geq.equaliser.get(), &IGraphicEqualiser::outputTrimChanged);
    QSignalSpy gain(geq.band(0), &IGraphicEqualiserBand::gainChanged);

    fresh.applySessionDefaults();
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(trim.count(), 1);
    EXPECT_EQ(gain.count(), 1);

    geq.equaliser->setEnabled(false);
    geq.equaliser->setOutputTrim(3.0f);
    geq.band(0)->setGain(2.0f);
    geq.band(1)->setGain(1.0f);
    // Band 1 now has gain 0, which is the default, but 1 in its flat memory. The defaults have to
    // clear that memory even though the gain needs no change.
    geq.band(1)->toggleFlat();
    geq.equaliser->setGangId(42);
    geq.equaliser->setSafeEnabled(true);
    // The spies are emptied so that the counts below belong to the second round of defaults alone.
    enabled.clear();
    trim.clear();
    gain.clear();
    QSignalSpy gangId(geq.equaliser.get(), &IGraphicEqualiser::gangIdChanged);
    QSignalSpy untouched(geq.band(5), &IGraphicEqualiserBand::gainChanged);

    fresh.applySessionDefaults();

    EXPECT_TRUE(geq.equaliser->enabled());
    EXPECT_EQ(geq.equaliser->outputTrim(), 0.0f);
    EXPECT_EQ(geq.band(0)->gain(), 0.0f);
    EXPECT_EQ(geq.band(1)->flatMemory(), 0.0f);
    EXPECT_EQ(geq.equaliser->gangId(), 0u);
    EXPECT_FALSE(geq.equaliser->isSafeEnabled());
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(enabled.at(0).at(1).value<GangingMode>(), GangingMode::Relative);
    EXPECT_THAT(gainSignals(gain), ::testing::ElementsAre(IsGain(0.0f, -2.0f, GangingMode::Relative)));
    EXPECT_EQ(trim.count(), 1);
    EXPECT_EQ(gangId.count(), 1);
    EXPECT_EQ(untouched.count(), 0);
}

TEST_F(GraphicEqualiserTest, SafeStateReachesEveryBand)
{
    Geq geq(&state, 0, nullptr);
    geq.equaliser->setSafeEnabled(true);
    for (const auto band : geq.bands)
        EXPECT_TRUE(band->isSafeEnabled());
    geq.equaliser->setSafeEnabled(false);
    for (const auto band : geq.bands)
        EXPECT_FALSE(band->isSafeEnabled());
}

// The id goes 0, 7, 7, 0: the repeated 7 is silent, and returning to 0 counts as a change.
TEST_F(GraphicEqualiserTest, GangIdSignalsOnlyChanges)
{
    Geq geq(&state, 0, nullptr);
    QSignalSpy spy(geq.equaliser.get(), &IGraphicEqualiser::gangIdChanged);
    geq.equaliser->setGangId(7);
    geq.equaliser->setGangId(7);
    geq.equaliser->setGangId(0);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(geq.equaliser->gangId(), 0u);
}

// A single entry of 32 shows that the factory was asked once, and only when bands() already
// returned the full list. Asked earlier, it would have had no bands to connect.
TEST_F(GraphicEqualiserTest, GangControllerIsMadeOnceTheBandsAreKnown)
{
    Geq geq(&state, 0, gangs);
    ASSERT_NE(geq.equaliser->gangController(), nullptr);
    EXPECT_THAT(gangs->bandCountsSeen, ::testing::ElementsAre(32));
}

// Destroying an equaliser must take it out of the gang, because the gang keeps a plain pointer
// that the next change on the other member would follow.
TEST_F(GraphicEqualiserTest, DestroyedEqualiserLeavesItsGang)
{
    auto geq = std::make_unique<Geq>(&state, 0, gangs);
    Geq other(&state, 1, gangs);
    ASSERT_EQ(gangs->gang->members.size(), 2u);
    geq.reset();
    EXPECT_THAT(gangs->gang->members, ::testing::ElementsAre(other.equaliser.get()));
}

// GEQ 0 and 1 ganged, band 4 at +3 and +11.
class GangedEqualisers : public GraphicEqualiserTest
{
protected:
    // With the flag raised, forOthers returns at once and the bands keep separate gains. Otherwise
    // setting 3 would put both at 3, and setting 11 on the second would then lift the first by 8
    // to 11 as well.
    GangedEqualisers()
    {
        gangs->gang->propagating = true;
        first.band(4)->setGain(3.0f);
        second.band(4)->setGain(11.0f);
        gangs->gang->propagating = false;
    }

    // Both use the state and factory of the base fixture, which is constructed before them and
    // destroyed after them.
    Geq first{&state, 0, gangs};
    Geq second{&state, 1, gangs};
};

// The first band goes from 3 to 5, a difference of 2. The second would reach 13 and is held at 12.
TEST_F(GangedEqualisers, BandChangeMovesTheOtherBandByTheSameAmountClamped)
{
    ASSERT_EQ(second.band(4)->gain(), 11.0f);
    first.band(4)->setGain(5.0f);
    EXPECT_EQ(first.band(4)->gain(), 5.0f);
    EXPECT_EQ(second.band(4)->gain(), 12.0f);
}

// Band 4 shows why flatten is Absolute: following the first band's step of -3 would leave the
// second at 8 instead of 0.
TEST_F(GangedEqualisers, FlattenZeroesTheOtherEqualiser)
{
    second.band(20)->setGain(-4.0f);
    first.equaliser->flatten();
    for (const auto band : second.bands)
        EXPECT_EQ(band->gain(), 0.0f) << "band " << band->bandIndex();
}

// Both the new gain and the toggle are announced as Local, so the second equaliser keeps its 11.
TEST_F(GangedEqualisers, ExcludedBandChangesAlone)
{
    first.band(4)->setExcludeFromGang(true);
    first.band(4)->setGain(-2.0f);
    first.band(4)->toggleFlat();
    EXPECT_EQ(second.band(4)->gain(), 11.0f);
}

// The request of -30 is clamped to -18 before it is announced, so the second equaliser moves by
// -18 and lands on the same trim.
TEST_F(GangedEqualisers, TrimAndSwitchFollowButCopiesStayLocal)
{
    first.equaliser->setOutputTrim(-30.0f);
    EXPECT_EQ(first.equaliser->outputTrim(), -18.0f);
    EXPECT_EQ(second.equaliser->outputTrim(), -18.0f);
    first.equaliser->setEnabled(false);
    EXPECT_FALSE(second.equaliser->enabled());

    // Made without a factory, so it is outside the gang. Its switch is on, and the copy turns the
    // first equaliser back on while the second stays off, which shows that copied values do not
    // spread.
    Geq source(&state, 5, nullptr);
    source.band(4)->setGain(-6.0f);
    first.equaliser->copyFrom(source.equaliser.get());
    EXPECT_EQ(first.band(4)->gain(), -6.0f);
    EXPECT_EQ(second.band(4)->gain(), 11.0f);
    EXPECT_TRUE(first.equaliser->enabled());
    EXPECT_FALSE(second.equaliser->enabled());
}

// A recall writes from a pool thread while the GUI thread reads and edits.
TEST_F(GraphicEqualiserTest, RecallFromPoolThreadRacesWithEdits)
{
    Geq geq(&state, 0, nullptr);
    std::atomic<bool> done{false};
    QThreadPool pool;
    pool.start([&] {
        state.beginSnapshotLoad();
        for (int i = 0; i < 5000; ++i) {
            // The remainders sweep the full legal ranges, -18 to 18 for trim and -12 to 12 for
            // gain, so no value written here explains a reading outside the limits.
            geq.equaliser->setOutputTrim(float(i % 37) - 18.0f);
            geq.equaliser->setEnabled(i % 2 == 0);
            geq.band(i % 32)->setGain(float(i % 25) - 12.0f);
            geq.band(i % 32)->toggleFlat();
        }
        state.endSnapshotLoad();
        done.store(true);
    });
    // Both threads write band 3, so its value at a given moment cannot be foretold; only the
    // limits can be checked.
    while (!done.load()) {
        const float trim = geq.equaliser->outputTrim();
        EXPECT_TRUE(trim >= -18.0f && trim <= 18.0f);
        geq.band(3)->setGain(1.0f);
        geq.band(3)->flatten();
        const float gain = geq.band(3)->gain();
        EXPECT_TRUE(gain >= -12.0f && gain <= 12.0f);
    }
    // The flag is set inside the task, which may still be finishing. Waiting makes sure it is over
    // before the final reads and before the captured locals go away.
    pool.waitForDone();
    for (const auto band : geq.bands) {
        EXPECT_GE(band->gain(), -12.0f);
        EXPECT_LE(band->gain(), 12.0f);
    }
}

// Positions follow the order of the list given to the model, and an index below 0 or past the end
// gives null.
TEST(GraphicEqualiserModelTest, ListsEqualisersInCreationOrder)
{
    ConsoleState state(nullptr);
    Geq a(&state, 0, nullptr);
    Geq b(&state, 1, nullptr);
    GraphicEqualiserModel model(QStringLiteral("/graphiceq"), {a.equaliser.get(), b.equaliser.get()});
    EXPECT_EQ(model.address(), QStringLiteral("/graphiceq"));
    EXPECT_EQ(model.equaliserCount(), 2);
    EXPECT_EQ(model.equaliserAt(0), a.equaliser.get());
    EXPECT_EQ(model.equaliserAt(1), b.equaliser.get());
    EXPECT_EQ(model.equaliserAt(2), nullptr);
    EXPECT_EQ(model.equaliserAt(-1), nullptr);
}

// The analyser hands its meters out as weak pointers, which are locked to compare them with the
// originals, and its socket as a plain pointer.
TEST(SpectrumAnalyzerTest, HandsOutBandMetersInOrderAndItsSocket)
{
    QVector<std::shared_ptr<IMeter>> meters;
    for (int i = 0; i < 32; ++i)
        meters.append(std::make_shared<TestMeter>(quint64(i + 1)));
    TestSupport::RealSockets sockets;
    auto socket = sockets.receiver(7);
    SpectrumAnalyzer analyser(meters, socket);

    const auto handed = analyser.meters();
    ASSERT_EQ(handed.size(), 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(handed.at(i).lock(), meters.at(i));
    EXPECT_EQ(analyser.inputSocket(), socket.get());
}

} // namespace
