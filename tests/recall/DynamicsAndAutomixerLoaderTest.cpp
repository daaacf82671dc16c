/*
 * Checks how the loaders for the multi-band dynamics, keyed dynamics and automixer blocks recall a
 * stored snapshot. A fixture sets live values, the test loads once to bind the block, stores
 * different values under a second snapshot id, then loads again with the recall flag set.
 * Afterwards the live properties and the stored record must agree: both hold the stored values
 * when the block is in scope, both hold the live ones when it is not. Recording doubles log the
 * calls made for nested processors and passbands, and records log field accesses, so order is
 * checked as well as outcome.
 */
#include "tests/recall/BlockTestRecords.h"
#include "tests/recall/ConsoleLoaderFixture.h"
#include "tests/recall/RecallTestDoubles.h"

#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IPassband.h"
#include "model/channels/IInputChannel.h"
#include "recall/loaders/AutomixerDataLoader.h"
#include "recall/loaders/KeyedDynamicsDataLoader.h"
#include "recall/loaders/MultiBandDynamicsDataLoader.h"

#include <gmock/gmock.h>

namespace {

using namespace RecallTesting;
using Orvenna::Core::AutomixerDataLoader;
using Orvenna::Core::KeyedDynamicsDataLoader;
using Orvenna::Core::MultiBandDynamicsDataLoader;
using OrvennaCore::IChannelLoadScopeData;
using OrvennaCore::IDynamicsProcessor;
using OrvennaCore::IPassband;

// The tests load Bound with the recall flag off before they recall the other id, so the load under
// test is not the block's first one. The two ids must stay different.
constexpr quint64 Bound = 1;
constexpr quint64 Recalled = 2;
constexpr int AutomixerKind = 6;

// Live and stored values differ in each field a test compares, so a field that was not recalled
// cannot pass by chance. The multi-band pair shares false in its last field, which the multi-band
// checks leave out.
const DynamicsValues LiveMultiBand{true, OrvennaCore::MultiBandMode, false};
const DynamicsValues StoredMultiBand{false, OrvennaCore::CompressorMode, false};
const DynamicsValues LiveKeyed{true, OrvennaCore::GateMode, true};
const DynamicsValues StoredKeyed{false, OrvennaCore::DuckerMode, false};

class DynamicsLoaderTest : public ConsoleLoaderFixture
{
protected:
    // Live values are in place before any loader runs, so the binding load in each test finds them
    // on the channel.
    DynamicsLoaderTest()
    {
        channel = session->inputChannels().at(2);
        OrvennaCore::IMultiBandDynamics *multiBand = channel->multiBandDynamics();
        multiBand->enabledProperty.set(LiveMultiBand.enabled, false, 0);
        multiBand->modeProperty.set(OrvennaCore::MultiBandDynamicsMode(LiveMultiBand.mode), false, 0);
        OrvennaCore::IKeyedDynamics *keyed = channel->keyedDynamics();
        keyed->enabledProperty.set(LiveKeyed.enabled, false, 0);
        keyed->modeProperty.set(OrvennaCore::KeyedDynamicsMode(LiveKeyed.mode), false, 0);
        keyed->sideChainEnabledProperty.set(LiveKeyed.sideChainEnabled, false, 0);
    }

    // One log serves both doubles, so calls for processors and passbands form a single sequence
    // whose order can be compared. It is declared first because members are initialised in
    // declaration order and the doubles take it in their initialisers.
    std::shared_ptr<std::vector<LoadCall>> log = std::make_shared<std::vector<LoadCall>>();
    std::shared_ptr<RecordingDataLoader<IDynamicsProcessor>> processors =
        std::make_shared<RecordingDataLoader<IDynamicsProcessor>>(QStringLiteral("processor"), log);
    std::shared_ptr<RecordingDataLoader<IPassband>> passbands =
        std::make_shared<RecordingDataLoader<IPassband>>(QStringLiteral("passband"), log);
    std::shared_ptr<MultiBandDynamicsRepository> multiBandRecords =
        std::make_shared<MultiBandDynamicsRepository>();
    std::shared_ptr<KeyedDynamicsRepository> keyedRecords = std::make_shared<KeyedDynamicsRepository>();
    MultiBandDynamicsDataLoader multiBandLoader{multiBandRecords, processors, passbands, scopeManager};
    KeyedDynamicsDataLoader keyedLoader{keyedRecords, processors, passbands, scopeManager};
    OrvennaCore::IInputChannel *channel = nullptr;
};

struct ScopeCase
{
    const char *name;
    bool multiBandFlag;
    bool keyedFlag;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ScopeCase &c, std::ostream *out)
{
    *out << c.name;
}

// WithParamInterface adds only the parameter. The fixture already derives from the test base
// class, and TestWithParam would bring in a second one.
class DynamicsScopeTest : public DynamicsLoaderTest, public ::testing::WithParamInterface<ScopeCase>
{
};

TEST_P(DynamicsScopeTest, EachBlockFollowsItsFlagAndItsParts)
{
    const ScopeCase &c = GetParam();
    OrvennaCore::IMultiBandDynamics *multiBand = channel->multiBandDynamics();
    OrvennaCore::IKeyedDynamics *keyed = channel->keyedDynamics();
    // Both blocks come from the same channel, so the number read from one addresses the scope
    // flags of both.
    const quint16 number = multiBand->channelNumber();
    setChannelFlag(0, number, &IChannelLoadScopeData::setLoadMultibandDynamicsData, c.multiBandFlag);
    setChannelFlag(0, number, &IChannelLoadScopeData::setLoadKeyedDynamicsData, c.keyedFlag);
    multiBandLoader.load(multiBand, {Bound, false, false});
    keyedLoader.load(keyed, {Bound, false, false});
    multiBandRecords->store(multiBand, Recalled, StoredMultiBand);
    keyedRecords->store(keyed, Recalled, StoredKeyed);
    // Discards what the two binding loads logged, leaving only the recall to be counted below.
    log->clear();

    // The lambda uses the test's locals by reference and the checks follow directly, so this
    // relies on runOnPool returning only when the work is done.
    runOnPool([&] {
        multiBandLoader.load(multiBand, {Recalled, false, true});
        keyedLoader.load(keyed, {Recalled, false, true});
    });

    // A set flag lets the recall through. With MultiBandCleared the block keeps enabled = true and
    // MultiBandMode, and the record for snapshot 2, stored as false and CompressorMode, is
    // overwritten with those live values.
    const DynamicsValues &multiBandExpected = c.multiBandFlag ? StoredMultiBand : LiveMultiBand;
    EXPECT_EQ(multiBand->enabledProperty.value(), multiBandExpected.enabled);
    EXPECT_EQ(int(multiBand->modeProperty.value()), multiBandExpected.mode);
    EXPECT_EQ(multiBandRecords->record(multiBand, Recalled)->values().enabled, multiBandExpected.enabled);
    EXPECT_EQ(multiBandRecords->record(multiBand, Recalled)->values().mode, multiBandExpected.mode);

    const DynamicsValues &keyedExpected = c.keyedFlag ? StoredKeyed : LiveKeyed;
    EXPECT_EQ(keyed->enabledProperty.value(), keyedExpected.enabled);
    EXPECT_EQ(int(keyed->modeProperty.value()), keyedExpected.mode);
    EXPECT_EQ(keyed->sideChainEnabledProperty.value(), keyedExpected.sideChainEnabled);
    const DynamicsValues keyedRecord = keyedRecords->record(keyed, Recalled)->values();
    EXPECT_EQ(keyedRecord.enabled, keyedExpected.enabled);
    EXPECT_EQ(keyedRecord.mode, keyedExpected.mode);
    EXPECT_EQ(keyedRecord.sideChainEnabled, keyedExpected.sideChainEnabled);

    // Processors and passbands are loaded whatever the blocks' flags, each with the caller's context.
    ASSERT_EQ(log->size(), 6u);
    // Six calls are three processors and a passband from the multi-band block, then one processor
    // and a passband from the keyed block. The size is asserted first because the loop indexes the
    // log by position.
    const std::vector<const void *> order{multiBand->firstProcessor(), multiBand->secondProcessor(),
                                          multiBand->thirdProcessor(), multiBand->passband(),
                                          keyed->processor(),          keyed->passband()};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(log->at(i).entity, order[i]) << i;
        EXPECT_EQ(log->at(i).snapshotId, Recalled);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, DynamicsScopeTest,
                         ::testing::Values(ScopeCase{"BothInScope", true, true},
                                           ScopeCase{"MultiBandCleared", false, true},
                                           ScopeCase{"KeyedCleared", true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DynamicsLoaderTest, RecallSetsTheSwitchFirst)
{
    OrvennaCore::IKeyedDynamics *keyed = channel->keyedDynamics();
    keyedLoader.load(keyed, {Bound, false, false});
    const auto stored = keyedRecords->store(keyed, Recalled, StoredKeyed);

    keyedLoader.load(keyed, {Recalled, false, true});

    const auto accesses = stored->accesses();
    ASSERT_FALSE(accesses.empty());
    // Entries are C strings, so they are turned into std::string to compare text rather than
    // pointers.
    EXPECT_EQ(std::string(accesses.front()), "enabled");
    // Gives the index of the first access to a field, or the length of the list when the field is
    // not in it.
    const auto firstOf = [&](const char *field) {
        return std::find_if(accesses.begin(), accesses.end(),
                            [&](const char *access) { return std::string(access) == field; }) -
               accesses.begin();
    };
    EXPECT_LT(firstOf("enabled"), firstOf("mode"));
    EXPECT_LT(firstOf("mode"), firstOf("sideChainEnabled"));
}

class AutomixerLoaderTest : public ConsoleLoaderFixture
{
protected:
    AutomixerLoaderTest()
    {
        automixer->mixerAEnabledProperty.set(true, false, 0);
        automixer->mixerBEnabledProperty.set(false, false, 0);
        automixer->mixerAFloorProperty.set(-60.0f, false, 0);
        automixer->mixerBFloorProperty.set(-70.0f, false, 0);
    }

    // Not owned: the assembly in the base fixture holds the automixer and outlives this class's
    // members.
    Orvenna::Core::IAutomixer *automixer = assembly.automixer.get();
    std::shared_ptr<AutomixerRepository> records = std::make_shared<AutomixerRepository>();
    AutomixerDataLoader loader{records, scopeManager};
};

// The first two flags are inputs and the last two are expected results. A set object scope flag
// keeps the automixer out of the recall, the reverse of the channel flags above. Only the
// automixer's own record also makes it report safe; the type-wide one blocks the recall and leaves
// isSafeEnabled false.
struct AutomixerCase
{
    const char *name;
    bool ownRecord;
    bool typeWide;
    bool safe;
    bool recalled;
};

// Must stay in the namespace of AutomixerCase, where the test library finds it by
// argument-dependent lookup.
void PrintTo(const AutomixerCase &c, std::ostream *out)
{
    *out << c.name;
}

class AutomixerScopeTest : public AutomixerLoaderTest, public ::testing::WithParamInterface<AutomixerCase>
{
};

TEST_P(AutomixerScopeTest, ScopeRecordsDecideTheFourValues)
{
    const AutomixerCase &c = GetParam();
    setObjectScope(AutomixerKind, 0, c.ownRecord);
    setObjectScope(AutomixerKind, 0, c.typeWide, true);
    loader.load(automixer, {Bound, false, false});
    // Repeats the values set in the fixture's constructor, so the two have to be changed together.
    const AutomixerValues live{true, false, -60.0f, -70.0f};
    const AutomixerValues stored{false, true, -90.0f, -45.0f};
    records->store(automixer, Recalled, stored);

    runOnPool([&] { loader.load(automixer, {Recalled, false, true}); });

    // The same expectation covers live values and record. With NoneSet, floor A goes from -60 to
    // the stored -90; with either record set it stays at -60 and the snapshot's -90 becomes -60.
    const AutomixerValues &expected = c.recalled ? stored : live;
    EXPECT_EQ(automixer->isSafeEnabled(), c.safe);
    EXPECT_EQ(automixer->mixerAEnabledProperty.value(), expected.mixerAEnabled);
    EXPECT_EQ(automixer->mixerBEnabledProperty.value(), expected.mixerBEnabled);
    EXPECT_FLOAT_EQ(automixer->mixerAFloorProperty.value(), expected.mixerAFloor);
    EXPECT_FLOAT_EQ(automixer->mixerBFloorProperty.value(), expected.mixerBFloor);
    const AutomixerValues record = records->record(automixer, Recalled)->values();
    EXPECT_EQ(record.mixerAEnabled, expected.mixerAEnabled);
    EXPECT_EQ(record.mixerBEnabled, expected.mixerBEnabled);
    EXPECT_FLOAT_EQ(record.mixerAFloor, expected.mixerAFloor);
    EXPECT_FLOAT_EQ(record.mixerBFloor, expected.mixerBFloor);
}

INSTANTIATE_TEST_SUITE_P(Records, AutomixerScopeTest,
                         ::testing::Values(AutomixerCase{"NoneSet", false, false, false, true},
                                           AutomixerCase{"OwnRecordMakesItSafe", true, false, true, false},
                                           AutomixerCase{"TypeWideRecord", false, true, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AutomixerLoaderTest, RecallOrderIsSwitchesThenFloors)
{
    loader.load(automixer, {Bound, false, false});
    const auto stored = records->store(automixer, Recalled, {false, true, -90.0f, -45.0f});

    loader.load(automixer, {Recalled, false, true});

    // Keeps the first access to each field and drops repeats, so A, B, A becomes A, B. ElementsAre
    // then requires exactly these four names in this order.
    std::vector<std::string> reads;
    for (const char *field : stored->accesses())
        if (std::find(reads.begin(), reads.end(), field) == reads.end())
            reads.emplace_back(field);
    EXPECT_THAT(reads,
                ::testing::ElementsAre("mixerAEnabled", "mixerBEnabled", "mixerAFloor", "mixerBFloor"));
}

} // namespace
