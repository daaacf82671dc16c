#pragma once

namespace OrvennaCore {

class ISnapshotData;

// Fills a new snapshot record before it is stored.
class ISnapshotDataProvider
{
public:
    virtual ~ISnapshotDataProvider() = default;

    virtual void provide(ISnapshotData &record) = 0;
};

} // namespace OrvennaCore
