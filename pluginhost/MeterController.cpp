/*
 * Keeps, for each listener, a sorted list of the meters it registered and reports on each poll
 * only those that are due. A meter is due when its state differs from the last report or that
 * report is too old. One mutex guards all listeners' lists, so registering, polling and
 * unregistering may come from different threads.
 */
#include "pluginhost/MeterController.h"

#include "model/meters/IMeter.h"
#include "model/meters/IMeterStore.h"

#include <algorithm>
#include <chrono>

namespace Orvenna::Core {

namespace {

// Five seconds, after which even an unchanged meter is reported again.
constexpr qint64 RefreshNanoseconds = 5000LL * 1000 * 1000;

} // namespace

MeterController::MeterController(std::shared_ptr<IMeterStore> store, Clock clock)
    : m_store(std::move(store)), m_clock(std::move(clock))
{}

MeterController::Clock MeterController::steadyClock()
{
    return [] {
        // The steady clock never runs backwards, so setting the system time cannot upset the
        // refresh interval.
        return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    };
}

void MeterController::registerMeter(quint64 meter_id, ushort meter_key, ushort listener_id)
{
    // Locking the weak pointer gives shared ownership, which the entry then keeps. An unknown or
    // expired meter leaves no trace, not even an empty observer.
    auto meter = m_store ? m_store->findById(meter_id).lock() : nullptr;
    if (!meter)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = std::find_if(m_observers.begin(), m_observers.end(), [listener_id](const auto &observer) {
        return observer->listenerId == listener_id;
    });
    if (found == m_observers.end()) {
        m_observers.push_back(std::make_shared<MeterObserver>());
        m_observers.back()->listenerId = listener_id;
        // Adding to the vector may move its storage, so the iterator has to be fetched again.
        found = m_observers.end() - 1;
    }
    auto &entries = (*found)->entries;
    // Finds the first key not below the new one, which keeps the list sorted: with keys 2 and 5,
    // key 4 goes in before 5.
    auto place = std::lower_bound(entries.begin(), entries.end(), meter_key,
                                  [](const Entry &entry, ushort key) { return entry.key < key; });
    // A key already in use keeps its first meter; the later registration is ignored.
    if (place == entries.end() || place->key != meter_key)
        entries.insert(place, Entry{meter_key, std::move(meter), 0, 0});
}

std::vector<Orvenna::InterfaceMeterState> MeterController::pollMeters(ushort listener_id)
{
    std::vector<Orvenna::InterfaceMeterState> due;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = std::find_if(m_observers.begin(), m_observers.end(), [listener_id](const auto &observer) {
        return observer->listenerId == listener_id;
    });
    if (found == m_observers.end())
        return due;
    // One reading of the clock serves the whole poll.
    const qint64 now = m_clock();
    due.reserve((*found)->entries.size());
    for (Entry &entry : (*found)->entries) {
        const quint16 state = entry.meter->state();
        // Whole milliseconds, as the refresh interval is counted.
        const bool stale = (now - entry.lastReport) / 1000000 > RefreshNanoseconds / 1000000;
        // Because whole milliseconds are compared, 5,000,999,999 ns still counts as 5000 and is
        // not stale, while 5,001,000,000 ns is. A state that changes and returns between two polls
        // goes unnoticed.
        if (state != entry.lastState || stale) {
            entry.lastState = state;
            entry.lastReport = now;
            due.push_back({entry.key, state});
        }
    }
    return due;
}

void MeterController::unregisterMeters(ushort listener_id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Dropping the observer also drops its entries and their hold on the meters.
    m_observers.erase(
        std::remove_if(m_observers.begin(), m_observers.end(),
                       [listener_id](const auto &observer) { return observer->listenerId == listener_id; }),
        m_observers.end());
}

} // namespace Orvenna::Core
