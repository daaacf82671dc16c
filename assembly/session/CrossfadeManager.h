#pragma once

#include "assembly/session/ICrossfadeManager.h"

#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Orvenna::Core {

// Drives every running crossfade from one clock: each tick hands all of them
// the milliseconds since the last reset and drops those that are done.
//
// A tick advances its crossfades outside the list's lock, so a crossfade may add another
// from its own advance; the added one joins from the next tick.
class CrossfadeManager : public ICrossfadeManager
{
    Q_OBJECT
public:
    static constexpr int TickInterval = 25;

    // Monotonic nanoseconds.
    using Clock = std::function<qint64()>;

    explicit CrossfadeManager(QObject *parent = nullptr);
    CrossfadeManager(Clock clock, QObject *parent);
    ~CrossfadeManager() override;

    void reset() override;
    void stop() override;
    void add(std::unique_ptr<ICrossfade> crossfade) override;

public slots:
    void start() override;
    void stopWhenIdle() override;

private:
    void tick();

    const Clock m_clock;
    std::atomic<int> m_stopWhenIdle{0};
    // Held by a tick while it advances, so that a reset waits for it to finish.
    std::mutex m_tickMutex;
    // Guards the list and the reference time.
    std::mutex m_mutex;
    std::vector<std::unique_ptr<ICrossfade>> m_crossfades;
    qint64 m_referenceTime = 0;
    QTimer m_timer{this};
};

} // namespace Orvenna::Core
