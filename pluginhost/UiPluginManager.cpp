/*
 * Builds and serves the list of UI plug-ins. A timer polls the core host; once that has loaded,
 * the UI libraries come first, then a wrapper for each core plug-in that no library claimed, and
 * last the connections to the view state. The order matters, because wrappers are chosen by
 * comparing ids with the entries already present. Afterwards the list model reads the entries by
 * index, and data from core plug-ins finds them by id.
 */
#include "pluginhost/UiPluginManager.h"

#include "pluginhost/ICorePluginManager.h"
#include "pluginhost/PluginLibraries.h"
#include "pluginhost/SimpleCorePluginUiWrapper.h"
#include "pluginhost/UiSharedViewState.h"

#include "engine/link/IEngine.h"
#include "model/IConsoleSettings.h"
#include "pluginhost/PluginsLog.h"

#include <QDebug>
#include <QFileInfo>
#include <QPluginLoader>

namespace Orvenna::UI {

namespace {

// How often the host looks whether the core host has loaded its plug-ins.
constexpr int coreHostPollMs = 1000;

} // namespace

PluginManager::PluginManager(std::shared_ptr<Orvenna::Core::IConsoleSettings> consoleSettings,
                             Orvenna::Core::IPluginManager *coreHost, UiSharedViewState *viewState,
                             std::unique_ptr<ILayoutController> layoutController,
                             std::shared_ptr<Orvenna::Core::IEngine> engine, QHostAddress currentIpAddress)
    : m_currentIpAddress(std::move(currentIpAddress)), m_consoleSettings(std::move(consoleSettings)),
      m_coreHost(coreHost), m_viewState(viewState), m_layoutController(std::move(layoutController)),
      m_engine(std::move(engine))
{
    if (m_coreHost) {
        // Data emitted on another thread is queued to this object's thread, where m_entries is
        // used without a lock.
        connect(m_coreHost, &Orvenna::Core::IPluginManager::dataSentFromPlugin, this,
                &PluginManager::receiveDataFromCorePlugin);
        auto *coreHostObject = m_coreHost;
        // With the core host as context, the call runs on the core host's thread even if that is
        // not this one.
        connect(this, &PluginManager::postDataToCorePlugin, m_coreHost,
                [coreHostObject](ushort id, const QByteArray &data) {
                    coreHostObject->sendDataToPlugin(id, data);
                });
    }
    connect(&m_loadTimer, &QTimer::timeout, this, &PluginManager::tryLoadPlugins);
    // Loading cannot start here: it needs shared_from_this, which works only once a shared pointer
    // owns the finished object.
    m_loadTimer.start(coreHostPollMs);
}

// m_engine is declared after m_entries and would be released before it, while engine plug-ins may
// still hold its manager; clearing the entries here avoids that.
PluginManager::~PluginManager()
{
    // Plug-ins go before the layout controller they may hold.
    m_entries.clear();
}

bool PluginManager::isWaitingForCoreHost() const
{
    return m_loadTimer.isActive();
}

void PluginManager::tryLoadPlugins()
{
    // Without a core host each tick ends here and isWaitingForCoreHost stays true.
    if (!m_coreHost || !m_coreHost->pluginsLoaded())
        return;
    // Stopped first, so that a tick handled while plug-ins are being created cannot start a second
    // load.
    m_loadTimer.stop();
    loadPlugins();
}

void PluginManager::loadPlugins()
{
    // Existing entries mean a load has been done; another would list the plug-ins twice.
    if (!m_entries.empty())
        return;
    // Without an owner, shared_from_this in createPlugin would throw.
    if (weak_from_this().expired()) {
        qCWarning(pluginsLog, "The UI plug-in host is not held by a shared pointer: no plug-ins loaded");
        return;
    }
    loadLibraries();
    addCorePluginWrappers();
    forwardViewState();
}

std::shared_ptr<IConsoleUiPlugin> PluginManager::createPlugin(IConsoleUIPluginFactory *factory,
                                                              const QString &directory)
{
    std::shared_ptr<IConsoleUiInterface> self = shared_from_this();
    // A factory that also offers the engine interface gets its plug-in connected to the engine
    // manager before the plug-in is listed. A failed creation stays null and is logged by
    // loadLibraries.
    if (auto *engineFactory = dynamic_cast<IEngineUiPluginFactory *>(factory)) {
        auto plugin = engineFactory->createEnginePlugin(directory, self);
        if (plugin)
            plugin->setEngineManager(m_engine ? m_engine->engineManager() : nullptr);
        return plugin;
    }
    return factory->createPlugin(directory, self);
}

void PluginManager::loadLibraries()
{
    const QString directory = m_consoleSettings ? m_consoleSettings->pluginDirectory() : QString();
    const QStringList candidates = Orvenna::Core::pluginLibraries(directory, QStringLiteral("ui_"));
    if (candidates.isEmpty()) {
        qCDebug(pluginsLog).noquote() << "No plugins found from:" << directory;
        return;
    }
    QString log = Orvenna::Core::pluginLogSeparator();
    for (const QString &path : candidates) {
        // The library stays loaded after this loader goes out of scope, since QPluginLoader
        // unloads only on request; the stored factory pointers depend on that.
        QPluginLoader loader(path);
        // A library with an unresolved symbol fails here, with an error text, instead of at the
        // first call.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        auto *factory = qobject_cast<IConsoleUIPluginFactory *>(loader.instance());
        if (!factory) {
            log += QStringLiteral("Failed to load UI plugin: ") + loader.fileName() +
                   QStringLiteral("Error: ") + loader.errorString();
        } else if (auto plugin = createPlugin(factory, QFileInfo(path).absolutePath())) {
            m_entries.push_back({factory->pluginId(), QFileInfo(path).absolutePath(), factory, plugin});
            log += QStringLiteral("\nUI PLUGIN") + QStringLiteral("\nPlugin name: \t") + plugin->name() +
                   QStringLiteral("\nDescription: \t") + plugin->description() +
                   QStringLiteral("\nPlugin path: \t") + path;
        } else {
            log += QStringLiteral("Creation of plugin from path:") + path + QStringLiteral("failed!");
        }
        log += Orvenna::Core::pluginLogSeparator();
    }
    // Passed as an argument, not as the format, so a percent sign in a name or path prints as it
    // is.
    qCDebug(pluginsLog, "%s", log.toLocal8Bit().constData());
}

void PluginManager::addCorePluginWrappers()
{
    // Indexes are ushort: without the second limit, index 65536 would be cast to 0 and start the
    // list again.
    for (int index = 0; index < m_coreHost->pluginCount() && index <= 0xffff; ++index) {
        const Orvenna::Core::CorePluginInfo info = m_coreHost->pluginInfo(ushort(index));
        // Wrappers have no factory, so the comparison covers library plug-ins alone.
        const bool paired = std::any_of(m_entries.begin(), m_entries.end(), [&info](const Entry &entry) {
            return entry.factory && entry.factory->pluginId() == info.id;
        });
        if (paired)
            continue;
        // A core plug-in named "Gate" gets the header "Gate Preferences".
        auto wrapper = std::make_shared<SimpleCorePluginUiWrapper>(
            info.id, info.name, info.description, QStringLiteral("%1 Preferences").arg(info.name), this);
        m_entries.push_back({info.id, QString(), nullptr, wrapper});
    }
}

void PluginManager::forwardViewState()
{
    if (!m_viewState)
        return;
    // Direct, so the listeners have run by the time the emitting call returns.
    connect(
        m_viewState, &UiSharedViewState::overviewEditFinished, this,
        [this]() {
            for (const Entry &entry : m_entries) {
                if (auto *listener = entry.plugin->viewStateListener())
                    listener->overviewEditFinished();
            }
        },
        Qt::DirectConnection);
    connect(
        m_viewState, &UiSharedViewState::selectedSnapshotChanged, this,
        [this]() {
            const int snapshot = m_viewState->selectedSnapshot();
            // The value -1 for no selection would become 65535 as a ushort.
            if (snapshot < 0)
                return;
            for (const Entry &entry : m_entries) {
                if (auto *listener = entry.plugin->viewStateListener())
                    listener->selectedSnapshotChanged(ushort(snapshot));
            }
        },
        Qt::DirectConnection);
}

int PluginManager::pluginCount() const
{
    return int(m_entries.size());
}

PluginEntry PluginManager::pluginAt(ushort index) const
{
    if (index >= m_entries.size())
        return {};
    // The plug-in pointer is borrowed and stays valid only while the entry holds the plug-in.
    return {m_entries[index].directoryPath, m_entries[index].plugin.get()};
}

QString PluginManager::consoleName() const
{
    return m_consoleSettings ? m_consoleSettings->consoleIdentityText() : QString();
}

QHostAddress PluginManager::currentIpAddress() const
{
    return m_currentIpAddress;
}

bool PluginManager::isCorePluginEnabled(ushort plugin_id) const
{
    return m_coreHost && m_coreHost->isPluginEnabled(plugin_id);
}

void PluginManager::setCorePluginEnabled(ushort plugin_id, bool enabled)
{
    if (m_coreHost)
        m_coreHost->setPluginEnabled(plugin_id, enabled);
}

ILayoutController *PluginManager::layoutController() const
{
    return m_layoutController.get();
}

void PluginManager::sendDataToCorePlugin(ushort plugin_id, const QByteArray &data)
{
    // Leaves through the signal connected in the constructor, which makes no such connection
    // without a core host.
    emit postDataToCorePlugin(plugin_id, data);
}

void PluginManager::updateCurrentIpAddress(const QHostAddress &new_ip)
{
    m_currentIpAddress = new_ip;
}

void PluginManager::receiveDataFromCorePlugin(ushort plugin_id, const QByteArray &data)
{
    // No early exit: entries that share the id all get the data, and an unknown id is ignored.
    for (const Entry &entry : m_entries) {
        if (entry.id == plugin_id)
            entry.plugin->receiveData(data);
    }
}

} // namespace Orvenna::UI
