/*
 * Gathers calls in a mutex-guarded list and runs them from the receiver's event loop. Posting adds
 * a call and sends one event unless one is already on its way; the event handler then takes the
 * whole list and runs it in order. Destruction closes the queue before it cuts the relays, so a
 * late emission finds no target.
 */
#include "engine/link/QueuedCallBatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace Orvenna::Core {

namespace {

QEvent::Type batchEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

QueuedCallBatch::QueuedCallBatch(QObject *receiver)
    : QObject(receiver), m_queue(std::make_shared<Queue>(this))
{}

QueuedCallBatch::~QueuedCallBatch()
{
    m_queue->close();
    for (const QMetaObject::Connection &relay : m_relays)
        disconnect(relay);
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

QueuedCallBatch::Queue::Queue(QObject *target) : m_target(target) {}

void QueuedCallBatch::Queue::post(std::function<void()> call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_target)
        return;
    m_calls.push_back(std::move(call));
    if (m_eventPosted)
        return;
    m_eventPosted = true;
    // Under the lock, so that the target cannot go between the check and the post.
    QCoreApplication::postEvent(m_target, new QEvent(batchEventType()));
}

void QueuedCallBatch::Queue::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_target = nullptr;
    m_open = false;
    m_calls.clear();
}

void QueuedCallBatch::Queue::runPosted()
{
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taken out under the lock but run without it, so a call may post again without deadlock.
        calls.swap(m_calls);
        m_eventPosted = false;
    }
    for (const auto &call : calls) {
        // Read before each call, because an earlier one may have closed the queue.
        if (!m_open)
            return;
        call();
    }
}

} // namespace Orvenna::Core
