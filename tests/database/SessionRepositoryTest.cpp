/*
 * Runs the session and snapshot repositories against a real session file through the database
 * worker. A repository call answers from records in memory and queues its statements, so the tests
 * call drain before they read the file with ints. The requests noted by database show what was
 * asked for, while the trace shows which statements were run. Records are handed out as weak
 * pointers that expire when another file is opened. The two parameterized suites at the end cover
 * the order of dependent rows and a table that cannot be read.
 */
#include "tests/database/RepositoryTestSupport.h"

#include "database/tables/SqlSessionData.h"
#include "database/tables/SqlSessionRepository.h"
#include "database/tables/SqlSnapshotRepository.h"

#include "model/records/ISnapshotData.h"
#include "model/records/ISnapshotDataProvider.h"

#include <gtest/gtest.h>

using namespace DatabaseTest;
using namespace Orvenna::Database;

namespace {

class NamingProvider : public OrvennaCore::ISnapshotDataProvider
{
public:
    // Builds the name from the record's number, so a correct name also shows that the number was
    // set before the provider was called.
    void provide(OrvennaCore::ISnapshotData &record) override
    {
        record.setName(QStringLiteral("Snapshot %1").arg(record.number()));
    }
};

class SessionRepositoryTest : public RepositoryFixture
{
protected:
    // Holds the database thread in a job until the latch opens.
    std::future<void> hold(Latch &latch)
    {
        // The row callback does nothing; the last callback is the one that blocks. It holds the
        // latch by reference, so the latch must outlive the job, and it must be released before
        // the returned future is waited on, or neither side can go on.
        return worker.load(
            "SELECT 1", [](const SqLiteRow &) {}, [&latch] { latch.wait(); });
    }

    void traceOn() { trace.installOn(worker); }

    int traced(const std::string &prefix) const
    {
        // rfind with position 0 can match only at the start, so a statement that holds the prefix
        // further on is not counted.
        int found = 0;
        for (const std::string &statement : trace.statements())
            found += statement.rfind(prefix, 0) == 0 ? 1 : 0;
        return found;
    }

    StatementTrace trace;
};

TEST_F(SessionRepositoryTest, WithoutASessionRowTheTableIsReadAgainOnEveryCall)
{
    // An empty result is not remembered: each call asks for the table again, hence two loads.
    EXPECT_TRUE(repositories.session->sessionData().expired());
    EXPECT_TRUE(repositories.session->sessionData().expired());
    EXPECT_EQ(database.loads("SELECT * FROM Session"), 2);
}

TEST_F(SessionRepositoryTest, CreateGivesRowOneAtOnceAndLeavesTheAutoSourcesNull)
{
    const auto created = repositories.session->create(QStringLiteral("New Session")).lock();
    ASSERT_TRUE(created);
    // Drops the requests noted so far, so the count of 0 below speaks only for the sessionData
    // call.
    database.clear();
    const auto found = repositories.session->sessionData().lock();
    // Compares addresses: the look-up must return the very object that create made, not an equal
    // copy.
    EXPECT_EQ(found, created);
    EXPECT_EQ(found->name(), QStringLiteral("New Session"));
    EXPECT_EQ(database.loads("SELECT * FROM Session"), 0);

    // The checks above were met from memory. The row is certain to be in the file only after this.
    drain();
    EXPECT_EQ(ints("SELECT id FROM Session"), std::vector<std::int64_t>{1});
    EXPECT_EQ(ints("SELECT wrexaPort1AutoSrc IS NULL AND wrexaPort2AutoSrc IS NULL FROM Session"),
              std::vector<std::int64_t>{1});
}

TEST_F(SessionRepositoryTest, TwoChangesBeforeTheWorkerRunsGiveOneUpdateWithTheLastValue)
{
    const auto session = repositories.session->create(QStringLiteral("New Session")).lock();
    ASSERT_TRUE(session);
    // Lets the INSERT finish before tracing starts, so that the trace covers only what follows
    // from the two setters.
    drain();
    traceOn();

    Latch latch;
    // With the worker held, it cannot write 48000 between the two setter calls. Without this the
    // number of updates would depend on timing and could be 2.
    auto held = hold(latch);
    auto *record = static_cast<OrvennaDatabase::SqlSessionData *>(session.get());
    record->setSampleRate(48000);
    record->setSampleRate(44100);
    // Must come before get, which waits for the job that the latch is blocking.
    latch.release();
    held.get();
    drain();

    EXPECT_EQ(traced("UPDATE Session"), 1);
    EXPECT_EQ(ints("SELECT sampleRate FROM Session WHERE id = 1"), std::vector<std::int64_t>{44100});
}

TEST_F(SessionRepositoryTest, EveryColumnSurvivesAWriteAndAReopen)
{
    auto session = repositories.session->create(QStringLiteral("Show")).lock();
    auto *record = static_cast<OrvennaDatabase::SqlSessionData *>(session.get());
    record->setFileUrl(QStringLiteral("file:///shows/a.session"));
    record->setDefaultSnapshotNumber(7);
    record->setAutoSaveOn(true);
    record->setSampleRate(48000);
    record->setSurfaceBrightness(12);
    record->setSoloSoloesCgMembers(false);
    record->setGlobalTapTempo(500);
    record->setGlobalTapTempoEnabled(true);
    record->setMeterAttack(0.25f);
    // The largest unsigned 16-bit value; a column or conversion limited to signed 16 bits would
    // bring it back as -1.
    record->setMasterFaderChannelNumber(65535);
    record->setMasterFaderChannelType(1);
    record->setWrexaPort2MadiMode(3);
    record->setGpiSnapshotTrigger(9);
    // The setters only queue their changes, so they must reach the file before it is opened again.
    drain();
    // Gives up the test's own hold on the old record. The raw pointer taken from it must not be
    // used after this.
    session.reset();

    // Opening again expires the old records, so the values checked below come from the file and
    // not from memory.
    worker.openSession(false).get();
    const auto reread = repositories.session->sessionData().lock();
    ASSERT_TRUE(reread);
    auto *read = static_cast<OrvennaDatabase::SqlSessionData *>(reread.get());
    EXPECT_EQ(read->name(), QStringLiteral("Show"));
    EXPECT_EQ(read->fileUrl(), QStringLiteral("file:///shows/a.session"));
    EXPECT_EQ(read->defaultSnapshotNumber(), 7);
    EXPECT_TRUE(read->autoSaveOn());
    EXPECT_EQ(read->sampleRate(), 48000);
    EXPECT_EQ(read->surfaceBrightness(), 12);
    EXPECT_FALSE(read->soloSoloesCgMembers());
    EXPECT_EQ(read->globalTapTempo(), 500);
    EXPECT_TRUE(read->globalTapTempoEnabled());
    EXPECT_FLOAT_EQ(read->meterAttack(), 0.25f);
    EXPECT_EQ(read->masterFaderChannelNumber(), 65535);
    EXPECT_EQ(read->masterFaderChannelType(), 1);
    EXPECT_EQ(read->wrexaPort2MadiMode(), 3);
    EXPECT_EQ(read->gpiSnapshotTrigger(), 9);
    EXPECT_TRUE(database.writes("UPDATE Session").size() >= 1);
}

TEST_F(SessionRepositoryTest, SnapshotsLeaveOutTheReservedRowsAndFollowTheNumbers)
{
    // Ids and numbers run in different orders on purpose: by id the names would be c, a, b, and by
    // number they are a, b, c. The rows numbered 65535 and 65534 must not show up in the list at
    // all.
    seed("INSERT INTO Snapshot (id, number, name) VALUES (0, 65535, ''), (9999, 65534, ''), (5, 3, 'c'),"
         " (6, 1, 'a'), (7, 2, 'b')");
    QStringList names;
    for (const auto &snapshot : repositories.snapshots->snapshots())
        names << snapshot.lock()->name();
    EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(repositories.snapshots->findByNumber(2).lock()->id(), 7u);
    EXPECT_TRUE(repositories.snapshots->findByNumber(4).expired());
}

TEST_F(SessionRepositoryTest, ReservedRowsAreInsertedOnce)
{
    // Row 9999 is there from the start, so ensuring the context snapshot adds nothing. Row 0 is
    // missing, so the first call inserts it and the second finds it, which leaves one insert for
    // the three calls.
    seed("INSERT INTO Snapshot (id, number, name) VALUES (9999, 65534, '')");
    repositories.snapshots->ensureSessionSnapshot();
    repositories.snapshots->ensureSessionSnapshot();
    repositories.snapshots->ensureSessionContextSnapshot();

    const auto inserts = database.writes("INSERT INTO Snapshot");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(boundValue(inserts[0].bindings, ":id").toULongLong(), 0u);
    EXPECT_EQ(boundValue(inserts[0].bindings, ":number").toInt(), 65535);
    drain();
    EXPECT_EQ(ints("SELECT id FROM Snapshot ORDER BY id"), (std::vector<std::int64_t>{0, 9999}));
}

TEST_F(SessionRepositoryTest, CreateTakesTheNextIdAndTheProvidersName)
{
    seed("INSERT INTO Snapshot (id, number, name) VALUES (41, 1, 'one')");
    NamingProvider provider;
    const auto created = repositories.snapshots->create(4, provider).lock();
    ASSERT_TRUE(created);
    // The highest id in the table is 41, so the new row gets 42. The number passed in, 4, has no
    // part in the id.
    EXPECT_EQ(created->id(), 42u);
    EXPECT_EQ(created->name(), QStringLiteral("Snapshot 4"));
    drain();
    // Selecting by id and name and returning the number checks three columns of the same row at
    // once.
    EXPECT_EQ(ints("SELECT number FROM Snapshot WHERE id = 42 AND name = 'Snapshot 4'"),
              std::vector<std::int64_t>{4});

    // Changes made after creation must reach the same row: the query below finds it only under the
    // new name and gives 2 only if the second setter was saved too.
    created->setName(QStringLiteral("Intro"));
    created->setGpoSnapshotBehaviour(2);
    drain();
    EXPECT_EQ(ints("SELECT gpoSnapshotBehaviour FROM Snapshot WHERE id = 42 AND name = 'Intro'"),
              std::vector<std::int64_t>{2});
}

TEST_F(SessionRepositoryTest, RemoveQueuesOneDeleteAndForgetsTheSnapshot)
{
    seed("INSERT INTO Snapshot (id, number, name) VALUES (3, 1, 'one'), (4, 2, 'two')");
    ASSERT_EQ(repositories.snapshots->snapshots().size(), 2u);
    repositories.snapshots->remove(3);
    // No snapshot has the id 77, so this call must not queue a delete.
    repositories.snapshots->remove(77);

    const auto deletes = database.writes("DELETE FROM Snapshot WHERE id = :id");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(boundValue(deletes[0].bindings, ":id").toULongLong(), 3u);
    // Checked before the drain: the snapshot is gone from memory without waiting for the file.
    EXPECT_TRUE(repositories.snapshots->findByNumber(1).expired());
    EXPECT_EQ(repositories.snapshots->snapshots().size(), 1u);
    drain();
    EXPECT_EQ(ints("SELECT id FROM Snapshot"), std::vector<std::int64_t>{4});
}

TEST_F(SessionRepositoryTest, AReopenReadsTheNewFileAndExpiresTheOldRecords)
{
    seed("INSERT INTO Snapshot (id, number, name) VALUES (3, 1, 'one')");
    // Kept weak, since a shared pointer would itself keep the record alive and the expiry check
    // could not succeed.
    const std::weak_ptr<OrvennaCore::ISnapshotData> old = repositories.snapshots->findByNumber(1);
    ASSERT_FALSE(old.expired());
    const std::string other =
        sessionFile("other.session", "INSERT INTO Snapshot (id, number, name) VALUES (8, 5, 'five')");
    worker.loadSessionFile(other).get();

    EXPECT_TRUE(old.expired());
    const auto listed = repositories.snapshots->snapshots();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].lock()->name(), QStringLiteral("five"));
    NamingProvider provider;
    // Ids restart from the file now open: 8 is its highest, so the next is 9. Counting on from the
    // first file would give 4.
    EXPECT_EQ(repositories.snapshots->create(6, provider).lock()->id(), 9u);
}

// The session snapshot's row must reach the file before any row filed under snapshot 0.
class SessionSnapshotOrderTest : public RepositoryFixture, public testing::WithParamInterface<bool>
{
protected:
    // The statement names snapshot 0 itself, so it can succeed only once the file has a Snapshot
    // row with id 0.
    RecordingObserver channels{
        {{QueryType::Insert,
          "INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (:id, 0, 1, 0)"}}};
};

TEST_P(SessionSnapshotOrderTest, TheSessionSnapshotIsQueuedAheadOfTheRowsFiledUnderIt)
{
    const bool ensured = GetParam();
    worker.addObserver(&channels);
    worker.openSession(false).get();

    if (ensured)
        repositories.snapshots->ensureSessionSnapshot();
    SqLiteBindings bindings(1, 1);
    bindings.bind(":id", 1ull);
    // Queued straight after the snapshot's insert with no drain between them, so the order of the
    // queue alone decides whether row 0 is there in time.
    worker.execute(channels.id(0), std::move(bindings));
    drain();

    EXPECT_EQ(ints("SELECT count(*) FROM Channel WHERE snapshotId = 0"),
              std::vector<std::int64_t>{ensured ? 1 : 0});
    // Without the session snapshot the insert fails in the worker, and the test sees this as a
    // logged warning and a count of 0.
    EXPECT_EQ(log.has(QtWarningMsg, {"Unable to execute query"}), !ensured);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, SessionSnapshotOrderTest, testing::Bool());

// A table whose first read fails: the error is logged, nothing is created, the next use reads again.
struct FailedReadCase
{
    // Used in the DROP statement, in the expected log text, in the SELECT that is counted and as
    // the test's name, so it must be the exact name of the table.
    const char *table;
    // Returns true if it got a record. The call it makes must need the table's contents, or no
    // read would fail.
    std::function<bool(SessionRepositories &)> use;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const FailedReadCase &c, std::ostream *out)
{
    *out << c.table;
}

class FailedFirstReadTest : public RepositoryFixture, public testing::WithParamInterface<FailedReadCase>
{
};

TEST_P(FailedFirstReadTest, LogsTheTableCreatesNothingAndReadsAgainNextTime)
{
    const FailedReadCase &param = GetParam();
    // With foreign keys on, SQLite deletes a table's rows before dropping it, which can fail or
    // touch rows that refer to them. The check is therefore off for the drop and on again
    // afterwards.
    seed(std::string("PRAGMA foreign_keys = OFF; DROP TABLE ") + param.table + "; PRAGMA foreign_keys = ON;");

    EXPECT_FALSE(param.use(repositories));
    EXPECT_TRUE(log.has(QtCriticalMsg,
                        {"ERROR: Unable to load database items from: ", param.table, ". Error was: "}));
    // A failed read must not be taken for an empty table, which would lead to new rows being
    // written.
    EXPECT_TRUE(database.writes("INSERT").empty());
    // The result does not matter here; the call is made only to cause the second read counted
    // below.
    param.use(repositories);
    EXPECT_EQ(database.loads(std::string("SELECT * FROM ") + param.table), 2);
}

// Lives at namespace scope so that the case lambda can use it without a capture. It holds no
// state.
NamingProvider failedReadProvider;

// Most cases try to create a record. The ones for ChannelLoadScope and Scope only look one up, and
// that look-up must come back expired.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, FailedFirstReadTest,
    testing::Values(
        FailedReadCase{"Session",
                       [](SessionRepositories &r) { return !r.session->create("New Session").expired(); }},
        FailedReadCase{
            "Snapshot",
            [](SessionRepositories &r) { return !r.snapshots->create(1, failedReadProvider).expired(); }},
        FailedReadCase{"ChannelLoadScope",
                       [](SessionRepositories &r) { return !r.channelScopes->channelScope(0, 1).expired(); }},
        FailedReadCase{"Scope",
                       [](SessionRepositories &r) { return !r.scopes->objectTypeScope(1).expired(); }},
        FailedReadCase{"SocketInfo",
                       [](SessionRepositories &r) { return !r.socketInfos->create({}).expired(); }},
        FailedReadCase{"Gang", [](SessionRepositories &r) { return !r.gangs->create(1, "red").expired(); }},
        FailedReadCase{
            "UiChannels",
            [](SessionRepositories &r) { return !r.uiChannels->createChannelData(1, 0, {}).expired(); }},
        FailedReadCase{
            "UiBanks",
            [](SessionRepositories &r) { return !r.banks->createBank(0, 1, "A", false).expired(); }},
        FailedReadCase{"Macro", [](SessionRepositories &r) { return !r.macros->create(1, -1).expired(); }}),
    [](const testing::TestParamInfo<FailedReadCase> &info) { return std::string(info.param.table); });

} // namespace
