#pragma once

#include "app/ThreadResolver.h"

#include <memory>
#include <mutex>

namespace Orvenna::Core {

class CrossfadeManager;

// Creates the crossfade manager on "CoreThread", so that its clock runs there, and hands it to the
// GUI thread.
class DependencyResolver : public Orvenna::DependencyResolver
{
    Q_OBJECT
public:
    static constexpr int DefaultPollLimit = 10000;

    // The GUI thread polls for the manager every 2 ms, at most pollLimit times.
    explicit DependencyResolver(int pollLimit = DefaultPollLimit);
    ~DependencyResolver() override;

    // Waits for the thread to start; empty when it did not start in time.
    std::shared_ptr<CrossfadeManager> crossfadeManager();

protected:
    void doStart() override;
    void doShutdown() override;

private:
    std::shared_ptr<CrossfadeManager> storedManager();

    const int m_pollLimit;
    std::mutex m_managerMutex;
    std::shared_ptr<CrossfadeManager> m_crossfadeManager;
};

} // namespace Orvenna::Core
