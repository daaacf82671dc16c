/*
 * Drives the session manager through start-up, file loads, saves and file moves over a real
 * database, and compares what it tells its neighbours with lists in the expected order. A
 * manager's first load runs whole within the call, while later ones start from the event loop, so
 * many tests do a first load and a save before the step they are about. Faults set on the file
 * manager make a database job throw, answer late or answer without a state. Signals, log messages
 * and files on disk show the rest.
 */
#include "tests/ui/SessionManagerFixture.h"

#include "tests/database/DatabaseTestSupport.h"

#include "database/migrations/DatabaseMigrator.h"
#include "model/IConsoleState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using UiTest::Fault;
using UserInterface::SessionManager;

// The notices that loadNotices() lets through by their exact text. A new fixed notice must be
// added here, or the comparisons will overlook it; notices that carry a file name are matched by
// their start instead.
const QStringList managerNotices{
    "data prepare", "engine start first", "engine start", "open autosave", "open clean", "keep autosave",
    "data load",    "engine end",         "assign",       "loaded",        "loading"};

// Every test gets its own run with a fresh session folder, so files and notices do not carry over.
class SessionManagerTest : public testing::Test
{
protected:
    // What the load told its neighbours, file jobs included, leaving out the persistence graph's own.
    QStringList loadNotices() const
    {
        // The order of the notices is kept, so comparing with a list also checks the sequence. The
        // validity check of a file is noted as well but is filtered out here, which is why a
        // refused file leaves an empty list.
        QStringList noted;
        for (const QString &notice : test.notices.all()) {
            if (managerNotices.contains(notice) || notice.startsWith("load file") ||
                notice.startsWith("save"))
                noted << notice;
        }
        return noted;
    }

    // The start-up load, then a session file holding one renamed session, saved and ready to load.
    QUrl startAndSave(const QString &name)
    {
        test.manager.loadAutosaveSession();
        // The start-up recall of the default snapshot may still run on a busy machine; a load asked
        // for meanwhile is refused, as it must be.
        test.run.settle();
        const QUrl url = QUrl::fromLocalFile(test.localFile(name));
        // The new name goes into the file, so a test can tell by it that the session came from
        // there.
        test.run.session().setName(QStringLiteral("Saved ") + name);
        test.manager.saveSessionAs(url);
        // Start-up and saving have left notices of their own; the test's list is to begin with its
        // own load.
        test.notices.clear();
        return url;
    }

    // Runs the event loop until no load is shown any more.
    bool settleLoad()
    {
        // Both signs must clear, because a load that has been asked for shows its file name and
        // the loading flag before any work is done. An abandoned clean open keeps the file name,
        // so this wait does not suit that case.
        return AppTest::settleUntil([this] {
            return !test.run.session().isSessionLoading() && test.manager.loadingSessionFilename().isEmpty();
        });
    }

    UiTest::SessionManagerRun test;
};

TEST_F(SessionManagerTest, TheStartUpLoadRunsWholeWithinTheCallInItsOrder)
{
    // Both spies stand before the call, since the whole load takes place inside it.
    QSignalSpy first(&test.manager, &SessionManager::firstSessionChanged);
    QSignalSpy channelsLoaded(&test.manager, &SessionManager::channelLoadingFinished);

    test.manager.loadAutosaveSession();

    EXPECT_FALSE(test.manager.firstSession());
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(channelsLoaded.count(), 1);
    // No event loop runs between the call and this check, so the full list proves that nothing was
    // put off. The engine is told that this is the first load.
    EXPECT_EQ(loadNotices(), (QStringList{"loading", "data prepare", "engine start first", "open autosave",
                                          "data load", "engine end", "assign", "loaded"}));
    EXPECT_FALSE(test.run.session().isSessionLoading());
    EXPECT_TRUE(test.manager.untitledSession());
}

TEST_F(SessionManagerTest, ALaterFileLoadRunsFiftyMillisecondsLaterAndSetsTheFullUrl)
{
    // A copy: the stored URL of the saved file is not the one loaded.
    const QUrl saved = startAndSave(QStringLiteral("Saved.session"));
    ASSERT_TRUE(QFile::copy(saved.toLocalFile(), test.localFile("Later load.session")));
    const QUrl url = QUrl::fromLocalFile(test.localFile("Later load.session"));
    QSignalSpy urlChanged(&test.manager, &SessionManager::sessionFileUrlChanged);

    // Started before the request, so the measured time cannot come out shorter than the delay
    // itself.
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    test.manager.loadSessionFrom(url);

    EXPECT_EQ(test.manager.loadingSessionFilename(), "Later load.session");
    EXPECT_TRUE(test.run.session().isSessionLoading());
    // Only the loading state has been announced; the work waits for the event loop.
    EXPECT_EQ(loadNotices(), (QStringList{"loading"}));
    ASSERT_TRUE(AppTest::settleUntil([this] { return loadNotices().contains("data prepare"); }));
    // Five milliseconds below the nominal 50, because Qt's coarse timers may fire slightly early.
    EXPECT_GE(sinceAsked.elapsed(), 45);
    ASSERT_TRUE(settleLoad());

    // The same steps as at start-up, but with the plain engine notice and the file job in place of
    // the autosave.
    EXPECT_EQ(loadNotices(),
              (QStringList{"loading", "data prepare", "engine start", "load file " + url.toLocalFile(),
                           "data load", "engine end", "assign", "loaded"}));
    // The file still holds the URL it was saved under, so the manager must have put the URL of the
    // copy in its place.
    EXPECT_EQ(test.run.session().fileUrl(), url.toString());
    EXPECT_EQ(test.manager.sessionFileName(), "Later load.session");
    EXPECT_EQ(test.manager.sessionFolder(), QUrl::fromLocalFile(QDir::homePath() + "/"));
    // The saved name was made from the first file's name, so it proves that the content of the
    // copy was read.
    EXPECT_EQ(test.run.session().name(), "Saved Saved.session");
    EXPECT_GE(urlChanged.count(), 1);
    EXPECT_TRUE(test.manager.loadingSessionFilename().isEmpty());
}

TEST_F(SessionManagerTest, AFileAsTheFirstLoadKeepsTheUrlItWasStoredWith)
{
    const QUrl url = startAndSave(QStringLiteral("First.session"));
    const QString copy = test.localFile("First copy.session");
    ASSERT_TRUE(QFile::copy(url.toLocalFile(), copy));
    // The first run's database thread has to end before a second run works in the same folder.
    test.run.worker.stop();
    test.run.worker.wait();
    // False keeps the prepared folder. The new manager has not loaded anything yet, so its next
    // load counts as the first.
    UiTest::SessionManagerRun fresh(false);

    fresh.manager.loadSessionFrom(QUrl::fromLocalFile(copy));

    EXPECT_FALSE(fresh.manager.firstSession());
    // The stored URL of First.session stays, although First copy.session was opened. A later load
    // would set the URL of the copy.
    EXPECT_EQ(fresh.run.session().fileUrl(), url.toString());
    EXPECT_EQ(fresh.run.session().name(), "Saved First.session");
}

TEST_F(SessionManagerTest, ARefusedFileChangesNothing)
{
    const QUrl saved = startAndSave(QStringLiteral("Kept.session"));
    const QString newer = test.localFile("Newer.session");
    ASSERT_TRUE(QFile::copy(saved.toLocalFile(), newer));
    {
        // The block closes the connection before the manager looks at the file.
        Orvenna::Database::SqLiteConnection file(newer.toStdString());
        // A version far above the program's own makes the file one of a newer program.
        file.setUserVersion(100);
    }
    QSignalSpy refused(&test.manager, &SessionManager::unableLoadInvalidSessionFile);

    test.manager.loadSessionFrom(QUrl::fromLocalFile(newer));
    // An invalid URL is dropped without a signal, so three calls give two refusals.
    test.manager.loadSessionFrom(QUrl(QStringLiteral("http://[invalid")));
    // Only local files reach the database.
    test.manager.loadSessionFrom(QUrl(QStringLiteral("http://host/Remote.session")));
    QCoreApplication::processEvents();

    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(1).at(1).toString(), "Remote.session");
    // False tells the listener that the present session stays and no new one took its place.
    EXPECT_EQ(refused.first().at(0).toBool(), false);
    EXPECT_EQ(refused.first().at(1).toString(), "Newer.session");
    EXPECT_EQ(test.run.session().fileUrl(), saved.toString());
    EXPECT_FALSE(test.run.session().isSessionLoading());
    EXPECT_TRUE(test.manager.loadingSessionFilename().isEmpty());
}

TEST_F(SessionManagerTest, FilesThatAreNoSessionAreRefusedBeforeTheLoadAndTheSessionStays)
{
    const QUrl saved = startAndSave(QStringLiteral("Open.session"));
    // Taken from a real session, so the cut file begins like a proper one and breaks off halfway.
    const QByteArray bytes = DatabaseTest::bytesOf(saved.toLocalFile());
    // The file is closed when the function returns, so its content is on disk before the URL is
    // used.
    const auto write = [this](const QString &name, const QByteArray &content) {
        QFile file(test.localFile(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return QUrl::fromLocalFile(file.fileName());
    };
    const struct
    {
        const char *name;
        // A function rather than a URL, so each file is written in its own pass of the loop.
        std::function<QUrl()> make;
    } files[] = {
        {"notes.session", [&] { return write("notes.session", "Monitor mixes for the band.\n"); }},
        {"empty.session", [&] { return write("empty.session", QByteArray()); }},
        {"cut.session", [&] { return write("cut.session", bytes.left(bytes.size() / 2)); }},
        {"other.session",
         [&] {
             // A zero-length file is a valid empty SQLite database. It is then given a table that
             // has nothing to do with sessions.
             const QUrl url = write("other.session", QByteArray());
             Orvenna::Database::SqLiteConnection file(url.toLocalFile().toStdString());
             file.exec("CREATE TABLE Contacts (id INTEGER PRIMARY KEY, name TEXT)");
             file.setUserVersion(99);
             return url;
         }},
    };
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        const QUrl url = file.make();
        // A new spy in each pass keeps the expected count at one.
        QSignalSpy refused(&test.manager, &SessionManager::unableLoadInvalidSessionFile);
        test.notices.clear();

        test.manager.loadSessionFrom(url);
        // Longer than the 50 milliseconds a later load waits, so one started by mistake would show
        // in the checks below.
        QTest::qWait(100);

        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.first().at(0).toBool(), false);
        EXPECT_EQ(refused.first().at(1).toString(), file.name);
        EXPECT_EQ(loadNotices(), QStringList());
        EXPECT_EQ(test.run.session().fileUrl(), saved.toString());
        EXPECT_EQ(test.run.session().name(), "Saved Open.session");
        EXPECT_FALSE(test.run.session().isSessionLoading());
    }
}

TEST_F(SessionManagerTest, ALoadBrokenOffByAnExceptionIsReportedAndTheNextLoadRuns)
{
    const QUrl url = startAndSave(QStringLiteral("Broken off.session"));
    QSignalSpy unrecoverable(&test.manager, &SessionManager::unrecoverableLoadFailure);
    // Thrown as the console data starts to load, after the file itself has been opened without
    // trouble.
    test.dataLoader->beforeLoad = [] { throw std::runtime_error("out of memory"); };

    test.manager.loadSessionFrom(url);
    // The load must end properly in spite of the exception: the loading flag and the file name
    // both have to clear.
    ASSERT_TRUE(settleLoad());

    EXPECT_EQ(unrecoverable.count(), 1);
    EXPECT_TRUE(test.log.has(QtCriticalMsg, {"Unable to load session. The exception was:", "out of memory"}));
    EXPECT_FALSE(test.run.session().isSessionLoading());

    test.dataLoader->beforeLoad = nullptr;
    test.manager.loadSessionFrom(url);
    // Makes sure the second load has begun; otherwise the wait after it could succeed at once on
    // an idle manager.
    ASSERT_TRUE(AppTest::settleUntil([this] { return test.run.session().isSessionLoading(); }));
    ASSERT_TRUE(settleLoad());
    // Still one, so the second load did not fail.
    EXPECT_EQ(unrecoverable.count(), 1);
    EXPECT_EQ(test.run.session().fileUrl(), url.toString());
}

TEST_F(SessionManagerTest, AFileThatCannotBeOpenedIsReplacedByACleanSessionKeepingTheAutosave)
{
    const QUrl url = startAndSave(QStringLiteral("Broken.session"));
    // The key is the job name the fixture passes on. The real job is not run, so the file itself
    // stays sound.
    test.files.faults["load file"] = {Fault::Throw, "Session migration failed.", 0};
    // Signals of two objects go into one list, since their order relative to each other is what
    // matters.
    std::vector<QString> order;
    QObject::connect(&test.run.session(), &OrvennaCore::ISession::sessionLoadingStateChanged,
                     [&](bool loading) { order.push_back(loading ? "loading" : "loaded"); });
    QObject::connect(&test.manager, &SessionManager::unableLoadInvalidSessionFile,
                     [&](bool newSession, const QString &name) {
                         order.push_back(QStringLiteral("unable %1 %2").arg(newSession).arg(name));
                     });

    test.manager.loadSessionFrom(url);
    ASSERT_TRUE(settleLoad());

    // The report comes after the load has ended, so a listener finds the clean session in place.
    // The 1 says that a new session replaced the old one.
    EXPECT_EQ(order, (std::vector<QString>{"loading", "loaded", "unable 1 Broken.session"}));
    EXPECT_TRUE(test.manager.untitledSession());
    // The autosave is put aside before the clean session is opened, and only then is the data
    // loaded.
    EXPECT_THAT(loadNotices().join(",").toStdString(),
                testing::HasSubstr("keep autosave,open clean,data load"));
    EXPECT_TRUE(test.log.has(QtWarningMsg, {"Unable to open session ", url.toLocalFile().toStdString(),
                                            " The exception was:", "Session migration failed."}));
    EXPECT_TRUE(test.log.has(QtWarningMsg, {"The previous autosave session was kept as", "kept-autosave-"}));
    const QStringList kept = QDir(Orvenna::Database::SqlWorker::sessionDirectory())
                                 .entryList({QStringLiteral("kept-autosave-*.session")}, QDir::Files);
    EXPECT_EQ(kept.size(), 1);
}

TEST_F(SessionManagerTest, AnAutosaveOfANewerVersionIsKeptUnchangedAndACleanSessionLoaded)
{
    // The previous run left an autosave this program cannot migrate.
    const QString autosave = Orvenna::Database::SqlWorker::autosaveFilePath();
    // The worker must have let go of the autosave before it is removed and built anew.
    test.run.worker.stop();
    test.run.worker.wait();
    QFile::remove(autosave);
    {
        Orvenna::Database::SqLiteConnection file(autosave.toStdString());
        file.exec("CREATE TABLE Future (id INTEGER PRIMARY KEY)");
        // Like the newer session file above, the version lies beyond what the program can migrate.
        file.setUserVersion(100);
    }
    // Read after the connection has closed, so these are the final bytes to compare with.
    const QByteArray bytes = DatabaseTest::bytesOf(autosave);
    UiTest::SessionManagerRun later(false);
    QSignalSpy refused(&later.manager, &SessionManager::unableLoadInvalidSessionFile);

    // The first load of this run, so it is finished when the call returns and needs no wait.
    later.manager.loadAutosaveSession();

    EXPECT_TRUE(later.log.has(QtWarningMsg, {"Unable to open autosave session.", " The exception was:"}));
    ASSERT_EQ(refused.count(), 1);
    // True stands for a new session taking over. The name is empty because nobody chose a file.
    EXPECT_EQ(refused.first().at(0).toBool(), true);
    EXPECT_EQ(refused.first().at(1).toString(), QString());
    EXPECT_TRUE(later.manager.untitledSession());
    const QDir sessions(Orvenna::Database::SqlWorker::sessionDirectory());
    const QStringList kept = sessions.entryList({QStringLiteral("kept-autosave-*.session")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    // The autosave was set aside under another name with its content unchanged, byte for byte.
    EXPECT_EQ(DatabaseTest::bytesOf(sessions.filePath(kept.first())), bytes);
}

TEST_F(SessionManagerTest, AFailedCleanOpenAbandonsTheLoadKeepingItsUrlAndTheFirstSessionFlag)
{
    struct Case
    {
        const char *what;
        // Which job fails and how, keyed by the job's name. Jobs left out run for real.
        std::map<QString, Fault> faults;
    };
    // The file always fails to load, so the manager falls back to a clean session and fails there
    // too. In the third case the clean open has no fault: being unable to keep the autosave is
    // enough to give up.
    const std::vector<Case> cases{
        {"clean open throws",
         {{"load file", {Fault::Throw, "no file", 0}}, {"open clean", {Fault::Throw, "no disk", 0}}}},
        {"no state", {{"load file", {Fault::NoState, "", 0}}, {"open clean", {Fault::NoState, "", 0}}}},
        {"keeping fails",
         {{"load file", {Fault::Throw, "no file", 0}}, {"keep autosave", {Fault::Throw, "busy", 0}}}},
    };
    for (const Case &failure : cases) {
        SCOPED_TRACE(failure.what);
        // A new run for each case, because the flag for the first session is one of the things
        // checked.
        UiTest::SessionManagerRun fresh;
        const QString file = fresh.localFile("Any.session");
        {
            Orvenna::Database::SqlWorker::autosaveFilePath();
            // A file the validity test accepts; its load fails as the case says.
            Orvenna::Database::SqLiteConnection made(file.toStdString());
            // These two tables and the current version are enough to pass the validity check, so
            // the failure comes from the load and not from a refusal.
            made.exec("CREATE TABLE Session (id INTEGER PRIMARY KEY)");
            made.exec("CREATE TABLE Snapshot (id INTEGER PRIMARY KEY)");
            made.setUserVersion(Orvenna::Database::DatabaseMigrator().newestVersion());
        }
        fresh.files.faults = failure.faults;
        QSignalSpy unrecoverable(&fresh.manager, &SessionManager::unrecoverableLoadFailure);
        QSignalSpy first(&fresh.manager, &SessionManager::firstSessionChanged);

        // As the first load of its run it is over when the call returns, failure included.
        fresh.manager.loadSessionFrom(QUrl::fromLocalFile(file));

        EXPECT_EQ(unrecoverable.count(), 1);
        // The flag was not touched, so the next attempt still counts as the first load.
        EXPECT_EQ(first.count(), 0);
        EXPECT_TRUE(fresh.manager.firstSession());
        // The name stays after an abandoned load, unlike after one that falls back to a clean
        // session.
        EXPECT_EQ(fresh.manager.loadingSessionFilename(), "Any.session");
        EXPECT_FALSE(fresh.run.session().isSessionLoading());
        EXPECT_TRUE(fresh.log.has(QtWarningMsg, {"Unable to load clean session.", " The exception was:"}));
        // The failure comes before the console's data is reached, so nothing was loaded halfway.
        EXPECT_FALSE(fresh.notices.all().contains("data load"));
        // Nothing was deleted on the way.
        EXPECT_TRUE(QFile::exists(file));
    }
}

TEST_F(SessionManagerTest, NoLoadStartsWhileASnapshotLoads)
{
    const QUrl url = startAndSave(QStringLiteral("Snapshot.session"));
    // Stands for a recall in progress. The matching end comes before the checks, so a failed check
    // cannot leave it open.
    test.run.session().consoleState()->beginSnapshotLoad();

    test.manager.loadCleanSession();
    test.manager.loadSessionFrom(url);
    // Outlasts the 50 millisecond delay, so a load that had only been queued would be noticed.
    QTest::qWait(80);

    test.run.session().consoleState()->endSnapshotLoad();
    // One warning for each of the two load calls.
    EXPECT_EQ(test.log.count(QtWarningMsg, {"Can't load a new session while snapshot is loaded"}), 2);
    EXPECT_FALSE(test.run.session().isSessionLoading());
    EXPECT_TRUE(loadNotices().isEmpty());
}

TEST_F(SessionManagerTest, LoadsAndSavesAskedForWhileALoadRunsAreRefused)
{
    const QUrl url = startAndSave(QStringLiteral("Busy.session"));
    // The load starts after about 50 milliseconds and its file job is then held for 300. The timer
    // below fires at 150, well inside that time.
    test.files.faults["load file"] = {Fault::Late, "", 300};
    QSignalSpy saved(&test.manager, &SessionManager::sessionSaved);
    int served = 0;
    // Served by the load's own event passes while the file job is held; it ends with the test.
    QObject context;
    QTimer::singleShot(150, &context, [&] {
        ++served;
        // Two loads and two saves are refused with the same message. Starting a load that was not
        // prepared gives another one.
        test.manager.loadCleanSession();
        test.manager.loadSessionFrom(url);
        test.manager.saveSession();
        test.manager.saveSessionAs(QUrl::fromLocalFile(test.localFile("Other.session")));
        test.manager.startSessionLoading();
    });

    test.manager.loadSessionFrom(url);
    ASSERT_TRUE(settleLoad());

    // Shows that the timer was served; without it the refusals would not have been tried at all.
    EXPECT_EQ(served, 1);
    EXPECT_EQ(test.log.count(QtWarningMsg, {"refused: a session load is under way."}), 4);
    EXPECT_TRUE(test.log.has(QtWarningMsg, {"No session load is prepared."}));
    EXPECT_EQ(saved.count(), 0);
    EXPECT_FALSE(QFile::exists(test.localFile("Other.session")));
    // Only the load that was under way reached the console's data.
    EXPECT_EQ(test.notices.all().count("data load"), 1);
    EXPECT_EQ(test.run.session().fileUrl(), url.toString());
}

// A GPI trigger or a plug-in reaches the GUI thread as a queued call, served by the load's own event
// passes; a quit ends the program's loop only once the load is whole.
TEST_F(SessionManagerTest, RecallsAskedForWhileALoadRunsAreRefusedAndAQuitWaitsForItsEnd)
{
    const QUrl url = startAndSave(QStringLiteral("Served.session"));
    OrvennaCore::SnapshotManager &snapshots = *test.run.manager;
    // Plays the part of the program's main loop, which the quit below is meant to end.
    QEventLoop program;
    bool loadingWhenServed = false;
    QObject context;
    // Called when a job is asked for, so the recalls are queued just before the file is opened.
    test.files.asked = [&](const QString &job) {
        if (job != "load file")
            return;
        // With no delay the call still waits for the next event pass, which comes while the
        // manager waits for its file job.
        QTimer::singleShot(0, &context, [&] {
            loadingWhenServed = test.run.session().isSessionLoading();
            snapshots.loadSnapshot(1);
            snapshots.loadNextSnapshot();
            snapshots.loadPreviousSnapshot();
            program.quit();
        });
    };

    test.manager.loadSessionFrom(url);
    // A later load begins only inside this loop. The loop returns through the quit queued above,
    // and the checks below find the load complete by then.
    program.exec();

    EXPECT_TRUE(loadingWhenServed);
    EXPECT_FALSE(test.run.session().isSessionLoading());
    EXPECT_TRUE(test.manager.loadingSessionFilename().isEmpty());
    EXPECT_EQ(test.notices.all().count("data load"), 1);
    // One refusal for each of the three recalls.
    EXPECT_EQ(test.log.count(QtWarningMsg, {"Snapshot recall refused: a session load is under way."}), 3);
}

TEST_F(SessionManagerTest, SavingReportsSuccessOrTheFailure)
{
    test.manager.loadAutosaveSession();
    QSignalSpy saved(&test.manager, &SessionManager::sessionSaved);

    test.manager.saveSessionAs(QUrl::fromLocalFile(test.localFile("Show.session")));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(QFile::exists(test.localFile("Show.session")));

    // Only the save job is made to fail, so the file written above stays as it is.
    test.files.faults["save"] = {Fault::Throw, "Unable to save session. Can't delete existing file.", 0};
    test.manager.saveSession();
    // A failed save must not be announced as saved; the count stays where the first one left it.
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(test.log.has(QtCriticalMsg,
                             {"Unable to save session. The exception was:", "Can't delete existing file."}));

    // An empty URL makes the session untitled before it is saved, which the database refuses.
    test.files.faults.clear();
    test.manager.saveSessionAs(QUrl());
    EXPECT_TRUE(test.manager.untitledSession());
    EXPECT_EQ(saved.count(), 1);
}

TEST_F(SessionManagerTest, InvalidUrlsChangeNothing)
{
    test.manager.loadAutosaveSession();
    const QUrl valid = QUrl::fromLocalFile(test.localFile("Named.session"));
    // A known good URL first, so that any change by the invalid one can be seen.
    ASSERT_TRUE(test.manager.updateSessionFileUrl(valid));
    const QUrl invalid(QStringLiteral("http://[invalid"));
    ASSERT_FALSE(invalid.isValid());

    EXPECT_FALSE(test.manager.updateSessionFileUrl(invalid));
    test.manager.saveSessionAs(invalid);
    test.manager.loadSessionFrom(invalid);
    // Gives a wrongly queued load the time to start before the state is compared.
    QTest::qWait(80);

    EXPECT_EQ(test.manager.sessionFileUrl(), valid);
    EXPECT_FALSE(test.manager.untitledSession());
    // The space matters: a save is noted with its file name after it, while "open autosave" would
    // match without the space.
    EXPECT_FALSE(test.notices.all().join(",").contains("save "));
    // An empty URL is accepted and makes the session untitled, although Qt does not call it valid
    // either.
    EXPECT_TRUE(test.manager.updateSessionFileUrl(QUrl()));
    EXPECT_TRUE(test.manager.untitledSession());
}

TEST_F(SessionManagerTest, OnlyPathsInsideTheHomeFolderAreLocal)
{
    const QString home = QDir::homePath();
    // The folder exists, so the paths that climb out of it with two dots lead through a real
    // place.
    QDir(home).mkpath(QStringLiteral("shows"));
    // Looking for the home path as plain text is not enough. It may stand in the middle of a
    // longer path, or begin the name of a neighbour such as the one ending in -other. From shows,
    // two steps up lead above the home folder. Empty and invalid URLs count as local.
    const struct
    {
        QUrl url;
        bool local;
    } cases[] = {
        {QUrl(), true},
        {QUrl(QStringLiteral("http://[invalid")), true},
        {QUrl::fromLocalFile(home + "/shows/a.session"), true},
        {QUrl::fromLocalFile(home + "/shows/../shows/b.session"), true},
        {QUrl::fromLocalFile("/media/x" + home + "/a.session"), false},
        {QUrl::fromLocalFile(home + "-other/a.session"), false},
        {QUrl::fromLocalFile(home + "/shows/../../a.session"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(test.manager.isLocalFile(c.url), c.local) << c.url.toString().toStdString();
}

TEST_F(SessionManagerTest, MovingASessionFileReplacesOnlyAnotherRegularFile)
{
    const auto write = [](const QString &path, const QByteArray &bytes) {
        // Closed at the end of the function, so the bytes are on disk before the manager reads
        // them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString source = test.localFile("Source.session");
    const QString target = test.localFile("Target.session");
    write(source, "source bytes");
    write(target, "old target");
    const QString folder = test.localFile("Folder.session");
    // A folder with the name of a session file, to show that the kind of the target is tested and
    // not its ending.
    QDir().mkpath(folder);
    const QString autosave = Orvenna::Database::SqlWorker::autosaveFilePath();
    const QByteArray autosaveBytes = DatabaseTest::bytesOf(autosave);

    EXPECT_TRUE(test.manager.moveSessionFile(QUrl::fromLocalFile(source), QUrl::fromLocalFile(target)));
    EXPECT_EQ(DatabaseTest::bytesOf(target), "source bytes");
    // The source is still there after a successful call: its content is copied, not taken away.
    EXPECT_EQ(DatabaseTest::bytesOf(source), "source bytes");

    // Every pair must be refused with all files left as they were. The first needs the paths
    // resolved before comparing, as sub/../Source.session and Source.session are the same file.
    const struct
    {
        const char *what;
        QUrl from;
        QUrl to;
    } refusals[] = {
        {"onto itself, spelt otherwise", QUrl::fromLocalFile(source),
         QUrl::fromLocalFile(test.localFile("sub/../Source.session"))},
        {"onto the autosave", QUrl::fromLocalFile(source), QUrl::fromLocalFile(autosave)},
        {"from the autosave", QUrl::fromLocalFile(autosave), QUrl::fromLocalFile(target)},
        {"onto a folder", QUrl::fromLocalFile(source), QUrl::fromLocalFile(folder)},
        {"from nothing", QUrl::fromLocalFile(test.localFile("Missing.session")), QUrl::fromLocalFile(target)},
        {"to no local file", QUrl::fromLocalFile(source), QUrl(QStringLiteral("http://host/x.session"))},
        {"into a missing folder", QUrl::fromLocalFile(source),
         QUrl::fromLocalFile(test.localFile("missing/x.session"))},
        {"from an invalid URL", QUrl(QStringLiteral("http://[invalid")), QUrl::fromLocalFile(target)},
    };
    // The successful call above has changed the target; its old content is put back so that any
    // overwriting shows.
    write(target, "old target");
    // Without this folder the path through sub would not lead back to the source.
    QDir().mkpath(test.localFile("sub"));
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        EXPECT_FALSE(test.manager.moveSessionFile(refusal.from, refusal.to));
        EXPECT_EQ(DatabaseTest::bytesOf(source), "source bytes");
        EXPECT_EQ(DatabaseTest::bytesOf(target), "old target");
        // The autosave is compared as well, since two of the pairs name it.
        EXPECT_EQ(DatabaseTest::bytesOf(autosave), autosaveBytes);
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    // Seven of the eight refusals give this warning.
    EXPECT_EQ(test.log.count(QtWarningMsg, {"Unable to copy session file"}), 7);
}

} // namespace
