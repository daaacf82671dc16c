/*
 * Checks that calls handed to a QueuedCallBatch from other threads reach the receiver's thread in
 * order, bundled into few events, and are dropped once the receiver is gone. The fixture puts a
 * receiver and its batch on a thread of their own. A test holds that thread still, emits or posts,
 * lets go, and then waits for the values that the receiver's thread records. Counting the batch's
 * events shows the bundling. The later tests repeat this with several receivers that share one
 * thread's queue.
 */
#include "tests/engine/ConnectedConsole.h"
#include "tests/engine/ConsoleMessageSource.h"

#include "model/QueuedCallBatch.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/effects/IEffect.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Orvenna::Core::QueuedCallBatch;

// Counts the batch events that reach the object it watches.
class BatchEventCounter : public QObject
{
public:
    // Being a child of the receiver, the filter moves with it to the receiver's thread; Qt skips
    // an event filter that lives on another thread than the object it watches.
    explicit BatchEventCounter(QObject *parent) : QObject(parent) {}
    // Raised on the receiver's thread and read on the test's.
    std::atomic<int> batches{0};

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Custom events have types from QEvent::User up, so Qt's own events, such as the one for a
        // change of thread, are not counted.
        if (event->type() >= QEvent::User)
            ++batches;
        // False lets the event go on to the batch; true would swallow it and no call would run.
        return false;
    }
};

// What the receiver's thread was told, with a wait for the count that the test expects.
class Arrivals
{
public:
    void add(int value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.push_back(value);
        m_threads.push_back(QThread::currentThread());
        m_changed.notify_all();
    }
    // Blocks without a time limit, so a lost call shows as a test that does not end. The result
    // may hold more than count values if others have arrived meanwhile.
    std::vector<int> waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_values.size() >= count; });
        return m_values;
    }
    // Does not wait, so its size also serves as the number of arrivals so far.
    std::vector<QThread *> threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<int> m_values;
    std::vector<QThread *> m_threads;
};

// A receiver with its batch on a thread of its own, which the test can hold still.
class BatchTest : public testing::Test
{
protected:
    BatchTest()
    {
        // Everything is built and the filter installed before the move, since an object can be
        // moved only from the thread it lives on.
        batch = new QueuedCallBatch(receiver);
        counter = new BatchEventCounter(receiver);
        batch->installEventFilter(counter);
        thread.setObjectName(QStringLiteral("ReceiverThread"));
        receiver->moveToThread(&thread);
        context.moveToThread(&thread);
        thread.start();
    }
    ~BatchTest() override
    {
        // The receiver has to be deleted on the thread it lives on while that thread still serves
        // events. Tests that have already deleted it set the pointer to null, which makes this
        // delete do nothing.
        onReceiverThread([this] { delete receiver; });
        thread.quit();
        // A QThread must not be destroyed while it runs, and context, which lives on it, goes only
        // after it has stopped.
        thread.wait();
    }

    // Until release, the receiver's thread serves no event.
    void hold()
    {
        // Queued, because context lives on the other thread: hold() returns at once, and what is
        // posted after it lines up behind the wait. Each hold needs one release.
        QMetaObject::invokeMethod(&context, [this] { held.acquire(); });
    }
    void release() { held.release(); }

    void onReceiverThread(const std::function<void()> &work)
    {
        // Returns when the work has run. Events queued for that thread earlier are served first,
        // so a call with empty work waits for them. It would deadlock if called on the receiver's
        // thread itself, or between hold and release.
        QMetaObject::invokeMethod(&context, work, Qt::BlockingQueuedConnection);
    }

    QThread thread;
    QObject context;
    QObject *receiver = new QObject;
    QueuedCallBatch *batch = nullptr;
    BatchEventCounter *counter = nullptr;
    QSemaphore held;
    Arrivals arrivals;
};

std::vector<int> upTo(int count)
{
    std::vector<int> values;
    for (int value = 0; value < count; ++value)
        values.push_back(value);
    return values;
}

TEST_F(BatchTest, ChangesOfOnePassFromSeveralSourcesArriveInOneEventInOrder)
{
    // Sent round robin, so source 0 sends 0, 3, 6 and so on. The message index carries the running
    // number, and the arrivals form one rising row only if the order across the sources is kept.
    constexpr int changes = 3000;
    EngineTesting::ConsoleMessageSource sources[3];
    for (auto &source : sources)
        batch->relay(&source, &EngineTesting::ConsoleMessageSource::consoleMessagePending,
                     [this](const EMS::ConsoleMessage &message) { arrivals.add(message.index()); });
    // With the thread held, all 3000 changes are queued before the first can run; otherwise the
    // number of events would depend on timing.
    hold();
    for (int change = 0; change < changes; ++change)
        sources[change % 3].send(EMS::ConsoleMessage(1, quint16(change), 10, 0, 33, -10.0f));
    release();

    EXPECT_EQ(arrivals.waitFor(changes), upTo(changes));
    for (QThread *arrivedOn : arrivals.threads())
        ASSERT_EQ(arrivedOn, &thread);
    // Gives a possible second event the chance to be counted before the number is read.
    onReceiverThread([] {});
    EXPECT_EQ(counter->batches.load(), 1);
}

TEST_F(BatchTest, ConnectorMessagesOfOnePassArriveInOneEventInTheOrderEmitted)
{
    TestSupport::ConnectedConsole console;
    std::mutex mutex;
    std::condition_variable doneChanged;
    QStringList received;
    bool done = false;
    batch->relay(console.connector.get(), &UserInterface::CoreEngineConnector::consoleMessagePending,
                 [&](const EMS::ConsoleMessage &message) {
                     // The handler runs on the receiver's thread and writes to locals of this
                     // test, so both sides take the mutex.
                     std::lock_guard<std::mutex> lock(mutex);
                     received << message.toString();
                 });
    // Drops what was sent while the console was set up, so that both lists begin with the session
    // defaults.
    console.sent.clear();
    hold();
    console.assembly.state.applySessionDefaults();
    // Posted behind the last message, so once it has run, all the messages before it have been
    // received.
    batch->post([&] {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        doneChanged.notify_one();
    });
    release();
    std::unique_lock<std::mutex> lock(mutex);
    doneChanged.wait(lock, [&] { return done; });

    ASSERT_GT(console.sent.size(), 1000);
    ASSERT_EQ(received.size(), console.sent.size());
    for (int at = 0; at < received.size(); ++at)
        ASSERT_EQ(received.at(at), console.sent.at(at)) << "message " << at;
    EXPECT_EQ(counter->batches.load(), 1);
}

TEST_F(BatchTest, CallsFromSeveralThreadsKeepEachThreadsOrderAndNoneIsLost)
{
    constexpr int threads = 4;
    constexpr int callsPerThread = 5000;
    std::vector<std::thread> posters;
    for (int poster = 0; poster < threads; ++poster) {
        posters.emplace_back([this, poster] {
            // Each value tells its thread and its place: 12345 divided by 5000 gives thread 2 and
            // call 2345.
            for (int call = 0; call < callsPerThread; ++call)
                batch->post([this, value = poster * callsPerThread + call] { arrivals.add(value); });
        });
    }
    for (auto &poster : posters)
        poster.join();

    const std::vector<int> values = arrivals.waitFor(threads * callsPerThread);
    ASSERT_EQ(values.size(), std::size_t(threads * callsPerThread));
    std::vector<int> next(threads, 0);
    for (int value : values) {
        const int poster = value / callsPerThread;
        // Calls of different threads may mix freely; within a thread each call has to be the next
        // one, so a lost, repeated or swapped call fails here.
        ASSERT_EQ(value % callsPerThread, next[std::size_t(poster)]) << "from thread " << poster;
        ++next[std::size_t(poster)];
    }
}

TEST_F(BatchTest, ACallPostedWhileABatchRunsArrivesInTheNext)
{
    // Calls 0, 1 and 2 are queued before the batch starts. Call 3 is posted from inside call 0 and
    // still comes after 1 and 2, in a second event of its own.
    hold();
    batch->post([this] {
        arrivals.add(0);
        batch->post([this] { arrivals.add(3); });
    });
    batch->post([this] { arrivals.add(1); });
    batch->post([this] { arrivals.add(2); });
    release();

    EXPECT_EQ(arrivals.waitFor(4), upTo(4));
    onReceiverThread([] {});
    EXPECT_EQ(counter->batches.load(), 2);
}

TEST_F(BatchTest, APassHoldsItsCallsBackUntilItEndsOrManyWait)
{
    std::size_t arrivedInPass = 0;
    {
        const QueuedCallBatch::Pass pass;
        {
            // The inner pass ends before the check below, which shows that only the end of the
            // outer one lets the calls go.
            const QueuedCallBatch::Pass nested;
            for (int value = 0; value < 10; ++value)
                batch->post([this, value] { arrivals.add(value); });
        }
        // The receiver's thread is free and would have run an event posted by now.
        onReceiverThread([] {});
        QThread::msleep(20);
        onReceiverThread([] {});
        // Taken while the pass still lives; waitFor would block here, since nothing is to arrive
        // yet.
        arrivedInPass = arrivals.threads().size();
    }
    EXPECT_EQ(arrivedInPass, 0u);
    EXPECT_EQ(arrivals.waitFor(10), upTo(10));
    onReceiverThread([] {});
    EXPECT_EQ(counter->batches.load(), 1);

    // Many calls in one pass go out while it lives, the rest when it ends, all in order.
    {
        const QueuedCallBatch::Pass pass;
        for (int value = 10; value < 300; ++value)
            batch->post([this, value] { arrivals.add(value); });
        // Ten of the 200 arrived earlier, so at least 190 of the 290 new calls have to come
        // through while this pass is still open.
        EXPECT_GE(arrivals.waitFor(200).size(), 200u);
    }
    EXPECT_EQ(arrivals.waitFor(300), upTo(300));
}

TEST_F(BatchTest, TheSendingEndMayGoWhileABatchIsQueued)
{
    auto source = std::make_unique<EngineTesting::ConsoleMessageSource>();
    batch->relay(source.get(), &EngineTesting::ConsoleMessageSource::consoleMessagePending,
                 [this](const EMS::ConsoleMessage &message) { arrivals.add(message.index()); });
    hold();
    for (int change = 0; change < 100; ++change)
        source->send(EMS::ConsoleMessage(1, quint16(change), 10, 0, 33, -10.0f));
    // The source is destroyed while its 100 messages still wait, so the queued calls must carry
    // all they need and not reach back to it.
    source.reset();
    release();

    EXPECT_EQ(arrivals.waitFor(100), upTo(100));
}

TEST_F(BatchTest, CallsQueuedWhenTheReceiverGoesAreDroppedAndLaterOnesAreHarmless)
{
    EngineTesting::ConsoleMessageSource source;
    batch->relay(&source, &EngineTesting::ConsoleMessageSource::consoleMessagePending,
                 [this](const EMS::ConsoleMessage &message) { arrivals.add(message.index()); });
    hold();
    // Queued before the batch's event, so the receiver goes first.
    QMetaObject::invokeMethod(&context, [this] {
        delete receiver;
        receiver = nullptr;
    });
    // The event for this call lies behind the deletion, so by its turn there is no receiver left.
    source.send(EMS::ConsoleMessage(1, 1, 10, 0, 33, -10.0f));
    release();
    onReceiverThread([] {});
    // The second emission comes after the receiver's end, when the relay must no longer lead
    // anywhere.
    source.send(EMS::ConsoleMessage(1, 2, 10, 0, 33, -10.0f));
    onReceiverThread([] {});

    EXPECT_TRUE(arrivals.threads().empty());
}

TEST_F(BatchTest, EmissionsRacingTheReceiversEndAreSafe)
{
    EngineTesting::ConsoleMessageSource source;
    batch->relay(&source, &EngineTesting::ConsoleMessageSource::consoleMessagePending,
                 [this](const EMS::ConsoleMessage &message) { arrivals.add(message.index()); });
    std::atomic<bool> stop{false};
    std::thread emitter([&] {
        // The counter wraps from 65535 to 0, which does no harm because the values are not
        // checked.
        for (quint16 change = 0; !stop; ++change)
            source.send(EMS::ConsoleMessage(1, change, 10, 0, 33, -10.0f));
    });
    // Makes sure that the emitter is well under way, so that the deletion falls among its
    // emissions.
    arrivals.waitFor(10);
    onReceiverThread([this] {
        delete receiver;
        receiver = nullptr;
    });
    stop = true;
    // Joined before source and stop go out of scope, as the emitter uses both.
    emitter.join();

    for (QThread *arrivedOn : arrivals.threads())
        ASSERT_EQ(arrivedOn, &thread);
}

TEST_F(BatchTest, CallsFollowTheReceiverToItsNewThread)
{
    QThread other;
    other.start();
    // An object can be moved only by the thread it lives on, so this runs on the receiver's thread
    // and the way back below runs on the other.
    onReceiverThread([&] { receiver->moveToThread(&other); });
    batch->post([this] { arrivals.add(0); });
    // The call has to arrive before the receiver moves back, or it could be recorded on the wrong
    // thread.
    arrivals.waitFor(1);
    // The receiver goes home before the other thread ends, because the fixture deletes it from its
    // own thread.
    QMetaObject::invokeMethod(
        receiver, [this] { receiver->moveToThread(&thread); }, Qt::BlockingQueuedConnection);
    other.quit();
    other.wait();

    EXPECT_EQ(arrivals.threads(), std::vector<QThread *>{&other});
}

// Receivers on a thread of their own whose batches share that thread's queue.
class SharedQueueTest : public BatchTest
{
protected:
    SharedQueueTest()
    {
        // Runs on the receiver's thread so that threadQueue() gives that thread's queue and the
        // objects belong to it from the start.
        onReceiverThread([this] {
            for (QObject *&other : others) {
                other = new QObject;
                otherBatches.push_back(new QueuedCallBatch(other, QueuedCallBatch::threadQueue()));
            }
        });
    }
    ~SharedQueueTest() override
    {
        // This destructor runs before that of BatchTest, so the thread is still there to delete
        // the objects it owns.
        onReceiverThread([this] {
            for (QObject *other : others)
                delete other;
        });
    }

    // Each receiver adds the message's index with its own number before it.
    void relayAll(EngineTesting::ConsoleMessageSource &source)
    {
        for (std::size_t at = 0; at < otherBatches.size(); ++at)
            otherBatches[at]->relayAcross(&source,
                                          &EngineTesting::ConsoleMessageSource::consoleMessagePending,
                                          others[at], [this, at](const EMS::ConsoleMessage &message) {
                                              // Receiver 2 turns index 7 into 2007. The numbers
                                              // stay apart only while the index is below 1000.
                                              arrivals.add(int(at) * 1000 + message.index());
                                          });
    }

    QObject *others[3] = {};
    std::vector<QueuedCallBatch *> otherBatches;
};

TEST_F(SharedQueueTest, ThePassOfEveryReceiverArrivesInOneDeliveryInTheOrderEmitted)
{
    EngineTesting::ConsoleMessageSource sources[3];
    for (auto &source : sources)
        relayAll(source);
    hold();
    std::vector<int> expected;
    for (int change = 0; change < 300; ++change) {
        sources[change % 3].send(EMS::ConsoleMessage(1, quint16(change), 10, 0, 33, -10.0f));
        // Each emission reaches the three receivers in the order they were connected, so the row
        // begins 0, 1000, 2000, 1, 1001, 2001.
        for (int receiver = 0; receiver < 3; ++receiver)
            expected.push_back(receiver * 1000 + change);
        // A queued call in the middle of the pass: the whole pass is delivered before it.
        if (change == 150)
            QMetaObject::invokeMethod(&context, [this] { arrivals.add(-1); });
    }
    // Though posted after change 150, the -1 comes last: the event that delivers the pass was
    // queued before it and takes the later changes along.
    expected.push_back(-1);
    release();

    EXPECT_EQ(arrivals.waitFor(expected.size()), expected);
    for (QThread *arrivedOn : arrivals.threads())
        ASSERT_EQ(arrivedOn, &thread);
}

TEST_F(SharedQueueTest, AnEmissionOnTheReceiversThreadArrivesAtOnce)
{
    EngineTesting::ConsoleMessageSource source;
    relayAll(source);
    std::size_t arrivedDuringEmission = 0;
    onReceiverThread([&] {
        source.send(EMS::ConsoleMessage(1, 7, 10, 0, 33, -10.0f));
        // Read inside the same piece of work, before the thread could serve another event, so the
        // three calls must have run within send().
        arrivedDuringEmission = arrivals.threads().size();
    });

    EXPECT_EQ(arrivedDuringEmission, 3u);
    EXPECT_EQ(arrivals.waitFor(3), (std::vector<int>{7, 1007, 2007}));
}

TEST_F(SharedQueueTest, CallsOfAReceiverThatGoesAreDroppedAndTheOthersStillArrive)
{
    EngineTesting::ConsoleMessageSource source;
    relayAll(source);
    hold();
    // Queued before the batch's event, so the receiver goes first.
    QMetaObject::invokeMethod(&context, [this] {
        delete others[1];
        others[1] = nullptr;
    });
    for (int change = 0; change < 3; ++change)
        source.send(EMS::ConsoleMessage(1, quint16(change), 10, 0, 33, -10.0f));
    release();

    // The calls for receiver 1 drop out, and the other two keep their order around the gaps.
    EXPECT_EQ(arrivals.waitFor(6), (std::vector<int>{0, 2000, 1, 2001, 2, 2002}));
    onReceiverThread([] {});
    // Looks again after the queue has been served, in case a dropped call still came through late.
    EXPECT_EQ(arrivals.threads().size(), 6u);
}

TEST_F(SharedQueueTest, EmissionsRacingTheEndOfEveryReceiverAreSafe)
{
    EngineTesting::ConsoleMessageSource source;
    relayAll(source);
    std::atomic<bool> stop{false};
    std::thread emitter([&] {
        for (quint16 change = 0; !stop; ++change)
            source.send(EMS::ConsoleMessage(1, change, 10, 0, 33, -10.0f));
    });
    arrivals.waitFor(30);
    // The connections that still hold the queue may be let go on the emitting thread.
    onReceiverThread([this] {
        for (QObject *&other : others) {
            delete other;
            other = nullptr;
        }
    });
    stop = true;
    emitter.join();
    // Lets the thread serve what the emitter queued last, so that late arrivals are checked too.
    onReceiverThread([] {});

    for (QThread *arrivedOn : arrivals.threads())
        ASSERT_EQ(arrivedOn, &thread);
}

TEST_F(BatchTest, AReceiverOnAnotherThreadThanTheSharedQueueGetsItsCallsOnItsOwnThread)
{
    // The queue of the test's thread, handed to a batch made on the receiver's thread.
    const std::shared_ptr<QueuedCallBatch::Queue> queue = QueuedCallBatch::threadQueue();
    QueuedCallBatch *own = nullptr;
    onReceiverThread([&] { own = new QueuedCallBatch(receiver, queue); });
    EngineTesting::ConsoleMessageSource source;
    own->relayAcross(&source, &EngineTesting::ConsoleMessageSource::consoleMessagePending, receiver,
                     [this](const EMS::ConsoleMessage &message) { arrivals.add(message.index()); });
    // Sent on the very thread the queue belongs to. That thread runs no event loop here, so a call
    // left for it to deliver would not arrive and the wait below would not end.
    source.send(EMS::ConsoleMessage(1, 5, 10, 0, 33, -10.0f));

    EXPECT_EQ(arrivals.waitFor(1), std::vector<int>{5});
    EXPECT_EQ(arrivals.threads(), std::vector<QThread *>{&thread});
}

} // namespace
