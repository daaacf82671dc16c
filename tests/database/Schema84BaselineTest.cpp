/*
 * Checks the schema that the version 84 baseline gives to an empty file. SetUp runs the migrator
 * once per test with this baseline alone and keeps the result; each test first asserts that it
 * succeeded and then reads the file. The two helpers fetch a named text column and a single count,
 * and the tests use them to compare the order of tables and indexes, the stored text of one table
 * and the state of the references.
 */
#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/schema84/Baseline84.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Orvenna::Database;

namespace {

// The statements of the version-84 baseline, in the order they run.
const std::vector<std::string> kSchemaOrder = {"Session",
                                               "UiBanks",
                                               "UiChannels",
                                               "Snapshot",
                                               "SocketInfo",
                                               "SenderSocket",
                                               "ReceiverSocket",
                                               "Channel",
                                               "Pan",
                                               "Equaliser",
                                               "EqualiserBand",
                                               "Passband",
                                               "Input",
                                               "Valvix",
                                               "Output",
                                               "Dynamics",
                                               "DynamicProcessor",
                                               "InsertData",
                                               "ChannelBusSend",
                                               "MatrixBusSend",
                                               "GraphicEqualiser",
                                               "GraphicEqualiserBand",
                                               "Effect",
                                               "Macro",
                                               "ChannelLoadScope",
                                               "Scope",
                                               "Gang",
                                               "i1",
                                               "sendersocket1",
                                               "receiversocket1",
                                               "cbs2",
                                               "pan1",
                                               "pan2",
                                               "equaliser1",
                                               "equaliserband1",
                                               "equaliserband2",
                                               "passband1",
                                               "passband2",
                                               "input1",
                                               "valvix1",
                                               "output1",
                                               "dynamics1",
                                               "dynamicsproc1",
                                               "dynamicsproc2",
                                               "insertdata1",
                                               "matrixbussend1",
                                               "geq1",
                                               "geqband1",
                                               "geqband2",
                                               "effect1"};

class Schema84BaselineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_connection = std::make_unique<SqLiteConnection>(m_dir.filePath("session.db").toStdString());
        // With a single baseline and an empty list of migrations, the outcome depends on nothing
        // but Baseline84.
        std::vector<std::unique_ptr<IMigration>> baselines;
        baselines.push_back(std::make_unique<Migrations::OrvennaBaseline84>());
        SqLiteMigrationDatabase database(*m_connection);
        // The result is stored and not asserted here, so that each test can report the error text
        // itself.
        m_result = DatabaseMigrator(std::move(baselines), {}).migrate(database);
    }

    // Collects the column called name from each row, in the order of the query. An empty result
    // gives an empty vector, which one test uses as its sign of success.
    std::vector<std::string> column(const std::string &sql, const char *name)
    {
        std::vector<std::string> values;
        auto statement = m_connection->prepare(sql);
        while (auto row = statement.executeStep())
            values.push_back(row.getString(name));
        return values;
    }

    // The query has to name its count n, as in SELECT COUNT(*) AS n. The result is -1 when no row
    // comes back, which cannot be mistaken for a count of 0.
    int count(const std::string &sql)
    {
        auto statement = m_connection->prepare(sql);
        auto row = statement.executeStep();
        return row ? std::stoi(row.getString("n")) : -1;
    }

    // Outlives the connection, which is declared after it and therefore closed before the
    // directory is deleted.
    QTemporaryDir m_dir;
    std::unique_ptr<SqLiteConnection> m_connection;
    // Only a starting value, replaced in SetUp. If the directory check there fails, GoogleTest
    // skips the test body, so this success is not taken for a real one.
    MigrationResult m_result{MigrationResult::success(0, 0)};
};

TEST_F(Schema84BaselineTest, AnEmptyFileGetsTheWholeSchemaInItsOrder)
{
    ASSERT_TRUE(m_result.succeeded) << m_result.error;
    EXPECT_EQ(m_connection->userVersion(), 84);
    // Ordering by rowid gives the order of creation. Names beginning with sqlite_ belong to SQLite
    // itself, such as the indexes it makes for constraints, and are left out.
    EXPECT_EQ(column("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid", "name"),
              kSchemaOrder);
    // 27 tables and 23 indexes add up to the 50 names in kSchemaOrder. Counting by type also
    // catches a name that exists as the wrong kind of object.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'table'"), 27);
    EXPECT_EQ(
        count("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'"),
        23);
}

TEST_F(Schema84BaselineTest, ReceiverSocketKeepsItsExactText)
{
    ASSERT_TRUE(m_result.succeeded) << m_result.error;
    // SQLite stores the statement without its closing semicolon, so the expected text has none. Of
    // the socket columns only socketId carries a foreign key; routedSocketId and its twin are
    // plain integers.
    EXPECT_EQ(
        column("SELECT sql FROM sqlite_master WHERE name = 'ReceiverSocket'", "sql"),
        std::vector<std::string>{
            "CREATE TABLE ReceiverSocket (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
            "socketId INTEGER, routedSocketId INTEGER, routedSocketId_saved INTEGER, FOREIGN "
            "KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE CASCADE, FOREIGN KEY(socketId) REFERENCES "
            "SocketInfo(id) ON DELETE CASCADE)"});
}

TEST_F(Schema84BaselineTest, EveryReferenceResolves)
{
    ASSERT_TRUE(m_result.succeeded) << m_result.error;
    EXPECT_TRUE(column("PRAGMA foreign_key_check", "table").empty());
}

} // namespace
