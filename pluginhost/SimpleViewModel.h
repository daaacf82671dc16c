#pragma once

#include <QObject>

namespace Orvenna::UI {

class IConsoleUiInterface;

// The view model of "SimplePlugin.qml": switches one core plug-in on and off.
class SimpleViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    SimpleViewModel(ushort pluginId, IConsoleUiInterface *host, QObject *parent = nullptr);

    bool enabled() const;
    // Always notifies, so that a refused switch shows the plug-in's own state again.
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

private:
    ushort m_pluginId;
    IConsoleUiInterface *m_host;
};

} // namespace Orvenna::UI
