#pragma once

// The core plug-in interface: a core plug-in library exports an IConsolePluginFactory through Qt's
// plug-in loader, in a subdirectory of the plug-in directory, named "core_*".

#include "interface/IConsoleControllers.h"
#include "interface/IConsoleListeners.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <memory>

namespace Orvenna {

class IServerConnectionManager;

// The host as plug-ins see it. Controller pointers stay owned by the host.
class IConsoleInterface
{
public:
    virtual ~IConsoleInterface() = default;
    // Reaches the UI plug-ins with the same id, on the GUI thread.
    virtual void sendDataFromPlugin(ushort plugin_id, const QByteArray &data) = 0;
    // Kept for plug-ins written against consoles that show a status line; does nothing here.
    virtual void setPluginStatusText(ushort plugin_id, const QString &text) = 0;
    virtual std::shared_ptr<IServerConnectionManager> serverConnectionManager() const = 0;
    virtual IConsolePropertyController *consolePropertyController() const = 0;
    virtual ISnapshotController *snapshotController() const = 0;
    virtual IMeterController *meterController() const = 0;
    virtual IGraphicEQController *graphicEQController() const = 0;
    virtual IMatrixController *matrixController() const = 0;
    virtual IChannelController *channelController() const = 0;
    virtual IChannelInputController *channelInputController() const = 0;
    virtual IChannelInsertController *channelInsertController() const = 0;
    virtual IChannelEqualiserController *channelEqualiserController() const = 0;
    virtual IChannelBusSendController *channelBusSendController() const = 0;
    virtual IChannelDynamicsController *channelDynamicsController() const = 0;
    virtual void addListener(const std::shared_ptr<ISessionListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<ISnapshotListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IGraphicEQListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IMatrixListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IChannelListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IChannelInputListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IChannelInsertListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IChannelEqualiserListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IChannelBusSendListener> &listener) = 0;
    virtual void addListener(const std::shared_ptr<IChannelDynamicsListener> &listener) = 0;
};

// name, description, isEnabled and setEnabled are called from the GUI thread as well as from
// "PluginThread": a plug-in makes them safe for that.
class IConsolePlugin
{
public:
    virtual ~IConsolePlugin() = default;
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    // Not asked by this host.
    virtual QString version() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    // From the UI plug-in with the same id.
    virtual void receiveData(const QByteArray &data) = 0;
};

class IConsolePluginFactory
{
public:
    virtual ~IConsolePluginFactory() = default;
    // Not asked by this host.
    virtual QString interfaceVersion() const = 0;
    virtual ushort pluginId() const = 0;
    virtual std::shared_ptr<IConsolePlugin> createPlugin(std::shared_ptr<IConsoleInterface> console) = 0;
};

} // namespace Orvenna

#define OrvennaConsolePluginFactory_iid "com.tervane.pelmora.Orvenna.IConsolePluginFactory/1.0"
Q_DECLARE_INTERFACE(Orvenna::IConsolePluginFactory, OrvennaConsolePluginFactory_iid)
