/*
 * Makes Snapshot objects, which start without a record until setData is called.
 */
#include "assembly/snapshots/SnapshotFactory.h"

#include "assembly/snapshots/Snapshot.h"

namespace OrvennaCore {

ISnapshot *SnapshotFactory::createSnapshot(QObject *parent)
{
    return new Snapshot(parent);
}

} // namespace OrvennaCore
