/*
 * Checks how texts listing channel members as "number-type" pairs become packed four-byte records.
 * One part hands single texts straight to Migration85::convertMemberIds and compares the resulting
 * bytes as hex. The other part builds session files at version 84, inserts Channel rows, runs the
 * migrator over them and reads the stored type and bytes back with SQL. So the conversion cases
 * fix what a text turns into, and the file tests fix which rows and columns are rewritten.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SessionFileFixture.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/migrations/steps/Migration85.h"
#include "database/sqlite/SqLiteConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

using namespace Orvenna::Database;
using Orvenna::Database::Migrations::Migration85;

namespace {

// The count must not be negative, because the cast below would turn it into a huge size.
std::string repeated(const std::string &text, int times)
{
    std::string result;
    result.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

struct ConversionCase
{
    const char *name;
    // Held as a string, not a pointer, because repeated() builds some of the texts at run time.
    std::string text;
    // Upper-case hex, eight digits per record: the number with its low byte first, then the type,
    // then 01 for the first ten records and 00 after them. "12-0" gives 0C 00 00 01.
    const char *hex;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ConversionCase &c, std::ostream *out)
{
    *out << c.name;
}

class MemberConversionTest : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(MemberConversionTest, GivesThePackedRecords)
{
    // A reference, since some cases carry texts of a million characters.
    const ConversionCase &conversion = GetParam();
    // toHex() writes lower-case digits, so toUpper() is needed to match the expected text.
    EXPECT_EQ(Migration85::convertMemberIds(conversion.text).toHex().toUpper().toStdString(), conversion.hex);
}

// The type is a single digit and the search resumes right after it: "1-23-4" gives 1-2 and then
// 3-4. Only the low 16 bits of a number are kept, so 70000 becomes 4464, hex 1170, stored as 70
// 11. A number above 2147483647 drops its own pair and nothing else, while leading zeros do no
// harm. The lambda turns the case name into the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, MemberConversionTest,
    ::testing::Values(ConversionCase{"RepeatedPairIsDropped", "12-0;13-0;12-0", "0C0000010D000001"},
                      ConversionCase{"OnlyTheFirstTenAreSpill",
                                     "1-0;2-0;3-0;4-0;5-0;6-0;7-0;8-0;9-0;10-0;11-0",
                                     "01000001020000010300000104000001050000010600000107000001080000010900000"
                                     "10A0000010B000000"},
                      ConversionCase{"SameNumberOtherType", "5-0;5-1", "0500000105000101"},
                      ConversionCase{"TypeIsOneDigit", "0-12", "00000101"},
                      ConversionCase{"SearchGoesOnAfterTheTypeDigit", "1-23-4", "0100020103000401"},
                      ConversionCase{"LowSixteenBitsOfTheNumber", "70000-0", "70110001"},
                      ConversionCase{"LeadingZerosStillFit", "000000000000000012-3", "0C000301"},
                      ConversionCase{"LargestInt", "2147483647-1", "FFFF0101"},
                      ConversionCase{"JustAboveTheLargestInt", "2147483648-1", ""},
                      ConversionCase{"NumberThatDoesNotFitAnInt", "99999999999-0", ""},
                      ConversionCase{"OverflowSkipsOnlyItsOwnMatch", "99999999999-0;4-2", "04000201"},
                      ConversionCase{"AMillionDigits", repeated("7", 1000000) + "-1", ""},
                      ConversionCase{"ManyRepeats", repeated("1-0;", 250000), "01000001"},
                      ConversionCase{"NoMatches", "abc;-;7-;-3;x-1", ""}, ConversionCase{"Empty", "", ""},
                      ConversionCase{"AnyTextAroundTheEntries", "[2-1]-5-3", "0200010105000301"}),
    [](const ::testing::TestParamInfo<ConversionCase> &info) { return std::string(info.param.name); });

// The rows step 85 rewrites in a version-84 file: only control groups, and only where a
// member text is not empty.
TEST(ControlGroupMemberMigrationTest, RewritesControlGroupRowsWithAnyMemberText)
{
    // Declared before the connection so that it is destroyed after it, when the database is no
    // longer in use.
    QTemporaryDir dir;
    SqLiteConnection connection(dir.filePath("members.db").toStdString());
    DatabaseTest::buildSessionFile(connection, 84);
    connection.exec("INSERT INTO Snapshot (id) VALUES (1);"
                    "INSERT INTO Channel (id, snapshotId, type, channelNumber, controlGroupMemberIds, "
                    "controlGroupMemberIds_saved) VALUES "
                    "(1, 1, 2, 1, '12-0;13-0;12-0', '7-1'),"
                    "(2, 1, 2, 2, '3-0', NULL),"
                    "(3, 1, 2, 3, '', 'none'),"
                    "(4, 1, 2, 4, NULL, NULL),"
                    "(5, 1, 2, 5, '', ''),"
                    "(6, 1, 2, 6, NULL, ''),"
                    "(7, 1, 0, 1, '1-0', '1-0');");

    SqLiteMigrationDatabase database(connection);
    const MigrationResult result = DatabaseMigrator().migrate(database);
    ASSERT_TRUE(result.succeeded) << result.error;

    // hex() gives an empty string for NULL, empty text and an empty blob alike, so typeof() is
    // needed to tell them apart.
    const std::string sql =
        "SELECT typeof(controlGroupMemberIds) || ':' || hex(controlGroupMemberIds) || ' ' "
        "|| typeof(controlGroupMemberIds_saved) || ':' || hex(controlGroupMemberIds_saved) "
        "FROM Channel WHERE id = ";
    // Row 2 shows that one filled text is enough to rewrite both columns, its NULL becoming an
    // empty blob. Row 3 does the same to an empty text and to "none", which holds no pair. Rows 4
    // to 6 have only NULL or empty texts and keep their types. Row 7 has type 0, so "1-0" stays
    // text, hex 312D30.
    const struct
    {
        int id;
        const char *expected;
    } rows[] = {
        {1, "blob:0C0000010D000001 blob:07000101"},
        {2, "blob:03000001 blob:"},
        {3, "blob: blob:"},
        {4, "null: null:"},
        {5, "text: text:"},
        {6, "null: text:"},
        {7, "text:312D30 text:312D30"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(DatabaseTest::valuesOf(connection, sql + std::to_string(row.id)), row.expected) << row.id;
}

// One migrator serves every file: what step 85 read from one file never reaches the next.
TEST(ControlGroupMemberMigrationTest, ASecondFileGetsNothingOfTheFirst)
{
    QTemporaryDir dir;
    // Created outside the loop because the test is about one migrator object used for two files in
    // turn.
    const DatabaseMigrator migrator;
    const struct
    {
        const char *file;
        int type;
        const char *expected;
    } files[] = {
        {"first.db", 2, "blob:01000001"},
        {"second.db", 0, "text:352D30"},
    };
    for (const auto &file : files) {
        SqLiteConnection connection(dir.filePath(file.file).toStdString());
        DatabaseTest::buildSessionFile(connection, 84);
        // Both files use id 1, so a list kept by row id from the first file would show up in the
        // second, whose type 0 row must keep its text.
        connection.exec("INSERT INTO Snapshot (id) VALUES (1);"
                        "INSERT INTO Channel (id, snapshotId, type, channelNumber, controlGroupMemberIds) "
                        "VALUES (1, 1, " +
                        std::to_string(file.type) + ", 1, '" + (file.type == 2 ? "1-0" : "5-0") + "');");
        SqLiteMigrationDatabase database(connection);
        ASSERT_TRUE(migrator.migrate(database).succeeded) << file.file;
        EXPECT_EQ(DatabaseTest::valuesOf(connection, "SELECT typeof(controlGroupMemberIds) || ':' || "
                                                     "hex(controlGroupMemberIds) FROM Channel"),
                  file.expected)
            << file.file;
    }
}

} // namespace
