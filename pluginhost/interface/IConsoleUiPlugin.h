#pragma once

// The UI plug-in interface: a UI plug-in library exports an IConsoleUIPluginFactory through Qt's
// plug-in loader, in a subdirectory of the plug-in directory, named "ui_*". It is paired with the
// core plug-in of the same id. Everything here runs on the GUI thread.

#include <QByteArray>
#include <QColor>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QtPlugin>

#include <memory>

namespace EMS {
class IEngineManager;
}

namespace Orvenna::UI {

enum LayoutChannelType : qint32
{
    NoLayoutChannel = 0,
    InputLayoutChannel = 1,
    AuxLayoutChannel = 2,
    GroupLayoutChannel = 3,
    ControlGroupLayoutChannel = 4,
    MasterLayoutChannel = 5,
    MatrixLayoutChannel = 6,
    SoloLayoutChannel = 7,
};

struct LayoutChannel
{
    LayoutChannelType type = NoLayoutChannel;
    quint16 number = 0;
};

// The fader-bank layout and the snapshot selected in the session menu.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual quint16 numberOfScreens() const = 0;
    virtual int bankCount() const = 0;
    virtual quint16 channelsPerBank() const = 0;
    // 0xffff without a master bank.
    virtual quint16 masterBankIndex() const = 0;
    virtual LayoutChannel channelAt(ushort bank_index, ushort position) const = 0;
    virtual int selectedSnapshot() const = 0;
    virtual void setSelectedSnapshot(ushort snapshot) = 0;
};

class IUiViewStateListener
{
public:
    virtual ~IUiViewStateListener() = default;
    virtual void overviewEditFinished() = 0;
    virtual void selectedSnapshotChanged(ushort snapshot) = 0;
};

// The host as UI plug-ins see it.
class IConsoleUiInterface
{
public:
    virtual ~IConsoleUiInterface() = default;
    virtual QString consoleName() const = 0;
    virtual QHostAddress currentIpAddress() const = 0;
    virtual bool isCorePluginEnabled(ushort plugin_id) const = 0;
    virtual void setCorePluginEnabled(ushort plugin_id, bool enabled) = 0;
    virtual ILayoutController *layoutController() const = 0;
    // Reaches the core plug-in with that id on "PluginThread".
    virtual void sendDataToCorePlugin(ushort plugin_id, const QByteArray &data) = 0;
};

class IConsoleUiPlugin
{
public:
    virtual ~IConsoleUiPlugin() = default;
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    virtual QColor color() const = 0;
    virtual QString viewHeader() const = 0;
    virtual QString viewUrl() const = 0;
    virtual QString iconUrl() const = 0;
    // Handed to the plug-in's view; owned by the plug-in.
    virtual QObject *viewModel() = 0;
    virtual IUiViewStateListener *viewStateListener() = 0;
    // From the core plug-in with the same id.
    virtual void receiveData(const QByteArray &data) = 0;
};

// A UI plug-in that also drives the engine manager.
class IEngineUiPlugin : public IConsoleUiPlugin
{
public:
    virtual void setEngineManager(EMS::IEngineManager *engine_manager) = 0;
};

class IConsoleUIPluginFactory
{
public:
    virtual ~IConsoleUIPluginFactory() = default;
    // Not asked by this host.
    virtual QString interfaceVersion() const = 0;
    virtual ushort pluginId() const = 0;
    virtual std::shared_ptr<IConsoleUiPlugin> createPlugin(const QString &directory_path,
                                                           std::shared_ptr<IConsoleUiInterface> console) = 0;
};

// A factory may implement this as well; the host then makes the plug-in through it.
class IEngineUiPluginFactory : public IConsoleUIPluginFactory
{
public:
    virtual std::shared_ptr<IEngineUiPlugin>
    createEnginePlugin(const QString &directory_path, std::shared_ptr<IConsoleUiInterface> console) = 0;
};

} // namespace Orvenna::UI

#define OrvennaConsoleUIPluginFactory_iid "com.tervane.pelmora.Orvenna.IConsoleUIPluginFactory/1.0"
Q_DECLARE_INTERFACE(Orvenna::UI::IConsoleUIPluginFactory, OrvennaConsoleUIPluginFactory_iid)
