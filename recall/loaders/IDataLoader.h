#pragma once

#include "model/DataLoadContext.h"

#include <QtGlobal>

namespace Orvenna::Core {

// Binds entities of one type to their stored records and recalls snapshots into them.
template <typename Entity> class IDataLoader
{
public:
    virtual ~IDataLoader() = default;

    virtual void load(Entity *entity, const DataLoadContext &context) = 0;
    // Queues the read of the snapshot's records without waiting for it, so that the reads of
    // every loader reach the database thread together instead of one write batch apart.
    virtual void prefetch(quint64 snapshotId) { Q_UNUSED(snapshotId) }
    // The snapshot is being created: it has no stored records to read.
    virtual void snapshotCreated(quint64 snapshotId) { prefetch(snapshotId); }
    virtual void beginMultiEdit() = 0;
    virtual void addToMultiEdit(quint64 snapshotId) = 0;
    virtual void removeFromMultiEdit(quint64 snapshotId) = 0;
    // The current snapshot's record becomes the only extra target; unless saved, the
    // session record is recalled again under the current snapshot's scope.
    virtual void endMultiEdit(quint64 currentSnapshotId, bool saved) = 0;
    // Run at the end of every load; sessionRecordAttached is true when this load attached
    // (or tried to attach) the session record.
    virtual void entityLoaded(Entity *entity, bool sessionRecordAttached, const DataLoadContext &context) = 0;
};

} // namespace Orvenna::Core
