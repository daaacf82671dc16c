/*
 * Holds a plain pointer that it neither owns nor locks; null means no selection, and changing it
 * emits no signal.
 */
#include "recall/snapshots/SnapshotState.h"

namespace OrvennaCore {

bool SnapshotState::hasSelection() const
{
    return m_selected != nullptr;
}

ISnapshotContext *SnapshotState::selectedSnapshot() const
{
    return m_selected;
}

void SnapshotState::setSelectedSnapshot(ISnapshotContext *context)
{
    m_selected = context;
}

void SnapshotState::clearSnapshotSelection()
{
    m_selected = nullptr;
}

} // namespace OrvennaCore
