/*
 * Shows the plug-in host's entries to QML as list rows and asks the host afresh for each value
 * instead of caching rows. A model built by QML copies its host from a process-wide pointer at
 * construction, so that pointer has to be set first. A model without a host stays empty.
 */
#include "pluginhost/PluginListModel.h"

#include "pluginhost/IUiPluginManager.h"
#include "pluginhost/PluginsLog.h"
#include "pluginhost/interface/IConsoleUiPlugin.h"

#include <QDebug>

#include <atomic>

namespace Orvenna::UI {

namespace {

// Not owned: the host must outlive the models that copied this pointer.
std::atomic<IPluginManager *> programPluginManager{nullptr};

} // namespace

PluginListModel::PluginListModel(QObject *parent) : PluginListModel(programPluginManager.load(), parent) {}

PluginListModel::PluginListModel(IPluginManager *host, QObject *parent)
    : QAbstractListModel(parent), m_host(host)
{}

void PluginListModel::setProgramPluginManager(IPluginManager *host)
{
    // Models already built keep the host they copied; later ones get the new one.
    programPluginManager.store(host);
}

int PluginListModel::count() const
{
    return rowCount();
}

int PluginListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_host)
        return 0;
    return ushort(m_host->pluginCount());
}

QVariant PluginListModel::data(const QModelIndex &index, int role) const
{
    if (!m_host || !index.isValid())
        return {};
    // For an index past its end the host answers an empty entry, whose null plug-in is caught
    // below.
    IConsoleUiPlugin *plugin = m_host->pluginAt(ushort(index.row())).plugin;
    if (!plugin) {
        qCWarning(pluginsLog) << Q_FUNC_INFO << "Couldn't get plugin object!";
        return {};
    }
    switch (role) {
    case PluginNameRole:
        return plugin->name();
    case PluginViewHeaderRole:
        return plugin->viewHeader();
    case PluginDescriptionRole:
        return plugin->description();
    case PluginColorRole:
        return plugin->color();
    case PluginProvidesViewRole:
        return true;
    case PluginViewUrlRole:
        return plugin->viewUrl();
    case PluginIconUrlRole:
        return plugin->iconUrl();
    case PluginModelRole:
        return QVariant::fromValue(plugin->viewModel());
    default:
        return {};
    }
}

QHash<int, QByteArray> PluginListModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks the bindings there.
    return {{PluginNameRole, "pluginName"},
            {PluginViewHeaderRole, "pluginViewHeader"},
            {PluginDescriptionRole, "pluginDescription"},
            {PluginColorRole, "pluginColor"},
            {PluginProvidesViewRole, "pluginProvidesView"},
            {PluginViewUrlRole, "pluginViewUrl"},
            {PluginIconUrlRole, "pluginIconUrl"},
            {PluginModelRole, "pluginModel"}};
}

} // namespace Orvenna::UI
