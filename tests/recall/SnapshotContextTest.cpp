#include "tests/recall/RecallTestRecords.h"

#include "assembly/snapshots/SnapshotContextFactory.h"
#include "recall/mapping/RecallMakers.h"
#include "recall/snapshots/SessionWideSnapshotContext.h"
#include "recall/snapshots/SnapshotContext.h"
#include "recall/snapshots/SnapshotLoadState.h"
#include "recall/snapshots/SnapshotState.h"
#include "recall/snapshots/SnapshotUndoStack.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using OrvennaCore::ISnapshotContext;
using OrvennaCore::SessionWideSnapshotContext;
using OrvennaCore::SnapshotContext;
using OrvennaCore::SnapshotContextSignals;
using RecallTest::SnapshotRecord;

TEST(SessionWideSnapshotContextTest, ReportsTheReservedSnapshotWithoutRecord)
{
    SessionWideSnapshotContext context;
    EXPECT_EQ(context.id(), 9999u);
    EXPECT_EQ(context.number(), 65534);
    EXPECT_EQ(context.name(), "Session");
    EXPECT_TRUE(context.data().expired());
    EXPECT_EQ(context.contextObject(), &context);

    QSignalSpy loading(&context, &SnapshotContextSignals::loadingSnapshot);
    QSignalSpy saving(&context, &SnapshotContextSignals::savingSnapshot);
    context.beginLoad(false);
    EXPECT_TRUE(context.isLoading());
    EXPECT_EQ(loading.count(), 1);
    context.cancelLoad();
    EXPECT_FALSE(context.isLoading());
    context.save();
    context.markUnsaved();
    EXPECT_EQ(saving.count(), 0);
}

TEST(SnapshotContextTest, FollowsItsRecordAndMarksItsUnsavedFlag)
{
    auto record = std::make_shared<SnapshotRecord>(41, 3, "Verse");
    SnapshotContext context(record);
    EXPECT_EQ(context.id(), 41u);
    EXPECT_EQ(context.number(), 3);
    EXPECT_EQ(context.name(), "Verse");
    EXPECT_EQ(context.data().lock(), record);

    record->setNumber(2);
    EXPECT_EQ(context.number(), 2);

    context.markUnsaved();
    EXPECT_TRUE(record->hasUnsavedChanges());

    QSignalSpy saving(&context, &SnapshotContextSignals::savingSnapshot);
    QSignalSpy flag(record.get(), &OrvennaCore::ISnapshotData::hasUnsavedChangesChanged);
    context.save();
    EXPECT_EQ(saving.count(), 1);
    ASSERT_EQ(flag.count(), 1);
    EXPECT_FALSE(flag.first().first().toBool());
}

TEST(SnapshotContextTest, BeginLoadClearsUnsavedChangesUnlessValuesAreKept)
{
    struct Row
    {
        bool keepValues;
        bool unsavedAfter;
    };
    for (const Row &row : {Row{false, false}, Row{true, true}}) {
        auto record = std::make_shared<SnapshotRecord>(1, 1);
        record->setHasUnsavedChanges(true);
        SnapshotContext context(record);
        QSignalSpy loading(&context, &SnapshotContextSignals::loadingSnapshot);

        context.beginLoad(row.keepValues);

        EXPECT_TRUE(context.isLoading());
        EXPECT_EQ(record->hasUnsavedChanges(), row.unsavedAfter) << row.keepValues;
        EXPECT_EQ(loading.count(), 1);
        context.endLoad();
        EXPECT_FALSE(context.isLoading());
    }
}

TEST(SnapshotContextTest, TheFirstRecallAfterCreationCannotBeCancelled)
{
    SnapshotContext context(std::make_shared<SnapshotRecord>(1, 1));
    context.beginCreation();
    EXPECT_TRUE(context.isLoading());
    context.endCreation();
    EXPECT_FALSE(context.isLoading());

    context.beginLoad(false);
    context.cancelLoad();
    EXPECT_TRUE(context.isLoading());
    context.endLoad();
    EXPECT_FALSE(context.isLoading());

    context.beginLoad(false);
    context.cancelLoad();
    EXPECT_FALSE(context.isLoading());
}

TEST(SnapshotContextTest, ACancelFromAnotherThreadReachesTheLoadingReader)
{
    SnapshotContext context(std::make_shared<SnapshotRecord>(1, 1));
    context.beginLoad(true);
    std::atomic<int> polls{0};
    QThreadPool::globalInstance()->start([&] {
        while (context.isLoading())
            ++polls;
    });
    context.cancelLoad();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_FALSE(context.isLoading());
}

TEST(SnapshotContextTest, TheFactorySeamMakesFullContexts)
{
    OrvennaCore::SnapshotContextFactory factory(OrvennaCore::snapshotContextMaker());
    auto record = std::make_shared<SnapshotRecord>(12, 4, "Chorus");
    const auto context = factory.create(record);
    ASSERT_NE(dynamic_cast<SnapshotContext *>(context.get()), nullptr);
    EXPECT_EQ(context->name(), "Chorus");
    EXPECT_EQ(context->contextObject()->parent(), nullptr);
}

TEST(SnapshotStateTest, HoldsTheSelectedContextUntilCleared)
{
    OrvennaCore::SnapshotState state;
    SnapshotContext context(std::make_shared<SnapshotRecord>(1, 1));
    EXPECT_FALSE(state.hasSelection());
    state.setSelectedSnapshot(&context);
    EXPECT_EQ(state.selectedSnapshot(), &context);
    ASSERT_TRUE(QMetaObject::invokeMethod(&state, "clearSnapshotSelection"));
    EXPECT_FALSE(state.hasSelection());
    EXPECT_EQ(state.selectedSnapshot(), nullptr);
}

// Three snapshots A, B, C and an undo stack with spies on both signals.
class SnapshotUndoStackTest : public testing::Test
{
protected:
    SnapshotContext a{std::make_shared<SnapshotRecord>(1, 1)};
    SnapshotContext b{std::make_shared<SnapshotRecord>(2, 2)};
    SnapshotContext c{std::make_shared<SnapshotRecord>(3, 3)};
    OrvennaCore::SnapshotUndoStack stack;
    QSignalSpy undoSignals{&stack, &OrvennaCore::SnapshotUndoStack::canUndoSnapshotChanged};
    QSignalSpy redoSignals{&stack, &OrvennaCore::SnapshotUndoStack::canRedoSnapshotChanged};

    void fireAll()
    {
        for (ISnapshotContext *context :
             {static_cast<ISnapshotContext *>(&a), static_cast<ISnapshotContext *>(&b),
              static_cast<ISnapshotContext *>(&c)})
            stack.onSnapshotFired(context);
        undoSignals.clear();
        redoSignals.clear();
    }
};

TEST_F(SnapshotUndoStackTest, UndoesAndRedoesOneStep)
{
    fireAll();
    EXPECT_TRUE(stack.canUndoSnapshot());
    EXPECT_FALSE(stack.canRedoSnapshot());

    EXPECT_EQ(stack.undo(), 2);
    EXPECT_FALSE(stack.canUndoSnapshot());
    EXPECT_TRUE(stack.canRedoSnapshot());
    EXPECT_EQ(stack.undo(), 0);

    EXPECT_EQ(stack.redo(), 3);
    EXPECT_TRUE(stack.canUndoSnapshot());
    EXPECT_FALSE(stack.canRedoSnapshot());
    EXPECT_EQ(stack.redo(), 0);
    EXPECT_EQ(undoSignals.count(), 2);
    EXPECT_EQ(redoSignals.count(), 2);

    stack.clear();
    EXPECT_FALSE(stack.canUndoSnapshot());
    EXPECT_FALSE(stack.canRedoSnapshot());
}

TEST_F(SnapshotUndoStackTest, AnEmptyStackUndoesNothingAndEmitsNothing)
{
    EXPECT_EQ(stack.undo(), 0);
    EXPECT_EQ(stack.redo(), 0);
    EXPECT_EQ(undoSignals.count(), 0);
    EXPECT_EQ(redoSignals.count(), 0);
}

TEST_F(SnapshotUndoStackTest, DeletingASnapshotDropsOnlyItsEntries)
{
    struct Row
    {
        const char *deleted;
        bool undo, redo, undoSignal, redoSignal;
    };
    // After A, B, C and one undo: previous none, current B, next C. Without the undo: previous B, current C.
    const std::vector<std::pair<bool, Row>> rows{
        {false, {"previous", false, false, true, false}},
        {false, {"current", false, false, true, true}},
        {true, {"next", false, false, false, true}},
        {false, {"unknown", true, false, false, false}},
    };
    for (const auto &entry : rows) {
        fireAll();
        if (entry.first)
            stack.undo();
        undoSignals.clear();
        redoSignals.clear();
        const QString deleted = entry.second.deleted;
        SnapshotContext unknown(std::make_shared<SnapshotRecord>(9, 9));
        ISnapshotContext *target = deleted == "previous"  ? static_cast<ISnapshotContext *>(&b)
                                   : deleted == "current" ? static_cast<ISnapshotContext *>(&c)
                                   : deleted == "next"    ? static_cast<ISnapshotContext *>(&c)
                                                          : static_cast<ISnapshotContext *>(&unknown);

        stack.onDeletingSnapshot(target);

        EXPECT_EQ(stack.canUndoSnapshot(), entry.second.undo) << entry.second.deleted;
        EXPECT_EQ(stack.canRedoSnapshot(), entry.second.redo) << entry.second.deleted;
        EXPECT_EQ(undoSignals.count(), entry.second.undoSignal ? 1 : 0) << entry.second.deleted;
        EXPECT_EQ(redoSignals.count(), entry.second.redoSignal ? 1 : 0) << entry.second.deleted;
    }
}

TEST_F(SnapshotUndoStackTest, DeletingASnapshotRecalledTwiceInARowLeavesNoEntryBehind)
{
    stack.onSnapshotFired(&a);
    stack.onSnapshotFired(&a);
    stack.onDeletingSnapshot(&a);
    EXPECT_FALSE(stack.canUndoSnapshot());
    EXPECT_EQ(stack.undo(), 0);
    EXPECT_EQ(stack.redo(), 0);
}

TEST_F(SnapshotUndoStackTest, PoolThreadPushesWhileTheGuiThreadReads)
{
    std::atomic<bool> done{false};
    QThreadPool::globalInstance()->start([&] {
        for (int i = 0; i < 2000; ++i)
            stack.onSnapshotFired(i % 2 ? static_cast<ISnapshotContext *>(&a)
                                        : static_cast<ISnapshotContext *>(&b));
        done = true;
    });
    while (!done) {
        stack.canUndoSnapshot();
        stack.canRedoSnapshot();
    }
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_TRUE(stack.canUndoSnapshot());
    EXPECT_EQ(stack.undo(), 2);
}

// Stands in for the snapshot manager's four signals.
class ManagerSignals : public QObject
{
    Q_OBJECT
signals:
    void snapshotLoadStarted(int number);
    void snapshotLoaded(int number);
    void hasNextSnapshotChanged();
    void hasPreviousSnapshotChanged();
};

TEST(SnapshotLoadStateTest, RelaysAPoolThreadLoadToTheManagerThreadAndLogsItsDuration)
{
    ManagerSignals manager;
    QSignalSpy started(&manager, &ManagerSignals::snapshotLoadStarted);
    QSignalSpy loaded(&manager, &ManagerSignals::snapshotLoaded);
    QSignalSpy next(&manager, &ManagerSignals::hasNextSnapshotChanged);
    QSignalSpy previous(&manager, &ManagerSignals::hasPreviousSnapshotChanged);
    std::vector<QThread *> threads;
    QObject::connect(&manager, &ManagerSignals::snapshotLoaded, &manager,
                     [&] { threads.push_back(QThread::currentThread()); });

    RecallTest::LogCapture log;
    QThreadPool::globalInstance()->start([&manager] {
        Orvenna::Core::SnapshotLoadState state(&manager, QStringLiteral("Verse 2"));
        emit state.snapshotLoadStarted(7);
        QThread::msleep(20);
        emit state.hasNextSnapshotChanged();
        emit state.hasPreviousSnapshotChanged();
        emit state.snapshotLoadEnded(7);
    });
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_EQ(loaded.count(), 0);
    ASSERT_TRUE(loaded.wait(2000));

    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(started.first().first().toInt(), 7);
    EXPECT_EQ(loaded.first().first().toInt(), 7);
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(previous.count(), 1);
    EXPECT_EQ(threads, std::vector<QThread *>{QThread::currentThread()});

    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, QtDebugMsg);
    const QRegularExpression pattern(R"(^Loaded snapshot "Verse 2" in (\d+) ms$)");
    const auto match = pattern.match(lines[0].text);
    ASSERT_TRUE(match.hasMatch()) << lines[0].text.toStdString();
    EXPECT_GE(match.captured(1).toInt(), 20);
}

} // namespace

#include "SnapshotContextTest.moc"
