/*
 * Declares the object that stands between the program and its core plug-ins. The program drives it
 * through IPluginManager, while plug-ins reach controllers, listener registration and the outgoing
 * data path through IConsoleInterface. The host takes sole ownership of its controllers and shares
 * the settings and the connection manager, but only borrows the session and the snapshot manager.
 * The entry list is used from more than one thread and has its own mutex, while the loaded flag is
 * atomic and can be read without it.
 */
#pragma once

#include "pluginhost/CommunicationBridge.h"
#include "pluginhost/ICoreChannelController.h"
#include "pluginhost/ICorePluginManager.h"
#include "pluginhost/interface/IConsolePlugin.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace OrvennaCore {
class ISession;
class ISnapshotManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IConsoleSettings;

// The core plug-in host on "PluginThread": finds, creates, starts and stops the core plug-ins, owns
// the six controllers and the bridge. It must be held by a shared pointer before loadPlugins.
class PluginManager : public IPluginManager,
                      public std::enable_shared_from_this<PluginManager>,
                      public Orvenna::IConsoleInterface
{
    Q_OBJECT
public:
    // The unique pointers are moved in, so the controllers live no longer than the host. The two
    // plain pointers at the end stay owned elsewhere.
    PluginManager(std::unique_ptr<Orvenna::ISnapshotController> snapshotController,
                  std::unique_ptr<Orvenna::IMeterController> meterController,
                  std::unique_ptr<Orvenna::IGraphicEQController> graphicEQController,
                  std::unique_ptr<Orvenna::IMatrixController> matrixController,
                  std::unique_ptr<Orvenna::IConsolePropertyController> consolePropertyController,
                  std::unique_ptr<ICoreChannelController> channelController,
                  std::shared_ptr<IConsoleSettings> consoleSettings,
                  std::shared_ptr<Orvenna::IServerConnectionManager> serverConnectionManager,
                  OrvennaCore::ISession *session, OrvennaCore::ISnapshotManager *snapshotManager);
    ~PluginManager() override;

    bool pluginsLoaded() const override;
    int pluginCount() const override;
    // Takes a position in the list, not a plug-in id as the methods below do.
    CorePluginInfo pluginInfo(ushort index) const override;
    bool isPluginEnabled(ushort plugin_id) const override;
    void setPluginEnabled(ushort plugin_id, bool enabled) override;
    void sendDataToPlugin(ushort plugin_id, const QByteArray &data) override;
    // shared_from_this works only once a shared pointer owns the object, so a host on the stack or
    // in a bare pointer must not get this far.
    void loadPlugins() override;
    void startPlugins() override;
    // A slot in the base class, so it can be connected to a signal and queued onto the host's
    // thread.
    void unloadPlugins() override;

    // From here to the last addListener, the overrides belong to the face that plug-ins call, not
    // to IPluginManager.
    void sendDataFromPlugin(ushort plugin_id, const QByteArray &data) override;
    void setPluginStatusText(ushort plugin_id, const QString &text) override;
    std::shared_ptr<Orvenna::IServerConnectionManager> serverConnectionManager() const override;
    // This and the other controller accessors hand out plain pointers without ownership, so a
    // plug-in must not use one after the host is gone.
    Orvenna::IConsolePropertyController *consolePropertyController() const override;
    Orvenna::ISnapshotController *snapshotController() const override;
    Orvenna::IMeterController *meterController() const override;
    Orvenna::IGraphicEQController *graphicEQController() const override;
    Orvenna::IMatrixController *matrixController() const override;
    Orvenna::IChannelController *channelController() const override;
    // No field of its own backs this face or the four channel faces after it.
    Orvenna::IChannelInputController *channelInputController() const override;
    Orvenna::IChannelInsertController *channelInsertController() const override;
    Orvenna::IChannelEqualiserController *channelEqualiserController() const override;
    Orvenna::IChannelBusSendController *channelBusSendController() const override;
    Orvenna::IChannelDynamicsController *channelDynamicsController() const override;
    // The overload is picked by the pointer's static type. An object that implements two listener
    // interfaces must be converted to each one and added twice, since passing its own type would
    // be ambiguous.
    void addListener(const std::shared_ptr<Orvenna::ISessionListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::ISnapshotListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IGraphicEQListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IMatrixListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IChannelListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IChannelInputListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IChannelInsertListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IChannelEqualiserListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IChannelBusSendListener> &listener) override;
    void addListener(const std::shared_ptr<Orvenna::IChannelDynamicsListener> &listener) override;

signals:
    void pluginLoaded();
    void startPluginsRequest();

private:
    struct Entry
    {
        ushort id = 0;
        QString path;
        // Not owned by the entry, unlike the plug-in below, which any holder of a copy keeps
        // alive.
        Orvenna::IConsolePluginFactory *factory = nullptr;
        std::shared_ptr<Orvenna::IConsolePlugin> plugin;
    };

    // Gives back a shared copy instead of a reference into m_entries, so the plug-in stays alive
    // for the caller even if its entry goes away.
    std::shared_ptr<Orvenna::IConsolePlugin> firstWithId(ushort plugin_id) const;
    // A copy of the list lets callers walk the plug-ins without holding m_entriesMutex. That
    // matters because the mutex is not recursive, and a plug-in called under it could call back
    // into the host.
    std::vector<std::shared_ptr<Orvenna::IConsolePlugin>> plugins() const;

    std::atomic<bool> m_loaded{false};
    // Has no default value, so the constructor must set it, and a plain pointer does not delete
    // the bridge by itself.
    CommunicationBridge *m_bridge;
    // Written by loadPlugins; the GUI thread reads it too.
    mutable std::mutex m_entriesMutex;
    // Order counts: when two entries share an id the first loaded answers, so reordering would
    // change which plug-in an id reaches.
    std::vector<Entry> m_entries;
    std::shared_ptr<IConsoleSettings> m_consoleSettings;
    std::shared_ptr<Orvenna::IServerConnectionManager> m_serverConnectionManager;
    // Null when the host was built without a console.
    OrvennaCore::ISession *m_session;
    // Taken from a shared pointer with get(), so this field does not keep the snapshot manager
    // alive.
    OrvennaCore::ISnapshotManager *m_snapshotManager;
    // Members are destroyed in reverse order, so the controllers go before m_entries. Plug-ins
    // that still use a controller have to be let go before that point.
    std::unique_ptr<Orvenna::ISnapshotController> m_snapshotController;
    std::unique_ptr<Orvenna::IMeterController> m_meterController;
    std::unique_ptr<Orvenna::IGraphicEQController> m_graphicEQController;
    std::unique_ptr<Orvenna::IMatrixController> m_matrixController;
    std::unique_ptr<Orvenna::IConsolePropertyController> m_consolePropertyController;
    std::unique_ptr<ICoreChannelController> m_channelController;
};

} // namespace Orvenna::Core
