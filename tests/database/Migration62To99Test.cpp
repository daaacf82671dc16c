/*
 * Runs one populated version-62 file through the whole chain of steps and looks at the result from
 * several sides. SetUp builds and migrates the file before each test and keeps the connection and
 * the migration result for the test body. The tests then check the reported versions, the values
 * that went through several steps, the schema against a newly created file, and the foreign keys.
 * Because SetUp does not judge the result, each test first asserts that the migration succeeded.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SchemaComparison.h"
#include "tests/database/SessionFileFixture.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/sqlite/SqLiteConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace Orvenna::Database;
using DatabaseTest::Lines;
using DatabaseTest::rowsOf;

namespace {

// A version-62 file with a snapshot of two members, two control groups, a bus send, a load
// scope and a socket, taken by the registered migrator to the newest version.
class Migration62To99Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(m_dir.isValid());
        m_stepped = std::make_unique<SqLiteConnection>(m_dir.filePath("v62.db").toStdString());
        DatabaseTest::buildSessionFile(*m_stepped, 62);
        // Channel 7 of type 0 is in groups 1 and 4, and channel 3 of type 1 is in group 4. The
        // type 2 rows are those two groups, so after the migration group 1 must list one member
        // and group 4 both.
        m_stepped->exec(
            "INSERT INTO Snapshot (id) VALUES (2);"
            "INSERT INTO Channel (id, snapshotId, type, channelNumber, controlGroupIds_saved) VALUES "
            "(10, 2, 0, 7, '1;4'), (11, 2, 1, 3, '4');"
            "INSERT INTO Channel (id, snapshotId, type, channelNumber) VALUES (20, 2, 2, 1), (21, 2, 2, 4);"
            "INSERT INTO ChannelBusSend (snapshotId, channelNumber, channelType, busId, enabled, gain) "
            "VALUES (2, 7, 0, 5, 1, -6);"
            "INSERT INTO ChannelLoadScope (channelType, channelSafeEnabled) VALUES (4, 1);"
            "INSERT INTO SocketInfo (portType, deviceType, socketHWNumber, socketType) "
            "VALUES (0, 4, 1200, 3);");

        SqLiteMigrationDatabase database(*m_stepped);
        m_result = DatabaseMigrator().migrate(database);
    }

    Lines rows(const std::string &sql) { return rowsOf(*m_stepped, sql); }

    // Must stay ahead of the connection, so that the connection is destroyed before the directory
    // is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SqLiteConnection> m_stepped;
    MigrationResult m_result;
};

TEST_F(Migration62To99Test, SucceedsThroughEveryStep)
{
    ASSERT_TRUE(m_result.succeeded) << m_result.error;
    EXPECT_EQ(m_result.fromVersion, 62);
    EXPECT_EQ(m_result.toVersion, 99);
    // Read from the file itself, in addition to the version that the result reports.
    EXPECT_EQ(m_stepped->userVersion(), 99);
}

TEST_F(Migration62To99Test, TheRowsCarryTheirValuesAcrossTheSteps)
{
    ASSERT_TRUE(m_result.succeeded) << m_result.error;
    // The group rows combine two conversions: group 4 first gets the text "7-0;3-1", which later
    // becomes the records 07000001 and 03000101. Both the live and the saved column get the list,
    // although it came from controlGroupIds_saved alone.
    const struct
    {
        const char *sql;
        Lines expected;
    } checks[] = {
        {"SELECT loadChannelStereoData, loadChannelInputRouteData, loadChannelNameData, snapshotId "
         "FROM ChannelLoadScope",
         {"1 1 0 NULL"}},
        {"SELECT gainInAuxMode, enabledInAuxMode, enabledInGroupMode FROM ChannelBusSend", {"-6.0 1 1"}},
        {"SELECT socketHWNumber, socketInfoType FROM SocketInfo", {"1440 2"}},
        {"SELECT id, hex(controlGroupMemberIds), hex(controlGroupMemberIds_saved) FROM Channel "
         "WHERE type = 2 ORDER BY id",
         {"20 07000001 07000001", "21 0700000103000101 0700000103000101"}},
    };
    for (const auto &check : checks)
        EXPECT_EQ(rows(check.sql), check.expected) << check.sql;
}

TEST_F(Migration62To99Test, MatchesANewFileExceptWhereTheStepsAreKnownToDiffer)
{
    ASSERT_TRUE(m_result.succeeded) << m_result.error;
    // No session is built here, so the migrator starts from an empty file and creates the newest
    // schema.
    SqLiteConnection fresh(m_dir.filePath("new.db").toStdString());
    SqLiteMigrationDatabase database(fresh);
    ASSERT_TRUE(DatabaseMigrator().migrate(database).succeeded);

    DatabaseTest::expectOnlyTheSteppedDifferences(*m_stepped, fresh);
    EXPECT_EQ(rows("PRAGMA foreign_key_check"), Lines{});
}

TEST_F(Migration62To99Test, BlockRowsStillBelongToTheRebuiltChannel)
{
    ASSERT_TRUE(m_result.succeeded) << m_result.error;
    // SQLite leaves enforcement off by default and sets it per connection. Without this line the
    // insert would prove nothing and the delete would not cascade.
    m_stepped->exec("PRAGMA foreign_keys = ON;");
    ASSERT_NO_THROW(
        m_stepped->exec("INSERT INTO Pan (snapshotId, channelNumber, channelType) VALUES (2, 7, 0);"));
    EXPECT_EQ(rows("SELECT count(*) FROM Pan"), Lines{"1"});

    m_stepped->exec("DELETE FROM Channel WHERE snapshotId = 2 AND channelNumber = 7 AND type = 0;");

    EXPECT_EQ(rows("SELECT count(*) FROM Pan"), Lines{"0"});
    // This send was inserted in SetUp, so its reference to the channel has lasted through the
    // steps.
    EXPECT_EQ(rows("SELECT count(*) FROM ChannelBusSend"), Lines{"0"});
}

} // namespace
