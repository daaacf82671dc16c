/*
 * Checks how the effect loader moves values between an effect slot and its stored records, using
 * in-memory repositories in place of a database. The first load binds the slot and applies a
 * session record, kept under id 0, if there is one. Later loads with the recall flag set apply a
 * snapshot, type first and then the parameters. The cases cover recalls that succeed, are out of
 * scope, are refused for lack of a delay line, or meet invalid enumeration values, and check both
 * the slot and the record after each. The last two tests cover fields whose value depends on the
 * current effect type.
 */
#include "tests/recall/InMemoryRepository.h"
#include "tests/recall/RecallTestRecords.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/console/ConsoleSettings.h"
#include "assembly/scopes/ScopeManager.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/effects/Effect.h"
#include "model/effects/IChorusFx.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IEnhancerFx.h"
#include "model/effects/IFlangerFx.h"
#include "model/effects/IPhaserFx.h"
#include "model/effects/IReverbFx.h"
#include "model/effects/IStereoThickenFx.h"
#include "model/effects/ITenTapDelayFx.h"
#include "model/records/IEffectData.h"
#include "recall/loaders/EffectDataLoader.h"
#include "recall/mapping/EffectFields.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Orvenna::Core::EffectDataLoader;
using OrvennaCore::DelayUnit;
using OrvennaCore::EffectType;
using OrvennaCore::IEffect;

namespace {

// The id of the recalled snapshot. It must differ from 0, which holds the session record, and from
// 1, which the binding loads use.
constexpr quint64 S = 3;
constexpr int Number = 2;

// One flat row holds the parameters of all effect kinds, whichever type is stored. Fields a test
// leaves alone are 0, NoEffect or Unit_Ms, and a recall may apply those defaults too.
struct EffectValues
{
    EffectType effectType = OrvennaCore::NoEffect;
    float dryWetMix = 0, decay = 0, preDelay = 0;
    int highPassFrequency = 0, lowPassFrequency = 0;
    float modulationRate = 0, modulationDepth = 0, earlyReflections = 0, damping = 0, delay = 0, feedback = 0;
    DelayUnit unit = OrvennaCore::Unit_Ms;
    bool globalTapTempoEnabled = false;
    float lowFrequency = 0, lowDrive = 0, midFrequency = 0, midDrive = 0, highBoost = 0, highDrive = 0,
          crossFrequency = 0, leftDelay = 0, rightDelay = 0, leftModulationRate = 0, leftModulationDepth = 0,
          modulationShape = 0, width = 0, offset = 0;
    int echoes = 0;
    float ramp = 0, spread = 0;
};

// Defines a getter and setter that go through StoredValues. The one name serves as method, as
// member of Values and, turned into text, as the entry seen in accesses(), so all three must
// match. The class using it has to declare Values first.
#define EFFECT_COLUMN(Type, name, setter)                                                                    \
    Type name() const override                                                                               \
    {                                                                                                        \
        return read(#name, &Values::name);                                                                   \
    }                                                                                                        \
    void setter(Type value) override                                                                         \
    {                                                                                                        \
        write(#name, &Values::name, value);                                                                  \
    }

class EffectRecord : public OrvennaCore::IEffectData, public RecallTesting::StoredValues<EffectValues>
{
public:
    using Values = EffectValues;
    using StoredValues::StoredValues;

    // Fixed, because the tests only store records for effects built with Number.
    quint16 effectNumber() const override { return Number; }
    EFFECT_COLUMN(EffectType, effectType, setEffectType)
    EFFECT_COLUMN(float, dryWetMix, setDryWetMix)
    EFFECT_COLUMN(float, decay, setDecay)
    EFFECT_COLUMN(float, preDelay, setPreDelay)
    EFFECT_COLUMN(int, highPassFrequency, setHighPassFrequency)
    EFFECT_COLUMN(int, lowPassFrequency, setLowPassFrequency)
    EFFECT_COLUMN(float, modulationRate, setModulationRate)
    EFFECT_COLUMN(float, modulationDepth, setModulationDepth)
    EFFECT_COLUMN(float, earlyReflections, setEarlyReflections)
    EFFECT_COLUMN(float, damping, setDamping)
    EFFECT_COLUMN(float, delay, setDelay)
    EFFECT_COLUMN(float, feedback, setFeedback)
    EFFECT_COLUMN(DelayUnit, unit, setUnit)
    EFFECT_COLUMN(bool, globalTapTempoEnabled, setGlobalTapTempoEnabled)
    EFFECT_COLUMN(float, lowFrequency, setLowFrequency)
    EFFECT_COLUMN(float, lowDrive, setLowDrive)
    EFFECT_COLUMN(float, midFrequency, setMidFrequency)
    EFFECT_COLUMN(float, midDrive, setMidDrive)
    EFFECT_COLUMN(float, highBoost, setHighBoost)
    EFFECT_COLUMN(float, highDrive, setHighDrive)
    EFFECT_COLUMN(float, crossFrequency, setCrossFrequency)
    EFFECT_COLUMN(float, leftDelay, setLeftDelay)
    EFFECT_COLUMN(float, rightDelay, setRightDelay)
    EFFECT_COLUMN(float, leftModulationRate, setLeftModulationRate)
    EFFECT_COLUMN(float, leftModulationDepth, setLeftModulationDepth)
    EFFECT_COLUMN(float, modulationShape, setModulationShape)
    EFFECT_COLUMN(float, width, setWidth)
    EFFECT_COLUMN(float, offset, setOffset)
    EFFECT_COLUMN(int, echoes, setEchoes)
    EFFECT_COLUMN(float, ramp, setRamp)
    EFFECT_COLUMN(float, spread, setSpread)
};

#undef EFFECT_COLUMN

using EffectRepository = RecallTesting::InMemoryRepository<IEffect, OrvennaCore::IEffectData, EffectRecord>;

// The dry/wet mix of every kind that has one, reverb first.
std::vector<float> dryWetMixes(const IEffect &effect)
{
    // The enhancer is left out because it has no mix. Callers compare against a vector of seven
    // equal floats with exact equality, so the list and those sevens must change together.
    return {effect.reverb()->dryWetMix(), effect.delay()->dryWetMix(),
            effect.chorus()->dryWetMix(), effect.stereoThicken()->dryWetMix(),
            effect.phaser()->dryWetMix(), effect.tenTapDelay()->dryWetMix(),
            effect.flanger()->dryWetMix()};
}

class EffectDataLoaderTest : public ::testing::Test
{
protected:
    // Declaration order matters from here on: the limits take the settings, the state points at
    // the limits, and the effect, declared last, points at the state. Destruction runs in reverse,
    // so the effect goes before what it points to.
    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings =
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>());
    Orvenna::Core::ConsoleLimitMonitor limits{settings};
    OrvennaCore::ConsoleState state{&limits};
    // Kept as a member so that a test can change scope rows after the scope manager has been built
    // on them.
    std::shared_ptr<InMemoryScopeRepository> objectScopes = std::make_shared<InMemoryScopeRepository>();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager = std::make_shared<OrvennaCore::ScopeManager>(
        std::make_shared<InMemoryChannelScopeRepository>(), objectScopes);
    std::shared_ptr<EffectRepository> repository = std::make_shared<EffectRepository>();
    EffectDataLoader loader{repository, scopeManager};
    OrvennaCore::Effect effect{Number, nullptr, nullptr, &state};

    // The effect as a large hall, bound with its live values as session record.
    void bindReverb()
    {
        // The type is set first, then parameters of several kinds. Each kind keeps its own values
        // whatever the current type, so a phaser offset or a tap-tempo switch can be set on a hall
        // reverb.
        effect.setTypeWithoutReset(OrvennaCore::LargeHall);
        Orvenna::Core::EffectFields::setDryWetMix(effect, 0.8f);
        effect.reverb()->setDecay(1.0f);
        effect.phaser()->setOffset(0.2f);
        effect.delay()->setGlobalTapTempoEnabled(true);
        // The repository has no session record yet, so this first load leaves the live values as
        // they are.
        loader.load(&effect, {1, false, false});
    }

    // Each value differs from what bindReverb sets: mix 0.3 against 0.8, decay 2.5 against 1.0,
    // offset 0.4 against 0.2, tap tempo off against on. Decay belongs to the reverb, so it shows
    // whether kinds other than the recalled one are filled as well.
    static EffectValues phaserSnapshot()
    {
        EffectValues values;
        values.effectType = OrvennaCore::Phaser;
        values.dryWetMix = 0.3f;
        values.decay = 2.5f;
        values.offset = 0.4f;
        values.globalTapTempoEnabled = false;
        return values;
    }
};

TEST_F(EffectDataLoaderTest, RecalledTypeComesFirstAndEveryKindTakesTheStoredParameters)
{
    bindReverb();
    const auto record = repository->store(&effect, S, phaserSnapshot());
    // Created after the binding, so only type changes caused by the recall are counted.
    QSignalSpy typeChanges(&effect, &IEffect::typeChanged);

    // A recall runs on a pool thread.
    QThreadPool::globalInstance()->start([this] { loader.load(&effect, {S, false, true}); });
    // Blocks until the pool is idle. Without it the checks would race with the load, and the task
    // could still use the fixture after the test had ended.
    QThreadPool::globalInstance()->waitForDone();

    EXPECT_EQ(effect.type(), OrvennaCore::Phaser);
    // A single recall from hall to phaser is expected to emit the signal twice, so listeners must
    // cope with a repeat.
    EXPECT_EQ(typeChanges.count(), 2);
    // The recall also updates the session record, not just the live effect.
    EXPECT_EQ(repository->record(&effect, 0)->values().effectType, OrvennaCore::Phaser);
    EXPECT_EQ(std::string(record->accesses().front()), "effectType");
    // All seven mixes become 0.3, although only the phaser is the current type.
    EXPECT_EQ(dryWetMixes(effect), std::vector<float>(7, 0.3f));
    EXPECT_FLOAT_EQ(effect.reverb()->decay(), 2.5f);
    EXPECT_FLOAT_EQ(effect.phaser()->offset(), 0.4f);
    // The tap-tempo switch is never recalled; the snapshot takes the live one.
    EXPECT_TRUE(effect.delay()->globalTapTempoEnabled());
    EXPECT_TRUE(record->values().globalTapTempoEnabled);
}

TEST_F(EffectDataLoaderTest, FirstLoadTakesTheWholeSessionRecordTapTempoSwitchIncluded)
{
    // This effect has not been loaded before, so the session record wins even though the call asks
    // for a recall of S, for which nothing is stored. The switch goes from true to false here,
    // while a later recall would leave it alone.
    EffectValues session = phaserSnapshot();
    session.globalTapTempoEnabled = false;
    repository->store(&effect, 0, session);
    effect.delay()->setGlobalTapTempoEnabled(true);

    loader.load(&effect, {S, false, true});

    EXPECT_EQ(effect.type(), OrvennaCore::Phaser);
    EXPECT_FALSE(effect.delay()->globalTapTempoEnabled());
    EXPECT_FLOAT_EQ(effect.phaser()->offset(), 0.4f);
}

TEST_F(EffectDataLoaderTest, OutOfScopeEffectKeepsItsValuesAndTheSnapshotTakesThem)
{
    struct Case
    {
        const char *name;
        bool ownRow;
        bool typeWide;
    };
    for (const Case c : {Case{"recall-safe", true, false}, Case{"effects excluded", false, true}}) {
        SCOPED_TRACE(c.name);
        // The own row is filed under the effect's number, the type-wide row under number 0. Both
        // are written on each pass because the scope repository is shared, so the second pass
        // clears the flag the first one set.
        objectScopes->record(0, OrvennaCore::ScopeManager::EffectObjectKind, Number)
            ->setScopeEnabled(c.ownRow);
        objectScopes->record(1, OrvennaCore::ScopeManager::EffectObjectKind, 0)->setScopeEnabled(c.typeWide);
        // A fresh repository, since a session record left from the previous pass would be applied
        // by the first load. The fixture's loader still holds the old repository, hence the local
        // one.
        repository = std::make_shared<EffectRepository>();
        EffectDataLoader scoped(repository, scopeManager);
        OrvennaCore::Effect slot(Number, nullptr, nullptr, &state);
        slot.setTypeWithoutReset(OrvennaCore::LargeHall);
        Orvenna::Core::EffectFields::setDryWetMix(slot, 0.8f);
        slot.phaser()->setOffset(0.2f);
        scoped.load(&slot, {1, false, false});
        const auto record = repository->store(&slot, S, phaserSnapshot());

        scoped.load(&slot, {S, false, true});

        EXPECT_EQ(slot.type(), OrvennaCore::LargeHall);
        EXPECT_FLOAT_EQ(slot.phaser()->offset(), 0.2f);
        // The snapshot is overwritten with live values: Phaser becomes LargeHall, mix 0.3 becomes
        // 0.8 and offset 0.4 becomes 0.2. The offset is taken from the phaser's parameters even
        // though the slot is a reverb.
        const EffectValues written = record->values();
        EXPECT_EQ(written.effectType, OrvennaCore::LargeHall);
        EXPECT_FLOAT_EQ(written.dryWetMix, 0.8f);
        EXPECT_FLOAT_EQ(written.offset, 0.2f);
        // A reverb has no feedback: the dispatching getter answers 0.
        EXPECT_FLOAT_EQ(written.feedback, 0.0f);
    }
}

TEST_F(EffectDataLoaderTest, RefusedTypeRecallsNothingOfThatEffect)
{
    // Every delay line is taken by other slots.
    std::vector<std::unique_ptr<OrvennaCore::Effect>> holders;
    // The count is read once before the loop, as each new holder lowers it. Numbers from 10
    // upwards keep the holders apart from the tested slot, and they stay alive to the end of the
    // test so the limit remains used up.
    const int free = limits.freeCount(Orvenna::Core::SharcDelayLimit);
    for (int slot = 0; slot < free; ++slot) {
        holders.push_back(std::make_unique<OrvennaCore::Effect>(10 + slot, nullptr, nullptr, &state));
        holders.back()->setTypeWithoutReset(OrvennaCore::StereoDelay);
    }
    ASSERT_EQ(limits.freeCount(Orvenna::Core::SharcDelayLimit), 0);
    bindReverb();
    EffectValues stored = phaserSnapshot();
    // A delay type needs a line from the exhausted limit, so the change from hall to this type is
    // refused.
    stored.effectType = OrvennaCore::StudioDelay;
    stored.feedback = 0.6f;
    const auto record = repository->store(&effect, S, stored);
    // bindReverb sets no feedback, so the present value is read here to compare with after the
    // recall.
    const float feedback = effect.delay()->feedback();

    loader.load(&effect, {S, false, true});

    EXPECT_EQ(effect.type(), OrvennaCore::LargeHall);
    EXPECT_EQ(dryWetMixes(effect), std::vector<float>(7, 0.8f));
    EXPECT_FLOAT_EQ(effect.reverb()->decay(), 1.0f);
    EXPECT_FLOAT_EQ(effect.delay()->feedback(), feedback);
    // Unlike an out-of-scope recall, a refused one leaves the snapshot untouched: it still holds
    // StudioDelay, 0.6, 0.3 and 2.5 while the live effect stays at 0.8 and 1.0.
    const EffectValues kept = record->values();
    EXPECT_EQ(kept.effectType, OrvennaCore::StudioDelay);
    EXPECT_FLOAT_EQ(kept.feedback, 0.6f);
    EXPECT_FLOAT_EQ(kept.dryWetMix, 0.3f);
    EXPECT_FLOAT_EQ(kept.decay, 2.5f);
}

TEST_F(EffectDataLoaderTest, StoredEnumerationsOutsideTheirValuesAreNotApplied)
{
    // Type and unit are plain integers so that a case can hold numbers that match no enumerator;
    // they are cast when the record is filled.
    struct Case
    {
        const char *name;
        int type;
        int unit;
    };
    for (const Case c :
         {Case{"type 45", 45, 1}, Case{"type -1", -1, 1}, Case{"unit 7", OrvennaCore::StereoDelay, 7}}) {
        SCOPED_TRACE(c.name);
        repository = std::make_shared<EffectRepository>();
        EffectDataLoader scoped(repository, scopeManager);
        OrvennaCore::Effect slot(Number, nullptr, nullptr, &state);
        slot.setTypeWithoutReset(OrvennaCore::StereoDelay);
        slot.delay()->setUnit(OrvennaCore::Unit_Metres);
        scoped.load(&slot, {1, false, false});
        EffectValues stored;
        stored.effectType = EffectType(c.type);
        stored.unit = DelayUnit(c.unit);
        const auto record = repository->store(&slot, S, stored);
        // Starts capturing after the binding load, so any warning found below comes from the
        // recall.
        RecallTest::LogCapture log;

        scoped.load(&slot, {S, false, true});

        const bool typeBad = c.type != OrvennaCore::StereoDelay;
        EXPECT_EQ(slot.type(), OrvennaCore::StereoDelay);
        EXPECT_EQ(record->values().effectType, OrvennaCore::StereoDelay);
        // Only the bad field is rejected. With type 45 the slot stays a stereo delay, yet the
        // stored unit 1 is applied and replaces metres with BPM. With unit 7 the type is valid and
        // the live metres remain. The record ends up with the same values as the slot.
        EXPECT_EQ(slot.delay()->unit(), typeBad ? OrvennaCore::Unit_BPM : OrvennaCore::Unit_Metres);
        EXPECT_EQ(record->values().unit, typeBad ? OrvennaCore::Unit_BPM : OrvennaCore::Unit_Metres);
        // Other messages may be logged too; one warning that names the rejected field is enough.
        bool warned = false;
        for (const auto &line : log.lines())
            warned =
                warned || (line.type == QtWarningMsg &&
                           line.text.contains(typeBad ? QLatin1String("effectType") : QLatin1String("unit")));
        EXPECT_TRUE(warned);
    }
}

TEST_F(EffectDataLoaderTest, DispatchingFieldsFollowTheParameterGroup)
{
    effect.setTypeWithoutReset(OrvennaCore::StereoDelay);
    // The setter writes the mix of every kind that has one, while the getter used below reads only
    // the kind of the current type.
    Orvenna::Core::EffectFields::setDryWetMix(effect, 0.45f);
    EXPECT_EQ(dryWetMixes(effect), std::vector<float>(7, 0.45f));

    struct Case
    {
        EffectType type;
        float expected;
    };
    effect.reverb()->setDryWetMix(0.1f);
    effect.tenTapDelay()->setDryWetMix(0.2f);
    // After the two direct writes, the hall reads 0.1, the ten-tap delay 0.2 and the stereo delay
    // still 0.45. Types without a mix read 0. This works only because setTypeWithoutReset keeps
    // the parameters of each kind across type changes.
    for (const Case c : {Case{OrvennaCore::LargeHall, 0.1f}, Case{OrvennaCore::TenTapDelay, 0.2f},
                         Case{OrvennaCore::StereoDelay, 0.45f}, Case{OrvennaCore::Enhancer, 0.0f},
                         Case{OrvennaCore::NoEffect, 0.0f}}) {
        SCOPED_TRACE(c.type);
        effect.setTypeWithoutReset(c.type);
        EXPECT_FLOAT_EQ(Orvenna::Core::EffectFields::dryWetMix(effect), c.expected);
    }
}

TEST_F(EffectDataLoaderTest, ChangesOfAnyKindWriteTheLiveKindsValue)
{
    effect.setTypeWithoutReset(OrvennaCore::Enhancer);
    loader.load(&effect, {1, false, false});
    // With the recall flag off, this attaches snapshot S without applying it, and later changes go
    // to both the session record and the snapshot.
    loader.load(&effect, {S, false, false});
    const auto session = repository->record(&effect, 0);
    const auto snapshot = repository->record(&effect, S);

    // Changing the reverb triggers a write even though it is not the current kind, but the value
    // written is the enhancer's, which is 0 and not 0.7.
    effect.reverb()->setDryWetMix(0.7f);
    effect.enhancer()->setHighBoost(3.0f);

    for (const auto &record : {session, snapshot}) {
        EXPECT_FLOAT_EQ(record->values().dryWetMix, 0.0f) << "an enhancer has no dry/wet mix";
        // Compared with the live getter instead of 3.0, so the check still holds if the setter
        // adjusts the value.
        EXPECT_FLOAT_EQ(record->values().highBoost, effect.enhancer()->highBoost());
        EXPECT_EQ(record->values().effectType, OrvennaCore::Enhancer);
    }
}

} // namespace
