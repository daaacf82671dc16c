/*
 * Runs a CrossfadeManager on its own thread against fake fades and a clock that the tests set by
 * hand. Each tick calls the fakes' advance(), which writes to a mutex-guarded log; the test thread
 * polls that log and then checks order, elapsed times and destruction. start(), stopWhenIdle() and
 * stop() go to the core thread as blocking queued calls, while add() and reset() are called
 * directly from the test or pool threads. Tests set the clock before they add a fade when the
 * first elapsed time matters, because a tick may come at any moment after that.
 */
#include "assembly/session/CrossfadeManager.h"
#include "model/ICrossfade.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace {

using Orvenna::Core::CrossfadeManager;
using Orvenna::Core::ICrossfade;
using testing::ElementsAre;

struct Advance
{
    int fade;
    qint64 elapsedMs;
    QString thread;
};

// What the fakes saw, read from the test thread while the clock runs.
class FadeLog
{
public:
    void advanced(int fade, qint64 elapsedMs)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The thread name is taken here, inside the call, so the entry shows where the manager
        // really ran the fade.
        m_advances.push_back({fade, elapsedMs, QThread::currentThread()->objectName()});
    }
    void destroyed(int fade)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_destroyed.push_back(fade);
    }
    // Hands out a copy made under the lock, so a test can walk through it while ticks keep
    // appending to the original.
    std::vector<Advance> advances() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_advances;
    }
    // Takes no lock of its own: advances() locks the mutex, which is not recursive, so holding it
    // here as well would deadlock. The size of the result is also the number of times the fade was
    // advanced.
    std::vector<qint64> elapsedOf(int fade) const
    {
        std::vector<qint64> result;
        for (const Advance &advance : advances()) {
            if (advance.fade == fade)
                result.push_back(advance.elapsedMs);
        }
        return result;
    }
    // The order is that of destruction, which several tests compare exactly.
    std::vector<int> destroyedFades() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_destroyed;
    }
    bool isDestroyed(int fade) const
    {
        const auto all = destroyedFades();
        return std::find(all.begin(), all.end(), fade) != all.end();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Advance> m_advances;
    std::vector<int> m_destroyed;
};

// Finishes on its n-th advance; never when n is 0.
class FakeCrossfade : public ICrossfade
{
public:
    FakeCrossfade(FadeLog &log, int fade, int finishOnAdvance)
        : m_log(log), m_fade(fade), m_finishOnAdvance(finishOnAdvance)
    {}
    // Logging from the destructor is how tests learn that the manager has let go of a fade, so the
    // log has to outlive every fade.
    ~FakeCrossfade() override { m_log.destroyed(m_fade); }

    bool advance(qint64 elapsedMs) override
    {
        m_log.advanced(m_fade, elapsedMs);
        // True means finished. With 3 the calls return false, false, true; with 0 the first
        // operand is already false, so the counter is not even raised.
        return m_finishOnAdvance != 0 && ++m_advances >= m_finishOnAdvance;
    }

private:
    FadeLog &m_log;
    const int m_fade;
    const int m_finishOnAdvance;
    int m_advances = 0;
};

// Polls from the calling thread without running its event loop, so the condition has to become
// true through work on other threads. The condition is tested before the time limit, so a result
// that arrives late but before the check still counts.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(1);
    }
    return true;
}

// The manager's clock delivers nanoseconds, whereas fades are given milliseconds: setMs(60) stores
// 60000000.
constexpr qint64 NanosecondsPerMs = 1000000;

// The manager's clock, set by the test; counts its readings (one a reset, one a tick).
class FakeClock
{
public:
    // Raises the count before the time is loaded, and both before any fade is advanced. A higher
    // count therefore shows that a reading has begun, not that its tick is over.
    qint64 read()
    {
        ++m_readings;
        return m_now.load();
    }
    void setMs(qint64 ms) { m_now.store(ms * NanosecondsPerMs); }
    int readings() const { return m_readings.load(); }

private:
    // Atomic because the test thread sets the time while the core thread reads it.
    std::atomic<qint64> m_now{0};
    std::atomic<int> m_readings{0};
};

// The manager is made on a real "CoreThread" when it starts, as at start-up.
class CrossfadeManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_thread.setObjectName(QStringLiteral("CoreThread"));
        // A standard promise, so that ThreadSanitizer sees the hand-over too.
        std::promise<void> created;
        // The QThread object belongs to the test thread, so a queued call would land there, where
        // SetUp is blocked in wait(). The direct connection runs the lambda on the new thread
        // instead, which gives the manager and the anchor that thread's affinity.
        QObject::connect(
            &m_thread, &QThread::started, &m_thread,
            [this, &created] {
                m_manager = new CrossfadeManager([this] { return m_clock.read(); }, nullptr);
                m_anchor = new QObject;
                created.set_value();
            },
            Qt::DirectConnection);
        // Emitted by the ending thread itself, so the anchor is deleted on the thread it lives on.
        QObject::connect(
            &m_thread, &QThread::finished, &m_thread, [this] { delete m_anchor; }, Qt::DirectConnection);
        m_thread.start();
        // Until this returns, m_manager and m_anchor may still be null, and the lambda still needs
        // the local promise.
        created.get_future().wait();
    }

    void TearDown() override
    {
        // Has to come before quit(), since the blocking call inside needs a running event loop. It
        // also makes the remaining fades write to m_log while that still exists.
        destroyManager();
        m_thread.quit();
        m_thread.wait();
    }

    // Returns only after the call has run, so lambdas may capture the caller's locals by
    // reference. Calling it from the core thread itself would deadlock.
    void onCoreThread(const std::function<void()> &call)
    {
        QMetaObject::invokeMethod(m_manager, call, Qt::BlockingQueuedConnection);
    }

    // Through the meta-object, as a queued connection from another thread reaches the slots.
    void invokeSlot(const char *slot)
    {
        // Fails if no slot of that name can be invoked. The assertion leaves only this helper, so
        // the calling test carries on.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_manager, slot, Qt::BlockingQueuedConnection));
    }

    void destroyManager()
    {
        if (!m_manager)
            return;
        CrossfadeManager *manager = m_manager;
        // Cleared first, so the call from TearDown does nothing when a test has already destroyed
        // the manager.
        m_manager = nullptr;
        QMetaObject::invokeMethod(
            m_anchor, [manager] { delete manager; }, Qt::BlockingQueuedConnection);
    }

    void useTheRealClock()
    {
        // The replacement does not read m_clock, so waitForATick() is of no use after this call.
        destroyManager();
        QMetaObject::invokeMethod(
            m_anchor, [this] { m_manager = new CrossfadeManager; }, Qt::BlockingQueuedConnection);
    }

    // Read between two events of the core thread: false once no tick is pending.
    bool ticking()
    {
        bool active = false;
        // A QTimer may only be handled on its own thread. The lookup relies on the manager owning
        // its timer as a QObject child.
        onCoreThread([this, &active] { active = m_manager->findChild<QTimer *>()->isActive(); });
        return active;
    }

    // Waits for the next tick to read the clock.
    bool waitForATick()
    {
        // reset() reads the clock too, so a reset from another thread during the wait would pass
        // for a tick.
        const int before = m_clock.readings();
        return waitUntil([&] { return m_clock.readings() > before; });
    }

    // Calls the manager on the caller's thread, not on the core thread, and hands over ownership
    // of the fade.
    void add(int fade, int finishOnAdvance)
    {
        m_manager->add(std::make_unique<FakeCrossfade>(m_log, fade, finishOnAdvance));
    }

    QThread m_thread;
    FakeClock m_clock;
    CrossfadeManager *m_manager = nullptr;
    // Lives on the core thread, to run calls there after the manager is gone.
    QObject *m_anchor = nullptr;
    // Declared last and so destroyed first, which is fine only because TearDown has already
    // destroyed the manager with its fades.
    FadeLog m_log;
};

TEST_F(CrossfadeManagerTest, StartAndStopWhenIdleAreSlots)
{
    const QMetaObject *meta = m_manager->metaObject();
    // indexOfSlot() returns -1 for an unknown signature, and a method that is not declared as a
    // slot is not found.
    EXPECT_GE(meta->indexOfSlot("start()"), 0);
    EXPECT_GE(meta->indexOfSlot("stopWhenIdle()"), 0);
}

TEST_F(CrossfadeManagerTest, FirstAdvanceGetsTheTimeSinceResetNotSinceAdding)
{
    m_clock.setMs(1000);
    invokeSlot("start");
    m_manager->reset();
    // Moved on before the fade is added, so no tick can give it an earlier time. The reset was at
    // 1000, so the first advance gets 1060 - 1000 = 60; counting from the adding would give 0.
    m_clock.setMs(1060);
    add(1, 0);

    ASSERT_TRUE(waitUntil([&] { return !m_log.advances().empty(); }));
    const Advance first = m_log.advances().front();
    EXPECT_EQ(first.elapsedMs, 60);
    EXPECT_EQ(first.thread, QStringLiteral("CoreThread"));
}

TEST_F(CrossfadeManagerTest, EachTickReadsTheClockOnceAndRearmsForTheNextInterval)
{
    invokeSlot("start");
    m_manager->reset();
    add(1, 0);
    add(2, 0);
    for (qint64 ms : {25, 50, 75}) {
        m_clock.setMs(ms);
        ASSERT_TRUE(waitUntil([&] {
            // Fade 2 comes second in a tick, so once it has seen the new time, fade 1 has seen it
            // too.
            const auto elapsed = m_log.elapsedOf(2);
            return !elapsed.empty() && elapsed.back() == ms;
        }));
    }
    onCoreThread([this] {
        const auto *timer = m_manager->findChild<QTimer *>();
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), CrossfadeManager::TickInterval);
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    });
    // Both fades of one tick see the one reading, fade 1 first.
    const std::vector<Advance> advances = m_log.advances();
    // Ticks go on while the log is copied, so the copy may end between the two fades of a tick;
    // the bound leaves such an odd last entry out.
    for (std::size_t i = 0; i + 1 < advances.size(); i += 2) {
        EXPECT_EQ(advances[i].fade, 1);
        EXPECT_EQ(advances[i + 1].fade, 2);
        EXPECT_EQ(advances[i].elapsedMs, advances[i + 1].elapsedMs);
    }
}

// The one test on the real clock; its bounds hold on a loaded machine.
TEST_F(CrossfadeManagerTest, TicksAboutEvery25MillisecondsOnTheRealClock)
{
    useTheRealClock();
    invokeSlot("start");
    m_manager->reset();
    add(1, 0);

    // Eight advances give at least seven gaps, so the division below never has a zero divisor.
    ASSERT_TRUE(waitUntil([&] { return m_log.elapsedOf(1).size() >= 8; }, 10000));
    const std::vector<qint64> elapsed = m_log.elapsedOf(1);
    // Checks each gap for ticks that come too close together, but only the mean for slowness:
    // readings of 25, 50 and 175 pass, with gaps of 25 and 125 and a mean of 75.
    for (std::size_t i = 1; i < elapsed.size(); ++i)
        EXPECT_GE(elapsed[i] - elapsed[i - 1], 20) << "between advance " << i - 1 << " and " << i;
    const double mean = double(elapsed.back() - elapsed.front()) / double(elapsed.size() - 1);
    EXPECT_LT(mean, 250.0);
}

TEST_F(CrossfadeManagerTest, FadesFinishingInOneTickAreDestroyedAndTheNextIsStillAdvanced)
{
    m_manager->reset();
    // All four are added before start(), so the first tick finds the complete list. The two that
    // finish stand side by side, which would expose a loop that skips the neighbour of a removed
    // fade.
    add(1, 0);
    add(2, 1);
    add(3, 1);
    add(4, 0);
    invokeSlot("start");

    // Fade 4 is last in order, so its second advance means that two full passes have been logged:
    // 4 + 2 = 6 entries at least.
    ASSERT_TRUE(waitUntil([&] { return m_log.elapsedOf(4).size() >= 2; }));
    invokeSlot("stopWhenIdle");
    // Fades 1 and 4 never finish, so the list does not run empty by itself. Once this blocking
    // call returns, the log no longer grows.
    onCoreThread([this] { m_manager->stop(); });

    const std::vector<Advance> advances = m_log.advances();
    ASSERT_GE(advances.size(), 6u);
    // First tick: all four, in order, with one clock reading.
    std::vector<int> firstTick;
    for (std::size_t i = 0; i < 4; ++i) {
        firstTick.push_back(advances[i].fade);
        EXPECT_EQ(advances[i].elapsedMs, advances[0].elapsedMs);
    }
    EXPECT_THAT(firstTick, ElementsAre(1, 2, 3, 4));
    // Second tick: the survivors, still in their order.
    EXPECT_EQ(advances[4].fade, 1);
    EXPECT_EQ(advances[5].fade, 4);
    EXPECT_EQ(m_log.elapsedOf(2).size(), 1u);
    EXPECT_EQ(m_log.elapsedOf(3).size(), 1u);
    EXPECT_THAT(m_log.destroyedFades(), ElementsAre(2, 3));
}

TEST_F(CrossfadeManagerTest, StopWhenIdleWithNothingRunningDoesNotRearmUntilStart)
{
    invokeSlot("start");
    m_manager->reset();
    invokeSlot("stopWhenIdle");
    // The pending tick runs, finds the list empty and does not rearm.
    ASSERT_TRUE(waitUntil([&] { return !ticking(); }));

    add(1, 0);
    // ticking() queues behind whatever is already waiting on the core thread, so a rearm posted
    // there by add() would have shown.
    EXPECT_FALSE(ticking());
    EXPECT_TRUE(m_log.advances().empty());

    invokeSlot("start");
    EXPECT_TRUE(waitUntil([&] { return m_log.elapsedOf(1).size() >= 2; }));
}

TEST_F(CrossfadeManagerTest, StopWhenIdleLetsRunningFadesFinishFirst)
{
    m_manager->reset();
    add(1, 3);
    invokeSlot("start");
    invokeSlot("stopWhenIdle");

    ASSERT_TRUE(waitUntil([&] { return m_log.isDestroyed(1); }));
    EXPECT_EQ(m_log.elapsedOf(1).size(), 3u);
    // Waited for separately, because the fade's destruction can be seen before the timer has come
    // to rest.
    ASSERT_TRUE(waitUntil([&] { return !ticking(); }));

    add(2, 0);
    EXPECT_FALSE(ticking());
    EXPECT_TRUE(m_log.elapsedOf(2).empty());
}

TEST_F(CrossfadeManagerTest, ResetDestroysRunningFadesWithoutAdvancingThemAgain)
{
    invokeSlot("start");
    m_manager->reset();
    add(1, 0);
    add(2, 0);
    // Fade 2 having been advanced proves that both fades are in the list and running before the
    // reset.
    ASSERT_TRUE(waitUntil([&] { return !m_log.elapsedOf(2).empty(); }));

    m_clock.setMs(500);
    m_manager->reset();
    // Checked with no wait: the fades must be gone by the time reset() returns.
    EXPECT_THAT(m_log.destroyedFades(), ElementsAre(1, 2));
    const std::size_t advanced = m_log.advances().size();
    // The reset's own reading is already counted, so the next one comes from a tick, which must
    // find nothing to advance.
    ASSERT_TRUE(waitForATick());
    EXPECT_EQ(m_log.advances().size(), advanced);

    // The clock keeps running for the next recall, measured from the new reset.
    m_clock.setMs(580);
    add(3, 0);
    ASSERT_TRUE(waitUntil([&] { return !m_log.elapsedOf(3).empty(); }));
    // Reset at 500 and advanced at 580 gives 80; the earlier reset at 0 would have given 580.
    EXPECT_EQ(m_log.elapsedOf(3).front(), 80);
}

TEST_F(CrossfadeManagerTest, StopHaltsAtOnceAndKeepsTheFades)
{
    invokeSlot("start");
    m_manager->reset();
    add(1, 0);
    ASSERT_TRUE(waitUntil([&] { return !m_log.elapsedOf(1).empty(); }));

    onCoreThread([this] { m_manager->stop(); });
    const std::size_t advanced = m_log.advances().size();
    EXPECT_FALSE(ticking());
    EXPECT_EQ(m_log.advances().size(), advanced);
    EXPECT_TRUE(m_log.destroyedFades().empty());

    // The fade was kept, so starting again is enough to advance it, without another add().
    invokeSlot("start");
    EXPECT_TRUE(waitUntil([&] { return m_log.advances().size() > advanced; }));
}

TEST_F(CrossfadeManagerTest, NullCrossfadeIsIgnored)
{
    m_manager->add(nullptr);
    invokeSlot("start");
    // Its destruction shows that ticks still do their work after a null was handed in.
    add(1, 1);
    EXPECT_TRUE(waitUntil([&] { return m_log.isDestroyed(1); }));
}

TEST_F(CrossfadeManagerTest, DestructionDestroysTheFadesStillRunning)
{
    add(1, 0);
    add(2, 0);
    destroyManager();
    EXPECT_THAT(m_log.destroyedFades(), ElementsAre(1, 2));
    // start() was not called, so the fades go from being added to being destroyed without a single
    // advance.
    EXPECT_TRUE(m_log.advances().empty());
}

// Adds a second fade from its first advance and finishes on its second.
class ChainingCrossfade : public ICrossfade
{
public:
    ChainingCrossfade(CrossfadeManager *manager, FadeLog &log) : m_manager(manager), m_log(log) {}
    ~ChainingCrossfade() override { m_log.destroyed(1); }

    bool advance(qint64 elapsedMs) override
    {
        m_log.advanced(1, elapsedMs);
        // Calls add() while the manager is in the middle of a tick on the same thread. A manager
        // that held a plain mutex across advance() and took it again in add() would hang here.
        if (++m_advances == 1)
            m_manager->add(std::make_unique<FakeCrossfade>(m_log, 2, 1));
        return m_advances == 2;
    }

private:
    // Not owned; it is the manager that owns this fade.
    CrossfadeManager *m_manager;
    FadeLog &m_log;
    int m_advances = 0;
};

TEST_F(CrossfadeManagerTest, AFadeMayAddAnotherFromItsOwnAdvance)
{
    m_manager->reset();
    m_manager->add(std::make_unique<ChainingCrossfade>(m_manager, m_log));
    invokeSlot("start");

    // With both fades gone the log is final. The first tick advances 1, the second advances 1 and
    // then 2, which makes three entries.
    ASSERT_TRUE(waitUntil([&] { return m_log.isDestroyed(1) && m_log.isDestroyed(2); }));
    // The added fade joins from the next tick, behind the one that added it.
    const std::vector<Advance> advances = m_log.advances();
    ASSERT_EQ(advances.size(), 3u);
    EXPECT_EQ(advances[0].fade, 1);
    EXPECT_EQ(advances[1].fade, 1);
    EXPECT_EQ(advances[2].fade, 2);
}

// A recall adds its fades from a pool thread while the clock ticks.
TEST_F(CrossfadeManagerTest, FadesAddedFromPoolThreadsWhileTickingAllFinish)
{
    invokeSlot("start");
    m_manager->reset();
    constexpr int perTask = 200;
    std::atomic<int> tasksDone{0};
    for (int task = 0; task < 2; ++task) {
        QThreadPool::globalInstance()->start([this, task, &tasksDone] {
            for (int i = 0; i < perTask; ++i) {
                // The numbers do not overlap: task 0 uses 0 to 199 and task 1 uses 200 to 399.
                // Fades finish on their first, second or third advance, so removals mix with
                // additions.
                add(task * perTask + i, 1 + i % 3);
                // At i = 0, 50, 100 and 150 the task pauses for a tick; without this all fades
                // might be added before the clock ticks once.
                if (i % 50 == 0)
                    waitForATick();
            }
            // The last use of the captured locals, so the test may leave its scope only after both
            // tasks have got here.
            ++tasksDone;
        });
    }
    ASSERT_TRUE(waitUntil([&] { return tasksDone.load() == 2; }));
    EXPECT_TRUE(waitUntil([&] { return m_log.destroyedFades().size() == 2u * perTask; }));
}

} // namespace
