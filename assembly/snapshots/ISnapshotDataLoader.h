#pragma once

#include "model/DataLoadContext.h"

namespace OrvennaCore {

class ISession;
class ISnapshotContext;

// Moves one snapshot into the live model; for a snapshot being created it
// fills the snapshot's records from the live model instead. The multi-edit
// steps attach further snapshots' records to every binding.
class ISnapshotDataLoader
{
public:
    virtual ~ISnapshotDataLoader() = default;

    virtual void load(ISession &session, ISnapshotContext &context,
                      const Orvenna::Core::DataLoadContext &loadContext) = 0;
    // Fills the records of a snapshot being created from the live model; every record
    // exists on return.
    virtual void create(ISession &session, ISnapshotContext &context, quint64 snapshotId)
    {
        load(session, context, Orvenna::Core::DataLoadContext{snapshotId, false, false});
    }
    virtual void beginMultiEdit() = 0;
    virtual void addToMultiEdit(quint64 snapshotId) = 0;
    virtual void removeFromMultiEdit(quint64 snapshotId) = 0;
    virtual void endMultiEdit(quint64 currentSnapshotId, bool saved) = 0;
};

} // namespace OrvennaCore
