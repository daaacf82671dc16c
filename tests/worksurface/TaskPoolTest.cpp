/*
 * Checks when TaskPool runs, repeats and drops its tasks. All but the last test move FakeClock and
 * call runPendingTasks() by hand, which makes each tick exact; the last one starts the pool's own
 * timer and needs the Qt event loop.
 */
#include "worksurface/TaskPool.h"
#include "tests/worksurface/FakeClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

namespace {

class CountingTask : public ITask
{
public:
    void run() override
    {
        ++runs;
        if (onRun)
            onRun();
    }
    int runs = 0;
    std::function<void()> onRun;
};

class TaskPoolTest : public testing::Test
{
protected:
    FakeClock clock;
    TaskPool pool;
};

} // namespace

TEST_F(TaskPoolTest, RunOnceRunsOnceAfterItsDelay)
{
    auto task = std::make_shared<CountingTask>();
    pool.runOnce(1000, task);
    // A task is due only when more than its delay has passed: not at 1000 ms, but at 1001.
    clock.advanceMs(1000);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 0);
    clock.advanceMs(1);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 1);
    clock.advanceMs(5000);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 1);
    EXPECT_EQ(pool.pendingCount(), 0u);
}

TEST_F(TaskPoolTest, RepeatingTaskIsMeasuredFromTheEndOfItsLastRun)
{
    auto task = std::make_shared<CountingTask>();
    // The run itself takes 80 ms. It starts at 51 and ends at 131, so the next is due after 181:
    // nothing at 181, a run at 182. Measured from the start, it would have been due after 101.
    task->onRun = [this] { clock.advanceMs(80); };
    pool.runRepeatedly(50, task);
    clock.advanceMs(51);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 1);
    clock.advanceMs(50);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 1);
    clock.advanceMs(1);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 2);
}

TEST_F(TaskPoolTest, CancelledRecordIsDroppedAtTheNextTick)
{
    auto task = std::make_shared<CountingTask>();
    auto handle = pool.runRepeatedly(1000, task);
    // cancel() tells whether the task was already cancelled, hence false and then true. The record
    // stays until the next tick, which drops it without waiting for the 1000 ms.
    EXPECT_FALSE(handle->cancel());
    EXPECT_TRUE(handle->cancel());
    pool.runPendingTasks();
    EXPECT_EQ(pool.pendingCount(), 0u);
    EXPECT_EQ(task->runs, 0);
}

TEST_F(TaskPoolTest, TaskWhoseObjectDiedIsDroppedUnrunWhenDue)
{
    auto task = std::make_shared<CountingTask>();
    pool.runRepeatedly(100, task);
    // The pool does not keep a task alive; the caller has to hold it. The record of a dead task
    // stays until it would be due and is then removed.
    task.reset();
    pool.runPendingTasks();
    EXPECT_EQ(pool.pendingCount(), 1u);
    clock.advanceMs(101);
    pool.runPendingTasks();
    EXPECT_EQ(pool.pendingCount(), 0u);
}

TEST_F(TaskPoolTest, IdsCountUpAcrossBothOperationsAndTasksMaySchedule)
{
    auto task = std::make_shared<CountingTask>();
    auto first = pool.runRepeatedly(10, task);
    pool.runOnce(10, task);
    auto third = pool.runRepeatedly(10, task);
    EXPECT_EQ(first->id() + 2, third->id());

    auto scheduler = std::make_shared<CountingTask>();
    // Work scheduled from inside a run waits for a later tick. At 11 ms the three earlier records
    // give 3 runs; the new one, added at 11 with delay 0, is due from 12 and makes 4.
    scheduler->onRun = [this, task] { pool.runOnce(0, task); };
    pool.runOnce(0, scheduler);
    clock.advanceMs(11);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 3);
    clock.advanceMs(1);
    pool.runPendingTasks();
    EXPECT_EQ(task->runs, 4);
}

TEST(TaskPoolTimer, RunsTasksOnItsOwnTimer)
{
    TaskPool pool;
    auto task = std::make_shared<CountingTask>();
    pool.runOnce(10, task);
    pool.start();
    QElapsedTimer elapsed;
    elapsed.start();
    // The pool's timer fires only while events are processed, so the loop pumps them until the
    // task has run.
    while (task->runs == 0 && elapsed.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(task->runs, 1);
    pool.stop();
    EXPECT_FALSE(pool.isRunning());
}
