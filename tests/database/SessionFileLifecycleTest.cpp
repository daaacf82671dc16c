/*
 * Tests the life of a session file: checking, loading, migrating and saving it, and locking the
 * autosave that the worker keeps open. Most tests open the autosave, queue writes, run one load or
 * save, and then look at the rows, the bytes on disk and the directory entries. A `Latch` holds
 * the worker where the order of queued work matters. The later tests run clients in other threads
 * while files are reloaded, to check that ids and writes belong to the right file.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/SessionFileFixture.h"
#include "tests/database/WorkerFixture.h"

#include "database/IdentityProvider.h"
#include "database/SaveLeftovers.h"
#include "database/SessionFileException.h"
#include "database/SessionFileNotOpenException.h"
#include "database/migrations/DatabaseMigrator.h"
#include "database/sqlite/SqLiteException.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Orvenna::Database;
using namespace DatabaseTest;
using testing::ElementsAre;

std::uint16_t newestVersion()
{
    return DatabaseMigrator().newestVersion();
}

// The oldest version that can be migrated.
constexpr std::uint16_t oldestVersion = 62;

// Hidden entries are included so that stray temporary files show up whatever their name, and
// sorting by name lets two listings be compared directly.
QStringList entriesOf(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Adds builders for session files, broken files and files of a chosen version to the worker
// fixture. The files are written through connections of their own, apart from the worker's.
class SessionFileLifecycleTest : public WorkerFixture
{
protected:
    // A session file at the version with one Snapshot row of this id.
    QString sessionFile(const QString &name, std::uint16_t version, int snapshotId)
    {
        const QString path = directory.filePath(name);
        SqLiteConnection file(path.toStdString());
        buildSessionFile(file, version);
        file.exec("INSERT INTO Snapshot (id) VALUES (" + std::to_string(snapshotId) + ")");
        return path;
    }

    QString plainFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = directory.filePath(name);
        QFile file(path);
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A database holding one table at the given user_version.
    QString versionedFile(const QString &name, int version)
    {
        const QString path = directory.filePath(name);
        SqLiteConnection file(path.toStdString());
        file.exec("CREATE TABLE Anything (id INTEGER PRIMARY KEY)");
        file.setUserVersion(version);
        return path;
    }

    std::vector<std::int64_t> snapshotIds()
    {
        return queryInts(worker, "SELECT id FROM Snapshot ORDER BY id");
    }

    // Proves the session is usable by writing 333 to item 3 and reading it back. It changes that
    // row, so tests keep their own values in other rows or check them before calling this.
    bool isOpenAndWritable()
    {
        queue({UpdateItem, 3, 333});
        drain();
        return valueOf(3) == 333;
    }
};

TEST_F(SessionFileLifecycleTest, ValidityTestRefusesWhatCannotBeLoadedWithoutTouchingTheFile)
{
    open();
    const QString autosave = SqlWorker::autosaveFilePath();
    // The link and the folder must exist before the cases run, since those cases only build a URL
    // to them.
    QFile::link(autosave, directory.filePath("link.session"));
    QDir().mkpath(directory.filePath("folder.session"));

    struct Case
    {
        const char *name;
        std::function<QUrl()> url;
        bool invalid;
    };
    // The version cases cover both ends of the range. 65536 + 84 is 65620, which would turn into
    // the valid 84 if it were cut to 16 bits, so the whole stored number has to be checked. The
    // right version alone is not enough either: the foreign database carries the newest version
    // but only a table named Anything.
    const std::vector<Case> cases = {
        {"no url", [] { return QUrl(); }, true},
        {"not a local file", [] { return QUrl("http://example.com/show.session"); }, true},
        {"the autosave", [&] { return QUrl::fromLocalFile(autosave); }, true},
        {"a symlink to the autosave", [&] { return QUrl::fromLocalFile(directory.filePath("link.session")); },
         true},
        {"another spelling of the autosave",
         [&] {
             return QUrl::fromLocalFile(SqlWorker::sessionDirectory() + "/../" +
                                        QFileInfo(SqlWorker::sessionDirectory()).fileName() +
                                        "/.autosave.session");
         },
         true},
        {"a missing file", [&] { return QUrl::fromLocalFile(directory.filePath("missing.session")); }, true},
        {"a folder", [&] { return QUrl::fromLocalFile(directory.filePath("folder.session")); }, true},
        {"the newest version",
         [&] { return QUrl::fromLocalFile(sessionFile("newest.session", newestVersion(), 1)); }, false},
        {"the oldest buildable version",
         [&] { return QUrl::fromLocalFile(sessionFile("old.session", oldestVersion, 1)); }, false},
        {"a version above the newest",
         [&] { return QUrl::fromLocalFile(versionedFile("newer.session", newestVersion() + 1)); }, true},
        {"version 40", [&] { return QUrl::fromLocalFile(versionedFile("forty.session", 40)); }, true},
        {"version 0 holding a table", [&] { return QUrl::fromLocalFile(versionedFile("zero.session", 0)); },
         true},
        {"a version above 65535",
         [&] { return QUrl::fromLocalFile(versionedFile("huge.session", 65536 + 84)); }, true},
        {"an empty file", [&] { return QUrl::fromLocalFile(plainFile("empty.session", QByteArray())); },
         true},
        {"another program's database at this version",
         [&] { return QUrl::fromLocalFile(versionedFile("foreign.session", newestVersion())); }, true},
        {"a file with a view",
         [&] {
             const QString path = sessionFile("view.session", newestVersion(), 1);
             // Everything else in this file is valid, so the view alone must cause the refusal.
             SqLiteConnection(path.toStdString()).exec("CREATE VIEW Everything AS SELECT * FROM Gang");
             return QUrl::fromLocalFile(path);
         },
         true},
    };
    for (const Case &example : cases) {
        // Building the URL also creates the file in many cases, so it has to come before the bytes
        // and the directory entries are recorded.
        const QUrl url = example.url();
        const QString path = url.toLocalFile();
        const QByteArray before = bytesOf(path);
        const QStringList entries = entriesOf(directory.filePath(""));
        EXPECT_EQ(worker.isInvalidSessionFile(url), example.invalid) << example.name;
        EXPECT_EQ(bytesOf(path), before) << example.name;
        // Opening a database can create journal files beside it, so the listing is compared as
        // well as the content.
        EXPECT_EQ(entriesOf(directory.filePath("")), entries) << example.name << ": a file appeared";
    }

    const QString text = plainFile("notes.txt", "These are not the rows you are looking for.\n");
    // A file that is no database at all is reported by an exception rather than by a true result,
    // so callers have to handle both.
    EXPECT_THROW(worker.isInvalidSessionFile(QUrl::fromLocalFile(text)), SqLiteException);
    EXPECT_FALSE(QFileInfo::exists(text + "-journal"));
}

TEST_F(SessionFileLifecycleTest, ACutOffSessionIsRefusedOrFailsTheTestAndLoadingItChangesNoRow)
{
    open();
    queue({UpdateItem, 6, 66});
    drain();
    const QString whole = sessionFile("whole.session", newestVersion(), 12);
    {
        SqLiteConnection file(whole.toStdString());
        // With a rollback journal the committed rows are in the main file itself. In write-ahead
        // mode some could still be in a separate file, and the bytes read below would not be the
        // whole session.
        file.exec("PRAGMA journal_mode = DELETE");
        // Adds 300 rows so that the file is larger before it is cut in half.
        for (int id = 100; id < 400; ++id)
            file.exec("INSERT INTO Snapshot (id) VALUES (" + std::to_string(id) + ")");
    }
    const QByteArray bytes = bytesOf(whole);
    const QString cut = plainFile("cut.session", bytes.left(bytes.size() / 2));

    // Either answer counts as a refusal: a true result or an `SqLiteException`. Which one comes
    // depends on what the cut has removed.
    bool refused = false;
    try {
        refused = worker.isInvalidSessionFile(QUrl::fromLocalFile(cut));
    } catch (const SqLiteException &) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_THROW(worker.loadSessionFile(cut.toStdString()).get(), std::exception);
    // Opens the session again after the failed load. Item 6 must still hold 66, and no Snapshot
    // row of the cut file may have arrived.
    open();
    EXPECT_EQ(valueOf(6), 66);
    EXPECT_TRUE(snapshotIds().empty());
}

// The migration runs on the worker's copy: the open session reaches the newest version with row 77
// in it, while the chosen version-62 file stays the same byte for byte.
TEST_F(SessionFileLifecycleTest, LoadingAnOlderFileMigratesTheCopyAndLeavesTheFileAsItWas)
{
    open();
    const QString chosen = sessionFile("old.session", oldestVersion, 77);
    const QByteArray before = bytesOf(chosen);

    worker.loadSessionFile(chosen.toStdString()).get();

    EXPECT_THAT(queryInts(worker, "PRAGMA user_version"), ElementsAre(newestVersion()));
    EXPECT_THAT(snapshotIds(), ElementsAre(77));
    EXPECT_EQ(bytesOf(chosen), before);
    // The first event belongs to `open`, the other two to the load, which closes the session once
    // and opens it once.
    EXPECT_THAT(observer.events(), ElementsAre("opened", "closed", "opened"));
    EXPECT_TRUE(isOpenAndWritable());
}

// The latch keeps all 1200 updates waiting when the load is asked for. They belong to the old
// content, so none of them may show up as a value other than 0 in the loaded file.
TEST_F(SessionFileLifecycleTest, WritesPendingWhenALoadStartsDoNotReachTheLoadedContent)
{
    open();
    const QString chosen = sessionFile("chosen.session", newestVersion(), 5);
    Latch latch;
    std::future<void> held = hold(latch);
    for (int id = 1; id <= 1200; ++id)
        queue({UpdateItem, static_cast<std::uint64_t>(id), 50});
    std::future<void> loaded = worker.loadSessionFile(chosen.toStdString());
    latch.release();
    held.get();
    loaded.get();

    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Item WHERE value <> 0"), ElementsAre(0));
    EXPECT_THAT(snapshotIds(), ElementsAre(5));
}

// There is no `drain` before the save, so the save itself has to take in the edits queued ahead of
// it. Each row gets its own id as its value, which shows a lost or misplaced edit in the count.
TEST_F(SessionFileLifecycleTest, ASaveHoldsEveryEditHandedOverBeforeIt)
{
    open();
    for (int id = 1; id <= 1200; ++id)
        queue({UpdateItem, static_cast<std::uint64_t>(id), id});
    const QString target = directory.filePath("saved.session");
    worker.saveSession(QUrl::fromLocalFile(target)).get();

    SqLiteConnection saved(target.toStdString());
    EXPECT_EQ(saved.userVersion(), newestVersion());
    EXPECT_EQ(saved.prepare("SELECT count(*) FROM Item WHERE value = id").executeStep().getInt(0), 1200);
    EXPECT_THAT(entriesOf(directory.filePath("")), testing::Contains("saved.session"));
    // A temporary name continues after `.session.`, whereas the finished `saved.session` ends
    // there and does not match.
    EXPECT_EQ(entriesOf(directory.filePath("")).filter(".session.").size(), 0) << "a temporary file is left";
}

TEST_F(SessionFileLifecycleTest, EditsHandedOverDuringSavesAllReachTheAutosave)
{
    open();
    std::atomic<bool> writing{true};
    std::thread editor([&] {
        for (int id = 1; id <= 1000; ++id) {
            queue({UpdateItem, static_cast<std::uint64_t>(id), id});
            // A short pause after every 50 edits, 20 in all, spreads the edits so that saves can
            // fall between them.
            if (id % 50 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        writing = false;
    });
    int saves = 0;
    // Saves follow one another until the editor is done. The flag is atomic because the two
    // threads share it.
    while (writing) {
        worker.saveSession(QUrl::fromLocalFile(directory.filePath("during.session"))).get();
        ++saves;
    }
    // The editor has to finish before `drain`, or edits could still be queued after the count
    // below.
    editor.join();
    drain();

    EXPECT_GT(saves, 0);
    EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Item WHERE id <= 1000 AND value = id"),
                ElementsAre(1000));
}

// Saving the autosave onto itself must succeed without doing anything. The path is given directly,
// through a symlink and with an extra `/./`, so comparing plain strings would not be enough.
TEST_F(SessionFileLifecycleTest, ASaveOntoTheAutosaveUnderAnySpellingCopiesNothing)
{
    open();
    queue({UpdateItem, 4, 44});
    drain();
    const QString autosave = SqlWorker::autosaveFilePath();
    QFile::link(autosave, directory.filePath("link.session"));
    const QStringList spellings = {
        autosave,
        directory.filePath("link.session"),
        SqlWorker::sessionDirectory() + "/./.autosave.session",
    };
    for (const QString &spelling : spellings) {
        const QStringList entries = entriesOf(SqlWorker::sessionDirectory());
        EXPECT_EQ(failureOf<SessionFileException>(worker.saveSession(QUrl::fromLocalFile(spelling))),
                  "no exception")
            << spelling.toStdString();
        EXPECT_EQ(entriesOf(SqlWorker::sessionDirectory()), entries) << spelling.toStdString();
        // If a save replaced its target by renaming a new file onto it, the link would have become
        // an ordinary file.
        EXPECT_TRUE(QFileInfo(directory.filePath("link.session")).isSymLink());
    }
    EXPECT_EQ(valueOf(4), 44);
    EXPECT_TRUE(isOpenAndWritable());
}

TEST_F(SessionFileLifecycleTest, ASaveTargetThatIsNotAReplaceableFileIsRefusedAndKept)
{
    open();
    const QString folder = directory.filePath("folder.session");
    // The inner folder makes the target a directory with content, which must survive the refused
    // save.
    QDir().mkpath(folder + "/inside");
    EXPECT_EQ(failureOf<SessionFileException>(worker.saveSession(QUrl::fromLocalFile(folder))),
              "Unable to save session. Can't delete existing file.");
    EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());
    EXPECT_TRUE(isOpenAndWritable());
}

// The future has to be ready with no waiting at all, so the target is refused before any work is
// queued. `file:` has the local scheme but names no path.
TEST_F(SessionFileLifecycleTest, ASaveWithoutALocalTargetIsRefusedAtOnce)
{
    open();
    for (const QUrl &target : {QUrl(), QUrl("http://example.com/show.session"), QUrl("file:")}) {
        std::future<void> refused = worker.saveSession(target);
        ASSERT_EQ(refused.wait_for(std::chrono::seconds(0)), std::future_status::ready)
            << target.toString().toStdString();
        EXPECT_EQ(failureOf<SessionFileException>(std::move(refused)),
                  "Unable to save session. The target is not a local file.");
    }
}

// A save that fails while copying must not have touched the old target. The unchanged listing also
// shows that the partly written file is gone.
TEST_F(SessionFileLifecycleTest, AFailedSaveCopyKeepsTheOldTargetAndLeavesNoTemporaryFile)
{
    open();
    const QString target = sessionFile("target.session", newestVersion(), 9);
    const QByteArray before = bytesOf(target);
    const QStringList entries = entriesOf(directory.filePath(""));

    worker.failCopies = true;
    const std::string failure = failureOf<SqLiteException>(worker.saveSession(QUrl::fromLocalFile(target)));
    worker.failCopies = false;

    EXPECT_EQ(failure, "Unable to save the session.");
    EXPECT_EQ(bytesOf(target), before);
    EXPECT_EQ(entriesOf(directory.filePath("")), entries);
    EXPECT_TRUE(isOpenAndWritable());
}

// The chosen file holds Snapshot 12 and the autosave none, so an empty Snapshot table afterwards
// shows that nothing of the failed copy stayed.
TEST_F(SessionFileLifecycleTest, AFailedLoadCopyKeepsTheAutosaveOpenWithItsRows)
{
    open();
    queue({UpdateItem, 6, 66});
    drain();
    const QString chosen = sessionFile("chosen.session", newestVersion(), 12);

    worker.failCopies = true;
    const std::string failure = failureOf<SqLiteException>(worker.loadSessionFile(chosen.toStdString()));
    worker.failCopies = false;

    // The text speaks of saving although this is a load: a failed copy reports the same message in
    // both directions.
    EXPECT_EQ(failure, "Unable to save the session.");
    EXPECT_TRUE(log.has(QtCriticalMsg, {"Unable to load session file from ", chosen.toStdString(),
                                        " Exception was: ", "Unable to save the session."}));
    EXPECT_EQ(valueOf(6), 66);
    EXPECT_TRUE(snapshotIds().empty());
    EXPECT_TRUE(isOpenAndWritable());
}

// A full disk is imitated with SQLite's page limit. The load then fails with its own message, and
// the session must be as it was before.
TEST_F(SessionFileLifecycleTest, ALoadTheDiskHasNoRoomForSaysSoAndKeepsTheAutosave)
{
    open();
    queue({UpdateItem, 6, 66});
    drain();
    const QString chosen = sessionFile("chosen.session", newestVersion(), 12);
    {
        SqLiteConnection file(chosen.toStdString());
        // Adds 64 blobs of 8192 bytes, 512 KiB in all, so that the file needs more pages than the
        // autosave has.
        file.exec("CREATE TABLE Filler (bytes BLOB);"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 64)"
                  " INSERT INTO Filler SELECT randomblob(8192) FROM n;");
    }
    // SQLite keeps `max_page_count` per connection and not in the file, so it must be set on the
    // worker's own connection, on the thread that uses it. `get` waits until it is in force.
    const auto limitPages = [this](const std::string &limit) {
        worker
            .onDatabaseThread([limit](SqLiteConnection *connection) {
                connection->exec("PRAGMA max_page_count = " + limit);
            })
            .get();
    };
    // The limit is the present page count, so the database cannot grow by a single page.
    limitPages(std::to_string(queryInts(worker, "PRAGMA page_count").at(0)));

    const std::string failure = failureOf<SqLiteException>(worker.loadSessionFile(chosen.toStdString()));
    // Raises the limit again before the checks, because `isOpenAndWritable` writes to the same
    // database.
    limitPages("1073741823");

    EXPECT_EQ(failure, "Unable to load the session: the disk is full.");
    EXPECT_EQ(valueOf(6), 66);
    EXPECT_TRUE(snapshotIds().empty());
    EXPECT_TRUE(isOpenAndWritable());
}

TEST_F(SessionFileLifecycleTest, LoadingAFileThatIsNoDatabaseFailsAndLeavesTheSessionOpen)
{
    open();
    queue({UpdateItem, 6, 66});
    drain();
    // Read after `drain`, so that the queued update is already in the file and cannot account for
    // a difference later.
    const QByteArray autosave = bytesOf(SqlWorker::autosaveFilePath());
    const QString text = plainFile("notes.session", "plain text, no rows\n");

    EXPECT_THAT(failureOf<SqLiteException>(worker.loadSessionFile(text.toStdString())),
                testing::HasSubstr("file is not a database"));
    EXPECT_EQ(bytesOf(SqlWorker::autosaveFilePath()), autosave);
    EXPECT_EQ(valueOf(6), 66);
    EXPECT_TRUE(isOpenAndWritable());
}

TEST_F(SessionFileLifecycleTest, LoadingAFileWithoutMigrationPathFailsAndReopensTheAutosave)
{
    open();
    queue({UpdateItem, 6, 66});
    drain();
    // Version 40 lies below 62, the oldest version that can be migrated, so the file is a readable
    // database that still cannot be loaded.
    const QString forty = versionedFile("forty.session", 40);

    EXPECT_EQ(failureOf<SessionFileException>(worker.loadSessionFile(forty.toStdString())),
              "Unable to load session file. The file is not a valid session.");
    EXPECT_EQ(valueOf(6), 66);
    EXPECT_TRUE(isOpenAndWritable());
}

// Four kinds of failure each meet 1200 writes still waiting when the load is asked for. Unlike in
// a successful load, these writes must all end up in the autosave.
TEST_F(SessionFileLifecycleTest, AFailedLoadOfAnyKindKeepsTheAutosaveOpenWithEveryWriteHandedOverBeforeIt)
{
    struct Case
    {
        const char *name;
        std::function<QString()> file;
        bool failCopy;
    };
    const std::vector<Case> cases = {
        {"a text file", [this] { return plainFile("notes.session", "plain text, no rows\n"); }, false},
        {"a version-40 file", [this] { return versionedFile("forty.session", 40); }, false},
        {"a missing file", [this] { return directory.filePath("missing.session"); }, false},
        {"a copy that fails", [this] { return sessionFile("chosen.session", newestVersion(), 12); }, true},
    };
    open();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case &example = cases[index];
        const QString file = example.file();
        // Each round writes its own value, 100 to 103, so rows left from an earlier round cannot
        // satisfy the count.
        const int value = 100 + static_cast<int>(index);
        Latch latch;
        std::future<void> held = hold(latch);
        for (int id = 1; id <= 1200; ++id)
            queue({UpdateItem, static_cast<std::uint64_t>(id), value});
        // Set before the load is queued and cleared only after its future is done, because the
        // worker reads it in between.
        worker.failCopies = example.failCopy;
        std::future<void> loaded = worker.loadSessionFile(file.toStdString());
        latch.release();
        held.get();
        EXPECT_THROW(loaded.get(), SessionFileException) << example.name;
        worker.failCopies = false;
        drain();

        EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Item WHERE value = " + std::to_string(value)),
                    ElementsAre(1200))
            << example.name;
        // Must follow the count, since it sets row 3 to 333. The next round overwrites that row,
        // so the check means something again.
        EXPECT_TRUE(isOpenAndWritable()) << example.name;
    }
}

// Checks both ways of removing what an interrupted save leaves behind: another save into the
// folder, or a new worker that finds the folder in the save record.
TEST_F(SessionFileLifecycleTest, ASaveCutShortLeavesFilesThatTheNextSaveOrStartRemoves)
{
    open();
    const QString folder = directory.filePath("shows");
    QDir().mkpath(folder);
    // Leftovers have the save marker and six characters after the session name, with or without
    // `-journal`. One belongs to another target, as the whole folder is cleaned and not just one
    // name.
    const QStringList leftovers = {"target.session.pelmora-save-Ab12Cd",
                                   "target.session.pelmora-save-Ab12Cd-journal",
                                   "other.session.pelmora-save-ZZ99zz"};
    // These come close to the pattern but must stay: one lacks the marker, one has only five
    // characters after it, one goes on with `.txt`, and one is an ordinary session.
    const QStringList kept = {"target.session.Ab12Cd", "notes.pelmora-save-short",
                              "target.session.pelmora-save-Ab12Cd.txt", "mine.session"};
    const auto place = [&folder](const QStringList &names) {
        for (const QString &name : names) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    };

    struct Case
    {
        const char *name;
        std::function<void()> cleanUp;
    };
    // The order matters, because the start case stops the shared worker and the save case needs it
    // running. The start case records the folder as a save under way would, then builds a worker
    // without starting its thread.
    const std::vector<Case> cases = {
        {"the next save into the folder",
         [&] { worker.saveSession(QUrl::fromLocalFile(QDir(folder).filePath("target.session"))).get(); }},
        {"the next start, which the save under way recorded",
         [&] {
             SaveLeftovers(SqlWorker::saveRecordPath()).saveStarting(folder);
             TestWorker next(false);
         }},
    };
    for (const Case &example : cases) {
        place(leftovers);
        place(kept);
        // The case's name decides whether the worker is stopped, so a renamed case must keep or
        // avoid the word "start" accordingly.
        if (std::string(example.name).find("start") != std::string::npos) {
            worker.stop();
            worker.wait();
        }
        example.cleanUp();
        const QStringList entries = entriesOf(folder);
        for (const QString &name : leftovers)
            EXPECT_FALSE(entries.contains(name)) << example.name << ": " << name.toStdString();
        for (const QString &name : kept)
            EXPECT_TRUE(entries.contains(name)) << example.name << ": " << name.toStdString();
    }
    // Once the folder is cleaned the record has to go as well, or each later start would search
    // the folder again.
    EXPECT_FALSE(QFileInfo::exists(SqlWorker::saveRecordPath()));
}

// While the first worker holds the autosave, a second one may neither open, load nor save, and its
// attempts must leave the autosave's bytes and the first worker's session alone.
TEST_F(SessionFileLifecycleTest, ASecondInstanceOnTheSameAutosaveFailsClearlyAndTouchesNothing)
{
    open();
    queue({UpdateItem, 4, 44});
    drain();
    const QString chosen = sessionFile("chosen.session", newestVersion(), 12);
    const QByteArray autosave = bytesOf(SqlWorker::autosaveFilePath());

    TestWorker second(true);
    // Checked before the thread starts, because building a worker that asks for a clean start must
    // not delete a file in use.
    EXPECT_EQ(bytesOf(SqlWorker::autosaveFilePath()), autosave) << "the clean start deleted the autosave";
    second.start();
    struct Case
    {
        const char *name;
        std::function<std::future<void>()> operation;
        const char *failure;
    };
    // The first three fail on the lock. The save gets a different message, since the second worker
    // never had a session open.
    const std::vector<Case> cases = {
        {"an open", [&] { return second.openSession(false); }, "in use by another instance"},
        {"a clean open", [&] { return second.openSession(true); }, "in use by another instance"},
        {"a load", [&] { return second.loadSessionFile(chosen.toStdString()); },
         "in use by another instance"},
        {"a save",
         [&] { return second.saveSession(QUrl::fromLocalFile(directory.filePath("second.session"))); },
         "The session is not open!"},
    };
    for (const Case &example : cases)
        EXPECT_THAT(failureOf<SessionFileException>(example.operation()), testing::HasSubstr(example.failure))
            << example.name;
    // The second worker has to be finished before the bytes are compared, or it could still act
    // after the check.
    second.stop();
    second.wait();

    EXPECT_EQ(bytesOf(SqlWorker::autosaveFilePath()), autosave);
    EXPECT_FALSE(QFileInfo::exists(directory.filePath("second.session")));
    EXPECT_EQ(valueOf(4), 44);
    EXPECT_TRUE(isOpenAndWritable());
}

TEST(AutosaveLockTest, ALockLeftByAProcessThatIsGoneIsTakenOver)
{
    TemporarySessionDirectory directory;
    LogCapture log;
    QDir().mkpath(SqlWorker::sessionDirectory());
    // The child takes the lock and ends through `_exit`, which runs no destructors. The lock file
    // therefore stays behind, naming a process that is gone.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(SqlWorker::autosaveLockPath());
        lock.lock();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    // Until the parent has waited for it, an ended child still occupies its process id and could
    // pass for a living lock owner.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(QFileInfo::exists(SqlWorker::autosaveLockPath()));

    TestWorker worker(false);
    worker.start();
    EXPECT_NO_THROW(worker.openSession(false).get());
    EXPECT_EQ(autosaveLockHolder(), QCoreApplication::applicationPid());
}

// The schema version of the file as another reader sees it; -1 when it cannot be read.
int storedVersion(const QString &path)
{
    sqlite3 *database = nullptr;
    int version = -1;
    // Opening read-only never creates the file, so polling cannot produce the autosave the test is
    // waiting for. A file that does not exist yet gives -1.
    if (sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            version = sqlite3_column_int(statement, 0);
        // Runs even if preparing failed, as SQLite accepts a null statement here. The handle below
        // is closed on every path too, because a failed open can still return one.
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return version;
}

// The schema is built by the started thread, but the first open must still log the migration from
// 0 to the newest version, although by then the work is done.
TEST(AutosaveStartTest, ANewAutosaveGetsItsSchemaBeforeTheFirstOpenWhichStillReportsTheMigration)
{
    TemporarySessionDirectory directory;
    LogCapture log;
    TestWorker worker(false);
    worker.start();
    // No open is asked for yet: the thread builds the schema of the new file on its own.
    ASSERT_TRUE(waitUntil([] { return storedVersion(SqlWorker::autosaveFilePath()) == newestVersion(); }));
    // The schema is complete at this point and no opening has been logged, so it cannot have come
    // from an open.
    EXPECT_FALSE(log.has(QtDebugMsg, {"Opening database..."}));

    EXPECT_NO_THROW(worker.openSession(false).get());
    EXPECT_TRUE(log.has(QtDebugMsg, {"Session file migrated from version", "0", "to version",
                                     std::to_string(newestVersion())}));
    EXPECT_THAT(queryInts(worker, "PRAGMA user_version"), ElementsAre(newestVersion()));
}

// A lock file without a readable owner: what a power cut between its creation and its write
// leaves, or bytes that name no process.
struct UnreadableLockCase
{
    const char *name;
    QByteArray content;
    // Seconds since the lock file was last written.
    int age;
    // Whether opening the session is expected to replace the lock and succeed, or to fail and
    // leave the lock in place.
    bool takenOver;
};

// GoogleTest finds this function through the type's namespace and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const UnreadableLockCase &example, std::ostream *out)
{
    *out << example.name;
}

class UnreadableAutosaveLockTest : public testing::TestWithParam<UnreadableLockCase>
{
};

TEST_P(UnreadableAutosaveLockTest, IsStaleOnceItsWriteIsOverAndTakenOverWithAWarning)
{
    const UnreadableLockCase &example = GetParam();
    TemporarySessionDirectory directory;
    LogCapture log;
    QDir().mkpath(SqlWorker::sessionDirectory());
    {
        QFile lock(SqlWorker::autosaveLockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(example.content);
        // The content has to reach the file before the time is set, because a later write would
        // set the modification time to now.
        lock.flush();
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-example.age),
                         QFileDevice::FileModificationTime);
    }
    // Takes away all permission bits, and does so last because the file had to be opened for
    // writing above.
    QFile::setPermissions(SqlWorker::autosaveLockPath(), QFileDevice::Permissions());

    TestWorker worker(false);
    worker.start();
    std::future<void> opened = worker.openSession(false);
    // A lock written just now may belong to a process that is still filling it in, so it has to be
    // respected: the open fails and the lock file stays.
    if (!example.takenOver) {
        EXPECT_THAT(failureOf<SessionFileException>(std::move(opened)),
                    testing::HasSubstr("in use by another instance of the program."));
        EXPECT_TRUE(QFileInfo::exists(SqlWorker::autosaveLockPath()));
        return;
    }
    EXPECT_NO_THROW(opened.get());
    EXPECT_TRUE(log.has(QtWarningMsg, {"names no owner", SqlWorker::autosaveLockPath().toStdString()}));
    EXPECT_EQ(autosaveLockHolder(), QCoreApplication::applicationPid());
}

// Age separates the two empty locks: at 60 seconds the lock is taken over, at 0 it is not. The
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    AutosaveLock, UnreadableAutosaveLockTest,
    testing::Values(UnreadableLockCase{"Empty", {}, 60, true},
                    UnreadableLockCase{"NoProcessNamed", QByteArray("\xff\xfe\n\x01", 4), 60, true},
                    UnreadableLockCase{"EmptyAndJustCreated", {}, 0, false}),
    [](const testing::TestParamInfo<UnreadableLockCase> &info) { return std::string(info.param.name); });

// A provider of Snapshot ids that the closes reset, as a repository's would be.
class SessionReloadRaceTest : public SessionFileLifecycleTest
{
protected:
    // The base class sets up first, because opening the session and building the file rely on it.
    // The chosen file's largest Snapshot id is 30, which later checks count on.
    void SetUp() override
    {
        SessionFileLifecycleTest::SetUp();
        open();
        chosen = sessionFile("chosen.session", newestVersion(), 30);
    }

    IdentityProvider provider{"Snapshot", &worker};
    // Declared after `provider`, which it refers to, so it is built later and destroyed earlier.
    ResettingObserver resetting{worker, provider};
    QString chosen;
};

// The id is asked for while the reopen is still waiting in the queue. It must come from the file
// that is open after it: 1 in a clean session, 31 after loading a file whose largest id is 30.
TEST_F(SessionReloadRaceTest, AFirstIdAskedBehindAReopenComesFromTheNewFile)
{
    struct Case
    {
        const char *name;
        std::function<std::future<void>()> reopen;
        std::uint64_t id;
    };
    const std::vector<Case> cases = {
        {"a clean open", [&] { return worker.openSession(true); }, 1},
        {"a load", [&] { return worker.loadSessionFile(chosen.toStdString()); }, 31},
    };
    for (const Case &example : cases) {
        // Forgets the ids of the previous round, so that `nextId` has to query the file again.
        provider.reset();
        Latch latch;
        std::future<void> held = hold(latch);
        std::future<void> reopened = example.reopen();
        const int loadsBefore = worker.loads;
        // Runs in another thread because `nextId` cannot finish while the latch holds the worker,
        // and this thread is the one that releases it.
        std::future<std::uint64_t> id = std::async(std::launch::async, [&] { return provider.nextId(); });
        // Waits until the provider's query has been handed over behind the reopen. Releasing the
        // latch earlier could let the reopen finish first, and the race would not be tested.
        ASSERT_TRUE(waitUntil([&] { return worker.loads > loadsBefore; })) << example.name;
        latch.release();

        ASSERT_EQ(id.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << example.name << ": the first call hangs";
        EXPECT_EQ(id.get(), example.id) << example.name;
        held.get();
        reopened.get();
    }
}

// Four clients ask for ids, write and query while the session is reopened and reloaded six times.
// Refusals are fine; a call that never returns is not.
TEST_F(SessionReloadRaceTest, ClientsKeepWorkingWhileTheSessionIsReopenedAndReloaded)
{
    std::atomic<bool> cycling{true};
    std::vector<std::future<int>> clients;
    for (int client = 0; client < 4; ++client) {
        clients.push_back(std::async(std::launch::async, [&, client] {
            int answered = 0;
            while (cycling) {
                // An id of 0 is not counted as an answer, but the client goes on.
                if (provider.nextId() != 0)
                    ++answered;
                queue({UpdateItem, static_cast<std::uint64_t>(client + 1), client});
                try {
                    queryInts(worker, "SELECT count(*) FROM Item");
                    ++answered;
                } catch (const std::exception &) {
                    // Refused while closed, or dropped: both are answers.
                    ++answered;
                }
            }
            return answered;
        }));
    }
    for (int cycle = 0; cycle < 6; ++cycle) {
        worker.openSession(true).get();
        worker.loadSessionFile(chosen.toStdString()).get();
    }
    // Has to be cleared before the waits below, as the clients loop until then.
    cycling = false;
    for (auto &client : clients) {
        ASSERT_EQ(client.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "a client hangs";
        EXPECT_GT(client.get(), 0);
    }

    // The last cycle ended with a load, so the content must be that of the chosen file, and new
    // ids must lie above 30.
    EXPECT_THAT(snapshotIds(), ElementsAre(30));
    EXPECT_GT(provider.nextId(), 30u);
    EXPECT_TRUE(isOpenAndWritable());
}

// Registers the UPDATE of Item at every open and keeps its id with the number of that open.
class TaggedUpdateObserver : public IDatabaseObserver
{
public:
    // The id and the open number are kept and copied together under the mutex, so a reader never
    // pairs the id of one open with the number of another.
    struct Statement
    {
        QueryId id = noQueryId;
        int open = 0;
    };

    TaggedUpdateObserver(ISessionDatabase &database) : m_registration(database, this) {}
    void databaseOpened(IQueryRepository &queries) override
    {
        const QueryId id =
            queries.registerQuery(QueryType::Update, "UPDATE Item SET value = :value WHERE id = :id");
        std::lock_guard<std::mutex> lock(m_mutex);
        m_statement = {id, m_statement.open + 1};
    }
    void databaseClosed() override {}
    Statement statement() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_statement;
    }

private:
    mutable std::mutex m_mutex;
    Statement m_statement;
    // Being the last member, it is built after the mutex and the statement that `databaseOpened`
    // uses, and destroyed before them.
    DatabaseObserverRegistration m_registration;
};

// Each write stores the number of the open its statement id came from. A write that slips through
// a reload therefore leaves an old number in the new file, where only 0 and the current number are
// allowed.
TEST_F(SessionReloadRaceTest, WritesUnderWayAcrossReloadsNeverReachTheNewFile)
{
    TaggedUpdateObserver tagged(worker);
    // `SetUp` opened the session before this observer existed, so it is opened again with the
    // observer registered.
    worker.openSession(false).get();
    for (int round = 0; round < 12; ++round) {
        std::atomic<bool> writing{true};
        std::vector<std::future<void>> writers;
        for (int writer = 0; writer < 3; ++writer) {
            writers.push_back(std::async(std::launch::async, [&, writer] {
                // The three writers start 400 rows apart, at 0, 400 and 800, so they work on
                // different rows at first.
                std::uint64_t row = static_cast<std::uint64_t>(writer) * 400;
                while (writing) {
                    // The id is read, then used a moment later: a reload may come in between.
                    const auto statement = tagged.statement();
                    // Waits between 0 and 1900 microseconds, depending on the row, so that reloads
                    // hit writes at different moments.
                    std::this_thread::sleep_for(std::chrono::microseconds(100 * (row % 20)));
                    // The key runs from 1 to 1200 and wraps: row 1199 gives 1200 and row 1200
                    // gives 1. It is also bound as `:id`, so the key and the updated row agree.
                    SqLiteBindings bindings(++row % 1200 + 1, 2);
                    bindings.bind(":id", static_cast<unsigned long long>(bindings.key()));
                    bindings.bind(":value", statement.open);
                    worker.execute(statement.id, std::move(bindings));
                }
            }));
        }
        worker.loadSessionFile(chosen.toStdString()).get();
        const int current = tagged.statement().open;
        // Longer than the longest writer delay, to give writes begun before the reload time to be
        // handed over while the new file is open.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        writing = false;
        for (auto &writer : writers)
            writer.get();
        drain();
        EXPECT_THAT(queryInts(worker, "SELECT count(*) FROM Item WHERE value NOT IN (0, " +
                                          std::to_string(current) + ")"),
                    ElementsAre(0))
            << "round " << round;
    }
}

TEST_F(SessionReloadRaceTest, IdsHandedOutAcrossReloadsComeFromTheFileOpenWhenTheyWereAskedFor)
{
    // The two files alternate; their ids cannot be mistaken for each other's or for a fresh count.
    const QString large = sessionFile("large.session", newestVersion(), 1000000);
    const QString small = sessionFile("small.session", newestVersion(), 10);
    // The half-open range of ids expected from a file: 11 up to 900011 for the small one, 1000001
    // up to 1900001 for the large one. They do not overlap, and a count starting again at 1 lies
    // outside both.
    const auto rangeOf = [](std::uint64_t largest) {
        return std::make_pair(largest + 1, largest + 1 + 900000);
    };

    struct Sample
    {
        // The counters are read around the call to `nextId`. Equal pairs mean that no open or
        // close was seen during it.
        int opensBefore, closesBefore, opensAfter, closesAfter;
        std::uint64_t id;
    };
    std::atomic<bool> asking{true};
    std::vector<std::future<std::vector<Sample>>> clients;
    for (int client = 0; client < 4; ++client) {
        clients.push_back(std::async(std::launch::async, [&] {
            std::vector<Sample> samples;
            while (asking) {
                Sample sample{resetting.opens, resetting.closes, 0, 0, 0};
                sample.id = provider.nextId();
                sample.opensAfter = resetting.opens;
                sample.closesAfter = resetting.closes;
                samples.push_back(sample);
            }
            return samples;
        }));
    }
    // The open number at which each file became the live one.
    std::map<int, std::uint64_t> largestAtOpen;
    for (int cycle = 0; cycle < 10; ++cycle) {
        const bool large_ = cycle % 2 == 0;
        worker.loadSessionFile((large_ ? large : small).toStdString()).get();
        // Taken after the load has finished, so `opens` already counts the open that made this
        // file live.
        largestAtOpen[resetting.opens] = large_ ? 1000000 : 10;
    }
    asking = false;

    int checked = 0;
    for (auto &client : clients) {
        for (const Sample &sample : client.get()) {
            const auto before = largestAtOpen.find(sample.opensBefore);
            const auto after = largestAtOpen.find(sample.opensAfter);
            const auto within = [&](const std::map<int, std::uint64_t>::const_iterator &open) {
                // An open that is not in the map has no known range, so it cannot justify an id.
                if (open == largestAtOpen.end())
                    return false;
                const auto range = rangeOf(open->second);
                return sample.id >= range.first && sample.id < range.second;
            };
            // Steady means that both counters stood still and the session was open, which shows as
            // one more open than closes.
            const bool stable = sample.opensBefore == sample.opensAfter &&
                                sample.closesBefore == sample.closesAfter &&
                                sample.opensBefore > sample.closesBefore;
            // Samples taken wholly outside the recorded opens, such as those before the first
            // load, have no file to be compared with.
            if (before == largestAtOpen.end() && after == largestAtOpen.end())
                continue;
            ++checked;
            if (stable) {
                EXPECT_TRUE(sample.id == 0 || within(before)) << "id " << sample.id << " in a steady open";
            } else {
                // A reload during the call makes either neighbouring file a valid source. 0,
                // meaning no id was given, is accepted in both branches.
                EXPECT_TRUE(sample.id == 0 || within(before) || within(after))
                    << "id " << sample.id << " across a reload";
            }
        }
    }
    // Without this the test would pass even if every sample had been skipped.
    EXPECT_GT(checked, 0);
}

} // namespace
