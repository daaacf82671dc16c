#pragma once

#include "pluginhost/IUiPluginManager.h"
#include "pluginhost/interface/IConsoleUiPlugin.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace Orvenna::Core {
class IConsoleSettings;
class IEngine;
class IPluginManager;
} // namespace Orvenna::Core

namespace Orvenna::UI {

class UiSharedViewState;

// The UI plug-in host on the GUI thread: loads the "ui_*" libraries once the core host has loaded,
// pairs them with core plug-ins by id, gives every other core plug-in an enable switch, relays
// byte arrays between the two sides and forwards the shared view state's events. It must be held
// by a shared pointer.
class PluginManager : public QObject,
                      public std::enable_shared_from_this<PluginManager>,
                      public IPluginManager,
                      public IConsoleUiInterface
{
    Q_OBJECT
public:
    PluginManager(std::shared_ptr<Orvenna::Core::IConsoleSettings> consoleSettings,
                  Orvenna::Core::IPluginManager *coreHost, UiSharedViewState *viewState,
                  std::unique_ptr<ILayoutController> layoutController,
                  std::shared_ptr<Orvenna::Core::IEngine> engine, QHostAddress currentIpAddress);
    ~PluginManager() override;

    void loadPlugins();

    int pluginCount() const override;
    PluginEntry pluginAt(ushort index) const override;

    QString consoleName() const override;
    QHostAddress currentIpAddress() const override;
    bool isCorePluginEnabled(ushort plugin_id) const override;
    void setCorePluginEnabled(ushort plugin_id, bool enabled) override;
    ILayoutController *layoutController() const override;
    void sendDataToCorePlugin(ushort plugin_id, const QByteArray &data) override;

    bool isWaitingForCoreHost() const;

public slots:
    void updateCurrentIpAddress(const QHostAddress &new_ip);
    void tryLoadPlugins();
    void receiveDataFromCorePlugin(ushort plugin_id, const QByteArray &data);

signals:
    void postDataToCorePlugin(ushort plugin_id, const QByteArray &data);

private:
    struct Entry
    {
        ushort id = 0;
        QString directoryPath;
        IConsoleUIPluginFactory *factory = nullptr;
        std::shared_ptr<IConsoleUiPlugin> plugin;
    };

    void loadLibraries();
    void addCorePluginWrappers();
    void forwardViewState();
    std::shared_ptr<IConsoleUiPlugin> createPlugin(IConsoleUIPluginFactory *factory,
                                                   const QString &directory);

    QTimer m_loadTimer;
    QHostAddress m_currentIpAddress;
    std::shared_ptr<Orvenna::Core::IConsoleSettings> m_consoleSettings;
    Orvenna::Core::IPluginManager *m_coreHost;
    UiSharedViewState *m_viewState;
    std::unique_ptr<ILayoutController> m_layoutController;
    std::vector<Entry> m_entries;
    std::shared_ptr<Orvenna::Core::IEngine> m_engine;
};

} // namespace Orvenna::UI
