/*
 * Loads one effect through the effect loader from rows of table Effect, then checks the live
 * effect and the rows together. Each test inserts rows by SQL before the first load. Snapshot 0 is
 * the session row, and the other ids are snapshots. Checks on rows go through column(), which must
 * follow a drain() when a change came before it.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "tests/support/ModelTestDoubles.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/console/ConsoleSettings.h"
#include "assembly/scopes/ScopeManager.h"
#include "database/repositories/instances/SqlEffectRepository.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/effects/Effect.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IPhaserFx.h"
#include "recall/loaders/EffectDataLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The effect loader over the real repository of table Effect on a session file.
class EffectFileTest : public RepositoryTest::WorkerFixture
{
protected:
    void SetUp() override { open(); }

    // The name is pasted into the SQL as it stands, so it must be a column of Effect. Integer
    // columns also come back as double, hence expected values such as 29.0.
    double column(const std::string &name, int snapshotId)
    {
        return realOf("SELECT " + name + " AS v FROM Effect WHERE effectNumber = 3 AND snapshotId = " +
                      std::to_string(snapshotId));
    }

    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings =
        std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>());
    // Each of these members keeps a pointer or reference to the one above it, so the declaration
    // order is also the order they must be built in.
    Orvenna::Core::ConsoleLimitMonitor limits{settings};
    OrvennaCore::ConsoleState state{&limits};
    // Number 3 has to match effectNumber in the inserted rows and in column().
    OrvennaCore::Effect effect{3, nullptr, nullptr, &state};
    std::shared_ptr<OrvennaDatabase::SqlEffectRepository> repository =
        std::make_shared<OrvennaDatabase::SqlEffectRepository>(&database);
    // Held here as well as by the scope manager, so a test can change a scope record between two
    // loads.
    std::shared_ptr<InMemoryScopeRepository> scopes = std::make_shared<InMemoryScopeRepository>();
    Orvenna::Core::EffectDataLoader loader{repository,
                                           std::make_shared<OrvennaCore::ScopeManager>(
                                               std::make_shared<InMemoryChannelScopeRepository>(), scopes)};
};

TEST_F(EffectFileTest, StoredTypeAndParametersComeBackAndUnknownUnitsStayOut)
{
    exec("INSERT INTO Effect (id, snapshotId, effectNumber, effectType, effectType_saved, unit, unit_saved) "
         "VALUES (1, 0, 3, 21, 21, 2, 2)");
    exec("INSERT INTO Effect (id, snapshotId, effectNumber, effectType, effectType_saved, offset, "
         "offset_saved, "
         "unit, unit_saved) VALUES (2, 1, 3, 29, 29, 0.4, 0.4, 7, 7)");

    // Snapshot 2 has no row, so type 21 and unit 2 can come from the session row alone.
    loader.load(&effect, {2, true, false});
    ASSERT_EQ(effect.type(), OrvennaCore::StereoDelay);
    ASSERT_EQ(effect.delay()->unit(), OrvennaCore::Unit_Metres);

    // Row 1 supplies type 29 and offset 0.4, but its unit 7 is refused: the delay stays in metres
    // and the row is rewritten from 7 to 2.
    loader.load(&effect, {1, false, true});
    drain();
    EXPECT_EQ(effect.type(), OrvennaCore::Phaser);
    EXPECT_FLOAT_EQ(effect.phaser()->offset(), 0.4f);
    EXPECT_EQ(effect.delay()->unit(), OrvennaCore::Unit_Metres);
    EXPECT_EQ(column("effectType", 0), 29.0);
    EXPECT_EQ(column("unit", 1), 2.0) << "the row takes the live unit";

    // An edit after the recall reaches the session row and the recalled row. The tolerance covers
    // the float: 0.7f widened to double is about 0.69999999.
    effect.phaser()->setOffset(0.7f);
    drain();
    EXPECT_NEAR(column("offset", 0), 0.7, 1e-6);
    EXPECT_NEAR(column("offset", 1), 0.7, 1e-6);
}

TEST_F(EffectFileTest, ARecallThatFindsTheRecordEqualStillTakesTheStoredRecallSafeSwitch)
{
    exec("INSERT INTO Effect (id, snapshotId, effectNumber, effectType, effectType_saved) VALUES "
         "(1, 0, 3, 29, 29), (2, 1, 3, 29, 29)");
    // The first load takes the session row, the next finds the snapshot row equal to the effect.
    for (int load = 0; load < 3; ++load)
        loader.load(&effect, {1, false, true});
    ASSERT_EQ(effect.type(), OrvennaCore::Phaser);
    ASSERT_FALSE(effect.isSafeEnabled());

    // No stored effect value changes here, just the scope record, so a loader that stopped early
    // on an equal record would miss the switch.
    scopes->record(0, OrvennaCore::ScopeManager::EffectObjectKind, 3)->setScopeEnabled(true);
    loader.load(&effect, {1, false, true});
    EXPECT_TRUE(effect.isSafeEnabled());

    scopes->record(0, OrvennaCore::ScopeManager::EffectObjectKind, 3)->setScopeEnabled(false);
    loader.load(&effect, {1, false, true});
    EXPECT_FALSE(effect.isSafeEnabled());
}

} // namespace
