/*
 * Keeps no copy of the switch: reading and writing go straight to the host, by core plug-in id.
 */
#include "pluginhost/SimpleViewModel.h"

#include "pluginhost/interface/IConsoleUiPlugin.h"

namespace Orvenna::UI {

SimpleViewModel::SimpleViewModel(ushort pluginId, IConsoleUiInterface *host, QObject *parent)
    : QObject(parent), m_pluginId(pluginId), m_host(host)
{}

bool SimpleViewModel::enabled() const
{
    // Without a host the switch reads as off.
    return m_host && m_host->isCorePluginEnabled(m_pluginId);
}

void SimpleViewModel::setEnabled(bool enabled)
{
    if (m_host)
        m_host->setCorePluginEnabled(m_pluginId, enabled);
    emit enabledChanged();
}

} // namespace Orvenna::UI
