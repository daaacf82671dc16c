#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Orvenna::Core {

struct CorePluginInfo
{
    quint16 id = 0;
    QString name;
    QString description;
};

// The core plug-in host as the rest of the program sees it. Plug-ins are addressed by id; with
// two plug-ins of one id the first loaded answers.
class IPluginManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True once loadPlugins has run, also when it found nothing.
    virtual bool pluginsLoaded() const = 0;
    virtual int pluginCount() const = 0;
    // Id 0 and empty texts for an index out of range.
    virtual CorePluginInfo pluginInfo(ushort index) const = 0;
    virtual bool isPluginEnabled(ushort plugin_id) const = 0;
    virtual void setPluginEnabled(ushort plugin_id, bool enabled) = 0;
    virtual void sendDataToPlugin(ushort plugin_id, const QByteArray &data) = 0;
    virtual void loadPlugins() = 0;
    virtual void startPlugins() = 0;

public slots:
    virtual void unloadPlugins() = 0;

signals:
    void dataSentFromPlugin(ushort plugin_id, const QByteArray &data);
};

} // namespace Orvenna::Core
