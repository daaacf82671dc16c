/*
 * Makes a new Snapshot on each call, returned as its interface.
 */
#include "SnapshotFactory.h"

#include "Snapshot.h"

namespace OrvennaCore {

ISnapshot *SnapshotFactory::createSnapshot(QObject *parent)
{
    return new Snapshot(parent);
}

} // namespace OrvennaCore
