/*
 * Tests the migration steps that produce versions 63 to 70, one at a time. A typical test builds a
 * session file at the version before the step, inserts rows, runs the step and then reads back
 * rows, column lists or the schema text that SQLite stores. SessionSteps supplies the temporary
 * file and two ways to migrate it: runStep for a single step, where a failure shows as an
 * exception, and migrate for the full migrator, where a failure comes back in the result. The
 * failure tests use migrate and compare the content of the file before and after.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SchemaQueries.h"
#include "tests/database/SessionFileFixture.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/sqlite/SqLiteConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Orvenna::Database;
using namespace DatabaseTest;

namespace {

// Owns one temporary session file and the connection to it. Each test makes its own object, so no
// rows or schema changes pass between tests. The file starts without a session; call
// buildSessionFile on the connection before running a step.
class SessionSteps
{
public:
    SessionSteps() : m_connection(m_dir.filePath("session.db").toStdString()) {}

    SqLiteConnection &connection() { return m_connection; }
    void exec(const std::string &sql) { m_connection.exec(sql); }

    // Runs the registered step that produces `version`, as the migrator would.
    void runStep(std::uint16_t version)
    {
        const DatabaseMigrator migrator;
        SqLiteMigrationDatabase database(m_connection);
        runMigration(database, *migrator.migrationTo(version, false));
    }

    MigrationResult migrate()
    {
        // Runs from the version of the file onwards, not just one step, and hands back errors in
        // the result. The tests that expect a failure need this way in, because they check the
        // message and that the file is unchanged.
        const DatabaseMigrator migrator;
        SqLiteMigrationDatabase database(m_connection);
        return migrator.migrate(database);
    }

    // Gives one "name type default" text per column in table order, such as "screenBrightness
    // INTEGER 255". A missing default is replaced by "-" because joining NULL with || would turn
    // the whole text into NULL.
    std::vector<std::string> columnsOf(const std::string &table)
    {
        return firstColumn(m_connection, "SELECT name || ' ' || type || ' ' || ifnull(dflt_value, '-') FROM "
                                         "pragma_table_info('" +
                                             table + "')");
    }

private:
    // Must be declared before the connection: the constructor takes the file path from it, and the
    // connection has to be destroyed first.
    QTemporaryDir m_dir;
    SqLiteConnection m_connection;
};

// The columns' SQL literals, separated by spaces.
std::string quotedColumns(const std::vector<std::string> &columns)
{
    // For id and name this builds "quote(id) || ' ' || quote(name)". quote() turns NULL into the
    // word NULL, so one empty column cannot blank out the joined row, and it puts texts in quotes
    // so that they differ from numbers.
    std::string expression;
    for (const std::string &column : columns)
        expression += (expression.empty() ? "quote(" : " || ' ' || quote(") + column + ")";
    return expression;
}

// --- Step 63: membership moves to the control groups ---

struct Member
{
    // One Channel row to insert. The snapshot has to be 5, 6 or 7, which the test creates, and a
    // row of type 2 needs a number above 9 in snapshots 5 and 6, where groups 0 to 9 are already
    // present.
    int snapshot;
    int type;
    int number;
    const char *savedGroups; // null for NULL
    // Filled in some cases to show that the step does not read this side.
    const char *liveGroups;
};

struct MembershipCase
{
    const char *name;
    std::vector<Member> members;
    // "snapshot/group: member list" of every control group that receives a list.
    std::vector<std::string> expected;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const MembershipCase &c, std::ostream *out)
{
    *out << c.name;
}

class MembershipTest : public ::testing::TestWithParam<MembershipCase>
{
};

// Gives an SQL literal: a quoted text, or the bare word NULL for a null pointer. An empty text
// stays '' and is not the same as NULL. The text is not escaped, so a case must not contain a
// single quote.
std::string sqlText(const char *text)
{
    return text ? std::string("'") + text + "'" : std::string("NULL");
}

TEST_P(MembershipTest, ControlGroupsListTheirMembersFromTheSavedSide)
{
    SessionSteps session;
    buildSessionFile(session.connection(), 62);
    // Snapshots 5 and 6 have control groups 0-9; snapshot 7 has none.
    for (int snapshot : {5, 6, 7})
        session.exec("INSERT INTO Snapshot (id) VALUES (" + std::to_string(snapshot) + ");");
    // The groups start without member lists, so a list found after the step was written by the
    // step.
    for (int snapshot : {5, 6}) {
        for (int group = 0; group < 10; ++group)
            session.exec("INSERT INTO Channel (snapshotId, type, channelNumber) VALUES (" +
                         std::to_string(snapshot) + ", 2, " + std::to_string(group) + ");");
    }
    // Rows go in one by one in the order of the case, after the groups.
    for (const Member &member : GetParam().members)
        session.exec(
            "INSERT INTO Channel (snapshotId, type, channelNumber, controlGroupIds_saved, controlGroupIds) "
            "VALUES (" +
            std::to_string(member.snapshot) + ", " + std::to_string(member.type) + ", " +
            std::to_string(member.number) + ", " + sqlText(member.savedGroups) + ", " +
            sqlText(member.liveGroups) + ");");

    // A step that throws leaves nothing worth comparing, so the test ends here in that case.
    ASSERT_NO_THROW(session.runStep(63));

    // Builds lines such as "5/3: 7-0;7-0": snapshot, group number, then the members as number-type
    // pairs. Groups that nobody names keep NULL and drop out through the WHERE clause, which is
    // why several cases expect an empty list.
    EXPECT_EQ(
        firstColumn(session.connection(),
                    "SELECT snapshotId || '/' || channelNumber || ': ' || controlGroupMemberIds FROM Channel "
                    "WHERE controlGroupMemberIds IS NOT NULL ORDER BY snapshotId, channelNumber"),
        GetParam().expected);
    // Both sides receive the same list, stored as text.
    EXPECT_EQ(
        singleInteger(
            session.connection(),
            "SELECT count(*) FROM Channel WHERE controlGroupMemberIds IS NOT controlGroupMemberIds_saved "
            "OR typeof(controlGroupMemberIds) NOT IN ('text', 'null')"),
        0);
}

// In "3;12;3" group 3 lists the member twice and group 12 is passed over, as it has no row.
// Numbers are cut to 16 bits: 65539 is 65536 + 3 and so means group 3, while 4294967295 becomes
// 65535, which matches no group. Reading skips leading blanks, accepts a plus sign and stops at
// the first other character, so "+5x" is 5. One separator at the end is allowed, unlike an empty
// piece before a further one.
INSTANTIATE_TEST_SUITE_P(
    Step63, MembershipTest,
    ::testing::Values(
        MembershipCase{"RepeatedGroupListsTheMemberTwice", {{5, 0, 7, "3;12;3", nullptr}}, {"5/3: 7-0;7-0"}},
        MembershipCase{"MembersInQueryOrderPerSnapshot",
                       {{5, 0, 1, "1", nullptr}, {6, 0, 2, "1", nullptr}, {5, 1, 3, "1;2", nullptr}},
                       {"5/1: 1-0;3-1", "5/2: 3-1", "6/1: 2-0"}},
        MembershipCase{
            "TrailingSeparatorAddsNoPiece", {{5, 3, 17, "1;2;", nullptr}}, {"5/1: 17-3", "5/2: 17-3"}},
        MembershipCase{"NumbersAreReadAsStrtoulReadsThem",
                       {{5, 0, 4, " 4;+5x;\t6", nullptr}},
                       {"5/4: 4-0", "5/5: 4-0", "5/6: 4-0"}},
        MembershipCase{
            "OnlyTheLow16BitsOfANumberCount", {{5, 0, 9, "65539;4294967295;10", nullptr}}, {"5/3: 9-0"}},
        MembershipCase{"LiveListsAndControlGroupsOwnListsAreNotRead",
                       {{5, 0, 1, nullptr, "1"}, {5, 0, 2, "", "2"}, {5, 2, 11, "3", "3"}},
                       {}},
        MembershipCase{"AGroupWithoutARowChangesNothing", {{7, 0, 1, "1", nullptr}}, {}}),
    [](const ::testing::TestParamInfo<MembershipCase> &info) { return std::string(info.param.name); });

struct RefusedListCase
{
    // Goes into the SQL between single quotes as it stands, so it must not contain one.
    const char *list;
    // The message text that follows "Exception was: " in the migrator's error.
    const char *reason;
};

// Several cases share a reason and print alike; the case index in the test name tells them apart.
void PrintTo(const RefusedListCase &c, std::ostream *out)
{
    *out << c.reason;
}

class RefusedListTest : public ::testing::TestWithParam<RefusedListCase>
{
};

TEST_P(RefusedListTest, FailsTheStepAndLeavesTheFileAt62)
{
    SessionSteps session;
    buildSessionFile(session.connection(), 62);
    session.exec("INSERT INTO Snapshot (id) VALUES (1);");
    // Group 1 exists, so the step is refused for the list itself and not for lack of a group.
    session.exec("INSERT INTO Channel (snapshotId, type, channelNumber) VALUES (1, 2, 1);");
    session.exec(std::string("INSERT INTO Channel (snapshotId, type, channelNumber, controlGroupIds_saved) "
                             "VALUES (1, 0, 3, '") +
                 GetParam().list + "');");
    // Taken after all inserts, so a difference later on can only come from the migration.
    const std::vector<std::string> before = contentOf(session.connection());

    const MigrationResult result = session.migrate();

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.fromVersion, 62);
    // The error quotes the SELECT that fetches the lists, although what fails is reading a number
    // from one of its rows. The comparison is exact, so changing the spacing of that statement in
    // the step also breaks this test.
    EXPECT_EQ(result.error, std::string("Migration step: \"SELECT snapshotId, type, channelNumber, "
                                        "controlGroupIds_saved FROM Channel WHERE type <> 2;\" failed. "
                                        "Exception was: ") +
                                GetParam().reason);
    EXPECT_EQ(contentOf(session.connection()), before);
    // The setting belongs to the connection and would affect later renames, so it must be off
    // again even when the step fails.
    EXPECT_EQ(singleInteger(session.connection(), "PRAGMA legacy_alter_table"), 0);
}

// An empty piece is refused in the middle and at the start, and so is a piece without a leading
// number, such as "x". The upper limit is that of 32 bits: 4294967295 is still read in the
// membership cases, while 4294967296 is out of range here.
INSTANTIATE_TEST_SUITE_P(Step63, RefusedListTest,
                         ::testing::Values(RefusedListCase{"1;;2", "invalid stoul argument"},
                                           RefusedListCase{";1", "invalid stoul argument"},
                                           RefusedListCase{"1;x", "invalid stoul argument"},
                                           RefusedListCase{"4294967296", "stoul argument out of range"},
                                           RefusedListCase{"-99999999999", "stoul argument out of range"}));

TEST(Step63, RebuiltChannelKeepsItsRowsAndTheBlockTablesStillReferToIt)
{
    SessionSteps session;
    buildSessionFile(session.connection(), 62);
    session.exec("INSERT INTO Snapshot (id) VALUES (2);");
    // Apart from the group lists, each live value differs from its saved partner, so a copy that
    // swaps the two columns is noticed.
    session.exec(
        "INSERT INTO Channel (id, snapshotId, channelNumber, type, name, name_saved, stereo, stereo_saved, "
        "busMode, busMode_saved, gain, gain_saved, mute, mute_saved, controlGroupIds, controlGroupIds_saved, "
        "soloTargetBus, soloTargetBus_saved, soloMode, soloMode_saved, preFaderListenEnabled, "
        "preFaderListenEnabled_saved) VALUES (10, 2, 7, 0, 'Kick', 'Kick in', 1, 0, 2, 3, -6.5, -7.5, 1, "
        "0, '4', '4', 5, 6, 1, 2, 1, 0);");
    // This row refers to the channel before the step runs, and shows later whether the rebuild
    // took dependent rows with it.
    session.exec(
        "INSERT INTO Pan (id, snapshotId, channelNumber, channelType, balance) VALUES (1, 2, 7, 0, 0.25);");

    ASSERT_NO_THROW(session.runStep(63));

    // SQLite keeps the text of the CREATE statement, so this compares column order, types and
    // spacing exactly. The two controlGroupMemberIds columns stand where controlGroupIds and its
    // saved partner were.
    EXPECT_EQ(
        singleText(session.connection(), "SELECT sql FROM sqlite_master WHERE name = 'Channel'"),
        "CREATE TABLE Channel (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, channelNumber "
        "INTEGER, type INTEGER, name TEXT, name_saved TEXT, stereo BOOLEAN, stereo_saved BOOLEAN, busMode "
        "INTEGER, busMode_saved INTEGER, gain REAL, gain_saved REAL, mute BOOLEAN, mute_saved BOOLEAN, "
        "controlGroupMemberIds TEXT, controlGroupMemberIds_saved TEXT, soloTargetBus INTEGER, "
        "soloTargetBus_saved INTEGER, soloMode INTEGER, soloMode_saved INTEGER, preFaderListenEnabled "
        "BOOLEAN, preFaderListenEnabled_saved BOOLEAN, FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) ON "
        "DELETE CASCADE)");
    // Dropping a table also drops its indexes, so a rebuilt Channel has this one only if it is
    // created again.
    EXPECT_EQ(singleText(session.connection(), "SELECT sql FROM sqlite_master WHERE name = 'i1'"),
              "CREATE UNIQUE INDEX i1 ON Channel(snapshotId, channelNumber, type)");
    // The values come back in the order of the insert's pairs. controlGroupMemberIds is NULL
    // because the old list "4" names the groups of this channel, and is not copied into a column
    // that lists the members of a group.
    EXPECT_EQ(singleText(session.connection(), "SELECT " +
                                                   quotedColumns({"id",
                                                                  "snapshotId",
                                                                  "channelNumber",
                                                                  "type",
                                                                  "name",
                                                                  "name_saved",
                                                                  "stereo",
                                                                  "stereo_saved",
                                                                  "busMode",
                                                                  "busMode_saved",
                                                                  "gain",
                                                                  "gain_saved",
                                                                  "mute",
                                                                  "mute_saved",
                                                                  "soloTargetBus",
                                                                  "soloTargetBus_saved",
                                                                  "soloMode",
                                                                  "soloMode_saved",
                                                                  "preFaderListenEnabled",
                                                                  "preFaderListenEnabled_saved",
                                                                  "controlGroupMemberIds"}) +
                                                   " FROM Channel"),
              "10 2 7 0 'Kick' 'Kick in' 1 0 2 3 -6.5 -7.5 1 0 5 6 1 2 1 0 NULL");
    // When a table is renamed, SQLite normally rewrites the references of other tables to the new
    // name. No schema text may be left pointing at Channel_old.
    EXPECT_EQ(singleInteger(session.connection(),
                            "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%Channel_old%'"),
              0);
    // The connection must leave the step with normal rename behaviour.
    EXPECT_EQ(singleInteger(session.connection(), "PRAGMA legacy_alter_table"), 0);
    // With foreign keys enforced, dropping a parent table first deletes its rows, which would
    // cascade into Pan. One remaining row shows that this did not happen.
    EXPECT_EQ(singleInteger(session.connection(), "SELECT count(*) FROM Pan"), 1);

    // With references enforced, every block table accepts a row of the channel and loses it with the channel.
    session.exec("PRAGMA foreign_keys = ON;");
    for (const char *table : kChannelBlockTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(singleText(session.connection(),
                             std::string("SELECT DISTINCT \"table\" FROM pragma_foreign_key_list('") + table +
                                 "')"),
                  "Channel");
        // The values 2, 7, 0 are the snapshot, number and type of the channel inserted above; with
        // any others the reference would be refused.
        EXPECT_NO_THROW(session.exec(std::string("INSERT INTO ") + table +
                                     " (snapshotId, channelNumber, channelType) VALUES (2, 7, 0);"));
    }
    // Enforcement looks at rows as they are written, so this also checks those that were there
    // before it was switched on.
    EXPECT_TRUE(firstColumn(session.connection(), "PRAGMA foreign_key_check").empty());
    // Deletes the parent only; the block rows have to go through ON DELETE CASCADE.
    session.exec("DELETE FROM Channel WHERE id = 10;");
    for (const char *table : kChannelBlockTables)
        EXPECT_EQ(singleInteger(session.connection(), std::string("SELECT count(*) FROM ") + table), 0)
            << table;
}

// --- Steps 64 to 67: added columns ---

struct AddedColumnsCase
{
    // The version the step produces; the test builds its file at one version less.
    std::uint16_t step;
    const char *table;
    // "name type default" of the columns the step appends, "-" for no default.
    std::vector<std::string> added;
};

void PrintTo(const AddedColumnsCase &c, std::ostream *out)
{
    *out << "step " << c.step << " " << c.table;
}

// Each case names one table, so a step that changes two tables appears twice and runs on a new
// file each time.
class AddedColumnsTest : public ::testing::TestWithParam<AddedColumnsCase>
{
};

TEST_P(AddedColumnsTest, AppendsTheColumnsWithTheirDefaults)
{
    const AddedColumnsCase &step = GetParam();
    SessionSteps session;
    // Subtracting promotes the value to int, hence the cast back to the version type.
    buildSessionFile(session.connection(), static_cast<std::uint16_t>(step.step - 1));
    // Read from the file before the step, so the comparison also shows that the old columns keep
    // their order, types and defaults and that the new ones come last.
    std::vector<std::string> expected = session.columnsOf(step.table);
    expected.insert(expected.end(), step.added.begin(), step.added.end());

    ASSERT_NO_THROW(session.runStep(step.step));

    EXPECT_EQ(session.columnsOf(step.table), expected);
}

// Step 67 adds globalTapTempoEnabled to two tables with different defaults: 0 in Session and 1 in
// Effect.
INSTANTIATE_TEST_SUITE_P(
    Steps64To67, AddedColumnsTest,
    ::testing::Values(
        AddedColumnsCase{64, "Dynamics", {"sideChainEnabled BOOLEAN -", "sideChainEnabled_saved BOOLEAN -"}},
        AddedColumnsCase{65, "Session", {"soloSelectsChannel BOOLEAN -", "screenBrightness INTEGER 255"}},
        AddedColumnsCase{66,
                         "Session",
                         {"disableSnapshotButtons BOOLEAN 0", "disableMasterMuteButton BOOLEAN 0",
                          "disableMasterFader BOOLEAN 0"}},
        AddedColumnsCase{67, "Session", {"globalTapTempo INTEGER 250", "globalTapTempoEnabled BOOLEAN 0"}},
        AddedColumnsCase{
            67, "Effect", {"globalTapTempoEnabled BOOLEAN 1", "globalTapTempoEnabled_saved BOOLEAN 1"}}));

TEST(Step67, AnExistingEffectRowTakesTheDefaults)
{
    SessionSteps session;
    buildSessionFile(session.connection(), 66);
    // Both rows exist before the step, so the values read afterwards come from the defaults of the
    // added columns. screenBrightness is older than step 67 and must still be 255.
    session.exec("INSERT INTO Session (id) VALUES (1);");
    session.exec("INSERT INTO Effect (id) VALUES (1);");
    ASSERT_NO_THROW(session.runStep(67));
    EXPECT_EQ(
        singleText(
            session.connection(),
            "SELECT globalTapTempo || ' ' || globalTapTempoEnabled || ' ' || screenBrightness FROM Session"),
        "250 0 255");
    EXPECT_EQ(singleText(session.connection(),
                         "SELECT globalTapTempoEnabled || ' ' || globalTapTempoEnabled_saved FROM Effect"),
              "1 1");
}

// --- Step 68: safe flags become load flags ---

struct LoadScopeCase
{
    // Decides which load flags the channel safe flag clears, as the first four cases show with the
    // same safe flags and four different types.
    int channelType;
    // Safe flags in column order: channel, input, valvix, output, pre insert, post insert,
    // bus group send, bus aux send, pan, filter, equaliser, multiband dynamics, keyed dynamics.
    const char *safe;
    // The 21 load flags in column order.
    const char *load;
};

// Of the 21 load flags, the first eight depend on the channel safe flag and the channel type. Type
// 0 gives 00000110, type 1 gives 01000010, and a flag that does not apply to the type stays 1.
// Input and output together clear flags 9 to 11, as the fifth case shows. The last case sets the
// ten other safe flags and clears the last ten load flags.
TEST(Step68, LoadFlagsAreTheInverseOfTheSafeFlagsWhereTheyApply)
{
    const std::vector<LoadScopeCase> cases = {
        {4, "1000000000000", "110001101111111111111"}, {0, "1000000000000", "000001101111111111111"},
        {1, "1000000000000", "010000101111111111111"}, {2, "1000000000000", "110001001111111111111"},
        {0, "0101000000000", "111111110001111111111"}, {0, "0010111111111", "111111111110000000000"},
    };
    // The order must match the digits of LoadScopeCase::safe, as the two are paired by position
    // below.
    const char *const safeColumns[] = {
        "channelSafeEnabled",      "inputSafeEnabled",      "valvixSafeEnabled",
        "outputSafeEnabled",       "preInsertSafeEnabled",  "postInsertSafeEnabled",
        "busGroupSendSafeEnabled", "busAuxSendSafeEnabled", "panSafeEnabled",
        "filterSafeEnabled",       "equaliserSafeEnabled",  "multibandDynamicsSafeEnabled",
        "keyedDynamicsSafeEnabled"};
    SessionSteps session;
    buildSessionFile(session.connection(), 67);
    // Case 0 becomes row id 1 with channel number 20, case 1 becomes id 2 with 21, and so on. The
    // checks after the step work out the same numbers again.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string columns = "id, scopeType, channelType, channelNumber";
        std::string values = std::to_string(i + 1) + ", 3, " + std::to_string(cases[i].channelType) + ", " +
                             std::to_string(i + 20);
        // Runs over the 13 names and digits in step; each digit character goes into the statement
        // as the number 0 or 1.
        for (std::size_t flag = 0; flag < 13; ++flag) {
            columns += std::string(", ") + safeColumns[flag];
            values += std::string(", ") + cases[i].safe[flag];
        }
        session.exec("INSERT INTO ChannelLoadScope (" + columns + ") VALUES (" + values + ");");
    }

    ASSERT_NO_THROW(session.runStep(68));

    const std::vector<std::string> columns =
        firstColumn(session.connection(), "SELECT name FROM pragma_table_info('ChannelLoadScope')");
    // Five identifying columns and 21 load flags. This has to be an assertion that stops the test,
    // because the next lines step five places into the list.
    ASSERT_EQ(columns.size(), 26u);
    EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.begin() + 5),
              (std::vector<std::string>{"id", "scopeType", "snapshotId", "channelType", "channelNumber"}));
    // Joins the flag columns with || so that a row reads as one string of digits, comparable with
    // LoadScopeCase::load. The names come from the table itself, which keeps the digits in column
    // order. A NULL flag would make the whole string NULL.
    std::string loadFlags;
    for (std::size_t i = 5; i < columns.size(); ++i)
        loadFlags += (loadFlags.empty() ? "" : " || ") + columns[i];
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string row = " FROM ChannelLoadScope WHERE id = " + std::to_string(i + 1);
        EXPECT_EQ(singleText(session.connection(), "SELECT " + loadFlags + row), cases[i].load)
            << "case " << i;
        // snapshotId was left out of the insert, and quote() makes its NULL readable instead of
        // letting it blank out the joined text.
        EXPECT_EQ(singleText(session.connection(),
                             "SELECT scopeType || ' ' || channelType || ' ' || channelNumber || ' ' || "
                             "quote(snapshotId)" +
                                 row),
                  "3 " + std::to_string(cases[i].channelType) + " " + std::to_string(i + 20) + " NULL");
    }
    EXPECT_EQ(singleText(session.connection(),
                         "SELECT DISTINCT \"table\" FROM pragma_foreign_key_list('ChannelLoadScope')"),
              "Snapshot");
}

// --- Step 69: sends with separate aux and group values ---

TEST(Step69, TheSendSwitchServesBothModesAndTheSendKeepsItsChannel)
{
    SessionSteps session;
    buildSessionFile(session.connection(), 68);
    session.exec("INSERT INTO Snapshot (id) VALUES (2);");
    session.exec("INSERT INTO Channel (id, snapshotId, channelNumber, type) VALUES (10, 2, 7, 0);");
    // Live and saved values differ for gain, position, switch and pan link, so mixed-up columns
    // show in the result.
    session.exec(
        "INSERT INTO ChannelBusSend (id, snapshotId, channelNumber, channelType, busId, gain, gain_saved, "
        "sendPosition, sendPosition_saved, enabled, enabled_saved, panLinked, panLinked_saved, "
        "memberOfMaster, memberOfMaster_saved) VALUES (4, 2, 7, 0, 5, -6, -3, 1, 2, 1, 0, 1, 0, 1, 1);");

    ASSERT_NO_THROW(session.runStep(69));

    // The single gain becomes gainInAuxMode, the single switch becomes one for each mode, and the
    // two memberOfMaster columns are gone.
    EXPECT_EQ(firstColumn(session.connection(), "SELECT name FROM pragma_table_info('ChannelBusSend')"),
              (std::vector<std::string>{"id", "snapshotId", "channelNumber", "channelType", "busId",
                                        "gainInAuxMode", "gainInAuxMode_saved", "sendPosition",
                                        "sendPosition_saved", "enabledInAuxMode", "enabledInAuxMode_saved",
                                        "enabledInGroupMode", "enabledInGroupMode_saved", "panLinked",
                                        "panLinked_saved"}));
    // The switch was 1 live and 0 saved, and both modes take over that pair as "1 0 1 0". The gain
    // was inserted as -6 and reads back as -6.0 because the column holds REAL values.
    EXPECT_EQ(
        singleText(
            session.connection(),
            "SELECT id || ' ' || snapshotId || ' ' || channelNumber || ' ' || channelType || ' ' || busId "
            "|| ' ' || gainInAuxMode || ' ' || gainInAuxMode_saved || ' ' || sendPosition || ' ' || "
            "sendPosition_saved || ' ' || enabledInAuxMode || ' ' || enabledInAuxMode_saved || ' ' || "
            "enabledInGroupMode || ' ' || enabledInGroupMode_saved || ' ' || panLinked || ' ' || "
            "panLinked_saved FROM ChannelBusSend"),
        "4 2 7 0 5 -6.0 -3.0 1 2 1 0 1 0 1 0");
    // The index must exist on the table as it is after the step, under its old name.
    EXPECT_EQ(singleText(session.connection(), "SELECT sql FROM sqlite_master WHERE name = 'cbs1'"),
              "CREATE INDEX cbs1 ON ChannelBusSend(snapshotId, channelNumber, channelType)");
    EXPECT_EQ(singleText(session.connection(),
                         "SELECT DISTINCT \"table\" FROM pragma_foreign_key_list('ChannelBusSend')"),
              "Channel");
    // No helper table or index may remain. In LIKE the underscore stands for any one character, so
    // this finds names ending in "temp" with at least one character before it.
    EXPECT_EQ(
        singleInteger(session.connection(), "SELECT count(*) FROM sqlite_master WHERE name LIKE '%_temp'"),
        0);
}

// --- Step 70: indexes ---

const std::vector<std::string> kStep70Indexes = {
    "sendersocket1",  "receiversocket1", "cbs2",          "pan1",          "pan2",        "equaliser1",
    "equaliserband1", "equaliserband2",  "passband1",     "passband2",     "input1",      "valvix1",
    "output1",        "dynamics1",       "dynamicsproc1", "dynamicsproc2", "insertdata1", "matrixbussend1",
    "geq1",           "geqband1",        "geqband2",      "effect1"};

// Compares the names with kStep70Indexes in order, so moving a CREATE INDEX within the step needs
// the same move in that list.
TEST(Step70, AddsTheIndexesInOrder)
{
    SessionSteps session;
    buildSessionFile(session.connection(), 69);
    ASSERT_NO_THROW(session.runStep(70));

    // i1 and cbs1 are left out because they are older than this step. Sorting by rowid gives the
    // order in which the entries were added to the schema.
    EXPECT_EQ(firstColumn(session.connection(),
                          "SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT IN "
                          "('i1', 'cbs1') ORDER BY rowid"),
              kStep70Indexes);
    // The full text is checked for three of the indexes; the others are checked by name alone.
    EXPECT_EQ(
        firstColumn(
            session.connection(),
            "SELECT sql FROM sqlite_master WHERE name IN ('pan2', 'geqband2', 'effect1') ORDER BY rowid"),
        (std::vector<std::string>{
            "CREATE INDEX pan2 ON Pan(snapshotId, channelNumber, channelType)",
            "CREATE INDEX geqband2 ON GraphicEqualiserBand(snapshotId, equaliserNumber)",
            "CREATE INDEX effect1 ON Effect(snapshotId)"}));
}

TEST(Step70, AnExistingIndexNameFailsTheStepAndKeepsVersion69)
{
    SessionSteps session;
    buildSessionFile(session.connection(), 69);
    // Takes a name that the step wants to use, but on another column. In the list above, eighteen
    // indexes come before geq1, so the step fails part of the way through and not at its first
    // statement.
    session.exec("CREATE INDEX geq1 ON GraphicEqualiser(equaliserNumber);");
    const std::vector<std::string> before = contentOf(session.connection());

    const MigrationResult result = session.migrate();

    EXPECT_FALSE(result.succeeded);
    // The message names the statement that failed and then adds SQLite's own error text.
    EXPECT_EQ(result.error, "Migration step: \"CREATE INDEX geq1 ON GraphicEqualiser(snapshotId);\" failed. "
                            "Exception was: index geq1 already exists");
    // The indexes created before the clash must be gone again, leaving the file as it was with its
    // own geq1.
    EXPECT_EQ(contentOf(session.connection()), before);
}

} // namespace
