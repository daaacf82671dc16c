/*
 * Checks that each session file exception can be caught as `SessionFileException` and keeps its
 * exact text, and that `SqLiteException` carries the right codes. The codes come either from the
 * caller or from a connection whose last call failed. For the second kind the tests provoke real
 * SQLite errors in a temporary database.
 */
#include "database/SessionFileException.h"
#include "database/SessionFileNotOpenException.h"
#include "database/UnableToCreateCleanSessionException.h"
#include "database/UnableToOpenSessionException.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteException.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <functional>
#include <string>

using namespace Orvenna::Database;

namespace {

// `raise` is a function so that the throw happens inside the test's `try` block and can be
// repeated.
struct ThrowCase
{
    const char *name;
    std::function<void()> raise;
    std::string text;
};

} // namespace

TEST(SessionFileExceptionTest, EveryTypeCaughtAsSessionFileExceptionWithItsExactText)
{
    const ThrowCase cases[] = {
        {"base", [] { throw SessionFileException("Unable to save session. Can't delete existing file."); },
         "Unable to save session. Can't delete existing file."},
        {"base from std::string", [] { throw SessionFileException(std::string("plain")); }, "plain"},
        {"not open",
         [] {
             throw SessionFileNotOpenException(
                 "Unable to execute the load command as the database is not open.");
         },
         "Unable to execute the load command as the database is not open."},
        {"not open, query",
         [] {
             throw SessionFileNotOpenException(std::string("Unable to run query. The session is not open!"));
         },
         "Unable to run query. The session is not open!"},
        {"open", [] { throw UnableToOpenSessionException("Opening the autosave session failed!"); },
         "Opening the autosave session failed!"},
        {"clean", [] { throw UnableToCreateCleanSessionException("Unable to open clean session."); },
         "Unable to open clean session."},
        {"sqlite", [] { throw SqLiteException("Unable to save the session.", 5); },
         "Unable to save the session."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool caught = false;
        // An exception of an unrelated type would escape this block and fail the test; `caught`
        // covers the case where nothing is thrown at all.
        try {
            c.raise();
        } catch (const SessionFileException &e) {
            caught = true;
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        EXPECT_TRUE(caught);
        // Raises the exception a second time to check that a handler for `std::exception` catches
        // it too.
        EXPECT_THROW(c.raise(), std::exception);
    }
}

// An exception built from text and a code has no connection to ask, so its extended code is -1.
// The copy must hold the same code, extended code and text.
TEST(SessionFileExceptionTest, TextExceptionHasNoExtendedCodeAndCopiesKeepEverything)
{
    const SqLiteException original("Check the query SELECT", 21);
    const SqLiteException copy = original;
    EXPECT_EQ(copy.code(), 21);
    EXPECT_EQ(copy.extendedCode(), -1);
    EXPECT_STREQ(copy.what(), "Check the query SELECT");
}

TEST(SessionFileExceptionTest, ConnectionFormsReadTheConnectionAtConstruction)
{
    QTemporaryDir dir;
    SqLiteConnection connection(dir.filePath("e.db").toStdString());
    connection.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER NOT NULL)");
    // Preparing succeeds, because the NULL breaks the NOT NULL rule only when the statement runs.
    // The general code then says constraint and the extended one says which kind.
    auto insert = connection.prepare("INSERT INTO t (id, v) VALUES (1, NULL)");
    try {
        insert.execute();
        FAIL() << "no exception";
    } catch (const SqLiteException &e) {
        EXPECT_EQ(e.code(), SQLITE_CONSTRAINT);
        EXPECT_EQ(e.extendedCode(), SQLITE_CONSTRAINT_NOTNULL);
    }

    // The connection's current error, its message and the given code.
    EXPECT_THROW(connection.exec("SELECT * FROM nosuch"), SqLiteException);
    // SQLite keeps the error of the latest failed call on the connection. No other call may come
    // between the failing `exec` and this line, or the code and message could be replaced.
    const SqLiteException fromHandle(connection.handle().get());
    EXPECT_EQ(fromHandle.code(), SQLITE_ERROR);
    EXPECT_EQ(fromHandle.extendedCode(), SQLITE_ERROR);
    EXPECT_STREQ(fromHandle.what(), "no such table: nosuch");
    // The given code 42 takes the place of the connection's own, while the message is still read
    // from the connection.
    const SqLiteException withCode(connection.handle().get(), 42);
    EXPECT_EQ(withCode.code(), 42);
    EXPECT_STREQ(withCode.what(), "no such table: nosuch");
}
