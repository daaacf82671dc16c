/*
 * Checks that a solo channel takes its values from the session record alone, while its blocks are
 * still passed to their loaders on each load, snapshots included. The fixture builds the loader
 * over an in-memory record store and recording block loaders that write to one shared log, so a
 * test can compare both the stored values and the order of the calls. The last test swaps in real
 * block loaders to show that the blocks, too, look up and write only record 0. Several tests load
 * for the session first, since later edits are expected to reach the record bound by that load.
 */
#include "tests/recall/BlockTestRecords.h"
#include "tests/recall/ConsoleLoaderFixture.h"
#include "tests/recall/RecallTestDoubles.h"

#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "recall/loaders/EqualiserBandDataLoader.h"
#include "recall/loaders/EqualiserDataLoader.h"
#include "recall/loaders/KeyedDynamicsDataLoader.h"
#include "recall/loaders/MultiBandDynamicsDataLoader.h"
#include "recall/loaders/PanDataLoader.h"
#include "recall/loaders/SoloChannelDataLoader.h"

#include <gmock/gmock.h>

namespace {

using namespace RecallTesting;
using Orvenna::Core::SoloChannelDataLoader;
using OrvennaCore::ISoloChannel;

// A load with this id works on the record kept under id 0, which is why the tests store and read
// session values there.
constexpr quint64 SessionWide = 9999;
constexpr quint64 Snapshot = 1;

class SoloChannelLoaderTest : public ConsoleLoaderFixture
{
protected:
    template <typename Entity> std::shared_ptr<RecordingDataLoader<Entity>> recording(const char *name)
    {
        // The recorders share one log, so calls to different block loaders form a single sequence
        // that can be checked for order.
        return std::make_shared<RecordingDataLoader<Entity>>(QString::fromLatin1(name), log);
    }

    // Must stay above the loader: recording() copies this pointer while the loader's initialiser
    // runs, and members are initialised in the order they are declared. The same holds for
    // records.
    std::shared_ptr<std::vector<LoadCall>> log = std::make_shared<std::vector<LoadCall>>();
    std::shared_ptr<SoloChannelRepository> records = std::make_shared<SoloChannelRepository>();
    SoloChannelDataLoader loader{records,
                                 recording<OrvennaCore::IInput>("input"),
                                 recording<OrvennaCore::IOutput>("output"),
                                 recording<OrvennaCore::IEqualiser>("equaliser"),
                                 recording<Orvenna::Core::IPanner>("panner"),
                                 recording<OrvennaCore::IMultiBandDynamics>("multiBandDynamics"),
                                 recording<OrvennaCore::IKeyedDynamics>("keyedDynamics"),
                                 recording<OrvennaCore::IInsert>("insert"),
                                 scopeManager};
    // A plain pointer into the session's list, which needs at least one solo channel.
    ISoloChannel *solo = session->soloChannels().at(0);
};

TEST_F(SoloChannelLoaderTest, SessionRecordIsTakenWithTheChannelsOwnRules)
{
    // The stored name has 25 characters and the channel keeps the first 18, so "Cue Wedges Left
    // Side Long" becomes "Cue Wedges Left Si". Both flags are stored as true, yet the channel must
    // come out unmuted with pre-fader listen on.
    const SoloChannelValues stored{QStringLiteral("Cue Wedges Left Side Long"),
                                   Orvenna::Core::Stereo,
                                   -12.0f,
                                   true,
                                   Orvenna::Core::DynamicsFirst,
                                   OrvennaCore::MultiSolo,
                                   true};
    // With a name of 18 characters or fewer, the check on the shortened name would pass even if
    // nothing were cut.
    ASSERT_EQ(stored.name.size(), 25);
    records->store(solo, 0, stored);

    loader.load(solo, {SessionWide, false, true});

    EXPECT_EQ(solo->name(), stored.name.left(18));
    EXPECT_FALSE(solo->muted());
    EXPECT_FLOAT_EQ(solo->faderGainProperty.value(), -12.0f);
    EXPECT_EQ(solo->soloMode(), OrvennaCore::MultiSolo);
    EXPECT_TRUE(solo->preFaderListenEnabled());
    EXPECT_EQ(solo->eqDynamicsOrderProperty.value(), Orvenna::Core::DynamicsFirst);
}

TEST_F(SoloChannelLoaderTest, WithoutSessionRecordOneIsMadeFromTheLiveValues)
{
    // Set before the load, so these are the live values the new record has to be filled from; the
    // channel itself must keep them.
    solo->setName(QStringLiteral("Cue Wedges"));
    solo->faderGainProperty.set(-4.0f, false, 0);

    loader.load(solo, {SessionWide, false, true});

    EXPECT_EQ(solo->name(), QStringLiteral("Cue Wedges"));
    const auto record = records->record(solo, 0);
    // Stops the test here when no record was made, as the next lines dereference it.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->values().name, QStringLiteral("Cue Wedges"));
    EXPECT_FLOAT_EQ(record->values().gain, -4.0f);
    EXPECT_EQ(records->creates(), 1);
}

TEST_F(SoloChannelLoaderTest, SnapshotsAndMultiEditNeverTouchTheChannel)
{
    records->store(solo, 0,
                   {QStringLiteral("Cue Wedges"), Orvenna::Core::Mono, -3.0f, false,
                    Orvenna::Core::EqualiserFirst, OrvennaCore::SingleSolo, false});
    // Puts the channel on the session values and binds it to record 0. The snapshot record stored
    // next differs in each field, so a value leaking from it would show.
    loader.load(solo, {SessionWide, false, true});
    records->store(solo, Snapshot,
                   {QStringLiteral("Other"), Orvenna::Core::Stereo, 5.0f, true, Orvenna::Core::DynamicsFirst,
                    OrvennaCore::MultiSolo, true});

    // The snapshot load comes from a pool thread, so the test also covers a recall that starts
    // away from the thread the test runs on.
    runOnPool([this] { loader.load(solo, {Snapshot, false, true}); });
    loader.beginMultiEdit();
    loader.addToMultiEdit(Snapshot);
    // Changed between the start and end of a multi-edit that includes the snapshot. The new gain
    // of -8 must land in record 0, while the snapshot keeps 5 and sees no write at all.
    solo->faderGainProperty.set(-8.0f, false, 0);
    loader.endMultiEdit(Snapshot, true);

    EXPECT_EQ(solo->name(), QStringLiteral("Cue Wedges"));
    EXPECT_EQ(solo->soloMode(), OrvennaCore::SingleSolo);
    // Edits reach the session record only.
    EXPECT_FLOAT_EQ(records->record(solo, 0)->values().gain, -8.0f);
    EXPECT_FLOAT_EQ(records->record(solo, Snapshot)->values().gain, 5.0f);
    EXPECT_TRUE(records->record(solo, Snapshot)->writes().empty());
    EXPECT_THAT(records->lookups(), ::testing::Each(0u));
}

TEST_F(SoloChannelLoaderTest, BlocksAreLoadedInOrderOnEveryLoad)
{
    // Both inserts go through the same loader and so log the same name; only the entity address
    // tells the one before from the one after.
    const std::vector<std::pair<QString, const void *>> expected{
        {"input", solo->input()},
        {"output", solo->output()},
        {"equaliser", solo->equaliser()},
        {"panner", solo->panner()},
        {"insert", solo->preInsert()},
        {"insert", solo->postInsert()},
        {"multiBandDynamics", solo->multiBandDynamics()},
        {"keyedDynamics", solo->keyedDynamics()}};

    for (quint64 snapshot : {SessionWide, Snapshot}) {
        // Without this the second round would find 16 calls instead of 8 and fail on the size.
        log->clear();
        loader.load(solo, {snapshot, false, true});
        // An assertion rather than an expectation, because the loop indexes the log up to the
        // expected size.
        ASSERT_EQ(log->size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(log->at(i).loader, expected[i].first);
            EXPECT_EQ(log->at(i).entity, expected[i].second);
            EXPECT_EQ(log->at(i).snapshotId, snapshot);
        }
    }
}

TEST_F(SoloChannelLoaderTest, BlocksAreBoundToTheirSessionRecordsOnly)
{
    auto pans = std::make_shared<PanRepository>();
    auto equalisers = std::make_shared<EqualiserRepository>();
    auto bands = std::make_shared<EqualiserBandRepository>();
    auto multiBand = std::make_shared<MultiBandDynamicsRepository>();
    auto keyed = std::make_shared<KeyedDynamicsRepository>();
    // One processor loader and one passband loader serve several block loaders, here as recorders
    // because only the records of the blocks above them are under test.
    auto processors = recording<OrvennaCore::IDynamicsProcessor>("processor");
    auto passbands = recording<OrvennaCore::IPassband>("passband");
    SoloChannelDataLoader withBlocks{
        records,
        recording<OrvennaCore::IInput>("input"),
        recording<OrvennaCore::IOutput>("output"),
        std::make_shared<Orvenna::Core::EqualiserDataLoader>(
            equalisers, std::make_shared<Orvenna::Core::EqualiserBandDataLoader>(bands, scopeManager),
            passbands, scopeManager),
        std::make_shared<Orvenna::Core::PanDataLoader>(pans, scopeManager),
        std::make_shared<Orvenna::Core::MultiBandDynamicsDataLoader>(multiBand, processors, passbands,
                                                                     scopeManager),
        std::make_shared<Orvenna::Core::KeyedDynamicsDataLoader>(keyed, processors, passbands, scopeManager),
        recording<OrvennaCore::IInsert>("insert"),
        scopeManager};

    withBlocks.load(solo, {SessionWide, false, true});
    // Stored after the session load and with a balance of 0.9, so the later checks can tell the
    // two records apart.
    pans->store(solo->panner(), Snapshot, {0.9f, 0.9f, 0.0f});
    // The lambda refers to locals of this test, so the job has to be finished before the test
    // returns.
    runOnPool([&] { withBlocks.load(solo, {Snapshot, false, true}); });
    // Edited after the snapshot load on purpose: if that load had bound the panner to its own
    // record, -0.5 would replace the 0.9 there instead of reaching record 0.
    solo->panner()->balanceProperty.set(-0.5f, false, 0);
    solo->equaliser()->bands().at(0)->gainProperty.set(5.0f, false, 0);

    EXPECT_FLOAT_EQ(pans->record(solo->panner(), 0)->values().balance, -0.5f);
    EXPECT_FLOAT_EQ(pans->record(solo->panner(), Snapshot)->values().balance, 0.9f);
    EXPECT_FLOAT_EQ(bands->record(solo->equaliser()->bands().at(0), 0)->values().gain, 5.0f);
    EXPECT_THAT(pans->lookups(), ::testing::Each(0u));
    EXPECT_THAT(equalisers->lookups(), ::testing::Each(0u));
    EXPECT_THAT(bands->lookups(), ::testing::Each(0u));
    EXPECT_THAT(multiBand->lookups(), ::testing::Each(0u));
    EXPECT_THAT(keyed->lookups(), ::testing::Each(0u));
    // Each() also holds for an empty list, so these two lines make sure that the band and
    // multi-band lookups took place at all.
    EXPECT_FALSE(bands->lookups().empty());
    EXPECT_FALSE(multiBand->lookups().empty());
}

} // namespace
