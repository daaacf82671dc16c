#pragma once

#include <QObject>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class QThread;

namespace Orvenna::Core {

// Calls posted from any thread run, in the order they were posted, on the thread of the receiver this
// batch belongs to. One event carries every call posted before the receiver's thread takes it; a call
// posted while a batch runs goes into the next. Calls still queued when the receiver goes are dropped;
// posting after that is safe and does nothing.
//
// A batch has a queue of its own, which follows the receiver when the receiver moves, or shares the
// queue of its thread with the batches of the other receivers there (threadQueue), so that the calls
// of one pass to all of them arrive in one event, in the order posted. A shared queue stays on the
// thread that made it; the batches that share it live and end there.
class QueuedCallBatch : public QObject
{
public:
    class Queue;

    explicit QueuedCallBatch(QObject *receiver);
    // A receiver on another thread than the queue's gets a queue of its own.
    QueuedCallBatch(QObject *receiver, std::shared_ptr<Queue> queue);
    ~QueuedCallBatch() override;

    // The queue that the batches of the calling thread share; made on first use, it lasts while a
    // batch or a connection holds it.
    static std::shared_ptr<Queue> threadQueue();

    // While a pass lives on a thread, the calls that thread posts go out in few events: one each
    // time a queue has many waiting, and one for each queue with calls left when the last pass of
    // the thread ends. Order and targets are kept; a pass only spares the receivers' threads a
    // wake-up per call. Passes nest.
    class Pass
    {
    public:
        Pass();
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;
    };

    // Whether the calls of a batch still run; closed when the batch goes.
    struct Gate
    {
        std::atomic<bool> open{true};
    };

    // Shared with the connections, so that an emission racing the receiver's end stays safe.
    class Queue : public std::enable_shared_from_this<Queue>
    {
    public:
        // Posts to target; a queue made with none makes a target of its own on the calling thread.
        explicit Queue(QObject *target);
        ~Queue();
        Queue(const Queue &) = delete;
        Queue &operator=(const Queue &) = delete;

        void post(const std::shared_ptr<Gate> &gate, std::function<void()> call);
        // Whether the queue is shared by the batches of that thread.
        bool sharedOn(QThread *thread) const;
        // Whether the calling thread is the one the calls run on.
        bool onTargetThread();
        // Drops the gate's queued calls.
        void leave(const std::shared_ptr<Gate> &gate);
        // No more calls are taken.
        void close();
        void runPosted();

    private:
        friend class QueuedCallBatch;
        // Under the mutex.
        void postEvent();
        // The event held back by a pass, if any, goes out.
        void release();
        struct Entry
        {
            std::shared_ptr<Gate> gate;
            std::function<void()> call;
        };

        std::mutex m_mutex;
        std::vector<Entry> m_calls;
        QObject *m_target;
        QObject *m_ownTarget = nullptr;
        // The thread of a shared queue's own target, which never moves.
        QThread *m_ownThread = nullptr;
        bool m_eventPosted = false;
        // A pass of the posting thread holds this queue's event back.
        bool m_held = false;
    };

    void post(std::function<void()> call) { m_queue->post(m_gate, std::move(call)); }

    // Every emission of the signal, on any thread, posts the call with copies of its arguments. The
    // connection ends with this batch or the sender. Its context is the sender, which is alive while
    // it emits: Qt reads a connection's context during an emission, and this batch may end on its
    // own thread meanwhile.
    template <typename Sender, typename Signal, typename Call>
    void relay(Sender *sender, Signal signal, Call call)
    {
        m_relays.push_back(connect(
            sender, signal, sender,
            [queue = m_queue, gate = m_gate, call](auto... args) {
                queue->post(gate, [call, args...] { call(args...); });
            },
            Qt::DirectConnection));
    }

    // As relay, but an emission on the receiver's own thread calls at once, as a direct connection
    // does. The call is a function or a member function of receiver; it takes the first arguments of
    // the signal, as a slot may. The connection is returned so that the relay may end before the batch.
    template <typename Sender, typename Signal, typename Receiver, typename Call>
    QMetaObject::Connection relayAcross(Sender *sender, Signal signal, Receiver *receiver, Call call)
    {
        return m_relays.emplace_back(connect(
            sender, signal, sender,
            [queue = m_queue, gate = m_gate, receiver, call](auto... args) {
                if (queue->onTargetThread()) {
                    invokeLeading(call, receiver, std::forward_as_tuple(args...));
                    return;
                }
                queue->post(gate, [receiver, call, args...] {
                    invokeLeading(call, receiver, std::forward_as_tuple(args...));
                });
            },
            Qt::DirectConnection));
    }

protected:
    bool event(QEvent *event) override;

private:
    // Calls with as many of the leading arguments as the call takes.
    template <typename Call, typename Receiver, typename Tuple, std::size_t... Index>
    static void invokeFirst(const Call &call, Receiver *receiver, Tuple &&arguments,
                            std::index_sequence<Index...>)
    {
        if constexpr (std::is_member_function_pointer_v<Call>)
            (receiver->*call)(std::get<Index>(arguments)...);
        else
            call(std::get<Index>(arguments)...);
    }
    template <typename Call, typename Receiver, typename Tuple, std::size_t Count = std::tuple_size_v<Tuple>>
    static void invokeLeading(const Call &call, Receiver *receiver, Tuple &&arguments)
    {
        if constexpr (takes<Call, Receiver, Tuple>(std::make_index_sequence<Count>()))
            invokeFirst(call, receiver, std::forward<Tuple>(arguments), std::make_index_sequence<Count>());
        else {
            static_assert(Count > 0, "the call takes none of the signal's leading arguments");
            if constexpr (Count > 0)
                invokeLeading<Call, Receiver, Tuple, Count - 1>(call, receiver,
                                                                std::forward<Tuple>(arguments));
        }
    }
    template <typename Call, typename Receiver, typename Tuple, std::size_t... Index>
    static constexpr bool takes(std::index_sequence<Index...>)
    {
        if constexpr (std::is_member_function_pointer_v<Call>)
            return std::is_invocable_v<Call, Receiver *, std::tuple_element_t<Index, std::decay_t<Tuple>>...>;
        else
            return std::is_invocable_v<Call, std::tuple_element_t<Index, std::decay_t<Tuple>>...>;
    }

    const std::shared_ptr<Queue> m_queue;
    const std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    const bool m_ownQueue;
    std::vector<QMetaObject::Connection> m_relays;
};

} // namespace Orvenna::Core
