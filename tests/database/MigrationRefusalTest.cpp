/*
 * Runs the migrator against session files at many stored versions and checks which ones it brings
 * to version 99, which it turns down, and with what message. Each case holds a function that
 * shapes a fresh file. The test body then asks the probe for its verdict, runs the real migration
 * on the same file, and compares both answers with the case. The order matters: the probe has to
 * look before migrate() can change the file. A second test gives the probe paths that hold no
 * database and checks the error code and that the disk is left as it was.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SessionFileFixture.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/MigrationProbe.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteException.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Orvenna::Database;
using DatabaseTest::contentOf;
using DatabaseTest::valuesOf;

namespace {

// Stamps a version on a file that has no tables. The number is captured by value because the
// function runs later, from inside the test body.
std::function<void(SqLiteConnection &)> atVersion(int version)
{
    return [version](SqLiteConnection &connection) { connection.setUserVersion(version); };
}

// Builds the schema of one version and can then stamp another number over it. builtTo(99, 100)
// gives a file with the tables of version 99 that claims to be 100. The default of -1 skips the
// stamp, so 0 remains usable as a real version. storedVersion is an int because 65635 would not
// fit in the 16 bits of the first parameter.
std::function<void(SqLiteConnection &)> builtTo(std::uint16_t version, int storedVersion = -1)
{
    return [version, storedVersion](SqLiteConnection &connection) {
        DatabaseTest::buildSessionFile(connection, version);
        if (storedVersion >= 0)
            connection.setUserVersion(storedVersion);
    };
}

std::string tooNew(const char *version)
{
    return std::string("The migration failed because the current session version: ") + version +
           " could not be migrated to the target version: 99";
}

struct RefusalCase
{
    const char *name;
    std::function<void(SqLiteConnection &)> prepare;
    // The probe's expected answer. In every listed case it equals whether the migration itself
    // succeeds.
    bool canMigrate;
    // Empty for a success; else the whole text, or its start and end for the baseline failure.
    std::string error;
    std::string errorEnd;
    int versionAfter;
    // True where the content must be the same after migrate(). That covers the refusals and also
    // version 99, which succeeds with nothing left to do.
    bool unchanged;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.name;
}

class MigrationRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
protected:
    // GoogleTest builds a new fixture for each case, so each gets its own directory. As a member
    // it also outlives the connection opened in the test body.
    QTemporaryDir dir;
};

TEST_P(MigrationRefusalTest, MigratesOnlyWhatTheProbeAccepts)
{
    const RefusalCase &refusal = GetParam();
    const std::string file = dir.filePath("session.db").toStdString();
    SqLiteConnection connection(file);
    refusal.prepare(connection);
    const std::vector<std::string> before = contentOf(connection);

    const auto migrator = std::make_shared<const DatabaseMigrator>();
    EXPECT_EQ(MigrationProbe(migrator).canMigrate(file), refusal.canMigrate);

    SqLiteMigrationDatabase database(connection);
    const MigrationResult result = migrator->migrate(database);
    // The target is reported as 99 on a refusal too, so this check stands outside the branches.
    EXPECT_EQ(result.toVersion, 99);
    if (refusal.error.empty()) {
        EXPECT_TRUE(result.succeeded) << result.error;
    } else if (refusal.errorEnd.empty()) {
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.error, refusal.error);
    } else {
        EXPECT_FALSE(result.succeeded);
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(result.error.rfind(refusal.error, 0), 0u) << result.error;
        // Stops the test here if the text is too short. Otherwise the unsigned subtraction below
        // would wrap and substr would throw.
        ASSERT_GE(result.error.size(), refusal.errorEnd.size());
        EXPECT_EQ(result.error.substr(result.error.size() - refusal.errorEnd.size()), refusal.errorEnd);
    }
    EXPECT_EQ(connection.userVersion(), refusal.versionAfter);
    if (refusal.unchanged) {
        EXPECT_EQ(contentOf(connection), before);
    }
}

// Versions 1, 40 and 61 have no migration leading on, while 62 is the lowest listed version that
// does. 65635 is 65536 + 99, so a version cut to 16 bits would read as 99 and pass as current. At
// version 0 the outcome depends on the content: an empty file is built up to 99, but one that
// already has a UiChannels table fails on the CREATE TABLE step and must stay at 0 with its
// content intact.
INSTANTIATE_TEST_SUITE_P(
    Files, MigrationRefusalTest,
    ::testing::Values(RefusalCase{"Version1", atVersion(1), false,
                                  "Unable to find migration from 1 to next version.", "", 1, true},
                      RefusalCase{"Version40", atVersion(40), false,
                                  "Unable to find migration from 40 to next version.", "", 40, true},
                      RefusalCase{"Version61", atVersion(61), false,
                                  "Unable to find migration from 61 to next version.", "", 61, true},
                      RefusalCase{"Version62", builtTo(62), true, "", "", 99, false},
                      RefusalCase{"Version84", builtTo(84), true, "", "", 99, false},
                      RefusalCase{"Version91", builtTo(91), true, "", "", 99, false},
                      RefusalCase{"Version98", builtTo(98), true, "", "", 99, false},
                      RefusalCase{"Version99", builtTo(99), true, "", "", 99, true},
                      RefusalCase{"Version100", builtTo(99, 100), false, tooNew("100"), "", 100, true},
                      RefusalCase{"Version65635", builtTo(99, 65635), false, tooNew("65635"), "", 65635,
                                  true},
                      RefusalCase{"EmptyAtZero", atVersion(0), true, "", "", 99, false},
                      RefusalCase{"ZeroWithATable",
                                  [](SqLiteConnection &connection) {
                                      connection.exec(
                                          "CREATE TABLE UiChannels (id INTEGER PRIMARY KEY, old TEXT);");
                                  },
                                  false, "Migration step: \"CREATE TABLE UiChannels (",
                                  ");\" failed. Exception was: table UiChannels already exists", 0, true}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// Returns the exception the probe throws so that callers can compare its code. ADD_FAILURE marks
// the test failed without leaving the function, so a value is still needed. Its code 0 is
// SQLITE_OK, which matches neither code the callers expect.
SqLiteException probeFailure(const std::string &path)
{
    try {
        MigrationProbe(std::make_shared<const DatabaseMigrator>()).canMigrate(path);
    } catch (const SqLiteException &exception) {
        return exception;
    }
    ADD_FAILURE() << "the probe did not throw for " << path;
    return SqLiteException("no failure", 0);
}

TEST(MigrationProbeFileTest, ThrowsForATextFileOrAMissingPathAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("These are the show notes, not a session file at all.\n");
    // Closing flushes QFile's buffer, so the probe finds the full text on disk.
    file.close();
    EXPECT_EQ(probeFailure(text.toStdString()).code(), SQLITE_NOTADB);
    EXPECT_EQ(DatabaseTest::bytesOf(text),
              QByteArray("These are the show notes, not a session file at all.\n"));

    const QString missing = dir.filePath("missing.db");
    EXPECT_EQ(probeFailure(missing.toStdString()).code(), SQLITE_CANTOPEN);
    // SQLite can create a missing file on open, depending on the flags, so the error code alone
    // would not show that the path stayed empty.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
