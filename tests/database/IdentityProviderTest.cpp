/*
 * Checks how ids are dealt out for a table: the largest stored id is read through the worker on
 * the first call, and later ids are counted on in memory until a reset. The fixture starts the
 * worker but leaves opening the session to each test, because one of them needs the database
 * closed at first. Rows are stored with exec, which runs on the database thread and waits.
 */
#include "tests/database/WorkerTestSupport.h"

#include "database/IdentityProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Orvenna::Database;
using namespace DatabaseTest;
using testing::ElementsAre;

class IdentityProviderTest : public testing::Test
{
protected:
    void SetUp() override { worker.start(); }

    void open() { worker.openSession(false).get(); }

    void exec(const std::string &sql)
    {
        // Waiting on the result makes sure the rows are stored before the test asks for the next
        // id.
        worker.onDatabaseThread([sql](SqLiteConnection *connection) { connection->exec(sql); }).get();
    }

    // Members are destroyed in reverse order, so the worker goes first, while the log and the
    // directory still exist.
    TemporarySessionDirectory directory;
    LogCapture log;
    TestWorker worker{false};
};

TEST_F(IdentityProviderTest, CountsOnFromTheLargestStoredId)
{
    struct Case
    {
        const char *table;
        const char *rows;
        std::vector<std::uint64_t> ids;
    };
    // An empty table starts at 1. With 3, 41 and 7 stored the largest counts, not the last one
    // inserted, so 42 follows.
    const std::vector<Case> cases = {
        {"Snapshot", "", {1, 2}},
        {"Gang", "INSERT INTO Gang (id) VALUES (3), (41), (7);", {42, 43}},
    };
    open();
    for (const Case &example : cases) {
        if (*example.rows)
            exec(example.rows);
        IdentityProvider provider(example.table, &worker);
        std::vector<std::uint64_t> ids;
        for (std::size_t i = 0; i < example.ids.size(); ++i)
            ids.push_back(provider.nextId());
        EXPECT_EQ(ids, example.ids) << example.table;
    }
}

TEST_F(IdentityProviderTest, RepositoriesSharingOneProviderGetConsecutiveDistinctIds)
{
    open();
    exec("INSERT INTO Channel (id) VALUES (9);");
    // Both pointers below share this one counter, so alternating calls continue from 9 with 10,
    // 11, 12 and 13. Two separate providers would each read 9 and both hand out 10.
    auto channelIds = std::make_shared<IdentityProvider>("Channel", &worker);
    std::shared_ptr<IIdentityProvider> inputChannels = channelIds;
    std::shared_ptr<IIdentityProvider> busChannels = channelIds;

    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 2; ++i) {
        ids.push_back(inputChannels->nextId());
        ids.push_back(busChannels->nextId());
    }
    EXPECT_THAT(ids, ElementsAre(10, 11, 12, 13));
}

TEST_F(IdentityProviderTest, ResetReadsTheLargestIdAgain)
{
    open();
    IdentityProvider provider("Snapshot", &worker);
    EXPECT_EQ(provider.nextId(), 1u);
    exec("INSERT INTO Snapshot (id) VALUES (41);");
    // The counter was loaded by the first call, so the stored 41 goes unnoticed until the reset.
    EXPECT_EQ(provider.nextId(), 2u);
    provider.reset();
    EXPECT_EQ(provider.nextId(), 42u);
    // Also when the counter had passed the stored largest id.
    for (int i = 0; i < 20; ++i)
        provider.nextId();
    // The loop used up 43 to 62 without storing them, so the largest stored id is still 41.
    provider.reset();
    EXPECT_EQ(provider.nextId(), 42u);
}

TEST_F(IdentityProviderTest, ConcurrentFirstCallsRunOneQueryAndGetDistinctIds)
{
    open();
    StatementTrace trace;
    // The trace has to be in place before the first nextId, or the one query it should count would
    // be missed.
    trace.installOn(worker);

    IdentityProvider provider("Snapshot", &worker);
    constexpr int threads = 16;
    constexpr int idsPerThread = 200;
    // Sized before the threads start, so that each thread appends only to its own list and no lock
    // is needed.
    std::vector<std::vector<std::uint64_t>> ids(threads);
    std::vector<std::thread> callers;
    for (int t = 0; t < threads; ++t) {
        callers.emplace_back([&, t] {
            for (int i = 0; i < idsPerThread; ++i)
                ids[t].push_back(provider.nextId());
        });
    }
    for (std::thread &caller : callers)
        caller.join();
    StatementTrace::uninstallFrom(worker);

    std::set<std::uint64_t> distinct;
    for (const auto &list : ids)
        distinct.insert(list.begin(), list.end());
    // 16 threads with 200 ids each make 3200 distinct values. With 1 as the smallest and 3200 as
    // the largest, there is neither a gap nor a repeat.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(threads * idsPerThread));
    EXPECT_EQ(*distinct.begin(), 1u);
    EXPECT_EQ(*distinct.rbegin(), static_cast<std::uint64_t>(threads * idsPerThread));
    const auto statements = trace.statements();
    EXPECT_EQ(std::count(statements.begin(), statements.end(), "SELECT MAX(id) AS max_id FROM Snapshot"), 1);
}

TEST_F(IdentityProviderTest, WithoutAnOpenDatabaseEveryCallLogsAndGivesNoId)
{
    IdentityProvider provider("Snapshot", &worker);
    // 0 is the answer for "no id"; the failure is logged instead of thrown.
    EXPECT_EQ(provider.nextId(), 0u);
    EXPECT_EQ(provider.nextId(), 0u);
    EXPECT_EQ(
        log.count(QtCriticalMsg, {"Unable to get identity for table ", "Snapshot", " The exception was: ",
                                  "Unable to execute the load command as the database is not open."}),
        2);

    // The same provider recovers once the session is open, and the failed calls have used up no
    // ids: 5 is stored, so 6 comes next.
    open();
    exec("INSERT INTO Snapshot (id) VALUES (5);");
    EXPECT_EQ(provider.nextId(), 6u);
}

TEST(IdentityProviderTables, OnlyTheSessionTablesAreAccepted)
{
    for (const char *table : {"Snapshot", "Channel", "Dynamics", "UiBanks", "Preset", "Macro"})
        EXPECT_TRUE(IdentityProvider::isIdentityTable(table)) << table;
    // The whole name has to match, including its case, since the table name becomes part of the
    // query text.
    for (const char *table : {"", "PluginData", "Snapshot; DROP TABLE Session", "snapshot"})
        EXPECT_FALSE(IdentityProvider::isIdentityTable(table)) << table;
}

} // namespace
