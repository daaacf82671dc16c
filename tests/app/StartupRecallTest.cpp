#include "tests/app/ProgramRun.h"

#include "model/records/ISnapshotDataList.h"
#include "recall/snapshots/SnapshotUndoStack.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;

// Where the last line holding the text is in the log, or -1.
int lastLineOf(const DatabaseTest::LogCapture &log, const std::string &text)
{
    const auto lines = log.lines();
    for (std::size_t index = lines.size(); index-- > 0;) {
        if (lines[index].text.find(text) != std::string::npos)
            return int(index);
    }
    return -1;
}

class StartupRecallTest : public testing::Test
{
protected:
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
};

TEST_F(StartupRecallTest, ANewSessionRecallsItsFirstSnapshotOnceAndItsListenersHearItOnce)
{
    DatabaseTest::LogCapture log;
    ProgramRun run(notices);
    QSignalSpy started(run.manager, &OrvennaCore::ISnapshotManager::snapshotLoadStarted);
    QSignalSpy loaded(run.manager, &OrvennaCore::ISnapshotManager::snapshotLoaded);
    run.loadSession();

    EXPECT_EQ(log.count(QtDebugMsg, {"Loaded snapshot", "\"Snapshot 1\"", "in"}), 1);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded[0].at(0).toInt(), 1);
    // The crossfade manager starts on the one and stops on the other.
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(AppTest::settleUntil([&run] { return !run.fading(); }));
    EXPECT_EQ(run.session().snapshotDataList()->count(), 1);
    EXPECT_EQ(run.manager->currentSnapshotNumber(), 1);
    // One recall leaves nothing to undo.
    auto *undo = qobject_cast<OrvennaCore::SnapshotUndoStack *>(run.manager->snapshotUndoStack());
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->canUndoSnapshot());
    EXPECT_FALSE(run.session().isSessionLoading());
}

TEST_F(StartupRecallTest, TheLoadEndsAfterItsRecallWhenTheRecallWaitsForAThread)
{
    DatabaseTest::LogCapture log;
    ProgramRun run(notices);
    QThreadPool *const pool = QThreadPool::globalInstance();
    pool->waitForDone();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    // The pool's one thread stays busy until the GUI thread serves events after the load's data part,
    // so the recall has not begun when the load first looks for it.
    std::atomic<bool> release{false};
    QObject *const application = &run.application;
    pool->start([&log, &release, application] {
        while (log.count(QtDebugMsg, {"Loaded new/unsaved session in"}) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QMetaObject::invokeMethod(
            application, [&release] { release = true; }, Qt::QueuedConnection);
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    run.loadSession();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);

    const int lastRecall = lastLineOf(log, "Loaded snapshot");
    ASSERT_GE(lastRecall, 0);
    EXPECT_LT(lastRecall, lastLineOf(log, "Session has number of snapshots:"))
        << "the load ended before its recall";
}

} // namespace
