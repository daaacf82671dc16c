#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/schema84/Baseline84.h"
#include "database/schema84/SessionTables.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteException.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvenna::Database;

namespace {

// Listed in creation order, because the tests compare entry i with step i and the whole list with
// the order found in the database.
const char *const kSessionTables[] = {"Session", "UiBanks",          "UiChannels", "Snapshot", "SocketInfo",
                                      "Macro",   "ChannelLoadScope", "Scope",      "Gang"};

// Starts from an empty database and creates nothing by itself, so each test chooses between
// createSessionTables and a full migration, or plants a conflicting table first.
class Schema84SessionTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("session.db").toStdString();
        m_connection = std::make_unique<SqLiteConnection>(m_path);
    }

    // Executes the bare statements, without a migration around them, so the user version stays
    // untouched. Binders are not applied, which is sound only because the first test shows that no
    // step has one.
    void createSessionTables()
    {
        for (const MigrationStep &step : Schema84::sessionTableSteps())
            m_connection->exec(step.sql);
    }

    // Gives an empty string when no such object exists; the baseline tests use that to tell
    // whether a table was created.
    std::string sqlOf(const std::string &name)
    {
        auto statement = m_connection->prepare("SELECT sql FROM sqlite_master WHERE name = '" + name + "'");
        auto row = statement.executeStep();
        return row ? row.getString("sql") : std::string();
    }

    // Takes 'table' or 'index'. New entries are appended to sqlite_master, so sorting by rowid
    // gives the creation order as long as nothing has been dropped.
    std::vector<std::string> namesOf(const std::string &type)
    {
        std::vector<std::string> names;
        auto statement = m_connection->prepare("SELECT name FROM sqlite_master WHERE type = '" + type +
                                               "' ORDER BY rowid");
        while (auto row = statement.executeStep())
            names.push_back(row.getString("name"));
        return names;
    }

    // One row of table_info. The default is kept as the text written in the CREATE statement, such
    // as "2.0", and nullDefault records separately whether there is a default at all.
    struct ColumnInfo
    {
        std::string name;
        std::string type;
        bool notNull;
        std::string defaultValue;
        bool nullDefault;
    };

    std::vector<ColumnInfo> columnsOf(const std::string &table)
    {
        std::vector<ColumnInfo> columns;
        auto statement = m_connection->prepare("PRAGMA table_info(" + table + ")");
        while (auto row = statement.executeStep()) {
            // Asks SQLite directly whether the default is NULL. This must come before getString
            // reads the same column, as the reported type is undefined once a value has been
            // converted.
            const bool nullDefault = sqlite3_column_type(statement.statementHandle(),
                                                         statement.columnIndex("dflt_value")) == SQLITE_NULL;
            columns.push_back({row.getString("name"), row.getString("type"), row.getBool("notnull"),
                               row.getString("dflt_value"), nullDefault});
        }
        return columns;
    }

    // Returns -1 if the query yields no row, so that an empty result is not taken for a count of
    // zero.
    int count(const std::string &sql)
    {
        auto statement = m_connection->prepare(sql);
        auto row = statement.executeStep();
        return row ? row.getInt(0) : -1;
    }

    // The folder must outlive the connection, which is destroyed first as the last declared
    // member.
    QTemporaryDir m_dir;
    std::string m_path;
    std::unique_ptr<SqLiteConnection> m_connection;
};

} // namespace

TEST_F(Schema84SessionTablesTest, StepsCreateTheNineTablesInOrder)
{
    const std::vector<MigrationStep> steps = Schema84::sessionTableSteps();
    // Fatal, because the loop below indexes kSessionTables with the step number and must not run
    // past its nine entries.
    ASSERT_EQ(steps.size(), 9u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A match at position 0 means that the statement starts with this text. The " (" ends the
        // name, so a longer name with the same beginning does not pass.
        EXPECT_EQ(steps[i].sql.rfind(std::string("CREATE TABLE ") + kSessionTables[i] + " (", 0), 0u)
            << steps[i].sql;
        EXPECT_EQ(steps[i].sql.back(), ';');
        EXPECT_FALSE(steps[i].binder);
    }

    createSessionTables();
    EXPECT_EQ(namesOf("table"),
              std::vector<std::string>(std::begin(kSessionTables), std::end(kSessionTables)));
    // Automatic indexes would be listed as well, so none of the tables may have a UNIQUE clause or
    // a key that needs one. An INTEGER PRIMARY KEY needs none.
    EXPECT_TRUE(namesOf("index").empty());
    // The steps only create tables; no Session row or other content comes with them.
    for (const char *table : kSessionTables)
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
}

// Compares whole texts for four of the tables, so a change in column order, type, default or
// spacing shows up. The closing semicolon is missing because SQLite does not store it.
TEST_F(Schema84SessionTablesTest, StoredTextsAreExact)
{
    createSessionTables();
    EXPECT_EQ(sqlOf("Gang"),
              "CREATE TABLE Gang (id INTEGER NOT NULL PRIMARY KEY ASC, gangType INTEGER, color TEXT)");
    EXPECT_EQ(
        sqlOf("Session"),
        "CREATE TABLE Session (id INTEGER NOT NULL PRIMARY KEY ASC, name TEXT, fileUrl TEXT, "
        "defaultSnapshotNumber INTEGER, autoSaveOn BOOLEAN, crashRecovery BOOLEAN, sampleRate INTEGER, "
        "syncSource INTEGER, surfaceBrightness INTEGER, overBridgeBrightness INTEGER, "
        "auxesToFadersEnabled BOOLEAN, soloSelectsChannel INTEGER, screenBrightness INTEGER DEFAULT 255, "
        "disableSnapshotButtons BOOLEAN DEFAULT 0, disableMasterMuteButton BOOLEAN DEFAULT 0, "
        "disableMasterFader BOOLEAN DEFAULT 0, globalTapTempo INTEGER DEFAULT 250, "
        "globalTapTempoEnabled BOOLEAN DEFAULT 0, soloAssignsAuxesToFaders INTEGER DEFAULT 0, "
        "soloOnChannelBusSetupSelect INTEGER DEFAULT 0, meterAttack REAL DEFAULT 0.01 NOT NULL, "
        "meterRelease REAL DEFAULT 0.6 NOT NULL, meterPeakHold REAL DEFAULT 2.0 NOT NULL, "
        "meterOversTimeout REAL DEFAULT 0.0 NOT NULL, masterFaderChannelNumber INTEGER DEFAULT 17, "
        "masterFaderChannelType INTEGER DEFAULT 3)");
    EXPECT_EQ(
        sqlOf("SocketInfo"),
        "CREATE TABLE SocketInfo (id INTEGER NOT NULL PRIMARY KEY ASC, portType INTEGER, portNumber INTEGER, "
        "portDeviceType INTEGER, deviceType INTEGER, deviceNumber INTEGER, cardType INTEGER, "
        "cardNumber INTEGER, socketType INTEGER, socketHWNumber INTEGER, socketNumber INTEGER, "
        "socketInfoType INTEGER DEFAULT 0, socketControlMode INTEGER DEFAULT 0)");
    // The column loadInputBalanceAndWitdthData has to be written with exactly this spelling in
    // queries. The clause at the end makes this the only session table with a foreign key.
    EXPECT_EQ(sqlOf("ChannelLoadScope"),
              "CREATE TABLE ChannelLoadScope (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
              "scopeType INTEGER, channelType INTEGER, channelNumber INTEGER, loadChannelStereoData BOOLEAN, "
              "loadChannelInputRouteData BOOLEAN, loadChannelNameData BOOLEAN, loadChannelMuteData BOOLEAN, "
              "loadChannelGainData BOOLEAN, loadBusModeData BOOLEAN, loadControlGroupMemberData BOOLEAN, "
              "loadChannelOutputRouteData BOOLEAN, loadInputTrimData BOOLEAN, loadInputDelayData BOOLEAN, "
              "loadInputBalanceAndWitdthData BOOLEAN, loadValvixData BOOLEAN, loadPreInsertData BOOLEAN, "
              "loadPostInsertData BOOLEAN, loadBusGroupSendData BOOLEAN, loadBusAuxSendData BOOLEAN, "
              "loadPanData BOOLEAN, loadFilterData BOOLEAN, loadEqualiserData BOOLEAN, "
              "loadMultibandDynamicsData BOOLEAN, loadKeyedDynamicsData BOOLEAN, "
              "FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE CASCADE)");
}

TEST_F(Schema84SessionTablesTest, ColumnCountsAndLayout)
{
    createSessionTables();
    // Session has 26 columns from id to masterFaderChannelType. ChannelLoadScope also has 26: five
    // that identify the row and its channel, and 21 load flags.
    const std::vector<std::pair<const char *, std::size_t>> counts = {
        {"Session", 26}, {"UiBanks", 5},           {"UiChannels", 6}, {"Snapshot", 5}, {"SocketInfo", 13},
        {"Macro", 3},    {"ChannelLoadScope", 26}, {"Scope", 5},      {"Gang", 3}};
    for (const auto &entry : counts) {
        const auto columns = columnsOf(entry.first);
        // Stops on a wrong count, so front() below is never called on an empty list when a table
        // is missing.
        ASSERT_EQ(columns.size(), entry.second) << entry.first;
        EXPECT_EQ(columns.front().name, "id") << entry.first;
        EXPECT_EQ(columns.front().type, "INTEGER") << entry.first;
        EXPECT_TRUE(columns.front().notNull) << entry.first;
        // Unlike the channel tables, these hold each value once, without a _saved twin beside it.
        for (const auto &column : columns)
            EXPECT_EQ(column.name.find("_saved"), std::string::npos) << entry.first << "." << column.name;
    }
    const auto banks = columnsOf("UiBanks");
    EXPECT_EQ(banks[3].name, "name");
    EXPECT_EQ(banks[3].type, "TEXT");
    EXPECT_EQ(banks[4].name, "masterBank");
    EXPECT_EQ(banks[4].type, "BOOLEAN");
}

TEST_F(Schema84SessionTablesTest, DefaultsAndNotNullClauses)
{
    createSessionTables();
    // One expected column. A null defaultValue stands for a missing DEFAULT clause, which differs
    // from a default of 0.
    struct Expected
    {
        const char *table;
        const char *column;
        const char *defaultValue; // null: no default
        bool notNull;
    };
    // Defaults are compared as text, so 2.0 and 0.0 must keep their decimals. The rows with
    // nullptr prove that a column next to defaulted ones has no default itself.
    const Expected cases[] = {
        {"Session", "soloSelectsChannel", nullptr, false},
        {"Session", "screenBrightness", "255", false},
        {"Session", "disableSnapshotButtons", "0", false},
        {"Session", "globalTapTempo", "250", false},
        {"Session", "meterAttack", "0.01", true},
        {"Session", "meterRelease", "0.6", true},
        {"Session", "meterPeakHold", "2.0", true},
        {"Session", "meterOversTimeout", "0.0", true},
        {"Session", "masterFaderChannelNumber", "17", false},
        {"Session", "masterFaderChannelType", "3", false},
        {"SocketInfo", "socketNumber", nullptr, false},
        {"SocketInfo", "socketInfoType", "0", false},
        {"SocketInfo", "socketControlMode", "0", false},
        {"ChannelLoadScope", "loadKeyedDynamicsData", nullptr, false},
    };
    for (const Expected &e : cases) {
        // Without this flag a column that is missing or misspelled would pass unnoticed, since the
        // loop would simply skip every entry.
        bool found = false;
        for (const auto &column : columnsOf(e.table)) {
            if (column.name != e.column)
                continue;
            found = true;
            EXPECT_EQ(column.nullDefault, e.defaultValue == nullptr) << e.table << "." << e.column;
            // The text is compared only when one is expected; comparing a std::string with a null
            // pointer would be undefined behaviour.
            if (e.defaultValue) {
                EXPECT_EQ(column.defaultValue, e.defaultValue) << e.table << "." << e.column;
            }
            EXPECT_EQ(column.notNull, e.notNull) << e.table << "." << e.column;
        }
        EXPECT_TRUE(found) << e.table << "." << e.column;
    }

    // Besides id only the four meter columns are NOT NULL.
    int notNullColumns = 0;
    // Goes through all nine tables, adding 1 for each NOT NULL column other than id, so a new
    // clause in any table changes the total.
    for (const char *table : kSessionTables)
        for (const auto &column : columnsOf(table))
            notNullColumns += column.notNull && column.name != "id";
    EXPECT_EQ(notNullColumns, 4);
}

TEST_F(Schema84SessionTablesTest, SessionRowTakesDefaultsAndRefusesNullMeter)
{
    createSessionTables();
    // Names only the id, so the NOT NULL meter columns can be filled by nothing but their
    // defaults.
    m_connection->exec("INSERT INTO Session (id) VALUES (1)");
    auto statement = m_connection->prepare("SELECT * FROM Session WHERE id = 1");
    auto row = statement.executeStep();
    ASSERT_TRUE(row);
    // The meter values are read as text, which shows that 2.0 is stored as a REAL: an integer
    // would come back as "2".
    EXPECT_EQ(row.getString("meterAttack"), "0.01");
    EXPECT_EQ(row.getString("meterRelease"), "0.6");
    EXPECT_EQ(row.getString("meterPeakHold"), "2.0");
    EXPECT_EQ(row.getInt("screenBrightness"), 255);
    EXPECT_EQ(row.getInt("masterFaderChannelNumber"), 17);
    EXPECT_EQ(row.getInt("masterFaderChannelType"), 3);

    try {
        // A default applies only when the column is left out. An explicit NULL is taken literally
        // and runs into the NOT NULL clause.
        m_connection->exec("INSERT INTO Session (id, meterAttack) VALUES (2, NULL)");
        FAIL() << "a NULL meterAttack was stored";
    } catch (const SqLiteException &exception) {
        EXPECT_NE(std::string(exception.what()).find("NOT NULL constraint failed: Session.meterAttack"),
                  std::string::npos)
            << exception.what();
    }
    // Only the first row is there; the refused insert left nothing behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Session"), 1);
}

TEST_F(Schema84SessionTablesTest, ChannelLoadScopeFollowsItsSnapshot)
{
    createSessionTables();
    auto keys = m_connection->prepare("PRAGMA foreign_key_list(ChannelLoadScope)");
    auto key = keys.executeStep();
    ASSERT_TRUE(key);
    EXPECT_EQ(key.getString("table"), "Snapshot");
    EXPECT_EQ(key.getString("from"), "snapshotId");
    EXPECT_EQ(key.getString("to"), "id");
    EXPECT_EQ(key.getString("on_delete"), "CASCADE");
    // No second row, so there is one reference and it covers a single column.
    EXPECT_FALSE(keys.executeStep());
    // The other eight tables must have no foreign key, so deleting a snapshot cascades into
    // ChannelLoadScope only.
    for (const char *table : kSessionTables) {
        if (std::string(table) != "ChannelLoadScope") {
            EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM pragma_foreign_key_list('") + table + "')"), 0)
                << table;
        }
    }

    // Enforcement is off by default in SQLite and is set per connection. Without it the insert for
    // snapshot 9 would succeed and the deletes would not cascade.
    m_connection->exec("PRAGMA foreign_keys = ON");
    m_connection->exec("INSERT INTO Snapshot (id, number) VALUES (1, 1), (2, 2)");
    m_connection->exec(
        "INSERT INTO ChannelLoadScope (id, snapshotId, channelType) VALUES (1, 1, 0), (2, 2, 0)");
    // Row 3 leaves snapshotId NULL. SQLite does not check a reference that is NULL, so the row is
    // accepted without a parent.
    m_connection->exec("INSERT INTO ChannelLoadScope (id, channelType) VALUES (3, 4)");
    EXPECT_THROW(m_connection->exec("INSERT INTO ChannelLoadScope (id, snapshotId) VALUES (4, 9)"),
                 SqLiteException);

    // Row 1 goes with its snapshot, while row 2 belongs to snapshot 2 and stays.
    m_connection->exec("DELETE FROM Snapshot WHERE id = 1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChannelLoadScope WHERE id = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChannelLoadScope WHERE id = 2"), 1);
    // Removing the last snapshot takes row 2 along. Row 3 refers to no snapshot, so it is the one
    // row that survives.
    m_connection->exec("DELETE FROM Snapshot");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChannelLoadScope"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ChannelLoadScope WHERE id = 3 AND snapshotId IS NULL"), 1);
}

namespace {

// Builds a migrator that knows the version 84 baseline and nothing else; the second argument stays
// empty, so no further migration can influence the result.
DatabaseMigrator baseline84Migrator()
{
    // The list is filled with push_back because a braced list would have to copy its elements, and
    // unique_ptr cannot be copied. For the same reason it is moved into the migrator.
    std::vector<std::unique_ptr<IMigration>> baselines;
    baselines.push_back(std::make_unique<Migrations::OrvennaBaseline84>());
    return DatabaseMigrator(std::move(baselines), {});
}

} // namespace

TEST_F(Schema84SessionTablesTest, BaselineBuildsAnEmptyFileAtVersion84)
{
    Migrations::OrvennaBaseline84 baseline;
    EXPECT_EQ(baseline.version(), 84);

    SqLiteMigrationDatabase database(*m_connection);
    // Here migrate is the only call: unlike a direct run of a baseline, the test does not begin or
    // end the migration itself.
    const MigrationResult result = baseline84Migrator().migrate(database);
    EXPECT_TRUE(result.succeeded) << result.error;
    // A new SQLite file has user version 0, which is where the migration starts. Afterwards both
    // the result and the file itself must say 84.
    EXPECT_EQ(result.fromVersion, 0);
    EXPECT_EQ(result.toVersion, 84);
    EXPECT_EQ(m_connection->userVersion(), 84);
    for (const char *table : kSessionTables) {
        EXPECT_FALSE(sqlOf(table).empty()) << table;
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    }
}

TEST_F(Schema84SessionTablesTest, BaselineStopsAtTheFirstFailingTableAndRollsBack)
{
    // UiChannels is the third table to be created, so Session and UiBanks succeed before the
    // conflict occurs.
    m_connection->exec("CREATE TABLE UiChannels (x INTEGER)");
    SqLiteMigrationDatabase database(*m_connection);
    const MigrationResult result = baseline84Migrator().migrate(database);

    EXPECT_FALSE(result.succeeded);
    // Index 2 is the UiChannels step. The message quotes its full text, semicolon included, and
    // then passes on the reason given by SQLite.
    const std::string expectedStart =
        "Migration step: \"" + Schema84::sessionTableSteps()[2].sql + "\" failed.";
    EXPECT_EQ(result.error.rfind(expectedStart, 0), 0u) << result.error;
    EXPECT_NE(result.error.find("Exception was: table UiChannels already exists"), std::string::npos)
        << result.error;
    // The version must not move on a failed run, otherwise the file would claim a schema that it
    // does not have.
    EXPECT_EQ(m_connection->userVersion(), 0);
    // Session and UiBanks were created and then rolled back, so only the planted table remains,
    // still with its own single column.
    EXPECT_EQ(namesOf("table"), std::vector<std::string>{"UiChannels"});
    EXPECT_EQ(sqlOf("UiChannels"), "CREATE TABLE UiChannels (x INTEGER)");
}
