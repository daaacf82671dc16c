// Saves of two processes: one killed in the middle of a save, one saving while the other
// cleans the same folder. The other process is the save helper, a real worker of its own.

#include "tests/database/WorkerTestSupport.h"

#include "database/SaveLeftovers.h"
#include "database/sqlite/SqLiteConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace Orvenna::Database;
using namespace DatabaseTest;

// The temporary copies of a save (without their journals and locks) in the folder.
QStringList copiesIn(const QString &folder)
{
    // Hidden files are listed too, since entryList leaves them out by default. A journal or a lock
    // on its own does not show that a copy exists, so neither is counted.
    QStringList copies;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (SaveLeftovers::isLeftover(name) && !name.endsWith(QStringLiteral("-journal")) &&
            !name.endsWith(QStringLiteral(".lock")))
            copies << name;
    }
    return copies;
}

// Wider than copiesIn: journals and locks count as well, which makes it the right check for a
// folder that must be left with nothing.
QStringList leftoversIn(const QString &folder)
{
    QStringList leftovers;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (SaveLeftovers::isLeftover(name))
            leftovers << name;
    }
    return leftovers;
}

// An autosave file in the current session folder that takes a while to copy (32 MB).
void makeLargeAutosave()
{
    TestWorker worker(false);
    worker.start();
    worker.openSession(false).get();
    worker
        .onDatabaseThread([](SqLiteConnection *connection) {
            // The recursion starts at 1 and stops at 4096, giving 4096 rows of 8192 bytes, or
            // 33554432 bytes. The size gives the tests time to see the temporary copy while the
            // save is still running.
            connection->exec("CREATE TABLE Filler (bytes BLOB);"
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4096)"
                             " INSERT INTO Filler SELECT randomblob(8192) FROM n;");
        })
        .get();
}

// The helper saving into the target, started with the environment of this moment.
std::unique_ptr<QProcess> startSaving(const QString &target)
{
    // The child process inherits the environment, so the session directory set up last before this
    // call is the one it works in. Only the error channel is forwarded; standard output stays
    // readable for the caller.
    auto helper = std::make_unique<QProcess>();
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper->start(QStringLiteral(SESSION_SAVE_HELPER), {target, QCoreApplication::applicationName()});
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(helper->waitForStarted(30000));
    return helper;
}

struct KilledSaveCase
{
    const char *name;
    // What runs after the kill, in the same session folder: it must clean up.
    std::function<void(const QString &link)> next;
};

void PrintTo(const KilledSaveCase &example, std::ostream *out)
{
    *out << example.name;
}

class KilledSaveThroughALinkTest : public testing::TestWithParam<KilledSaveCase>
{
};

// Saves through a link in one folder to a file in another, kills the helper while its copy lies
// beside the real file, and lets the case's next step clean up. Both folders must then be free of
// leftovers.
TEST_P(KilledSaveThroughALinkTest, LeavesNothingInTheFolderOfTheLinkedFile)
{
    // Has to exist before the autosave is made, which goes into the session folder current at that
    // time.
    TemporarySessionDirectory directory;
    makeLargeAutosave();
    const QString shows = directory.filePath(QStringLiteral("shows"));
    const QString elsewhere = directory.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(shows);
    QDir().mkpath(elsewhere);
    const QString real = QDir(elsewhere).filePath(QStringLiteral("show.session"));
    const QString link = QDir(shows).filePath(QStringLiteral("show.session"));
    {
        // The link needs an existing file to point to; an empty one is enough. The block closes it
        // before the helper starts.
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(real, link));

    const auto helper = startSaving(link);
    // A visible copy proves that the save has begun. It is looked for in the folder of the real
    // file, not in that of the link.
    ASSERT_TRUE(waitUntil([&] { return !copiesIn(elsewhere).isEmpty(); }, std::chrono::seconds(60)));
    ::kill(static_cast<pid_t>(helper->processId()), SIGKILL);
    // Waits until the killed process is really gone, so that it cannot hold a file or a lock while
    // the next step cleans.
    ASSERT_TRUE(helper->waitForFinished(30000));
    // If the save had finished before the kill there would be nothing to clean, and the checks
    // below would pass without testing anything.
    ASSERT_FALSE(leftoversIn(elsewhere).isEmpty()) << "the kill came after the save";

    GetParam().next(link);
    EXPECT_EQ(leftoversIn(elsewhere).join(", ").toStdString(), "");
    EXPECT_EQ(leftoversIn(shows).join(", ").toStdString(), "");
    // The later save must write to the file behind the link and not put a plain file in the link's
    // place.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// In the first case constructing a worker, without starting it, has to be enough to clean up. The
// second removes the record first, which leaves the work to the save.
INSTANTIATE_TEST_SUITE_P(
    SaveAcrossProcesses, KilledSaveThroughALinkTest,
    testing::Values(KilledSaveCase{"TheNextStart", [](const QString &) { TestWorker next(false); }},
                    KilledSaveCase{"TheNextSaveIntoTheLink",
                                   [](const QString &link) {
                                       // Only the save may clean: the start finds no record.
                                       QFile::remove(SqlWorker::saveRecordPath());
                                       TestWorker next(false);
                                       next.start();
                                       next.openSession(false).get();
                                       next.saveSession(QUrl::fromLocalFile(link)).get();
                                   }}),
    [](const testing::TestParamInfo<KilledSaveCase> &info) { return std::string(info.param.name); });

struct SharedFolderCase
{
    const char *name;
    // Cleans the shared folder while the helper's copy is there.
    std::function<void(const QString &folder)> cleanUp;
};

void PrintTo(const SharedFolderCase &example, std::ostream *out)
{
    *out << example.name;
}

class SharedShowFolderTest : public testing::TestWithParam<SharedFolderCase>
{
};

TEST_P(SharedShowFolderTest, ACleanUpLeavesTheCopyOfASaveUnderWay)
{
    // The order of these declarations matters. The helper starts while "theirs" is the session
    // directory, and "mine" takes over for the clean-ups of this process. The two processes then
    // share only the folder they save into.
    QTemporaryDir shared;
    TemporarySessionDirectory theirs;
    makeLargeAutosave();
    const auto helper = startSaving(QDir(shared.path()).filePath(QStringLiteral("theirs.session")));
    TemporarySessionDirectory mine;

    int overlapping = 0;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(waitUntil([&] { return !copiesIn(shared.path()).isEmpty(); }, std::chrono::seconds(60)))
            << "round " << round;
        EXPECT_NO_THROW(GetParam().cleanUp(shared.path())) << "round " << round;
        // Counts a round only if a copy is still there after the clean-up. An empty folder is no
        // failure in itself, as the helper may just have finished a save; a save that was damaged
        // has to show in the helper's own report.
        overlapping += copiesIn(shared.path()).isEmpty() ? 0 : 1;
    }
    // The helper goes on saving until this file appears in the folder, which is what lets the loop
    // above meet a copy in each round.
    QFile stop(QDir(shared.path()).filePath(QStringLiteral("stop")));
    ASSERT_TRUE(stop.open(QIODevice::WriteOnly));
    stop.close();
    ASSERT_TRUE(helper->waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(helper->readAllStandardOutput());
    EXPECT_EQ(helper->exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("failed"))) << output.toStdString();
    // Without at least one overlap the test would have shown nothing about a save under way.
    EXPECT_GT(overlapping, 0) << "no clean-up fell inside one of their saves";
}

INSTANTIATE_TEST_SUITE_P(
    SaveAcrossProcesses, SharedShowFolderTest,
    testing::Values(
        SharedFolderCase{
            "ASaveIntoTheFolder",
            [](const QString &folder) {
                TestWorker worker(false);
                worker.start();
                worker.openSession(false).get();
                worker.saveSession(QUrl::fromLocalFile(QDir(folder).filePath("mine.session"))).get();
            }},
        SharedFolderCase{"AStartWhoseRecordListsTheFolder",
                         [](const QString &folder) {
                             // Enters the shared folder in this process's record, as a save that
                             // never finished would have done. The worker constructed next finds
                             // the entry and has a reason to clean there.
                             SaveLeftovers(SqlWorker::saveRecordPath()).saveStarting(folder);
                             TestWorker worker(false);
                         }}),
    [](const testing::TestParamInfo<SharedFolderCase> &info) { return std::string(info.param.name); });

} // namespace
