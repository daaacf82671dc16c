#pragma once

#include "database/SessionRepositories.h"

#include <memory>

class QObject;

namespace Orvenna::Core {
class ICrossfadeManager;
class IConsoleDataLoader;
class IGpioController;
class IMeterStore;
class IPresetManager;
class ISnapshotDataPreLoader;
class ISocketRegistry;
class ReceiverSocketDataLoader;
class SenderSocketDataLoader;
} // namespace Orvenna::Core

namespace Orvenna::Database {
class SqlWorker;
}

namespace OrvennaCore {
class IConsole;
class IGangManager;
class IScopeManager;
class ISessionScopeDataLoader;
class ISoloController;
class SnapshotManager;
class SnapshotState;
} // namespace OrvennaCore

namespace OrvennaDatabase {
class SqlReceiverSocketRepository;
class SqlSenderSocketRepository;
} // namespace OrvennaDatabase

namespace UserInterface {

// The composition root's share that connects the live console to its stored form. The core
// services are built elsewhere and handed in; the session-level repositories, the socket
// repositories and their loaders are made here on first use.
class DependencyResolver
{
public:
    // What the core model factories make before the persistence graph can be built. Without a
    // socket registry the root makes its own.
    struct CoreServices
    {
        OrvennaCore::IConsole *console = nullptr;
        OrvennaCore::ISoloController *soloController = nullptr;
        std::shared_ptr<OrvennaCore::IScopeManager> scopeManager;
        std::shared_ptr<OrvennaCore::IGangManager> gangManager;
        std::shared_ptr<Orvenna::Core::ISocketRegistry> socketRegistry;
        std::shared_ptr<Orvenna::Core::IMeterStore> meterStore;
        std::shared_ptr<Orvenna::Core::ICrossfadeManager> crossfadeManager;
        std::shared_ptr<Orvenna::Core::IPresetManager> presetManager;
        std::shared_ptr<Orvenna::Core::IGpioController> gpioController;
    };

    // The application parents the objects the root does not hold and outlives the root.
    DependencyResolver(Orvenna::Database::SqlWorker &database, QObject *application);
    ~DependencyResolver();
    DependencyResolver(const DependencyResolver &) = delete;
    DependencyResolver &operator=(const DependencyResolver &) = delete;

    void setCoreServices(CoreServices services);

    Orvenna::Database::SqlWorker &database() const { return m_database; }
    // Built on first use, after the socket repositories, which hear socket deletions sender first.
    const Orvenna::Database::SessionRepositories &sessionRepositories();
    std::shared_ptr<OrvennaDatabase::SqlSenderSocketRepository> senderSocketRepository();
    std::shared_ptr<OrvennaDatabase::SqlReceiverSocketRepository> receiverSocketRepository();
    std::shared_ptr<Orvenna::Core::SenderSocketDataLoader> senderSocketDataLoader();
    std::shared_ptr<Orvenna::Core::ReceiverSocketDataLoader> receiverSocketDataLoader();
    std::shared_ptr<OrvennaCore::ISessionScopeDataLoader> sessionScopeDataLoader();

    // Builds the repositories, the data loaders and the snapshot and session objects, and registers
    // the repositories and load observers with the snapshot manager.
    void createPersistence(QObject *application);

    // Each of these runs createPersistence when it has not run yet.
    OrvennaCore::SnapshotManager *snapshotManager();
    OrvennaCore::SnapshotState *snapshotState();
    std::shared_ptr<Orvenna::Core::ISnapshotDataPreLoader> snapshotDataPreLoader();
    std::shared_ptr<Orvenna::Core::IConsoleDataLoader> consoleDataLoader();
    // The GPIO controller handed in, else the one made on first request over the console's
    // session and the snapshot manager.
    std::shared_ptr<Orvenna::Core::IGpioController> coreGpioController();

private:
    Orvenna::Database::SqlWorker &m_database;
    QObject *const m_application;
    CoreServices m_core;
    std::unique_ptr<Orvenna::Database::SessionRepositories> m_sessionRepositories;
    std::shared_ptr<OrvennaDatabase::SqlSenderSocketRepository> m_senderSocketRepository;
    std::shared_ptr<OrvennaDatabase::SqlReceiverSocketRepository> m_receiverSocketRepository;
    std::shared_ptr<Orvenna::Core::SenderSocketDataLoader> m_senderSocketDataLoader;
    std::shared_ptr<Orvenna::Core::ReceiverSocketDataLoader> m_receiverSocketDataLoader;
    std::shared_ptr<OrvennaCore::ISessionScopeDataLoader> m_sessionScopeDataLoader;

    std::unique_ptr<OrvennaCore::SnapshotState> m_snapshotState;
    std::unique_ptr<OrvennaCore::SnapshotManager> m_snapshotManager;
    std::shared_ptr<Orvenna::Core::ISnapshotDataPreLoader> m_preLoader;
    std::shared_ptr<Orvenna::Core::IConsoleDataLoader> m_consoleDataLoader;
};

} // namespace UserInterface
