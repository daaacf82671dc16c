/*
 * Checks how an equaliser band stores, limits and announces its values, and how an equaliser of
 * four such bands resets and copies them. Each band is built on a console state, which carries the
 * session defaults, the begin and end of a snapshot load, and the limit monitor. That monitor
 * holds 21 dynamic equaliser units, one per channel and shared by that channel's bands, so many
 * tests first use them up through channels 1 to 21. Signal spies and property observers are
 * attached after a band has its defaults, so they count only what a test itself causes. The number
 * logged beside a value is its origin, which tells direct, copied and loaded writes apart.
 */
#include "model/blocks/Equaliser.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsoleInfo.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/IConsoleLimits.h"
#include "model/blocks/EqualiserBand.h"
#include "model/blocks/IPassband.h"
#include "model/copy/ICopyLimitReporter.h"
#include "model/meters/IMeter.h"
#include "model/property/ValueChangeObservers.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RecordingObservers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::ConsoleLimitType;

// Makes ownership visible: the destructor raises a counter outside the object, so a test can still
// read it once the equaliser and its source are gone. The counter is held by reference and must
// outlive the source.
class SourceCounter : public Orvenna::Core::IAudioSource
{
public:
    explicit SourceCounter(int &destroyed) : m_destroyed(destroyed) {}
    ~SourceCounter() override { ++m_destroyed; }
    std::weak_ptr<ISenderSocket> firstSocket() const override { return {}; }
    std::weak_ptr<ISenderSocket> secondSocket() const override { return {}; }
    void setStereoMode(Orvenna::Core::ChannelMode) override {}
    void setEnabled(bool) override {}

private:
    int &m_destroyed;
};

// Remembers every (value, origin) a property reports.
std::unique_ptr<EqualiserBand> makeBand(IConsoleState *state, quint8 number, quint16 channel = 1,
                                        ChannelType type = InputChannelType)
{
    // Band numbers count from 0 and channels from 1. The address takes the channel as it is, while
    // the next argument takes it less one, so channel 3 passes 2 there.
    auto band = std::make_unique<EqualiserBand>(
        QStringLiteral("/channel/%1/eq/band/%2").arg(channel).arg(number), channel - 1, channel, type, number,
        EqualiserBand::allowedTypesFor(number), std::make_shared<TestMeter>(7), state);
    // Leaves the band with its defaults before a caller can attach a spy, so these first writes
    // never show up in a test's counts.
    band->setDefaults();
    return band;
}

// Gives each test its own monitor and state, so units claimed in one test cannot starve another.
// Bands are locals of the test body and are destroyed before these members, which lets them hand
// back their units to a living monitor.
class EqualiserBandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Signal spies keep arguments as variants and queued connections copy them by type, so
        // both enums have to be known to the meta-type system before a signal carries them.
        qRegisterMetaType<EqualiserBandType>();
        qRegisterMetaType<Orvenna::Core::EqualiserBandDynamicsMode>();
    }

    // Must stay declared before the state, which keeps a pointer to it: members are destroyed in
    // reverse order, so the state goes first.
    Orvenna::Core::ConsoleLimitMonitor limits{
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>())};
    ConsoleState state{&limits};
};

TEST_F(EqualiserBandTest, DefaultsOfANewBand)
{
    const auto band = makeBand(&state, 2);
    EXPECT_EQ(band->name(), "C");
    EXPECT_EQ(band->frequency(), 1600);
    EXPECT_EQ(band->bandType(), BellBand);
    EXPECT_FLOAT_EQ(band->gain(), 0.0f);
    EXPECT_FLOAT_EQ(band->qValue(), 0.71f);
    EXPECT_FALSE(band->dynamicsEnabled());
    EXPECT_EQ(band->dynamicsMode(), Orvenna::Core::Under);
    EXPECT_FLOAT_EQ(band->dynamicsThreshold(), 0.0f);
    EXPECT_FLOAT_EQ(band->dynamicsRatio(), 3.0f);
    EXPECT_FLOAT_EQ(band->dynamicsAttack(), 0.01f);
    EXPECT_FLOAT_EQ(band->dynamicsRelease(), 0.5f);
    EXPECT_EQ(band->address(), "/channel/1/eq/band/2");
    EXPECT_EQ(band->dataScope(), PerSnapshot);
    // The scope depends on the channel type: an input channel's band is stored per snapshot, a
    // solo channel's band only with the session.
    EXPECT_EQ(makeBand(&state, 0, 1, SoloChannelType)->dataScope(), SessionOnly);
    EXPECT_EQ(band->meter()->id(), 7u);

    // The default name is the letter at the band's number, counted from A. Number 4 is tried too,
    // although the equalisers built in these tests have bands 0 to 3.
    const std::vector<std::pair<int, QString>> names{{0, "A"}, {1, "B"}, {3, "D"}, {4, "E"}};
    for (const auto &[number, name] : names)
        EXPECT_EQ(makeBand(&state, quint8(number))->name(), name) << number;
}

TEST_F(EqualiserBandTest, ValuesAreClamped)
{
    // Comparisons with NaN are false, so a plain range check would let it through. The band is
    // expected to store the lower bound instead: 0.1 for Q and -18 for gain.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char *what;
        quint8 number;
        EqualiserBandType type;
        // A function rather than a value, because some cases go through a setter and others write
        // the property directly with origin 0. Both routes have to clamp.
        std::function<void(EqualiserBand &)> write;
        std::function<float(const EqualiserBand &)> read;
        float expected;
    };
    const auto q = [](const EqualiserBand &b) { return b.qValue(); };
    const auto frequency = [](const EqualiserBand &b) { return float(b.frequency()); };
    const std::vector<Case> cases{
        {"Q 0.05", 1, BellBand, [](EqualiserBand &b) { b.setQValue(0.05f); }, q, 0.1f},
        {"Q 30 on a bell", 1, BellBand, [](EqualiserBand &b) { b.setQValue(30.0f); }, q, 20.0f},
        {"Q 30 on a low shelf", 0, LowShelfBand, [](EqualiserBand &b) { b.setQValue(30.0f); }, q, 0.85f},
        {"Q 30 on a high shelf", 3, HighShelfBand, [](EqualiserBand &b) { b.setQValue(30.0f); }, q, 0.85f},
        {"Q NaN", 1, BellBand, [nan](EqualiserBand &b) { b.setQValue(nan); }, q, 0.1f},
        {"frequency 30000", 2, BellBand, [](EqualiserBand &b) { b.setFrequency(30000); }, frequency,
         20000.0f},
        {"frequency 5", 2, BellBand, [](EqualiserBand &b) { b.setFrequency(5); }, frequency, 20.0f},
        {"gain 30", 2, BellBand, [](EqualiserBand &b) { b.setGain(30.0f); },
         [](const EqualiserBand &b) { return b.gain(); }, 18.0f},
        {"gain NaN", 2, BellBand, [nan](EqualiserBand &b) { b.setGain(nan); },
         [](const EqualiserBand &b) { return b.gain(); }, -18.0f},
        {"threshold 6", 2, BellBand,
         [](EqualiserBand &b) { b.dynamicsThresholdProperty.set(6.0f, false, 0); },
         [](const EqualiserBand &b) { return b.dynamicsThreshold(); }, 0.0f},
        {"ratio 100", 2, BellBand, [](EqualiserBand &b) { b.dynamicsRatioProperty.set(100.0f, false, 0); },
         [](const EqualiserBand &b) { return b.dynamicsRatio(); }, 10.0f},
        {"attack 1", 2, BellBand, [](EqualiserBand &b) { b.dynamicsAttackProperty.set(1.0f, false, 0); },
         [](const EqualiserBand &b) { return b.dynamicsAttack(); }, 0.1f},
        {"release 0", 2, BellBand, [](EqualiserBand &b) { b.dynamicsReleaseProperty.set(0.0f, false, 0); },
         [](const EqualiserBand &b) { return b.dynamicsRelease(); }, 0.01f},
    };
    for (const Case &c : cases) {
        const auto band = makeBand(&state, c.number);
        band->setBandType(c.type);
        // Stops the test here if the type was refused, since the Q bound would then be a different
        // one and the expected value would mean nothing.
        ASSERT_EQ(band->bandType(), c.type) << c.what;
        c.write(*band);
        EXPECT_FLOAT_EQ(c.read(*band), c.expected) << c.what;
    }
}

// A refused type leaves the stored one in place but is still answered with a signal carrying the
// stored type, so a view that already shows the request can return to the real value. Asking for
// the type already stored gives no signal.
TEST_F(EqualiserBandTest, DisallowedBandTypesAreRefusedWithTheStoredTypeAnnounced)
{
    struct Case
    {
        quint8 number;
        std::vector<EqualiserBandType> requests;
        EqualiserBandType stored;
        std::vector<int> announced;
    };
    // Band 0 accepts the low shelf and band 3 the high shelf; the other shelf requests here are
    // refused. In the second row the low shelf is stored and announced, then the high shelf is
    // refused and the low shelf announced again, giving two equal entries.
    const std::vector<Case> cases{
        {0, {LowShelfBand}, LowShelfBand, {LowShelfBand}},
        {0, {LowShelfBand, HighShelfBand}, LowShelfBand, {LowShelfBand, LowShelfBand}},
        {1, {LowShelfBand}, BellBand, {BellBand}},
        {2, {HighShelfBand}, BellBand, {BellBand}},
        {3, {HighShelfBand}, HighShelfBand, {HighShelfBand}},
        {3, {LowShelfBand}, BellBand, {BellBand}},
        {4, {LowShelfBand, HighShelfBand}, BellBand, {BellBand, BellBand}},
        {0, {BellBand}, BellBand, {}},
    };
    for (const Case &c : cases) {
        const auto band = makeBand(&state, c.number);
        QSignalSpy spy(band.get(), &IEqualiserBand::bandTypeChanged);
        for (EqualiserBandType request : c.requests)
            band->setBandType(request);
        EXPECT_EQ(band->bandType(), c.stored) << int(c.number);
        std::vector<int> announced;
        for (const auto &arguments : spy)
            announced.push_back(arguments.at(0).value<EqualiserBandType>());
        EXPECT_EQ(announced, c.announced) << int(c.number);
    }
}

// Changing to a shelf pulls a Q above 0.85 down with it. The band starts as a bell with Q 4.0, so
// the change of type alone must produce exactly one Q change.
TEST_F(EqualiserBandTest, QFollowsTheShelfLimit)
{
    const auto band = makeBand(&state, 3);
    band->setQValue(4.0f);
    std::vector<std::pair<float, int>> qLog;
    band->qValueProperty.addObserver(new ValueOriginRecorder<float>(qLog));
    std::vector<EqualiserBandType> typeWhenQChanged;
    // Reads the type from inside the Q signal. It must already be the new shelf, otherwise a
    // receiver would see the lowered Q paired with the old type.
    QObject::connect(band.get(), &IEqualiserBand::QValueCanged,
                     [&] { typeWhenQChanged.push_back(band->bandType()); });
    QSignalSpy qSpy(band.get(), &IEqualiserBand::QValueCanged);

    band->setBandType(HighShelfBand);

    EXPECT_EQ(band->bandType(), HighShelfBand);
    EXPECT_FLOAT_EQ(band->qValue(), 0.85f);
    ASSERT_EQ(qSpy.count(), 1);
    EXPECT_FLOAT_EQ(qSpy.at(0).at(0).toFloat(), 0.85f);
    ASSERT_EQ(qLog.size(), 1u);
    EXPECT_EQ(qLog[0].second, 0);
    EXPECT_EQ(typeWhenQChanged, std::vector<EqualiserBandType>{HighShelfBand});

    // The earlier Q of 4.0 is not remembered. Going back to a bell only raises the upper bound, so
    // Q stays at 0.85 and no second signal follows.
    band->setBandType(BellBand);
    EXPECT_FLOAT_EQ(band->qValue(), 0.85f);
    EXPECT_EQ(qSpy.count(), 1);
}

// Loading writes the properties directly and does not use the band's setters, so the limits have
// to sit in the properties themselves. The refused high shelf is logged once, with the kept low
// shelf and origin 5.
TEST_F(EqualiserBandTest, LoadedValuesPassTheSameClamps)
{
    const auto band = makeBand(&state, 0);
    band->setBandType(LowShelfBand);
    std::vector<std::pair<EqualiserBandType, int>> typeLog;
    band->bandTypeProperty.addObserver(new ValueOriginRecorder<EqualiserBandType>(typeLog));

    band->bandTypeProperty.set(HighShelfBand, false, Orvenna::Common::LoadedOrigin);
    EXPECT_EQ(band->bandType(), LowShelfBand);
    ASSERT_EQ(typeLog.size(), 1u);
    EXPECT_EQ(typeLog[0], std::make_pair(LowShelfBand, 5));

    // The band is still a low shelf after the refusal, so the loaded 12.0 ends at 0.85 and not at
    // the bell's bound of 20.
    band->qValueProperty.set(12.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(band->qValue(), 0.85f);
}

// The band already holds its defaults, yet the session defaults announce its type and name one
// time although neither differs. Two runs together must give one signal each, so repeating them
// adds nothing.
TEST_F(EqualiserBandTest, FirstDefaultsAnnounceTheBandTypeOnce)
{
    const auto band = makeBand(&state, 1);
    QSignalSpy types(band.get(), &IEqualiserBand::bandTypeChanged);
    QSignalSpy names(band.get(), &IEqualiserBand::nameChanged);
    QSignalSpy gains(band.get(), &IEqualiserBand::gainChanged);
    state.applySessionDefaults();
    state.applySessionDefaults();
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(names.count(), 1);
    // Origin-4 defaults that change nothing stay silent.
    EXPECT_EQ(gains.count(), 0);
}

// A reset restores only gain, Q and frequency. Whatever the user chose as name, type, dynamics
// switch and dynamics mode must survive it.
TEST_F(EqualiserBandTest, ResetBandKeepsNameTypeAndDynamics)
{
    // Default frequencies in Hz, indexed by band number.
    const std::vector<int> frequencies{100, 300, 1600, 6300};
    for (quint8 number = 0; number < 4; ++number) {
        const auto band = makeBand(&state, number, number + 1);
        band->setName("Kick");
        if (number == 3)
            band->setBandType(HighShelfBand);
        band->setGain(6.0f);
        // Chosen below 0.85 so that it is stored unchanged on band 3 as well, which is a high
        // shelf by then. The default of 0.71 fits under that bound too, so one expectation serves
        // all four bands.
        band->setQValue(0.5f);
        band->setFrequency(900);
        band->dynamicsEnabledProperty.set(true, false, 0);
        band->dynamicsModeProperty.set(Orvenna::Core::Over, false, 0);

        band->resetBand();

        EXPECT_FLOAT_EQ(band->gain(), 0.0f);
        EXPECT_FLOAT_EQ(band->qValue(), 0.71f);
        EXPECT_EQ(band->frequency(), frequencies[number]);
        EXPECT_EQ(band->name(), "Kick");
        EXPECT_EQ(band->bandType(), number == 3 ? HighShelfBand : BellBand);
        EXPECT_TRUE(band->dynamicsEnabled());
        EXPECT_EQ(band->dynamicsMode(), Orvenna::Core::Over);
    }
}

// A unit belongs to a channel, not to a band. Once 21 channels hold one each, a new channel is
// refused, while a further band of a holding channel is still accepted.
TEST_F(EqualiserBandTest, DynamicsNeedAUnitOfTheirChannel)
{
    std::vector<std::unique_ptr<EqualiserBand>> holders;
    for (quint16 channel = 1; channel <= 21; ++channel) {
        holders.push_back(makeBand(&state, 0, channel));
        holders.back()->dynamicsEnabledProperty.set(true, false, 0);
        ASSERT_TRUE(holders.back()->dynamicsEnabled());
    }
    EXPECT_EQ(limits.freeCount(Orvenna::Core::DynamicEqualiserLimit), 0);

    const auto outsider = makeBand(&state, 0, 22);
    QSignalSpy refused(outsider.get(), &IEqualiserBand::dynamicsEnabledChanged);
    outsider->dynamicsEnabledProperty.set(true, false, 0);
    EXPECT_FALSE(outsider->dynamicsEnabled());
    // Unlike a refused band type, a refused switch-on is silent: the value was off and stays off,
    // so no change is announced.
    EXPECT_EQ(refused.count(), 0);

    // Channel 21 already holds a unit through its band 0, so band 1 shares it although none is
    // free. The loaded origin shows that the rule is the same for a recall.
    const auto secondOfHolder = makeBand(&state, 1, 21);
    QSignalSpy accepted(secondOfHolder.get(), &IEqualiserBand::dynamicsEnabledChanged);
    secondOfHolder->dynamicsEnabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    EXPECT_TRUE(secondOfHolder->dynamicsEnabled());
    EXPECT_EQ(accepted.count(), 1);

    // Switching off gives the unit back.
    holders.front()->dynamicsEnabledProperty.set(false, false, 0);
    EXPECT_EQ(limits.freeCount(Orvenna::Core::DynamicEqualiserLimit), 1);
    outsider->dynamicsEnabledProperty.set(true, false, 0);
    EXPECT_TRUE(outsider->dynamicsEnabled());
}

// The order of writes inside a recall must not decide who gets a unit. A switch-on refused during
// the load is kept and tried again at its end, when units given up later in the same load are
// free.
TEST_F(EqualiserBandTest, ARecallReplaysRefusedDynamicsAtItsEnd)
{
    std::vector<std::unique_ptr<EqualiserBand>> holders;
    for (quint16 channel = 1; channel <= 21; ++channel) {
        holders.push_back(makeBand(&state, 0, channel));
        holders.back()->dynamicsEnabledProperty.set(true, false, 0);
    }
    const auto late = makeBand(&state, 2, 40);
    auto freed = makeBand(&state, 2, 41);
    std::vector<std::pair<bool, int>> log;
    late->dynamicsEnabledProperty.addObserver(new ValueOriginRecorder<bool>(log));

    state.beginSnapshotLoad();
    // Refused for now, because channels 1 to 21 still hold every unit. Channel 1 gives its unit up
    // only after this write.
    late->dynamicsEnabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    freed->dynamicsEnabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FALSE(late->dynamicsEnabled());
    holders.front()->dynamicsEnabledProperty.set(false, false, Orvenna::Common::LoadedOrigin);
    // A deferred band that goes away is never replayed.
    freed.reset();
    state.endSnapshotLoad();

    EXPECT_TRUE(late->dynamicsEnabled());
    // One entry only: the refusal during the load leaves no trace, and the replay reports origin 0
    // instead of the loaded origin of the first write.
    EXPECT_EQ(log, (std::vector<std::pair<bool, int>>{{true, 0}}));
    // The unit from channel 1 went to channel 40. Channel 41 had asked as well, but its band was
    // destroyed before the load ended.
    EXPECT_EQ(limits.freeCount(Orvenna::Core::DynamicEqualiserLimit), 0);
}

TEST_F(EqualiserBandTest, ADestroyedBandGivesBackItsUnit)
{
    auto band = makeBand(&state, 0, 5);
    band->dynamicsEnabledProperty.set(true, false, 0);
    // One channel of 21 has claimed a unit, which leaves 20.
    EXPECT_EQ(limits.freeCount(Orvenna::Core::DynamicEqualiserLimit), 20);

    band.reset();

    EXPECT_EQ(limits.freeCount(Orvenna::Core::DynamicEqualiserLimit), 21);
    // A later claim never reads the freed band.
    const auto other = makeBand(&state, 0, 6);
    other->dynamicsEnabledProperty.set(true, false, 0);
    EXPECT_TRUE(other->dynamicsEnabled());
}

TEST_F(EqualiserBandTest, WithoutLimitsDynamicsStayOff)
{
    // A state without a limit monitor has nobody to grant a unit, so the switch-on is refused
    // rather than allowed without limit. The state is declared before the band because the band
    // uses it until it is destroyed.
    ConsoleState bare(nullptr);
    const auto band = makeBand(&bare, 0);
    band->dynamicsEnabledProperty.set(true, false, 0);
    EXPECT_FALSE(band->dynamicsEnabled());
}

// The target is a high shelf and the source a bell with Q 10. Copying Q first would cut it to
// 0.85, and the later change to a bell would not bring it back, so the type has to be copied
// first.
TEST_F(EqualiserBandTest, BandCopyTakesTheTypeBeforeTheQ)
{
    const auto source = makeBand(&state, 3, 1);
    source->setName("Air");
    source->setQValue(10.0f);
    source->setGain(-4.0f);
    source->setFrequency(9000);
    source->dynamicsEnabledProperty.set(true, false, 0);
    source->dynamicsRatioProperty.set(5.0f, false, 0);
    const auto target = makeBand(&state, 3, 2);
    target->setBandType(HighShelfBand);
    std::vector<std::pair<EqualiserBandType, int>> typeLog;
    target->bandTypeProperty.addObserver(new ValueOriginRecorder<EqualiserBandType>(typeLog));
    std::vector<std::pair<float, int>> gainLog;
    target->gainProperty.addObserver(new ValueOriginRecorder<float>(gainLog));

    target->copyFrom(source.get());

    EXPECT_EQ(target->name(), "Air");
    EXPECT_EQ(target->bandType(), BellBand);
    EXPECT_FLOAT_EQ(target->qValue(), 10.0f);
    EXPECT_FLOAT_EQ(target->gain(), -4.0f);
    EXPECT_EQ(target->frequency(), 9000);
    EXPECT_TRUE(target->dynamicsEnabled());
    EXPECT_FLOAT_EQ(target->dynamicsRatio(), 5.0f);
    // Copied values are reported with origin 1, once per property, which lets observers tell a
    // copy from a direct write with origin 0.
    EXPECT_EQ(typeLog, (std::vector<std::pair<EqualiserBandType, int>>{{BellBand, 1}}));
    EXPECT_EQ(gainLog, (std::vector<std::pair<float, int>>{{-4.0f, 1}}));

    QSignalSpy any(target.get(), &IEqualiserBand::gainChanged);
    // Copying a band onto itself or from null must leave it alone and announce nothing.
    target->copyFrom(target.get());
    target->copyFrom(nullptr);
    EXPECT_EQ(any.count(), 0);
}

// An equaliser of four bands made the factory's way.
struct TestEqualiser
{
    TestEqualiser(IConsoleState *state, quint16 channel, int *sourcesDestroyed = nullptr)
    {
        QVector<IEqualiserBand *> list;
        for (quint8 number = 0; number < 4; ++number) {
            bands.push_back(makeBand(state, number, channel));
            // The list carries plain pointers; ownership stays with the vector of bands.
            list.append(bands.back().get());
        }
        std::unique_ptr<Orvenna::Core::IAudioSource> source;
        // Without a counter the source stays null, so the equaliser is built without an output
        // source.
        if (sourcesDestroyed)
            source = std::make_unique<SourceCounter>(*sourcesDestroyed);
        equaliser = std::make_unique<Equaliser>(channel - 1, channel, InputChannelType, list, nullptr,
                                                std::move(source), state);
        equaliser->setDefaults();
    }
    // Must stay declared before the equaliser, which points to these bands. Reverse destruction
    // then removes the equaliser while its bands still exist.
    std::vector<std::unique_ptr<EqualiserBand>> bands;
    std::unique_ptr<Equaliser> equaliser;
};

TEST_F(EqualiserBandTest, EqualiserBandsAndIndices)
{
    // Lives outside the inner block because the source writes to it while the equaliser is being
    // destroyed at the end of that block.
    int destroyed = 0;
    {
        TestEqualiser eq(&state, 3, &destroyed);
        EXPECT_EQ(eq.equaliser->bandCount(), 4);
        EXPECT_EQ(eq.equaliser->band(2), eq.bands[2].get());
        EXPECT_EQ(eq.equaliser->copyableBand(3), eq.bands[3].get());
        // Index 4 is one past the last band; both lookups answer null instead of reading beyond
        // the list.
        EXPECT_EQ(eq.equaliser->band(4), nullptr);
        EXPECT_EQ(eq.equaliser->copyableBand(4), nullptr);
        EXPECT_EQ(eq.equaliser->channelNumber(), 3);
        EXPECT_EQ(eq.equaliser->addressNumber(), 2);
        EXPECT_NE(eq.equaliser->outputSource(), nullptr);
        EXPECT_FALSE(eq.equaliser->enabled());
    }
    // The equaliser frees its source, never its bands (their owners do).
    EXPECT_EQ(destroyed, 1);

    // A null entry is dropped when the list is taken over, so the count is 0 and the reset has no
    // band to call.
    Equaliser withNulls(0, 1, InputChannelType, {nullptr}, nullptr, nullptr, &state);
    EXPECT_EQ(withNulls.bandCount(), 0);
    withNulls.resetBands();
}

TEST_F(EqualiserBandTest, ResetBandsRestoresEveryBand)
{
    TestEqualiser eq(&state, 1);
    for (auto &band : eq.bands) {
        band->setGain(3.0f);
        band->setFrequency(5000);
        band->setName("x");
    }
    eq.equaliser->resetBands();
    const std::vector<int> frequencies{100, 300, 1600, 6300};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(eq.bands[i]->gain(), 0.0f);
        EXPECT_EQ(eq.bands[i]->frequency(), frequencies[i]);
        EXPECT_EQ(eq.bands[i]->name(), "x");
    }
}

// Two runs of the session defaults give one signal although the switch was already off. Enabling
// it twice adds a single signal, for a total of 2, and a later run still turns it off again.
TEST_F(EqualiserBandTest, EqualiserDefaultsAnnounceOnlyOnTheFirstApplication)
{
    TestEqualiser eq(&state, 1);
    QSignalSpy spy(eq.equaliser.get(), &IEqualiser::enabledChanged);
    state.applySessionDefaults();
    state.applySessionDefaults();
    EXPECT_EQ(spy.count(), 1);
    eq.equaliser->setEnabled(true);
    eq.equaliser->setEnabled(true);
    EXPECT_EQ(spy.count(), 2);
    state.applySessionDefaults();
    EXPECT_FALSE(eq.equaliser->enabled());
}

// A copy needs a unit in the target channel for each band with dynamics. When none is left, each
// refused band is reported by itself and its other values are copied all the same.
TEST_F(EqualiserBandTest, CopyIntoRefusedTargetsReportsEachBand)
{
    // Channels 1 .. 21 hold every unit; channel 30 copies from channel 1.
    std::vector<std::unique_ptr<TestEqualiser>> holders;
    for (quint16 channel = 1; channel <= 21; ++channel) {
        holders.push_back(std::make_unique<TestEqualiser>(&state, channel));
        holders.back()->bands[0]->dynamicsEnabledProperty.set(true, false, 0);
    }
    TestEqualiser &source = *holders.front();
    source.equaliser->setEnabled(true);
    for (int i = 0; i < 3; ++i) {
        // Channel 1 already holds a unit through band 0, so bands 1 and 2 can join although no
        // unit is free. The source then has three dynamic bands, with gains 1, 2 and 3.
        source.bands[i]->dynamicsEnabledProperty.set(true, false, 0);
        source.bands[i]->setGain(float(i + 1));
    }
    TestEqualiser target(&state, 30);
    CountingReporter reporter;
    const Orvenna::Core::CopyFlag flag{true};

    target.equaliser->copyFrom(source.equaliser.get(), flag, &reporter);

    // Bands 0, 1 and 2 are each refused in channel 30, hence 3. Band 3 has no dynamics at the
    // source, so it asks for nothing.
    EXPECT_EQ(reporter.dynamicEqualiser, 3);
    EXPECT_EQ(reporter.valvix + reporter.multiBand, 0);
    EXPECT_TRUE(target.equaliser->enabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(target.bands[i]->dynamicsEnabled());
        EXPECT_FLOAT_EQ(target.bands[i]->gain(), float(i + 1));
    }

    // Into a channel that holds a unit, every band is granted.
    TestEqualiser &holder = *holders.back();
    CountingReporter granted;
    holder.equaliser->copyFrom(source.equaliser.get(), flag, &granted);
    EXPECT_EQ(granted.dynamicEqualiser, 0);
    EXPECT_TRUE(holder.bands[2]->dynamicsEnabled());

    // Without a reporter the copy still runs.
    TestEqualiser quiet(&state, 31);
    quiet.equaliser->copyFrom(source.equaliser.get(), flag, nullptr);
    EXPECT_FLOAT_EQ(quiet.bands[1]->gain(), 2.0f);
}

// A copy face of three bands, like a preset of a smaller equaliser.
class ShortPreset : public Orvenna::Core::ICopyableEqualiser
{
public:
    // Keeps a reference only, so the equaliser has to outlive the preset.
    explicit ShortPreset(const Equaliser &from) : m_from(from) {}
    // Differs from the wrapped equaliser, which is off in the test below. A target that ends up
    // enabled must therefore have read the switch from this face.
    bool enabled() const override { return true; }
    int bandCount() const override { return 3; }
    const Orvenna::Core::ICopyableEqualiserBand *copyableBand(quint16 index) const override
    {
        // Answers null for index 3 although the wrapped equaliser has a fourth band, so a copy has
        // to cope with a source shorter than its target.
        return index < 3 ? m_from.copyableBand(index) : nullptr;
    }

private:
    const Equaliser &m_from;
};

TEST_F(EqualiserBandTest, EqualiserCopyIgnoresItselfClearFlagsAndMissingBands)
{
    TestEqualiser source(&state, 1);
    for (auto &band : source.bands)
        band->setGain(5.0f);
    TestEqualiser target(&state, 2);
    QSignalSpy enabled(target.equaliser.get(), &IEqualiser::enabledChanged);
    const Orvenna::Core::CopyFlag set{true};
    const Orvenna::Core::CopyFlag clear{false};

    // Each of these three calls must do nothing: the source is the target itself, the flag is
    // clear, or the source is null.
    target.equaliser->copyFrom(target.equaliser.get(), set, nullptr);
    target.equaliser->copyFrom(source.equaliser.get(), clear, nullptr);
    target.equaliser->copyFrom(nullptr, set, nullptr);
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_FLOAT_EQ(target.bands[0]->gain(), 0.0f);

    const ShortPreset preset(*source.equaliser);
    target.equaliser->copyFrom(&preset, set, nullptr);
    EXPECT_TRUE(target.equaliser->enabled());
    EXPECT_FLOAT_EQ(target.bands[2]->gain(), 5.0f);
    // The preset offers bands 0 to 2, so the target's last band keeps its default gain rather than
    // being reset or read from null.
    EXPECT_FLOAT_EQ(target.bands[3]->gain(), 0.0f);
}

// A recall writes band values from a pool thread while the GUI thread reads them.
TEST_F(EqualiserBandTest, RecallFromAPoolThreadReachesGuiReceiversQueued)
{
    const auto band = makeBand(&state, 3, 4);
    band->setQValue(6.0f);
    QObject receiver;
    std::vector<Qt::HANDLE> threads;
    std::vector<float> qValues;
    // The receiver lives on the test's thread. Giving it as context makes a signal sent from the
    // pool thread wait in this thread's event queue; without it the lambda would run on the pool
    // thread and race on both vectors.
    QObject::connect(band.get(), &IEqualiserBand::QValueCanged, &receiver, [&](float q) {
        threads.push_back(QThread::currentThreadId());
        qValues.push_back(q);
    });
    std::atomic<bool> done{false};

    QThreadPool::globalInstance()->start([&] {
        state.beginSnapshotLoad();
        for (int i = 0; i < 200; ++i) {
            band->gainProperty.set(float(i % 10), false, Orvenna::Common::LoadedOrigin);
            // Even steps switch on and odd steps off. The last step is 199, so dynamics end off,
            // as checked at the end.
            band->dynamicsEnabledProperty.set(i % 2 == 0, false, Orvenna::Common::LoadedOrigin);
        }
        // Lowers Q from 6.0 to 0.85 on the pool thread. It is the only Q change of the whole
        // recall, so exactly one queued call is expected.
        band->bandTypeProperty.set(HighShelfBand, false, Orvenna::Common::LoadedOrigin);
        state.endSnapshotLoad();
        done = true;
    });
    // The values read are thrown away; the loop exists so that reads overlap the 200 rounds of
    // writes.
    while (!done) {
        (void)band->gain();
        (void)band->qValue();
        (void)band->bandType();
        (void)band->dynamicsEnabled();
        (void)band->name();
    }
    // The flag is set inside the task, before the task has returned. Waiting here makes sure it no
    // longer uses the locals it captured by reference.
    QThreadPool::globalInstance()->waitForDone();
    // Nothing may have arrived yet, since queued calls run only once this thread processes its
    // events.
    EXPECT_TRUE(threads.empty());
    QCoreApplication::processEvents();

    EXPECT_EQ(band->bandType(), HighShelfBand);
    EXPECT_FLOAT_EQ(band->qValue(), 0.85f);
    // Has to stop the test on a mismatch, because the next check reads the first thread entry and
    // would fail on an empty vector.
    ASSERT_EQ(qValues, std::vector<float>{0.85f});
    EXPECT_EQ(threads.front(), QThread::currentThreadId());
    EXPECT_FALSE(band->dynamicsEnabled());
}

} // namespace
