#pragma once

#include <cstdint>
#include <memory>

namespace Orvenna::Worksurface {

class ITask
{
public:
    virtual ~ITask() = default;
    virtual void run() = 0;
};

class ITaskHandle
{
public:
    virtual ~ITaskHandle() = default;
    virtual int64_t id() const = 0;
    // Returns whether the task was cancelled already.
    virtual bool cancel() = 0;
};

// Runs weakly held tasks later or periodically on the pool's thread.
class ITaskPool
{
public:
    virtual ~ITaskPool() = default;
    virtual void runOnce(int64_t delayMs, std::weak_ptr<ITask> task) = 0;
    virtual std::shared_ptr<ITaskHandle> runRepeatedly(int64_t intervalMs, std::weak_ptr<ITask> task) = 0;
};

} // namespace Orvenna::Worksurface
