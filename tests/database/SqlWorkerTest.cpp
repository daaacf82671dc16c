/*
 * Exercises the worker that runs all access to the autosave database on its own thread: queued
 * writes, loads, opening, closing and stopping. Queue tests hold that thread behind a latch, hand
 * in writes, release it and drain, then compare traced SQL, stored values and log messages. Writes
 * need an open session first, because each open gives its statements new ids, which observers
 * receive. Refusal tests make the file reject writes for a while and check that nothing is lost or
 * reordered. The open tests create their own workers, since they must prepare the folder before
 * construction.
 */
#include "tests/database/WorkerFixture.h"

#include "database/SessionFileException.h"
#include "database/SessionFileNotOpenException.h"
#include "database/UnableToCreateCleanSessionException.h"
#include "database/UnableToOpenSessionException.h"
#include "database/migrations/DatabaseMigrator.h"
#include "database/sqlite/SqLiteException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Orvenna::Database;
using namespace DatabaseTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

using SqlWorkerTest = WorkerFixture;

// One scenario for the write queue: what is queued and what must come of it. The expected SQL has
// its bound values filled in and leaves out BEGIN and COMMIT.
struct WriteQueueCase
{
    // Also becomes the suffix of the test name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char *name;
    std::vector<Write> writes;
    std::vector<std::string> executed;
    // Pairs of row id and value after the drain. The case that deletes row 10 expects -1 for it.
    std::vector<std::pair<int, std::int64_t>> itemValues;
    std::vector<std::string> warning;
    // Parts of one debug message. An empty list means that debug output is not checked, not that
    // there must be none.
    std::vector<std::string> debug;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// the struct. Without it, a failing case would be printed as raw bytes.
void PrintTo(const WriteQueueCase &example, std::ostream *out)
{
    *out << example.name;
}

class WriteQueueTest : public SqlWorkerTest, public testing::WithParamInterface<WriteQueueCase>
{
};

TEST_P(WriteQueueTest, WritesQueuedWhileTheWorkerIsBusyRunMergedAndInOrder)
{
    const WriteQueueCase &example = GetParam();
    open();
    // Switched on after the open, so the statements that set up the session stay out of the trace.
    traceOn();

    // Keeps the database thread occupied until every write is queued. Without it the worker might
    // take the first write alone, and whether two updates merge would depend on timing.
    Latch latch;
    std::future<void> held = hold(latch);
    for (const Write &write : example.writes)
        queue(write);
    latch.release();
    held.get();
    drain();
    // Stopped after the drain, so that the queued writes are in the trace, and before valueOf,
    // whose reads are not wanted there.
    traceOff();

    std::vector<std::string> executed;
    for (const std::string &statement : tracedWrites()) {
        // Where transactions begin and end is not part of these cases; the test with 1200 writes
        // checks the batch size.
        if (statement != "BEGIN TRANSACTION;" && statement != "COMMIT;")
            executed.push_back(statement);
    }
    EXPECT_THAT(executed, ElementsAreArray(example.executed));
    for (const auto &[id, value] : example.itemValues)
        EXPECT_EQ(valueOf(id), value) << "row " << id;
    if (!example.warning.empty()) {
        EXPECT_TRUE(log.has(QtWarningMsg, example.warning));
    } else {
        EXPECT_EQ(log.count(QtWarningMsg, {""}), 0);
    }
    if (!example.debug.empty()) {
        EXPECT_TRUE(log.has(QtDebugMsg, example.debug));
    }
}

// A later update of a row replaces the pending one and keeps its place: row 5 set to 1, an event
// insert, then row 5 set to 2 runs the update with 2 first. A delete or insert of the same row in
// between prevents this, so row 9 goes through 111, delete, insert 222 and 333 in four statements.
// Writes to other rows do not prevent it, and inserts never merge. A write that fails, through a
// duplicate key or an unbindable value, is lost alone: row 6 keeps 0 and does not receive the 3
// bound just before.
INSTANTIATE_TEST_SUITE_P(
    SqlWorker, WriteQueueTest,
    testing::Values(
        WriteQueueCase{
            "UpdatesOfOneRowMergeAtTheFirstPlace",
            {{UpdateItem, 5, 1}, {InsertEvent, 6, 0}, {UpdateItem, 5, 2}},
            {"UPDATE Item SET value = 2 WHERE id = 5", "INSERT INTO Event (itemId, value) VALUES (6, 0)"},
            {{5, 2}},
            {},
            {}},
        WriteQueueCase{"AnUpdateBehindADeleteAndInsertOfItsRowQueuesBehindThem",
                       {{UpdateItem, 9, 111}, {DeleteItem, 9, 0}, {InsertItem, 9, 222}, {UpdateItem, 9, 333}},
                       {"UPDATE Item SET value = 111 WHERE id = 9", "DELETE FROM Item WHERE id = 9",
                        "INSERT INTO Item (id, value) VALUES (9, 222)",
                        "UPDATE Item SET value = 333 WHERE id = 9"},
                       {{9, 333}},
                       {},
                       {}},
        WriteQueueCase{"UpdatesOfOneRowMergeOverWritesOfOtherRowsOfItsTable",
                       {{UpdateItem, 9, 1}, {DeleteItem, 10, 0}, {InsertItem, 2000, 5}, {UpdateItem, 9, 2}},
                       {"UPDATE Item SET value = 2 WHERE id = 9", "DELETE FROM Item WHERE id = 10",
                        "INSERT INTO Item (id, value) VALUES (2000, 5)"},
                       {{9, 2}, {10, -1}, {2000, 5}},
                       {},
                       {}},
        WriteQueueCase{"UpdatesOfTwoKeysBothRunInOrder",
                       {{UpdateItem, 5, 1}, {UpdateItem, 6, 2}},
                       {"UPDATE Item SET value = 1 WHERE id = 5", "UPDATE Item SET value = 2 WHERE id = 6"},
                       {{5, 1}, {6, 2}},
                       {},
                       {}},
        WriteQueueCase{"InsertsWithOneKeyAreNeverMerged",
                       {{InsertEvent, 7, 1}, {InsertEvent, 7, 2}},
                       {"INSERT INTO Event (itemId, value) VALUES (7, 1)",
                        "INSERT INTO Event (itemId, value) VALUES (7, 2)"},
                       {},
                       {},
                       {}},
        WriteQueueCase{"AStatementBreakingThePrimaryKeyLeavesTheRestCommitted",
                       {{InsertItem, 2000, 1}, {InsertItem, 2000, 2}, {UpdateItem, 8, 9}},
                       {"INSERT INTO Item (id, value) VALUES (2000, 1)",
                        "INSERT INTO Item (id, value) VALUES (2000, 2)",
                        "UPDATE Item SET value = 9 WHERE id = 8"},
                       {{2000, 1}, {8, 9}},
                       {"Unable to execute query. The exception was:", "UNIQUE constraint failed"},
                       {}},
        WriteQueueCase{"AnUpdateMatchingNoRowOnlyLogsAtDebugLevel",
                       {{UpdateItem, 99999, 1}},
                       {"UPDATE Item SET value = 1 WHERE id = 99999"},
                       {},
                       {},
                       {"Execute statement returned value of 0 for query:  ",
                        "UPDATE Item SET value = :value WHERE id = :id"}},
        WriteQueueCase{"AnUnbindableValueFailsItsWriteInsteadOfReusingTheLastOne",
                       {{UpdateItem, 5, 3}, {UpdateItem, 6, QVariant(QPointF(1, 2))}},
                       {"UPDATE Item SET value = 3 WHERE id = 5"},
                       {{5, 3}, {6, 0}},
                       {"Unable to execute query. The exception was:", "Unable to bind value :value"},
                       {}}),
    [](const testing::TestParamInfo<WriteQueueCase> &info) { return std::string(info.param.name); });

TEST_F(SqlWorkerTest, ManyPendingWritesCommitInTransactionsOfFiveHundredInQueueOrder)
{
    open();
    traceOn();
    Latch latch;
    std::future<void> held = hold(latch);
    // Each update has its own row, so none can merge, and the ids rise in queue order, which the
    // trace can then be checked against.
    for (int id = 1; id <= 1200; ++id)
        queue({UpdateItem, static_cast<std::uint64_t>(id), id});
    latch.release();
    held.get();
    drain();
    traceOff();

    std::vector<int> transactions;
    std::vector<int> order;
    for (const std::string &statement : tracedWrites()) {
        if (statement == "BEGIN TRANSACTION;") {
            // Every BEGIN starts a new counter and the updates behind it raise the last one. This
            // relies on no update being traced ahead of the first BEGIN.
            transactions.push_back(0);
        } else if (statement.rfind("UPDATE Item", 0) == 0) {
            ++transactions.back();
            // The id is the text after the last space: "UPDATE Item SET value = 7 WHERE id = 7"
            // gives 7.
            order.push_back(std::stoi(statement.substr(statement.rfind(' ') + 1)));
        }
    }
    // Drops transactions that held no Item update, so that only the batches of this queue are
    // compared: 1200 is 500 + 500 + 200.
    transactions.erase(std::remove(transactions.begin(), transactions.end(), 0), transactions.end());
    EXPECT_THAT(transactions, ElementsAre(500, 500, 200));
    ASSERT_EQ(order.size(), 1200u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(valueOf(1200), 1200);
}

TEST_F(SqlWorkerTest, AFailingCommitIsRolledBackAndLaterBatchesStillRun)
{
    open();
    // The deferred foreign key lets the insert run and makes the COMMIT fail.
    queue({InsertChild, 1, 999});
    // Waiting for the failure puts the next update into a later batch. Queued at once, it could
    // share the transaction that fails.
    ASSERT_TRUE(waitUntil([&] {
        return log.has(QtCriticalMsg,
                       {"Unable to commit the queued writes.", "FOREIGN KEY constraint failed"});
    }));
    queue({UpdateItem, 5, 4});
    drain();

    EXPECT_EQ(valueOf(5), 4);
    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Child"), ElementsAre(0));
}

TEST_F(SqlWorkerTest, AFailingCommitInALargeBatchDropsOnlyTheWriteThatFailed)
{
    open();
    Latch latch;
    std::future<void> held = hold(latch);
    for (int id = 1; id <= 20; ++id) {
        // The value is derived from the id, row 10 getting 50 for example, so a single query can
        // verify all twenty rows.
        queue({UpdateItem, static_cast<std::uint64_t>(id), 40 + id});
        // The bad insert sits in the middle, so good writes on both sides of it must survive the
        // failed commit.
        if (id == 10)
            queue({InsertChild, 1, 999});
    }
    latch.release();
    held.get();
    drain();

    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Item WHERE id <= 20 AND value = 40 + id"),
                ElementsAre(20));
    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Child"), ElementsAre(0));
    // Two failures leave room for one commit of the whole batch and one of the offending write. A
    // search that narrowed the batch down step by step would log more.
    EXPECT_EQ(
        log.count(QtCriticalMsg, {"Unable to commit the queued writes.", "FOREIGN KEY constraint failed"}),
        2);
}

TEST_F(SqlWorkerTest, AWriteOfAStatementOfAnEarlierOpenIsDroppedWithAWarning)
{
    open();
    const QueryId earlier = observer.id(UpdateItem);
    worker.openSession(false).get();
    // The low halves must match, or the write below could be turned down merely as an unknown id
    // instead of as one from an earlier open.
    ASSERT_EQ(observer.id(UpdateItem) & 0xffffffff, earlier & 0xffffffff);

    worker.execute(earlier, bindingsOf({UpdateItem, 5, 77}));
    drain();
    // The write must not reach the statement that now has the same low half; row 5 keeps its
    // initial 0.
    EXPECT_EQ(valueOf(5), 0);
    EXPECT_EQ(log.count(QtWarningMsg, {"Dropping a write of query id", std::to_string(earlier),
                                       "prepared for an earlier open of the session file."}),
              1);
}

TEST_F(SqlWorkerTest, AWriteBoundLaterTakesItsValuesOnTheDatabaseThreadInQueueOrder)
{
    open();
    Latch latch;
    auto held = hold(latch);
    // Atomic because the test thread and the database thread both use these two variables while
    // the worker is running.
    std::atomic<std::int64_t> value{10};
    std::atomic<bool> boundOnCaller{false};
    const auto caller = std::this_thread::get_id();
    // The callback refers to locals of this test, so the drain below has to finish before they go
    // out of scope.
    worker.executeBinding(observer.id(UpdateItem), 5, [&] {
        boundOnCaller = std::this_thread::get_id() == caller;
        return bindingsOf({UpdateItem, 5, qlonglong(value.load())});
    });
    // Throws on the database thread. Only this write may be lost; the one queued after it must
    // still be stored.
    worker.executeBinding(observer.id(UpdateItem), 6,
                          []() -> SqLiteBindings { throw SqLiteException("no values", SQLITE_MISUSE); });
    queue({UpdateItem, 7, 3});
    // Bound when the write is taken over, not when it was handed over.
    value = 20;
    // Released only after the value has changed, so a 20 in row 5 proves that binding waited,
    // while a 10 would mean it happened on handing over.
    latch.release();
    held.get();
    drain();
    EXPECT_FALSE(boundOnCaller.load());
    EXPECT_EQ(valueOf(5), 20);
    EXPECT_EQ(valueOf(6), 0) << "a write whose values cannot be bound is dropped";
    EXPECT_EQ(valueOf(7), 3) << "and the writes after it still land";
    EXPECT_EQ(log.count(QtWarningMsg, {"Unable to bind the values of query with id:", "no values"}), 1);
}

// A file that refuses writes for a while: a full disk or another program's lock.
struct RefusalCase
{
    const char *name;
    // Run with the live connection on the database thread, or with a second connection.
    std::function<void(TestWorker &, sqlite3 *)> refuse;
    // Takes back what refuse did, so that the waiting writes can go through.
    std::function<void(TestWorker &, sqlite3 *)> allow;
    // Text expected both in the critical log message and in the notice for the user.
    const char *cause;
};

void PrintTo(const RefusalCase &example, std::ostream *out)
{
    *out << example.name;
}

void onLiveConnection(TestWorker &worker, const std::string &sql)
{
    // Waiting on the future means the setting is in force when this returns, and an error in the
    // SQL reaches the test.
    worker.onDatabaseThread([sql](SqLiteConnection *connection) { connection->exec(sql); }).get();
}

// Reads the first column of the first row, or gives -1 when there is no row or the SQL fails. A
// failed prepare leaves the statement null, which sqlite3_step answers with an error and
// sqlite3_finalize ignores.
std::int64_t intOn(sqlite3 *handle, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    const std::int64_t value =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return value;
}

// Opens the session, collects the notices of failing writes and keeps a second connection to the
// same file. That connection serves both to lock the file and to look at it independently of the
// worker.
class WriteRefusalTest : public SqlWorkerTest, public testing::WithParamInterface<RefusalCase>
{
protected:
    void SetUp() override
    {
        SqlWorkerTest::SetUp();
        open();
        // A direct connection runs the slot in the emitting thread, so no event loop has to
        // deliver the notice. The mutex is needed because the test thread reads the same list.
        QObject::connect(
            &worker, &SqlWorker::writesFailing, &worker,
            [this](const QString &notice) {
                std::lock_guard<std::mutex> lock(noticeMutex);
                notices.push_back(notice.toStdString());
            },
            Qt::DirectConnection);
        // Opened without the create flag, so the session must be open first and the file already
        // there.
        sqlite3_open_v2(SqlWorker::autosaveFilePath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE,
                        nullptr);
        // Lets this connection wait up to five seconds for a lock of the worker instead of failing
        // at once.
        sqlite3_busy_timeout(other, 5000);
    }
    // Closing also rolls back a transaction left open when a test ends early, which frees the file
    // for the worker.
    void TearDown() override { sqlite3_close(other); }

    std::vector<std::string> noticesSoFar()
    {
        // Returns a copy made under the lock, so the caller can inspect it while the worker goes
        // on.
        std::lock_guard<std::mutex> lock(noticeMutex);
        return notices;
    }

    sqlite3 *other = nullptr;
    std::mutex noticeMutex;
    std::vector<std::string> notices;
};

TEST_P(WriteRefusalTest, ARefusedBatchStaysQueuedInOrderUntilTheFileTakesItAndTheUserIsToldOnce)
{
    const RefusalCase &example = GetParam();
    // Far more than one batch of 500, so that a file which still takes some rows refuses before
    // the end of the queue.
    constexpr int events = 3000;
    example.refuse(worker, other);
    for (int value = 0; value < events; ++value)
        queue({InsertEvent, static_cast<std::uint64_t>(value), value});
    // Queued last and aimed at another table: if it were stored during the refusal, the order of
    // the queue would be broken.
    queue({UpdateItem, 5, 55});

    ASSERT_TRUE(waitUntil([&] {
        return log.has(QtCriticalMsg, {"Unable to write the queued writes:", example.cause});
    }));
    // Several attempts go by; what the file took before it refused is a prefix of the queue,
    // and nothing behind the refused batch is written.
    traceOn();
    // The trace starts after the first logged failure, so three BEGINs here show that the worker
    // keeps trying by itself.
    EXPECT_TRUE(waitUntil([&] {
        const auto statements = trace.statements();
        return std::count(statements.begin(), statements.end(), "BEGIN TRANSACTION;") >= 3;
    }));
    traceOff();
    // Read through the second connection, which in the busy case holds the exclusive lock itself
    // and so can still read.
    const std::int64_t taken = intOn(other, "SELECT count(*) FROM Event");
    EXPECT_LT(taken, events);
    // Checks that the stored rows are the first ones queued. With 500 rows the values must be 0 to
    // 499; if 499 were missing and 500 present, only 499 rows would match.
    EXPECT_EQ(intOn(other, "SELECT count(*) FROM Event WHERE value < (SELECT count(*) FROM Event)"), taken);
    EXPECT_EQ(intOn(other, "SELECT value FROM Item WHERE id = 5"), 0);

    example.allow(worker, other);
    drain();
    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Event"), ElementsAre(events));
    // The rowid follows insertion order, so sorted values mean that the retries neither reordered
    // the events nor put later ones first.
    const auto values = queryInts(worker, "SELECT value FROM Event ORDER BY rowid");
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(valueOf(5), 55);
    // Several attempts failed, yet the log and the user hear of it once, not once for each
    // attempt.
    EXPECT_EQ(log.count(QtCriticalMsg, {"Unable to write the queued writes:"}), 1);
    const auto told = noticesSoFar();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told.front(), testing::HasSubstr(example.cause));
    EXPECT_TRUE(log.has(QtInfoMsg, {"The queued writes are stored again."}));
}

TEST_F(SqlWorkerTest, AFolderRemovedWhileOpenIsMadeAgainWithEveryWriteAfterOneNotice)
{
    open();
    // Stored before the folder disappears, so the file made later can contain it only if the old
    // content is carried over.
    queue({UpdateItem, 1, 11});
    drain();
    // Atomic because the direct connections below run the slots in whichever thread emits the
    // signals.
    std::atomic<int> failing{0};
    std::atomic<int> storedAgain{0};
    QObject::connect(
        &worker, &SqlWorker::writesFailing, &worker, [&failing] { ++failing; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &SqlWorker::writesStoredAgain, &worker, [&storedAgain] { ++storedAgain; },
        Qt::DirectConnection);

    ASSERT_TRUE(QDir(SqlWorker::sessionDirectory()).removeRecursively());
    for (int id = 2; id <= 1200; ++id)
        queue({UpdateItem, static_cast<std::uint64_t>(id), 7});
    // Has to succeed without help from the test: nothing here recreates the folder.
    drain();

    EXPECT_EQ(failing, 1);
    EXPECT_EQ(storedAgain, 1);
    EXPECT_TRUE(log.has(QtWarningMsg, {"The autosave file was removed while open"}));
    // The file at the autosave path, not only the connection, holds what was written before and after.
    SqLiteConnection file(SqlWorker::autosaveFilePath().toStdString(), SqLiteConnection::OpenMode::ReadOnly);
    auto before = file.prepare("SELECT value FROM Item WHERE id = 1");
    EXPECT_EQ(before.executeStep().getInt64(0), 11);
    auto after = file.prepare("SELECT count(*) FROM Item WHERE value = 7");
    // Ids 2 to 1200 are 1199 rows.
    EXPECT_EQ(after.executeStep().getInt64(0), 1199);
    // The lock went with the folder and is held again.
    EXPECT_EQ(autosaveLockHolder(), QCoreApplication::applicationPid());
}

INSTANTIATE_TEST_SUITE_P(
    SqlWorker, WriteRefusalTest,
    testing::Values(RefusalCase{"AFullDisk",
                                [](TestWorker &worker, sqlite3 *) {
                                    // A cap at the present number of pages still lets rows fill
                                    // free room in existing pages, but SQLite reports a full disk
                                    // as soon as it needs another page.
                                    const auto pages = queryInts(worker, "PRAGMA page_count");
                                    // The cap belongs to a connection and is not stored in the
                                    // file, so it has to be set, and later raised, on the live
                                    // connection.
                                    onLiveConnection(worker, "PRAGMA max_page_count = " +
                                                                 std::to_string(pages.at(0)));
                                },
                                [](TestWorker &worker, sqlite3 *) {
                                    onLiveConnection(worker, "PRAGMA max_page_count = 1073741823");
                                },
                                "the disk is full"},
                    RefusalCase{"ABusyFile",
                                [](TestWorker &, sqlite3 *other) {
                                    // The transaction stays open between the two callbacks and
                                    // keeps the worker out until allow commits it.
                                    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
                                },
                                [](TestWorker &, sqlite3 *other) {
                                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                                },
                                "the session file is busy"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

TEST_F(SqlWorkerTest, LoadBeforeTheFirstOpenIsReadyAndRefused)
{
    std::future<void> refused = worker.load(
        "SELECT 1", [](const SqLiteRow &) {}, [] {});
    // A wait of zero seconds: the refusal must already be in the future when load returns, so a
    // caller cannot hang on a session that was never opened.
    ASSERT_EQ(refused.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    try {
        refused.get();
        FAIL() << "no exception";
    } catch (const SessionFileNotOpenException &exception) {
        EXPECT_STREQ(exception.what(), "Unable to execute the load command as the database is not open.");
    }
}

TEST_F(SqlWorkerTest, LoadHandsEveryRowInOrderThenFinishesOnce)
{
    open();
    struct Case
    {
        std::string sql;
        std::vector<std::int64_t> rows;
    };
    // The second query matches nothing; the finishing callback must run once even then.
    const std::vector<Case> cases = {
        {"SELECT id FROM Item WHERE id IN (3, 1, 2) ORDER BY id", {1, 2, 3}},
        {"SELECT id FROM Item WHERE id < 0", {}},
    };
    for (const Case &example : cases) {
        std::vector<std::int64_t> rows;
        int done = 0;
        // Both callbacks write to locals, so get has to return before those are read or go out of
        // scope.
        worker
            .load(
                example.sql, [&rows](const SqLiteRow &row) { rows.push_back(row.getInt64(0)); },
                [&done] { ++done; })
            .get();
        EXPECT_EQ(rows, example.rows) << example.sql;
        EXPECT_EQ(done, 1) << example.sql;
    }
    // Faulty SQL is reported through the future of that load, on the thread that asks for the
    // result.
    EXPECT_THROW(worker
                     .load(
                         "SELECT * FROM Missing", [](const SqLiteRow &) {}, [] {})
                     .get(),
                 SqLiteException);
}

TEST_F(SqlWorkerTest, WritesBeforeTheOpenAreDroppedAndUnknownIdsAreReported)
{
    // Handed over before any session exists, so it must not be kept and applied once the open has
    // run.
    worker.execute(1, bindingsOf({UpdateItem, 5, 7}));
    open();
    // No open gave out this id: the statements of the fixture's observer count only from 1 to 6 in
    // the low half.
    worker.execute(4242, bindingsOf({UpdateItem, 6, 8}));
    drain();

    EXPECT_EQ(valueOf(5), 0);
    EXPECT_EQ(valueOf(6), 0);
    EXPECT_EQ(log.count(QtCriticalMsg,
                        {"Unable to execute query with id: ", "4242", "The query can't be found..."}),
              1);
    EXPECT_EQ(log.count(QtWarningMsg, {""}), 0);
}

// The low half counts the statements of the open from 1; the high half tells the opens apart.
std::vector<QueryId> countsOf(const std::vector<QueryId> &ids)
{
    // The mask keeps the low 32 bits, so an id of 0x300000002 counts as 2.
    std::vector<QueryId> counts;
    for (const QueryId id : ids)
        counts.push_back(id & 0xffffffff);
    return counts;
}

TEST_F(SqlWorkerTest, IdsCountFromOneInEveryOpenAndDifferFromOneOpenToTheNext)
{
    std::vector<std::vector<QueryId>> opens;
    open();
    opens.push_back(observer.ids());
    // Covers both ways of reopening, a clean session here and the existing file next, because each
    // must give new ids.
    worker.openSession(true).get();
    opens.push_back(observer.ids());
    worker.openSession(false).get();
    opens.push_back(observer.ids());

    for (std::size_t index = 0; index < opens.size(); ++index) {
        EXPECT_THAT(countsOf(opens[index]), ElementsAre(1, 2, 3, 4, 5, 6)) << "open " << index;
        if (index > 0) {
            // The low half of the first id is 1 in each open, so a difference between two first
            // ids can only lie in the high half.
            EXPECT_NE(opens[index].front(), opens[index - 1].front()) << "open " << index;
        }
    }
}

TEST_F(SqlWorkerTest, RepeatedAndNullObserversAreToldOnce)
{
    RecordingObserver second({});
    // The fixture's observer receives ids in the other tests without being added there, so this is
    // a repeated registration.
    worker.addObserver(&observer);
    worker.addObserver(nullptr);
    worker.addObserver(&second);
    worker.addObserver(&second);
    open();
    worker.openSession(true).get();

    // A second registration that counted would show up as doubled events.
    EXPECT_THAT(observer.events(), ElementsAre("opened", "closed", "opened"));
    EXPECT_THAT(second.events(), ElementsAre("opened", "closed", "opened"));
    // The second observer is a local and dies before the worker of the fixture. The thread must
    // therefore end here, or closing the session would call a destroyed object.
    worker.stop();
    worker.wait();
}

TEST_F(SqlWorkerTest, StopRunsTheCurrentJobDropsTheRestAndWritesEverythingAccepted)
{
    open();
    // Makes the first job the current one, with the two loads behind it still waiting when stop is
    // called.
    Latch latch;
    std::future<void> first = hold(latch);
    std::future<void> second = worker.load(
        "SELECT 1", [](const SqLiteRow &) {}, [] {});
    std::future<void> third = worker.load(
        "SELECT 1", [](const SqLiteRow &) {}, [] {});
    for (int id = 1; id <= 700; ++id)
        queue({UpdateItem, static_cast<std::uint64_t>(id), 10 + id});
    // Called before the release, so the stop is certain to arrive while the first job is running.
    worker.stop();
    latch.release();

    EXPECT_NO_THROW(first.get());
    // A dropped job breaks its promise, so the caller gets an exception instead of waiting
    // forever.
    for (std::future<void> *dropped : {&second, &third}) {
        try {
            dropped->get();
            ADD_FAILURE() << "a dropped job reported success";
        } catch (const std::future_error &error) {
            EXPECT_EQ(error.code(), std::future_errc::broken_promise);
        }
    }
    // The limit of ten seconds turns a thread that never ends into a failed test.
    ASSERT_TRUE(worker.wait(10000));
    EXPECT_THAT(observer.events(), ElementsAre("opened", "closed"));

    // Opened only after the thread has ended, so it reads what was really left in the file,
    // including all 700 writes queued before the stop.
    SqLiteConnection file(SqlWorker::autosaveFilePath().toStdString());
    auto statement = file.prepare("SELECT count(*) FROM Item WHERE value = id + 10");
    EXPECT_EQ(statement.executeStep().getInt(0), 700);

    // Nothing is left to wait for once the thread has ended.
    std::future<void> late = worker.openSession(false);
    EXPECT_THROW(late.get(), std::future_error);
}

TEST_F(SqlWorkerTest, ReopeningAnOpenSessionWritesWhatWasPendingFirst)
{
    open();
    Latch latch;
    std::future<void> held = hold(latch);
    // More than one batch of 500, so writing a single batch before the reopen would not be enough.
    for (int id = 1; id <= 600; ++id)
        queue({UpdateItem, static_cast<std::uint64_t>(id), 7});
    // Requested while the thread is still held, so all 600 writes are pending when the reopen gets
    // its turn.
    std::future<void> reopened = worker.openSession(false);
    latch.release();
    held.get();
    reopened.get();

    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Item WHERE value = 7"), ElementsAre(600));
    EXPECT_THAT(observer.events(), ElementsAre("opened", "closed", "opened"));
}

// Has no worker of its own, so that a test can place an autosave file before constructing one. A
// worker local to a test is also destroyed before the observer, the log and the folder held here.
class SqlWorkerOpenTest : public testing::Test
{
protected:
    // Puts a small database with a chosen version at the autosave path. The table Old marks it, so
    // a test can tell whether this file or a new one is in use.
    void writeAutosave(int version)
    {
        // SQLite creates a file but not the folder around it.
        QDir().mkpath(SqlWorker::sessionDirectory());
        SqLiteConnection file(SqlWorker::autosaveFilePath().toStdString());
        file.exec("CREATE TABLE Old (id INTEGER PRIMARY KEY)");
        file.setUserVersion(version);
    }

    TemporarySessionDirectory directory;
    LogCapture log;
    RecordingObserver observer{{{QueryType::Insert, "INSERT INTO Snapshot (id) VALUES (:id)"}}};
};

TEST_F(SqlWorkerOpenTest, CleanStartRemovesTheAutosaveAndOpenBuildsTheNewestSchema)
{
    TestWorker worker(true);
    EXPECT_TRUE(
        log.has(QtDebugMsg, {"Application started by requesting deleting the old file. File removed..."}));
    EXPECT_EQ(worker.objectName(), "DatabaseThread");
    worker.addObserver(&observer);
    worker.start();
    worker.openSession(false).get();

    EXPECT_TRUE(QFileInfo(SqlWorker::autosaveFilePath()).fileName() == ".autosave.session");
    EXPECT_TRUE(QFileInfo::exists(SqlWorker::autosaveFilePath()));
    // Compared with the migrator's own answer, so adding a migration does not require a change
    // here.
    EXPECT_THAT(queryInts(worker, "PRAGMA user_version"), ElementsAre(DatabaseMigrator().newestVersion()));
    // SQLite keeps this setting for each connection and not in the file, so it has to be asked on
    // the worker's connection.
    EXPECT_THAT(queryInts(worker, "PRAGMA foreign_keys"), ElementsAre(1));
    EXPECT_EQ(queryText(worker, "PRAGMA journal_mode"), "persist");
    EXPECT_TRUE(log.has(QtDebugMsg, {"Database option", "journal_mode PERSIST", "set."}));
    EXPECT_THAT(observer.events(), ElementsAre("opened"));
}

TEST_F(SqlWorkerOpenTest, CleanStartDeletesAnExistingAutosave)
{
    writeAutosave(40);
    TestWorker worker(true);
    // Checked before start, which shows that the constructor removes the file and not the thread.
    EXPECT_FALSE(QFileInfo::exists(SqlWorker::autosaveFilePath()));
    worker.start();
    worker.openSession(false).get();
    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM sqlite_master WHERE name = 'Old'"), ElementsAre(0));
}

TEST_F(SqlWorkerOpenTest, CleanOpensTwiceCloseThenOpenEachTime)
{
    TestWorker worker(false);
    worker.addObserver(&observer);
    worker.start();
    worker.openSession(true).get();
    worker.openSession(true).get();

    // A clean open announces a close even when nothing was open yet, while a first
    // openSession(false) reports only "opened". Observers must therefore accept a close without an
    // earlier open.
    EXPECT_THAT(observer.events(), ElementsAre("closed", "opened", "closed", "opened"));
    EXPECT_EQ(observer.id(0) & 0xffffffff, 1);
}

TEST_F(SqlWorkerOpenTest, AnAutosaveWithoutMigrationPathFailsToOpenAndStaysClosed)
{
    // The migrator knows no step that starts at version 40, so the open fails while migrating,
    // although the file itself is a valid database.
    writeAutosave(40);
    TestWorker worker(false);
    worker.addObserver(&observer);
    worker.start();

    try {
        worker.openSession(false).get();
        FAIL() << "the open succeeded";
    } catch (const UnableToOpenSessionException &exception) {
        EXPECT_STREQ(exception.what(), "Opening the autosave session failed!");
    }
    const std::string newest = std::to_string(DatabaseMigrator().newestVersion());
    EXPECT_TRUE(
        log.has(QtWarningMsg, {"Session migration from version", "40", "to version", newest, "failed."}));
    EXPECT_TRUE(log.has(QtWarningMsg, {"Failure was:", "Unable to find migration from 40"}));
    EXPECT_TRUE(log.has(QtCriticalMsg, {"Opening auto save session failed."}));
    // A failed open is not announced, neither as opened nor as closed.
    EXPECT_TRUE(observer.events().empty());
    // The failed open must count as not open, so jobs are refused instead of running on a
    // half-migrated file.
    EXPECT_THROW(worker
                     .load(
                         "SELECT 1", [](const SqLiteRow &) {}, [] {})
                     .get(),
                 SessionFileNotOpenException);

    // A clean session is the way out.
    worker.openSession(true).get();
    EXPECT_THAT(queryInts(worker, "PRAGMA user_version"), ElementsAre(DatabaseMigrator().newestVersion()));
}

TEST_F(SqlWorkerOpenTest, AnAutosaveThatCannotBeOpenedFailsEveryOpenJob)
{
    // A folder where the file should be cannot be opened, nor removed by a clean open.
    QDir().mkpath(SqlWorker::autosaveFilePath() + "/inside");
    TestWorker worker(false);
    worker.start();

    EXPECT_THROW(worker.openSession(false).get(), UnableToOpenSessionException);
    // A clean open fails with its own exception type, so callers can tell it from a failed open of
    // the existing autosave.
    EXPECT_THROW(worker.openSession(true).get(), UnableToCreateCleanSessionException);
    EXPECT_EQ(log.count(QtWarningMsg, {"Unable to open session database."}), 2);
    EXPECT_TRUE(
        log.has(QtCriticalMsg, {"Unable to remove the auto save file. Unable to create new session!"}));
    // Jobs given to onDatabaseThread run even without a session and then receive a null
    // connection, so such a job must check the pointer before using it.
    EXPECT_TRUE(worker.onDatabaseThread([](SqLiteConnection *connection) { EXPECT_EQ(connection, nullptr); })
                    .wait_for(std::chrono::seconds(10)) == std::future_status::ready);
}

TEST_F(SqlWorkerOpenTest, AnObserverFailingToRegisterEndsTheOpenAndLeavesItClosed)
{
    // Preparing this statement fails because the table does not exist. The observer is declared
    // before the worker and so outlives it.
    RecordingObserver broken({{QueryType::Insert, "INSERT INTO NoSuchTable (id) VALUES (:id)"}});
    TestWorker worker(false);
    worker.addObserver(&broken);
    worker.start();

    // The SQLite message must reach the caller, wrapped in the session file exception.
    EXPECT_THAT(failureOf<SessionFileException>(worker.openSession(false)),
                testing::HasSubstr("no such table: NoSuchTable"));
    // The file had opened before the registration failed, so this shows that the session was
    // closed again and not left half set up.
    EXPECT_THROW(worker
                     .load(
                         "SELECT 1", [](const SqLiteRow &) {}, [] {})
                     .get(),
                 SessionFileNotOpenException);
    worker.stop();
    worker.wait();
}

TEST_F(SqlWorkerOpenTest, ASaveWithoutAnOpenSessionIsRefused)
{
    TestWorker worker(false);
    worker.start();
    EXPECT_EQ(failureOf<SessionFileException>(
                  worker.saveSession(QUrl::fromLocalFile(directory.filePath("never.session")))),
              "Unable to save session. The session is not open!");
    // The refusal must come before the target is created, or an empty file would be left in its
    // place.
    EXPECT_FALSE(QFileInfo::exists(directory.filePath("never.session")));
}

} // namespace
