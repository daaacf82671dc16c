#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/schema/Baseline.h"
#include "database/schema84/ChannelTables.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteException.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Orvenna::Database;

namespace {

// The tables whose rows belong to a channel, without Channel itself. Loops here rely on each of
// them having snapshotId, channelNumber and channelType. Adding or removing a name changes the
// expected totals of 11 and 22 below.
const char *const blockTables[] = {
    "Pan",    "Equaliser", "EqualiserBand",    "Passband",   "Input",         "Valvix",
    "Output", "Dynamics",  "DynamicProcessor", "InsertData", "ChannelBusSend"};

// The three columns together name the parent row; the child's channelType is matched with the
// parent's type. SQLite accepts such a reference only if the parent columns carry a unique index,
// which is what i1 on Channel provides.
const std::string channelReference =
    "FOREIGN KEY(snapshotId, channelNumber, channelType) REFERENCES Channel(snapshotId, "
    "channelNumber, type) ON DELETE CASCADE";

// Runs the channel steps as the body of a version-84 step.
class ChannelTablesOnly : public Baseline<84>
{
protected:
    void apply() override
    {
        // The steps go in list order, tables before indexes, because an index can only be created
        // on a table that exists.
        for (const MigrationStep &step : Schema84::channelTableSteps())
            executeStep(step);
    }
};

// Reduces steps to their SQL so that whole lists can be compared with EXPECT_EQ and printed on a
// mismatch. The binder is dropped here, so it needs a check of its own.
std::vector<std::string> textsOf(const std::vector<MigrationStep> &steps)
{
    std::vector<std::string> texts;
    for (const MigrationStep &step : steps)
        texts.push_back(step.sql);
    return texts;
}

// Gives each test its own database file with the channel tables built, foreign keys enforced and
// snapshots 1 and 2 present. No Channel row exists yet, so a test must insert one before it adds
// block rows.
class Schema84ChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // half-built database.
        ASSERT_TRUE(m_folder.isValid());
        m_connection = std::make_unique<SqLiteConnection>(m_folder.filePath("session.db").toStdString());
        // The parent table of Channel, as the session-wide tables declare it.
        m_connection->exec("CREATE TABLE Snapshot (id INTEGER NOT NULL PRIMARY KEY ASC, number "
                           "INTEGER, name TEXT, note TEXT, unsavedChanges BOOLEAN);");
        SqLiteMigrationDatabase database(*m_connection);
        ChannelTablesOnly baseline;
        database.beginMigration();
        const MigrationResult result = baseline.run(database);
        // The flag is true when the run failed. The migration is ended before the assertion below,
        // since a failing ASSERT returns at once and would leave it open.
        database.endMigration(!result.succeeded);
        ASSERT_TRUE(result.succeeded) << result.error;
        m_connection->exec("PRAGMA foreign_keys = ON;");
        // Ids 1 and 2 are the only valid snapshots; a later test uses id 3 as one that does not
        // exist.
        m_connection->exec("INSERT INTO Snapshot (id, number) VALUES (1, 1), (2, 2);");
    }

    // Returns the text SQLite keeps for a table or index. A name that is not there gives
    // "<missing>", which can never equal a CREATE statement, so the comparison fails with a
    // readable value.
    std::string schemaSql(const std::string &name)
    {
        auto statement = m_connection->prepare("SELECT sql FROM sqlite_master WHERE name = '" + name + "'");
        auto row = statement.executeStep();
        return row ? row.getString(0) : std::string("<missing>");
    }

    // Reads the first column of the first row. A query without rows gives -1, which no COUNT(*)
    // can return.
    int count(const std::string &sql)
    {
        auto statement = m_connection->prepare(sql);
        auto row = statement.executeStep();
        return row ? row.getInt(0) : -1;
    }

    // table_info yields one row per column in declaration order, so the positions in the result
    // can be compared too. An unknown table yields no rows and thus an empty list.
    std::vector<std::string> columnNames(const std::string &table)
    {
        std::vector<std::string> names;
        auto statement = m_connection->prepare("PRAGMA table_info(" + table + ")");
        while (auto row = statement.executeStep())
            names.push_back(row.getString("name"));
        return names;
    }

    // Inserts one row of every block table for the channel.
    void insertBlockRows(int snapshotId, int channelNumber, int channelType)
    {
        // Only the key columns are set: SQLite assigns the id, and the value columns stay unset.
        // With foreign keys on, the Channel row must already exist, otherwise exec throws on the
        // first table.
        for (const char *table : blockTables) {
            m_connection->exec(std::string("INSERT INTO ") + table +
                               " (snapshotId, channelNumber, channelType) VALUES (" +
                               std::to_string(snapshotId) + ", " + std::to_string(channelNumber) + ", " +
                               std::to_string(channelType) + ");");
        }
    }

    // Sums over all block tables, so one complete set for one channel counts 11. Rows of several
    // channels in the same snapshot are added together.
    int blockRowsOf(int snapshotId)
    {
        int rows = 0;
        for (const char *table : blockTables)
            rows += count(std::string("SELECT COUNT(*) FROM ") + table +
                          " WHERE snapshotId = " + std::to_string(snapshotId));
        return rows;
    }

    // Runs the statement for real: if it succeeds, its rows stay in the database for the rest of
    // the test. The message is written only on failure, so after a success it still holds the
    // earlier text.
    int failureCode(const std::string &sql, std::string *message = nullptr)
    {
        try {
            m_connection->exec(sql);
        } catch (const SqLiteException &exception) {
            if (message)
                *message = exception.what();
            // The plain result code is SQLITE_CONSTRAINT for both a duplicate key and a missing
            // parent. The extended code tells the two apart, which the tests depend on.
            return exception.extendedCode();
        }
        return SQLITE_OK;
    }

    // Declared before the connection because members are destroyed in reverse order: the
    // connection closes first, and then the folder with the file is removed.
    QTemporaryDir m_folder;
    std::unique_ptr<SqLiteConnection> m_connection;
};

} // namespace

TEST(Schema84ChannelSteps, TablesThenIndexesInCreationOrder)
{
    const auto tables = textsOf(Schema84::channelCreateTableSteps());
    const auto indexes = textsOf(Schema84::channelCreateIndexSteps());
    const auto all = textsOf(Schema84::channelTableSteps());

    // Creation order, compared by position with the steps. Channel leads because the other eleven
    // refer to it.
    const std::vector<std::string> tableNames = {
        "Channel", "Pan",    "Equaliser", "EqualiserBand",    "Passband",   "Input",
        "Valvix",  "Output", "Dynamics",  "DynamicProcessor", "InsertData", "ChannelBusSend"};
    ASSERT_EQ(tables.size(), tableNames.size());
    // rfind with position 0 can match only at the start, so this is a prefix test. The " (" after
    // the name keeps Equaliser from matching EqualiserBand.
    for (std::size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(tables[i].rfind("CREATE TABLE " + tableNames[i] + " (", 0), 0u) << tables[i];

    const std::vector<std::string> indexNames = {
        "i1",         "cbs2",           "pan1",           "pan2",
        "equaliser1", "equaliserband1", "equaliserband2", "passband1",
        "passband2",  "input1",         "valvix1",        "output1",
        "dynamics1",  "dynamicsproc1",  "dynamicsproc2",  "insertdata1"};
    ASSERT_EQ(indexes.size(), indexNames.size());
    // The only unique index, covering the columns that the block tables refer to; the loop below
    // therefore starts at 1. Without it SQLite would report a foreign key mismatch when block rows
    // are written.
    EXPECT_EQ(indexes[0], "CREATE UNIQUE INDEX i1 ON Channel(snapshotId, channelNumber, type);");
    for (std::size_t i = 1; i < indexes.size(); ++i)
        EXPECT_EQ(indexes[i].rfind("CREATE INDEX " + indexNames[i] + " ON ", 0), 0u) << indexes[i];

    // The full list must be the 12 tables followed by the 16 indexes, 28 steps in all, with
    // nothing in between or after.
    std::vector<std::string> joined = tables;
    joined.insert(joined.end(), indexes.begin(), indexes.end());
    EXPECT_EQ(all, joined);
    // No step binds values, so the SQL text alone decides what is executed and the text
    // comparisons above cover the whole step.
    for (const MigrationStep &step : Schema84::channelTableSteps())
        EXPECT_FALSE(step.binder);
}

// Spells out a selection of statements in full. The positions follow the creation order of the
// test above: 0 is Channel, 1 Pan, 7 Output and 11 ChannelBusSend; index 14 is dynamicsproc2.
TEST(Schema84ChannelSteps, StatementTexts)
{
    const auto tables = textsOf(Schema84::channelCreateTableSteps());
    const auto indexes = textsOf(Schema84::channelCreateIndexSteps());
    // Most value columns come as a pair of name and name_saved, and where such a pair has a
    // default, both halves declare it. The last column, faderCrossfade, stands alone.
    EXPECT_EQ(tables[0], "CREATE TABLE Channel (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
                         "channelNumber INTEGER, type INTEGER, name TEXT, name_saved TEXT, stereo BOOLEAN, "
                         "stereo_saved BOOLEAN, busMode INTEGER, busMode_saved INTEGER, gain REAL, "
                         "gain_saved REAL, mute BOOLEAN, mute_saved BOOLEAN, controlGroupMemberIds TEXT, "
                         "controlGroupMemberIds_saved TEXT, soloTargetBus INTEGER, soloTargetBus_saved "
                         "INTEGER, soloMode INTEGER, soloMode_saved INTEGER, preFaderListenEnabled BOOLEAN, "
                         "preFaderListenEnabled_saved BOOLEAN, controlGroupControlMode INTEGER DEFAULT 0, "
                         "controlGroupControlMode_saved INTEGER DEFAULT 0, gangId INTEGER DEFAULT 0, "
                         "gangId_saved INTEGER DEFAULT 0, eqDynamicsOrder INTEGER DEFAULT 0, "
                         "eqDynamicsOrder_saved INTEGER DEFAULT 0, faderCrossfade INTEGER DEFAULT 0, "
                         "FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE CASCADE);");
    EXPECT_EQ(tables[1], "CREATE TABLE Pan (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
                         "parentId INTEGER, channelNumber INTEGER, channelType INTEGER, panType INTEGER, "
                         "balance REAL, balance_saved REAL, " +
                             channelReference + ");");
    EXPECT_EQ(tables[7], "CREATE TABLE Output (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
                         "channelNumber INTEGER, channelType INTEGER, trim REAL, trim_saved REAL, " +
                             channelReference + ");");
    EXPECT_EQ(tables[11], "CREATE TABLE ChannelBusSend (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId "
                          "INTEGER, channelNumber INTEGER, channelType INTEGER, busId INTEGER, gainInAuxMode "
                          "REAL, gainInAuxMode_saved REAL, sendPosition INTEGER, sendPosition_saved INTEGER, "
                          "enabledInAuxMode BOOLEAN, enabledInAuxMode_saved BOOLEAN, enabledInGroupMode "
                          "BOOLEAN, enabledInGroupMode_saved BOOLEAN, panLinked BOOLEAN, panLinked_saved "
                          "BOOLEAN, " +
                              channelReference + ");");
    EXPECT_EQ(indexes[1], "CREATE INDEX cbs2 ON ChannelBusSend(snapshotId);");
    EXPECT_EQ(indexes[3], "CREATE INDEX pan2 ON Pan(snapshotId, channelNumber, channelType);");
    EXPECT_EQ(indexes[14], "CREATE INDEX dynamicsproc2 ON DynamicProcessor(snapshotId, "
                           "channelNumber, channelType);");
}

// Compares what the database holds with what the steps say, statement by statement, and then makes
// sure that nothing else was created.
TEST_F(Schema84ChannelTest, StoredSqlIsTheStatementText)
{
    for (const MigrationStep &step : Schema84::channelTableSteps()) {
        // SQLite stores a CREATE statement without its closing semicolon, so the last character is
        // cut off before comparing.
        const std::string text = step.sql.substr(0, step.sql.size() - 1);
        const bool isIndex = text.rfind("CREATE TABLE", 0) != 0;
        const std::string prefix =
            isIndex ? (text.rfind("CREATE UNIQUE", 0) == 0 ? "CREATE UNIQUE INDEX " : "CREATE INDEX ")
                    : "CREATE TABLE ";
        // The name runs from the end of the prefix to the first space or bracket, as find_first_of
        // looks for either character. For "CREATE UNIQUE INDEX i1 ON" the prefix is 20 long and
        // the space is at 22, which leaves the two characters "i1".
        const std::string name =
            text.substr(prefix.size(), text.find_first_of(" (", prefix.size()) - prefix.size());
        EXPECT_EQ(schemaSql(name), text);
    }
    // The twelve channel tables plus the Snapshot table that SetUp created.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), 13);
    // Exactly the declared indexes. An INTEGER PRIMARY KEY is the rowid itself, so SQLite adds no
    // automatic index for the id columns.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'"), 16);
}

TEST_F(Schema84ChannelTest, ColumnCountsIncludeTheTwins)
{
    // Each _saved column counts as a column of its own. Channel has 4 key columns, 12 pairs and
    // faderCrossfade: 4 + 24 + 1 = 29. DynamicProcessor has 6 single columns and 8 pairs: 6 + 16 =
    // 22.
    const std::map<std::string, int> expected = {
        {"Channel", 29},          {"Pan", 8},         {"Equaliser", 6},
        {"EqualiserBand", 15},    {"Passband", 13},   {"Input", 18},
        {"Valvix", 10},           {"Output", 6},      {"Dynamics", 11},
        {"DynamicProcessor", 22}, {"InsertData", 11}, {"ChannelBusSend", 15}};
    for (const auto &[table, columns] : expected)
        EXPECT_EQ(count("SELECT COUNT(*) FROM pragma_table_info('" + table + "')"), columns) << table;
    // No column is NOT NULL except id; id alone is the key.
    for (const auto &[table, columns] : expected) {
        // The column name is quoted because NOTNULL is also an SQLite operator.
        EXPECT_EQ(count("SELECT COUNT(*) FROM pragma_table_info('" + table + "') WHERE \"notnull\""), 1)
            << table;
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM pragma_table_info('" + table + "') WHERE pk = 1 AND name = 'id'"), 1)
            << table;
    }
}

TEST_F(Schema84ChannelTest, TwinsStandBehindTheirColumns)
{
    // Pins both the order and the spelling. The column is named threashold in the database, and
    // queries must use that spelling.
    EXPECT_EQ(
        columnNames("DynamicProcessor"),
        (std::vector<std::string>{
            "id",      "snapshotId",    "channelNumber", "channelType", "dynamicsType", "processorNumber",
            "gain",    "gain_saved",    "range",         "range_saved", "threashold",   "threashold_saved",
            "knee",    "knee_saved",    "ratio",         "ratio_saved", "attack",       "attack_saved",
            "release", "release_saved", "hold",          "hold_saved"}));
    const auto channel = columnNames("Channel");
    // Fatal on a mismatch, because the fixed positions below would otherwise read past the end of
    // the list.
    ASSERT_EQ(channel.size(), 29u);
    EXPECT_EQ(channel[26], "eqDynamicsOrder");
    EXPECT_EQ(channel[27], "eqDynamicsOrder_saved");
    EXPECT_EQ(channel[28], "faderCrossfade");

    std::string message;
    // Column names are resolved when the statement is compiled, so the query fails even though the
    // table is empty.
    EXPECT_EQ(failureCode("SELECT threshold FROM DynamicProcessor;", &message), SQLITE_ERROR);
    EXPECT_NE(message.find("no such column: threshold"), std::string::npos) << message;
    EXPECT_EQ(failureCode("SELECT faderCrossfade_saved FROM Channel;", &message), SQLITE_ERROR);
    EXPECT_NE(message.find("no such column"), std::string::npos) << message;
}

TEST_F(Schema84ChannelTest, ChannelDefaultsFillValueAndTwin)
{
    m_connection->exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) "
                       "VALUES (1, 1, 7, 0);");
    // typeof returns the text "null" for a missing value, so a NULL cannot be mistaken for a zero
    // or an empty text.
    auto statement = m_connection->prepare(
        "SELECT controlGroupControlMode, controlGroupControlMode_saved, gangId, gangId_saved, "
        "eqDynamicsOrder, eqDynamicsOrder_saved, faderCrossfade, typeof(gain), "
        "typeof(gain_saved), typeof(name) FROM Channel WHERE id = 1");
    auto row = statement.executeStep();
    ASSERT_TRUE(row);
    // Columns 0 to 6 are the seven with DEFAULT 0; gain, its twin and name have no default and
    // must be NULL.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(row.getString(i), "0") << i;
    EXPECT_EQ(row.getString(7), "null");
    EXPECT_EQ(row.getString(8), "null");
    EXPECT_EQ(row.getString(9), "null");
}

TEST_F(Schema84ChannelTest, ChannelKeyIsUnique)
{
    m_connection->exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) "
                       "VALUES (1, 1, 7, 0);");
    std::string message;
    // The id is new and only the snapshot, number and type repeat, so the refusal must come from
    // the unique index and not from the primary key.
    EXPECT_EQ(failureCode("INSERT INTO Channel (id, snapshotId, channelNumber, type) "
                          "VALUES (2, 1, 7, 0);",
                          &message),
              SQLITE_CONSTRAINT_UNIQUE);
    EXPECT_NE(message.find("UNIQUE constraint failed: Channel.snapshotId, Channel.channelNumber, "
                           "Channel.type"),
              std::string::npos)
        << message;
    // Another type or another snapshot is another channel.
    EXPECT_EQ(failureCode("INSERT INTO Channel (id, snapshotId, channelNumber, type) "
                          "VALUES (3, 1, 7, 1);"),
              SQLITE_OK);
    EXPECT_EQ(failureCode("INSERT INTO Channel (id, snapshotId, channelNumber, type) "
                          "VALUES (4, 2, 7, 0);"),
              SQLITE_OK);
    // The block tables add no uniqueness of their own.
    insertBlockRows(1, 7, 0);
    // The same eleven rows once more for the same channel are accepted, which gives 2 x 11 = 22.
    insertBlockRows(1, 7, 0);
    EXPECT_EQ(blockRowsOf(1), 22);
}

TEST_F(Schema84ChannelTest, BlockRowsNeedTheirChannel)
{
    // Snapshot 1 exists but has no channel yet, so each insert is refused for want of the Channel
    // row.
    for (const char *table : blockTables) {
        EXPECT_EQ(failureCode(std::string("INSERT INTO ") + table +
                              " (snapshotId, channelNumber, channelType) VALUES (1, 7, 0);"),
                  SQLITE_CONSTRAINT_FOREIGNKEY)
            << table;
    }
    m_connection->exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) "
                       "VALUES (1, 1, 7, 0);");
    // The same number under another type or snapshot is not that channel.
    EXPECT_EQ(failureCode("INSERT INTO Input (snapshotId, channelNumber, channelType) "
                          "VALUES (1, 7, 1);"),
              SQLITE_CONSTRAINT_FOREIGNKEY);
    EXPECT_EQ(failureCode("INSERT INTO Input (snapshotId, channelNumber, channelType) "
                          "VALUES (2, 7, 0);"),
              SQLITE_CONSTRAINT_FOREIGNKEY);
    // Channel is itself bound to its snapshot: number 3 was never inserted.
    EXPECT_EQ(failureCode("INSERT INTO Channel (id, snapshotId, channelNumber, type) "
                          "VALUES (2, 3, 7, 0);"),
              SQLITE_CONSTRAINT_FOREIGNKEY);
    insertBlockRows(1, 7, 0);
    // Exactly one set of rows also shows that the refused inserts left nothing behind in snapshot
    // 1.
    EXPECT_EQ(blockRowsOf(1), 11);
}

TEST_F(Schema84ChannelTest, DeletingAChannelRemovesItsBlocksOnly)
{
    // Channel 2 shares the number with channel 1, and channel 3 shares its snapshot. A cascade
    // that matched only part of the key would remove rows of one of them as well.
    m_connection->exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES "
                       "(1, 1, 7, 0), (2, 2, 7, 0), (3, 1, 8, 0);");
    insertBlockRows(1, 7, 0);
    insertBlockRows(2, 7, 0);
    insertBlockRows(1, 8, 0);

    m_connection->exec("DELETE FROM Channel WHERE id = 1;");
    // Snapshot 1 held 22 block rows for channels 7 and 8; only the 11 of channel 8 may remain.
    EXPECT_EQ(blockRowsOf(1), 11);
    EXPECT_EQ(blockRowsOf(2), 11);
    for (const char *table : blockTables)
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table +
                        " WHERE snapshotId = 1 AND channelNumber = 7"),
                  0)
            << table;

    // Through the channel rows, a deleted snapshot takes its blocks along.
    m_connection->exec("DELETE FROM Snapshot WHERE id = 2;");
    // Only the channel with number 8 in snapshot 1 is left. The block tables have no reference to
    // Snapshot, so their rows go in a second cascade, triggered by the removal of the Channel row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Channel"), 1);
    EXPECT_EQ(blockRowsOf(2), 0);
    EXPECT_EQ(blockRowsOf(1), 11);
    // foreign_key_check lists rows whose parent is missing; none may be left after the two
    // deletes.
    EXPECT_EQ(count("SELECT COUNT(*) FROM pragma_foreign_key_check"), 0);
}

TEST_F(Schema84ChannelTest, ReferencesAndIndexesAsDeclared)
{
    // table, from and to are SQL keywords and have to be quoted to be read as column names.
    auto channelKeys = m_connection->prepare(
        "SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list('Channel')");
    auto row = channelKeys.executeStep();
    ASSERT_TRUE(row);
    EXPECT_EQ(row.getString(0) + " " + row.getString(1) + " " + row.getString(2) + " " + row.getString(3),
              "Snapshot snapshotId id CASCADE");
    // A second row would mean a second reference or a key of several columns.
    EXPECT_FALSE(channelKeys.executeStep());

    for (const char *table : blockTables) {
        std::vector<std::string> pairs;
        auto keys = m_connection->prepare(std::string("SELECT \"table\", \"from\", \"to\", on_delete FROM "
                                                      "pragma_foreign_key_list('") +
                                          table + "') ORDER BY seq");
        while (auto key = keys.executeStep())
            pairs.push_back(key.getString(0) + " " + key.getString(1) + "->" + key.getString(2) + " " +
                            key.getString(3));
        EXPECT_EQ(pairs, (std::vector<std::string>{"Channel snapshotId->snapshotId CASCADE",
                                                   "Channel channelNumber->channelNumber CASCADE",
                                                   "Channel channelType->type CASCADE"}))
            << table;
        // Every table has an index led by snapshotId.
        EXPECT_GE(count(std::string("SELECT COUNT(*) FROM pragma_index_list('") + table +
                        "') AS l, pragma_index_info(l.name) AS i WHERE i.seqno = 0 AND "
                        "i.name = 'snapshotId'"),
                  1)
            << table;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM pragma_index_list('Channel') WHERE name = 'i1' AND "
                    "\"unique\" = 1"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql LIKE "
                    "'CREATE UNIQUE%'"),
              1);
    // index_list would also show automatic indexes, so these totals confirm that just the declared
    // ones exist: cbs2 alone here, and two for DynamicProcessor.
    EXPECT_EQ(count("SELECT COUNT(*) FROM pragma_index_list('ChannelBusSend')"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pragma_index_list('DynamicProcessor')"), 2);
}

// Uses a second database of its own, since the one from SetUp already contains all the tables.
TEST_F(Schema84ChannelTest, ATableAlreadyThereStopsTheRest)
{
    QTemporaryDir folder;
    SqLiteConnection connection(folder.filePath("taken.db").toStdString());
    // Passband is the fifth table to be created, so Channel, Pan, Equaliser and EqualiserBand
    // succeed before the run fails. The absent Snapshot table does not matter, because SQLite does
    // not look for the parent when a table is created.
    connection.exec("CREATE TABLE Passband (id INTEGER);");
    SqLiteMigrationDatabase database(connection);
    ChannelTablesOnly baseline;
    database.beginMigration();
    const MigrationResult result = baseline.run(database);
    database.endMigration(!result.succeeded);
    EXPECT_FALSE(result.succeeded);
    // The error must quote the statement that failed, not merely report a failure.
    EXPECT_NE(result.error.find("CREATE TABLE Passband ("), std::string::npos) << result.error;
    auto statement = connection.prepare("SELECT COUNT(*) FROM sqlite_master");
    auto row = statement.executeStep();
    ASSERT_TRUE(row);
    // Only the Passband table made by the test remains: the four tables created before the failure
    // are undone, and no later step ran.
    EXPECT_EQ(row.getInt(0), 1);
}
