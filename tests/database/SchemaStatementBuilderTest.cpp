/*
 * Checks the SQL text written by small statement structs, without opening a database. A column
 * points back to the one before it and a statement holds a pointer to the end of that chain, yet
 * the text has to list the columns first to last. The structs hold plain pointers, so the columns,
 * here locals of the tests, have to outlive the toSql call. CREATE and DROP give one string, ALTER
 * TABLE a list of them.
 */
#include "database/schema/AlterTableStatement.h"
#include "database/schema/CreateIndexStatement.h"
#include "database/schema/CreateTableStatement.h"
#include "database/schema/DropStatement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvenna::Database;

namespace {

std::string createSingleColumn(const ColumnDefinition &column)
{
    return CreateTableStatement{"T", &column, nullptr}.toSql();
}

} // namespace

struct ColumnCase
{
    // Also becomes part of the test's name through the lambda below, so it has to be unique and
    // made of letters, digits or underscores.
    const char *label;
    ColumnDefinition column;
    // Just the text between the brackets; the test adds the rest of the statement.
    const char *expected;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ColumnCase &c, std::ostream *out)
{
    *out << c.label;
}

class ColumnTextTest : public ::testing::TestWithParam<ColumnCase>
{
};

TEST_P(ColumnTextTest, WritesTheColumnInsideCreateTable)
{
    const ColumnCase &c = GetParam();
    EXPECT_EQ(createSingleColumn(c.column), std::string("CREATE TABLE T (") + c.expected + ");");
}

// The values are, in order: name, previous column, type, primary key, twin, not null, default
// text. Type None drops the type, default and NOT NULL but still gets PRIMARY KEY ASC or a twin;
// the unknown value 9 also leaves a bare name. A primary key gets no twin. Default texts are
// copied as they stand, so a text default brings its own quotes, as in 'Main'.
INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnTextTest,
    ::testing::Values(
        ColumnCase{"primaryKey",
                   {"id", nullptr, ColumnType::Integer, true, false, true},
                   "id INTEGER NOT NULL PRIMARY KEY ASC"},
        ColumnCase{"twin", {"gain", nullptr, ColumnType::Real, false, true}, "gain REAL, gain_saved REAL"},
        ColumnCase{"default",
                   {"screenBrightness", nullptr, ColumnType::Integer, false, false, false, "255"},
                   "screenBrightness INTEGER DEFAULT 255"},
        ColumnCase{"defaultNotNull",
                   {"meterAttack", nullptr, ColumnType::Real, false, false, true, "0.01"},
                   "meterAttack REAL DEFAULT 0.01 NOT NULL"},
        ColumnCase{"twinKeepsDefaultAndNotNull",
                   {"enabled", nullptr, ColumnType::Boolean, false, true, true, "0"},
                   "enabled BOOLEAN DEFAULT 0 NOT NULL, enabled_saved BOOLEAN DEFAULT 0 NOT NULL"},
        ColumnCase{"text",
                   {"name", nullptr, ColumnType::Text, false, false, false, "'Main'"},
                   "name TEXT DEFAULT 'Main'"},
        ColumnCase{
            "noneIsBareName", {"legacy", nullptr, ColumnType::None, false, false, true, "5"}, "legacy"},
        ColumnCase{"unknownTypeIsBareName",
                   {"odd", nullptr, static_cast<ColumnType>(9), false, false, true, "5"},
                   "odd"},
        ColumnCase{
            "noneStillGetsPrimaryKey", {"rowid2", nullptr, ColumnType::None, true}, "rowid2 PRIMARY KEY ASC"},
        ColumnCase{
            "noneStillGetsTwin", {"x", nullptr, ColumnType::None, false, true, true, "1"}, "x, x_saved"},
        ColumnCase{"primaryKeyTwinHasNoTwin",
                   {"id", nullptr, ColumnType::Integer, true, true},
                   "id INTEGER PRIMARY KEY ASC"},
        ColumnCase{"defaultVerbatim",
                   {"q", nullptr, ColumnType::Real, false, false, false, "0.6"},
                   "q REAL DEFAULT 0.6"}),
    [](const ::testing::TestParamInfo<ColumnCase> &info) { return std::string(info.param.label); });

TEST(CreateTableStatementTest, WritesColumnsInDeclarationOrderThenForeignKeysThenConstraint)
{
    const ColumnDefinition id{"id", nullptr, ColumnType::Integer, true, false, true};
    // The last three values are the referenced table, its column and whether deletes cascade.
    // snapshotId passes true and gets ON DELETE CASCADE; socketId passes false and gets a plain
    // reference.
    const ColumnDefinition snapshotId{"snapshotId", &id,     ColumnType::Integer, false, false,
                                      false,        nullptr, "Snapshot",          "id",  true};
    const ColumnDefinition socketId{"socketId", &snapshotId, ColumnType::Integer, false, false,
                                    false,      nullptr,     "SocketInfo",        "id",  false};
    const ColumnDefinition routed{"routedSocketId", &socketId, ColumnType::Integer, false, true};
    const CreateTableStatement table{"ReceiverSocket", &routed, "UNIQUE(snapshotId, socketId)"};

    EXPECT_EQ(table.toSql(),
              "CREATE TABLE ReceiverSocket (id INTEGER NOT NULL PRIMARY KEY ASC, snapshotId INTEGER, "
              "socketId INTEGER, routedSocketId INTEGER, routedSocketId_saved INTEGER, "
              "FOREIGN KEY(snapshotId) REFERENCES Snapshot(id) ON DELETE CASCADE, "
              "FOREIGN KEY(socketId) REFERENCES SocketInfo(id), UNIQUE(snapshotId, socketId));");
}

TEST(CreateTableStatementTest, ATableConstraintAloneWritesNoColumnForeignKey)
{
    const ColumnDefinition snapshotId{"snapshotId", nullptr, ColumnType::Integer};
    const ColumnDefinition channelNumber{"channelNumber", &snapshotId, ColumnType::Integer};
    const CreateTableStatement table{"Pan", &channelNumber,
                                     "FOREIGN KEY(snapshotId, channelNumber) REFERENCES Channel(snapshotId, "
                                     "channelNumber) ON DELETE CASCADE"};

    const std::string sql = table.toSql();
    EXPECT_EQ(sql, "CREATE TABLE Pan (snapshotId INTEGER, channelNumber INTEGER, FOREIGN KEY(snapshotId, "
                   "channelNumber) REFERENCES Channel(snapshotId, channelNumber) ON DELETE CASCADE);");
    // The comma and blank take two characters, so this holds only if the first FOREIGN KEY( in the
    // text directly follows them.
    EXPECT_EQ(sql.find(", FOREIGN KEY("), sql.find("FOREIGN KEY(") - 2);
}

TEST(CreateTableStatementTest, NullTextsAreWrittenEmptyInsteadOfCrashing)
{
    // The reference is written because its table name is set, even though the column's own name
    // and the referenced column are null. The twin is then the bare suffix _saved.
    const ColumnDefinition unnamed{nullptr, nullptr, ColumnType::Integer, false, true, false, nullptr,
                                   "Other", nullptr};
    EXPECT_EQ(CreateTableStatement{}.toSql(), "CREATE TABLE  ();");
    EXPECT_EQ((CreateTableStatement{"T", &unnamed, nullptr}.toSql()),
              "CREATE TABLE T ( INTEGER, _saved INTEGER, FOREIGN KEY() REFERENCES Other());");
}

TEST(CreateIndexStatementTest, WritesEarlierColumnsFirstToLast)
{
    // The statement itself names the last column, type; the chain supplies the ones before it.
    // With a null chain, as for geq1, that one column is the whole index.
    const IndexColumn snapshotId{"snapshotId", nullptr};
    const IndexColumn channelNumber{"channelNumber", &snapshotId};
    EXPECT_EQ((CreateIndexStatement{"i1", "Channel", true, "type", &channelNumber}.toSql()),
              "CREATE UNIQUE INDEX i1 ON Channel(snapshotId, channelNumber, type);");
    EXPECT_EQ((CreateIndexStatement{"geq1", "GraphicEqualiser", false, "snapshotId", nullptr}.toSql()),
              "CREATE INDEX geq1 ON GraphicEqualiser(snapshotId);");
}

// SQLite adds one column per ALTER TABLE, so each twin needs a statement of its own. The twin
// repeats the default too, since SQLite refuses to add a NOT NULL column without a non-null one.
TEST(AlterTableStatementTest, AddsEachColumnAndTwinInOrder)
{
    const ColumnDefinition first{"first", nullptr, ColumnType::Integer, false, false, false, "0"};
    const ColumnDefinition second{"second", &first, ColumnType::Real, false, true, true, "0.5"};
    const ColumnDefinition third{"third", &second, ColumnType::Text};

    const std::vector<std::string> expected{
        "ALTER TABLE Effect ADD COLUMN first INTEGER DEFAULT 0;",
        "ALTER TABLE Effect ADD COLUMN second REAL DEFAULT 0.5 NOT NULL;",
        "ALTER TABLE Effect ADD COLUMN second_saved REAL DEFAULT 0.5 NOT NULL;",
        "ALTER TABLE Effect ADD COLUMN third TEXT;",
    };
    EXPECT_EQ((AlterTableStatement{"Effect", nullptr, &third}.toSql()), expected);
}

TEST(AlterTableStatementTest, ANoneLastColumnWithNewNameOnlyRenames)
{
    // A None column adds nothing here, while CREATE TABLE still writes its name. It acts like a
    // null column pointer, and without a new name the list is empty.
    const ColumnDefinition none{"ignored", nullptr, ColumnType::None};
    EXPECT_EQ((AlterTableStatement{"Effect", "Effect_old", &none}.toSql()),
              std::vector<std::string>{"ALTER TABLE Effect RENAME TO Effect_old;"});
    EXPECT_EQ((AlterTableStatement{"Effect", "Effect_old", nullptr}.toSql()),
              std::vector<std::string>{"ALTER TABLE Effect RENAME TO Effect_old;"});
    EXPECT_TRUE((AlterTableStatement{"Effect", nullptr, &none}.toSql()).empty());
}

TEST(AlterTableStatementTest, APrimaryKeyTwinGetsItsSavedColumnAndNoKeyOrReference)
{
    // SQLite cannot add a primary key with ADD COLUMN. Unlike in CREATE TABLE, the key's twin is
    // written. The rename comes last because the statements before it still use the old name T.
    const ColumnDefinition key{"ref", nullptr, ColumnType::Integer, true, true,
                               false, nullptr, "Snapshot",          "id", true};
    const std::vector<std::string> expected{
        "ALTER TABLE T ADD COLUMN ref INTEGER;",
        "ALTER TABLE T ADD COLUMN ref_saved INTEGER;",
        "ALTER TABLE T RENAME TO U;",
    };
    EXPECT_EQ((AlterTableStatement{"T", "U", &key}.toSql()), expected);
}

// Only 0 means a table; 1 and -3 both give an index. The caller has to add a semicolon before
// joining the text with another statement.
TEST(DropStatementTest, WritesTableForKindZeroAndIndexOtherwiseWithoutSemicolon)
{
    EXPECT_EQ((DropStatement{0, "Channel_old"}.toSql()), "DROP TABLE Channel_old");
    EXPECT_EQ((DropStatement{1, "i1"}.toSql()), "DROP INDEX i1");
    EXPECT_EQ((DropStatement{-3, "i2"}.toSql()), "DROP INDEX i2");
}
