/*
 * Runs the migration steps to versions 71 through 84 against SQLite files in a temporary directory
 * and checks the SQL they send, the schema they leave and the rows that come out. A test builds a
 * file at the version just before a step, adds rows that fit the old schema, migrates with a
 * migrator holding that single step, and then queries the same connection. A recording wrapper
 * sits between the migrator and the real database, so the statements can be compared word for
 * word. Case tables drive the success, failure and padding suites, and the last fixture compares a
 * stepped file with one built directly at 84.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SchemaComparison.h"
#include "tests/database/SessionFileFixture.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/IMigrationDatabase.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/migrations/steps/Migration71.h"
#include "database/migrations/steps/Migration72.h"
#include "database/migrations/steps/Migration73.h"
#include "database/migrations/steps/Migration74.h"
#include "database/migrations/steps/Migration75.h"
#include "database/migrations/steps/Migration76.h"
#include "database/migrations/steps/Migration77.h"
#include "database/migrations/steps/Migration78.h"
#include "database/migrations/steps/Migration79.h"
#include "database/migrations/steps/Migration80.h"
#include "database/migrations/steps/Migration81.h"
#include "database/migrations/steps/Migration82.h"
#include "database/migrations/steps/Migration83.h"
#include "database/migrations/steps/Migration84.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteStatement.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Orvenna::Database;
using namespace Orvenna::Database::Migrations;

namespace {

using DatabaseTest::Lines;
using DatabaseTest::rowsOf;
using StepFactory = std::unique_ptr<IMigration> (*)();

// Each instantiation is a plain function without state, so its address fits a StepFactory and can
// sit in a constant table. Calling it gives a new step, which the caller then owns.
template <typename Step> std::unique_ptr<IMigration> makeStep()
{
    return std::make_unique<Step>();
}

// Passes everything to the real database and records the SQL run inside the migration's
// transaction, which is the step's own.
class RecordingDatabase : public IMigrationDatabase
{
public:
    // Keeps a reference and no ownership, so the wrapped database has to outlive this object.
    explicit RecordingDatabase(IMigrationDatabase &database) : m_database(database) {}

    int version() override { return m_database.version(); }
    void setVersion(std::uint16_t version) override { m_database.setVersion(version); }
    void beginMigration() override
    {
        // The flag is set after the real call returns. If beginning the transaction throws,
        // recording stays off. Anything the wrapped database runs by itself in here does not pass
        // through this wrapper and so never reaches the list.
        m_database.beginMigration();
        m_inMigration = true;
    }
    void endMigration(bool rollback) override
    {
        // Cleared before the real call, so recording has ended even when finishing the transaction
        // throws.
        m_inMigration = false;
        m_database.endMigration(rollback);
    }
    SqLiteStatement prepare(const std::string &sql) override
    {
        // Recorded before it is forwarded, so a statement that SQLite rejects still appears as the
        // last entry. The entry is made at preparation: stepping the returned statement several
        // times adds nothing more.
        record(sql);
        return m_database.prepare(sql);
    }
    int execute(const std::string &sql) override
    {
        // The same order as in prepare(): the text is noted first, then run, and a throwing
        // statement is still counted.
        record(sql);
        return m_database.execute(sql);
    }

    // Holds the SQL text in the order it was sent, exactly as the step wrote it, including
    // semicolons and double spaces. It is not cleared between migrations, so one wrapper should
    // serve one run.
    Lines statements;

private:
    void record(const std::string &sql)
    {
        // SQL sent before beginMigration() or after endMigration() is forwarded but not listed,
        // which keeps the migrator's own queries out of the comparison with a step's expected
        // statements.
        if (m_inMigration)
            statements.push_back(sql);
    }

    IMigrationDatabase &m_database;
    // True between a successful beginMigration() and the next endMigration(); it starts false so
    // that nothing is recorded before the first transaction.
    bool m_inMigration = false;
};

// Gives each test a session file of its own in a new temporary directory, plus helpers to build
// the file at an old version, run one step on it and read rows back. Tests call
// buildFileBeforeStep() first, then insert, then migrate().
class MigrationStepsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so connection() is never
        // called on an empty pointer when the directory could not be made.
        ASSERT_TRUE(m_dir.isValid());
        m_connection = std::make_unique<SqLiteConnection>(m_dir.filePath("session.db").toStdString());
    }

    // Dereferences the pointer filled in by SetUp(), so it must not be used from a constructor of
    // a derived fixture.
    SqLiteConnection &connection() { return *m_connection; }

    // The argument is the version the step leads to, not the one the file gets: 71 builds a file
    // at 70. Rows inserted afterwards can therefore name columns of the old schema and none that
    // the step adds.
    void buildFileBeforeStep(std::uint16_t step) { DatabaseTest::buildSessionFile(connection(), step - 1); }

    // Migrates the file with a migrator that knows only this step.
    MigrationResult migrate(StepFactory makeStep, Lines *statements = nullptr)
    {
        // The factory is called for each run because the migrator takes the steps over. They are
        // held by unique_ptr, so the list has to be moved in and is spent afterwards.
        std::vector<std::unique_ptr<IMigration>> steps;
        steps.push_back(makeStep());
        const DatabaseMigrator migrator({}, std::move(steps));
        SqLiteMigrationDatabase database(connection());
        // Wraps the real database, which is declared first and so is destroyed after the wrapper
        // that refers to it.
        RecordingDatabase recording(database);
        const MigrationResult result = migrator.migrate(recording);
        // Copied out whatever the result says, so a test can also see how far a failing step got.
        // Callers that don't need the list leave the pointer null.
        if (statements)
            *statements = recording.statements;
        return result;
    }

    // Reads through the same connection that was migrated, so the tests see what that connection
    // sees without reopening the file.
    Lines rows(const std::string &sql) { return rowsOf(connection(), sql); }
    Lines columnsOf(const std::string &table)
    {
        return rows("SELECT name, type, dflt_value, \"notnull\" FROM pragma_table_info('" + table +
                    "') ORDER BY cid");
    }

    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // file is closed before its directory is deleted. Some platforms refuse to delete an open
    // file.
    QTemporaryDir m_dir;
    std::unique_ptr<SqLiteConnection> m_connection;
};

// ---- Every step: the statements it runs and what an existing row reads afterwards ----

struct StepCase
{
    // Becomes part of the generated test name, so it may hold letters, digits and underscores and
    // must not repeat for the same version.
    const char *name;
    // The version the step leads to. The file is built one below it, and the test expects exactly
    // this number afterwards.
    std::uint16_t version;
    // A factory rather than a step, because a constant table entry could not give up a unique_ptr
    // to the migrator.
    StepFactory makeStep;
    // SQL run on the old schema before the step. It stands for data a user already has, so the
    // check can show what the new columns read for existing rows.
    const char *rows;
    // The complete list in running order, compared as text. Changing the spacing or the order in a
    // step breaks the match even when the resulting schema is the same.
    Lines statements;
    const char *check;
    // One string for each result row, with the column values separated by spaces: four columns
    // reading 2, 0, 0 and 0 give "2 0 0 0".
    Lines checked;
};

// GoogleTest prints parameters through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream &operator<<(std::ostream &stream, const StepCase &step)
{
    return stream << step.name;
}

const char *const sessionRow = "INSERT INTO Session (id, name) VALUES (1, 'show');";
// The snapshot goes in first so that the channel's snapshotId 1 points at a row that exists.
// Checks that use this row expect channelNumber 3 to survive the step.
const char *const channelRow =
    "INSERT INTO Snapshot (id) VALUES (1); "
    "INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (5, 1, 3, 0);";

// The expected rows follow from the statements beside them. In step 76 socketType 12 is in the
// first UPDATE's list, so the kind reads 1. In step 77 the inserted row leaves the tap tempo
// columns out, yet they read 1 afterwards: the values come from the old table's defaults and are
// copied, since the new table declares none. In step 79 number 2000 lies between 1199 and 2700 and
// becomes 2240, while the empty UiChannels table gets no rows. Step 78 has an empty list because
// it changes nothing but the version.
const StepCase stepCases[] = {
    {"gangs",
     71,
     makeStep<Migration71>,
     "INSERT INTO Snapshot (id) VALUES (1); "
     "INSERT INTO GraphicEqualiser (id, snapshotId, equaliserNumber) VALUES (1, 1, 2);",
     {"CREATE TABLE Gang (id INTEGER NOT NULL PRIMARY KEY ASC, gangType INTEGER, color TEXT);",
      "ALTER TABLE GraphicEqualiser ADD COLUMN gangId INTEGER DEFAULT 0;",
      "ALTER TABLE GraphicEqualiser ADD COLUMN gangId_saved INTEGER DEFAULT 0;"},
     "SELECT equaliserNumber, gangId, gangId_saved, (SELECT count(*) FROM Gang) FROM GraphicEqualiser",
     {"2 0 0 0"}},
    {"controlGroupControlMode",
     72,
     makeStep<Migration72>,
     channelRow,
     {"ALTER TABLE Channel ADD COLUMN controlGroupControlMode INTEGER DEFAULT 0;",
      "ALTER TABLE Channel ADD COLUMN controlGroupControlMode_saved INTEGER DEFAULT 0;"},
     "SELECT channelNumber, controlGroupControlMode, controlGroupControlMode_saved FROM Channel",
     {"3 0 0"}},
    {"soloAssignsAuxesToFaders",
     73,
     makeStep<Migration73>,
     sessionRow,
     {"ALTER TABLE Session ADD COLUMN soloAssignsAuxesToFaders INTEGER DEFAULT 0;"},
     "SELECT name, soloAssignsAuxesToFaders FROM Session",
     {"show 0"}},
    {"soloOnChannelBusSetupSelect",
     74,
     makeStep<Migration74>,
     sessionRow,
     {"ALTER TABLE Session ADD COLUMN soloOnChannelBusSetupSelect INTEGER DEFAULT 0;"},
     "SELECT name, soloOnChannelBusSetupSelect FROM Session",
     {"show 0"}},
    {"channelGang",
     75,
     makeStep<Migration75>,
     channelRow,
     {"ALTER TABLE Channel ADD COLUMN gangId INTEGER DEFAULT 0;",
      "ALTER TABLE Channel ADD COLUMN gangId_saved INTEGER DEFAULT 0;"},
     "SELECT channelNumber, gangId, gangId_saved FROM Channel",
     {"3 0 0"}},
    {"microphoneSwitchAndSocketKind",
     76,
     makeStep<Migration76>,
     "INSERT INTO SocketInfo (id, socketType) VALUES (1, 12); "
     "INSERT INTO SenderSocket (id, socketId, trim) VALUES (1, 1, 2.5);",
     {"ALTER TABLE SenderSocket ADD COLUMN socketSwitchedToMic BOOLEAN DEFAULT 0;",
      "ALTER TABLE SenderSocket ADD COLUMN socketSwitchedToMic_saved BOOLEAN DEFAULT 0;",
      "ALTER TABLE SocketInfo ADD COLUMN socketInfoType INTEGER DEFAULT 0;",
      "UPDATE SocketInfo SET socketInfoType = 1 WHERE socketType IN (2, 5, 7, 8, 10, 12);",
      "UPDATE SocketInfo SET socketInfoType = 2 WHERE socketType NOT IN (0, 1, 2, 5, 7, 8, 10, 12);"},
     "SELECT trim, socketSwitchedToMic, socketSwitchedToMic_saved, socketInfoType FROM SenderSocket "
     "JOIN SocketInfo ON SocketInfo.id = socketId",
     {"2.5 0 0 1"}},
    {"effectWithoutListenFlags",
     77,
     makeStep<Migration77>,
     "INSERT INTO Effect (id, effectNumber, lowListen) VALUES (4, 2, 1);",
     {"ALTER TABLE Effect RENAME TO Effect_old;",
      "CREATE TABLE Effect (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, effectNumber "
      "INTEGER, effectType INTEGER, effectType_saved INTEGER, dryWetMix REAL, dryWetMix_saved REAL, decay "
      "REAL, decay_saved REAL, preDelay REAL, preDelay_saved REAL, highPassFrequency INTEGER, "
      "highPassFrequency_saved INTEGER, lowPassFrequency INTEGER, lowPassFrequency_saved INTEGER, "
      "modulationRate REAL, modulationRate_saved REAL, modulationDepth REAL, modulationDepth_saved REAL, "
      "earlyReflections REAL, earlyReflections_saved REAL, damping REAL, damping_saved REAL, delay REAL, "
      "delay_saved REAL, feedback REAL, feedback_saved REAL, unit INTEGER, unit_saved INTEGER, "
      "lowFrequency REAL, lowFrequency_saved REAL, lowDrive REAL, lowDrive_saved REAL, midFrequency REAL, "
      "midFrequency_saved REAL, midDrive REAL, midDrive_saved REAL, highBoost REAL, highBoost_saved REAL, "
      "highDrive REAL, highDrive_saved REAL, crossFrequency REAL, crossFrequency_saved REAL, "
      "globalTapTempoEnabled BOOLEAN, globalTapTempoEnabled_saved BOOLEAN, FOREIGN KEY(snapshotId) "
      "REFERENCES Snapshot(id) ON DELETE CASCADE);",
      "INSERT INTO Effect (id, snapshotId, effectNumber, effectType, effectType_saved, dryWetMix, "
      "dryWetMix_saved, decay, decay_saved, preDelay, preDelay_saved, highPassFrequency, "
      "highPassFrequency_saved, lowPassFrequency, lowPassFrequency_saved,  modulationRate, "
      "modulationRate_saved, modulationDepth, modulationDepth_saved, earlyReflections, "
      "earlyReflections_saved, damping, damping_saved, delay, delay_saved, feedback, feedback_saved, unit, "
      "unit_saved, lowFrequency, lowFrequency_saved, lowDrive, lowDrive_saved, midFrequency, "
      "midFrequency_saved, midDrive, midDrive_saved, highBoost, highBoost_saved, highDrive, "
      "highDrive_saved, crossFrequency, crossFrequency_saved, globalTapTempoEnabled, "
      "globalTapTempoEnabled_saved) SELECT id, snapshotId, effectNumber, effectType, effectType_saved, "
      "dryWetMix, dryWetMix_saved, decay, decay_saved, preDelay, preDelay_saved, highPassFrequency, "
      "highPassFrequency_saved, lowPassFrequency, lowPassFrequency_saved,  modulationRate, "
      "modulationRate_saved, modulationDepth, modulationDepth_saved, earlyReflections, "
      "earlyReflections_saved, damping, damping_saved, delay, delay_saved, feedback, feedback_saved, unit, "
      "unit_saved, lowFrequency, lowFrequency_saved, lowDrive, lowDrive_saved, midFrequency, "
      "midFrequency_saved, midDrive, midDrive_saved, highBoost, highBoost_saved, highDrive, "
      "highDrive_saved, crossFrequency, crossFrequency_saved, globalTapTempoEnabled, "
      "globalTapTempoEnabled_saved FROM Effect_old;",
      "DROP TABLE Effect_old"},
     "SELECT id, effectNumber, globalTapTempoEnabled, globalTapTempoEnabled_saved FROM Effect",
     {"4 2 1 1"}},
    {"versionOnly", 78, makeStep<Migration78>, sessionRow, {}, "SELECT id, name FROM Session", {"1 show"}},
    {"hardwareNumbersAndInputChannels",
     79,
     makeStep<Migration79>,
     "INSERT INTO SocketInfo (id, portType, deviceType, socketHWNumber) VALUES (1, 0, 3, 2000);",
     {"UPDATE SocketInfo SET socketHWNumber = socketHWNumber + 240 WHERE portType = 0 AND deviceType IN "
      "(3, 4, 5) AND socketHWNumber > 1199 AND socketHWNumber < 2700;",
      "SELECT COUNT(*) FROM UiChannels WHERE channelType == 0"},
     "SELECT socketHWNumber, (SELECT count(*) FROM UiChannels) FROM SocketInfo",
     {"2240 0"}},
    {"meterBallistics",
     80,
     makeStep<Migration80>,
     sessionRow,
     {"ALTER TABLE Session ADD COLUMN meterAttack REAL DEFAULT 0.01 NOT NULL;",
      "ALTER TABLE Session ADD COLUMN meterRelease REAL DEFAULT 0.6 NOT NULL;",
      "ALTER TABLE Session ADD COLUMN meterPeakHold REAL DEFAULT 2.0 NOT NULL;",
      "ALTER TABLE Session ADD COLUMN meterOversTimeout REAL DEFAULT 0.0 NOT NULL;"},
     "SELECT name, meterAttack, meterRelease, meterPeakHold, meterOversTimeout FROM Session",
     {"show 0.01 0.6 2.0 0.0"}},
    {"eqDynamicsOrder",
     81,
     makeStep<Migration81>,
     channelRow,
     {"ALTER TABLE Channel ADD COLUMN eqDynamicsOrder INTEGER DEFAULT 0;",
      "ALTER TABLE Channel ADD COLUMN eqDynamicsOrder_saved INTEGER DEFAULT 0;"},
     "SELECT channelNumber, eqDynamicsOrder, eqDynamicsOrder_saved FROM Channel",
     {"3 0 0"}},
    {"masterFaderChannel",
     82,
     makeStep<Migration82>,
     sessionRow,
     {"ALTER TABLE Session ADD COLUMN masterFaderChannelNumber INTEGER DEFAULT 17;",
      "ALTER TABLE Session ADD COLUMN masterFaderChannelType INTEGER DEFAULT 3;"},
     "SELECT name, masterFaderChannelNumber, masterFaderChannelType FROM Session",
     {"show 17 3"}},
    {"socketControlMode",
     83,
     makeStep<Migration83>,
     "INSERT INTO SocketInfo (id, socketType) VALUES (1, 3);",
     {"ALTER TABLE SocketInfo ADD COLUMN socketControlMode INTEGER DEFAULT 0;"},
     "SELECT socketType, socketControlMode FROM SocketInfo",
     {"3 0"}},
    {"faderCrossfadeWithoutTwin",
     84,
     makeStep<Migration84>,
     channelRow,
     {"ALTER TABLE Channel ADD COLUMN faderCrossfade INTEGER DEFAULT 0;"},
     "SELECT channelNumber, faderCrossfade, (SELECT count(*) FROM pragma_table_info('Channel') WHERE name "
     "LIKE 'faderCrossfade%') FROM Channel",
     {"3 0 1"}},
};

// Combines the file helpers with a parameter of the given case type. TEST_P pastes the suite name
// into identifiers, so a name with angle brackets can't be used there directly; each use goes
// through an alias such as StepTest.
template <typename Case>
class CaseTest : public MigrationStepsTest, public ::testing::WithParamInterface<Case>
{
};

// Builds names such as 71_gangs. GoogleTest requires them to be unique within a suite, and the
// leading version keeps cases of different steps apart. It needs both a version and a name field
// in the case type.
template <typename Case> std::string versionAndName(const ::testing::TestParamInfo<Case> &info)
{
    return std::to_string(info.param.version) + "_" + info.param.name;
}

using StepTest = CaseTest<StepCase>;

// Follows one case through the whole path: old file, existing rows, migration, then the result,
// the version stored in the file, the recorded SQL and finally the data.
TEST_P(StepTest, RunsItsStatementsAndMovesTheVersion)
{
    const StepCase &step = GetParam();
    buildFileBeforeStep(step.version);
    // Has to come after the build, which creates the tables, and before the migration, as these
    // rows must already exist when the step runs.
    connection().exec(step.rows);

    Lines statements;
    const MigrationResult result = migrate(step.makeStep, &statements);

    // Stops here on failure and prints the migrator's message, because the comparisons below would
    // only add noise to a step that did not finish.
    ASSERT_TRUE(result.succeeded) << result.error;
    EXPECT_EQ(result.fromVersion, step.version - 1);
    EXPECT_EQ(result.toVersion, step.version);
    // Asks the file itself. The result object could report the new version without it ever having
    // been stored.
    EXPECT_EQ(connection().userVersion(), step.version);
    // Compares the whole list, so an extra, missing or reordered statement fails the case. For
    // step 78 this proves that nothing was run.
    EXPECT_EQ(statements, step.statements);
    EXPECT_EQ(rows(step.check), step.checked);
}

// The names come out as Steps71To84/StepTest.RunsItsStatementsAndMovesTheVersion/71_gangs, which
// allows filtering by version on the command line.
INSTANTIATE_TEST_SUITE_P(Steps71To84, StepTest, ::testing::ValuesIn(stepCases), versionAndName<StepCase>);

// The cases above hand their step to the migrator themselves and would pass even if it were not
// registered. This test uses the default migrator, so it notices a step left out of the built-in
// list or filed under the wrong version.
TEST(RegisteredSteps, EachVersionFrom71To84HasItsOwnStep)
{
    const DatabaseMigrator migrator;
    for (std::uint16_t version = 71; version <= 84; ++version) {
        const IMigration *step = migrator.migrationTo(version, false);
        // Must be fatal, since the next line dereferences the pointer.
        ASSERT_NE(step, nullptr) << version;
        // The number the step reports has to agree with the one it was looked up by.
        EXPECT_EQ(step->version(), version);
    }
}

// ---- A failing statement fails the step, names the statement and leaves the file as it was ----

struct FailureCase
{
    const char *name;
    std::uint16_t version;
    StepFactory makeStep;
    // SQL that spoils the old file so that one chosen statement of the step fails. It becomes part
    // of the state that must still be there after the rollback.
    const char *before;
    // The whole message: the failing statement in quotes, then SQLite's own text. The quoted
    // statement tells which part of the step was reached.
    std::string error;
    // Looks for traces of the statements that ran before the failing one, which the rollback must
    // have removed.
    const char *check;
    Lines checked;
};

std::ostream &operator<<(std::ostream &stream, const FailureCase &failure)
{
    return stream << failure.name;
}

// Most use comes from failures late in a step. In step 72 the first ALTER succeeds and the second
// collides, so a count of 0 for the first column proves the rollback. In step 76 two SenderSocket
// columns are added before the third statement fails; the check reads 0 of them and the old value
// 7. In step 80 three columns are added before the fourth collides, and only the one made
// beforehand is left, giving 1. Steps 71, 77 and 84 fail at their first statement.
const FailureCase failureCases[] = {
    {"gangTableExists",
     71,
     makeStep<Migration71>,
     "CREATE TABLE Gang (id INTEGER NOT NULL PRIMARY KEY ASC, gangType INTEGER, color TEXT);",
     "Migration step: \"CREATE TABLE Gang (id INTEGER NOT NULL PRIMARY KEY ASC, gangType INTEGER, color "
     "TEXT);\" failed. Exception was: table Gang already exists",
     "SELECT count(*) FROM pragma_table_info('GraphicEqualiser') WHERE name LIKE 'gangId%'",
     {"0"}},
    {"secondColumnExists",
     72,
     makeStep<Migration72>,
     "ALTER TABLE Channel ADD COLUMN controlGroupControlMode_saved INTEGER;",
     "Migration step: \"ALTER TABLE Channel ADD COLUMN controlGroupControlMode_saved INTEGER DEFAULT 0;\" "
     "failed. Exception was: duplicate column name: controlGroupControlMode_saved",
     "SELECT count(*) FROM pragma_table_info('Channel') WHERE name = 'controlGroupControlMode'",
     {"0"}},
    {"socketInfoTypeExists",
     76,
     makeStep<Migration76>,
     "ALTER TABLE SocketInfo ADD COLUMN socketInfoType INTEGER; "
     "INSERT INTO SocketInfo (id, socketType, socketInfoType) VALUES (1, 3, 7);",
     "Migration step: \"ALTER TABLE SocketInfo ADD COLUMN socketInfoType INTEGER DEFAULT 0;\" failed. "
     "Exception was: duplicate column name: socketInfoType",
     "SELECT (SELECT count(*) FROM pragma_table_info('SenderSocket') WHERE name LIKE 'socketSwitched%'), "
     "socketInfoType FROM SocketInfo",
     {"0 7"}},
    {"effectMissing",
     77,
     makeStep<Migration77>,
     "DROP TABLE Effect;",
     "Migration step: \"ALTER TABLE Effect RENAME TO Effect_old;\" failed. Exception was: no such table: "
     "Effect",
     "SELECT count(*) FROM sqlite_master WHERE name LIKE 'Effect%'",
     {"0"}},
    {"lastMeterColumnExists",
     80,
     makeStep<Migration80>,
     "ALTER TABLE Session ADD COLUMN meterOversTimeout REAL;",
     "Migration step: \"ALTER TABLE Session ADD COLUMN meterOversTimeout REAL DEFAULT 0.0 NOT NULL;\" "
     "failed. Exception was: duplicate column name: meterOversTimeout",
     "SELECT count(*) FROM pragma_table_info('Session') WHERE name LIKE 'meter%'",
     {"1"}},
    {"faderCrossfadeExists",
     84,
     makeStep<Migration84>,
     "ALTER TABLE Channel ADD COLUMN faderCrossfade REAL;",
     "Migration step: \"ALTER TABLE Channel ADD COLUMN faderCrossfade INTEGER DEFAULT 0;\" failed. "
     "Exception was: duplicate column name: faderCrossfade",
     "SELECT type FROM pragma_table_info('Channel') WHERE name = 'faderCrossfade'",
     {"REAL"}},
};

using StepFailureTest = CaseTest<FailureCase>;

// Compares the file before and after a failing step in three ways: its version, the SQL of its
// whole schema, and a query aimed at the part that was changed first.
TEST_P(StepFailureTest, FailsNamingTheStatementAndRollsTheStepBack)
{
    const FailureCase &failure = GetParam();
    buildFileBeforeStep(failure.version);
    connection().exec(failure.before);
    // Taken after the spoiling SQL has run, so that change counts as part of the starting state.
    // Sorting by name makes the comparison independent of the order in which SQLite keeps its
    // entries.
    const Lines schemaBefore = rows("SELECT sql FROM sqlite_master ORDER BY name");

    const MigrationResult result = migrate(failure.makeStep);

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.fromVersion, failure.version - 1);
    // The result names the version that was aimed at, even though the file stays one below it.
    // Callers must look at succeeded, not at toVersion, to know where the file stands.
    EXPECT_EQ(result.toVersion, failure.version);
    EXPECT_EQ(result.error, failure.error);
    EXPECT_EQ(connection().userVersion(), failure.version - 1);
    EXPECT_EQ(rows("SELECT sql FROM sqlite_master ORDER BY name"), schemaBefore);
    EXPECT_EQ(rows(failure.check), failure.checked);
}

INSTANTIATE_TEST_SUITE_P(Steps71To84, StepFailureTest, ::testing::ValuesIn(failureCases),
                         versionAndName<FailureCase>);

// ---- Step 76: the kind of each socket information row ----

TEST_F(MigrationStepsTest, SocketInfoTypeFollowsTheSocketType)
{
    struct Kind
    {
        // Kept as text because it is pasted into the INSERT, where NULL has to appear as a
        // keyword, and reused as the expected output.
        const char *socketType;
        int socketInfoType;
    };
    // Follows the two UPDATE statements of the step. Types 2, 5, 7, 8, 10 and 12 are in the first
    // list and get 1; 0 and 1 are excluded from both and keep the default 0; the others, such as 3
    // or 13, get 2. For NULL both IN and NOT IN evaluate to NULL, so neither UPDATE touches the
    // row and it stays at 0.
    const Kind kinds[] = {{"0", 0},  {"1", 0},  {"2", 1},  {"3", 2},  {"4", 2},
                          {"5", 1},  {"6", 2},  {"7", 1},  {"8", 1},  {"9", 2},
                          {"10", 1}, {"11", 2}, {"12", 1}, {"13", 2}, {"NULL", 0}};
    buildFileBeforeStep(76);
    Lines expected;
    int id = 0;
    for (const Kind &kind : kinds) {
        // Ids are given out in table order, starting at 1, so the ORDER BY id in the final query
        // returns the rows in the same order as the expected list.
        ++id;
        connection().exec("INSERT INTO SocketInfo (id, socketType) VALUES (" + std::to_string(id) + ", " +
                          kind.socketType + ");");
        expected.push_back(std::string(kind.socketType) + " " + std::to_string(kind.socketInfoType));
    }

    const MigrationResult result = migrate(makeStep<Migration76>);

    ASSERT_TRUE(result.succeeded) << result.error;
    // ifnull turns a missing type into the text NULL, matching how the table above spells it.
    EXPECT_EQ(rows("SELECT ifnull(socketType, 'NULL'), socketInfoType FROM SocketInfo ORDER BY id"),
              expected);
}

// ---- Step 77: Effect keeps every value but the listen flags ----

TEST_F(MigrationStepsTest, EffectRebuildKeepsValuesAndTwinsAndDropsListenFlagsAndIndex)
{
    buildFileBeforeStep(77);
    // Two snapshots, because row 10 will belong to the first and row 11 to the second; the cascade
    // at the end needs one of each.
    connection().exec("INSERT INTO Snapshot (id) VALUES (1), (2);");
    // Lists 45 columns, and the loops below supply values by position. Adding or removing a name
    // here means changing the bound 45 as well, or the INSERT has the wrong number of values.
    const std::string keptColumns =
        "id, snapshotId, effectNumber, effectType, effectType_saved, dryWetMix, dryWetMix_saved, decay, "
        "decay_saved, preDelay, preDelay_saved, highPassFrequency, highPassFrequency_saved, "
        "lowPassFrequency, lowPassFrequency_saved, modulationRate, modulationRate_saved, modulationDepth, "
        "modulationDepth_saved, earlyReflections, earlyReflections_saved, damping, damping_saved, delay, "
        "delay_saved, feedback, feedback_saved, unit, unit_saved, lowFrequency, lowFrequency_saved, "
        "lowDrive, lowDrive_saved, midFrequency, midFrequency_saved, midDrive, midDrive_saved, highBoost, "
        "highBoost_saved, highDrive, highDrive_saved, crossFrequency, crossFrequency_saved, "
        "globalTapTempoEnabled, globalTapTempoEnabled_saved";
    // Every kept column gets a value of its own in each row, listen flags included.
    for (int row = 0; row < 2; ++row) {
        // Supplies the first two columns, id and snapshotId: 10 and 1 for the first row, 11 and 2
        // for the second.
        std::string values = std::to_string(10 + row) + ", " + std::to_string(row + 1);
        // Continues with column 2, so the first row gets 2.5 to 44.5 and the second 102.5 to
        // 144.5. As no two values are equal, a copy that swaps two columns is noticed. SQLite
        // keeps the fraction even in INTEGER columns, because the conversion would lose
        // information.
        for (int column = 2; column < 45; ++column)
            values += ", " + std::to_string(row * 100 + column) + ".5";
        connection().exec("INSERT INTO Effect (" + keptColumns +
                          ", lowListen, lowListen_saved, midListen, midListen_saved, highListen, "
                          "highListen_saved) VALUES (" +
                          values + ", 1, 0, 1, 0, 1, 0);");
    }
    // Read back from the file instead of using the inserted text, so both sides of the later
    // comparison have gone through the same storage and formatting.
    const Lines before = rows("SELECT " + keptColumns + " FROM Effect ORDER BY id");

    const MigrationResult result = migrate(makeStep<Migration77>);

    ASSERT_TRUE(result.succeeded) << result.error;
    EXPECT_EQ(rows("SELECT " + keptColumns + " FROM Effect ORDER BY id"), before);
    // The pattern also catches the _saved twins, so 0 means that all six listen columns are gone.
    EXPECT_EQ(rows("SELECT count(*) FROM pragma_table_info('Effect') WHERE name LIKE '%Listen%'"),
              Lines{"0"});
    // Indexes carry their table's name in tbl_name, so this single row proves two things:
    // Effect_old was dropped, and no index came along. The old index followed the renamed table
    // and vanished with it.
    EXPECT_EQ(rows("SELECT name FROM sqlite_master WHERE tbl_name LIKE 'Effect%' ORDER BY name"),
              Lines{"Effect"});

    // The new table cascades from Snapshot like the old one.
    connection().exec("PRAGMA foreign_keys = ON; DELETE FROM Snapshot WHERE id = 1;");
    // SQLite applies ON DELETE CASCADE only while foreign keys are switched on. Row 10 belonged to
    // snapshot 1 and goes with it; row 11 belongs to snapshot 2 and stays.
    EXPECT_EQ(rows("SELECT id FROM Effect"), Lines{"11"});
}

// Compares the table made by the rebuild with the one in a file built at 84. That is valid
// although the first file stops at 77, because the statements of steps 78 to 84 don't touch
// Effect.
TEST_F(MigrationStepsTest, RebuiltEffectMatchesTheEffectOfANewFile)
{
    buildFileBeforeStep(77);
    ASSERT_TRUE(migrate(makeStep<Migration77>).succeeded);

    // Declared before the connection that uses it, so the file is closed before the directory goes
    // away.
    QTemporaryDir newDir;
    SqLiteConnection newFile(newDir.filePath("new.db").toStdString());
    DatabaseTest::buildSessionFile(newFile, 84);

    // Compares the stored CREATE text, the columns with types and defaults, and the foreign key
    // with its delete action. The last two name the differing detail when the text alone would
    // give one long mismatch.
    const char *const effectShape[] = {
        "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Effect'",
        "SELECT cid, name, type, dflt_value, \"notnull\", pk FROM pragma_table_info('Effect')",
        "SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list('Effect')",
    };
    for (const char *query : effectShape)
        EXPECT_EQ(rows(query), rowsOf(newFile, query)) << query;
    // The new file has effect1; the rebuilt table has no index at all.
    EXPECT_EQ(rowsOf(newFile, "SELECT name FROM pragma_index_list('Effect')"), Lines{"effect1"});
    EXPECT_EQ(rows("SELECT name FROM pragma_index_list('Effect')"), Lines{});
}

// ---- Step 79: hardware numbers of internal channel, insert and side-chain sockets ----

TEST_F(MigrationStepsTest, HardwareNumbersShiftOnlyForInternalChannelInsertAndSideChainSockets)
{
    // One row of SocketInfo with the hardware number it starts from and the number it must have
    // after the step.
    struct Socket
    {
        int portType;
        int deviceType;
        int before;
        int after;
    };
    // Probes each condition of the UPDATE at its edge. The range excludes both ends: 1200 becomes
    // 1440 and 2699 becomes 2939, while 1199 and 2700 stay. Device types 2 and 6 lie just outside
    // the list of 3, 4 and 5, and port types 1 and 2 are left alone even when the device type
    // matches.
    const Socket sockets[] = {
        {0, 4, 1200, 1440}, {0, 4, 1199, 1199}, {0, 4, 2700, 2700}, {0, 4, 2699, 2939}, {0, 3, 1500, 1740},
        {0, 5, 2000, 2240}, {0, 2, 1200, 1200}, {0, 6, 1200, 1200}, {1, 4, 1200, 1200}, {2, 3, 1500, 1500},
    };
    buildFileBeforeStep(79);
    Lines expected;
    int id = 0;
    for (const Socket &socket : sockets) {
        connection().exec("INSERT INTO SocketInfo (id, portType, deviceType, socketHWNumber) VALUES (" +
                          std::to_string(++id) + ", " + std::to_string(socket.portType) + ", " +
                          std::to_string(socket.deviceType) + ", " + std::to_string(socket.before) + ");");
        // The port and device types are part of the expected line too, so a change to either of
        // them would show up.
        expected.push_back(std::to_string(socket.portType) + " " + std::to_string(socket.deviceType) + " " +
                           std::to_string(socket.after));
    }

    ASSERT_TRUE(migrate(makeStep<Migration79>).succeeded);

    EXPECT_EQ(rows("SELECT portType, deviceType, socketHWNumber FROM SocketInfo ORDER BY id"), expected);
}

// ---- Step 79: the input UI channels are padded to 48 ----

struct UiChannel
{
    int id;
    int channelNumber;
    // The step counts and numbers the rows with type 0; rows of another type matter only for the
    // highest id.
    int channelType;
};

struct PaddingCase
{
    const char *name;
    std::vector<UiChannel> channels;
    // The rows the step must insert, as id, channelNumber, channelType, indexInBank,
    // assignedBankNumber and pinnedIndex. Empty means that it must add nothing.
    Lines added;
};

std::ostream &operator<<(std::ostream &stream, const PaddingCase &padding)
{
    return stream << padding.name;
}

// Numbers run from 1 to count and ids from firstId, so inputChannels(40, 61) uses ids 61 to 100.
// Keeping ids and numbers apart lets a case show which of the two the step derives from where.
std::vector<UiChannel> inputChannels(int count, int firstId)
{
    std::vector<UiChannel> channels;
    for (int number = 1; number <= count; ++number)
        channels.push_back({firstId + number - 1, number, 0});
    return channels;
}

// Takes the list by value and returns that copy with the channel at its end, so calls can be
// nested around inputChannels().
std::vector<UiChannel> withChannel(std::vector<UiChannel> channels, UiChannel channel)
{
    channels.push_back(channel);
    return channels;
}

// New ids continue from the highest id in the table, new numbers from the highest number of type
// 0. With 46 inputs and a row of id 200, number 60 and type 1, the step adds ids 201 and 202 with
// numbers 47 and 48. With 46 inputs and one more numbered 90 there are 47, so a single row is
// added, numbered 91. The count decides, not the numbers. No inputs at all means no padding, and
// 48 or more are left as they are.
const PaddingCase paddingCases[] = {
    {"fortyInputsGetEightMore",
     inputChannels(40, 61),
     {"101 41 0 -1 -1 -1", "102 42 0 -1 -1 -1", "103 43 0 -1 -1 -1", "104 44 0 -1 -1 -1", "105 45 0 -1 -1 -1",
      "106 46 0 -1 -1 -1", "107 47 0 -1 -1 -1", "108 48 0 -1 -1 -1"}},
    {"idsFollowTheWholeTableNumbersFollowTheInputs",
     withChannel(inputChannels(46, 1), {200, 60, 1}),
     {"201 47 0 -1 -1 -1", "202 48 0 -1 -1 -1"}},
    {"numbersFollowTheHighestInputNumber",
     withChannel(inputChannels(46, 1), {47, 90, 0}),
     {"48 91 0 -1 -1 -1"}},
    {"noInputChannels", {{1, 1, 1}, {2, 2, 3}}, {}},
    {"emptyTable", {}, {}},
    {"fortyEightInputs", inputChannels(48, 1), {}},
    {"fiftyInputs", inputChannels(50, 1), {}},
};

using InputChannelPaddingTest = CaseTest<PaddingCase>;

TEST_P(InputChannelPaddingTest, AddsTheMissingInputChannels)
{
    const PaddingCase &padding = GetParam();
    buildFileBeforeStep(79);
    // Starting at 0 makes the later filter cover the whole table when a case has no channels.
    int highestId = 0;
    for (const UiChannel &channel : padding.channels) {
        // Existing rows get 1, 2 and 3 in the bank columns, which sets them apart from added rows,
        // whose three values are -1.
        connection().exec("INSERT INTO UiChannels (id, channelNumber, channelType, indexInBank, "
                          "assignedBankNumber, pinnedIndex) VALUES (" +
                          std::to_string(channel.id) + ", " + std::to_string(channel.channelNumber) + ", " +
                          std::to_string(channel.channelType) + ", 1, 2, 3);");
        highestId = std::max(highestId, channel.id);
    }

    const MigrationResult result = migrate(makeStep<Migration79>);

    ASSERT_TRUE(result.succeeded) << result.error;
    // Added rows always have an id above the highest one inserted here, so the filter separates
    // them from the case's own rows.
    EXPECT_EQ(rows("SELECT id, channelNumber, channelType, indexInBank, assignedBankNumber, pinnedIndex "
                   "FROM UiChannels WHERE id > " +
                   std::to_string(highestId) + " ORDER BY id"),
              padding.added);
    // Completes the filtered query: the total shows that no earlier row was removed. For 46
    // inputs, one other channel and two added rows it is 49.
    EXPECT_EQ(rows("SELECT count(*) FROM UiChannels"),
              Lines{std::to_string(padding.channels.size() + padding.added.size())});
}

// PaddingCase has no version field, so versionAndName can't be used and the name stands alone.
INSTANTIATE_TEST_SUITE_P(Step79, InputChannelPaddingTest, ::testing::ValuesIn(paddingCases),
                         [](const ::testing::TestParamInfo<PaddingCase> &info) { return info.param.name; });

TEST_F(MigrationStepsTest, AFailingPaddingInsertRollsBackTheWholeStep)
{
    buildFileBeforeStep(79);
    // Channel number 45 is taken by a bus, so the fifth added input channel collides.
    connection().exec("CREATE UNIQUE INDEX uiChannelNumber ON UiChannels(channelNumber);");
    // Inputs 1 to 40 plus number 45 of another type. The step adds 41 to 44 without trouble, then
    // computes 44 + 1 and meets the unique index.
    for (const UiChannel &channel : withChannel(inputChannels(40, 1), {41, 45, 1}))
        connection().exec("INSERT INTO UiChannels (id, channelNumber, channelType) VALUES (" +
                          std::to_string(channel.id) + ", " + std::to_string(channel.channelNumber) + ", " +
                          std::to_string(channel.channelType) + ");");
    // Matches the step's first UPDATE, which raises 1200 to 1440 before the padding starts. It
    // shows whether the rollback reaches back to the beginning of the step.
    connection().exec(
        "INSERT INTO SocketInfo (id, portType, deviceType, socketHWNumber) VALUES (1, 0, 4, 1200);");
    Lines statements;

    const MigrationResult result = migrate(makeStep<Migration79>, &statements);

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.error,
              "Migration step: \"INSERT INTO UiChannels (id, channelNumber, channelType, indexInBank, "
              "assignedBankNumber, pinnedIndex) VALUES ((SELECT MAX(id) FROM UiChannels) + 1, (SELECT "
              "MAX(channelNumber) FROM UiChannels WHERE channelType == 0) + 1, 0, -1 , -1, -1)\" failed. "
              "Exception was: UNIQUE constraint failed: UiChannels.channelNumber");
    // The update, the count and five inserts ran; the three inserts after the failing one did not.
    EXPECT_EQ(statements.size(), 7u);
    EXPECT_EQ(connection().userVersion(), 78);
    // 41 rows with highest id 41 is the state from before the step; the four successful inserts
    // had taken ids 42 to 45.
    EXPECT_EQ(rows("SELECT count(*), max(id) FROM UiChannels"), Lines{"41 41"});
    EXPECT_EQ(rows("SELECT socketHWNumber FROM SocketInfo"), Lines{"1200"});
}

// ---- A version-62 file at 84 against a new file at 84 ----

class SteppedAgainstNewFileTest : public ::testing::Test
{
protected:
    // Prepares two files: one is built at 83 and taken to 84 by the registered step, the other is
    // built at 84 directly. The assertion on the directory comes first because both connections
    // need it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_stepped = std::make_unique<SqLiteConnection>(m_dir.filePath("stepped.db").toStdString());
        m_new = std::make_unique<SqLiteConnection>(m_dir.filePath("new.db").toStdString());
        DatabaseTest::buildSessionFile(*m_stepped, 83);
        // Stays in scope during the call below, which uses a step obtained from it by pointer.
        const DatabaseMigrator migrator;
        SqLiteMigrationDatabase database(*m_stepped);
        DatabaseTest::runMigration(database, *migrator.migrationTo(84, false));
        DatabaseTest::buildSessionFile(*m_new, 84);
    }

    // As in the other fixture, it comes before the connections so that both files are closed
    // before the directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<SqLiteConnection> m_stepped;
    std::unique_ptr<SqLiteConnection> m_new;
};

TEST_F(SteppedAgainstNewFileTest, DiffersInFourPointsOnly)
{
    // Fatal, because comparing schemas makes no sense if the stepped file did not reach 84.
    ASSERT_EQ(rowsOf(*m_stepped, "PRAGMA user_version"), Lines{"84"});
    DatabaseTest::expectOnlyTheSteppedDifferences(*m_stepped, *m_new);
    EXPECT_EQ(rowsOf(*m_stepped, "PRAGMA foreign_key_check"), Lines{});
}

} // namespace
