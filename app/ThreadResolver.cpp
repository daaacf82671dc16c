/*
 * Wraps the derived class's build and teardown in a thread check, and sets the started flag only
 * once doStart has returned.
 */
#include "app/ThreadResolver.h"

#include "model/ThreadAffinity.h"

namespace Orvenna {

void DependencyResolver::start()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    doStart();
    m_started.store(true, std::memory_order_release);
}

void DependencyResolver::shutdown()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    doShutdown();
}

} // namespace Orvenna
