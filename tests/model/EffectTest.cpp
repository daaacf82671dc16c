/*
 * Exercises an effect slot end to end: choosing a programme, loading or keeping its parameter
 * values, copying between slots, and claiming delay lines from a shared pool of six. The fixture
 * wires real limits and console state to fake audio sockets, so a test drives a slot through
 * setType, setTypeWithoutReset, typeProperty or copyFrom and then checks signals, values, the
 * socket log and the free line count. Slots in one test share the limits, so one slot's switch can
 * decide whether another's succeeds. Session defaults and snapshot loads are triggered through the
 * shared state.
 */
#include "model/effects/Effect.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsoleInfo.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/effects/IChorusFx.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IEnhancerFx.h"
#include "model/effects/IFlangerFx.h"
#include "model/effects/IPhaserFx.h"
#include "model/effects/IReverbFx.h"
#include "model/effects/IStereoThickenFx.h"
#include "model/effects/ITenTapDelayFx.h"
#include "tests/model/SessionTapTempoSource.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/NeutralAudioReceiver.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::ConsoleLimitMonitor;
using Orvenna::Core::SharcDelayLimit;
using testing::ElementsAre;

// Socket switches in the order the effect makes them.
struct AudioLog
{
    // Guards events inside add only; the tests read and clear the vector directly, once the calls
    // that log have returned.
    std::mutex mutex;
    std::vector<QString> events;

    void add(const QString &event)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
};

// Reports its on and off switches, and its own destruction, to the shared log. The shared pointer
// keeps the log usable for that last entry, since the slot owns this object and decides when it
// dies.
class FakeAudioSource : public Orvenna::Core::IAudioSource
{
public:
    explicit FakeAudioSource(std::shared_ptr<AudioLog> log) : m_log(std::move(log)) {}
    ~FakeAudioSource() override { m_log->add(QStringLiteral("source destroyed")); }

    // An empty weak pointer locks to null, so a slot built on this fake has no real socket to
    // connect.
    std::weak_ptr<ISenderSocket> firstSocket() const override { return {}; }
    std::weak_ptr<ISenderSocket> secondSocket() const override { return {}; }
    void setStereoMode(Orvenna::Core::ChannelMode) override {}
    void setEnabled(bool enabled) override { m_log->add(enabled ? "source on" : "source off"); }

private:
    std::shared_ptr<AudioLog> m_log;
};

// Writes to the same log as the fake source, which is what lets a test check the order of switches
// across both ends rather than for each end alone.
class FakeAudioReceiver : public NeutralAudioReceiver
{
public:
    explicit FakeAudioReceiver(std::shared_ptr<AudioLog> log) : m_log(std::move(log)) {}

    void setEnabled(bool enabled) override { m_log->add(enabled ? "receiver on" : "receiver off"); }

private:
    std::shared_ptr<AudioLog> m_log;
};

// Both overloads append to one vector, so a test sees the sequence of origins but not which
// overload delivered them. The vector is borrowed and must stay alive for as long as notifications
// can arrive.
class OriginRecorder : public Orvenna::Common::IValueChangeObserver<EffectType>
{
public:
    explicit OriginRecorder(std::vector<int> *origins) : m_origins(origins) {}
    void valueChanged(const EffectType &, const EffectType &,
                      Orvenna::Common::ValueChangeOrigin origin) override
    {
        m_origins->push_back(origin);
    }
    void valueChanged(const EffectType &, Orvenna::Common::ValueChangeOrigin origin) override
    {
        m_origins->push_back(origin);
    }

private:
    std::vector<int> *m_origins;
};

// Collects warnings while alive.
class WarningLog
{
public:
    // The instance is set before the handler is installed, so a message arriving straight away
    // finds a target. Only one log may be alive at a time: a second would take over the static
    // pointer, and its destructor would clear it.
    WarningLog()
    {
        instance = this;
        m_previous = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog()
    {
        // The former handler goes back first; only then is the pointer cleared, in the reverse of
        // the constructor's order.
        qInstallMessageHandler(m_previous);
        instance = nullptr;
    }
    QStringList messages;

private:
    // Static because Qt takes a plain function pointer as its handler, so the object is reached
    // through instance. Messages of other severities are dropped while the log is alive and are
    // not passed on to the former handler.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (instance && type == QtWarningMsg)
            instance->messages << message;
    }
    static WarningLog *instance;
    QtMessageHandler m_previous = nullptr;
};
WarningLog *WarningLog::instance = nullptr;

class EffectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registration by type lets these enums travel as signal arguments in QSignalSpy records
        // and in queued connections, such as the one the pool thread test relies on.
        qRegisterMetaType<OrvennaCore::EffectType>();
        qRegisterMetaType<Orvenna::Core::ConsoleLimitType>();
    }

    // The slot owns its fake source but only borrows the fixture's receiver and state, so it has
    // to be destroyed before the fixture is.
    std::unique_ptr<Effect> makeEffect(int number = 0)
    {
        auto effect =
            std::make_unique<Effect>(number, std::make_unique<FakeAudioSource>(log), &receiver, &state);
        return effect;
    }

    // Six slots, each holding a delay line.
    void fillDelayLines()
    {
        // Even steps pick Flanger and odd ones StereoDelay, so holders.front() is a Flanger and
        // holders.back() a StereoDelay. Slots are appended, so a test that calls this twice must
        // empty holders first or no lines are left to claim. A failed ASSERT leaves only this
        // helper, not the calling test.
        for (int i = 0; i < 6; ++i) {
            holders.push_back(makeEffect(i + 1));
            ASSERT_TRUE(holders.back()->setType(i % 2 ? StereoDelay : Flanger));
        }
        ASSERT_EQ(limits.freeCount(SharcDelayLimit), 0);
    }

    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings =
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>());
    // Declaration order matters from here on: the limits are built from settings and the state
    // points at the limits, so each must come after what it uses.
    ConsoleLimitMonitor limits{settings};
    ConsoleState state{&limits};
    std::shared_ptr<AudioLog> log = std::make_shared<AudioLog>();
    FakeAudioReceiver receiver{log};
    // Declared last so that it is destroyed first. A dying slot gives its delay line back, which
    // needs limits and state to be still there.
    std::vector<std::unique_ptr<Effect>> holders;
};

// The last two checks pin that parameter sets are QObject children of their slot, and that they
// exist even while no programme is selected.
TEST_F(EffectTest, FreshSlotIsEmpty)
{
    auto effect = makeEffect(3);
    EXPECT_EQ(effect->number(), 3);
    EXPECT_EQ(effect->type(), NoEffect);
    EXPECT_EQ(effect->name(), QStringLiteral("No Effect"));
    EXPECT_EQ(effect->groupName(), QStringLiteral("No group"));
    EXPECT_EQ(effect->dataScope(), PerSnapshot);
    EXPECT_EQ(effect->audioReceiver(), &receiver);
    EXPECT_NE(effect->audioSource(), nullptr);
    EXPECT_EQ(effect->reverb()->parent(), effect.get());
    EXPECT_EQ(effect->tenTapDelay()->parent(), effect.get());
}

// Follows one setType call through its signals, the loaded defaults and the socket switching.
TEST_F(EffectTest, SelectingWoodRoomAnnouncesAndLoadsItsDefaults)
{
    auto effect = makeEffect();
    QSignalSpy type(effect.get(), &IEffect::typeChanged);
    QSignalSpy name(effect.get(), &IEffect::nameChanged);
    QSignalSpy group(effect.get(), &IEffect::groupNameChanged);
    QStringList groupsSeen{effect->groupName()};
    // Reads the name from inside the signal, which proves that the new group is already in place
    // when it is announced. A plain count would also pass if the signal came too early.
    QObject::connect(effect.get(), &IEffect::groupNameChanged, [&] { groupsSeen << effect->groupName(); });
    // Drops whatever building the slot may have logged, so that only the switches made by setType
    // are compared below.
    log->events.clear();

    ASSERT_TRUE(effect->setType(WoodRoom));
    ASSERT_EQ(type.count(), 1);
    EXPECT_EQ(type.at(0).at(0).value<EffectType>(), WoodRoom);
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(effect->name(), QStringLiteral("Wood Room"));
    EXPECT_EQ(group.count(), 1);
    EXPECT_THAT(groupsSeen, ElementsAre(QStringLiteral("No group"), QStringLiteral("Reverb")));

    IReverbFx *reverb = effect->reverb();
    EXPECT_EQ(reverb->highPassFrequency(), 82);
    EXPECT_EQ(reverb->lowPassFrequency(), 13699);
    EXPECT_FLOAT_EQ(reverb->damping(), 7041.0f);
    EXPECT_FLOAT_EQ(reverb->decay(), 0.66f);
    EXPECT_FLOAT_EQ(reverb->dryWetMix(), 1.0f);

    // The receiver goes off first and comes back last, so it is never on while the source is off
    // during the change.
    EXPECT_THAT(log->events, ElementsAre("receiver off", "source off", "source on", "receiver on"));
    // A reverb claims no delay line, so all six stay free.
    EXPECT_EQ(limits.freeCount(SharcDelayLimit), 6);
}

// Both programmes report the group "Delay", yet groupNameChanged fires once, because it also
// announces a change of the parameter group. Listeners must therefore not assume that groupName()
// itself differs.
TEST_F(EffectTest, StereoDelayToTenTapChangesTheParameterGroupOnly)
{
    auto effect = makeEffect();
    ASSERT_TRUE(effect->setType(StereoDelay));
    // Set before the switch to show that setType loads the defaults: the 8 is back to 5
    // afterwards.
    effect->tenTapDelay()->setEchoes(8);
    QSignalSpy group(effect.get(), &IEffect::groupNameChanged);
    ASSERT_TRUE(effect->setType(TenTapDelay));
    EXPECT_EQ(group.count(), 1);
    EXPECT_EQ(effect->groupName(), QStringLiteral("Delay"));
    EXPECT_EQ(effect->parameterGroupName(), QStringLiteral("Ten Tap Delay"));
    EXPECT_EQ(effect->tenTapDelay()->echoes(), 5);

    // The same edit made after the switch survives, because selecting the current programme again
    // returns false and stops before any reset or signal.
    effect->tenTapDelay()->setEchoes(8);
    QSignalSpy type(effect.get(), &IEffect::typeChanged);
    QSignalSpy name(effect.get(), &IEffect::nameChanged);
    EXPECT_FALSE(effect->setType(TenTapDelay));
    EXPECT_FALSE(effect->setTypeWithoutReset(TenTapDelay));
    EXPECT_EQ(type.count(), 0);
    EXPECT_EQ(name.count(), 0);
    EXPECT_EQ(effect->tenTapDelay()->echoes(), 8) << "edited parameters are kept";
}

// Among these rows the group and the parameter group differ only for id 31. Ids outside the known
// range, here 32, -1 and 1000, fall back to the texts of an empty slot.
TEST_F(EffectTest, NamesOfEveryKindAndOfUnknownIds)
{
    struct Case
    {
        int id;
        const char *name, *group, *parameterGroup;
    };
    const Case cases[] = {
        {1, "Large Hall", "Reverb", "Reverb"},
        {17, "Non-Linear Thickener", "Reverb", "Reverb"},
        {23, "Studio Delay", "Delay", "Delay"},
        {24, "Enhancer", "Special", "Special"},
        {26, "Piano Chorus", "Chorus", "Chorus"},
        {28, "Flanger", "Flanger", "Flanger"},
        {29, "Phaser", "Phaser", "Phaser"},
        {30, "Stereo Thicken", "Stereo Thicken", "Stereo Thicken"},
        {31, "Ten Tap Delay", "Delay", "Ten Tap Delay"},
        {32, "No Effect", "No group", "No group"},
        {-1, "No Effect", "No group", "No group"},
        {1000, "No Effect", "No group", "No group"},
    };
    for (const Case &c : cases) {
        // A new slot for each row keeps the rows independent. Without a state there are no limits
        // to ask, so the delay programmes are not refused, and the null source and receiver must
        // be tolerated.
        Effect effect(0, nullptr, nullptr, nullptr);
        WarningLog warnings;
        effect.setTypeWithoutReset(static_cast<EffectType>(c.id));
        EXPECT_EQ(effect.name(), QString::fromLatin1(c.name)) << c.id;
        EXPECT_EQ(effect.groupName(), QString::fromLatin1(c.group)) << c.id;
        EXPECT_EQ(effect.parameterGroupName(), QString::fromLatin1(c.parameterGroup)) << c.id;
    }
}

// Each step adds exactly one warning, so the growing size also shows which call produced which
// message.
TEST_F(EffectTest, UnknownIdsLogBothTextsAndChangeNothing)
{
    auto effect = makeEffect();
    auto empty = makeEffect(1);
    WarningLog warnings;
    QSignalSpy group(effect.get(), &IEffect::groupNameChanged);
    // True means that the change was accepted, not that defaults were found; the lack of defaults
    // for id 40 shows only in the warning.
    EXPECT_TRUE(effect->setType(static_cast<EffectType>(40)));
    EXPECT_EQ(group.count(), 0) << "still the parameter group of 0";
    ASSERT_EQ(warnings.messages.size(), 1);
    EXPECT_TRUE(warnings.messages.at(0).endsWith(QStringLiteral(": Can not reset unknown effect type")))
        << warnings.messages.at(0).toStdString();
    EXPECT_TRUE(warnings.messages.at(0).contains(QStringLiteral("changeType")));

    effect->reset();
    ASSERT_EQ(warnings.messages.size(), 2);
    EXPECT_TRUE(warnings.messages.at(1).contains(QStringLiteral("reset")));
    EXPECT_TRUE(warnings.messages.at(1).endsWith(QStringLiteral("Can not reset unknown effect type")));

    // An empty source has no parameter set to copy, so the result is false and the copy text is
    // logged instead of the reset text.
    EXPECT_FALSE(effect->copyFrom(empty.get()));
    EXPECT_EQ(effect->type(), NoEffect);
    ASSERT_EQ(warnings.messages.size(), 3);
    EXPECT_TRUE(warnings.messages.at(2).endsWith(QStringLiteral(": Can not copy unknown effect type")));
    EXPECT_TRUE(warnings.messages.at(2).contains(QStringLiteral("copyFrom")));
}

// Decay serves as the probe: 3.3 outlives setTypeWithoutReset, setType replaces it with Warm
// Hall's 2.7, and the later 1.1 outlives a write through typeProperty. Only setType loads defaults
// here.
TEST_F(EffectTest, SetTypeResetsAndSetTypeWithoutResetKeeps)
{
    auto effect = makeEffect();
    effect->reverb()->setDecay(3.3f);
    ASSERT_TRUE(effect->setTypeWithoutReset(LargeHall));
    EXPECT_FLOAT_EQ(effect->reverb()->decay(), 3.3f);
    ASSERT_TRUE(effect->setType(WarmHall));
    EXPECT_FLOAT_EQ(effect->reverb()->decay(), 2.7f);

    std::vector<int> origins;
    effect->typeProperty.addObserver(new OriginRecorder(&origins));
    effect->reverb()->setDecay(1.1f);
    QSignalSpy type(effect.get(), &IEffect::typeChanged);
    effect->typeProperty.set(LargeHall, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(effect->reverb()->decay(), 1.1f);
    EXPECT_THAT(origins, ElementsAre(2, Orvenna::Common::LoadedOrigin));
    // One write through typeProperty emits typeChanged twice, whereas setType emits it once. The
    // recall tests below count on this.
    EXPECT_EQ(type.count(), 2);
}

// While session defaults are being applied, setType still changes the programme, but neither it
// nor reset() loads that programme's values.
TEST_F(EffectTest, InitialDefaultsLoadNoProgrammeDefaults)
{
    auto effect = makeEffect();
    bool changed = false;
    // The slot itself clears its type on this same signal. Qt runs receivers in the order they
    // were connected, so this handler, connected after the slot was built, has the last word and
    // Cathedral remains.
    QObject::connect(&state, &IConsoleState::setSessionDefaults, [&] {
        changed = effect->setType(Cathedral);
        effect->reset();
    });
    state.applySessionDefaults();
    EXPECT_TRUE(changed);
    EXPECT_EQ(effect->type(), Cathedral);
    EXPECT_FLOAT_EQ(effect->reverb()->decay(), 4.25f) << "the start value, not Cathedral's";
    EXPECT_FLOAT_EQ(effect->reverb()->highPassFrequency(), 20);
}

// A copy takes the type first-hand from the other slot and then the values that belong to that
// type, here the phaser's.
TEST_F(EffectTest, CopyTakesTheProgrammeAndItsParameterSet)
{
    auto source = makeEffect(1);
    ASSERT_TRUE(source->setType(Phaser));
    source->phaser()->setDryWetMix(0.2f);
    source->phaser()->setModulationRate(4.0f);
    source->phaser()->setModulationDepth(0.25f);
    source->phaser()->setOffset(0.3f);
    source->phaser()->setFeedback(0.8f);
    source->phaser()->setStages(30.0f);

    auto target = makeEffect(2);
    std::vector<int> origins;
    target->typeProperty.addObserver(new OriginRecorder(&origins));
    QSignalSpy type(target.get(), &IEffect::typeChanged);
    ASSERT_TRUE(target->copyFrom(source.get()));
    EXPECT_EQ(target->type(), Phaser);
    // The copy writes the type with origin 0, unlike a recall, which passes LoadedOrigin. As with
    // a direct property write, typeChanged is emitted twice.
    EXPECT_THAT(origins, ElementsAre(2, 0));
    EXPECT_EQ(type.count(), 2);
    IPhaserFx *phaser = target->phaser();
    EXPECT_FLOAT_EQ(phaser->dryWetMix(), 0.2f);
    EXPECT_FLOAT_EQ(phaser->modulationRate(), 4.0f);
    EXPECT_FLOAT_EQ(phaser->modulationDepth(), 0.25f);
    EXPECT_FLOAT_EQ(phaser->offset(), 0.3f);
    // The target is expected to read 0.0 and 4.0 here, not the 0.8 and 30 given to the source, so
    // a change that makes copyFrom carry these two values fails this test.
    EXPECT_FLOAT_EQ(phaser->feedback(), 0.0f);
    EXPECT_FLOAT_EQ(phaser->stages(), 4.0f);

    // A null source and the slot itself are both turned down with false.
    EXPECT_FALSE(target->copyFrom(nullptr));
    EXPECT_FALSE(target->copyFrom(target.get()));
}

// A copy obeys the same limit as a direct selection: it returns false, and the target keeps Live
// Room without a signal.
TEST_F(EffectTest, CopyIntoARefusedProgrammeFails)
{
    fillDelayLines();
    auto source = makeEffect(7);
    // Built without a state, this slot is not counted against the limits and can hold a chorus
    // although all six lines are taken. That gives the copy a delay programme to fail on.
    Effect unlimited(8, nullptr, nullptr, nullptr);
    ASSERT_TRUE(unlimited.setType(GuitarChorus));
    auto target = makeEffect(9);
    ASSERT_TRUE(target->setType(LiveRoom));
    QSignalSpy type(target.get(), &IEffect::typeChanged);
    EXPECT_FALSE(target->copyFrom(&unlimited));
    EXPECT_EQ(target->type(), LiveRoom);
    EXPECT_EQ(type.count(), 0);
}

// Six delay lines held by other slots.
TEST_F(EffectTest, ADelayProgrammeIsRefusedWhenNoLineIsFree)
{
    fillDelayLines();
    auto effect = makeEffect(7);
    ASSERT_TRUE(effect->setType(WoodRoom));
    // A probe for partial work: had the chorus defaults been loaded before the line was refused,
    // this width would change.
    effect->chorus()->setWidth(0.3f);
    log->events.clear();
    QSignalSpy type(effect.get(), &IEffect::typeChanged);
    QSignalSpy name(effect.get(), &IEffect::nameChanged);
    QSignalSpy group(effect.get(), &IEffect::groupNameChanged);
    QSignalSpy width(effect.get(), &IEffect::widthChanged);

    EXPECT_FALSE(effect->setType(GuitarChorus));
    EXPECT_FALSE(effect->setTypeWithoutReset(Flanger));
    // The property route has to meet the same refusal as the two setters, otherwise a recall could
    // exceed the limit.
    effect->typeProperty.set(TenTapDelay, false, 0);
    EXPECT_EQ(effect->type(), WoodRoom);
    // Counts cannot be negative, so a sum of zero proves that each of the four signals stayed
    // silent.
    EXPECT_EQ(type.count() + name.count() + group.count() + width.count(), 0);
    EXPECT_FLOAT_EQ(effect->chorus()->width(), 0.3f);
    EXPECT_TRUE(log->events.empty()) << "the sockets stay on";
    EXPECT_EQ(limits.freeCount(SharcDelayLimit), 0);
}

// A holder switching between delay programmes keeps its line; a slot waiting
// for one gets it only once the holder needs none.
TEST_F(EffectTest, AHolderKeepsItsLineUntilItNeedsNone)
{
    fillDelayLines();
    auto waiting = makeEffect(7);
    // Grabs a line the moment one is announced as free. This makes even a brief release by the
    // holder visible, since the waiting slot would take the line at once.
    QObject::connect(&limits, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged, waiting.get(),
                     [&] { waiting->setType(StereoDelay); });
    Effect *holder = holders.front().get();

    // Flanger to Diffuse Delay needs a line before and after. Releasing and claiming again would
    // let the waiting slot in between and leave the holder without one.
    ASSERT_TRUE(holder->setType(DiffuseDelay));
    EXPECT_EQ(holder->type(), DiffuseDelay);
    EXPECT_EQ(waiting->type(), NoEffect);
    ASSERT_TRUE(holder->setType(TenTapDelay));
    EXPECT_EQ(waiting->type(), NoEffect);

    // A phaser needs no line, so this call releases it, and the waiting slot claims it before
    // setType returns. The holder's next attempt is then refused.
    ASSERT_TRUE(holder->setType(Phaser));
    EXPECT_EQ(holder->type(), Phaser);
    EXPECT_EQ(waiting->type(), StereoDelay);
    EXPECT_FALSE(holder->setType(StereoDelay));
    EXPECT_EQ(limits.freeCount(SharcDelayLimit), 0);
}

// With five lines held elsewhere and the sixth held by this slot, a switch that claimed the new
// line before giving up the old one would be refused. The silent spy shows that the line is
// neither released nor claimed again.
TEST_F(EffectTest, ASingleLineServesASwitchBetweenDelayProgrammes)
{
    fillDelayLines();
    holders.pop_back();
    ASSERT_EQ(limits.freeCount(SharcDelayLimit), 1);
    auto effect = makeEffect(7);
    ASSERT_TRUE(effect->setType(StereoDelay));
    QSignalSpy free(&limits, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged);
    EXPECT_TRUE(effect->setType(DiffuseDelay));
    EXPECT_EQ(free.count(), 0);
    EXPECT_EQ(limits.freeCount(SharcDelayLimit), 0);
}

// Destroying the slot announces the freed line once and takes the count from 0 to 1, after which a
// new slot can claim it.
TEST_F(EffectTest, ADestroyedSlotGivesItsLineBack)
{
    fillDelayLines();
    QSignalSpy free(&limits, &Orvenna::Core::IConsoleLimits::freeLimitCountChanged);
    holders.pop_back();
    EXPECT_EQ(limits.freeCount(SharcDelayLimit), 1);
    EXPECT_EQ(free.count(), 1);
    auto effect = makeEffect(7);
    EXPECT_TRUE(effect->setType(VocalChorus));
}

// A delay programme refused during a snapshot load is remembered and tried again when the load
// ends, because another slot may give up its line in the meantime. A later change of the same slot
// replaces that pending claim.
TEST_F(EffectTest, DeferredDelayClaimsReplayOnlyWhenTheTypeStillDiffers)
{
    enum class During
    {
        Nothing,
        LineFreedThenSetAgain,
        SwitchedToReverb,
        SlotDestroyed,
    };
    struct Case
    {
        const char *name;
        During during;
        EffectType expected;
        int typeSignalsAtEnd;
    };
    const Case cases[] = {
        {"line freed during the recall", During::Nothing, GuitarChorus, 2},
        {"type reached before the end", During::LineFreedThenSetAgain, GuitarChorus, 0},
        {"switched to a reverb later", During::SwitchedToReverb, LiveRoom, 0},
        {"slot destroyed", During::SlotDestroyed, NoEffect, 0},
    };
    for (const Case &c : cases) {
        // The six holders of the previous round would still occupy the lines, so they have to go
        // before the pool is filled again.
        holders.clear();
        fillDelayLines();
        auto effect = makeEffect(7);
        state.beginSnapshotLoad();
        effect->typeProperty.set(GuitarChorus, false, Orvenna::Common::LoadedOrigin);
        // Refused for now, as all six lines are held at this point of the load.
        EXPECT_EQ(effect->type(), NoEffect) << c.name;
        // Frees the first holder's line, going from 0 to 1, which gives the replay something to
        // claim.
        holders.front()->typeProperty.set(NoEffect, false, Orvenna::Common::LoadedOrigin);
        if (c.during == During::LineFreedThenSetAgain) {
            EXPECT_TRUE(effect->setTypeWithoutReset(GuitarChorus)) << c.name;
        }
        if (c.during == During::SwitchedToReverb)
            effect->typeProperty.set(LiveRoom, false, Orvenna::Common::LoadedOrigin);
        // Ending the load must cope with a pending claim whose slot is gone. No value is checked
        // in this case; reaching the end of the round is the test.
        if (c.during == During::SlotDestroyed)
            effect.reset();
        // Created after the switches above, so it counts only what endSnapshotLoad emits: two
        // signals for a replayed property write, none if the type was already reached or replaced.
        // It lives on the heap because there may be no slot left to watch.
        QSignalSpy *type = effect ? new QSignalSpy(effect.get(), &IEffect::typeChanged) : nullptr;
        state.endSnapshotLoad();
        if (effect) {
            EXPECT_EQ(effect->type(), c.expected) << c.name;
            EXPECT_EQ(type->count(), c.typeSignalsAtEnd) << c.name;
        }
        delete type;
    }
}

// Session defaults clear the type, return the line (5 free becomes 6) and turn safe off, yet an
// edited value such as the flanger's feedback stays. Global tap tempo is switched on for the delay
// set but not for the ten tap set.
TEST_F(EffectTest, DefaultsClearTheProgrammeAndFollowTheTapTempo)
{
    auto effect = makeEffect();
    ASSERT_TRUE(effect->setType(Flanger));
    effect->flanger()->setFeedback(0.5f);
    effect->setSafeEnabled(true);
    ASSERT_EQ(limits.freeCount(SharcDelayLimit), 5);
    state.applySessionDefaults();
    EXPECT_EQ(effect->type(), NoEffect);
    EXPECT_EQ(effect->name(), QStringLiteral("No Effect"));
    EXPECT_TRUE(effect->delay()->globalTapTempoEnabled());
    EXPECT_FALSE(effect->tenTapDelay()->globalTapTempoEnabled());
    EXPECT_FALSE(effect->isSafeEnabled());
    EXPECT_FLOAT_EQ(effect->flanger()->feedback(), 0.5f);
    EXPECT_EQ(limits.freeCount(SharcDelayLimit), 6);
}

// The slot forwards the signals of its parameter sets even for programmes that are not selected;
// no type is chosen in this test at all.
TEST_F(EffectTest, ParameterSetSignalsAreRelayed)
{
    auto effect = makeEffect();
    QSignalSpy mix(effect.get(), &IEffect::dryWetMixChanged);
    QSignalSpy rate(effect.get(), &IEffect::modulationRateChanged);
    QSignalSpy leftRate(effect.get(), &IEffect::leftModulationRateChanged);
    QSignalSpy offset(effect.get(), &IEffect::offsetChanged);
    QSignalSpy echoes(effect.get(), &IEffect::echoesChanged);
    QSignalSpy unit(effect.get(), &IEffect::unitChanged);
    QSignalSpy tapTempo(effect.get(), &IEffect::globalTapTempoChanged);
    QSignalSpy cross(effect.get(), &IEffect::crossFrequencyChanged);
    QSignalSpy highPass(effect.get(), &IEffect::highPassFrequencyChanged);

    effect->reverb()->setDryWetMix(0.1f);
    effect->delay()->setDryWetMix(0.1f);
    effect->chorus()->setDryWetMix(0.1f);
    effect->stereoThicken()->setDryWetMix(0.1f);
    effect->flanger()->setDryWetMix(0.1f);
    effect->phaser()->setDryWetMix(0.1f);
    effect->tenTapDelay()->setDryWetMix(0.1f);
    // One relay from each of the seven sets written above; the enhancer is not among them.
    EXPECT_EQ(mix.count(), 7);

    effect->reverb()->setModulationRate(1.0f);
    effect->phaser()->setModulationRate(2.0f);
    effect->chorus()->setModulationRate(2.0f);
    // Reverb and phaser share modulationRateChanged, while the chorus reports through
    // leftModulationRateChanged, hence two and one.
    EXPECT_EQ(rate.count(), 2);
    EXPECT_EQ(leftRate.count(), 1);

    effect->phaser()->setOffset(0.5f);
    effect->phaser()->setStages(10.0f);
    effect->tenTapDelay()->setEchoes(2);
    effect->delay()->setUnit(Unit_Metres);
    effect->enhancer()->setCrossFrequency(1000.0f);
    effect->stereoThicken()->setHighPassFrequency(40);
    EXPECT_EQ(offset.count(), 1);
    EXPECT_EQ(echoes.count(), 1);
    EXPECT_EQ(unit.count(), 1);
    EXPECT_EQ(cross.count(), 1);
    EXPECT_EQ(highPass.count(), 1);

    SessionTapTempoSource control;
    effect->delay()->setGlobalTapTempoControl(control.control());
    effect->tenTapDelay()->setGlobalTapTempoControl(control.control());
    EXPECT_EQ(tapTempo.count(), 1) << "relayed from the delay set only";
    // Both delay sets receive the new tempo, but the count rises only from 1 to 2, as the ten tap
    // set's signal is not forwarded.
    control.changeTempo(300);
    EXPECT_EQ(tapTempo.count(), 2);
}

TEST_F(EffectTest, DelaysOfASlotFollowTheSessionTapTempo)
{
    auto effect = makeEffect();
    SessionTapTempoSource control;
    effect->delay()->setGlobalTapTempoControl(control.control());
    effect->tenTapDelay()->setGlobalTapTempoControl(control.control());
    state.applySessionDefaults();
    // Session defaults enable tap tempo for the delay set only, so the ten tap set has to be
    // switched on by hand.
    effect->tenTapDelay()->setGlobalTapTempoEnabled(true);

    struct Case
    {
        int tempo;
        float delay, tenTap;
    };
    // The tempo is divided by 1000 and then capped for each set: 400 gives 0.4 for both, while
    // 6000 would give 6.0 and ends at 5.0 for the delay and 1.0 for the ten tap delay.
    for (const Case &c : {Case{400, 0.4f, 0.4f}, Case{6000, 5.0f, 1.0f}}) {
        control.changeTempo(c.tempo);
        EXPECT_FLOAT_EQ(effect->delay()->delay(), c.delay) << c.tempo;
        EXPECT_FLOAT_EQ(effect->tenTapDelay()->delay(), c.tenTap) << c.tempo;
    }
    effect->delay()->setGlobalTapTempoEnabled(false);
    effect->tenTapDelay()->setGlobalTapTempoEnabled(false);
    // With tap tempo off, 250 must not arrive as 0.25; both sets keep the capped values from the
    // last round.
    control.changeTempo(250);
    EXPECT_FLOAT_EQ(effect->delay()->delay(), 5.0f);
    EXPECT_FLOAT_EQ(effect->tenTapDelay()->delay(), 1.0f);
}

// A recall writes the programme and its values from a pool thread while the GUI
// thread reads them; GUI-thread receivers are told through their event loop.
TEST_F(EffectTest, RecallFromAPoolThreadIsSafeAndReachesTheGuiQueued)
{
    auto effect = makeEffect();
    // Lives on the test's own thread and serves as context object for both connections, so Qt
    // queues signals emitted by the pool thread instead of calling the lambdas there.
    QObject guiReceiver;
    std::atomic<int> typeSignals{0};
    std::atomic<bool> allOnGui{true};
    QObject::connect(effect.get(), &IEffect::typeChanged, &guiReceiver, [&](EffectType) {
        ++typeSignals;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            allOnGui.store(false);
    });
    QObject::connect(effect.get(), &IEffect::decayChanged, &guiReceiver, [&] {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            allOnGui.store(false);
    });

    std::atomic<bool> done{false};
    // The task captures locals by reference, so the test must not leave this scope before the pool
    // has finished.
    QThreadPool::globalInstance()->start([&] {
        state.beginSnapshotLoad();
        for (int i = 0; i < 2000; ++i) {
            // Neighbouring steps differ and the slot starts empty, so each of the 2000 writes is a
            // real change. Each also alternates between needing a delay line and giving it up.
            effect->typeProperty.set(i % 2 ? StereoDelay : LargeHall, false, Orvenna::Common::LoadedOrigin);
            effect->reverb()->setDecay(i % 2 ? 1.0f : 2.0f);
            effect->delay()->setFeedback(i % 2 ? 0.5f : 0.25f);
        }
        state.endSnapshotLoad();
        done.store(true);
    });
    while (!done.load()) {
        const EffectType seen = effect->type();
        // Only the start value and the two written types are possible; anything else would mean a
        // read caught a half-finished write. The decay check below works the same way, with 4.25
        // as its start value.
        EXPECT_TRUE(seen == NoEffect || seen == StereoDelay || seen == LargeHall) << seen;
        const QString name = effect->name();
        EXPECT_FALSE(name.isEmpty());
        const float decay = effect->reverb()->decay();
        EXPECT_TRUE(decay == 4.25f || decay == 1.0f || decay == 2.0f) << decay;
        // Writes from this thread at the same time, but to a parameter set the recall does not
        // touch, so the final checks stay predictable.
        effect->chorus()->setWidth(seen == LargeHall ? 0.5f : -0.5f);
    }
    // The flag is set inside the task, just before it returns, so the pool is still waited for.
    // Only then does processEvents deliver the queued signals, which have piled up because the
    // loop above runs no events.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(effect->type(), StereoDelay);
    EXPECT_FLOAT_EQ(effect->reverb()->decay(), 1.0f);
    // 2000 changes with two typeChanged signals each. The last step, 1999, is odd, which explains
    // Stereo Delay, a decay of 1.0 and one line in use.
    EXPECT_EQ(typeSignals.load(), 4000);
    EXPECT_TRUE(allOnGui.load());
    EXPECT_EQ(limits.freeCount(SharcDelayLimit), 5);
}

} // namespace
