/*
 * Tests that the scope repositories look up a load-scope record, create it with defaults when the
 * file has none, and write flag changes back through the database worker. Records are handed out
 * as weak pointers, which the tests lock to use. Statements are recorded as they are handed over,
 * so `database.writes` can be checked at once, while `ints` reads the table itself and follows a
 * `drain` where earlier writes matter. The last two tests switch session files to check that
 * records and ids follow the open file.
 */
#include "tests/database/RepositoryTestSupport.h"

#include "model/ILoadScope.h"
#include "model/records/IChannelLoadScopeData.h"

#include <gtest/gtest.h>

using namespace DatabaseTest;
using namespace Orvenna::Database;

namespace {

using ScopeRepositoryTest = RepositoryFixture;

TEST_F(ScopeRepositoryTest, FirstChannelLookupReadsTheTableOnceAndInsertsOneRecordWithEveryFlagSet)
{
    const auto first = repositories.channelScopes->channelScope(0, 1).lock();
    const auto second = repositories.channelScopes->channelScope(0, 1).lock();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(database.loads("SELECT * FROM ChannelLoadScope"), 1);

    const auto inserts = database.writes("INSERT INTO ChannelLoadScope");
    ASSERT_EQ(inserts.size(), 1u);
    int flagsSet = 0;
    // `rfind(":load", 0) == 0` is a prefix test: it matches only at position 0, so the id and the
    // key columns are not counted.
    for (const auto &parameter : inserts[0].bindings.parameters())
        flagsSet += parameter.first.rfind(":load", 0) == 0 && parameter.second.toBool() ? 1 : 0;
    EXPECT_EQ(flagsSet, 21);
    drain();
    // Each flag is stored as 0 or 1, so the sum reaches 21 only if every one of the listed columns
    // is set in the row.
    EXPECT_EQ(
        ints(
            "SELECT loadChannelStereoData + loadChannelInputRouteData + loadChannelNameData +"
            " loadChannelMuteData + loadChannelGainData + loadChannelOutputRouteData + loadBusModeData +"
            " loadControlGroupMemberData + loadInputTrimData + loadInputDelayData +"
            " loadInputBalanceAndWitdthData + loadValvixData + loadPreInsertData + loadPostInsertData +"
            " loadBusGroupSendData + loadBusAuxSendData + loadPanData + loadFilterData + loadEqualiserData +"
            " loadMultibandDynamicsData + loadKeyedDynamicsData FROM ChannelLoadScope WHERE scopeType = 0 AND"
            " channelType = 0 AND channelNumber = 1"),
        std::vector<std::int64_t>{21});
}

// A record for channel 0 of type 2 and the record for type 2 as a whole must not be merged. They
// differ in `scopeType`, 0 against 1, so four lookups give four records and two inserts per table.
TEST_F(ScopeRepositoryTest, ChannelAndChannelTypeRecordsAreApart)
{
    const auto own = repositories.channelScopes->channelScope(2, 0).lock();
    const auto kind = repositories.channelScopes->channelTypeScope(2).lock();
    const auto object = repositories.scopes->objectScope(4, 0).lock();
    const auto objectKind = repositories.scopes->objectTypeScope(4).lock();
    EXPECT_NE(own, kind);
    EXPECT_NE(object, objectKind);
    EXPECT_EQ(own->scopeType(), 0);
    EXPECT_EQ(kind->scopeType(), 1);
    EXPECT_EQ(objectKind->scopeType(), 1);
    EXPECT_FALSE(objectKind->scopeEnabled());
    EXPECT_EQ(database.writes("INSERT INTO ChannelLoadScope").size(), 2u);
    EXPECT_EQ(database.writes("INSERT INTO Scope").size(), 2u);
}

TEST_F(ScopeRepositoryTest, AFlagChangeQueuesOneUpdateAndAnEqualValueNone)
{
    const auto scope = repositories.channelScopes->channelScope(0, 3).lock();
    const auto object = repositories.scopes->objectScope(1, 2).lock();
    // Drops the two inserts from the record of statements, so the checks below see only what the
    // setters cause.
    database.clear();

    // Both values equal the defaults of a new record, where load flags are true and `scopeEnabled`
    // is false, so neither call may queue an update.
    scope->setLoadPanData(true);
    object->setScopeEnabled(false);
    EXPECT_TRUE(database.writes("UPDATE").empty());

    scope->setLoadPanData(false);
    object->setScopeEnabled(true);
    const auto updates = database.writes("UPDATE ChannelLoadScope");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].bindings.key(), boundValue(updates[0].bindings, ":id").toULongLong());
    EXPECT_EQ(database.writes("UPDATE Scope").size(), 1u);
}

// Holding the worker keeps all three changes waiting together. The equaliser flag goes false and
// then true again, the filter flag stays false, so the stored row gives 1 * 10 + 0 = 10.
TEST_F(ScopeRepositoryTest, ThreeChangesBeforeTheWorkerRunsEndAsTheLastValues)
{
    const auto scope = repositories.channelScopes->channelScope(0, 4).lock();
    drain();
    Latch latch;
    auto held = worker.load(
        "SELECT 1", [](const SqLiteRow &) {}, [&latch] { latch.wait(); });
    latch.waitUntilEntered();
    scope->setLoadEqualiserData(false);
    scope->setLoadFilterData(false);
    scope->setLoadEqualiserData(true);
    latch.release();
    held.get();
    drain();
    EXPECT_EQ(
        ints("SELECT loadEqualiserData * 10 + loadFilterData FROM ChannelLoadScope WHERE channelNumber = 4"),
        std::vector<std::int64_t>{10});
}

TEST_F(ScopeRepositoryTest, StoredRecordsAreFoundInQueryOrderAndKeepWritingBack)
{
    // Rows 5 and 6 share one key. The lookup must take row 5, the first in query order, whose pan
    // flag is 0.
    seed("INSERT INTO ChannelLoadScope (id, scopeType, channelType, channelNumber, loadPanData) VALUES"
         " (5, 0, 0, 7, 0), (6, 0, 0, 7, 1);"
         "INSERT INTO Scope (id, scopeType, objectType, objectIdentifier, scopeEnabled) VALUES (9, 1, 3, 0, "
         "1)");
    const auto found = repositories.channelScopes->channelScope(0, 7).lock();
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->loadPanData());
    EXPECT_TRUE(repositories.scopes->objectTypeScope(3).lock()->scopeEnabled());
    EXPECT_TRUE(database.writes("INSERT").empty());

    found->setLoadPanData(true);
    drain();
    // Row 5 has changed from 0 to 1 and row 6 was 1 from the start, so a write to the wrong row
    // would leave a 0 here.
    EXPECT_EQ(ints("SELECT loadPanData FROM ChannelLoadScope ORDER BY id"),
              (std::vector<std::int64_t>{1, 1}));
}

TEST_F(ScopeRepositoryTest, AfterReopeningOnAnotherFileLookupsReadItAndIdsFollowItsLargest)
{
    const auto before = repositories.channelScopes->channelScope(0, 1);
    const std::string other = sessionFile(
        "other.session",
        "INSERT INTO ChannelLoadScope (id, scopeType, channelType, channelNumber, loadChannelMuteData)"
        " VALUES (40, 0, 0, 1, 0)");
    // Waiting for the load matters: only after it are the old records gone and the lookups
    // answered from the other file.
    worker.loadSessionFile(other).get();

    EXPECT_TRUE(before.expired());
    const auto reread = repositories.channelScopes->channelScope(0, 1).lock();
    ASSERT_TRUE(reread);
    EXPECT_FALSE(reread->loadChannelMuteData());
    repositories.channelScopes->channelScope(0, 2);
    const auto inserts = database.writes("INSERT INTO ChannelLoadScope");
    ASSERT_FALSE(inserts.empty());
    // The largest id in the loaded file is 40, so the next record gets 41 instead of continuing
    // the count of the earlier file.
    EXPECT_EQ(boundValue(inserts.back().bindings, ":id").toULongLong(), 41u);
}

TEST_F(ScopeRepositoryTest, ARecordFromAnEarlierOpenNeverWritesIntoTheNextFile)
{
    // The locked pointer keeps this record alive across the reopen, so its setter can still be
    // called afterwards.
    const auto old = repositories.scopes->objectScope(4, 2).lock();
    drain();
    worker.openSession(true).get();
    database.clear();

    old->setScopeEnabled(true);
    EXPECT_TRUE(database.writes("UPDATE Scope").empty());
}

} // namespace
