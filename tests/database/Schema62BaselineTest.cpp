#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SchemaQueries.h"
#include "tests/database/SessionFileFixture.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/schema62/Baseline62.h"
#include "database/schema84/Baseline84.h"
#include "database/sqlite/SqLiteConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Orvenna::Database;
using namespace DatabaseTest;

namespace {

struct TableShape
{
    const char *table;
    // Counts value columns and their _saved twins separately. Output has 6: id, snapshotId,
    // channelNumber, channelType, trim and trim_saved.
    int columns;
};

// Every table of version 62 in creation order, with its column count (twins included).
const std::vector<TableShape> kTables = {
    {"Session", 11},
    {"UiBanks", 5},
    {"UiChannels", 6},
    {"Snapshot", 5},
    {"SocketInfo", 11},
    {"SenderSocket", 15},
    {"ReceiverSocket", 5},
    {"Channel", 22},
    {"Pan", 8},
    {"Equaliser", 6},
    {"EqualiserBand", 15},
    {"Passband", 13},
    {"Input", 18},
    {"Valvix", 10},
    {"Output", 6},
    {"Dynamics", 9},
    {"DynamicProcessor", 22},
    {"InsertData", 11},
    {"ChannelBusSend", 15},
    {"MatrixBusSend", 8},
    {"GraphicEqualiser", 7},
    {"GraphicEqualiserBand", 6},
    {"Effect", 49},
    {"Macro", 3},
    {"ChannelLoadScope", 17},
    {"Scope", 5},
};

class Schema62BaselineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_connection = std::make_unique<SqLiteConnection>(m_dir.filePath("session.db").toStdString());
    }

    // Runs the baseline alone in a migration transaction, committing only on success.
    MigrationResult runBaseline()
    {
        // Calls the baseline directly, without the migrator, so a test sees the result of this one
        // step.
        SqLiteMigrationDatabase database(*m_connection);
        Migrations::OrvennaBaseline baseline;
        database.beginMigration();
        const MigrationResult result = baseline.run(database);
        // The argument asks for a rollback, hence the negation: a failed run passes true and
        // leaves the file as it was.
        database.endMigration(!result.succeeded);
        return result;
    }

    // Returns the statement text as SQLite stored it, for tables and indexes alike.
    std::string sqlOf(const std::string &name)
    {
        return singleText(*m_connection, "SELECT sql FROM sqlite_master WHERE name = '" + name + "'");
    }

    // Declared before the connection, so the connection closes first and the directory is removed
    // after it.
    QTemporaryDir m_dir;
    std::unique_ptr<SqLiteConnection> m_connection;
};

TEST_F(Schema62BaselineTest, CreatesTheTablesInOrderWithTheirColumns)
{
    const MigrationResult result = runBaseline();
    ASSERT_TRUE(result.succeeded) << result.error;
    // The baseline reports itself as a step from 61 to 62, although the file it runs on is empty.
    EXPECT_EQ(result.fromVersion, 61);
    EXPECT_EQ(result.toVersion, 62);

    std::vector<std::string> expectedOrder;
    for (const TableShape &shape : kTables) {
        expectedOrder.push_back(shape.table);
        EXPECT_EQ(singleInteger(*m_connection,
                                std::string("SELECT count(*) FROM pragma_table_info('") + shape.table + "')"),
                  shape.columns)
            << shape.table;
    }
    // The index is created after the 26 tables. The query has no filter, so an additional table or
    // index of any kind would fail the comparison too.
    expectedOrder.push_back("i1");
    EXPECT_EQ(firstColumn(*m_connection, "SELECT name FROM sqlite_master ORDER BY rowid"), expectedOrder);
}

TEST_F(Schema62BaselineTest, WritesTheStatementsByteForByte)
{
    ASSERT_TRUE(runBaseline().succeeded);
    // sqlite_master keeps the statement without its final ";".
    EXPECT_EQ(
        sqlOf("SenderSocket"),
        "CREATE TABLE SenderSocket (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, socketId "
        "INTEGER, trim REAL, trim_saved REAL, phantomPower BOOLEAN, phantomPower_saved BOOLEAN, gain REAL, "
        "gain_saved REAL, sampleRateConvert BOOLEAN, sampleRateConvert_saved BOOLEAN, frequency INTEGER, "
        "frequency_saved INTEGER, padEnabled BOOLEAN, padEnabled_saved BOOLEAN, FOREIGN KEY(snapshotId) "
        "REFERENCES Snapshot(id) ON DELETE CASCADE, FOREIGN KEY(socketId) REFERENCES SocketInfo(id) ON "
        "DELETE CASCADE)");
    EXPECT_EQ(
        sqlOf("Output"),
        "CREATE TABLE Output (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, channelNumber "
        "INTEGER, channelType INTEGER, trim REAL, trim_saved REAL, FOREIGN KEY(snapshotId, channelNumber, "
        "channelType) REFERENCES Channel(snapshotId, channelNumber, type) ON DELETE CASCADE)");
    // SQLite accepts a foreign key on these three Channel columns only if a unique index covers
    // them. Without i1, the references from Output and the other block tables would be errors as
    // soon as enforcement is on.
    EXPECT_EQ(sqlOf("i1"), "CREATE UNIQUE INDEX i1 ON Channel(snapshotId, channelNumber, type)");
    EXPECT_EQ(
        sqlOf("Channel"),
        "CREATE TABLE Channel (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, channelNumber "
        "INTEGER, type INTEGER, name TEXT, name_saved TEXT, stereo BOOLEAN, stereo_saved BOOLEAN, busMode "
        "INTEGER, busMode_saved INTEGER, gain REAL, gain_saved REAL, mute BOOLEAN, mute_saved BOOLEAN, "
        "controlGroupIds TEXT, controlGroupIds_saved TEXT, soloTargetBus INTEGER, soloTargetBus_saved "
        "INTEGER, soloMode INTEGER, soloMode_saved INTEGER, preFaderListenEnabled BOOLEAN, "
        "preFaderListenEnabled_saved BOOLEAN, FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE "
        "CASCADE)");
}

TEST_F(Schema62BaselineTest, BlockTablesBelongToTheirChannelAndCascade)
{
    ASSERT_TRUE(runBaseline().succeeded);
    m_connection->exec("PRAGMA foreign_keys = ON;");
    m_connection->exec("INSERT INTO Snapshot (id) VALUES (2);");
    // The parent row for the inserts below: snapshot 2, channel 7, type 0. With enforcement on, a
    // block row without it would be refused.
    m_connection->exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (10, 2, 7, 0);");
    for (const char *table : kChannelBlockTables) {
        SCOPED_TRACE(table);
        // One composite key gives three rows, ordered by seq, such as Channel:channelType>type.
        // The last pair has different names on the two sides: channelType in the block table is
        // type in Channel.
        EXPECT_EQ(
            firstColumn(*m_connection, std::string("SELECT \"table\" || ':' || \"from\" || '>' || \"to\" "
                                                   "FROM pragma_foreign_key_list('") +
                                           table + "') ORDER BY seq"),
            (std::vector<std::string>{"Channel:snapshotId>snapshotId", "Channel:channelNumber>channelNumber",
                                      "Channel:channelType>type"}));
        m_connection->exec(std::string("INSERT INTO ") + table +
                           " (snapshotId, channelNumber, channelType) VALUES (2, 7, 0);");
    }
    // The delete works in two steps. Removing the snapshot removes its channel, and removing the
    // channel removes the block rows, which have no foreign key to Snapshot themselves.
    m_connection->exec("DELETE FROM Snapshot WHERE id = 2;");
    for (const char *table : kChannelBlockTables)
        EXPECT_EQ(singleInteger(*m_connection, std::string("SELECT count(*) FROM ") + table), 0) << table;
    EXPECT_TRUE(firstColumn(*m_connection, "PRAGMA foreign_key_check").empty());
}

TEST_F(Schema62BaselineTest, AnExistingTableFailsTheFirstStatementAndCreatesNothing)
{
    // Takes the name of the first table the baseline creates, so its very first statement fails.
    m_connection->exec("CREATE TABLE Session (id INTEGER);");
    const MigrationResult result = runBaseline();
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(
        result.error,
        "Migration step: \"CREATE TABLE Session (id INTEGER NOT NULL PRIMARY KEY ASC, name TEXT, fileUrl "
        "TEXT, defaultSnapshotNumber INTEGER, autoSaveOn BOOLEAN, crashRecovery BOOLEAN, sampleRate "
        "INTEGER, syncSource INTEGER, surfaceBrightness INTEGER, overBridgeBrightness INTEGER, "
        "auxesToFadersEnabled BOOLEAN);\" failed. Exception was: table Session already exists");
    // The one-column table made by the test is all that remains, so nothing of the baseline was
    // kept.
    EXPECT_EQ(firstColumn(*m_connection, "SELECT name FROM sqlite_master"),
              std::vector<std::string>{"Session"});
}

TEST_F(Schema62BaselineTest, AnEmptyFileGetsVersion84EvenWithThisBaselineFirst)
{
    // Offers both baselines, the older one first, and no further migrations. The file can reach 84
    // only through the second baseline, and Gang, which is not among the version 62 tables, shows
    // that its schema was really created.
    std::vector<std::unique_ptr<IMigration>> baselines;
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline>());
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline84>());
    SqLiteMigrationDatabase database(*m_connection);
    const MigrationResult result = DatabaseMigrator(std::move(baselines), {}).migrate(database);
    ASSERT_TRUE(result.succeeded) << result.error;
    EXPECT_EQ(m_connection->userVersion(), 84);
    EXPECT_EQ(singleInteger(*m_connection, "SELECT count(*) FROM sqlite_master WHERE name = 'Gang'"), 1);
}

TEST_F(Schema62BaselineTest, TheRegisteredMigratorBuildsAVersion62File)
{
    buildSessionFile(*m_connection, 62);
    EXPECT_EQ(m_connection->userVersion(), 62);
    // The same 26 tables as in kTables, and i1 as the only index.
    EXPECT_EQ(singleInteger(*m_connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 26);
    EXPECT_EQ(singleInteger(*m_connection, "SELECT count(*) FROM sqlite_master WHERE type = 'index'"), 1);
}

} // namespace
