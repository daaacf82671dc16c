/*
 * Calls a changing set of observers with the lock released during each call, so an observer may
 * add or remove observers from inside it. forEach walks a copy of the list, and m_calling with
 * m_callingThread tells remove which call to wait for. That pair holds one call at a time, so
 * rounds must not overlap or nest.
 */
#include "database/worker/DatabaseObserverList.h"

#include <algorithm>

namespace Orvenna {
namespace Database {

void DatabaseObserverList::add(IDatabaseObserver *observer)
{
    if (!observer)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!registeredLocked(observer))
        m_observers.push_back(observer);
}

void DatabaseObserverList::remove(IDatabaseObserver *observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
    m_callEnded.wait(lock, [this, observer] {
        return m_calling != observer || m_callingThread == std::this_thread::get_id();
    });
}

void DatabaseObserverList::forEach(const std::function<void(IDatabaseObserver &)> &call)
{
    std::vector<IDatabaseObserver *> round;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        round = m_observers;
    }
    for (IDatabaseObserver *observer : round) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // With A and B in the copy, A's call may remove B, which is then skipped here. An
            // observer added meanwhile is not in the copy and waits for the next round.
            if (!registeredLocked(observer))
                continue;
            m_calling = observer;
            m_callingThread = std::this_thread::get_id();
        }
        const auto endCall = [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calling = nullptr;
            m_callingThread = std::thread::id();
            m_callEnded.notify_all();
        };
        try {
            call(*observer);
        } catch (...) {
            // Without this, a remove waiting on another thread would never wake.
            endCall();
            throw;
        }
        endCall();
    }
}

bool DatabaseObserverList::registeredLocked(IDatabaseObserver *observer) const
{
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

} // namespace Database
} // namespace Orvenna
