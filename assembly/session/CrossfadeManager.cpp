/*
 * Advances a list of crossfades from a timer on the manager's own thread and drops each as it
 * finishes. m_mutex guards the list and the reference time, while m_tickMutex spans a whole pass;
 * where both are needed, m_tickMutex is taken first.
 */
#include "assembly/session/CrossfadeManager.h"

#include "model/ICrossfade.h"
#include "model/ThreadAffinity.h"

#include <chrono>

namespace Orvenna::Core {

namespace {

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CrossfadeManager::CrossfadeManager(QObject *parent) : CrossfadeManager(monotonicNanoseconds, parent) {}

CrossfadeManager::CrossfadeManager(Clock clock, QObject *parent)
    : ICrossfadeManager(parent), m_clock(std::move(clock))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CrossfadeManager::tick);
}

CrossfadeManager::~CrossfadeManager() = default;

void CrossfadeManager::reset()
{
    std::vector<std::unique_ptr<ICrossfade>> dropped;
    {
        // Waits for a running pass to end. A crossfade must therefore not call reset from its
        // advance, as that thread already holds this mutex.
        std::lock_guard<std::mutex> tickLock(m_tickMutex);
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_crossfades);
        // Elapsed time counts from here, not from when a crossfade is added.
        m_referenceTime = m_clock();
    }
    // The crossfades go outside the locks, so none can call back into them.
}

void CrossfadeManager::stop()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    m_timer.stop();
}

void CrossfadeManager::add(std::unique_ptr<ICrossfade> crossfade)
{
    if (!crossfade)
        return;
    // Leaves m_tickMutex alone, so a crossfade may add another while it is being advanced.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_crossfades.push_back(std::move(crossfade));
}

void CrossfadeManager::start()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    // Zero makes the first tick come at the next pass of the event loop; later ones follow at
    // TickInterval.
    m_timer.start(0);
    m_stopWhenIdle.store(0);
}

void CrossfadeManager::stopWhenIdle()
{
    // Only sets a flag, which the next tick reads, so the timer isn't touched from the calling
    // thread.
    m_stopWhenIdle.exchange(1);
}

void CrossfadeManager::tick()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    m_timer.stop();
    bool idle = false;
    {
        std::lock_guard<std::mutex> tickLock(m_tickMutex);
        std::vector<std::unique_ptr<ICrossfade>> running;
        qint64 elapsedMs = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Taking the list out lets advance run without m_mutex held.
            running.swap(m_crossfades);
            // Whole milliseconds, rounded down: 25,900,000 ns gives 25. The whole pass shares this
            // value.
            elapsedMs = (m_clock() - m_referenceTime) / 1000000;
        }

        // Finished crossfades are destroyed at once, the others keep their order.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (running[i]->advance(elapsedMs)) {
                running[i].reset();
                continue;
            }
            // With A, B and C where B finishes, C moves from slot 2 to slot 1 and the resize below
            // cuts the list to two.
            if (kept != i)
                running[kept] = std::move(running[i]);
            ++kept;
        }
        running.resize(kept);

        // Those added while advancing follow the survivors.
        std::lock_guard<std::mutex> lock(m_mutex);
        running.insert(running.end(), std::make_move_iterator(m_crossfades.begin()),
                       std::make_move_iterator(m_crossfades.end()));
        m_crossfades.swap(running);
        idle = m_crossfades.empty();
    }

    // The timer rests only when a stop was asked for and the list is empty. After that, add alone
    // doesn't wake it; start does.
    if (m_stopWhenIdle.load() == 0 || !idle)
        m_timer.start(TickInterval);
}

} // namespace Orvenna::Core
