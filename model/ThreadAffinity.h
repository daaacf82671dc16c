#pragma once

#include <QThread>

namespace OrvennaCore {

// Whether the caller runs on the given thread. The objects of the worker threads assert it at their
// entry points, Q_ASSERT(OrvennaCore::runsOn(thread())), so a call on a wrong thread aborts a debug build.
inline bool runsOn(const QThread *thread)
{
    return QThread::currentThread() == thread;
}

} // namespace OrvennaCore
