/*
 * Drives properties and the console state from a pool thread while the test thread reads or edits
 * the same objects. Workers capture the test's locals by reference, so each test calls waitForDone
 * before those locals go out of scope. In the first two tests a done flag ends the competing loop
 * on the test thread. The last test raises signals on the worker and expects them to wait for the
 * test thread's event loop.
 */
#include "model/ConsoleState.h"
#include "model/property/Property.h"
#include "model/property/ValueChangeObservers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <vector>

namespace {

using namespace Orvenna::Common;

struct Level
{
    static constexpr float minimum = -40.0f;
    static constexpr float maximum = 40.0f;
};

class GainOwner
{
public:
    // Stores the clamped value and returns the change from the one it replaced, using a single
    // exchange so that two callers cannot both measure from the same old value. From the start
    // value, apply(-20) returns -20 - (-150) = 130. NaN fails both comparisons and becomes -150.
    float apply(float value)
    {
        const float clamped = value > 10.0f ? 10.0f : (value > -150.0f ? value : -150.0f);
        return clamped - m_gain.exchange(clamped);
    }
    float offset(float change)
    {
        m_gain.store(m_gain.load() + change);
        return change;
    }
    float current() const { return m_gain.load(); }

private:
    std::atomic<float> m_gain{-150.0f};
};

template <typename Task> void runOnPool(Task task)
{
    QThreadPool::globalInstance()->start(task);
}

TEST(CrossThreadTest, LoadedWritesAndEditsRaceWithoutTearing)
{
    Property<float, Level, 1> level;
    GainOwner owner;
    Property<float, OrvennaCore::ChannelGainLimits, 1> gain(&owner, &GainOwner::apply, &GainOwner::offset,
                                                            &GainOwner::current);
    // Atomic because the observer may run on either writing thread.
    std::atomic<int> loadedNotifications{0};
    level.addObserver(new FunctionWrapperObserver<float>([&](const float &) { ++loadedNotifications; }));

    std::atomic<bool> done{false};
    runOnPool([&] {
        for (int i = 0; i < 20000; ++i) {
            level.set(i % 2 ? 10.0f : -10.0f, false, LoadedOrigin);
            gain.crossfadeStep(i % 100 == 0 ? 0.0f : 0.5f, i % 2 ? -20.0f : -30.0f);
        }
        done.store(true);
    });
    while (!done.load()) {
        const float seen = level.value();
        // The pool writes 10 and -10, this thread writes 5, and 0 covers a read before the first
        // write. Another number would be a mix of two writes.
        EXPECT_TRUE(seen == 10.0f || seen == -10.0f || seen == 0.0f || seen == 5.0f) << seen;
        gain.setAcceptLoads(false);
        gain.set(-5.0f, false, 0);
        gain.setAcceptLoads(true);
        level.set(5.0f, false, 0);
    }
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_GT(loadedNotifications.load(), 0);
    const float finalGain = gain.value();
    // Which thread writes last is not fixed, so each value set by either side is accepted, as is
    // the start value.
    EXPECT_TRUE(finalGain == -5.0f || finalGain == -20.0f || finalGain == -30.0f || finalGain == -150.0f)
        << finalGain;
}

// Checks, on the notifying thread alone, that the observers of one notification run in
// attach order with none missing.
class OrderedObserver : public IValueChangeObserver<float>
{
public:
    OrderedObserver(int index, int &next, int &outOfOrder, std::vector<int> &calls)
        : m_index(index), m_next(next), m_outOfOrder(outOfOrder), m_calls(calls)
    {}

    void valueChanged(const float &, const float &, ValueChangeOrigin) override
    {
        // Index 0 opens a new round and is exempt, since m_next still holds the end of the
        // previous round. With three observers a round leaves 3 behind, and index 0 sets it back
        // to 1.
        if (m_index != 0 && m_next != m_index)
            ++m_outOfOrder;
        m_next = m_index + 1;
        ++m_calls[m_index];
    }
    void valueChanged(const float &, ValueChangeOrigin) override {}

private:
    const int m_index;
    int &m_next;
    int &m_outOfOrder;
    std::vector<int> &m_calls;
};

// A first binding made on a pool thread while the GUI thread edits the same property.
TEST(CrossThreadTest, ObserversAttachedWhileAnotherThreadNotifiesRunInAttachOrder)
{
    constexpr int Attached = 300;
    int next = 0;
    int outOfOrder = 0;
    std::vector<int> calls(Attached + 1, 0);
    Property<float, Level, 1> level;
    level.addObserver(new OrderedObserver(0, next, outOfOrder, calls));

    std::atomic<bool> done{false};
    runOnPool([&] {
        for (int i = 1; i <= Attached; ++i)
            level.addObserver(new OrderedObserver(i, next, outOfOrder, calls));
        done.store(true);
    });
    int sets = 0;
    // Alternating between -10 and 10 makes each set a real change, which observer 0 must hear.
    while (!done.load())
        level.set(sets++ % 2 ? 10.0f : -10.0f, false, 0);
    QThreadPool::globalInstance()->waitForDone();
    // 20 differs from both loop values, so even the observer attached last gets at least one call.
    level.set(20.0f, false, 0);

    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(calls[0], sets + 1);
    for (int i = 1; i <= Attached; ++i)
        EXPECT_GE(calls[i], 1) << "observer " << i;
}

TEST(CrossThreadTest, RecallSignalsReachGuiReceiversQueued)
{
    OrvennaCore::ConsoleState state(nullptr);
    QObject receiver;
    std::atomic<bool> deliveredOnGui{false};
    int ends = 0;
    QObject::connect(&state, &OrvennaCore::IConsoleState::snapshotLoadEnds, &receiver, [&] {
        ++ends;
        deliveredOnGui.store(QThread::currentThread() == QCoreApplication::instance()->thread());
    });

    std::atomic<bool> loadingSeenByWorker{false};
    runOnPool([&] {
        state.beginSnapshotLoad();
        loadingSeenByWorker.store(state.snapshotLoading());
        state.endSnapshotLoad();
    });
    // Waiting here runs no event loop, so the queued slot has not run and ends is still 0 below.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(loadingSeenByWorker.load());
    EXPECT_FALSE(state.snapshotLoading());
    EXPECT_EQ(ends, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(deliveredOnGui.load());
}

} // namespace
