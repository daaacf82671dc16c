#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvenna {
namespace Database {

class IDatabaseObserver;

// The database observers in registration order. An observer may leave at any time from any
// thread: once `remove` returns, the list never calls it again.
class DatabaseObserverList
{
public:
    // Null and repeated observers are ignored.
    void add(IDatabaseObserver *observer);
    // Waits while the observer is being called on another thread; from inside its own call it
    // returns at once and the call goes on.
    void remove(IDatabaseObserver *observer);
    // Calls every observer still registered when its turn comes. An exception ends the round.
    void forEach(const std::function<void(IDatabaseObserver &)> &call);

private:
    bool registeredLocked(IDatabaseObserver *observer) const;

    std::mutex m_mutex;
    std::condition_variable m_callEnded;
    std::vector<IDatabaseObserver *> m_observers;
    IDatabaseObserver *m_calling = nullptr;
    std::thread::id m_callingThread;
};

} // namespace Database
} // namespace Orvenna
