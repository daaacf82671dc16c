#include "app/CoreThreadResolver.h"

#include "assembly/session/CrossfadeManager.h"

#include <QThread>

namespace Orvenna::Core {

namespace {

// Short: "CoreThread" makes the manager as its first act.
constexpr unsigned long startPollMs = 2;

} // namespace

DependencyResolver::DependencyResolver(int pollLimit) : m_pollLimit(pollLimit) {}

DependencyResolver::~DependencyResolver() = default;

std::shared_ptr<CrossfadeManager> DependencyResolver::crossfadeManager()
{
    // The flag first: once it is set the stored manager is the one start made.
    for (int poll = 0; !started() && poll < m_pollLimit; ++poll)
        QThread::msleep(startPollMs);
    return storedManager();
}

void DependencyResolver::doStart()
{
    auto manager = std::make_shared<CrossfadeManager>();
    std::lock_guard<std::mutex> lock(m_managerMutex);
    m_crossfadeManager = std::move(manager);
}

void DependencyResolver::doShutdown()
{
    std::shared_ptr<CrossfadeManager> manager;
    {
        std::lock_guard<std::mutex> lock(m_managerMutex);
        manager = std::move(m_crossfadeManager);
    }
    if (manager)
        manager->stop();
}

std::shared_ptr<CrossfadeManager> DependencyResolver::storedManager()
{
    std::lock_guard<std::mutex> lock(m_managerMutex);
    return m_crossfadeManager;
}

} // namespace Orvenna::Core
