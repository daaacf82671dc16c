#include "ThreadResolver.h"

namespace Orvenna {

void DependencyResolver::start()
{
    doStart();
    m_started.store(true, std::memory_order_release);
}

void DependencyResolver::shutdown()
{
    doShutdown();
}

} // namespace Orvenna
