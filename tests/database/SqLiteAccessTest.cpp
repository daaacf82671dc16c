/*
 * Tests the SQLite layer from opening to reading: a connection opens a file and prepares
 * statements, a bindings object applies named values to a statement, and running the statement
 * yields a change count or rows with typed getters. Each SqLiteAccessTest works on a database file
 * of its own in a temporary folder, and failures are compared by code and text through captured().
 * A statement that runs again with new values follows one order: reset, apply the bindings, then
 * execute or step.
 */
#include "tests/database/DatabaseTestSupport.h"

#include "database/SessionFileException.h"
#include "database/sqlite/SqLiteBindings.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteException.h"
#include "database/sqlite/SqLiteStatement.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

using namespace Orvenna::Database;

namespace {

class SqLiteAccessTest : public ::testing::Test
{
protected:
    SqLiteAccessTest() : connection(dir.filePath("session.db").toStdString()) {}

    // Compiles a fresh statement for each call and drops it on return, so no read stays open;
    // suits queries whose first row holds one integer.
    int count(const std::string &sql)
    {
        auto statement = connection.prepare(sql);
        return statement.executeStep().getInt(0);
    }

    // Declared before connection because the constructor builds the path from it, and destroyed
    // after it, so the connection is gone before the folder is removed.
    QTemporaryDir dir;
    SqLiteConnection connection;
};

// Returns a copy of the exception the call throws, so that a test can check several of its parts.
// Without one it records a failure and returns code 0, which lets the test go on; exceptions of
// other types pass through.
template <typename Call> SqLiteException captured(Call call)
{
    try {
        call();
    } catch (const SqLiteException &e) {
        return e;
    }
    ADD_FAILURE() << "no SqLiteException";
    return SqLiteException("none", 0);
}

// Runs "SELECT :a AS a, :b AS b" once with the bindings and reads both; an unbound b reads -1.
std::pair<int, int> selectedPair(SqLiteStatement &select, const SqLiteBindings &bindings)
{
    // SQLite refuses to bind to a statement that has been stepped and not yet reset, so reset
    // comes first.
    select.reset();
    bindings.applyTo(select);
    auto row = select.executeStep();
    // getInt() reads NULL as 0, so only the column type tells an unbound b from a bound 0.
    const bool bUnbound = sqlite3_column_type(select.statementHandle(), 1) == SQLITE_NULL;
    return std::make_pair(row.getInt("a"), bUnbound ? -1 : row.getInt("b"));
}

} // namespace

TEST_F(SqLiteAccessTest, OpeningCreatesTheFileAtVersionZero)
{
    EXPECT_TRUE(QFile::exists(dir.filePath("session.db")));
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(connection.userVersion(), 0);
    EXPECT_EQ(connection.path(), dir.filePath("session.db").toStdString());
}

TEST_F(SqLiteAccessTest, UserVersionIsReadWithoutTruncation)
{
    // 65635 is 65536 + 99, so a version cut to 16 bits would read as 99; -1 shows that the sign is
    // kept.
    for (int version : {99, 65535, 65635, -1}) {
        connection.setUserVersion(version);
        EXPECT_EQ(connection.userVersion(), version);
    }
}

TEST_F(SqLiteAccessTest, OpenFailuresAndRefusals)
{
    const auto missingFolder = captured([&] { SqLiteConnection(dir.filePath("nosuch/x.db").toStdString()); });
    EXPECT_EQ(missingFolder.code(), SQLITE_CANTOPEN);

    const auto readOnlyMissing = captured([&] {
        SqLiteConnection(dir.filePath("absent.db").toStdString(), SqLiteConnection::OpenMode::ReadOnly);
    });
    EXPECT_EQ(readOnlyMissing.code(), SQLITE_CANTOPEN);
    EXPECT_FALSE(QFile::exists(dir.filePath("absent.db")));

    // SQLite itself would take an empty name as a request for a private temporary database, so the
    // refusal has to come from the connection class.
    EXPECT_EQ(captured([] { SqLiteConnection(std::string()); }).code(), SQLITE_CANTOPEN);
}

TEST_F(SqLiteAccessTest, PathsAreUtf8)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Sessões ünd Ørd")));
    const QString path = dir.filePath(QStringLiteral("Sessões ünd Ørd/show.db"));
    {
        SqLiteConnection other(path.toStdString());
        other.exec("CREATE TABLE t (a INTEGER)");
    }
    // Looks for the file through Qt, so a path that SQLite had read in another encoding would be
    // missing under this name.
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(SqLiteAccessTest, ConnectionsDistrustTheSchema)
{
    // The setting belongs to the connection and is not stored in the file, so each open has to
    // make it again.
    EXPECT_EQ(count("PRAGMA trusted_schema"), 0);
    // Defensive mode: the schema table cannot be written even with writable_schema.
    connection.exec("CREATE TABLE t (a INTEGER)");
    connection.exec("PRAGMA writable_schema = ON");
    EXPECT_THROW(connection.exec("UPDATE sqlite_master SET sql = 'x' WHERE name = 't'"), SqLiteException);
}

TEST_F(SqLiteAccessTest, ExecuteReturnsChangeCounts)
{
    connection.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER)");
    auto insert = connection.prepare("INSERT INTO t (id, v) VALUES (1, 2)");
    EXPECT_EQ(insert.execute(), 1);
    auto update = connection.prepare("UPDATE t SET v = 3 WHERE id = 99");
    EXPECT_EQ(update.execute(), 0);
    // Both inserts run, but the result is the count of the last one, hence 1 and not 2; with the
    // earlier row the table then holds 3.
    EXPECT_EQ(connection.exec("INSERT INTO t (v) VALUES (4); INSERT INTO t (v) VALUES (5);"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM t"), 3);

    // A SELECT without rows reports the last change count of the connection.
    auto emptySelect = connection.prepare("SELECT v FROM t WHERE id = 99");
    // The 1 is left from the second insert in the exec() call, since a SELECT does not touch
    // SQLite's change counter.
    EXPECT_EQ(emptySelect.execute(), 1);
}

TEST_F(SqLiteAccessTest, ExecuteOfARowIsRefusedWithCode100)
{
    auto select = connection.prepare("SELECT 1");
    const auto e = captured([&] { select.execute(); });
    // 100 is SQLITE_ROW, which execute() meets when a statement yields a row; the text and the
    // extended code come from the wrapper, as SQLite reports no error here.
    EXPECT_EQ(e.code(), 100);
    EXPECT_EQ(e.extendedCode(), -1);
    EXPECT_STREQ(e.what(), "SELECT 1 The query execute() does not support results. Use executeStep.");
}

TEST_F(SqLiteAccessTest, ConstraintFailureCarriesSqlMessageAndExtendedCode)
{
    connection.exec("CREATE TABLE Session (id INTEGER PRIMARY KEY, meterAttack REAL DEFAULT 0.01 NOT NULL)");
    const std::string sql = "INSERT INTO Session (id, meterAttack) VALUES (1, NULL)";
    auto insert = connection.prepare(sql);
    const auto e = captured([&] { insert.execute(); });
    EXPECT_EQ(e.code(), 19);
    // SQLite puts the detail above the low 8 bits: 5 * 256 + 19 = 1299, the NOT NULL kind of
    // constraint error 19.
    EXPECT_EQ(e.extendedCode(), 1299);
    EXPECT_EQ(std::string(e.what()), sql + "\nERROR: NOT NULL constraint failed: Session.meterAttack");
}

TEST_F(SqLiteAccessTest, MissingColumnText)
{
    auto select = connection.prepare("SELECT 1 AS a");
    auto row = select.executeStep();
    ASSERT_TRUE(row);
    EXPECT_EQ(row.getInt("a"), 1);
    const auto e = captured([&] { row.getInt("nosuch"); });
    EXPECT_EQ(e.code(), -1);
    EXPECT_EQ(e.extendedCode(), -1);
    EXPECT_STREQ(e.what(), "Unable to find column: \"nosuch\" from query: \"SELECT 1 AS a\n");
}

TEST_F(SqLiteAccessTest, PrepareFailuresAndOnlyTheFirstStatement)
{
    // SQLite resolves table names while compiling, so the failure comes from prepare() and no
    // execute() is needed. The text is SQLite's alone, without the SQL that a failed execute()
    // puts in front.
    const auto e = captured([&] { connection.prepare("SELECT * FROM nosuch"); });
    EXPECT_EQ(e.code(), SQLITE_ERROR);
    EXPECT_STREQ(e.what(), "no such table: nosuch");

    // SQLite compiles one statement at a time; prepare() drops the rest of the text, whereas
    // exec() runs through all of it.
    auto two = connection.prepare("CREATE TABLE a (x INTEGER); CREATE TABLE b (x INTEGER);");
    two.execute();
    EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE name = 'a'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE name = 'b'"), 0);

    const auto syntax = captured([&] { connection.exec("CREATE TABEL c"); });
    EXPECT_EQ(syntax.code(), SQLITE_ERROR);
    // The connection stays usable after a failure.
    EXPECT_EQ(count("SELECT 7"), 7);
}

TEST_F(SqLiteAccessTest, StepsThroughRowsThenGivesTheAbsentRow)
{
    connection.exec(
        "CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER); INSERT INTO t VALUES (1, 10), (2, 20);");
    auto select = connection.prepare("SELECT v FROM t ORDER BY id");
    std::vector<int> values;
    while (auto row = select.executeStep())
        values.push_back(row.getInt("v"));
    EXPECT_EQ(values, (std::vector<int>{10, 20}));
    EXPECT_FALSE(SqLiteRow());

    select.reset();
    EXPECT_EQ(select.executeStep().getInt(0), 10);
}

TEST_F(SqLiteAccessTest, RowGettersAndNulls)
{
    auto select = connection.prepare(
        "SELECT 1 AS x, 2 AS x, NULL AS n, 'é' AS t, x'00ff' AS b, 2.5 AS f, 0 AS z, 5000000000 AS big");
    auto row = select.executeStep();
    ASSERT_TRUE(row);
    EXPECT_EQ(row.getInt("x"), 2); // the later of two equal names
    // NULL gives these getters' zero or empty value instead of an error, so a caller that must
    // tell them apart has to ask for the column type.
    EXPECT_EQ(row.getInt("n"), 0);
    EXPECT_EQ(row.getInt64("n"), 0);
    EXPECT_EQ(row.getString("n"), "");
    EXPECT_TRUE(row.getQString("n").isEmpty());
    EXPECT_TRUE(row.getByteArray(2).isEmpty());
    EXPECT_EQ(row.getString("t"), "\xc3\xa9");
    EXPECT_EQ(row.getQString("t"), QStringLiteral("é"));
    // The length is given because the first byte is 0, at which a plain C string would end.
    EXPECT_EQ(row.getByteArray(4), QByteArray("\x00\xff", 2));
    EXPECT_EQ(row.getString(4), std::string("\x00\xff", 2));
    EXPECT_FLOAT_EQ(row.getFloat("f"), 2.5f);
    EXPECT_FALSE(row.getBool("z"));
    EXPECT_TRUE(row.getBool("f"));
    EXPECT_EQ(row.getInt64("big"), 5000000000LL);
    // Equal names each take an index: x, x, n, t, b, f, z are 0 to 6, so big is 7. Its value does
    // not fit in 32 bits.
    EXPECT_EQ(row.getInt64(7), 5000000000LL);
}

TEST(SqLiteBindingsTest, StoredTypesAndKey)
{
    SqLiteBindings bindings(42, 12);
    bindings.bind(":u8", std::uint8_t{200});
    bindings.bind(":u16", std::uint16_t{60000});
    bindings.bind(":i", std::int32_t{-3});
    bindings.bind(":f", 1.5f);
    bindings.bind(":s", std::string("ab"));
    bindings.bind(":ba", QByteArray("cd"));
    bindings.bind(":q", QStringLiteral("ef"));
    bindings.bind(":u64", std::uint64_t{7});
    bindings.bind(":b", true);

    EXPECT_EQ(bindings.key(), 42u);
    const auto &p = bindings.parameters();
    ASSERT_EQ(p.size(), 9u);
    // Small integers widen to Int, and std::string turns into QByteArray while QString stays text;
    // this decides whether SQLite stores a blob or text.
    const int expected[] = {QMetaType::Int,     QMetaType::Int,        QMetaType::Int,
                            QMetaType::Float,   QMetaType::QByteArray, QMetaType::QByteArray,
                            QMetaType::QString, QMetaType::ULongLong,  QMetaType::Bool};
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(p[i].second.userType(), expected[i]) << p[i].first;
    EXPECT_EQ(p[0].first, ":u8");
    EXPECT_EQ(p[0].second.toInt(), 200);
    EXPECT_EQ(p[1].second.toInt(), 60000);
    EXPECT_EQ(p[4].second.toByteArray(), QByteArray("ab"));

    SqLiteBindings newer(7, 1);
    newer.bind(":i", 9);
    // Takes over the newer values but not the newer key: 42 stays, 7 is dropped.
    bindings.replaceParameters(newer);
    EXPECT_EQ(bindings.key(), 42u);
    ASSERT_EQ(bindings.parameters().size(), 1u);
    EXPECT_EQ(bindings.parameters()[0].second.toInt(), 9);
    EXPECT_EQ(SqLiteBindings().key(), 0u);
    EXPECT_TRUE(SqLiteBindings().parameters().empty());
}

TEST_F(SqLiteAccessTest, AppliedBindingsReachTheColumnsAsSqliteTypes)
{
    // Columns without a declared type convert nothing, so typeof() shows the type that was bound.
    connection.exec("CREATE TABLE t (i, f, s, ba, q, u64, b, d, big)");
    auto insert = connection.prepare("INSERT INTO t VALUES (:i, :f, :s, :ba, :q, :u64, :b, :d, :big)");
    SqLiteBindings bindings(1, 9);
    bindings.bind(":i", std::int32_t{-3});
    bindings.bind(":f", 0.1f);
    bindings.bind(":s", std::string("ab"));
    bindings.bind(":ba", QByteArray("cd"));
    bindings.bind(":q", QStringLiteral("Grüße"));
    // Has the top bit set, so SQLite's signed 64-bit integer reads it as 2^63 + 5 - 2^64 =
    // -9223372036854775803.
    bindings.bind(":u64", (std::uint64_t{1} << 63) + 5);
    bindings.bind(":b", true);
    bindings.bindVariant(":d", QVariant(0.1)); // doubles are bound with single precision
    bindings.bind(":big", static_cast<long long>(1) << 40);
    insert.reset();
    bindings.applyTo(insert);
    EXPECT_EQ(insert.execute(), 1);

    auto select = connection.prepare("SELECT typeof(i) || typeof(f) || typeof(s) || typeof(ba) || typeof(q) "
                                     "|| typeof(u64) || typeof(b) AS types, * FROM t");
    auto row = select.executeStep();
    ASSERT_TRUE(row);
    EXPECT_EQ(row.getString("types"), "integerrealblobblobtextintegerinteger");
    EXPECT_EQ(row.getInt("i"), -3);
    EXPECT_FLOAT_EQ(row.getFloat("f"), 0.1f);
    EXPECT_EQ(row.getString("s"), "ab");
    EXPECT_EQ(row.getQString("q"), QStringLiteral("Grüße"));
    EXPECT_EQ(row.getInt64("u64"), -9223372036854775803LL);
    EXPECT_TRUE(row.getBool("b"));
    EXPECT_EQ(row.getInt64("big"), 1LL << 40);
    select.reset();
    // 0.1 as a float widens to about 0.1000000015, so it differs from the double 0.1, yet by less
    // than 1e-8.
    EXPECT_EQ(count("SELECT d = 0.1 FROM t"), 0);
    EXPECT_EQ(count("SELECT d = CAST(d AS REAL) AND abs(d - 0.1) < 1e-8 FROM t"), 1);
}

TEST_F(SqLiteAccessTest, UnknownParameterThrowsRangeErrorAfterTheEarlierOnes)
{
    auto select = connection.prepare("SELECT :a AS a, :b AS b");
    SqLiteBindings bindings;
    bindings.bind(":a", 1);
    bindings.bind(":nosuch", 2);
    bindings.bind(":b", 3);
    // Values are applied in the order they were bound: :a is set, :nosuch throws, and :b is not
    // reached.
    EXPECT_EQ(captured([&] { bindings.applyTo(select); }).code(), SQLITE_RANGE);
    auto row = select.executeStep();
    ASSERT_TRUE(row);
    EXPECT_EQ(row.getInt("a"), 1);
    EXPECT_EQ(row.getString("b"), ""); // still NULL
    // getString() gives an empty string for NULL too, so the type check is what proves that :b was
    // not bound.
    EXPECT_EQ(sqlite3_column_type(select.statementHandle(), 1), SQLITE_NULL);
}

TEST_F(SqLiteAccessTest, NameGivenTwiceBindsTheLaterValue)
{
    auto select = connection.prepare("SELECT :a AS a");
    SqLiteBindings bindings;
    bindings.bind(":a", 1);
    bindings.bind(":a", 2);
    bindings.applyTo(select);
    EXPECT_EQ(select.executeStep().getInt("a"), 2);
}

TEST_F(SqLiteAccessTest, FailedWriteDoesNotSpoilTheNextRunOfItsStatement)
{
    connection.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER)");
    auto insert = connection.prepare("INSERT INTO t (id, v) VALUES (:id, :v)");
    auto write = [&](int id, int v) {
        SqLiteBindings bindings(static_cast<std::uint64_t>(id), 2);
        bindings.bind(":id", id);
        bindings.bind(":v", v);
        insert.reset();
        bindings.applyTo(insert);
        return insert.execute();
    };
    EXPECT_EQ(write(1, 10), 1);
    const auto duplicate = captured([&] { write(1, 11); });
    EXPECT_EQ(duplicate.code(), SQLITE_CONSTRAINT);
    EXPECT_EQ(duplicate.extendedCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
    // sqlite3_reset() repeats the error of the run before it; that error was already thrown, so
    // reset() must not throw it again.
    EXPECT_NO_THROW(insert.reset());
    EXPECT_EQ(write(2, 20), 1);
    EXPECT_EQ(count("SELECT count(*) FROM t"), 2);
    EXPECT_EQ(count("SELECT v FROM t WHERE id = 2"), 20);
}

TEST_F(SqLiteAccessTest, UnsupportedValueTypeFailsTheWriteAndLeavesNoOldValue)
{
    connection.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, b INTEGER)");
    auto insert = connection.prepare("INSERT INTO t (b) VALUES (:b)");
    SqLiteBindings first;
    first.bind(":b", 5);
    insert.reset();
    first.applyTo(insert);
    insert.execute();

    SqLiteBindings second;
    second.bindVariant(":b", QVariant(QDate(2024, 1, 2)));
    insert.reset();
    const auto e = captured([&] { second.applyTo(insert); });
    EXPECT_EQ(e.code(), SQLITE_MISMATCH);
    EXPECT_EQ(std::string(e.what()), "Unable to bind value :b -type-> " + std::to_string(QMetaType::QDate) +
                                         " Number of parameters: 1");
    // Even a caller that goes on cannot write the previous run's 5.
    insert.execute();
    EXPECT_EQ(count("SELECT count(*) FROM t WHERE b = 5"), 1);
    // The second insert writes NULL for the parameter that was not bound, so the row with 5 stays
    // the only one.
    EXPECT_EQ(count("SELECT count(*) FROM t WHERE b IS NULL"), 1);
}

TEST_F(SqLiteAccessTest, TransactionsCommitAndRollBack)
{
    connection.exec("CREATE TABLE t (v INTEGER)");
    connection.beginTransaction();
    connection.exec("INSERT INTO t VALUES (1)");
    connection.rollback();
    EXPECT_EQ(count("SELECT count(*) FROM t"), 0);
    connection.beginTransaction();
    connection.exec("INSERT INTO t VALUES (1)");
    connection.commit();
    EXPECT_EQ(count("SELECT count(*) FROM t"), 1);

    const auto e = captured([&] { connection.rollback(); });
    EXPECT_EQ(e.code(), SQLITE_ERROR);
    EXPECT_STREQ(e.what(), "cannot rollback - no transaction is active");
}

TEST_F(SqLiteAccessTest, StatementsKeepTheFileOpenAfterTheConnectionIsGone)
{
    // Held by pointer so that the connection can be destroyed while its statements live on.
    auto other = std::make_unique<SqLiteConnection>(dir.filePath("other.db").toStdString());
    other->exec("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (3);");
    auto select = other->prepare("SELECT v FROM t");
    auto copy = select;
    other.reset();
    EXPECT_EQ(copy.executeStep().getInt("v"), 3);
    EXPECT_EQ(select.sql(), "SELECT v FROM t");
}

TEST_F(SqLiteAccessTest, ExecuteStepErrorResetsTheStatement)
{
    connection.exec("CREATE TABLE t (v INTEGER NOT NULL)");
    // RETURNING makes the insert yield rows, so it has to be stepped; the constraint then fails in
    // executeStep() rather than in execute().
    auto insert = connection.prepare("INSERT INTO t VALUES (NULL) RETURNING v");
    const auto e = captured([&] { insert.executeStep(); });
    EXPECT_EQ(e.code(), SQLITE_CONSTRAINT);
    EXPECT_NO_THROW(insert.reset());
}

TEST_F(SqLiteAccessTest, ParameterNamesInAnotherOrderStillFindTheirPlaces)
{
    auto select = connection.prepare("SELECT :a AS a, :b AS b");
    // Each run builds new bindings for the same statement, so places found for one order of names
    // must not be used for another.
    auto run = [&](std::initializer_list<std::pair<const char *, int>> values) {
        SqLiteBindings bindings;
        for (const auto &[name, value] : values)
            bindings.bind(name, value);
        return selectedPair(select, bindings);
    };
    EXPECT_EQ(run({{":a", 1}, {":b", 2}}), std::make_pair(1, 2));
    EXPECT_EQ(run({{":b", 3}, {":a", 4}}), std::make_pair(4, 3));
    EXPECT_EQ(run({{":a", 5}}), std::make_pair(5, -1));
    EXPECT_EQ(run({{":a", 6}, {":b", 7}}), std::make_pair(6, 7));
    select.reset();
    SqLiteBindings unknown;
    unknown.bind(":a", 1);
    unknown.bind(":c", 1);
    EXPECT_EQ(captured([&] { unknown.applyTo(select); }).code(), SQLITE_RANGE);
    // The failed search for :c must not affect later runs with known names.
    EXPECT_EQ(run({{":a", 8}, {":b", 9}}), std::make_pair(8, 9));
}

// Bindings of a binder share their name list; a statement resolves a list once and must still
// bind every run right when the lists, or named bindings, take turns on it.
TEST_F(SqLiteAccessTest, SharedNameListsTakingTurnsOnAStatementBindTheirOwnValues)
{
    auto select = connection.prepare("SELECT :a AS a, :b AS b");
    const auto inOrder = std::make_shared<const SqLiteBindings::Names>(SqLiteBindings::Names{":a", ":b"});
    const auto reversed = std::make_shared<const SqLiteBindings::Names>(SqLiteBindings::Names{":b", ":a"});
    const auto onlyA = std::make_shared<const SqLiteBindings::Names>(SqLiteBindings::Names{":a"});
    using Names = std::shared_ptr<const SqLiteBindings::Names>;
    auto run = [&](const Names &names, std::initializer_list<int> values) {
        SqLiteBindings bindings(1, names);
        auto value = values.begin();
        for (const std::string &name : *names)
            bindings.bind(name, *value++);
        return selectedPair(select, bindings);
    };
    EXPECT_EQ(run(inOrder, {1, 2}), std::make_pair(1, 2));
    EXPECT_EQ(run(inOrder, {3, 4}), std::make_pair(3, 4));
    // The list starts with :b, so b = 5 and a = 6; with the places of inOrder it would read (5,
    // 6).
    EXPECT_EQ(run(reversed, {5, 6}), std::make_pair(6, 5));
    EXPECT_EQ(run(onlyA, {7}), std::make_pair(7, -1));
    EXPECT_EQ(run(inOrder, {8, 9}), std::make_pair(8, 9));

    // These bindings carry their own names instead of a shared list, and the two runs after them
    // check that the lists still find their places.
    SqLiteBindings named;
    named.bind(":b", 10);
    named.bind(":a", 11);
    select.reset();
    named.applyTo(select);
    EXPECT_EQ(select.executeStep().getInt("a"), 11);
    EXPECT_EQ(run(inOrder, {12, 13}), std::make_pair(12, 13));
    EXPECT_EQ(run(reversed, {14, 15}), std::make_pair(15, 14));

    SqLiteBindings shared(4, reversed);
    shared.bind(":b", 1);
    shared.bind(":a", 2);
    ASSERT_EQ(shared.parameters().size(), 2u);
    EXPECT_EQ(shared.parameters()[1].first, ":a");
    EXPECT_EQ(shared.parameters()[1].second.toInt(), 2);
    // The shared list has two names and both are used, so a third bind has no place to go.
    EXPECT_EQ(captured([&] { shared.bind(":c", 3); }).code(), SQLITE_MISUSE);
}
