#pragma once

#include "ITaskPool.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <vector>

namespace Orvenna::Worksurface {

// Polls its tasks on a 5 ms timer; a task whose object died is dropped unrun.
class TaskPool : public QObject, public ITaskPool
{
    Q_OBJECT
public:
    static constexpr int tickMs = 5;

    explicit TaskPool(QObject *parent = nullptr);

    void runOnce(int64_t delayMs, std::weak_ptr<ITask> task) override;
    std::shared_ptr<ITaskHandle> runRepeatedly(int64_t intervalMs, std::weak_ptr<ITask> task) override;

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    size_t pendingCount() const;

public slots:
    void runPendingTasks();

private:
    class TaskData : public ITaskHandle
    {
    public:
        TaskData(int64_t id, int64_t intervalMs, int64_t start, std::weak_ptr<ITask> task, bool singleShot)
            : m_id(id), interval(intervalMs), start(start), task(std::move(task)), singleShot(singleShot)
        {}
        int64_t id() const override { return m_id; }
        bool cancel() override { return cancelled.exchange(true); }

        const int64_t m_id;
        const int64_t interval;
        int64_t start;
        const std::weak_ptr<ITask> task;
        std::atomic<bool> cancelled{false};
        const bool singleShot;
    };

    std::shared_ptr<TaskData> schedule(int64_t intervalMs, std::weak_ptr<ITask> task, bool singleShot);
    void putBack(std::shared_ptr<TaskData> record);

    QTimer m_timer;
    bool m_started = false;
    int64_t m_nextId = 0;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<TaskData>> m_tasks;
};

} // namespace Orvenna::Worksurface
