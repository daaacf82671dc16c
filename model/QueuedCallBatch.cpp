#include "model/QueuedCallBatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>

namespace Orvenna::Core {

namespace {

QEvent::Type batchEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Where a queue shared by the batches of a thread delivers its events.
class SharedTarget : public QObject
{
public:
    std::weak_ptr<QueuedCallBatch::Queue> queue;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != batchEventType())
            return QObject::event(event);
        if (const std::shared_ptr<QueuedCallBatch::Queue> shared = queue.lock())
            shared->runPosted();
        return true;
    }
};

// A queue's event goes out at once when this many calls wait during a pass.
constexpr std::size_t PassEventCalls = 64;

// The passes of the calling thread and the queues whose events they hold back.
struct ThreadPass
{
    int depth = 0;
    std::vector<std::shared_ptr<QueuedCallBatch::Queue>> held;
};

ThreadPass &threadPass()
{
    thread_local ThreadPass pass;
    return pass;
}

} // namespace

QueuedCallBatch::Pass::Pass()
{
    ++threadPass().depth;
}

QueuedCallBatch::Pass::~Pass()
{
    ThreadPass &pass = threadPass();
    if (--pass.depth > 0)
        return;
    std::vector<std::shared_ptr<Queue>> held;
    held.swap(pass.held);
    for (const std::shared_ptr<Queue> &queue : held)
        queue->release();
}

QueuedCallBatch::QueuedCallBatch(QObject *receiver)
    : QObject(receiver), m_queue(std::make_shared<Queue>(this)), m_ownQueue(true)
{}

QueuedCallBatch::QueuedCallBatch(QObject *receiver, std::shared_ptr<Queue> queue)
    : QObject(receiver),
      m_queue(queue->sharedOn(thread()) ? std::move(queue) : std::make_shared<Queue>(this)),
      m_ownQueue(!m_queue->m_ownTarget)
{}

QueuedCallBatch::~QueuedCallBatch()
{
    m_gate->open = false;
    if (m_ownQueue)
        m_queue->close();
    else
        m_queue->leave(m_gate);
    for (const QMetaObject::Connection &relay : m_relays)
        disconnect(relay);
}

std::shared_ptr<QueuedCallBatch::Queue> QueuedCallBatch::threadQueue()
{
    thread_local std::weak_ptr<Queue> current;
    std::shared_ptr<Queue> queue = current.lock();
    if (!queue) {
        queue = std::make_shared<Queue>(nullptr);
        static_cast<SharedTarget *>(queue->m_ownTarget)->queue = queue;
        current = queue;
    }
    return queue;
}

bool QueuedCallBatch::event(QEvent *event)
{
    if (event->type() != batchEventType())
        return QObject::event(event);
    // A call may end the receiver, and this batch with it.
    const std::shared_ptr<Queue> queue = m_queue;
    queue->runPosted();
    return true;
}

QueuedCallBatch::Queue::Queue(QObject *target) : m_target(target)
{
    if (m_target)
        return;
    auto *own = new SharedTarget;
    m_ownTarget = own;
    m_target = own;
    m_ownThread = own->thread();
}

QueuedCallBatch::Queue::~Queue()
{
    // The last holder may be a connection released on the sending thread.
    if (m_ownTarget)
        m_ownTarget->deleteLater();
}

void QueuedCallBatch::Queue::post(const std::shared_ptr<Gate> &gate, std::function<void()> call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_target || !gate->open)
        return;
    m_calls.push_back({gate, std::move(call)});
    if (m_eventPosted)
        return;
    ThreadPass &pass = threadPass();
    if (pass.depth > 0 && m_calls.size() < PassEventCalls) {
        if (!m_held) {
            m_held = true;
            pass.held.push_back(shared_from_this());
        }
        return;
    }
    postEvent();
}

void QueuedCallBatch::Queue::postEvent()
{
    m_eventPosted = true;
    // Under the lock, so that the target cannot go between the check and the post.
    QCoreApplication::postEvent(m_target, new QEvent(batchEventType()));
}

void QueuedCallBatch::Queue::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = false;
    if (m_target && !m_eventPosted && !m_calls.empty())
        postEvent();
}

bool QueuedCallBatch::Queue::sharedOn(QThread *thread) const
{
    // A shared queue's target never moves.
    return m_ownTarget && m_ownTarget->thread() == thread;
}

bool QueuedCallBatch::Queue::onTargetThread()
{
    // A shared queue is never closed and its target never moves.
    if (m_ownThread)
        return m_ownThread == QThread::currentThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_target && m_target->thread() == QThread::currentThread();
}

void QueuedCallBatch::Queue::leave(const std::shared_ptr<Gate> &gate)
{
    std::vector<Entry> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto kept = std::stable_partition(m_calls.begin(), m_calls.end(),
                                                [&](const Entry &entry) { return entry.gate != gate; });
        std::move(kept, m_calls.end(), std::back_inserter(dropped));
        m_calls.erase(kept, m_calls.end());
    }
    // The calls' copies of their arguments go outside the lock.
}

void QueuedCallBatch::Queue::close()
{
    std::vector<Entry> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_target = nullptr;
    dropped.swap(m_calls);
}

void QueuedCallBatch::Queue::runPosted()
{
    std::vector<Entry> calls;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        calls.swap(m_calls);
        m_eventPosted = false;
    }
    for (const Entry &entry : calls) {
        if (entry.gate->open)
            entry.call();
    }
    // The next pass posts into the storage of this one.
    calls.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_calls.empty() && m_calls.capacity() < calls.capacity())
        m_calls.swap(calls);
}

} // namespace Orvenna::Core
