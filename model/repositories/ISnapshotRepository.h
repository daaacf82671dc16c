#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace OrvennaCore {

class ISnapshotData;
class ISnapshotDataProvider;

// The snapshots of the session file.
class ISnapshotRepository
{
public:
    // Reserved rows: the session records of every table, and the session-wide snapshot context.
    static constexpr quint64 sessionSnapshotId = 0;
    static constexpr quint16 sessionSnapshotNumber = 65535;
    static constexpr quint64 sessionContextSnapshotId = 9999;
    static constexpr quint16 sessionContextSnapshotNumber = 65534;

    virtual ~ISnapshotRepository() = default;

    // A new record with a new id and that number, filled by the provider, then
    // stored. Empty on failure.
    virtual std::weak_ptr<ISnapshotData> create(quint16 number, ISnapshotDataProvider &provider) = 0;
    // Empty when no snapshot has the number.
    virtual std::weak_ptr<ISnapshotData> findByNumber(quint16 number) = 0;
    // Deletes the snapshot's row; nothing happens for an unknown id.
    virtual void remove(quint64 id) = 0;
    // Make the reserved rows exist.
    virtual void ensureSessionSnapshot() = 0;
    virtual void ensureSessionContextSnapshot() = 0;
    // The user's snapshots, without the reserved rows, by ascending number.
    virtual std::vector<std::weak_ptr<ISnapshotData>> snapshots() = 0;
};

} // namespace OrvennaCore
