#pragma once

#include "recall/snapshots/ISnapshotDataPreLoader.h"

#include <functional>
#include <future>
#include <vector>

namespace Orvenna {
namespace Core {

// Asks every repository before it waits for any; a failing read is logged and the others go on.
class SnapshotDataPreLoader : public ISnapshotDataPreLoader
{
public:
    void add(std::shared_ptr<OrvennaCore::ISnapshotAwareRepository> repository) override;
    void preloadSessionData() override;
    void loadSnapshot(OrvennaCore::ISnapshotContext &context) override;
    // In the order they were added.
    const std::vector<std::shared_ptr<OrvennaCore::ISnapshotAwareRepository>> &repositories() const
    {
        return m_repositories;
    }

private:
    using Read = std::function<std::future<void>(OrvennaCore::ISnapshotAwareRepository &)>;
    void readAll(const Read &read, const char *failure) const;

    std::vector<std::shared_ptr<OrvennaCore::ISnapshotAwareRepository>> m_repositories;
};

} // namespace Core
} // namespace Orvenna
