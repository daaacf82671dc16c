/*
 * Advances a list of crossfades from a timer until each one reports that it is done. A tick stops
 * the timer on entry and restarts it at the end, so slow ticks cannot pile up. The mutex guards
 * the list and the reference time, while stopWhenIdle just sets a flag that the next tick reads.
 */
#include "assembly/CrossfadeManager.h"

#include "model/ICrossfade.h"

#include <chrono>

namespace Orvenna::Core {

namespace {

// The steady clock never runs backwards, so a change of the system time cannot disturb a fade.
qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CrossfadeManager::CrossfadeManager(QObject *parent) : ICrossfadeManager(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CrossfadeManager::tick);
}

CrossfadeManager::~CrossfadeManager() = default;

void CrossfadeManager::reset()
{
    std::vector<std::unique_ptr<ICrossfade>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_crossfades);
        // Until the first reset the reference is 0, so reset has to run before ticking for the
        // elapsed time to be meaningful.
        m_referenceTime = monotonicNanoseconds();
    }
    // The crossfades go outside the lock, so none can call back into it.
}

void CrossfadeManager::stop()
{
    m_timer.stop();
}

void CrossfadeManager::add(std::unique_ptr<ICrossfade> crossfade)
{
    if (!crossfade)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_crossfades.push_back(std::move(crossfade));
}

void CrossfadeManager::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timer.start(0);
    // Withdraws an earlier stopWhenIdle request, so ticking goes on even with an empty list.
    m_stopWhenIdle.store(0);
}

void CrossfadeManager::stopWhenIdle()
{
    m_stopWhenIdle.exchange(1);
}

void CrossfadeManager::tick()
{
    m_timer.stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Whole milliseconds, rounded down: 60,500,000 ns gives 60. Every crossfade gets this same
    // value, however late it was added.
    const qint64 elapsedMs = (monotonicNanoseconds() - m_referenceTime) / 1000000;

    // One pass: finished crossfades are destroyed at once, the others keep
    // their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_crossfades.size(); ++i) {
        // Runs with the lock held, so advance must not call add, start or reset, which take the
        // same mutex.
        if (m_crossfades[i]->advance(elapsedMs)) {
            m_crossfades[i].reset();
            continue;
        }
        // With A, B and C in the list and B done, C moves into slot 1 and kept ends at 2.
        if (kept != i)
            m_crossfades[kept] = std::move(m_crossfades[i]);
        ++kept;
    }
    m_crossfades.resize(kept);

    if (m_stopWhenIdle.load() == 0 || !m_crossfades.empty())
        m_timer.start(TickInterval);
}

} // namespace Orvenna::Core
