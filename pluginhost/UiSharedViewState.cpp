/*
 * Holds the shared view state and signals only real changes, so a binding that writes the same
 * value back ends there.
 */
#include "pluginhost/UiSharedViewState.h"

namespace Orvenna::UI {

UiSharedViewState::UiSharedViewState(QObject *parent) : QObject(parent) {}

OverviewMode::_Mode UiSharedViewState::overviewMode() const
{
    return m_overviewMode;
}

void UiSharedViewState::setOverviewMode(OverviewMode::_Mode mode)
{
    if (mode == m_overviewMode)
        return;
    m_overviewMode = mode;
    // The mode is stored first, so slots that read it get the new one.
    emit overviewModeChanged();
    if (mode == OverviewMode::None)
        emit overviewEditFinished();
}

int UiSharedViewState::selectedSnapshot() const
{
    return m_selectedSnapshot;
}

void UiSharedViewState::setSelectedSnapshot(int snapshot)
{
    if (snapshot == m_selectedSnapshot)
        return;
    m_selectedSnapshot = snapshot;
    emit selectedSnapshotChanged();
}

} // namespace Orvenna::UI
