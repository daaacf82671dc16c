/*
 * Recalls automixer snapshots through the SQL repository and checks both the live properties and
 * the rows of the Automixer table. Row 0 belongs to the session and the other rows to snapshots.
 * Each test inserts a row for snapshot 2, loads snapshot 1 first, and then recalls snapshot 2 over
 * it. One test follows a normal recall, the other a recall while the automixer is safe.
 */
#include "tests/recall/ConsoleLoaderFixture.h"

#include "assembly/scopes/ScopeManager.h"
#include "database/repositories/instances/SqlAutomixerDataRepository.h"
#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "recall/loaders/AutomixerDataLoader.h"
#include "tests/database/repositories/RepositoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The automixer bound and recalled through the real repository on a session file.
class AutomixerRecallFileTest : public RepositoryTest::WorkerFixture
{
protected:
    // The repository got the database's address when the fixture was constructed, but the file is
    // opened here, so loads belong in the test bodies.
    void SetUp() override
    {
        state.applySessionDefaults();
        open();
    }

    // The column name goes into the SQL text as it is, so it must be a real column of the table.
    double floorOf(const char *column, int snapshotId)
    {
        return realOf(std::string("SELECT ") + column +
                      " AS v FROM Automixer WHERE snapshotId = " + std::to_string(snapshotId));
    }

    OrvennaCore::ConsoleState state{nullptr};
    Orvenna::Core::Automixer automixer{&state};
    std::shared_ptr<InMemoryScopeRepository> objectScopes = std::make_shared<InMemoryScopeRepository>();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager = std::make_shared<OrvennaCore::ScopeManager>(
        std::make_shared<InMemoryChannelScopeRepository>(), objectScopes);
    std::shared_ptr<Orvenna::Database::SqlAutomixerDataRepository> repository =
        std::make_shared<Orvenna::Database::SqlAutomixerDataRepository>(&database);
    Orvenna::Core::AutomixerDataLoader loader{repository, scopeManager};
};

TEST_F(AutomixerRecallFileTest, EditsAndRecallsReachTheFileRows)
{
    exec("INSERT INTO Automixer (id, snapshotId, mixerAEnabled, mixerAEnabled_saved, mixerBEnabled, "
         "mixerBEnabled_saved, mixerAFloor, mixerAFloor_saved, mixerBFloor, mixerBFloor_saved) VALUES "
         "(20, 2, 1, 1, 0, 0, -60.0, -60.0, -90.0, -90.0)");
    // Set before the first load, this value ends up in the row for snapshot 1, which the test does
    // not insert itself.
    automixer.mixerAFloorProperty.set(-100.0f, false, 0);
    loader.load(&automixer, {1, false, false});
    // This edit goes to snapshot 1, where -50 remains; the session row is later overwritten with
    // -90 by the recall.
    automixer.mixerBFloorProperty.set(-50.0f, false, 0);

    RecallTesting::runOnPool([&] { loader.load(&automixer, {2, false, true}); });
    // The checks below read the rows with SQL, so they have to wait until the recall has been
    // drained.
    drain();

    EXPECT_TRUE(automixer.mixerAEnabledProperty.value());
    EXPECT_FLOAT_EQ(automixer.mixerAFloorProperty.value(), -60.0f);
    EXPECT_FLOAT_EQ(automixer.mixerBFloorProperty.value(), -90.0f);
    // Snapshot 1 keeps the edit made while it was loaded; the session row follows the recall.
    EXPECT_FLOAT_EQ(floorOf("mixerBFloor", 1), -50.0f);
    EXPECT_FLOAT_EQ(floorOf("mixerAFloor", 1), -100.0f);
    EXPECT_FLOAT_EQ(floorOf("mixerAFloor", 0), -60.0f);
    EXPECT_FLOAT_EQ(floorOf("mixerBFloor", 0), -90.0f);
    EXPECT_EQ(intOf("SELECT mixerAEnabled AS v FROM Automixer WHERE snapshotId = 0"), 1);
    // One row each for the session, snapshot 1 and snapshot 2: the recall has added no duplicates.
    EXPECT_EQ(intOf("SELECT COUNT(*) AS v FROM Automixer"), 3);
}

TEST_F(AutomixerRecallFileTest, RecallSafeAutomixerWritesItsLiveValuesIntoTheRow)
{
    exec("INSERT INTO Automixer (id, snapshotId, mixerAEnabled, mixerAEnabled_saved, mixerBEnabled, "
         "mixerBEnabled_saved, mixerAFloor, mixerAFloor_saved, mixerBFloor, mixerBFloor_saved) VALUES "
         "(20, 2, 1, 1, 1, 1, -60.0, -60.0, -60.0, -60.0)");
    // This scope record makes the automixer safe, and it is set before the first load.
    objectScopes->record(0, 6, 0)->setScopeEnabled(true);
    automixer.mixerAFloorProperty.set(-100.0f, false, 0);
    loader.load(&automixer, {1, false, false});

    loader.load(&automixer, {2, false, true});
    drain();

    EXPECT_TRUE(automixer.isSafeEnabled());
    EXPECT_FALSE(automixer.mixerAEnabledProperty.value());
    // The row was inserted with a floor of -60 and mixer B on; the live values, -100 and off, have
    // replaced them.
    EXPECT_FLOAT_EQ(floorOf("mixerAFloor", 2), -100.0f);
    EXPECT_EQ(intOf("SELECT mixerBEnabled AS v FROM Automixer WHERE snapshotId = 2"), 0);
}

} // namespace
