#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Orvenna::Core {

// Calls posted from any thread run, in the order they were posted, on the thread of the receiver this
// batch belongs to (it follows the receiver when the receiver moves). One event carries every call
// posted before the receiver's thread takes it; a call posted while a batch runs goes into the next.
// Calls still queued when the receiver goes are dropped; posting after that is safe and does nothing.
class QueuedCallBatch : public QObject
{
public:
    explicit QueuedCallBatch(QObject *receiver);
    ~QueuedCallBatch() override;

    // Shared with the connections, so that an emission racing the receiver's end stays safe.
    class Queue
    {
    public:
        explicit Queue(QObject *target);
        void post(std::function<void()> call);
        void close();
        void runPosted();

    private:
        std::mutex m_mutex;
        std::vector<std::function<void()>> m_calls;
        QObject *m_target;
        bool m_eventPosted = false;
        std::atomic<bool> m_open{true};
    };

    void post(std::function<void()> call) { m_queue->post(std::move(call)); }

    // Every emission of the signal, on any thread, posts the call with copies of its arguments. The
    // connection ends with this batch or the sender. Its context is the sender, which is alive while
    // it emits: Qt reads a connection's context during an emission, and this batch may end on its
    // own thread meanwhile.
    template <typename Sender, typename Signal, typename Call>
    void relay(Sender *sender, Signal signal, Call call)
    {
        m_relays.push_back(connect(
            sender, signal, sender,
            [queue = m_queue, call](auto... args) { queue->post([call, args...] { call(args...); }); },
            Qt::DirectConnection));
    }

protected:
    bool event(QEvent *event) override;

private:
    const std::shared_ptr<Queue> m_queue;
    std::vector<QMetaObject::Connection> m_relays;
};

} // namespace Orvenna::Core
