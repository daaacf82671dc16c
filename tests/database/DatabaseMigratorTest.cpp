#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/Migration.h"
#include "database/migrations/MigrationProbe.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/schema/Baseline.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteException.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvenna::Database;

namespace {

// A step or baseline whose body the test gives; it reaches the protected step operations.
template <typename Base> class Scripted : public Base
{
public:
    using Body = std::function<void(Scripted &)>;
    explicit Scripted(Body body) : m_body(std::move(body)) {}

    using Base::alterTable;
    using Base::createIndex;
    using Base::createTable;
    using Base::drop;
    using Base::executeQuery;
    using Base::executeStep;

    // Counts every start of the body, including runs made while a fixture file is being built;
    // tests that care reset it first.
    int runs = 0;

protected:
    void apply() override
    {
        // Counted before the body runs, so a body that throws still counts as a run.
        ++runs;
        m_body(*this);
    }

private:
    Body m_body;
};

// The version is part of the type, so every version a test uses needs its own instantiation.
template <std::uint16_t N> using TestStep = Scripted<Migration<N>>;
template <std::uint16_t N> using TestBaseline = Scripted<Baseline<N>>;

// Counts transactions and can refuse rollbacks, over the real database.
class ObservedDatabase : public IMigrationDatabase
{
public:
    explicit ObservedDatabase(SqLiteConnection &connection) : m_inner(connection) {}

    int version() override { return m_inner.version(); }
    void setVersion(std::uint16_t version) override { m_inner.setVersion(version); }
    void beginMigration() override
    {
        // Counted before the call is passed on, so the counters record attempts and not successes.
        ++begins;
        m_inner.beginMigration();
    }
    void endMigration(bool rollback) override
    {
        if (rollback) {
            ++rollbacks;
            // The throw comes before the inner call, so the connection's transaction really stays
            // open. A test that sets refuseRollback has to roll back on the connection itself.
            if (refuseRollback)
                throw std::runtime_error("cannot rollback - refused");
        } else {
            ++commits;
        }
        m_inner.endMigration(rollback);
    }
    SqLiteStatement prepare(const std::string &sql) override { return m_inner.prepare(sql); }
    int execute(const std::string &sql) override { return m_inner.execute(sql); }

    int begins = 0;
    int commits = 0;
    int rollbacks = 0;
    bool refuseRollback = false;

private:
    SqLiteMigrationDatabase m_inner;
};

// Gives the first column of the first row, or -1 when the query returns no row.
int queryInt(const SqLiteConnection &connection, const std::string &sql)
{
    SqLiteStatement statement = connection.prepare(sql);
    const SqLiteRow row = statement.executeStep();
    return row ? row.getInt(0) : -1;
}

bool hasTable(const SqLiteConnection &connection, const std::string &table)
{
    // The name is pasted into the SQL, so pass only plain literals without quotes, as the tests
    // do.
    return queryInt(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" +
                                    table + "'") == 1;
}

const ColumnDefinition idColumn{"id", nullptr, ColumnType::Integer, true, false, true};
// The definitions are linked by address: the table points to its last column, and that one to the
// column before it. They must therefore be declared in this order and outlive every migration that
// uses them.
const ColumnDefinition nameColumn{"name", &idColumn, ColumnType::Text, false, false, false, "'none'"};
const CreateTableStatement sessionTable{"Session", &nameColumn, nullptr};
const ColumnDefinition gainColumn{"gain", nullptr, ColumnType::Real, false, true, true, "0"};
const AlterTableStatement addGain{"Session", nullptr, &gainColumn};

// Baseline 3 creates Session; 4 adds gain and its twin; 5 adds a table and an index.
struct Registry
{
    // These pointers are only for looking at run counts and for building files. The migrator owns
    // the objects, so they are valid as long as it lives.
    TestBaseline<1> *oldBaseline = nullptr;
    TestBaseline<3> *baseline = nullptr;
    TestStep<4> *step4 = nullptr;
    TestStep<5> *step5 = nullptr;
    std::shared_ptr<DatabaseMigrator> migrator;
};

// Builds baselines 1 and 3 and steps 4 and 5; version 2 is deliberately unreachable. Baseline 3
// creates Session and adds gain, and step 4 creates Bank. A test can replace the body of step 5,
// the last to run, so a failure there shows what happens to work already committed.
Registry makeRegistry(TestStep<5>::Body step5Body = {})
{
    Registry registry;
    auto oldBaseline = std::make_unique<TestBaseline<1>>([](auto &m) { m.createTable(sessionTable); });
    auto baseline = std::make_unique<TestBaseline<3>>([](auto &m) {
        m.createTable(sessionTable);
        m.alterTable(addGain);
    });
    auto step4 = std::make_unique<TestStep<4>>([](auto &m) {
        m.createTable(CreateTableStatement{"Bank", &idColumn, nullptr});
    });
    // An empty function means the default body, which leaves a row and an index that tests can
    // look for.
    if (!step5Body) {
        step5Body = [](auto &m) {
            m.executeStep(MigrationStep{"INSERT INTO Bank (id) VALUES (7);", {}});
            m.createIndex(CreateIndexStatement{"bank1", "Bank", true, "id", nullptr});
        };
    }
    auto step5 = std::make_unique<TestStep<5>>(step5Body);
    // Taken before the moves below, which empty the unique_ptrs but leave the objects where they
    // are.
    registry.oldBaseline = oldBaseline.get();
    registry.baseline = baseline.get();
    registry.step4 = step4.get();
    registry.step5 = step5.get();

    std::vector<std::unique_ptr<IMigration>> baselines;
    baselines.push_back(std::move(oldBaseline));
    baselines.push_back(std::move(baseline));
    std::vector<std::unique_ptr<IMigration>> steps;
    steps.push_back(std::move(step4));
    steps.push_back(std::move(step5));
    registry.migrator = std::make_shared<DatabaseMigrator>(std::move(baselines), std::move(steps));
    return registry;
}

// Runs the registry's migrations up to the version directly, as a fixture builder.
void bringTo(SqLiteConnection &connection, Registry &registry, std::uint16_t version)
{
    SqLiteMigrationDatabase database(connection);
    // The chain starts at baseline 3, so a connection passed in must belong to a file without
    // these tables. Its versions ascend, so the loop can stop at the first one above the target.
    std::vector<IMigration *> chain{registry.baseline, registry.step4, registry.step5};
    for (IMigration *migration : chain) {
        if (migration->version() > version)
            break;
        database.beginMigration();
        // A failed ASSERT leaves only this helper, not the calling test, and it compiles only in a
        // function returning void.
        ASSERT_TRUE(migration->run(database).succeeded);
        // Stored inside the transaction, so the version and the tables it describes are committed
        // together.
        database.setVersion(migration->version());
        database.endMigration(false);
    }
}

class DatabaseMigratorTest : public ::testing::Test
{
protected:
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }

    // Each test gets its own folder, removed with the fixture, so file names may repeat between
    // tests.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DatabaseMigratorTest, AnEmptyFileRunsTheNewestBaselineThenTheSteps)
{
    Registry registry = makeRegistry();
    SqLiteConnection connection(path("new.db"));
    ObservedDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_TRUE(result.succeeded) << result.error;
    EXPECT_EQ(result.fromVersion, 0);
    EXPECT_EQ(result.toVersion, 5);
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(connection.userVersion(), 5);
    // Of the two baselines only the newest runs; baseline 1 is not a stage on the way to 3.
    EXPECT_EQ(registry.oldBaseline->runs, 0);
    EXPECT_EQ(registry.baseline->runs, 1);
    // One transaction each for baseline 3, step 4 and step 5.
    EXPECT_EQ(database.begins, 3);
    EXPECT_EQ(database.commits, 3);
    EXPECT_EQ(database.rollbacks, 0);
    // Adding gain through alterTable() also creates the companion column gain_saved.
    EXPECT_EQ(
        queryInt(connection, "SELECT count(*) FROM pragma_table_info('Session') WHERE name = 'gain_saved'"),
        1);
    EXPECT_EQ(queryInt(connection, "SELECT count(*) FROM sqlite_master WHERE name = 'bank1'"), 1);
    EXPECT_EQ(queryInt(connection, "SELECT id FROM Bank"), 7);
    // Foreign keys must be enforced again once the migration is over.
    EXPECT_EQ(queryInt(connection, "PRAGMA foreign_keys"), 1);
}

TEST_F(DatabaseMigratorTest, AFileAtTheNewestVersionSucceedsWithoutATransaction)
{
    Registry registry = makeRegistry();
    SqLiteConnection connection(path("newest.db"));
    bringTo(connection, registry, 5);
    // Created after bringTo(), which works on the connection directly, so it counts only what
    // migrate() does.
    ObservedDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.fromVersion, 5);
    EXPECT_EQ(result.toVersion, 5);
    EXPECT_EQ(database.begins, 0);
}

TEST_F(DatabaseMigratorTest, AnIntermediateFileRunsOnlyTheMissingSteps)
{
    Registry registry = makeRegistry();
    SqLiteConnection connection(path("mid.db"));
    bringTo(connection, registry, 4);
    // bringTo() has already run these two, so without the reset the counts would say nothing about
    // migrate().
    registry.baseline->runs = 0;
    registry.step4->runs = 0;
    SqLiteMigrationDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.fromVersion, 4);
    EXPECT_EQ(registry.baseline->runs, 0);
    EXPECT_EQ(registry.step4->runs, 0);
    EXPECT_EQ(registry.step5->runs, 1);
    EXPECT_EQ(connection.userVersion(), 5);
}

struct RefusedVersionCase
{
    int stored;
    // A stored version that does not fit 16 bits is reported as 65535, while the error text still
    // shows the stored number.
    std::uint16_t reportedFrom;
    const char *error;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const RefusedVersionCase &c, std::ostream *out)
{
    *out << "stored version " << c.stored;
}

class RefusedVersionTest : public DatabaseMigratorTest,
                           public ::testing::WithParamInterface<RefusedVersionCase>
{
};

TEST_P(RefusedVersionTest, IsRefusedAndLeavesTheFileUntouched)
{
    const RefusedVersionCase &c = GetParam();
    Registry registry = makeRegistry();
    SqLiteConnection connection(path("refused.db"));
    // A table of the file's own, to show that a refusal neither removes it nor adds any of the
    // registry's tables.
    connection.exec("CREATE TABLE Keep (id INTEGER);");
    connection.setUserVersion(c.stored);
    ObservedDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.fromVersion, c.reportedFrom);
    EXPECT_EQ(result.toVersion, 5);
    EXPECT_EQ(connection.userVersion(), c.stored);
    EXPECT_TRUE(hasTable(connection, "Keep"));
    EXPECT_FALSE(hasTable(connection, "Session"));
    EXPECT_EQ(database.commits, 0);
    // This allows a transaction to be opened before the refusal, as long as each one is rolled
    // back.
    EXPECT_EQ(database.begins, database.rollbacks);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, RefusedVersionTest,
    ::testing::Values(
        RefusedVersionCase{2, 2, "Unable to find migration from 2 to next version."},
        RefusedVersionCase{6, 6,
                           "The migration failed because the current session version: 6 could not be "
                           "migrated to the target version: 5"},
        RefusedVersionCase{65535, 65535,
                           "The migration failed because the current session version: 65535 could "
                           "not be migrated to the target version: 5"},
        // Stored values outside 16 bits are never read as a real version (65540 is not 4).
        RefusedVersionCase{65540, 65535,
                           "The migration failed because the current session version: 65540 could "
                           "not be migrated to the target version: 5"},
        RefusedVersionCase{-1, 65535,
                           "The migration failed because the current session version: -1 could not be "
                           "migrated to the target version: 5"}));

TEST_F(DatabaseMigratorTest, AFailingSecondStatementRollsBackTheWholeStepAndKeepsEarlierSteps)
{
    // The lambda holds these flags by reference, so they must outlive the migrate() call.
    bool plainCodeRan = false;
    bool laterStatementRan = false;
    Registry registry = makeRegistry([&](auto &m) {
        m.executeStep(MigrationStep{"CREATE TABLE Partial (id INTEGER);", {}});
        m.executeStep(MigrationStep{"INSERT INTO NoSuchTable VALUES (1);", {}});
        // A failing statement does not throw into the body. Ordinary code after it still runs,
        // while later step operations are skipped, so a body must not rely on an earlier statement
        // having worked.
        plainCodeRan = true;
        m.executeQuery(MigrationQuery{"SELECT 1", [&](const SqLiteRow &) { laterStatementRan = true; }});
        m.executeStep(MigrationStep{"CREATE TABLE Later (id INTEGER);", {}});
    });
    SqLiteConnection connection(path("fail.db"));
    ObservedDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.fromVersion, 0);
    EXPECT_EQ(result.toVersion, 5);
    EXPECT_EQ(result.error, "Migration step: \"INSERT INTO NoSuchTable VALUES (1);\" failed. Exception was: "
                            "no such table: NoSuchTable");
    EXPECT_TRUE(plainCodeRan);
    EXPECT_FALSE(laterStatementRan);
    // This table was created successfully before the failure, so only the rollback can have
    // removed it.
    EXPECT_FALSE(hasTable(connection, "Partial"));
    EXPECT_FALSE(hasTable(connection, "Later"));
    // Baseline 3 and step 4 were committed before.
    EXPECT_EQ(connection.userVersion(), 4);
    EXPECT_TRUE(hasTable(connection, "Bank"));
    // Baseline 3 and step 4 are the two commits; step 5 is the one rollback.
    EXPECT_EQ(database.commits, 2);
    EXPECT_EQ(database.rollbacks, 1);
    EXPECT_EQ(queryInt(connection, "PRAGMA foreign_keys"), 1);
}

TEST_F(DatabaseMigratorTest, AFailingQueryOrRowHandlerNamesTheQuery)
{
    Registry registry = makeRegistry([](auto &m) {
        m.executeQuery(
            MigrationQuery{"SELECT id FROM Bank", [](const SqLiteRow &row) { row.getInt("nosuch"); }});
    });
    SqLiteConnection connection(path("query.db"));
    bringTo(connection, registry, 4);
    // Without a row the handler would never be called and the query would succeed.
    connection.exec("INSERT INTO Bank (id) VALUES (1);");
    SqLiteMigrationDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.fromVersion, 4);
    // rfind() with position 0 tests for a prefix, which leaves the rest of the message open.
    EXPECT_EQ(result.error.rfind("Migration step: \"SELECT id FROM Bank\" failed. Exception was: "
                                 "Unable to find column: \"nosuch\"",
                                 0),
              0u)
        << result.error;
    EXPECT_EQ(connection.userVersion(), 4);
}

TEST_F(DatabaseMigratorTest, AQueryHandsEveryRowToItsHandler)
{
    std::vector<int> seen;
    Registry registry = makeRegistry([&](auto &m) {
        m.executeQuery(MigrationQuery{"SELECT id FROM Bank ORDER BY id",
                                      [&](const SqLiteRow &row) { seen.push_back(row.getInt("id")); }});
    });
    SqLiteConnection connection(path("rows.db"));
    bringTo(connection, registry, 4);
    // Inserted as 3, then 1, so the expected order shows that the rows arrive as the query sorts
    // them.
    connection.exec("INSERT INTO Bank (id) VALUES (3); INSERT INTO Bank (id) VALUES (1);");
    SqLiteMigrationDatabase database(connection);

    EXPECT_TRUE(registry.migrator->migrate(database).succeeded);
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

TEST_F(DatabaseMigratorTest, ABoundStepStoresFileTextAsTextWithoutRunningIt)
{
    // Pasted into the INSERT, this text would close the string literal and drop Bank. Bound as a
    // parameter, it is only a value.
    const QString hostile = QStringLiteral("x'); DROP TABLE Bank; --");
    Registry registry = makeRegistry([&](auto &m) {
        m.executeStep(MigrationStep{"INSERT INTO Session (id, name) VALUES (1, ?1);",
                                    [&](SqLiteStatement &statement) { statement.bind(1, hostile); }});
    });
    SqLiteConnection connection(path("bound.db"));
    SqLiteMigrationDatabase database(connection);

    ASSERT_TRUE(registry.migrator->migrate(database).succeeded);
    SqLiteStatement statement =
        connection.prepare("SELECT name, typeof(name) AS kind FROM Session WHERE id = 1");
    const SqLiteRow row = statement.executeStep();
    ASSERT_TRUE(row);
    EXPECT_EQ(row.getQString("name"), hostile);
    // typeof() shows how SQLite stored the value, which comparing the strings alone would not.
    EXPECT_EQ(row.getString("kind"), "text");
    EXPECT_TRUE(hasTable(connection, "Bank"));
}

TEST_F(DatabaseMigratorTest, AnExceptionOutsideTheStepOperationsRollsBackWithTheVersionReached)
{
    Registry registry = makeRegistry([](auto &m) {
        m.executeStep(MigrationStep{"CREATE TABLE Partial (id INTEGER);", {}});
        // Unlike a failing statement, an exception from the body's own code ends the step at once
        // and reaches the migrator, which still has to undo Partial.
        throw std::runtime_error("plain code failed");
    });
    SqLiteConnection connection(path("throw.db"));
    SqLiteMigrationDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_FALSE(result.succeeded);
    // The message names 4, the version reached, and not 5, the step that threw.
    EXPECT_EQ(result.error, "Unable to migrate session to version 4 exception was: plain code failed");
    EXPECT_EQ(connection.userVersion(), 4);
    EXPECT_FALSE(hasTable(connection, "Partial"));
    EXPECT_EQ(queryInt(connection, "PRAGMA foreign_keys"), 1);
    // Non-zero means that no transaction is open on the connection.
    EXPECT_NE(sqlite3_get_autocommit(connection.handle().get()), 0);
}

TEST_F(DatabaseMigratorTest, ARefusedCommitRollsBackRestoresThePragmasAndFails)
{
    Registry registry = makeRegistry();
    const std::string file = path("busy.db");
    SqLiteConnection connection(file);
    bringTo(connection, registry, 4);

    // A reader holding its shared lock makes the COMMIT return SQLITE_BUSY.
    sqlite3 *reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT does, and the open transaction keeps it until the
    // COMMIT further down.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Bank;", nullptr, nullptr, nullptr),
              SQLITE_OK);

    SqLiteMigrationDatabase database(connection);
    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_FALSE(result.succeeded);
    // It names 5 here because the whole step had run and only the commit failed.
    EXPECT_EQ(result.error, "Unable to migrate session to version 5 exception was: database is locked");
    EXPECT_NE(sqlite3_get_autocommit(connection.handle().get()), 0) << "the transaction was left open";
    EXPECT_EQ(queryInt(connection, "PRAGMA foreign_keys"), 1);
    EXPECT_EQ(queryInt(connection, "PRAGMA recursive_triggers"), 1);

    // The reader has to let go before the retry, or that commit would be refused as well.
    sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(connection.userVersion(), 4);
    // The row with id 7 from step 5 is gone, so the refused commit left nothing behind.
    EXPECT_EQ(queryInt(connection, "SELECT count(*) FROM Bank"), 0);

    // The same migrator and database object are used again, so a failed run must not leave state
    // in them that blocks the next.
    const MigrationResult retry = registry.migrator->migrate(database);
    EXPECT_TRUE(retry.succeeded) << retry.error;
    EXPECT_EQ(connection.userVersion(), 5);
}

TEST_F(DatabaseMigratorTest, ARollbackThatFailsIsLoggedAndNeverEscapes)
{
    Registry registry = makeRegistry([](auto &m) { m.executeStep(MigrationStep{"NOT SQL", {}}); });
    SqLiteConnection connection(path("rollback.db"));
    bringTo(connection, registry, 4);
    ObservedDatabase database(connection);
    database.refuseRollback = true;

    MigrationResult result;
    // Assigned inside the macro, so the result is still available for the checks that follow.
    EXPECT_NO_THROW(result = registry.migrator->migrate(database));
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.error.rfind("Migration step: \"NOT SQL\" failed. Exception was: ", 0), 0u)
        << result.error;
    EXPECT_EQ(database.rollbacks, 1);
    // The refused rollback never reached SQLite, so the test closes the open transaction itself.
    // Only then does the file show version 4 as its settled state.
    connection.rollback();
    EXPECT_EQ(connection.userVersion(), 4);
}

TEST_F(DatabaseMigratorTest, AVersionZeroFileWithTablesFailsInTheBaselineAndStaysAtZero)
{
    Registry registry = makeRegistry();
    SqLiteConnection connection(path("zero.db"));
    // Version 0 makes the migrator choose a baseline, whose CREATE TABLE then collides with this
    // table.
    connection.exec("CREATE TABLE Session (id INTEGER);");
    SqLiteMigrationDatabase database(connection);

    const MigrationResult result = registry.migrator->migrate(database);

    EXPECT_FALSE(result.succeeded);
    // The expected text is built from the definition, so it follows any change in the generated
    // SQL.
    EXPECT_EQ(result.error, "Migration step: \"" + sessionTable.toSql() +
                                "\" failed. Exception was: table Session already exists");
    EXPECT_EQ(connection.userVersion(), 0);
    // Still the single id column, so the existing table was not altered.
    EXPECT_EQ(queryInt(connection, "SELECT count(*) FROM pragma_table_info('Session')"), 1);
}

TEST_F(DatabaseMigratorTest, TriggersAndViewsAreRefusedBeforeAnyStep)
{
    for (const char *object : {"CREATE VIEW Peek AS SELECT 1;",
                               "CREATE TABLE Audit (id INTEGER); CREATE TRIGGER Spy AFTER INSERT ON Audit "
                               "BEGIN SELECT 1; END;"}) {
        Registry registry = makeRegistry();
        // Both rounds share one file name. The connection of the previous round is closed at the
        // end of the loop body, so the file can be removed here.
        QFile::remove(m_dir.filePath("foreign.db"));
        SqLiteConnection connection(path("foreign.db"));
        bringTo(connection, registry, 4);
        connection.exec(object);
        registry.step5->runs = 0;
        ObservedDatabase database(connection);

        const MigrationResult result = registry.migrator->migrate(database);

        EXPECT_FALSE(result.succeeded) << object;
        EXPECT_EQ(result.error,
                  "The migration was refused because the session version: 4 holds triggers or views.");
        // The refusal comes before any transaction, so there is nothing to roll back.
        EXPECT_EQ(database.begins, 0);
        EXPECT_EQ(registry.step5->runs, 0);
        EXPECT_EQ(connection.userVersion(), 4);
        // The probe has to agree with migrate(), or a file would be offered for a migration that
        // then refuses it.
        EXPECT_FALSE(MigrationProbe(registry.migrator).canMigrate(path("foreign.db")));
    }
}

TEST(DatabaseMigratorRegistryTest, NewestVersionAndBaselineChoice)
{
    // Builds a migrator with empty bodies. It knows only baselines 3 and 1 and steps 5 and 4: any
    // other number silently becomes 1 or 4, so extend it before using new versions.
    auto make = [](std::vector<std::uint16_t> baselineVersions, std::vector<std::uint16_t> stepVersions) {
        std::vector<std::unique_ptr<IMigration>> baselines;
        for (std::uint16_t v : baselineVersions) {
            if (v == 3)
                baselines.push_back(std::make_unique<TestBaseline<3>>([](auto &) {}));
            else
                baselines.push_back(std::make_unique<TestBaseline<1>>([](auto &) {}));
        }
        std::vector<std::unique_ptr<IMigration>> steps;
        for (std::uint16_t v : stepVersions) {
            if (v == 5)
                steps.push_back(std::make_unique<TestStep<5>>([](auto &) {}));
            else
                steps.push_back(std::make_unique<TestStep<4>>([](auto &) {}));
        }
        return DatabaseMigrator(std::move(baselines), std::move(steps));
    };

    const DatabaseMigrator empty = make({}, {});
    // With nothing registered the newest version is 0 and there is no baseline to find.
    EXPECT_EQ(empty.newestVersion(), 0);
    EXPECT_EQ(empty.findBaseline(0), nullptr);

    // The newest baseline stands in the middle and 1 appears twice, so neither order nor
    // duplicates may decide the choice.
    const DatabaseMigrator baselinesOnly = make({1, 3, 1}, {});
    EXPECT_EQ(baselinesOnly.newestVersion(), 3);
    ASSERT_NE(baselinesOnly.findBaseline(0), nullptr);
    EXPECT_EQ(baselinesOnly.findBaseline(0)->version(), 3);
    // Baselines are only for files at version 0; a file at 1 gets none, although 3 is newer.
    EXPECT_EQ(baselinesOnly.findBaseline(1), nullptr);

    const DatabaseMigrator both = make({3, 3}, {5, 4});
    EXPECT_EQ(both.newestVersion(), 5);
    EXPECT_TRUE(both.isSupported(5));
    // 1 counts as supported although no step here leads on from it, so isSupported() does not
    // promise that migrate() will succeed.
    EXPECT_TRUE(both.isSupported(1));
    EXPECT_FALSE(both.isSupported(6));
}

TEST(DatabaseMigratorRegistryTest, FindBaselineTakesTheFirstRegisteredAmongEquals)
{
    std::vector<std::unique_ptr<IMigration>> baselines;
    baselines.push_back(std::make_unique<TestBaseline<1>>([](auto &) {}));
    baselines.push_back(std::make_unique<TestBaseline<3>>([](auto &) {}));
    // Later push_backs may move the unique_ptrs, but the object keeps its address, so this pointer
    // stays comparable.
    const IMigration *first = baselines.back().get();
    baselines.push_back(std::make_unique<TestBaseline<3>>([](auto &) {}));
    const DatabaseMigrator migrator(std::move(baselines), {});
    EXPECT_EQ(migrator.findBaseline(0), first);
}

TEST_F(DatabaseMigratorTest, TheProbeAcceptsOnlyFilesThatMigrateCanFinish)
{
    Registry registry = makeRegistry();
    const MigrationProbe probe(registry.migrator);
    struct Case
    {
        const char *file;
        int version;
        bool withTable;
        bool expected;
    };
    // Version 0 is accepted only without tables, since the baseline would collide with them. 2 has
    // no step leading on, 6 is newer than 5, and 65540 must not pass as 4, its low 16 bits.
    const std::vector<Case> cases{
        {"empty.db", 0, false, true},     {"zeroWithTable.db", 0, true, false},
        {"below.db", 2, true, false},     {"baseline.db", 3, true, true},
        {"step.db", 4, true, true},       {"newest.db", 5, true, true},
        {"newer.db", 6, true, false},     {"wide.db", 65540, true, false},
        {"negative.db", -4, true, false},
    };
    for (const Case &c : cases) {
        {
            // The inner scope closes the connection, so the bytes read next are the finished file.
            SqLiteConnection connection(path(c.file));
            if (c.withTable)
                connection.exec("CREATE TABLE Session (id INTEGER);");
            connection.setUserVersion(c.version);
        }
        const QByteArray before = [&] {
            QFile file(m_dir.filePath(c.file));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        EXPECT_EQ(probe.canMigrate(path(c.file)), c.expected) << c.file;
        QFile file(m_dir.filePath(c.file));
        file.open(QIODevice::ReadOnly);
        // Equal bytes before and after show that the probe writes nothing, not even to a file it
        // accepts.
        EXPECT_EQ(file.readAll(), before) << c.file;
    }
}

TEST_F(DatabaseMigratorTest, TheProbeThrowsForMissingOrForeignFilesAndCreatesNothing)
{
    Registry registry = makeRegistry();
    const MigrationProbe probe(registry.migrator);

    EXPECT_THROW(probe.canMigrate(path("missing.db")), SqLiteException);
    // SQLite can create a file that it is asked to open, so a probe that did would leave an empty
    // session behind.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("missing.db")));
    // SQLite takes an empty name as a request for a temporary database, which would look like a
    // new, valid file.
    EXPECT_THROW(probe.canMigrate(""), SqLiteException);

    QFile text(m_dir.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("these are not the pages of a database, just some words that fill a file.\n");
    text.close();
    try {
        probe.canMigrate(path("notes.txt"));
        // Without this line the test would pass when nothing is thrown, because the check sits in
        // the catch block.
        ADD_FAILURE() << "a text file was accepted";
    } catch (const SqLiteException &exception) {
        EXPECT_EQ(exception.code(), SQLITE_NOTADB);
    }
}

TEST_F(DatabaseMigratorTest, TheProbeWorksThroughANonAsciiFolder)
{
    Registry registry = makeRegistry();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Sessions Ærø")));
    // SQLite expects file names in UTF-8, so the path is converted explicitly and not through a
    // local encoding.
    const std::string file = QDir(m_dir.filePath(QStringLiteral("Sessions Ærø")))
                                 .filePath(QStringLiteral("show.db"))
                                 .toUtf8()
                                 .toStdString();
    {
        SqLiteConnection connection(file);
        bringTo(connection, registry, 5);
    }
    EXPECT_TRUE(MigrationProbe(registry.migrator).canMigrate(file));
}

TEST_F(DatabaseMigratorTest, TheProbeRefusesAFileThatFailsTheIntegrityCheck)
{
    Registry registry = makeRegistry();
    const std::string file = path("damaged.db");
    {
        SqLiteConnection connection(file);
        bringTo(connection, registry, 5);
        // With a rollback journal, committed pages go into the main file, so the damage below hits
        // real data and not a copy that a separate log would replace.
        connection.exec("PRAGMA journal_mode = DELETE;");
        // The ids run from 100 to 299, clear of the 7 that step 5 inserted.
        for (int i = 0; i < 200; ++i)
            connection.exec("INSERT INTO Bank (id) VALUES (" + std::to_string(i + 100) + ");");
    }
    // Accepted before the damage, so the refusal at the end can only come from the overwritten
    // page.
    ASSERT_TRUE(MigrationProbe(registry.migrator).canMigrate(file));

    // Overwrite the last page, a page of Bank's table, while the header stays readable.
    QFile damaged(QString::fromStdString(file));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    // At least two pages, so that overwriting the last one spares the first, which holds the
    // header and the stored version.
    ASSERT_GE(damaged.size(), 2 * pageSize);
    damaged.seek(damaged.size() - pageSize);
    damaged.write(QByteArray(static_cast<int>(pageSize), '\x5a'));
    damaged.close();

    // Starts as true, so only an explicit refusal or a corruption error can make the test pass.
    bool accepted = true;
    try {
        accepted = MigrationProbe(registry.migrator).canMigrate(file);
    } catch (const SqLiteException &exception) {
        // SQLite may also report the damage as an error of its own.
        EXPECT_EQ(exception.code(), SQLITE_CORRUPT);
        accepted = false;
    }
    EXPECT_FALSE(accepted);
}
