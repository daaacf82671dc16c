// The root's plug-in hosts: the core host on "PluginThread", the UI host and their shared view state.

#include "app/DependencyResolver.h"

#include "app/DesktopLayoutSettings.h"
#include "app/UiLayoutConsole.h"
#include "app/services/ConsoleStatus.h"
#include "assembly/console/ConsoleSettings.h"
#include "database/tables/SqlPluginDataRepository.h"
#include "engine/link/Engine.h"
#include "model/meters/MeterStore.h"
#include "pluginhost/CorePluginManager.h"
#include "pluginhost/LayoutController.h"
#include "pluginhost/PluginHostBuilder.h"
#include "pluginhost/PluginListModel.h"
#include "pluginhost/UiPluginManager.h"
#include "pluginhost/UiSharedViewState.h"
#include "recall/snapshots/SnapshotManager.h"
#include "ui/channels/session/SessionManager.h"

#include <QThread>

namespace UserInterface {

std::shared_ptr<Orvenna::Core::PluginManager> DependencyResolver::corePluginManager()
{
    {
        std::lock_guard<std::mutex> lock(m_builtMutex);
        if (m_corePluginManager)
            return m_corePluginManager;
    }
    if (m_pluginThread->isRunning())
        return {};

    Orvenna::Core::PluginHostParts parts;
    // The root keeps the snapshot manager; the host only looks at it.
    parts.snapshotManager =
        std::shared_ptr<OrvennaCore::ISnapshotManager>(snapshotManager(m_application), [](auto *) {});
    parts.console = coreConsole(m_application);
    parts.consoleSettings = consoleSettings();
    parts.meterStore = meterStore();
    parts.sessionManager = sessionManager(m_application);
    parts.pluginData = sessionRepositories().pluginData;
    parts.serverConnections = m_consoleSettings;

    QThread *const thread = m_pluginThread.get();
    QObject::connect(
        thread, &QThread::started, thread,
        [this, parts] {
            auto host = Orvenna::Core::buildPluginManager(parts);
            {
                std::lock_guard<std::mutex> lock(m_builtMutex);
                m_corePluginManager = host;
                m_built.notify_all();
            }
            host->loadPlugins();
        },
        Qt::DirectConnection);
    thread->setObjectName(QStringLiteral("PluginThread"));
    thread->start();
    if (!waitForBuilt([this] { return m_corePluginManager != nullptr; }, "PluginThread"))
        return {};

    std::lock_guard<std::mutex> lock(m_builtMutex);
    QObject::connect(thread, &QThread::finished, m_corePluginManager.get(),
                     &Orvenna::Core::IPluginManager::unloadPlugins);
    return m_corePluginManager;
}

Orvenna::UI::UiSharedViewState *DependencyResolver::uiSharedViewState(QObject *parent)
{
    if (!m_uiSharedViewState)
        m_uiSharedViewState = new Orvenna::UI::UiSharedViewState(parent);
    return m_uiSharedViewState;
}

std::shared_ptr<Orvenna::UI::PluginManager> DependencyResolver::uiPluginManager(QObject *parent)
{
    if (m_uiPluginManager)
        return m_uiPluginManager;
    const auto settings = consoleSettings();
    Orvenna::UI::DesktopSettings *const desktop = desktopSettings(parent);
    const auto coreHost = corePluginManager();
    Console *const console = uiConsole(parent);
    Orvenna::UI::UiSharedViewState *const viewState = uiSharedViewState(parent);
    std::shared_ptr<Orvenna::Core::IEngine> adapter = engine();
    const QHostAddress address = m_consoleStatus ? m_consoleStatus->currentAddress() : QHostAddress();

    m_layoutSettings = std::make_unique<DesktopLayoutSettings>(desktop);
    m_layoutConsole = std::make_unique<UiLayoutConsole>(console);
    auto layout = std::make_unique<Orvenna::UI::LayoutController>(m_layoutSettings.get(),
                                                                  m_layoutConsole.get(), viewState);
    m_uiPluginManager = std::make_shared<Orvenna::UI::PluginManager>(
        settings, coreHost.get(), viewState, std::move(layout), std::move(adapter), address);
    if (m_consoleStatus)
        QObject::connect(m_consoleStatus, &Orvenna::UI::ConsoleStatus::ipAddressChanged,
                         m_uiPluginManager.get(), &Orvenna::UI::PluginManager::updateCurrentIpAddress);
    Orvenna::UI::PluginListModel::setProgramPluginManager(m_uiPluginManager.get());
    return m_uiPluginManager;
}

} // namespace UserInterface
