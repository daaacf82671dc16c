#pragma once

#include <memory>

namespace OrvennaCore {
class ISnapshotAwareRepository;
class ISnapshotContext;
} // namespace OrvennaCore

namespace Orvenna {
namespace Core {

// Brings the records of the session and of each snapshot into the repositories' memory.
class ISnapshotDataPreLoader
{
public:
    virtual ~ISnapshotDataPreLoader() = default;

    virtual void add(std::shared_ptr<OrvennaCore::ISnapshotAwareRepository> repository) = 0;
    // Returns when every repository has read the session records.
    virtual void preloadSessionData() = 0;
    // Returns when every repository has read the snapshot's records.
    virtual void loadSnapshot(OrvennaCore::ISnapshotContext &context) = 0;
};

} // namespace Core
} // namespace Orvenna
