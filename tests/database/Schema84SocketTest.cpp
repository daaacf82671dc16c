#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/schema/Baseline.h"
#include "database/schema84/SocketTables.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteException.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using namespace Orvenna::Database;

namespace {

// The two session-wide tables the socket tables refer to, as the schema writes them.
const char *const snapshotTable =
    "CREATE TABLE Snapshot (id INTEGER NOT NULL PRIMARY KEY ASC, number INTEGER, name TEXT, note TEXT, "
    "unsavedChanges BOOLEAN);";
const char *const socketInfoTable =
    "CREATE TABLE SocketInfo (id INTEGER NOT NULL PRIMARY KEY ASC, portType INTEGER, portNumber INTEGER, "
    "portDeviceType INTEGER, deviceType INTEGER, deviceNumber INTEGER, cardType INTEGER, cardNumber INTEGER, "
    "socketType INTEGER, socketHWNumber INTEGER, socketNumber INTEGER, socketInfoType INTEGER DEFAULT 0, "
    "socketControlMode INTEGER DEFAULT 0);";

// Creates just the two parent tables and the tables under test. SQLite lets a table refer to one
// that does not exist yet, so a missing parent would fail not here but at the first insert that
// names it.
class SocketBaseline : public Baseline<84>
{
protected:
    void apply() override
    {
        executeStep({snapshotTable, {}});
        executeStep({socketInfoTable, {}});
        for (const MigrationStep &step : Schema84::socketTableSteps())
            executeStep(step);
    }
};

// A result of -1 means there was no row. A count(*) cannot give it, since it always returns one
// row.
long long queryInt(SqLiteConnection &connection, const std::string &sql)
{
    auto statement = connection.prepare(sql);
    auto row = statement.executeStep();
    return row ? row.getInt64(0) : -1;
}

// A plain select gives "<no row>" when nothing matches, as when tableSql asks for a table that
// does not exist. A group_concat still returns a row then, holding NULL.
std::string queryText(SqLiteConnection &connection, const std::string &sql)
{
    auto statement = connection.prepare(sql);
    auto row = statement.executeStep();
    return row ? row.getString(0) : std::string("<no row>");
}

class Schema84SocketTest : public ::testing::Test
{
protected:
    // A failed ASSERT leaves only SetUp, but GoogleTest then skips the test body, so no test runs
    // against a half-built schema.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_connection = std::make_unique<SqLiteConnection>(m_dir.filePath("session.db").toStdString());
        std::vector<std::unique_ptr<IMigration>> baselines;
        baselines.push_back(std::make_unique<SocketBaseline>());
        DatabaseMigrator migrator(std::move(baselines), {});
        SqLiteMigrationDatabase database(*m_connection);
        const MigrationResult result = migrator.migrate(database);
        ASSERT_TRUE(result.succeeded) << result.error;
        // SQLite sets this per connection, off by default, and ignores it inside a transaction, so
        // it comes after the migration has ended. Without it the refused inserts would succeed and
        // the deletes would not cascade.
        m_connection->exec("PRAGMA foreign_keys = ON;");
    }

    SqLiteConnection &connection() { return *m_connection; }
    long long count(const std::string &sql) { return queryInt(connection(), sql); }
    // sqlite_master drops the closing semicolon, so expected texts end at the bracket. The name is
    // pasted into the query and has to be a plain table name.
    std::string tableSql(const std::string &table)
    {
        return queryText(connection(),
                         "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'");
    }

    // Declared before the connection so that it is destroyed after it: the database file is closed
    // before its directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SqLiteConnection> m_connection;
};

} // namespace

TEST(Schema84SocketSteps, ComeAsSixTablesThenSevenIndexesWithoutBinders)
{
    const std::vector<MigrationStep> steps = Schema84::socketTableSteps();
    // Has to be fatal: the loop below uses the position in steps to index starts, which has 13
    // entries.
    ASSERT_EQ(steps.size(), 13u);
    const std::vector<std::string> starts = {"CREATE TABLE SenderSocket (",
                                             "CREATE TABLE ReceiverSocket (",
                                             "CREATE TABLE MatrixBusSend (",
                                             "CREATE TABLE GraphicEqualiser (",
                                             "CREATE TABLE GraphicEqualiserBand (",
                                             "CREATE TABLE Effect (",
                                             "CREATE INDEX sendersocket1 ON",
                                             "CREATE INDEX receiversocket1 ON",
                                             "CREATE INDEX matrixbussend1 ON",
                                             "CREATE INDEX geq1 ON",
                                             "CREATE INDEX geqband1 ON",
                                             "CREATE INDEX geqband2 ON",
                                             "CREATE INDEX effect1 ON"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Compares just the leading starts[i].size() characters, so this is a prefix test.
        // StoresTheExactTableTexts checks the full texts of five of the tables.
        EXPECT_EQ(steps[i].sql.compare(0, starts[i].size(), starts[i]), 0) << steps[i].sql;
        EXPECT_FALSE(steps[i].binder);
    }
    // Positions count from zero: the six tables take 0 to 5, so 9 is the fourth index, geq1, and
    // 11 the sixth, geqband2.
    EXPECT_EQ(steps[9].sql, "CREATE INDEX geq1 ON GraphicEqualiser(snapshotId);");
    EXPECT_EQ(steps[11].sql, "CREATE INDEX geqband2 ON GraphicEqualiserBand(snapshotId, equaliserNumber);");
}

// SQLite keeps a column list as it was written, so a changed blank fails here even where the table
// would behave the same. Effect is checked by its columns in a test of its own.
TEST_F(Schema84SocketTest, StoresTheExactTableTexts)
{
    EXPECT_EQ(tableSql("ReceiverSocket"),
              "CREATE TABLE ReceiverSocket (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
              "socketId INTEGER, "
              "routedSocketId INTEGER, routedSocketId_saved INTEGER, FOREIGN KEY(snapshotId) REFERENCES "
              "Snapshot(id) "
              "ON DELETE CASCADE, FOREIGN KEY(socketId) REFERENCES SocketInfo(id) ON DELETE CASCADE)");
    EXPECT_EQ(tableSql("SenderSocket"),
              "CREATE TABLE SenderSocket (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, socketId "
              "INTEGER, "
              "trim REAL, trim_saved REAL, phantomPower BOOLEAN, phantomPower_saved BOOLEAN, gain REAL, "
              "gain_saved REAL, "
              "sampleRateConvert BOOLEAN, sampleRateConvert_saved BOOLEAN, frequency INTEGER, "
              "frequency_saved INTEGER, "
              "padEnabled BOOLEAN, padEnabled_saved BOOLEAN, socketSwitchedToMic BOOLEAN DEFAULT 0, "
              "socketSwitchedToMic_saved BOOLEAN DEFAULT 0, FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) "
              "ON DELETE "
              "CASCADE, FOREIGN KEY(socketId) REFERENCES SocketInfo(id) ON DELETE CASCADE)");
    EXPECT_EQ(tableSql("GraphicEqualiser"),
              "CREATE TABLE GraphicEqualiser (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
              "equaliserNumber INTEGER, outputTrim REAL, outputTrim_saved REAL, enabled BOOLEAN, "
              "enabled_saved BOOLEAN, "
              "gangId INTEGER DEFAULT 0, gangId_saved INTEGER DEFAULT 0, FOREIGN KEY(snapshotId) REFERENCES "
              "Snapshot(id) ON DELETE CASCADE)");
    EXPECT_EQ(
        tableSql("MatrixBusSend"),
        "CREATE TABLE MatrixBusSend (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
        "matrixInputNumber INTEGER, matrixBusId INTEGER, enabled BOOLEAN, enabled_saved BOOLEAN, gain REAL, "
        "gain_saved REAL, FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE CASCADE)");
    EXPECT_EQ(
        tableSql("GraphicEqualiserBand"),
        "CREATE TABLE GraphicEqualiserBand (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
        "equaliserNumber INTEGER, bandNumber INTEGER, gain REAL, gain_saved REAL, FOREIGN KEY(snapshotId) "
        "REFERENCES Snapshot(id) ON DELETE CASCADE)");
}

struct ColumnCountCase
{
    const char *table;
    // A _saved twin counts as a column of its own. SenderSocket has id, snapshotId and socketId
    // plus seven columns with twins: 3 + 14 = 17.
    int columns;
    int withDefault;
    // Counts references to an id column that cascade on delete; one with another action would be
    // missing from the count.
    int foreignKeys;
};

TEST_F(Schema84SocketTest, HasTheColumnCountsDefaultsAndReferences)
{
    const std::vector<ColumnCountCase> cases = {
        {"SenderSocket", 17, 2, 2},    {"ReceiverSocket", 5, 0, 2},       {"MatrixBusSend", 8, 0, 1},
        {"GraphicEqualiser", 9, 2, 1}, {"GraphicEqualiserBand", 6, 0, 1}, {"Effect", 45, 0, 1},
    };
    for (const ColumnCountCase &c : cases) {
        const std::string table = c.table;
        EXPECT_EQ(count("SELECT count(*) FROM pragma_table_info('" + table + "')"), c.columns) << table;
        EXPECT_EQ(
            count("SELECT count(*) FROM pragma_table_info('" + table + "') WHERE dflt_value IS NOT NULL"),
            c.withDefault)
            << table;
        // Only id is NOT NULL, and it is the primary key.
        EXPECT_EQ(count("SELECT count(*) FROM pragma_table_info('" + table + "') WHERE \"notnull\" = 1"), 1)
            << table;
        EXPECT_EQ(
            count("SELECT count(*) FROM pragma_table_info('" + table + "') WHERE pk = 1 AND name = 'id'"), 1)
            << table;
        EXPECT_EQ(count("SELECT count(*) FROM pragma_foreign_key_list('" + table +
                        "') WHERE \"to\" = 'id' AND on_delete = 'CASCADE'"),
                  c.foreignKeys)
            << table;
    }
    EXPECT_EQ(queryText(connection(),
                        "SELECT group_concat(\"from\" || '>' || \"table\", ',') FROM "
                        "(SELECT * FROM pragma_foreign_key_list('SenderSocket') ORDER BY \"from\")"),
              "snapshotId>Snapshot,socketId>SocketInfo");
    EXPECT_EQ(queryText(connection(), "SELECT group_concat(name || '=' || dflt_value, ',') FROM "
                                      "pragma_table_info('GraphicEqualiser') WHERE dflt_value IS NOT NULL"),
              "gangId=0,gangId_saved=0");
}

// Guards positions as well as names: SELECT * returns columns in declared order, so a column put
// in the middle would shift the index of each one after it.
TEST_F(Schema84SocketTest, EffectReturnsItsColumnsInDeclaredOrderWithTwinsBehind)
{
    EXPECT_EQ(
        queryText(connection(), "SELECT group_concat(name, ',') FROM pragma_table_info('Effect')"),
        "id,snapshotId,effectNumber,effectType,effectType_saved,dryWetMix,dryWetMix_saved,decay,decay_saved,"
        "preDelay,preDelay_saved,highPassFrequency,highPassFrequency_saved,lowPassFrequency,"
        "lowPassFrequency_saved,modulationRate,modulationRate_saved,modulationDepth,modulationDepth_saved,"
        "earlyReflections,earlyReflections_saved,damping,damping_saved,delay,delay_saved,feedback,"
        "feedback_saved,unit,unit_saved,lowFrequency,lowFrequency_saved,lowDrive,lowDrive_saved,midFrequency,"
        "midFrequency_saved,midDrive,midDrive_saved,highBoost,highBoost_saved,highDrive,highDrive_saved,"
        "crossFrequency,crossFrequency_saved,globalTapTempoEnabled,globalTapTempoEnabled_saved");
    // The first pattern matches the high-pass and low-pass columns with their twins, the second
    // unit and unit_saved, which makes six. lowFrequency lacks Pass and does not match.
    EXPECT_EQ(queryText(connection(), "SELECT group_concat(type, ',') FROM pragma_table_info('Effect') "
                                      "WHERE name LIKE '%PassFrequency%' OR name LIKE 'unit%'"),
              "INTEGER,INTEGER,INTEGER,INTEGER,INTEGER,INTEGER");
    // The counts add up to the 45 columns. The 11 integers are id, snapshotId, effectNumber and
    // the pairs of effectType, highPassFrequency, lowPassFrequency and unit.
    EXPECT_EQ(queryText(connection(),
                        "SELECT group_concat(type || '=' || n, ',') FROM (SELECT type, count(*) AS n "
                        "FROM pragma_table_info('Effect') GROUP BY type ORDER BY type)"),
              "BOOLEAN=2,INTEGER=11,REAL=32");

    connection().exec("INSERT INTO Snapshot (id) VALUES (1);");
    connection().exec("INSERT INTO Effect (id, snapshotId, effectNumber, effectType, effectType_saved) "
                      "VALUES (1, 1, 0, 3, 4);");
    auto statement = connection().prepare("SELECT * FROM Effect");
    auto row = statement.executeStep();
    ASSERT_TRUE(row);
    // Indexes start at 0, so effectType sits at 3 and its twin at 4. The two inserted values
    // differ, so swapped columns would show.
    EXPECT_EQ(row.getInt(3), 3);
    EXPECT_EQ(row.getInt(4), 4);
    // A column without a default reads NULL when the insert leaves it out.
    EXPECT_EQ(
        count("SELECT count(*) FROM Effect WHERE globalTapTempoEnabled IS NULL AND dryWetMix_saved IS NULL"),
        1);
}

TEST_F(Schema84SocketTest, HasTheSevenIndexesNoneUnique)
{
    // Ordering by rowid lists the indexes as they were created. An index SQLite makes by itself
    // has a NULL sql, which makes the joined value NULL, and group_concat skips it.
    EXPECT_EQ(queryText(connection(),
                        "SELECT group_concat(name || ':' || sql, '|') FROM "
                        "(SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY rowid)"),
              "sendersocket1:CREATE INDEX sendersocket1 ON SenderSocket(snapshotId)|"
              "receiversocket1:CREATE INDEX receiversocket1 ON ReceiverSocket(snapshotId)|"
              "matrixbussend1:CREATE INDEX matrixbussend1 ON MatrixBusSend(snapshotId)|"
              "geq1:CREATE INDEX geq1 ON GraphicEqualiser(snapshotId)|"
              "geqband1:CREATE INDEX geqband1 ON GraphicEqualiserBand(snapshotId)|"
              "geqband2:CREATE INDEX geqband2 ON GraphicEqualiserBand(snapshotId, equaliserNumber)|"
              "effect1:CREATE INDEX effect1 ON Effect(snapshotId)");
    for (const char *table : {"SenderSocket", "ReceiverSocket", "MatrixBusSend", "GraphicEqualiser",
                              "GraphicEqualiserBand", "Effect"})
        EXPECT_EQ(count(std::string("SELECT count(*) FROM pragma_index_list('") + table +
                        "') WHERE \"unique\" = 1"),
                  0)
            << table;
    EXPECT_EQ(queryText(connection(), "SELECT group_concat(name, ',') FROM pragma_index_info('geqband2')"),
              "snapshotId,equaliserNumber");
}

TEST_F(Schema84SocketTest, LeftOutDefaultsStoreZeroInColumnAndTwin)
{
    connection().exec("INSERT INTO Snapshot (id) VALUES (1);");
    connection().exec("INSERT INTO SocketInfo (id) VALUES (5);");
    // Sets gain but not gain_saved, and the check below expects the twin to stay NULL: the table
    // does not copy a value to its twin, so the writer has to fill both.
    connection().exec("INSERT INTO SenderSocket (id, snapshotId, socketId, gain) VALUES (1, 1, 5, -3.5);");
    connection().exec("INSERT INTO GraphicEqualiser (id, snapshotId, equaliserNumber) VALUES (1, 1, 2);");
    EXPECT_EQ(count("SELECT count(*) FROM SenderSocket WHERE socketSwitchedToMic = 0 AND "
                    "socketSwitchedToMic_saved = 0 AND trim IS NULL AND gain_saved IS NULL"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM GraphicEqualiser WHERE gangId = 0 AND gangId_saved = 0 AND "
                    "outputTrim IS NULL"),
              1);
}

TEST_F(Schema84SocketTest, RefusesSocketRowsNamingMissingParents)
{
    connection().exec("INSERT INTO Snapshot (id) VALUES (1);");
    connection().exec("INSERT INTO SocketInfo (id) VALUES (5);");
    // Each insert names exactly one missing parent, socket 6 or snapshot 2, while socket 5 and
    // snapshot 1 exist.
    const std::vector<std::string> refused = {
        "INSERT INTO SenderSocket (id, snapshotId, socketId) VALUES (1, 1, 6);",
        "INSERT INTO SenderSocket (id, snapshotId, socketId) VALUES (1, 2, 5);",
        "INSERT INTO ReceiverSocket (id, snapshotId, socketId) VALUES (1, 1, 6);",
        "INSERT INTO ReceiverSocket (id, snapshotId, socketId) VALUES (1, 2, 5);",
        "INSERT INTO MatrixBusSend (id, snapshotId) VALUES (1, 2);",
        "INSERT INTO GraphicEqualiserBand (id, snapshotId) VALUES (1, 2);",
        "INSERT INTO Effect (id, snapshotId) VALUES (1, 2);",
    };
    // These keys are checked when the statement ends, not at commit, so exec itself throws.
    for (const std::string &sql : refused)
        EXPECT_THROW(connection().exec(sql), SqLiteException) << sql;
    // routedSocketId has no foreign key, so 99 is accepted though no such socket exists. Reusing
    // id 1 also shows that the refused ReceiverSocket inserts left no row behind.
    EXPECT_NO_THROW(connection().exec("INSERT INTO ReceiverSocket (id, snapshotId, socketId, routedSocketId) "
                                      "VALUES (1, 1, 5, 99);"));
}

TEST_F(Schema84SocketTest, DeletingASocketRemovesItsRowsInEverySnapshotButKeepsRoutesToIt)
{
    connection().exec("INSERT INTO Snapshot (id) VALUES (0), (1), (2);");
    connection().exec("INSERT INTO SocketInfo (id) VALUES (5), (6);");
    // Socket 5 has rows 1 and 2, in snapshots 0 and 1; row 3 belongs to socket 6 and has to
    // survive.
    connection().exec(
        "INSERT INTO SenderSocket (id, snapshotId, socketId) VALUES (1, 0, 5), (2, 1, 5), (3, 2, 6);");
    // Row 1 sits on socket 5 and is routed to 6, row 2 the other way round, so deleting socket 5
    // tests it both as owner and as route.
    connection().exec(
        "INSERT INTO ReceiverSocket (id, snapshotId, socketId, routedSocketId, routedSocketId_saved) "
        "VALUES (1, 1, 5, 6, 6), (2, 2, 6, 5, 5);");

    connection().exec("DELETE FROM SocketInfo WHERE id = 5;");

    EXPECT_EQ(queryText(connection(), "SELECT group_concat(id, ',') FROM SenderSocket"), "3");
    EXPECT_EQ(queryText(connection(), "SELECT group_concat(id, ',') FROM ReceiverSocket"), "2");
    // The route still names the deleted socket 5, as no key clears it. Code that reads
    // routedSocketId has to expect an id without a SocketInfo row.
    EXPECT_EQ(
        count("SELECT count(*) FROM ReceiverSocket WHERE routedSocketId = 5 AND routedSocketId_saved = 5"),
        1);
}

TEST_F(Schema84SocketTest, DeletingASnapshotRemovesOnlyItsRowsAndBandsOutliveTheirEqualiser)
{
    connection().exec("INSERT INTO Snapshot (id) VALUES (1), (2);");
    connection().exec("INSERT INTO SocketInfo (id) VALUES (5);");
    // Each row takes the snapshot's number as its own id, so id 1 belongs to snapshot 1 in all six
    // tables.
    for (int snapshot : {1, 2}) {
        const std::string s = std::to_string(snapshot);
        connection().exec("INSERT INTO SenderSocket (id, snapshotId, socketId) VALUES (" + s + ", " + s +
                          ", 5);");
        connection().exec("INSERT INTO ReceiverSocket (id, snapshotId, socketId) VALUES (" + s + ", " + s +
                          ", 5);");
        connection().exec(
            "INSERT INTO MatrixBusSend (id, snapshotId, matrixInputNumber, matrixBusId) VALUES (" + s + ", " +
            s + ", 0, 1);");
        connection().exec("INSERT INTO GraphicEqualiser (id, snapshotId, equaliserNumber) VALUES (" + s +
                          ", " + s + ", 0);");
        connection().exec(
            "INSERT INTO GraphicEqualiserBand (id, snapshotId, equaliserNumber, bandNumber) VALUES (" + s +
            ", " + s + ", 0, 3);");
        connection().exec("INSERT INTO Effect (id, snapshotId, effectNumber) VALUES (" + s + ", " + s +
                          ", 0);");
    }

    // A band shares snapshotId and equaliserNumber with its equaliser, but no foreign key ties
    // them. Code that removes a single equaliser has to delete its bands itself if they are to go
    // too.
    connection().exec("DELETE FROM GraphicEqualiser WHERE id = 1;");
    EXPECT_EQ(count("SELECT count(*) FROM GraphicEqualiserBand WHERE snapshotId = 1"), 1);

    connection().exec("DELETE FROM Snapshot WHERE id = 1;");
    // The 2 left in each table is the other snapshot's row. In GraphicEqualiser row 1 was already
    // gone, so there this shows only that row 2 is untouched.
    for (const char *table : {"SenderSocket", "ReceiverSocket", "MatrixBusSend", "GraphicEqualiser",
                              "GraphicEqualiserBand", "Effect"})
        EXPECT_EQ(queryText(connection(), std::string("SELECT group_concat(snapshotId, ',') FROM ") + table),
                  "2")
            << table;
}
