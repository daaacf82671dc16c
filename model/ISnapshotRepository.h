#pragma once

#include <QtGlobal>

#include <memory>

namespace OrvennaCore {

class ISnapshotData;
class ISnapshotDataProvider;

// The snapshots of the session file.
class ISnapshotRepository
{
public:
    virtual ~ISnapshotRepository() = default;

    // A new record with a new id and that number, filled by the provider, then
    // stored. Empty on failure.
    virtual std::weak_ptr<ISnapshotData> create(quint16 number, ISnapshotDataProvider &provider) = 0;
};

} // namespace OrvennaCore
