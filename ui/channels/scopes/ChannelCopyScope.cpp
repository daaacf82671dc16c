/*
 * Keeps a scope's selected, enabled and excluded flags consistent and announces changes; exclusion
 * only masks the selection, while disabling erases it.
 */
#include "ui/channels/scopes/ChannelCopyScope.h"

namespace Orvenna::UI {

ChannelCopyScope::ChannelCopyScope(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

void ChannelCopyScope::setSelected(bool selected)
{
    if (!m_enabled || m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

void ChannelCopyScope::setScopeEnabled(bool enabled)
{
    m_enabled = enabled;
    emit enabledChanged();
    // Cleared directly, because setSelected() refuses changes once m_enabled is false.
    if (!enabled && m_selected) {
        m_selected = false;
        emit selectedChanged();
    }
}

void ChannelCopyScope::setExcluded(bool excluded)
{
    if (m_excluded == excluded)
        return;
    m_excluded = excluded;
    emit selectedChanged();
    emit excludedChanged();
}

} // namespace Orvenna::UI
