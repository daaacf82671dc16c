/*
 * Runs the input-channel loader against rows of table Channel and checks both the live channel and
 * what is written back. A test inserts a session row (snapshotId 0) and snapshot rows, loads the
 * channel once to bind it to the session values, then recalls a snapshot and compares. Changes to
 * the channel flow back to the rows, so drain() has to come before a column is read or statements
 * are counted. Fades gather in crossfades, where a test advances them by hand or puts the end
 * value in place itself.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "tests/recall/RecallTestDoubles.h"
#include "tests/support/ChannelAssembly.h"

#include "tests/assembly/InMemoryGangRepository.h"

#include "assembly/gangs/GangManager.h"
#include "assembly/scopes/ScopeManager.h"
#include "database/IdentityProvider.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IValvix.h"
#include "recall/loaders/InputChannelDataLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using OrvennaCore::IInputChannel;

// The input-channel loader over the real repository of table Channel on a session file.
class InputChannelFileTest : public RepositoryTest::WorkerFixture
{
protected:
    InputChannelFileTest() : state(nullptr), automixer(std::make_shared<Orvenna::Core::Automixer>(&state))
    {
        assembly.busFactory->createBuses(&parent);
        auto *builder = assembly.builderFactory.createInputChannelBuilder(&parent);
        // Number 1 has to agree with the channelNumber of the inserted rows and with the filter in
        // column(), or the checks would look at rows of another channel.
        channel = assembly.channelFactory.createInputChannel(builder, 1, &state, automixer, &parent);
    }

    // The fixture's members are built before SetUp runs, so the repository receives the address of
    // database before open() is called.
    void SetUp() override { open(); }

    // The name is pasted into the SQL as it stands, so it must be a column of Channel that can be
    // read as a number. Call drain() first, or a write still under way may be missed.
    double column(const std::string &name, int snapshotId)
    {
        return realOf("SELECT " + name +
                      " AS v FROM Channel WHERE type = 0 AND channelNumber = 1 AND snapshotId = " +
                      std::to_string(snapshotId));
    }

    TestSupport::ChannelAssembly assembly;
    OrvennaCore::ConsoleState state;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer;
    QObject parent;
    IInputChannel *channel = nullptr;
    // A recall of snapshot 1 as the snapshot manager asks it.
    void recallOne() { loader.load(channel, {1, false, true}); }

    // Session and snapshot 1 store the same values, snapshot 1 with a fade time; the channel
    // takes them and the first recall leaves it as snapshot 1 stores it.
    void recallEqualRecords()
    {
        exec("INSERT INTO Channel (id, snapshotId, channelNumber, type, name, name_saved, gain, gain_saved, "
             "mute, mute_saved, soloTargetBus, soloTargetBus_saved, faderCrossfade) VALUES "
             "(1, 0, 1, 0, 'Vox', 'Vox', -10.0, -10.0, 0, 0, 1, 1, 1000), "
             "(2, 1, 1, 0, 'Vox', 'Vox', -10.0, -10.0, 0, 0, 1, 1, 1000)");
        recallOne();
        recallOne();
        // A failed ASSERT leaves this helper but not the calling test, which would then go on
        // without the drain.
        ASSERT_FLOAT_EQ(channel->faderGain(), -10.0f);
        drain();
    }

    std::shared_ptr<OrvennaDatabase::SqlInputChannelRepository> repository =
        std::make_shared<OrvennaDatabase::SqlInputChannelRepository>(
            &database, std::make_shared<Orvenna::Database::IdentityProvider>("Channel", &database));
    std::shared_ptr<InMemoryChannelScopeRepository> channelScopes =
        std::make_shared<InMemoryChannelScopeRepository>();
    std::shared_ptr<RecallTesting::CollectingCrossfadeManager> crossfades =
        std::make_shared<RecallTesting::CollectingCrossfadeManager>();
    std::shared_ptr<std::vector<RecallTesting::LoadCall>> log =
        std::make_shared<std::vector<RecallTesting::LoadCall>>();
    // Declared last because its initialiser uses the repository, log, scopes, crossfades and state
    // above. The block loaders passed in are recording doubles, so these tests turn on the
    // channel's own fields.
    Orvenna::Core::InputChannelDataLoader loader{
        repository,
        RecallTesting::recordingBlockLoaders(
            RecallTesting::recordingLoader<OrvennaCore::IInput>("input", log), log,
            std::make_shared<OrvennaCore::GangManager>(
                std::make_shared<GangTesting::InMemoryGangRepository>(), &state)),
        std::make_shared<OrvennaCore::ScopeManager>(channelScopes,
                                                    std::make_shared<InMemoryScopeRepository>()),
        crossfades};
};

// Contrasts two kinds of write: a user's mute goes to the session row and the loaded snapshot's
// row, while a fade's steps go to the session row and leave the snapshot's stored gain as the
// target.
TEST_F(InputChannelFileTest, UserChangesReachBothRowsAndFadeStepsTheSessionRowOnly)
{
    exec("INSERT INTO Channel (id, snapshotId, channelNumber, type, gain, gain_saved, mute, mute_saved) "
         "VALUES "
         "(1, 0, 1, 0, 0.0, 0.0, 0, 0), (2, 1, 1, 0, -10.0, -10.0, 0, 0)");
    exec("UPDATE Channel SET faderCrossfade = 1000 WHERE id = 2");
    // The first load takes the session row, hence gain 0.0 and not the -10.0 of the snapshot it
    // names.
    loader.load(channel, {1, true, false});
    ASSERT_FLOAT_EQ(channel->faderGain(), 0.0f);

    channel->setMuted(true);
    drain();
    EXPECT_EQ(column("mute", 0), 1.0);
    EXPECT_EQ(column("mute", 1), 1.0);

    // The second load is a real recall, and the fade time on row 2 turns its gain change into a
    // fade.
    loader.load(channel, {1, true, false});
    ASSERT_EQ(crossfades->fades.size(), 1u);
    // Halfway through 1000, the fade from 0.0 to -10.0 stands at -5.0. The false result means it
    // has not ended; advance(1000) below returns true.
    EXPECT_FALSE(crossfades->fades[0]->advance(500));
    drain();
    EXPECT_FLOAT_EQ(channel->faderGain(), -5.0f);
    EXPECT_DOUBLE_EQ(column("gain", 0), -5.0);
    EXPECT_DOUBLE_EQ(column("gain", 1), -10.0);

    EXPECT_TRUE(crossfades->fades[0]->advance(1000));
    drain();
    EXPECT_DOUBLE_EQ(column("gain", 0), -10.0);
    EXPECT_DOUBLE_EQ(column("gain", 1), -10.0);
}

TEST_F(InputChannelFileTest, ARecallOfARecordEqualToTheLiveValuesFadesNothingAndWritesNoRow)
{
    recallEqualRecords();
    // The setup may have left fades of its own, so the test compares with this count rather than
    // with zero. Tracing likewise starts after the setup, which keeps its statements out of the
    // count.
    const std::size_t fades = crossfades->fades.size();
    traceStatements();

    recallOne();
    recallOne();
    drain();

    EXPECT_EQ(crossfades->fades.size(), fades);
    EXPECT_EQ(tracedCount("UPDATE Channel"), 0);
    EXPECT_FLOAT_EQ(channel->faderGain(), -10.0f);
    EXPECT_EQ(channel->name(), QStringLiteral("Vox"));
}

// Each change made after a recall that found the records equal must be undone by the next recall
// of the same snapshot, as a recall that visits every field would.
TEST_F(InputChannelFileTest, ALiveChangeAfterAnEqualRecallIsRecalledAway)
{
    // The same channel serves all the entries, so each round relies on the one before having
    // brought name, mute and gain back to the stored values.
    const std::vector<std::pair<const char *, std::function<void(IInputChannel &)>>> changes{
        {"mute", [](IInputChannel &live) { live.setMuted(true); }},
        {"name", [](IInputChannel &live) { live.setName(QStringLiteral("Gtr")); }},
        {"fader", [](IInputChannel &live) { live.setFaderGain(-3.0f); }},
        {"fade step",
         [](IInputChannel &live) {
             // Sets the gain with the origin of a loaded value, a different route from
             // setFaderGain, so the loader must notice this change too.
             live.faderGainProperty.set(-3.0f, false, Orvenna::Common::LoadedOrigin);
         }},
    };
    recallEqualRecords();
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        change(*channel);
        recallOne();
        // The fade the recall started ends at the stored gain.
        channel->faderGainProperty.set(-10.0f, false, Orvenna::Common::LoadedOrigin);
        drain();
        EXPECT_FALSE(channel->muted());
        EXPECT_EQ(channel->name(), QStringLiteral("Vox"));
        EXPECT_FLOAT_EQ(channel->faderGain(), -10.0f);
        // A live change can reach the snapshot's row as well as the session's, so undoing it on
        // the channel alone would not be enough.
        EXPECT_EQ(column("mute", 1), 0.0);
        EXPECT_EQ(column("mute", 0), 0.0);
        EXPECT_DOUBLE_EQ(column("gain", 1), -10.0);
        EXPECT_DOUBLE_EQ(column("gain", 0), -10.0);
        // Found equal by the next recall, the one after has nothing to do.
        recallOne();
        // Drops the fades of earlier recalls, so that the check below sees just the last one.
        crossfades->fades.clear();
        recallOne();
        EXPECT_TRUE(crossfades->fades.empty());
    }
}

// The channel stays untouched here and the record moves instead, so having once found the two
// equal must not make the loader skip a later recall.
TEST_F(InputChannelFileTest, ARecordChangedAfterAnEqualRecallIsRecalled)
{
    recallEqualRecords();
    const auto record = repository->find(channel, 1, true);
    ASSERT_NE(record, nullptr);

    // An edit kept in memory reaches the channel only by a recall that keeps values.
    record->setName(QStringLiteral("Keys"));
    loader.load(channel, {1, true, true});
    EXPECT_EQ(channel->name(), QStringLiteral("Keys"));

    // A saved edit reaches it by every recall.
    record->setMute(true);
    // Turns the record's present values into its saved ones. That covers the earlier name as well
    // as the mute, which is why "Keys" survives a recall that keeps no values.
    repository->snapshotSaved(1);
    recallOne();
    EXPECT_TRUE(channel->muted());
    EXPECT_EQ(channel->name(), QStringLiteral("Keys"));
}

// Snapshots 1 and 2 differ in mute alone, so switching between them should cost one UPDATE, the
// session row's mute, and leave name and gain alone.
TEST_F(InputChannelFileTest, RecallsOfSnapshotsThatDifferInOneFieldChangeThatFieldAndItsSessionRow)
{
    recallEqualRecords();
    exec(
        "INSERT INTO Channel (id, snapshotId, channelNumber, type, name, name_saved, gain, gain_saved, mute, "
        "mute_saved, soloTargetBus, soloTargetBus_saved, faderCrossfade) VALUES "
        "(3, 2, 1, 0, 'Vox', 'Vox', -10.0, -10.0, 1, 1, 1, 1, 1000)");
    traceStatements();

    // Snapshot 2 comes first because the setup leaves the channel at snapshot 1; recalling 1 first
    // would change nothing and give 0 updates instead of 1. Later rounds repeat the switch with
    // records that were already recalled.
    for (int round = 0; round < 3; ++round) {
        for (const quint64 snapshot : {2, 1}) {
            SCOPED_TRACE(snapshot);
            // The traced count keeps growing over the loop, so each recall is judged by the
            // difference.
            const int updates = tracedCount("UPDATE Channel");
            loader.load(channel, {snapshot, false, true});
            drain();
            EXPECT_EQ(channel->muted(), snapshot == 2);
            EXPECT_FLOAT_EQ(channel->faderGain(), -10.0f);
            EXPECT_EQ(channel->name(), QStringLiteral("Vox"));
            EXPECT_EQ(column("mute", 0), snapshot == 2 ? 1.0 : 0.0);
            EXPECT_EQ(column("mute", int(snapshot)), snapshot == 2 ? 1.0 : 0.0);
            EXPECT_EQ(tracedCount("UPDATE Channel") - updates, 1);
        }
    }
}

// With mute out of scope the data runs the other way: the live value stays and is written into the
// snapshot's row.
TEST_F(InputChannelFileTest, AFieldOutsideTheScopeTakesTheLiveValueAtEveryRecall)
{
    recallEqualRecords();
    // Switched off after the equal recalls, so the loader also has to respect a scope that changes
    // between recalls of one snapshot.
    channelScopes->record(0, channel->channelType(), 1)->setLoadChannelMuteData(false);

    channel->setMuted(true);
    recallOne();
    recallOne();
    drain();

    EXPECT_TRUE(channel->muted());
    EXPECT_EQ(column("mute", 1), 1.0);
    // The saved column keeps 0 while mute holds 1. That saved value is what the recall at the end
    // brings back once mute is in scope again.
    EXPECT_EQ(column("mute_saved", 1), 0.0);

    // Back in scope, the stored mute is recalled again.
    channelScopes->record(0, channel->channelType(), 1)->setLoadChannelMuteData(true);
    recallOne();
    EXPECT_FALSE(channel->muted());
}

} // namespace
