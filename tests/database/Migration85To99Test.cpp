/*
 * Runs the default migrator to version 99 on empty files and on files built at versions 84, 86,
 * 93, 96 and 98, then checks schema, defaults, converted rows and error handling. The fixture
 * supplies the temporary directory, one migrate() call for the whole path and a helper that
 * compares query results with expected text. Two tests hook into SQLite's statement trace to count
 * transactions or list the SQL of the steps. The failure tests provoke a colliding column, a
 * colliding channel number and a locked file, and check which version and data remain.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SessionFileFixture.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/sqlite/SqLiteConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Orvenna::Database;
using DatabaseTest::buildSessionFile;
using DatabaseTest::RawConnection;
using DatabaseTest::valuesOf;

namespace {

// A query and the text its result must have. The queries join several columns or rows into one
// value with || or group_concat, so that one string can describe them.
struct Check
{
    const char *sql;
    const char *expected;
};

// Offers the helpers shared by the tests below. Connections are local variables of the tests, so
// they are closed before the fixture and its directory are destroyed.
class Migration85To99Test : public ::testing::Test
{
protected:
    // Only forms the path inside the test's own directory; the connection that opens it creates
    // the file.
    std::string path(const char *name) const { return dir.filePath(name).toStdString(); }

    // Uses the built-in list of steps, so a run goes from whatever version the file has to the
    // newest. The connection stays open and with the caller, who can inspect it after a failure or
    // migrate it again.
    static MigrationResult migrate(SqLiteConnection &connection)
    {
        SqLiteMigrationDatabase database(connection);
        return DatabaseMigrator().migrate(database);
    }

    // Uses non-fatal expectations, so one wrong result doesn't hide the others, and prints the
    // query that gave it.
    static void expectChecks(const SqLiteConnection &connection, const std::vector<Check> &checks)
    {
        for (const Check &check : checks)
            EXPECT_EQ(valuesOf(connection, check.sql), check.expected) << check.sql;
    }

    QTemporaryDir dir;
};

// Fixes the number that the other tests repeat as a literal. Adding a step makes this test fail
// first and shows that the 99s below, and the expected schema, need attention.
TEST(DatabaseMigratorSessionSchemaTest, TheNewestVersionIs99)
{
    EXPECT_EQ(DatabaseMigrator().newestVersion(), 99);
}

TEST_F(Migration85To99Test, AnEmptyFileGetsTheWholeSchemaOfTheNewestVersion)
{
    SqLiteConnection connection(path("new.db"));
    const MigrationResult result = migrate(connection);
    ASSERT_TRUE(result.succeeded) << result.error;
    // SQLite reports user_version 0 for a file in which it was never set, and that is how an empty
    // file is told from an older session.
    EXPECT_EQ(result.fromVersion, 0);
    EXPECT_EQ(result.toVersion, 99);
    EXPECT_EQ(connection.userVersion(), 99);

    // The names are sorted in an inner query so that group_concat joins them in a fixed order. The
    // autoindex in the list comes from the UNIQUE on PluginData's pluginId. The Scope row holds
    // NULL in scopeEnabled because its INSERT negates a subquery that finds nothing in a new file;
    // quote() turns that into the text NULL, as joining a real NULL with || would make the whole
    // result NULL.
    expectChecks(connection,
                 {
                     {"SELECT count(*) FROM sqlite_master WHERE type = 'table'", "30"},
                     {"SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = 'index' "
                      "ORDER BY name)",
                      "cbs2,dynamics1,dynamicsproc1,dynamicsproc2,effect1,equaliser1,equaliserband1,"
                      "equaliserband2,geq1,geqband1,geqband2,i1,input1,insertdata1,matrixbussend1,output1,"
                      "pan1,pan2,passband1,passband2,receiversocket1,sendersocket1,"
                      "sqlite_autoindex_PluginData_1,valvix1"},
                     {"SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE name IN "
                      "('Automixer', 'Preset', 'PluginData') ORDER BY name)",
                      "Automixer,PluginData,Preset"},
                     {"SELECT sql FROM sqlite_master WHERE name = 'ReceiverSocket'",
                      "CREATE TABLE ReceiverSocket (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
                      "socketId INTEGER, routedSocketId INTEGER, routedSocketId_saved INTEGER, FOREIGN "
                      "KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE CASCADE, FOREIGN KEY(socketId) "
                      "REFERENCES SocketInfo(id) ON DELETE CASCADE)"},
                     {"SELECT scopeType || ',' || objectType || ',' || objectIdentifier || ',' || "
                      "quote(scopeEnabled) FROM Scope",
                      "1,7,0,NULL"},
                     {"SELECT count(*) FROM pragma_table_info('Effect')", "65"},
                     {"SELECT count(*) FROM pragma_table_info('Channel')", "35"},
                     {"SELECT count(*) FROM pragma_table_info('Session')", "39"},
                     {"SELECT count(*) FROM pragma_table_info('EqualiserBand')", "27"},
                     {"SELECT count(*) FROM pragma_table_info('Pan')", "12"},
                     {"SELECT count(*) FROM pragma_table_info('Output')", "8"},
                     {"SELECT count(*) FROM pragma_table_info('Snapshot')", "6"},
                     {"PRAGMA foreign_key_check", ""},
                 });
}

// The column counts of the previous test can't tell whether defaults are right, so this one
// inserts rows and reads back what SQLite fills in.
TEST_F(Migration85To99Test, ANewFileFillsTheDefaultsOfItsColumns)
{
    SqLiteConnection connection(path("defaults.db"));
    ASSERT_TRUE(migrate(connection).succeeded);
    // Gives nothing but the id, which leaves each other column to its default.
    connection.exec("INSERT INTO Session (id) VALUES (1);"
                    "INSERT INTO SenderSocket (id) VALUES (1);"
                    "INSERT INTO Automixer (id) VALUES (1);"
                    "INSERT INTO Pan (id) VALUES (1);");

    // soloOpensCgSpill is the one Session column here without a default, so it reads NULL and
    // needs quote() to keep the joined text from becoming NULL. Defaults written as -130 read as
    // -130.0 because their columns are REAL.
    expectChecks(
        connection,
        {
            {"SELECT meterAttack FROM Session", "0.01"},
            {"SELECT soloSoloesCgMembers || ',' || controlGroupSpillPosition || ',' || "
             "quote(soloOpensCgSpill) || ',' || animateLayerChange || ',' || doubleTapFlattensEqBand "
             "FROM Session",
             "1,2,NULL,1,1"},
            {"SELECT socketSwitchedToMic || ',' || socketSwitchedToMic_saved FROM SenderSocket", "0,0"},
            {"SELECT mixerAFloor || ',' || mixerBFloor_saved || ',' || mixerAEnabled FROM Automixer",
             "-130.0,-130.0,0"},
            {"SELECT lcrBlend || ',' || lrmSendGain || ',' || lrmSendGain_saved FROM Pan",
             "0.0,-150.0,-150.0"},
        });
}

// A callback for SQLite's statement trace. For this event the last argument is the SQL text, and
// the second is the pointer given at registration, here an int. Comparing five characters also
// accepts forms such as BEGIN followed by a mode, but the comparison is case-sensitive.
int countBegins(unsigned, void *counter, void *, void *text)
{
    if (std::strncmp(static_cast<const char *>(text), "BEGIN", 5) == 0)
        ++*static_cast<int *>(counter);
    // SQLite asks trace callbacks to return zero.
    return 0;
}

// Migrating an up-to-date file must be free of side effects: the second run succeeds, reports 99
// as both ends and opens no transaction.
TEST_F(Migration85To99Test, ASecondMigrateSucceedsWithoutATransaction)
{
    SqLiteConnection connection(path("twice.db"));
    int begins = 0;
    // The trace keeps the address of the local counter, so it has to be switched off again before
    // the counter goes out of scope.
    sqlite3_trace_v2(connection.handle().get(), SQLITE_TRACE_STMT, countBegins, &begins);

    ASSERT_TRUE(migrate(connection).succeeded);
    // Without this, the zero expected below could also mean that the trace never worked.
    ASSERT_GT(begins, 0) << "the trace sees the transactions";

    // Discards the transactions of the first run, leaving those of the second to be counted.
    begins = 0;
    const MigrationResult again = migrate(connection);
    EXPECT_TRUE(again.succeeded) << again.error;
    EXPECT_EQ(again.fromVersion, 99);
    EXPECT_EQ(again.toVersion, 99);
    EXPECT_EQ(begins, 0);
    // An event mask of 0 with a null callback removes the trace.
    sqlite3_trace_v2(connection.handle().get(), 0, nullptr, nullptr);
}

// Every statement that a version-84 file with one control group runs on its way to 99.
const char *const statementsFrom84 = R"(ALTER TABLE Session ADD COLUMN soloOpensCgSpill BOOLEAN;
ALTER TABLE Session ADD COLUMN soloSoloesCgMembers BOOLEAN DEFAULT 1;
ALTER TABLE Session ADD COLUMN controlGroupSpillPosition INTEGER DEFAULT 2;
SELECT id, controlGroupMemberIds, controlGroupMemberIds_saved FROM Channel WHERE type == 2;
UPDATE Channel SET controlGroupMemberIds = ?1, controlGroupMemberIds_saved = ?2 WHERE id = ?3;
ALTER TABLE Channel ADD COLUMN automixerMode INTEGER;
ALTER TABLE Channel ADD COLUMN automixerMode_saved INTEGER;
ALTER TABLE Channel ADD COLUMN automixerWeight REAL;
ALTER TABLE Channel ADD COLUMN automixerWeight_saved REAL;
ALTER TABLE Session ADD COLUMN automixerWeightsOnFaders REAL DEFAULT 0;
CREATE TABLE Automixer (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, mixerAEnabled BOOLEAN DEFAULT 0, mixerAEnabled_saved BOOLEAN DEFAULT 0, mixerBEnabled BOOLEAN DEFAULT 0, mixerBEnabled_saved BOOLEAN DEFAULT 0, mixerAFloor REAL DEFAULT -130, mixerAFloor_saved REAL DEFAULT -130, mixerBFloor REAL DEFAULT -130, mixerBFloor_saved REAL DEFAULT -130, FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE CASCADE);
ALTER TABLE Effect ADD COLUMN leftDelay REAL;
ALTER TABLE Effect ADD COLUMN leftDelay_saved REAL;
ALTER TABLE Effect ADD COLUMN rightDelay REAL;
ALTER TABLE Effect ADD COLUMN rightDelay_saved REAL;
ALTER TABLE Effect ADD COLUMN leftModulationRate REAL;
ALTER TABLE Effect ADD COLUMN leftModulationRate_saved REAL;
ALTER TABLE Effect ADD COLUMN leftModulationDepth REAL;
ALTER TABLE Effect ADD COLUMN leftModulationDepth_saved REAL;
ALTER TABLE Effect ADD COLUMN modulationShape REAL;
ALTER TABLE Effect ADD COLUMN modulationShape_saved REAL;
ALTER TABLE Effect ADD COLUMN width REAL;
ALTER TABLE Effect ADD COLUMN width_saved REAL;
ALTER TABLE Effect ADD COLUMN offset REAL;
ALTER TABLE Effect ADD COLUMN offset_saved REAL;
ALTER TABLE Effect ADD COLUMN echoes INTEGER;
ALTER TABLE Effect ADD COLUMN echoes_saved INTEGER;
ALTER TABLE Effect ADD COLUMN ramp REAL;
ALTER TABLE Effect ADD COLUMN ramp_saved REAL;
ALTER TABLE Effect ADD COLUMN spread REAL;
ALTER TABLE Effect ADD COLUMN spread_saved REAL;
ALTER TABLE Session ADD COLUMN wrexaTarnakPort1Mode INTEGER DEFAULT 0;
ALTER TABLE Session ADD COLUMN wrexaTarnakPort2Mode INTEGER DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsEnabled BOOLEAN DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsEnabled_saved BOOLEAN DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsMode INTEGER DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsMode_saved INTEGER DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsThreshold REAL DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsThreshold_saved REAL DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsRatio REAL DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsRatio_saved REAL DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsAttack REAL DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsAttack_saved REAL DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsRelease REAL DEFAULT 0;
ALTER TABLE EqualiserBand ADD COLUMN dynamicsRelease_saved REAL DEFAULT 0;
CREATE TABLE Preset (id INTEGER NOT NULL PRIMARY KEY ASC, type INTEGER, subType INTEGER, creationScope INTEGER, name TEXT, presetGroup TEXT, notes TEXT, data TEXT);
ALTER TABLE Session ADD COLUMN wrexaPort1MadiMode INTEGER DEFAULT 0;
ALTER TABLE Session ADD COLUMN wrexaPort2MadiMode INTEGER DEFAULT 0;
ALTER TABLE Session ADD COLUMN wrexaPort1AutoSrc BOOLEAN DEFAULT 0;
ALTER TABLE Session ADD COLUMN wrexaPort2AutoSrc BOOLEAN DEFAULT 0;
ALTER TABLE Output ADD COLUMN position INTEGER DEFAULT 0;
ALTER TABLE Output ADD COLUMN position_saved INTEGER DEFAULT 0;
ALTER TABLE Session ADD COLUMN animateLayerChange BOOLEAN DEFAULT 1;
ALTER TABLE Session ADD COLUMN doubleTapFlattensEqBand BOOLEAN DEFAULT 1;
INSERT INTO Scope (scopeType, objectType, objectIdentifier, scopeEnabled) VALUES(  1, 7,  0,  NOT (SELECT loadChannelNameData FROM ChannelLoadScope  WHERE scopeType = 1 AND channelType = 2));
CREATE TABLE PluginData (pluginId INTEGER UNIQUE, data BLOB);
ALTER TABLE Session ADD COLUMN gpiSnapshotTrigger INTEGER DEFAULT 0;
ALTER TABLE Snapshot ADD COLUMN gpoSnapshotBehaviour INTEGER DEFAULT 0;
ALTER TABLE Channel ADD COLUMN stereoMode INTEGER DEFAULT 0;
ALTER TABLE Channel ADD COLUMN stereoMode_saved INTEGER DEFAULT 0;
UPDATE Channel SET stereoMode = 1 WHERE stereo == 1;
UPDATE Channel SET stereoMode_saved = 1 WHERE stereo_saved == 1
ALTER TABLE Pan ADD COLUMN lcrBlend REAL DEFAULT 0.0;
ALTER TABLE Pan ADD COLUMN lcrBlend_saved REAL DEFAULT 0.0;
ALTER TABLE Pan ADD COLUMN lrmSendGain REAL DEFAULT -150.0;
ALTER TABLE Pan ADD COLUMN lrmSendGain_saved REAL DEFAULT -150.0;
UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (10*30) WHERE cardType = 6 AND socketType = 1 AND socketHWNumber >= (90*30) AND socketHWNumber < (92*30);
UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (24*30) WHERE cardType = 6 AND socketType = 1 AND socketHWNumber >= (65*30) AND socketHWNumber < (73*30);
UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (24*30) WHERE cardType = 6 AND socketType = 1 AND socketHWNumber >= (64*30) AND socketHWNumber < (65*30);
UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (16*30) WHERE cardType = 6 AND socketType = 1 AND socketHWNumber >= (48*30) AND socketHWNumber < (64*30);
UPDATE ChannelBusSend SET BusId = 24 WHERE BusId = 16;
UPDATE UiChannels SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Channel SET channelNumber = 25 WHERE channelNumber = 17 AND type = 3;
UPDATE ChannelBusSend SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Dynamics SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE DynamicProcessor SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Equaliser SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE EqualiserBand SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Valvix SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Input SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE InsertData SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Output SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Pan SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Passband SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE ChannelLoadScope SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;
UPDATE Session SET masterFaderChannelNumber = CASE masterFaderChannelType WHEN 3 THEN CASE WHEN masterFaderChannelNumber = 17 THEN 25 ELSE masterFaderChannelNumber END ELSE masterFaderChannelNumber END;)";

// Trace callback that collects the SQL of the steps and leaves out the statements the migrator
// runs around them. Parameters appear as ?1 and not as their values, since the trace delivers the
// unexpanded text.
int recordStatement(unsigned, void *statements, void *, void *text)
{
    // Copied at once, because the text belongs to SQLite and need not outlive the callback.
    const std::string sql = static_cast<const char *>(text);
    for (const char *framework :
         {"PRAGMA ", "BEGIN", "COMMIT", "ROLLBACK", "SELECT count(*) FROM sqlite_master"}) {
        // rfind with position 0 tests the start of the string and nothing further. A step
        // statement that began with one of these words would be dropped as well, so such a
        // statement could not be checked by this test.
        if (sql.rfind(framework, 0) == 0)
            return 0;
    }
    // The cast has to name the same type as the pointer passed at registration; the compiler can't
    // check it through void.
    static_cast<std::vector<std::string> *>(statements)->push_back(sql);
    return 0;
}

// Pins down the text and order of the SQL for the whole way from 84 to 99. A step whose result is
// equal but whose statements differ fails here.
TEST_F(Migration85To99Test, TheStepsRunExactlyTheirStatementsInOrder)
{
    SqLiteConnection connection(path("statements.db"));
    buildSessionFile(connection, 84);
    // One channel of type 2 gives the member query one row to convert, so the parameterised UPDATE
    // runs once and is listed once. With a second such channel it would start again and appear
    // twice.
    connection.exec("INSERT INTO Snapshot (id) VALUES (1);"
                    "INSERT INTO Channel (id, snapshotId, type, channelNumber, controlGroupMemberIds) "
                    "VALUES (1, 1, 2, 1, '1-0');");

    std::vector<std::string> statements;
    // Registered after building and filling the file, so the statements that prepare it are not
    // collected.
    sqlite3_trace_v2(connection.handle().get(), SQLITE_TRACE_STMT, recordStatement, &statements);
    const MigrationResult result = migrate(connection);
    // Taken off before the assertions, while the vector it writes to is still alive, so no later
    // path can leave it behind.
    sqlite3_trace_v2(connection.handle().get(), 0, nullptr, nullptr);
    ASSERT_TRUE(result.succeeded) << result.error;

    std::vector<std::string> expected;
    std::istringstream lines(statementsFrom84);
    // Each line of the text is one statement, so a statement containing a line break could not be
    // written down here. The last line needs no newline after it, as getline also returns the
    // remainder.
    for (std::string line; std::getline(lines, line);)
        expected.push_back(line);
    // The comparison includes semicolons and spacing, which is why the expected text keeps the
    // double spaces of the Scope insert and the one UPDATE without a semicolon.
    EXPECT_EQ(statements, expected);
}

// A file at `version`, the rows, then a migration to the newest version.
struct StepCase
{
    // Used as the generated test name, so it is limited to letters, digits and underscores and
    // must be unique.
    const char *name;
    // The version at which the file is built. The steps after it all run, not just the next one,
    // so the checks describe the state at 99.
    std::uint16_t version;
    // Written for the schema at that version; it can't mention columns that later steps add.
    const char *rows;
    std::vector<Check> checks;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const StepCase &c, std::ostream *out)
{
    *out << c.name;
}

// Joins the migration helpers with a case as parameter.
class StepRowsTest : public Migration85To99Test, public ::testing::WithParamInterface<StepCase>
{
};

// Builds, fills and migrates one file, then runs the case's own checks. The foreign key check at
// the end applies to every case, since renumbering or inserting rows must not leave references
// without a target.
TEST_P(StepRowsTest, MigratesTheRowsAsTheStepsSay)
{
    const StepCase &step = GetParam();
    SqLiteConnection connection(path("steps.db"));
    buildSessionFile(connection, step.version);
    connection.exec(step.rows);

    const MigrationResult result = migrate(connection);
    ASSERT_TRUE(result.succeeded) << result.error;
    EXPECT_EQ(connection.userVersion(), 99);
    expectChecks(connection, step.checks);
    EXPECT_EQ(valuesOf(connection, "PRAGMA foreign_key_check"), "");
}

// The parent row for channels. Foreign keys are in force on these connections, so children that
// name snapshot 1 need it in place first.
const char *const snapshot = "INSERT INTO Snapshot (id) VALUES (1);";

// In Sockets99 the order of the updates matters. 1440 is 48*30 and moves by 480 to 1920; 1920 is
// 64*30 and moves by 720 to 2640. The higher range is handled first, otherwise the first socket
// would be moved twice. 2700 gains 300, 2160 gains 720, and 2760, just past the end at 92*30,
// stays. For stereo, a value of 2 or NULL matches no UPDATE and leaves the mode at 0. Channel
// number 17 becomes 25 for type 3 alone, so rows of types 0 and 1 keep theirs.
INSTANTIATE_TEST_SUITE_P(
    SessionSchema, StepRowsTest,
    ::testing::Values(
        StepCase{
            "Scope94WithoutLoadScope",
            93,
            "INSERT INTO ChannelLoadScope (scopeType, channelType, loadChannelNameData) VALUES (1, 0, 1);"
            "INSERT INTO ChannelLoadScope (scopeType, channelType, loadChannelNameData) VALUES (2, 2, 1);",
            {{"SELECT scopeType || ',' || objectType || ',' || objectIdentifier || ',' || "
              "quote(scopeEnabled) FROM Scope",
              "1,7,0,NULL"}}},
        StepCase{
            "Scope94NegatesTheNameScope",
            93,
            "INSERT INTO ChannelLoadScope (scopeType, channelType, loadChannelNameData) VALUES (1, 0, 0);"
            "INSERT INTO ChannelLoadScope (scopeType, channelType, loadChannelNameData) VALUES (1, 2, 1);",
            {{"SELECT scopeType || ',' || objectType || ',' || objectIdentifier || ',' || "
              "quote(scopeEnabled) FROM Scope",
              "1,7,0,0"}}},
        StepCase{"StereoMode97",
                 96,
                 "INSERT INTO Snapshot (id) VALUES (1);"
                 "INSERT INTO Channel (id, snapshotId, type, channelNumber, stereo, stereo_saved) VALUES "
                 "(1, 1, 0, 1, 1, 0), (2, 1, 0, 2, 0, 1), (3, 1, 0, 3, 2, NULL), (4, 1, 0, 4, NULL, 1);",
                 {{"SELECT group_concat(stereoMode || '/' || stereoMode_saved) FROM (SELECT * FROM Channel "
                   "ORDER BY id)",
                   "1/0,0/1,0/0,0/1"}}},
        StepCase{"Sockets99",
                 98,
                 "INSERT INTO SocketInfo (id, cardType, socketType, socketHWNumber) VALUES "
                 "(1, 6, 1, 1440), (2, 6, 1, 1920), (3, 6, 1, 2700), (4, 6, 1, 2760), (5, 5, 1, 1440),"
                 "(6, 6, 0, 1440), (7, 6, 1, 1439), (8, 6, 1, 2160);",
                 {{"SELECT group_concat(socketHWNumber) FROM (SELECT * FROM SocketInfo ORDER BY id)",
                   "1920,2640,3000,2760,1440,1440,1439,2880"}}},
        StepCase{
            "Channel17OfType3Becomes25In99",
            98,
            "INSERT INTO Snapshot (id) VALUES (1);"
            "INSERT INTO Channel (id, snapshotId, type, channelNumber) VALUES (1, 1, 3, 17), (2, 1, 1, 17);"
            "INSERT INTO Valvix (id, snapshotId, channelNumber, channelType) VALUES (1, 1, 17, 3);"
            "INSERT INTO Pan (id, snapshotId, channelNumber, channelType) VALUES (1, 1, 17, 3), "
            "(2, 1, 17, 1);"
            "INSERT INTO UiChannels (id, channelNumber, channelType) VALUES (1, 17, 3), (2, 17, 0);",
            {{"SELECT group_concat(channelNumber) FROM (SELECT * FROM Channel ORDER BY id)", "25,17"},
             {"SELECT channelNumber FROM Valvix", "25"},
             {"SELECT group_concat(channelNumber) FROM (SELECT * FROM Pan ORDER BY id)", "25,17"},
             {"SELECT group_concat(channelNumber) FROM (SELECT * FROM UiChannels ORDER BY id)", "25,17"}}},
        StepCase{"BusSendsAndMasterFaderIn99",
                 98,
                 "INSERT INTO Snapshot (id) VALUES (1);"
                 "INSERT INTO Channel (id, snapshotId, type, channelNumber) VALUES (1, 1, 0, 1);"
                 "INSERT INTO ChannelBusSend (id, snapshotId, channelNumber, channelType, busId) VALUES "
                 "(1, 1, 1, 0, 16), (2, 1, 1, 0, 15);"
                 "INSERT INTO Session (id, masterFaderChannelNumber, masterFaderChannelType) VALUES "
                 "(1, 17, 3), (2, 17, 1), (3, 16, 3);",
                 {{"SELECT group_concat(busId) FROM (SELECT * FROM ChannelBusSend ORDER BY id)", "24,15"},
                  {"SELECT group_concat(masterFaderChannelNumber) FROM (SELECT * FROM Session ORDER BY id)",
                   "25,17,16"}}}),
    [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

// Steps commit one by one, so a failure costs the failing step and not the ones before it. The
// file ends at an intermediate version from which a later run can continue.
TEST_F(Migration85To99Test, AFailingStepRollsBackAloneAndKeepsTheStepsBeforeIt)
{
    SqLiteConnection connection(path("v86.db"));
    buildSessionFile(connection, 86);
    // Takes a column name that the step to 89 wants to add, after it has already added the two
    // dynamicsEnabled columns.
    connection.exec("ALTER TABLE EqualiserBand ADD COLUMN dynamicsMode INTEGER;");

    const MigrationResult result = migrate(connection);
    EXPECT_FALSE(result.succeeded);
    // The result describes the whole run: the version at the start and the one aimed at. Where the
    // file really ended is read from userVersion() below, which gives 88.
    EXPECT_EQ(result.fromVersion, 86);
    EXPECT_EQ(result.toVersion, 99);
    EXPECT_EQ(result.error,
              "Migration step: \"ALTER TABLE EqualiserBand ADD COLUMN dynamicsMode INTEGER DEFAULT 0;\" "
              "failed. Exception was: duplicate column name: dynamicsMode");
    EXPECT_EQ(connection.userVersion(), 88);
    // leftDelay and wrexaTarnakPort1Mode come from the steps that were committed and are present.
    // The dynamicsEnabled columns came before the collision within the failing step, so a count of
    // 0 shows that they were undone.
    expectChecks(
        connection,
        {
            {"SELECT count(*) FROM pragma_table_info('Effect') WHERE name = 'leftDelay'", "1"},
            {"SELECT count(*) FROM pragma_table_info('Session') WHERE name = 'wrexaTarnakPort1Mode'", "1"},
            {"SELECT count(*) FROM pragma_table_info('EqualiserBand') WHERE name LIKE 'dynamicsEnabled%'",
             "0"},
        });
}

TEST_F(Migration85To99Test, ARenumberingThatMeetsAnExistingChannelFailsAndKeepsTheFileAt98)
{
    SqLiteConnection connection(path("v98.db"));
    buildSessionFile(connection, 98);
    // Both channels have type 3 in snapshot 1, so changing 17 to 25 produces the same key twice.
    // The socket matches an UPDATE that runs earlier in the same step and would make 1440 into
    // 1920.
    connection.exec(
        std::string(snapshot) +
        "INSERT INTO Channel (id, snapshotId, type, channelNumber) VALUES (1, 1, 3, 17), (2, 1, 3, 25);"
        "INSERT INTO SocketInfo (id, cardType, socketType, socketHWNumber) VALUES (1, 6, 1, 1440);");

    const MigrationResult result = migrate(connection);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.error,
              "Migration step: \"UPDATE Channel SET channelNumber = 25 WHERE channelNumber = 17 AND "
              "type = 3;\" failed. Exception was: UNIQUE constraint failed: Channel.snapshotId, "
              "Channel.channelNumber, Channel.type");
    EXPECT_EQ(connection.userVersion(), 98);
    // The channel numbers and the socket are as inserted, so the rollback covered the socket
    // update that had already succeeded.
    expectChecks(connection,
                 {
                     {"SELECT group_concat(channelNumber) FROM (SELECT * FROM Channel ORDER BY id)", "17,25"},
                     {"SELECT socketHWNumber FROM SocketInfo", "1440"},
                 });
}

// Checks that a run blocked from outside leaves no schema, no open transaction and no changed
// setting, and that the same connection can migrate once the file is free.
TEST_F(Migration85To99Test, AReaderOfTheFileMakesTheBaselineFailWithoutLeavingAnything)
{
    const std::string file = path("locked.db");
    SqLiteConnection connection(file);
    // A second, independent connection to the same file, standing for another program that has it
    // open.
    RawConnection reader(file);
    // BEGIN alone takes no lock in SQLite. The SELECT is needed because reading takes a shared
    // lock, which then lasts until COMMIT.
    ASSERT_EQ(reader.exec("BEGIN; SELECT count(*) FROM sqlite_master;"), SQLITE_OK);

    const MigrationResult result = migrate(connection);
    EXPECT_FALSE(result.succeeded);
    // Here the message names version 84 and quotes no statement, unlike the message of a failing
    // step, because an empty file is first brought to 84 in one piece.
    EXPECT_EQ(result.error, "Unable to migrate session to version 84 exception was: database is locked");
    // SQLite returns zero while a transaction is open, so a nonzero value means that the failed
    // one was ended.
    EXPECT_NE(sqlite3_get_autocommit(connection.handle().get()), 0) << "a transaction was left open";
    // This setting belongs to the connection and not to the file. If it stayed off, later deletes
    // on this connection would no longer cascade.
    EXPECT_EQ(valuesOf(connection, "PRAGMA foreign_keys"), "1");
    EXPECT_EQ(connection.userVersion(), 0);
    EXPECT_EQ(valuesOf(connection, "SELECT count(*) FROM sqlite_master"), "0");

    // Ends the read transaction and releases the lock, after which nothing blocks the migration.
    ASSERT_EQ(reader.exec("COMMIT;"), SQLITE_OK);
    // Reuses the connection that failed, which works only if the failure left it in a clean state.
    // It starts from 0 again, as nothing of the first attempt was kept.
    const MigrationResult retry = migrate(connection);
    EXPECT_TRUE(retry.succeeded) << retry.error;
    EXPECT_EQ(retry.fromVersion, 0);
    EXPECT_EQ(connection.userVersion(), 99);
}

} // namespace
