/*
 * Wraps a core snapshot in a Snapshot object and relays the core's change signals to it. Unlike
 * SnapshotDetailFactory, it connects a separate core signal for each property, so a change of the
 * name does not refresh the note.
 */
#include "ui/channels/snapshots/SnapshotFactory.h"

#include "ui/channels/snapshots/Snapshot.h"

#include "assembly/snapshots/ISnapshot.h"

namespace UserInterface {

QObject *SnapshotFactory::create(OrvennaCore::ISnapshot *snapshot, QObject *parent)
{
    auto *wrapper = new Snapshot(snapshot, parent);
    // The wrapper's index follows the core number, which is why the two signal names differ.
    connect(snapshot, &OrvennaCore::ISnapshot::numberChanged, wrapper, &Snapshot::indexInSessionChanged);
    connect(snapshot, &OrvennaCore::ISnapshot::nameChanged, wrapper, &Snapshot::nameChanged);
    connect(snapshot, &OrvennaCore::ISnapshot::noteChanged, wrapper, &Snapshot::noteChanged);
    connect(snapshot, &OrvennaCore::ISnapshot::hasUnsavedChangesChanged, wrapper,
            &Snapshot::hasUnsavedChangesChanged);
    connect(snapshot, &OrvennaCore::ISnapshot::gpoSnapshotBehaviourChanged, wrapper,
            &Snapshot::gpoSnapshotBehaviourChanged);
    return wrapper;
}

} // namespace UserInterface
