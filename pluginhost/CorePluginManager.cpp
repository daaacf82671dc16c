/*
 * Hosts the core plug-ins: it loads their libraries, keeps the created plug-ins in load order,
 * hands out the controllers they work through and passes their listeners to the bridge.
 * loadPlugins comes first, on the manager's own thread and with the manager held by a shared
 * pointer; startPlugins and unloadPlugins then go through the loaded plug-ins. The entries are
 * guarded by m_entriesMutex. Plug-in methods are called on shared pointers copied out under that
 * lock, after it is released, so a plug-in may call back into the manager.
 */
#include "pluginhost/CorePluginManager.h"

#include "pluginhost/PluginLibraries.h"

#include "assembly/CoreMetaTypes.h"

#include "model/IConsoleSettings.h"
#include "model/ThreadAffinity.h"
#include "pluginhost/PluginsLog.h"

#include <QDebug>
#include <QPluginLoader>

#include <algorithm>

namespace Orvenna::Core {

// Takes over the controllers and loads nothing yet: plug-ins need a shared pointer to the manager,
// which can't be had during construction. The bridge is a child object, so it follows the manager
// to another thread and is deleted by the QObject base, after the destructor body below.
PluginManager::PluginManager(std::unique_ptr<Orvenna::ISnapshotController> snapshotController,
                             std::unique_ptr<Orvenna::IMeterController> meterController,
                             std::unique_ptr<Orvenna::IGraphicEQController> graphicEQController,
                             std::unique_ptr<Orvenna::IMatrixController> matrixController,
                             std::unique_ptr<Orvenna::IConsolePropertyController> consolePropertyController,
                             std::unique_ptr<ICoreChannelController> channelController,
                             std::shared_ptr<IConsoleSettings> consoleSettings,
                             std::shared_ptr<Orvenna::IServerConnectionManager> serverConnectionManager,
                             OrvennaCore::ISession *session, OrvennaCore::ISnapshotManager *snapshotManager)
    : m_bridge(new CommunicationBridge(this)), m_consoleSettings(std::move(consoleSettings)),
      m_serverConnectionManager(std::move(serverConnectionManager)), m_session(session),
      m_snapshotManager(snapshotManager), m_snapshotController(std::move(snapshotController)),
      m_meterController(std::move(meterController)), m_graphicEQController(std::move(graphicEQController)),
      m_matrixController(std::move(matrixController)),
      m_consolePropertyController(std::move(consolePropertyController)),
      m_channelController(std::move(channelController))
{
    // Plug-ins queue the interface's enumerations by name.
    OrvennaCore::registerCoreMetaTypes();
}

// The resets fix the order of destruction whatever the order of the members. Plug-ins are released
// after the controllers, so a plug-in destroyed here must not use a controller pointer it kept.
PluginManager::~PluginManager()
{
    m_channelController.reset();
    m_consolePropertyController.reset();
    m_matrixController.reset();
    m_graphicEQController.reset();
    m_meterController.reset();
    m_snapshotController.reset();
    m_consoleSettings.reset();
    m_serverConnectionManager.reset();
    std::lock_guard<std::mutex> lock(m_entriesMutex);
    m_entries.clear();
}

void PluginManager::loadPlugins()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    {
        // A repeated call does nothing once a plug-in is loaded. If an earlier call found none,
        // the search runs again. The lock ends with this block, because the loading below takes it
        // anew for each entry.
        std::lock_guard<std::mutex> lock(m_entriesMutex);
        if (!m_entries.empty())
            return;
    }
    // Factories are given shared ownership of the manager. lock() answers null when no shared
    // pointer holds it, where shared_from_this() would throw; pluginsLoaded() then stays false.
    const std::shared_ptr<PluginManager> self = weak_from_this().lock();
    if (!self) {
        qCWarning(pluginsLog, "The core plug-in host is not held by a shared pointer: no plug-ins loaded");
        return;
    }
    // The model is registered before any plug-in exists, so that a listener added while a plug-in
    // is being created already finds its connections waiting.
    m_bridge->registerSession(m_session);
    m_bridge->registerSnapshotManager(m_snapshotManager);

    const QString directory = m_consoleSettings ? m_consoleSettings->pluginDirectory() : QString();
    const QStringList candidates = pluginLibraries(directory, QStringLiteral("core_"));
    if (candidates.isEmpty()) {
        qCDebug(pluginsLog).noquote() << "No plugins found from:" << directory;
        // The flag means that the search has finished, not that a plug-in was found.
        m_loaded.store(true, std::memory_order_release);
        return;
    }

    QString log = pluginLogSeparator();
    for (const QString &path : candidates) {
        // The loader going out of scope doesn't unload the library, so the factory and the
        // plug-in's code stay valid after this pass.
        QPluginLoader loader(path);
        // Symbols are resolved at loading, so a missing one shows up here as a failed load rather
        // than in a later call.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // Null covers both a library that didn't load and one whose root object isn't a console
        // plug-in factory. Either is logged and the loop goes on with the next path.
        auto *factory = qobject_cast<Orvenna::IConsolePluginFactory *>(loader.instance());
        if (!factory) {
            log += QStringLiteral("Failed to load Core plugin: ") + loader.fileName() +
                   QStringLiteral("Error: ") + loader.errorString();
        } else if (auto plugin = factory->createPlugin(self)) {
            {
                // Locked only for the insertion: createPlugin has already run without the mutex,
                // which isn't recursive, so a plug-in asking for pluginCount() while being created
                // doesn't deadlock.
                std::lock_guard<std::mutex> lock(m_entriesMutex);
                m_entries.push_back({factory->pluginId(), path, factory, plugin});
            }
            log += QStringLiteral("\nCORE PLUGIN") + QStringLiteral("\nPlugin name: \t") + plugin->name() +
                   QStringLiteral("\nDescription: \t") + plugin->description() +
                   QStringLiteral("\nPlugin path: \t") + path;
        } else {
            log += QStringLiteral("Creation of plugin from path:") + path + QStringLiteral("failed!");
        }
        log += pluginLogSeparator();
    }
    // The text is passed as an argument, not as the format, so percent signs in names or paths
    // print unchanged.
    qCDebug(pluginsLog, "%s", log.toLocal8Bit().constData());
    // Pairs with the acquire in pluginsLoaded(): a thread that reads true also sees the entries
    // stored before it.
    m_loaded.store(true, std::memory_order_release);
}

bool PluginManager::pluginsLoaded() const
{
    return m_loaded.load(std::memory_order_acquire);
}

int PluginManager::pluginCount() const
{
    std::lock_guard<std::mutex> lock(m_entriesMutex);
    return int(m_entries.size());
}

// The index is a position in load order, not a plug-in id. With two plug-ins, 0 and 1 are valid
// and 2 gives a default-constructed info.
CorePluginInfo PluginManager::pluginInfo(ushort index) const
{
    std::shared_ptr<Orvenna::IConsolePlugin> plugin;
    ushort id = 0;
    {
        std::lock_guard<std::mutex> lock(m_entriesMutex);
        if (index >= m_entries.size())
            return {};
        plugin = m_entries[index].plugin;
        id = m_entries[index].id;
    }
    return {id, plugin->name(), plugin->description()};
}

// Ids aren't checked for duplicates at loading. If two plug-ins share one, the first loaded
// answers all calls by id, while the other is still counted, started and stopped. The returned
// pointer keeps the plug-in alive after the lock is gone.
std::shared_ptr<Orvenna::IConsolePlugin> PluginManager::firstWithId(ushort plugin_id) const
{
    std::lock_guard<std::mutex> lock(m_entriesMutex);
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [plugin_id](const Entry &entry) { return entry.id == plugin_id; });
    return found == m_entries.end() ? nullptr : found->plugin;
}

// A copy of the list, so that callers can go through it without holding the mutex.
std::vector<std::shared_ptr<Orvenna::IConsolePlugin>> PluginManager::plugins() const
{
    std::vector<std::shared_ptr<Orvenna::IConsolePlugin>> result;
    std::lock_guard<std::mutex> lock(m_entriesMutex);
    for (const Entry &entry : m_entries)
        result.push_back(entry.plugin);
    return result;
}

// An unknown id reads as disabled; the two methods below ignore one silently.
bool PluginManager::isPluginEnabled(ushort plugin_id) const
{
    auto plugin = firstWithId(plugin_id);
    return plugin && plugin->isEnabled();
}

void PluginManager::setPluginEnabled(ushort plugin_id, bool enabled)
{
    if (auto plugin = firstWithId(plugin_id))
        plugin->setEnabled(enabled);
}

void PluginManager::sendDataToPlugin(ushort plugin_id, const QByteArray &data)
{
    if (auto plugin = firstWithId(plugin_id))
        plugin->receiveData(data);
}

void PluginManager::startPlugins()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    for (const auto &plugin : plugins())
        plugin->start();
}

// Stops the plug-ins but keeps their entries: lookups and counts still work, and a later
// loadPlugins() returns at once if there are any.
void PluginManager::unloadPlugins()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    for (const auto &plugin : plugins())
        plugin->stop();
}

// The signal is emitted on the plug-in's calling thread; receivers living on another thread get it
// queued by default.
void PluginManager::sendDataFromPlugin(ushort plugin_id, const QByteArray &data)
{
    emit dataSentFromPlugin(plugin_id, data);
}

void PluginManager::setPluginStatusText(ushort, const QString &) {}

std::shared_ptr<Orvenna::IServerConnectionManager> PluginManager::serverConnectionManager() const
{
    return m_serverConnectionManager;
}

// This and the controller getters below lend a plain pointer: the manager keeps ownership, and the
// pointer is null if none was given at construction.
Orvenna::IConsolePropertyController *PluginManager::consolePropertyController() const
{
    return m_consolePropertyController.get();
}
Orvenna::ISnapshotController *PluginManager::snapshotController() const
{
    return m_snapshotController.get();
}
Orvenna::IMeterController *PluginManager::meterController() const
{
    return m_meterController.get();
}
Orvenna::IGraphicEQController *PluginManager::graphicEQController() const
{
    return m_graphicEQController.get();
}
Orvenna::IMatrixController *PluginManager::matrixController() const
{
    return m_matrixController.get();
}
Orvenna::IChannelController *PluginManager::channelController() const
{
    return m_channelController.get();
}

// The channel controller object implements every channel face.
Orvenna::IChannelInputController *PluginManager::channelInputController() const
{
    // A cast across to a sibling interface needs dynamic_cast. It gives null if there is no
    // controller or if the object lacks that interface, and so do the four casts below.
    return dynamic_cast<Orvenna::IChannelInputController *>(m_channelController.get());
}
Orvenna::IChannelInsertController *PluginManager::channelInsertController() const
{
    return dynamic_cast<Orvenna::IChannelInsertController *>(m_channelController.get());
}
Orvenna::IChannelEqualiserController *PluginManager::channelEqualiserController() const
{
    return dynamic_cast<Orvenna::IChannelEqualiserController *>(m_channelController.get());
}
Orvenna::IChannelBusSendController *PluginManager::channelBusSendController() const
{
    return dynamic_cast<Orvenna::IChannelBusSendController *>(m_channelController.get());
}
Orvenna::IChannelDynamicsController *PluginManager::channelDynamicsController() const
{
    return dynamic_cast<Orvenna::IChannelDynamicsController *>(m_channelController.get());
}

// The overload is chosen by the pointer's static type, so an object that implements several
// listener interfaces has to be added once for each. The call must come on the manager's thread,
// which the bridge shares as its child.
void PluginManager::addListener(const std::shared_ptr<Orvenna::ISessionListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::ISnapshotListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IGraphicEQListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IMatrixListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IChannelListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IChannelInputListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IChannelInsertListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IChannelEqualiserListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IChannelBusSendListener> &l)
{
    m_bridge->addListener(l);
}
void PluginManager::addListener(const std::shared_ptr<Orvenna::IChannelDynamicsListener> &l)
{
    m_bridge->addListener(l);
}

} // namespace Orvenna::Core
