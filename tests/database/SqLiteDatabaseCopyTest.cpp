/*
 * Checks whole-database copies between an open SQLite connection and a file, in both directions,
 * using real files in a temporary folder. The fixture fills a live database and records its
 * content; a test then calls saveTo or loadFrom, or runs the copy class directly, and compares
 * content, raw bytes, error codes or the folder listing. Failures are provoked with locks from a
 * second connection, unusable paths and a statement that is still stepping. A failed load must
 * leave the live content equal to the record.
 */
#include "tests/database/DatabaseTestSupport.h"

#include "database/SessionFileException.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteDatabaseCopy.h"
#include "database/sqlite/SqLiteException.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace Orvenna::Database;
using DatabaseTest::bytesOf;
using DatabaseTest::contentOf;
using DatabaseTest::RawConnection;

namespace {

class SqLiteDatabaseCopyTest : public ::testing::Test
{
protected:
    SqLiteDatabaseCopyTest() : livePath(dir.filePath("autosave.db")), live(livePath.toStdString())
    {
        // PERSIST keeps the journal file after a commit instead of deleting it, so the folder
        // listings below expect autosave.db-journal.
        live.exec("PRAGMA journal_mode = PERSIST");
        live.exec("CREATE TABLE Snapshot (id INTEGER PRIMARY KEY, name TEXT);"
                  "CREATE TABLE Channel (id INTEGER PRIMARY KEY, snapshotId INTEGER, gain REAL);"
                  "CREATE INDEX c1 ON Channel(snapshotId);"
                  "INSERT INTO Snapshot VALUES (1, 'one'), (2, 'two');"
                  "INSERT INTO Channel VALUES (10, 1, -6.5), (11, 2, 0), (12, 2, NULL);");
        // The version differs from the 95 and 70 given to the other files, so a test can tell
        // whose version it reads.
        live.setUserVersion(99);
        // Must come last: the record has to include everything set up above.
        liveContent = contentOf(live);
    }

    // A file holding other tables and another version.
    std::string makeOtherSession(const QString &name, int version = 95)
    {
        const std::string path = dir.filePath(name).toStdString();
        SqLiteConnection other(path);
        other.exec("CREATE TABLE Macro (id INTEGER PRIMARY KEY, text TEXT);"
                   "INSERT INTO Macro VALUES (1, 'a'), (2, 'b');");
        other.setUserVersion(version);
        return path;
    }

    void expectLiveUnchanged() { EXPECT_EQ(contentOf(live), liveContent); }

    QStringList filesInDir() const
    {
        // Hidden files are listed too, so a dot-named leftover would show, and sorting by name
        // allows comparison with a fixed list.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Returns the exception by value so that a test can check message and codes together. A
    // different exception type passes through and fails the test. When nothing is thrown, the
    // failure is recorded but the test goes on with a placeholder.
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

    // Declaration order matters: the folder must exist before the path is formed and the
    // connection opened, and in reverse the connection goes before the folder is removed.
    QTemporaryDir dir;
    QString livePath;
    SqLiteConnection live;
    std::vector<std::string> liveContent;
};

} // namespace

TEST_F(SqLiteDatabaseCopyTest, SaveToMissingPathWritesTheWholeDatabase)
{
    const QString target = dir.filePath("saved.db");
    live.saveTo(target.toStdString());
    ASSERT_TRUE(QFile::exists(target));
    SqLiteConnection saved(target.toStdString());
    EXPECT_EQ(saved.userVersion(), 99);
    EXPECT_EQ(contentOf(saved), liveContent);
    EXPECT_EQ(filesInDir(), (QStringList{"autosave.db", "autosave.db-journal", "saved.db"}));
    expectLiveUnchanged();
}

TEST_F(SqLiteDatabaseCopyTest, SaveToReplacesAnExistingFileExactly)
{
    // The old file has a Macro table that the live database lacks, so a save that merged instead
    // of replacing would fail the comparison.
    const std::string target = makeOtherSession("existing.db", 70);
    live.saveTo(target);
    SqLiteConnection saved(target);
    EXPECT_EQ(contentOf(saved), liveContent);
}

TEST_F(SqLiteDatabaseCopyTest, SaveThroughASymlinkReplacesTheFileItNames)
{
    const std::string target = makeOtherSession("existing.db", 70);
    const QString link = dir.filePath("current.db");
    ASSERT_TRUE(QFile::link(QString::fromStdString(target), link));
    live.saveTo(link.toStdString());
    // The link must survive as a link. Renaming a finished file over the link's own path would
    // turn it into a plain file and leave the target old.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QString::fromStdString(target));
    SqLiteConnection saved(target);
    EXPECT_EQ(contentOf(saved), liveContent);
}

TEST_F(SqLiteDatabaseCopyTest, LoadFromMakesTheLiveDatabaseThatFile)
{
    const std::string source = makeOtherSession("other.db", 95);
    // Read before any further connection opens the file, so the later comparison shows that
    // loading does not write to its source.
    const QByteArray before = bytesOf(QString::fromStdString(source));
    std::vector<std::string> expected;
    {
        SqLiteConnection other(source);
        expected = contentOf(other);
    }
    live.loadFrom(source);
    EXPECT_EQ(live.userVersion(), 95);
    EXPECT_EQ(contentOf(live), expected);
    EXPECT_EQ(bytesOf(QString::fromStdString(source)), before);
    // The live connection goes on working on the copied content.
    live.exec("INSERT INTO Macro VALUES (3, 'c')");
    // Two copied rows and the one just inserted make 3.
    EXPECT_EQ(live.prepare("SELECT count(*) FROM Macro").executeStep().getInt(0), 3);
}

TEST_F(SqLiteDatabaseCopyTest, LoadFromATextFileFailsAndKeepsTheLiveDatabase)
{
    const QString text = dir.filePath("notes.txt");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // SQLite checks the file header only when it first reads the file, so this error arises
        // during the copy and not on opening.
        file.write(QByteArray(4096, 'x'));
    }
    const auto e = captured([&] { live.loadFrom(text.toStdString()); });
    EXPECT_STREQ(e.what(), "Unable to save the session.");
    EXPECT_EQ(e.code(), SQLITE_NOTADB);
    EXPECT_EQ(e.extendedCode(), -1);
    expectLiveUnchanged();
    EXPECT_EQ(bytesOf(text), QByteArray(4096, 'x'));
}

TEST_F(SqLiteDatabaseCopyTest, LoadFromALockedSourceFailsAndKeepsTheLiveDatabase)
{
    const std::string source = makeOtherSession("locked.db");
    RawConnection locker(source);
    ASSERT_EQ(locker.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    const auto e = captured([&] { live.loadFrom(source); });
    EXPECT_STREQ(e.what(), "Unable to save the session.");
    EXPECT_EQ(e.code(), SQLITE_BUSY);
    expectLiveUnchanged();
    locker.exec("COMMIT");
    live.loadFrom(source);
    EXPECT_EQ(live.userVersion(), 95);
}

TEST_F(SqLiteDatabaseCopyTest, LoadIntoALiveDatabaseThatIsReadElsewhereFailsAndChangesNothing)
{
    const std::string source = makeOtherSession("other.db");
    RawConnection reader(livePath.toStdString());
    // BEGIN alone takes no lock; the SELECT takes a shared one that lasts until COMMIT. The live
    // file can then be read by others but not overwritten.
    ASSERT_EQ(reader.exec("BEGIN; SELECT count(*) FROM Channel;"), SQLITE_OK);
    const auto e = captured([&] { live.loadFrom(source); });
    EXPECT_EQ(e.code(), SQLITE_BUSY);
    reader.exec("COMMIT");
    expectLiveUnchanged();
}

TEST_F(SqLiteDatabaseCopyTest, SaveFromALockedLiveFileKeepsTheOldTargetByteForByte)
{
    const std::string target = makeOtherSession("existing.db");
    const QByteArray before = bytesOf(QString::fromStdString(target));
    const QStringList filesBefore = filesInDir();
    RawConnection locker(livePath.toStdString());
    // Here the source of the save is locked, so the target must not be touched before the live
    // file proves readable.
    ASSERT_EQ(locker.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    const auto e = captured([&] { live.saveTo(target); });
    EXPECT_STREQ(e.what(), "Unable to save the session.");
    EXPECT_EQ(e.code(), SQLITE_BUSY);
    locker.exec("COMMIT");
    EXPECT_EQ(bytesOf(QString::fromStdString(target)), before);
    EXPECT_EQ(filesInDir(), filesBefore);
}

TEST_F(SqLiteDatabaseCopyTest, MissingOrEmptyPathsCreateNothingAndChangeNothing)
{
    const QString missing = dir.filePath("absent.db");
    EXPECT_EQ(captured([&] { live.loadFrom(missing.toStdString()); }).code(), SQLITE_CANTOPEN);
    // SQLite can create a file when it opens a path, so the error code alone would not show that
    // nothing was left behind.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(captured([&] { live.loadFrom(std::string()); }).code(), SQLITE_CANTOPEN);
    EXPECT_EQ(captured([&] { live.saveTo(std::string()); }).code(), SQLITE_CANTOPEN);
    EXPECT_EQ(captured([&] { live.saveTo(dir.filePath("nosuch/x.db").toStdString()); }).code(),
              SQLITE_CANTOPEN);
    EXPECT_FALSE(QFile::exists(dir.filePath("nosuch")));
    expectLiveUnchanged();
    EXPECT_EQ(filesInDir(), (QStringList{"autosave.db", "autosave.db-journal"}));
}

TEST_F(SqLiteDatabaseCopyTest, CopyOntoItsOwnFileIsRefused)
{
    ASSERT_TRUE(QFile::link(livePath, dir.filePath("link.db")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QByteArray fileBefore = bytesOf(livePath);
    // One file under four names: absolute, two relative to the current folder, and a symlink.
    // Comparing path strings would catch only the first.
    for (const QString &path : {livePath, QStringLiteral("autosave.db"), QStringLiteral("./autosave.db"),
                                dir.filePath("link.db")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(live.loadFrom(path.toStdString()), SessionFileException);
        EXPECT_THROW(live.saveTo(path.toStdString()), SessionFileException);
        expectLiveUnchanged();
    }
    // The current folder belongs to the whole process and this one is about to be deleted, so
    // later tests need the old one back.
    QDir::setCurrent(previous);
    EXPECT_EQ(bytesOf(livePath), fileBefore);
    EXPECT_EQ(filesInDir(), (QStringList{"autosave.db", "autosave.db-journal", "link.db"}));
}

TEST_F(SqLiteDatabaseCopyTest, SaveIntoANonAsciiFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Konzert für Ålesund")));
    const QString target = dir.filePath(QStringLiteral("Konzert für Ålesund/show.db"));
    live.saveTo(target.toStdString());
    SqLiteConnection saved(target.toStdString());
    EXPECT_EQ(contentOf(saved), liveContent);
    // Makes the live content differ from the saved file; otherwise a load that did nothing would
    // pass.
    live.exec("DROP TABLE Channel");
    live.loadFrom(target.toStdString());
    EXPECT_EQ(contentOf(live), liveContent);
}

TEST_F(SqLiteDatabaseCopyTest, CopyOfTheSameHandleCannotStart)
{
    // Construction stands outside the EXPECT_THROW, so the refusal has to come from execute.
    SqLiteDatabaseCopy copy(live.handle(), live.handle());
    EXPECT_THROW(copy.execute(), SqLiteException);
    expectLiveUnchanged();
}

TEST_F(SqLiteDatabaseCopyTest, LoadWhileALiveStatementIsSteppingCannotStart)
{
    const std::string source = makeOtherSession("other.db");
    auto stepping = live.prepare("SELECT id FROM Channel");
    // Having stepped to a row, the statement keeps a read open on the destination connection, and
    // SQLite does not start a backup into a database in use.
    ASSERT_TRUE(stepping.executeStep());
    const auto e = captured([&] { live.loadFrom(source); });
    EXPECT_EQ(e.code(), SQLITE_ERROR);
    EXPECT_NE(e.extendedCode(), -1);
    // Ends that read, after which the same load goes through.
    stepping.reset();
    expectLiveUnchanged();
    live.loadFrom(source);
    EXPECT_EQ(live.userVersion(), 95);
}
