/*
 * Tests how ConsoleLimitMonitor hands out a limited number of units to blocks, and how it replays
 * refused claims after a recall. A block's setter asks the monitor, reached through its console
 * state, for a unit and switches on only if the claim is granted; switching off or destroying the
 * block releases it. Between beginSnapshotLoad() and endSnapshotLoad() a refused claim is
 * remembered, and ending the load calls the block's setter again if the claim still stands. Fakes
 * stand in for three block kinds, while equaliser bands are real. The monitor and state must
 * outlive the blocks, whose destructors still call them.
 */
#include "model/ConsoleLimitMonitor.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsoleInfo.h"
#include "model/ConsoleState.h"
#include "model/blocks/Equaliser.h"
#include "model/blocks/EqualiserBand.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IValvix.h"
#include "model/copy/ICopyLimitReporter.h"
#include "model/effects/IEffect.h"
#include "model/property/ValueChangeObservers.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RecordingObservers.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::ConsoleLimitMonitor;
using Orvenna::Core::ConsoleLimitType;

// Shared by the fakes: the order in which the replay reached them.
struct ReplayLog
{
    // Guards entries inside add(). Tests read and clear entries directly, so they may do that only
    // while no block is being switched.
    std::mutex mutex;
    std::vector<std::string> entries;
    void add(const std::string &entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
    }
};

// The fakes switch the way the blocks do: on claims, off releases, and a
// destroyed block gives its unit back.
class FakeValvix : public IValvix
{
public:
    FakeValvix(IConsoleState *state, ReplayLog *log = nullptr) : IValvix(state, 3, nullptr), m_log(log) {}
    // Runs whether or not the block is on. Releasing a unit that is not held changes nothing, and
    // the call also drops a claim still waiting for replay, so the monitor keeps no pointer to a
    // dead block.
    ~FakeValvix() override { consoleState()->consoleLimits()->releaseValvix(this); }

    quint16 addressNumber() const override { return 1; }
    quint16 channelNumber() const override { return 1; }
    ChannelType channelType() const override { return InputChannelType; }
    void setBias(int) override {}
    void setDrive(float) override {}
    std::shared_ptr<IStereoMeter> meter() const override { return {}; }
    void copyFrom(const Orvenna::Core::ICopyableValvix *, const Orvenna::Core::CopyFlagGroup3 &,
                  Orvenna::Core::ICopyLimitReporter *) override
    {}
    bool enabled() const override { return on; }
    int bias() const override { return 3; }
    float drive() const override { return 1.0f; }
    // Lets each request through, so in this fake a refusal can come only from the claim in
    // setEnabled().
    bool checkEnabledLimit(bool requested) override { return requested; }

    // Locked like a block's own state, so the claim and the switch stay together.
    void setEnabled(bool enabled) override
    {
        // Still held while the claim or release emits the free-count signal. A directly connected
        // receiver may query the monitor, but must not call setEnabled() on this same block, since
        // the mutex is not recursive.
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the outcome is known, so refused attempts and replays count too. Tests
        // use this to tell whether a replay reached the block.
        ++switchCalls;
        if (m_log)
            m_log->add("valvix");
        // A refused claim leaves the block off. Enabling a block that already holds a unit is
        // granted again without using a second one.
        if (enabled)
            on = consoleState()->consoleLimits()->claimValvix(this);
        else {
            // Called even if the block is already off: a block refused during a recall is off too,
            // and this call is what cancels its pending claim.
            consoleState()->consoleLimits()->releaseValvix(this);
            on = false;
        }
    }

    // Atomic because tests read both values without taking m_mutex, also while a pool thread may
    // be switching the block.
    std::atomic<bool> on{false};
    std::atomic<int> switchCalls{0};

private:
    std::mutex m_mutex;
    // Not owned and may be null, in which case nothing is logged. The log has to outlive the
    // block.
    ReplayLog *m_log;
};

class FakeMultiBand : public IMultiBandDynamics
{
public:
    FakeMultiBand(IConsoleState *state, ReplayLog *log = nullptr)
        : IMultiBandDynamics(state, 3, nullptr), m_log(log)
    {}
    ~FakeMultiBand() override { consoleState()->consoleLimits()->releaseMultiBandDynamics(this); }

    QString address() const override { return QStringLiteral("/channel/1/dynamics"); }
    // Only mode 1 costs a unit. If it is refused, the previous mode stays: a block in mode 0
    // remains in 0. Other modes are accepted without a claim and give back whatever was held or
    // pending.
    void setMode(int requested) override
    {
        if (m_log)
            m_log->add("multiband");
        auto *limits = consoleState()->consoleLimits();
        if (requested == 1) {
            if (limits->claimMultiBandDynamics(this))
                currentMode = 1;
            return;
        }
        // Stored before the release, so a directly connected receiver of the free-count signal
        // already reads the new mode.
        currentMode = requested;
        limits->releaseMultiBandDynamics(this);
    }

    quint16 addressNumber() const override { return 1; }
    quint16 channelNumber() const override { return 1; }
    ChannelType channelType() const override { return InputChannelType; }
    void setEnabled(bool) override {}
    IDynamicsProcessor *firstProcessor() const override { return nullptr; }
    IDynamicsProcessor *secondProcessor() const override { return nullptr; }
    IDynamicsProcessor *thirdProcessor() const override { return nullptr; }
    IPassband *passband() const override { return nullptr; }
    std::weak_ptr<IMeter> meter() const override { return {}; }
    void copyFrom(const Orvenna::Core::ICopyableMultiBandDynamics *, const Orvenna::Core::CopyFlag &,
                  Orvenna::Core::ICopyLimitReporter *) override
    {}
    bool enabled() const override { return false; }
    MultiBandDynamicsMode mode() const override { return MultiBandDynamicsMode(currentMode.load()); }
    const Orvenna::Core::ICopyablePassband *copyablePassband() const override { return nullptr; }
    const Orvenna::Core::ICopyableDynamicsProcessor *copyableProcessor(int) const override { return nullptr; }

    std::atomic<int> currentMode{0};

protected:
    // Passes the request through unchanged, which leaves the decision to the claim in setMode().
    MultiBandDynamicsMode checkModeLimit(const MultiBandDynamicsMode &requested) override
    {
        return requested;
    }

private:
    ReplayLog *m_log;
};

// Programmes 20 and above need a delay line.
class FakeEffect : public IEffect
{
public:
    FakeEffect(IConsoleState *state, ReplayLog *log = nullptr) : IEffect(state, 3, nullptr), m_log(log) {}
    ~FakeEffect() override { consoleState()->consoleLimits()->releaseSharcDelay(this); }

    static bool needsDelay(EffectType type) { return type >= 20; }

    EffectType type() const override { return m_type; }
    // Claims before changing anything, so a refusal returns false with the old type intact. Going
    // from 25 to 31 claims again but keeps the same unit; going from 25 to 5 needs no claim,
    // stores 5 and then gives the unit back.
    bool setTypeWithoutReset(EffectType requested) override
    {
        ++ownerSetterCalls;
        if (m_log)
            m_log->add("effect");
        auto *limits = consoleState()->consoleLimits();
        if (needsDelay(requested) && !limits->claimSharcDelay(this, requested))
            return false;
        m_type = requested;
        // Also reached when the old type needed no delay line. The release is then a no-op, unless
        // a refused claim is waiting, which it cancels.
        if (!needsDelay(requested))
            limits->releaseSharcDelay(this);
        return true;
    }
    // This and changeType() go through the one setter above, so ownerSetterCalls counts an attempt
    // once whichever entry is used.
    bool setType(EffectType requested) override { return setTypeWithoutReset(requested); }
    int number() const override { return 0; }
    QString name() const override { return {}; }
    QString groupName() const override { return {}; }
    QString parameterGroupName() const override { return {}; }
    Orvenna::Core::IAudioSource *audioSource() const override { return nullptr; }
    IAudioReceiver *audioReceiver() const override { return nullptr; }
    IReverbFx *reverb() const override { return nullptr; }
    IDelayFx *delay() const override { return nullptr; }
    IEnhancerFx *enhancer() const override { return nullptr; }
    IChorusFx *chorus() const override { return nullptr; }
    IStereoThickenFx *stereoThicken() const override { return nullptr; }
    IFlangerFx *flanger() const override { return nullptr; }
    IPhaserFx *phaser() const override { return nullptr; }
    ITenTapDelayFx *tenTapDelay() const override { return nullptr; }
    void reset() override {}
    bool copyFrom(IEffect *) override { return false; }
    bool changeType(EffectType requested, bool) override { return setTypeWithoutReset(requested); }

    std::atomic<int> ownerSetterCalls{0};

private:
    std::atomic<EffectType> m_type{NoEffect};
    ReplayLog *m_log;
};

// The real band, with its dynamics switch at hand.
class TestBand : public EqualiserBand
{
public:
    // The address is built from channel and band number, for example "/channel/7/eq/band/0" for
    // channel 7 with the default band. The allowed filter types follow from the band number as
    // well.
    TestBand(IConsoleState *state, quint16 channel, ChannelType kind = InputChannelType,
             ReplayLog *log = nullptr, quint8 bandNumber = 0, QObject *parent = nullptr)
        : EqualiserBand(QStringLiteral("/channel/%1/eq/band/%2").arg(channel).arg(bandNumber), channel,
                        channel, kind, bandNumber, EqualiserBand::allowedTypesFor(bandNumber), nullptr, state,
                        parent)
    {
        if (log) {
            // The real band has no setter to override here, so it logs through an observer. Unlike
            // the fakes, which log each attempt, it therefore logs only when the value really
            // changes; a refused switch leaves no entry.
            dynamicsEnabledProperty.addObserver(new Orvenna::Common::FunctionWrapperObserver<bool>(
                [log](const bool &) { log->add("band"); }));
        }
    }
    // The last argument is the origin handed to observers. The outcome is not returned, so callers
    // read the property afterwards to see whether the claim was granted.
    void setDynamicsEnabled(bool enabled) { dynamicsEnabledProperty.set(enabled, false, 0); }
};

// The members depend on their order: the monitor needs the settings, the state needs the monitor
// and the spy connects to the monitor. Blocks created in a test body are destroyed before these
// members, so their destructors still find a live monitor.
class ConsoleLimitMonitorTest : public testing::Test
{
protected:
    // The spy stores signal arguments as QVariant and queued connections copy them by meta type,
    // so the enum is registered before the first fixture is built.
    static void SetUpTestSuite() { qRegisterMetaType<ConsoleLimitType>(); }

    // Builds count blocks on the fixture's state. The extra arguments are taken by value and
    // passed to each block alike. The blocks live behind pointers, so their addresses stay the
    // same when the vector grows.
    template <typename Fake, typename... Args>
    std::vector<std::unique_ptr<Fake>> make(int count, Args... args)
    {
        std::vector<std::unique_ptr<Fake>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(std::make_unique<Fake>(&state, args...));
        return made;
    }

    // One input band per channel, numbered from 1, so index 6 is channel 7. Each band is on a
    // different channel and therefore needs a unit of its own.
    std::vector<std::unique_ptr<TestBand>> bandsOfChannels(int channels)
    {
        std::vector<std::unique_ptr<TestBand>> made;
        for (int channel = 1; channel <= channels; ++channel)
            made.push_back(std::make_unique<TestBand>(&state, quint16(channel)));
        return made;
    }

    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings =
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>());
    ConsoleLimitMonitor monitor{settings};
    ConsoleState state{&monitor};
    QSignalSpy freeCountSpy{&monitor, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged};
};

// The spy must hold at least index + 1 signals, which is why callers assert the count first.
ConsoleLimitType spiedType(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<ConsoleLimitType>();
}

TEST_F(ConsoleLimitMonitorTest, FreshMonitorOffersTheSettingsLimits)
{
    // The raw values 4 and -1 check that a type without a limit answers 0 instead of reading out
    // of range.
    const std::pair<int, int> cases[] = {{Orvenna::Core::MultiBandDynamicsLimit, 21},
                                         {Orvenna::Core::ValvixLimit, 21},
                                         {Orvenna::Core::SharcDelayLimit, 6},
                                         {Orvenna::Core::DynamicEqualiserLimit, 21},
                                         {4, 0},
                                         {-1, 0}};
    for (const auto &[type, expected] : cases)
        EXPECT_EQ(monitor.freeCount(ConsoleLimitType(type)), expected) << "type " << type;
}

TEST_F(ConsoleLimitMonitorTest, WithoutSettingsNothingIsFree)
{
    // Without settings the limit counts as 0, so even the first claim is refused.
    ConsoleLimitMonitor bare(nullptr);
    ConsoleState bareState(&bare);
    FakeValvix valvix(&bareState);
    valvix.setEnabled(true);
    EXPECT_FALSE(valvix.on);
    EXPECT_EQ(bare.freeCount(Orvenna::Core::ValvixLimit), 0);
}

TEST_F(ConsoleLimitMonitorTest, NullClaimantsAndUnheldReleasesChangeNothing)
{
    // Refused although units are free, so the null pointer is the only reason.
    EXPECT_FALSE(monitor.claimValvix(nullptr));
    EXPECT_FALSE(monitor.claimMultiBandDynamics(nullptr));
    EXPECT_FALSE(monitor.claimSharcDelay(nullptr, 25));
    EXPECT_FALSE(monitor.claimDynamicEqualiser(nullptr));
    monitor.releaseValvix(nullptr);
    monitor.releaseMultiBandDynamics(nullptr);
    monitor.releaseSharcDelay(nullptr);
    monitor.releaseDynamicEqualiser(nullptr);

    FakeValvix valvix(&state);
    FakeEffect effect(&state);
    // These blocks never claimed anything. If such a release were counted, the free count would
    // climb above the limit, to 22 for valvix.
    monitor.releaseValvix(&valvix);
    monitor.releaseSharcDelay(&effect);
    EXPECT_EQ(freeCountSpy.count(), 0);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::ValvixLimit), 21);
}

// Valvix, multiband and delay lines behave alike; each row fills one resource.
TEST_F(ConsoleLimitMonitorTest, EachResourceRunsOutAndComesBack)
{
    // The claimants are kept as plain QObject pointers so that one loop serves three kinds. The
    // casts back are valid because a row's claim and release only see objects from its own make.
    // Type 25 is used for effects because it needs a delay line.
    struct Case
    {
        ConsoleLimitType type;
        int limit;
        std::function<bool(ConsoleLimitMonitor &, QObject *)> claim;
        std::function<void(ConsoleLimitMonitor &, QObject *)> release;
        std::function<QObject *(IConsoleState *)> make;
    };
    const Case cases[] = {
        {Orvenna::Core::ValvixLimit, 21,
         [](ConsoleLimitMonitor &m, QObject *o) { return m.claimValvix(static_cast<IValvix *>(o)); },
         [](ConsoleLimitMonitor &m, QObject *o) { m.releaseValvix(static_cast<IValvix *>(o)); },
         [](IConsoleState *s) -> QObject * { return new FakeValvix(s); }},
        {Orvenna::Core::MultiBandDynamicsLimit, 21,
         [](ConsoleLimitMonitor &m, QObject *o) {
             return m.claimMultiBandDynamics(static_cast<IMultiBandDynamics *>(o));
         },
         [](ConsoleLimitMonitor &m, QObject *o) {
             m.releaseMultiBandDynamics(static_cast<IMultiBandDynamics *>(o));
         },
         [](IConsoleState *s) -> QObject * { return new FakeMultiBand(s); }},
        {Orvenna::Core::SharcDelayLimit, 6,
         [](ConsoleLimitMonitor &m, QObject *o) { return m.claimSharcDelay(static_cast<IEffect *>(o), 25); },
         [](ConsoleLimitMonitor &m, QObject *o) { m.releaseSharcDelay(static_cast<IEffect *>(o)); },
         [](IConsoleState *s) -> QObject * { return new FakeEffect(s); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        std::vector<std::unique_ptr<QObject>> claimants;
        // The inclusive bound makes one claimant more than there are units: 22 for a limit of 21,
        // 7 for a limit of 6. The last one is the late claimant below.
        for (int i = 0; i <= c.limit; ++i)
            claimants.emplace_back(c.make(&state));
        freeCountSpy.clear();

        // Claims go straight to the monitor, so the fakes' own switches stay off. Their
        // destructors release regardless of that, which the final check relies on.
        for (int i = 0; i < c.limit; ++i)
            ASSERT_TRUE(c.claim(monitor, claimants[i].get()));
        // One signal per granted claim. Refused claims and repeated claims by a holder must stay
        // silent, as checked next.
        EXPECT_EQ(freeCountSpy.count(), c.limit);
        EXPECT_EQ(monitor.freeCount(c.type), 0);

        freeCountSpy.clear();
        QObject *late = claimants[c.limit].get();
        EXPECT_FALSE(c.claim(monitor, late));
        EXPECT_TRUE(c.claim(monitor, claimants[0].get())) << "a holder keeps its unit";
        EXPECT_EQ(freeCountSpy.count(), 0);

        // Index 3 exists and holds a unit in each row, as the smallest limit is 6.
        c.release(monitor, claimants[3].get());
        ASSERT_EQ(freeCountSpy.count(), 1);
        EXPECT_EQ(spiedType(freeCountSpy, 0), c.type);
        EXPECT_EQ(monitor.freeCount(c.type), 1);
        c.release(monitor, claimants[3].get());
        EXPECT_EQ(freeCountSpy.count(), 1) << "a second release is a no-op";

        EXPECT_TRUE(c.claim(monitor, late));
        EXPECT_EQ(monitor.freeCount(c.type), 0);
        // Here claimant 3 holds nothing and the late one holds its unit, so one of these releases
        // is a no-op and the count lands exactly on the limit.
        claimants.clear();
        EXPECT_EQ(monitor.freeCount(c.type), c.limit) << "destroyed claimants gave their units back";
    }
}

TEST_F(ConsoleLimitMonitorTest, TwentySecondValvixStaysOffUntilOneIsSwitchedOff)
{
    auto blocks = make<FakeValvix>(22);
    for (int i = 0; i < 21; ++i)
        blocks[i]->setEnabled(true);
    freeCountSpy.clear();

    blocks[21]->setEnabled(true);
    EXPECT_FALSE(blocks[21]->on);
    EXPECT_EQ(freeCountSpy.count(), 0);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::ValvixLimit), 0);

    // The freed unit is not passed on by itself. Outside a recall the refused block has to ask
    // again, as it does below.
    blocks[5]->setEnabled(false);
    ASSERT_EQ(freeCountSpy.count(), 1);
    EXPECT_EQ(spiedType(freeCountSpy, 0), Orvenna::Core::ValvixLimit);
    blocks[21]->setEnabled(true);
    EXPECT_TRUE(blocks[21]->on);
}

// A receiver may ask the monitor again from inside the signal.
TEST_F(ConsoleLimitMonitorTest, SignalIsEmittedWithNoLockHeld)
{
    std::vector<int> seen;
    // Calls back into the monitor while the signal is being delivered. If the monitor still held a
    // non-recursive lock here, the test would hang.
    QObject::connect(&monitor, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged, &monitor,
                     [&](ConsoleLimitType type) { seen.push_back(monitor.freeCount(type)); });
    FakeValvix valvix(&state);
    TestBand band(&state, 3);
    valvix.setEnabled(true);
    band.setDynamicsEnabled(true);
    valvix.setEnabled(false);
    band.setDynamicsEnabled(false);
    // Valvix and equaliser units are counted separately: each claim takes its own resource from 21
    // to 20, and each release brings it back to 21.
    EXPECT_THAT(seen, testing::ElementsAre(20, 20, 21, 21));
}

TEST_F(ConsoleLimitMonitorTest, DynamicEqualiserIsCountedPerChannel)
{
    auto holders = bandsOfChannels(21);
    for (auto &band : holders)
        band->setDynamicsEnabled(true);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit), 0);
    freeCountSpy.clear();

    // With channels 1 to 21 holding the units, these probe what identifies a channel. Channel 22
    // is new, bus channel 1 shares only its number with a holder, and the second band of input
    // channel 7 belongs to a holder. Only the last may switch on, although no unit is free.
    TestBand otherChannel(&state, 22);
    TestBand sameNumberOtherKind(&state, 1, BusChannelType);
    TestBand holdersSecondBand(&state, 7);
    otherChannel.setDynamicsEnabled(true);
    sameNumberOtherKind.setDynamicsEnabled(true);
    holdersSecondBand.setDynamicsEnabled(true);
    EXPECT_FALSE(otherChannel.dynamicsEnabledProperty.value());
    EXPECT_FALSE(sameNumberOtherKind.dynamicsEnabledProperty.value());
    EXPECT_TRUE(holdersSecondBand.dynamicsEnabledProperty.value());
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit), 0);

    // Channel 7 keeps its unit while one of its two bands still holds it.
    holders[6]->setDynamicsEnabled(false);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit), 0);
    holdersSecondBand.setDynamicsEnabled(false);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit), 1);
    otherChannel.setDynamicsEnabled(true);
    EXPECT_TRUE(otherChannel.dynamicsEnabledProperty.value());
}

// Four bands of one channel, owned by a holder object.
struct TestEqualiser
{
    TestEqualiser(IConsoleState *state, quint16 channel)
    {
        QVector<IEqualiserBand *> bands;
        // The bands are children of owner, which deletes them.
        for (quint8 number = 0; number < 4; ++number)
            bands.append(new TestBand(state, channel, InputChannelType, nullptr, number, &owner));
        equaliser =
            std::make_unique<Equaliser>(channel, channel, InputChannelType, bands, nullptr, nullptr, state);
    }
    // The downcast is valid because the constructor fills the equaliser with TestBand objects
    // only.
    TestBand *band(int index) const { return static_cast<TestBand *>(equaliser->band(quint16(index))); }

    // Declared before the equaliser, so it is destroyed after it and the equaliser never outlives
    // its bands.
    QObject owner;
    std::unique_ptr<Equaliser> equaliser;
};

TEST_F(ConsoleLimitMonitorTest, EqualiserCopyReportsEachRefusedBand)
{
    // The source has a monitor of its own, so the bands switched on there use no units of the
    // monitor under test.
    ConsoleLimitMonitor sourceMonitor(settings);
    ConsoleState sourceState(&sourceMonitor);
    TestEqualiser source(&sourceState, 40);
    source.band(0)->setDynamicsEnabled(true);
    source.band(2)->setDynamicsEnabled(true);
    const Orvenna::Core::CopyFlag equaliserGroup{true};

    struct Case
    {
        const char *target;
        int heldChannels;
        bool targetAlreadyHolds;
        int expectedReports;
    };
    // The source has bands 0 and 2 on. With units free, the first copied band takes one for
    // channel 31 and the second shares it. With 21 other channels holding, both bands are refused,
    // giving two reports. In the last row 20 channels plus band 3 of the target use up the units,
    // yet both bands copy because their channel already holds one.
    const Case cases[] = {
        {"units free", 0, false, 0},
        {"all units held by other channels", 21, false, 2},
        {"target channel holds a unit", 20, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        auto holders = bandsOfChannels(c.heldChannels);
        for (auto &holder : holders)
            holder->setDynamicsEnabled(true);
        TestEqualiser target(&state, 31);
        if (c.targetAlreadyHolds)
            target.band(3)->setDynamicsEnabled(true);
        // Checks the starting point, so that a wrong report count below can be blamed on the copy.
        ASSERT_EQ(monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit),
                  c.targetAlreadyHolds ? 0 : 21 - c.heldChannels);

        CountingReporter reporter;
        target.equaliser->copyFrom(source.equaliser.get(), equaliserGroup, &reporter);
        EXPECT_EQ(reporter.dynamicEqualiser, c.expectedReports);
        EXPECT_EQ(reporter.valvix + reporter.multiBand, 0);
        const bool copied = c.expectedReports == 0;
        // Bands 0 and 2 follow the source only if they were granted. Band 1 is off in the source
        // and must stay off in each case.
        EXPECT_EQ(target.band(0)->dynamicsEnabled(), copied);
        EXPECT_EQ(target.band(2)->dynamicsEnabled(), copied);
        EXPECT_FALSE(target.band(1)->dynamicsEnabled());
    }
    // Holders and target die at the end of each round, so the units are back for the next case and
    // here at the end.
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit), 21);
}

TEST_F(ConsoleLimitMonitorTest, RefusedClaimOutsideARecallIsForgotten)
{
    auto blocks = make<FakeValvix>(22);
    for (auto &block : blocks)
        block->setEnabled(true);
    blocks[0]->setEnabled(false);
    // Called without a matching begin, and with a unit free after block 0 went off. A remembered
    // claim would be replayed here; the single call counted on block 21 shows there was none.
    monitor.endDeferral();
    EXPECT_FALSE(blocks[21]->on);
    EXPECT_EQ(blocks[21]->switchCalls, 1);
}

TEST_F(ConsoleLimitMonitorTest, BeginDeferralAnswersThePreviousFlag)
{
    EXPECT_FALSE(monitor.beginDeferral());
    EXPECT_TRUE(monitor.beginDeferral());
    // Deferral is a flag and not a nesting count: one end clears it even after two begins, so the
    // next begin answers false again.
    monitor.endDeferral();
    EXPECT_FALSE(monitor.beginDeferral());
    monitor.endDeferral();
}

TEST_F(ConsoleLimitMonitorTest, ClaimRefusedDuringARecallIsReplayedWhenAUnitWasFreed)
{
    auto blocks = make<FakeValvix>(22);
    for (int i = 0; i < 21; ++i)
        blocks[i]->setEnabled(true);

    state.beginSnapshotLoad();
    blocks[21]->setEnabled(true);
    EXPECT_FALSE(blocks[21]->on);
    // Frees a unit while the recall is still running, so the replay has something to give.
    blocks[2]->setEnabled(false);
    EXPECT_FALSE(blocks[21]->on) << "nothing is replayed before the recall ends";
    state.endSnapshotLoad();

    EXPECT_TRUE(blocks[21]->on);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::ValvixLimit), 0);
}

TEST_F(ConsoleLimitMonitorTest, ReplayTakesWhatFitsAndLeavesTheRestOff)
{
    auto blocks = make<FakeValvix>(24);
    for (int i = 0; i < 21; ++i)
        blocks[i]->setEnabled(true);
    // Three blocks are refused in the order 21, 22, 23 and then one unit is freed. The replay
    // gives it to the one refused first.
    state.beginSnapshotLoad();
    for (int i = 21; i < 24; ++i)
        blocks[i]->setEnabled(true);
    blocks[0]->setEnabled(false);
    state.endSnapshotLoad();
    EXPECT_TRUE(blocks[21]->on);
    EXPECT_FALSE(blocks[22]->on);
    EXPECT_FALSE(blocks[23]->on);

    // The leftovers were not remembered for a later recall.
    blocks[1]->setEnabled(false);
    state.beginSnapshotLoad();
    state.endSnapshotLoad();
    EXPECT_FALSE(blocks[22]->on);
}

TEST_F(ConsoleLimitMonitorTest, ReplayRunsMultibandValvixEffectsThenBands)
{
    ReplayLog log;
    // Holds the units of all four resources, so that each of the logged blocks below is refused at
    // first.
    std::vector<std::unique_ptr<QObject>> fillers;
    for (int i = 0; i < 21; ++i) {
        auto *multiband = new FakeMultiBand(&state);
        auto *valvix = new FakeValvix(&state);
        auto *band = new TestBand(&state, quint16(i + 1));
        multiband->setMode(1);
        valvix->setEnabled(true);
        band->setDynamicsEnabled(true);
        fillers.emplace_back(multiband);
        fillers.emplace_back(valvix);
        fillers.emplace_back(band);
    }
    for (int i = 0; i < 6; ++i) {
        auto *effect = new FakeEffect(&state);
        effect->setType(EffectType(25));
        fillers.emplace_back(effect);
    }
    // Channel 40 is not among the fillers' channels 1 to 21; on one of those the band would share
    // a unit and switch on at once.
    TestBand band(&state, 40, InputChannelType, &log);
    FakeEffect effect(&state, &log);
    FakeValvix valvix(&state, &log);
    FakeMultiBand multiband(&state, &log);

    state.beginSnapshotLoad();
    // Requested in the reverse of the expected order, so that a replay in request order would fail
    // the test.
    band.setDynamicsEnabled(true);
    effect.setType(EffectType(25));
    valvix.setEnabled(true);
    multiband.setMode(1);
    // The fakes have already logged their refused attempts. Clearing here leaves only what the
    // replay adds.
    log.entries.clear();
    // Destroying the fillers frees the units before the load ends, so each replayed claim can be
    // granted.
    fillers.clear();
    state.endSnapshotLoad();

    EXPECT_THAT(log.entries, testing::ElementsAre("multiband", "valvix", "effect", "band"));
    EXPECT_EQ(multiband.currentMode, 1);
    EXPECT_TRUE(valvix.on);
    EXPECT_EQ(effect.type(), EffectType(25));
    EXPECT_TRUE(band.dynamicsEnabledProperty.value());
}

TEST_F(ConsoleLimitMonitorTest, ReplayedSwitchesTellObserversWithOrigin0)
{
    auto effects = make<FakeEffect>(6);
    for (auto &held : effects)
        held->setType(EffectType(25));
    auto bands = bandsOfChannels(21);
    for (auto &held : bands)
        held->setDynamicsEnabled(true);

    // Both blocks find their resource used up: 6 effects hold the delay lines and 21 other
    // channels the equaliser units.
    FakeEffect effect(&state);
    TestBand band(&state, 30);
    std::vector<std::pair<EffectType, int>> typeCalls;
    std::vector<std::pair<bool, int>> bandCalls;
    effect.typeProperty.addObserver(new ValueOriginRecorder<EffectType>(typeCalls));
    band.dynamicsEnabledProperty.addObserver(new ValueOriginRecorder<bool>(bandCalls));

    state.beginSnapshotLoad();
    // Set with the loaded origin and refused, so the observers hear nothing yet. The replay later
    // reports the change once, with origin 0 instead of the origin of the refused request.
    effect.typeProperty.set(EffectType(25), false, Orvenna::Common::LoadedOrigin);
    band.dynamicsEnabledProperty.set(true, false, Orvenna::Common::LoadedOrigin);
    EXPECT_TRUE(typeCalls.empty());
    EXPECT_TRUE(bandCalls.empty());
    // Destroying one holder of each kind frees exactly the unit its waiting counterpart needs.
    effects[0].reset();
    bands[0].reset();
    state.endSnapshotLoad();

    EXPECT_THAT(typeCalls, testing::ElementsAre(std::make_pair(EffectType(25), 0)));
    EXPECT_THAT(bandCalls, testing::ElementsAre(std::make_pair(true, 0)));
}

TEST_F(ConsoleLimitMonitorTest, DeferredDelayLineIsReplayedOnlyWhileTheTypeStillDiffers)
{
    struct Case
    {
        const char *situation;
        bool retriedDuringRecall;
    };
    const Case cases[] = {{"type reached during the recall", true}, {"type still differs", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        auto others = make<FakeEffect>(6);
        for (auto &held : others)
            held->setType(EffectType(25));
        FakeEffect effect(&state);

        state.beginSnapshotLoad();
        EXPECT_FALSE(effect.setType(EffectType(31)));
        // Type 5 needs no delay line, so this frees a unit. In the first case the retry takes it
        // straight away, and in the second it is left for the replay.
        others[0]->setType(EffectType(5));
        if (c.retriedDuringRecall) {
            EXPECT_TRUE(effect.setType(EffectType(31)));
        }
        const int callsBeforeEnd = effect.ownerSetterCalls;
        state.endSnapshotLoad();

        EXPECT_EQ(effect.type(), EffectType(31));
        // The first case has reached type 31 already, so the replay must not call the setter
        // again. In the second the type still differs and exactly one call is expected.
        EXPECT_EQ(effect.ownerSetterCalls - callsBeforeEnd, c.retriedDuringRecall ? 0 : 1);
    }
}

TEST_F(ConsoleLimitMonitorTest, EffectRefusedTwiceIsReplayedWithItsLastRequest)
{
    auto others = make<FakeEffect>(6);
    for (auto &held : others)
        held->setType(EffectType(25));
    FakeEffect effect(&state);
    state.beginSnapshotLoad();
    effect.setType(EffectType(21));
    effect.setType(EffectType(31));
    others[0]->setType(NoEffect);
    state.endSnapshotLoad();
    EXPECT_EQ(effect.type(), EffectType(31));
    // Two refused attempts and one replay. Replaying both requests would make it 4, and replaying
    // the first one would leave type 21.
    EXPECT_EQ(effect.ownerSetterCalls, 3);
}

// A block refused during a recall and then switched off, or destroyed, must not
// be switched on, or touched, by the replay.
TEST_F(ConsoleLimitMonitorTest, ReleaseDropsTheDeferredClaim)
{
    // Uses up the four resources so that each block below is refused during the recall and has a
    // claim to drop.
    auto valvixFillers = make<FakeValvix>(21);
    auto effectFillers = make<FakeEffect>(6);
    auto bandFillers = bandsOfChannels(21);
    auto multibandFillers = make<FakeMultiBand>(21);
    for (auto &f : valvixFillers)
        f->setEnabled(true);
    for (auto &f : effectFillers)
        f->setType(EffectType(25));
    for (auto &f : bandFillers)
        f->setDynamicsEnabled(true);
    for (auto &f : multibandFillers)
        f->setMode(1);

    FakeValvix switchedOff(&state);
    FakeEffect changedToPlain(&state);
    TestBand bandSwitchedOff(&state, 40);
    FakeMultiBand multibandToMode2(&state);
    // Held by pointer so that it can be destroyed in the middle of the recall. A claim that
    // survived would make the replay call a deleted object.
    auto destroyed = std::make_unique<FakeValvix>(&state);

    state.beginSnapshotLoad();
    switchedOff.setEnabled(true);
    changedToPlain.setType(EffectType(25));
    bandSwitchedOff.setDynamicsEnabled(true);
    multibandToMode2.setMode(1);
    destroyed->setEnabled(true);

    // Each block cancels by its own route: switching off, changing to a type or mode that needs no
    // unit, or its destructor. Each route ends in the matching release call.
    switchedOff.setEnabled(false);
    changedToPlain.setType(EffectType(3));
    bandSwitchedOff.setDynamicsEnabled(false);
    multibandToMode2.setMode(2);
    destroyed.reset();
    // Destroys 6 of the 21 holders, and the other fillers go completely. With units free again, a
    // claim that was still remembered would be granted and show up in the checks.
    valvixFillers.resize(15);
    effectFillers.clear();
    bandFillers.clear();
    multibandFillers.clear();
    // Taken after the cancelling calls, so that further calls can only come from the replay.
    const int valvixCalls = switchedOff.switchCalls;
    const int effectCalls = changedToPlain.ownerSetterCalls;
    state.endSnapshotLoad();

    EXPECT_FALSE(switchedOff.on);
    EXPECT_EQ(switchedOff.switchCalls, valvixCalls);
    EXPECT_EQ(changedToPlain.type(), EffectType(3));
    EXPECT_EQ(changedToPlain.ownerSetterCalls, effectCalls);
    EXPECT_FALSE(bandSwitchedOff.dynamicsEnabledProperty.value());
    EXPECT_EQ(multibandToMode2.currentMode, 2);
    // 21 units less the 15 fillers still switched on. The switched-off and the destroyed block
    // hold none.
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::ValvixLimit), 6);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::SharcDelayLimit), 6);
}

TEST_F(ConsoleLimitMonitorTest, BlockRefusedTwiceIsReplayedOnce)
{
    auto blocks = make<FakeValvix>(22);
    for (int i = 0; i < 21; ++i)
        blocks[i]->setEnabled(true);
    state.beginSnapshotLoad();
    blocks[21]->setEnabled(true);
    blocks[21]->setEnabled(true);
    blocks[0]->setEnabled(false);
    state.endSnapshotLoad();
    EXPECT_TRUE(blocks[21]->on);
    // Two refused attempts plus one replay; a claim queued twice would give 4.
    EXPECT_EQ(blocks[21]->switchCalls, 3);
}

// Counts signals on the GUI thread whatever thread emitted them.
class FreeCountReceiver : public QObject
{
public:
    std::vector<ConsoleLimitType> types;
};

TEST_F(ConsoleLimitMonitorTest, RecallOnAPoolThreadDefersAndReplays)
{
    auto blocks = make<FakeValvix>(22);
    for (int i = 0; i < 21; ++i)
        blocks[i]->setEnabled(true);
    // The spy records on the emitting thread, which would be the pool thread here, so it is
    // detached and a queued receiver takes its place.
    QObject::disconnect(&monitor, nullptr, &freeCountSpy, nullptr);
    FreeCountReceiver receiver;
    QObject::connect(
        &monitor, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged, &receiver,
        [&receiver](ConsoleLimitType type) { receiver.types.push_back(type); }, Qt::QueuedConnection);

    std::atomic<bool> refusedDuringRecall{true};
    QThreadPool pool;
    pool.start([&] {
        state.beginSnapshotLoad();
        blocks[21]->setEnabled(true);
        refusedDuringRecall = !blocks[21]->on;
        blocks[4]->setEnabled(false);
        state.endSnapshotLoad();
    });
    // The wait also makes it valid to read the blocks from this thread afterwards. It gives up
    // after five seconds, so a deadlock fails the test at this point.
    ASSERT_TRUE(pool.waitForDone(5000));
    EXPECT_TRUE(refusedDuringRecall);
    EXPECT_TRUE(blocks[21]->on);
    EXPECT_FALSE(blocks[4]->on);

    // Queued signals are delivered only when this thread processes events. Two are expected, from
    // the release of block 4 and the replayed claim of block 21; the refused claim sends none.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.types,
              (std::vector<ConsoleLimitType>{Orvenna::Core::ValvixLimit, Orvenna::Core::ValvixLimit}));
}

// Pool threads switch blocks while one of them runs recalls; the holders never
// outnumber the units, the free count adds up, and every unit comes back.
TEST_F(ConsoleLimitMonitorTest, ConcurrentClaimsAndReleasesKeepTheCount)
{
    constexpr int workers = 4;
    constexpr int blocksPerWorker = 10;
    constexpr int rounds = 2000;
    // 40 blocks compete for 21 units, so refusals are frequent. Each worker picks only from its
    // own ten, for example 20 to 29 for worker 2, but the replay run by worker 0 may switch blocks
    // of the others.
    auto blocks = make<FakeValvix>(workers * blocksPerWorker);
    std::vector<std::unique_ptr<TestBand>> bands;
    // 40 bands on channels 0 to 29: bands 30 to 39 share their channels with bands 0 to 9. Workers
    // 3 and 0 thus claim and release units for the same channels at the same time.
    for (int i = 0; i < workers * blocksPerWorker; ++i)
        bands.push_back(std::make_unique<TestBand>(&state, quint16(i % 30)));
    std::atomic<bool> overbooked{false};
    QObject::disconnect(&monitor, nullptr, &freeCountSpy, nullptr);

    QThreadPool pool;
    pool.setMaxThreadCount(workers);
    for (int w = 0; w < workers; ++w) {
        pool.start([&, w] {
            // A fixed seed per worker repeats the same choices in each run; only the interleaving
            // of the threads varies.
            std::mt19937 random(unsigned(w) + 1);
            // One worker alone opens and closes recalls, because the deferral flag does not nest
            // and a second worker would end the first one's recall early.
            const bool recalls = w == 0;
            for (int round = 0; round < rounds; ++round) {
                if (recalls && round % 100 == 0)
                    state.beginSnapshotLoad();
                const int index = w * blocksPerWorker + int(random() % blocksPerWorker);
                blocks[index]->setEnabled(random() % 2 == 0);
                bands[index]->setDynamicsEnabled(random() % 2 == 0);
                if (monitor.freeCount(Orvenna::Core::ValvixLimit) < 0)
                    overbooked = true;
                // Recalls span rounds 0 to 99, 100 to 199 and so on. With 2000 rounds the last one
                // closes in round 1999, so no deferral is left open.
                if (recalls && round % 100 == 99)
                    state.endSnapshotLoad();
            }
        });
    }
    // Reads the count from a further thread while the workers change it. The result does not
    // matter, only that the call can run alongside them.
    for (int i = 0; i < 200; ++i)
        monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit);
    ASSERT_TRUE(pool.waitForDone(30000));
    EXPECT_FALSE(overbooked);

    int on = 0;
    for (auto &block : blocks)
        on += block->on ? 1 : 0;
    EXPECT_LE(on, 21);
    // Each switched-on block must hold exactly one unit. A lost release or a double claim would
    // break this sum even if the limit was kept.
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::ValvixLimit), 21 - on);

    const int freeChannels = monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit);
    // Only the range is checked, because bands sharing a channel share a unit and the number of
    // switched-on bands does not give the number of units.
    EXPECT_GE(freeChannels, 0);
    EXPECT_LE(freeChannels, 21);

    // Destroying the blocks releases what they still hold, so a count below 21 here would mean a
    // unit was leaked under contention.
    blocks.clear();
    bands.clear();
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::ValvixLimit), 21);
    EXPECT_EQ(monitor.freeCount(Orvenna::Core::DynamicEqualiserLimit), 21);
}

} // namespace
