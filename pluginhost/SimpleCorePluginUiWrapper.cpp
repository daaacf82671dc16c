/*
 * Stands in as the UI plug-in of a core plug-in that has none: texts given at construction, a
 * fixed QML page and a view model that passes the switch to the host.
 */
#include "pluginhost/SimpleCorePluginUiWrapper.h"

namespace Orvenna::UI {

SimpleCorePluginUiWrapper::SimpleCorePluginUiWrapper(ushort pluginId, QString name, QString description,
                                                     QString viewHeader, IConsoleUiInterface *host)
    : m_name(std::move(name)), m_description(std::move(description)), m_viewHeader(std::move(viewHeader)),
      m_viewModel(pluginId, host)
{}

QString SimpleCorePluginUiWrapper::name() const
{
    return m_name;
}
QString SimpleCorePluginUiWrapper::description() const
{
    return m_description;
}
QColor SimpleCorePluginUiWrapper::color() const
{
    return QColor(Qt::white);
}
QString SimpleCorePluginUiWrapper::viewHeader() const
{
    return m_viewHeader;
}
QString SimpleCorePluginUiWrapper::viewUrl() const
{
    return QStringLiteral("SimplePlugin.qml");
}
QString SimpleCorePluginUiWrapper::iconUrl() const
{
    return QStringLiteral("img/mainmenu/diagnostics");
}
QObject *SimpleCorePluginUiWrapper::viewModel()
{
    // Points at a member, so the model is gone once the wrapper is.
    return &m_viewModel;
}
IUiViewStateListener *SimpleCorePluginUiWrapper::viewStateListener()
{
    // Null makes the host skip this entry when it forwards view state events.
    return nullptr;
}
void SimpleCorePluginUiWrapper::receiveData(const QByteArray &) {}

} // namespace Orvenna::UI
