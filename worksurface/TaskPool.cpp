#include "TaskPool.h"

#include "Clock.h"

namespace Orvenna::Worksurface {

TaskPool::TaskPool(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &TaskPool::runPendingTasks);
}

void TaskPool::runOnce(int64_t delayMs, std::weak_ptr<ITask> task)
{
    schedule(delayMs, std::move(task), true);
}

std::shared_ptr<ITaskHandle> TaskPool::runRepeatedly(int64_t intervalMs, std::weak_ptr<ITask> task)
{
    return schedule(intervalMs, std::move(task), false);
}

std::shared_ptr<TaskPool::TaskData> TaskPool::schedule(int64_t intervalMs, std::weak_ptr<ITask> task,
                                                       bool singleShot)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto record = std::make_shared<TaskData>(m_nextId++, intervalMs, Clock::nowNanoseconds(), std::move(task),
                                             singleShot);
    m_tasks.push_back(record);
    return record;
}

void TaskPool::putBack(std::shared_ptr<TaskData> record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(record));
}

void TaskPool::start()
{
    m_started = true;
    if (!m_timer.isActive())
        m_timer.start(tickMs);
}

void TaskPool::stop()
{
    m_started = false;
    m_timer.stop();
}

size_t TaskPool::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

void TaskPool::runPendingTasks()
{
    const bool wasActive = m_timer.isActive();
    m_timer.stop();
    const int64_t now = Clock::nowNanoseconds();
    std::vector<std::shared_ptr<TaskData>> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        taken.swap(m_tasks);
    }
    for (auto &record : taken) {
        if (record->cancelled)
            continue;
        if ((now - record->start) / 1000000 <= record->interval) {
            putBack(record);
            continue;
        }
        auto task = record->task.lock();
        if (!task)
            continue;
        task->run();
        if (!record->singleShot) {
            record->start = Clock::nowNanoseconds();
            putBack(record);
        }
    }
    if (wasActive || m_started)
        m_timer.start(tickMs);
}

} // namespace Orvenna::Worksurface
