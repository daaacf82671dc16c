#pragma once

#include <memory>

namespace OrvennaCore {

class ISnapshotContext;
class ISnapshotData;

class ISnapshotContextFactory
{
public:
    virtual ~ISnapshotContextFactory() = default;

    // A new context over the record, without QObject parent; null for a null record.
    virtual std::unique_ptr<ISnapshotContext> create(std::shared_ptr<ISnapshotData> data) = 0;
};

} // namespace OrvennaCore
