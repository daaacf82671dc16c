#pragma once

#include "assembly/ICrossfadeManager.h"

#include <QTimer>

#include <atomic>
#include <mutex>
#include <vector>

namespace Orvenna::Core {

// Drives every running crossfade from one clock: each tick hands all of them
// the milliseconds since the last reset and drops those that are done.
class CrossfadeManager : public ICrossfadeManager
{
    Q_OBJECT
public:
    static constexpr int TickInterval = 25;

    explicit CrossfadeManager(QObject *parent = nullptr);
    ~CrossfadeManager() override;

    void reset() override;
    void stop() override;
    void add(std::unique_ptr<ICrossfade> crossfade) override;

public slots:
    void start() override;
    void stopWhenIdle() override;

private:
    void tick();

    std::atomic<int> m_stopWhenIdle{0};
    std::vector<std::unique_ptr<ICrossfade>> m_crossfades;
    qint64 m_referenceTime = 0;
    std::mutex m_mutex;
    QTimer m_timer{this};
};

} // namespace Orvenna::Core
