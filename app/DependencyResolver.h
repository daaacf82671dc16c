#pragma once

#include "app/DependencyResolverOptions.h"

#include "database/tables/SessionRepositories.h"

#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class QThread;

namespace Orvenna::Core {
class Automixer;
class CardFactory;
class ConsoleSettings;
class DependencyResolver;
class Engine;
class GpioController;
class IConsoleDataLoader;
class IGpioController;
class IODeviceFactory;
class IPortScannerFactory;
class InternalPort;
class LocalAudioSocketController;
class LocalSocketFactory;
class MeterStore;
class PluginManager;
class PortDataLoader;
class PresetManager;
class ReceiverSocketDataLoader;
class SampleRateObserver;
class SamplerateSource;
class SenderSocketDataLoader;
class SnapshotDataPreLoader;
class SocketRegistry;
class WrexaController;
class WrexaSocketFactory;
} // namespace Orvenna::Core

namespace Orvenna::Database {
class ISessionDatabase;
class SqlWorker;
} // namespace Orvenna::Database

namespace Orvenna::UI {
class ConsoleStatus;
class DesktopSettings;
class GpioController;
class NotificationCenter;
class OrderedPresetGroupModel;
class PluginManager;
class PresetGroupsModel;
class PresetManager;
class RoutingManager;
class UiSharedViewState;
class WrexaController;
class WrexaEmulation;
} // namespace Orvenna::UI

namespace OrvennaCore {
class ConsoleFactory;
class ConsoleState;
class DefaultSessionDataProvider;
class DefaultSnapshotDataProvider;
class GangManager;
class HeadphoneController;
class IConsole;
class MeterFactory;
class ScopeManager;
class SessionScopeDataLoader;
class SnapshotContextFactory;
class SnapshotManager;
class SnapshotState;
class SoloController;
} // namespace OrvennaCore

namespace OrvennaDatabase {
class SqlChannelScopeRepository;
class SqlReceiverSocketRepository;
class SqlScopeRepository;
class SqlSenderSocketRepository;
class SqlSocketInfoRepository;
} // namespace OrvennaDatabase

namespace UserInterface {

class BankManager;
class ChannelAssigner;
class Console;
class ConsoleFactory;
class CoreEngineConnector;
class DesktopLayoutSettings;
class GangManager;
class IIOModelFactory;
class IOModel;
class MeterFactory;
class SessionManager;
class SocketFactory;
class SocketStore;
class SoloChannel;
class SpectrumAnalyzerFactory;
class UiLayoutConsole;

// The composition root: it owns the program's worker threads and every long-lived service, each in a
// slot that its getter fills on first request. Getters run on the GUI thread; those that build a
// QObject take its parent (the application), the others use the application given to the
// constructor. Objects held by plain pointer belong to their parent.
class DependencyResolver
{
public:
    struct Seams
    {
        // Polls of 2 ms for "CoreThread" to make the crossfade manager.
        int crossfadePollLimit = 10000;
        // How long start-up waits for a worker thread to build its objects.
        std::chrono::milliseconds buildBound{60000};
        // Makes the database worker from the clean-start flag; the plain worker when empty.
        std::function<std::shared_ptr<Orvenna::Database::SqlWorker>(bool cleanStart)> database;
        // How long after the main window loads the core plug-ins start.
        int pluginStartDelay = 2000;
        // How long the shut-down waits for each of the core, engine and plug-in threads.
        unsigned long threadWaitBound = 1000;
    };

    // Objects that QML creates reach the root and the application through this record.
    struct GlobalInstance
    {
        DependencyResolver *resolver = nullptr;
        QObject *application = nullptr;
    };
    static GlobalInstance globalInstance();

    DependencyResolver(QStringList arguments, QObject *application);
    DependencyResolver(QStringList arguments, QObject *application, Seams seams);
    // Waits for the threads (a thread that does not end is kept, never destroyed) and releases the
    // services in the reverse of their slot order.
    ~DependencyResolver();
    DependencyResolver(const DependencyResolver &) = delete;
    DependencyResolver &operator=(const DependencyResolver &) = delete;

    // Starts "CoreThread", "DatabaseThread" and "EngineThread", connects the engine side and builds the
    // sample-rate observer (and with it the console). False, after a critical line naming the thread,
    // when the engine side was not built within the bound. whileEngineStarts runs on the GUI thread
    // in the engine side's pause before the console is made: work that needs no console, which the
    // pause then does not lengthen.
    bool initialise(QObject *application, bool developerMode, bool cleanStart,
                    const std::function<void()> &whileEngineStarts = {});
    // Tells every thread to end and returns at once; harmless when repeated.
    void quitThreads();

    const IDependencyResolverOptions &options() const { return m_options; }
    Orvenna::Core::DependencyResolver &coreResolver() const { return *m_coreResolver; }
    QThread &coreThread() const { return *m_coreThread; }
    QThread &engineThread() const { return *m_engineThread; }
    QThread &pluginThread() const { return *m_pluginThread; }

    // Filled by initialise and the engine builder; empty before.
    Orvenna::UI::ConsoleStatus *consoleStatus() const { return m_consoleStatus; }
    CoreEngineConnector *engineConnector() const { return m_engineConnector; }
    std::shared_ptr<Orvenna::Database::SqlWorker> database() const { return m_database; }
    std::shared_ptr<Orvenna::Core::LocalAudioSocketController> localAudioSocketController() const
    {
        return m_localAudioSocketController;
    }
    std::shared_ptr<Orvenna::Core::Engine> engine() const;
    std::shared_ptr<Orvenna::Core::WrexaController> cardSlotController() const;
    std::shared_ptr<Orvenna::UI::WrexaEmulation> cardSlotEmulation() const;

    Orvenna::UI::DesktopSettings *desktopSettings(QObject *parent);
    // The notification list of QML's "NotificationCenter"; it hears the database worker's storage trouble.
    Orvenna::UI::NotificationCenter *notificationCenter(QObject *parent);
    OrvennaCore::IConsole *coreConsole(QObject *parent);
    // The user-interface console over the core console ("uiModel" in QML).
    Console *uiConsole(QObject *parent);
    // The user-interface session's solo channels 1 and 2, those that are there.
    QList<SoloChannel *> uiSoloChannels(QObject *parent);
    MeterFactory *uiMeterFactory(QObject *parent);
    SocketFactory *uiSocketFactory(QObject *parent);
    SocketStore *socketStore(QObject *parent);
    std::shared_ptr<OrvennaCore::MeterFactory> coreMeterFactory();
    std::shared_ptr<Orvenna::Core::LocalSocketFactory> localSocketFactory();
    OrvennaCore::HeadphoneController *headphoneController(QObject *parent);
    std::shared_ptr<Orvenna::Core::MeterStore> meterStore();
    std::shared_ptr<Orvenna::Core::ConsoleSettings> consoleSettings();
    std::shared_ptr<Orvenna::Core::InternalPort> internalPort();
    std::shared_ptr<Orvenna::Core::SocketRegistry> socketRegistry();
    OrvennaCore::SoloController *coreSoloController(QObject *parent);
    std::shared_ptr<Orvenna::Core::PortDataLoader> portDataLoader();
    std::shared_ptr<OrvennaDatabase::SqlSocketInfoRepository> socketInfoRepository();
    std::shared_ptr<Orvenna::Core::ReceiverSocketDataLoader> receiverSocketDataLoader();
    std::shared_ptr<Orvenna::Core::SenderSocketDataLoader> senderSocketDataLoader();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager();
    std::shared_ptr<OrvennaDatabase::SqlSenderSocketRepository> senderSocketRepository();
    std::shared_ptr<OrvennaDatabase::SqlReceiverSocketRepository> receiverSocketRepository();
    OrvennaCore::ConsoleState *consoleState(QObject *parent);
    std::shared_ptr<OrvennaDatabase::SqlScopeRepository> scopeRepository();
    std::shared_ptr<OrvennaDatabase::SqlChannelScopeRepository> channelScopeRepository();
    std::shared_ptr<OrvennaCore::SessionScopeDataLoader> sessionScopeDataLoader();
    std::shared_ptr<OrvennaCore::GangManager> coreGangManager();
    std::shared_ptr<Orvenna::Core::PresetManager> corePresetManager();
    // The preset groups by their order ("presetGroupsModel"), over the core preset manager's listener.
    Orvenna::UI::OrderedPresetGroupModel *orderedPresetGroupModel(QObject *parent);
    Orvenna::UI::PresetManager *uiPresetManager(QObject *parent);
    GangManager *uiGangManager(QObject *parent);
    // Starts "PluginThread", which builds the core plug-in host and loads the plug-ins; empty, after a
    // critical line, when the host was not built within the bound.
    std::shared_ptr<Orvenna::Core::PluginManager> corePluginManager();
    std::shared_ptr<Orvenna::UI::PluginManager> uiPluginManager(QObject *parent);
    Orvenna::UI::UiSharedViewState *uiSharedViewState(QObject *parent);
    Orvenna::Core::SampleRateObserver *sampleRateObserver(QObject *parent);
    std::shared_ptr<Orvenna::Core::Automixer> automixer();
    std::shared_ptr<Orvenna::Core::CardFactory> cardFactory();
    std::shared_ptr<Orvenna::Core::IODeviceFactory> ioDeviceFactory();
    Orvenna::UI::GpioController *uiGpioController(QObject *parent);
    std::shared_ptr<Orvenna::Core::IGpioController> coreGpioController();
    // A new port scanner factory over a new local port factory on every call.
    std::shared_ptr<Orvenna::Core::IPortScannerFactory> localPortFactory();
    IOModel *ioModel(QObject *parent);
    // Made on first request, over the card-slot ports the I/O model shows then.
    Orvenna::UI::WrexaController *uiWrexaController(QObject *parent);
    // Never unroutes the solo channels' alternative sources.
    Orvenna::UI::RoutingManager *routingManager(QObject *parent);

    // Every hand-written repository, built once, after the socket repositories, which hear socket
    // deletions sender first.
    const Orvenna::Database::SessionRepositories &sessionRepositories();

    // Builds the factories of the console model and connects their creation signals to the scope
    // manager and the core-to-engine connector; the result belongs to the application.
    OrvennaCore::ConsoleFactory *createCoreFactories(QObject *application);
    // Builds the repositories, the data loaders and the snapshot and session objects, and registers
    // the repositories and load observers with the snapshot manager.
    void createPersistence(QObject *application);

    // Builds the factories of the user-interface wrappers; the result belongs to the application.
    ConsoleFactory *createUiFactories(QObject *application);

    // Each of these runs createPersistence when it has not run yet.
    SessionManager *sessionManager(QObject *parent);
    BankManager *bankManager(QObject *parent);
    OrvennaCore::SnapshotManager *snapshotManager(QObject *parent);
    OrvennaCore::SnapshotState *snapshotState();
    std::shared_ptr<Orvenna::Core::SnapshotDataPreLoader> snapshotDataPreLoader();
    std::shared_ptr<Orvenna::Core::IConsoleDataLoader> consoleDataLoader();

private:
    // The steps of initialise, in their order.
    // The console status, the sample-rate source and the core-to-engine connector.
    void createShellServices(QObject *application, bool developerMode);
    void startCoreThread();
    void startDatabase(QObject *application, bool cleanStart);
    // Starts "EngineThread" and waits, up to the bound, for the engine side it builds.
    bool createEngineSide(QObject *application);
    // Runs on "EngineThread" as its first act.
    void buildEngine(std::shared_ptr<Orvenna::Core::ConsoleSettings> settings,
                     std::shared_ptr<OrvennaDatabase::SqlSocketInfoRepository> socketInfos,
                     std::shared_ptr<Orvenna::Core::Automixer> automixer,
                     std::shared_ptr<Orvenna::Core::PortDataLoader> portData,
                     std::shared_ptr<Orvenna::Core::MeterStore> meters,
                     std::shared_ptr<Orvenna::Core::WrexaSocketFactory> cardSlotSockets);
    // Waits, up to the bound, for a slot that the thread named fills; the slot is tested under the
    // mutex of the builders.
    bool waitForBuilt(const std::function<bool()> &built, const char *threadName);
    void connectEngine();
    void waitForThreads();
    // What lives on a thread that did not end stays with it until the process exits.
    void keepWhatRunningThreadsUse();
    std::shared_ptr<Orvenna::UI::PresetGroupsModel> presetGroups();
    // A new chain of I/O wrapper factories on every call.
    IIOModelFactory *ioModelFactory(QObject *parent);

    // The steps of createPersistence, in their order.
    struct PersistenceInputs;
    struct EntityRepositories;
    struct EntityLoaders;
    PersistenceInputs persistenceInputs(QObject *application);
    EntityRepositories createEntityRepositories(Orvenna::Database::ISessionDatabase *database);
    EntityLoaders createEntityLoaders(const PersistenceInputs &inputs,
                                      const EntityRepositories &repositories);
    // Returns the snapshot context factory, which the session loader uses too.
    OrvennaCore::SnapshotContextFactory *
    createSnapshotManager(QObject *application, const PersistenceInputs &inputs, const EntityLoaders &loaders,
                          std::shared_ptr<OrvennaCore::DefaultSnapshotDataProvider> defaultSnapshotData);
    // The snapshot-aware repositories with the pre-loader and the snapshot manager, and the recall's
    // load observers with the manager.
    void registerWithSnapshots(const EntityRepositories &repositories, const EntityLoaders &loaders);
    void createSessionLoaders(const PersistenceInputs &inputs, const EntityLoaders &loaders,
                              OrvennaCore::DefaultSessionDataProvider *defaultSessionData,
                              OrvennaCore::SnapshotContextFactory *contexts);
    // The channel assigner, the bank manager and the session manager over the user-interface console.
    void createSessionFrontEnd(QObject *application);

    QObject *const m_application;
    const Seams m_seams;

    std::unique_ptr<Orvenna::Core::DependencyResolver> m_coreResolver;
    std::unique_ptr<QThread> m_engineThread;
    std::unique_ptr<QThread> m_pluginThread;
    std::unique_ptr<QThread> m_coreThread;
    const DependencyResolverOptions m_options;

    // The slots written on "EngineThread" and "PluginThread" are stored and woken under this mutex,
    // which the waiting GUI thread holds between its tests.
    mutable std::mutex m_builtMutex;
    std::condition_variable m_built;

    Orvenna::UI::DesktopSettings *m_desktopSettings = nullptr;
    Orvenna::UI::NotificationCenter *m_notificationCenter = nullptr;
    std::shared_ptr<Orvenna::Core::Engine> m_engine;
    std::shared_ptr<Orvenna::Core::WrexaController> m_cardSlotController;
    std::shared_ptr<Orvenna::Core::SamplerateSource> m_samplerateSource;
    OrvennaCore::IConsole *m_coreConsole = nullptr;
    Console *m_uiConsole = nullptr;
    std::shared_ptr<OrvennaCore::MeterFactory> m_coreMeterFactory;
    MeterFactory *m_uiMeterFactory = nullptr;
    SocketFactory *m_uiSocketFactory = nullptr;
    // The console factory uses it only while it builds the console.
    std::unique_ptr<SpectrumAnalyzerFactory> m_spectrumAnalyzerFactory;
    std::shared_ptr<Orvenna::Core::LocalSocketFactory> m_localSocketFactory;
    OrvennaCore::HeadphoneController *m_headphoneController = nullptr;
    std::shared_ptr<Orvenna::Core::MeterStore> m_meterStore;
    CoreEngineConnector *m_engineConnector = nullptr;
    std::shared_ptr<Orvenna::Core::ConsoleSettings> m_consoleSettings;
    std::shared_ptr<Orvenna::Core::InternalPort> m_internalPort;
    SocketStore *m_socketStore = nullptr;
    std::shared_ptr<Orvenna::Core::SocketRegistry> m_socketRegistry;
    OrvennaCore::SoloController *m_coreSoloController = nullptr;
    std::shared_ptr<Orvenna::Database::SqlWorker> m_database;
    std::shared_ptr<Orvenna::Core::PortDataLoader> m_portDataLoader;
    std::unique_ptr<Orvenna::Database::SessionRepositories> m_sessionRepositories;
    std::shared_ptr<Orvenna::Core::ReceiverSocketDataLoader> m_receiverSocketDataLoader;
    std::shared_ptr<Orvenna::Core::SenderSocketDataLoader> m_senderSocketDataLoader;
    std::shared_ptr<Orvenna::Core::SnapshotDataPreLoader> m_preLoader;
    SessionManager *m_sessionManager = nullptr;
    std::shared_ptr<OrvennaCore::ScopeManager> m_scopeManager;
    std::shared_ptr<OrvennaDatabase::SqlSenderSocketRepository> m_senderSocketRepository;
    std::shared_ptr<OrvennaDatabase::SqlReceiverSocketRepository> m_receiverSocketRepository;
    OrvennaCore::ConsoleState *m_consoleState = nullptr;
    std::shared_ptr<OrvennaCore::SessionScopeDataLoader> m_sessionScopeDataLoader;
    GangManager *m_uiGangManager = nullptr;
    std::shared_ptr<OrvennaCore::GangManager> m_coreGangManager;
    BankManager *m_bankManager = nullptr;
    std::shared_ptr<Orvenna::Core::PluginManager> m_corePluginManager;
    // What the plug-ins' layout controller reads; it outlives the UI plug-in host.
    std::unique_ptr<DesktopLayoutSettings> m_layoutSettings;
    std::unique_ptr<UiLayoutConsole> m_layoutConsole;
    std::shared_ptr<Orvenna::UI::PluginManager> m_uiPluginManager;
    Orvenna::UI::UiSharedViewState *m_uiSharedViewState = nullptr;
    Orvenna::UI::ConsoleStatus *m_consoleStatus = nullptr;
    std::shared_ptr<Orvenna::UI::WrexaEmulation> m_cardSlotEmulation;
    // Shared with the core preset manager, which tells it of every change.
    std::shared_ptr<Orvenna::UI::PresetGroupsModel> m_presetGroups;
    Orvenna::UI::OrderedPresetGroupModel *m_orderedPresetGroupModel = nullptr;
    Orvenna::UI::PresetManager *m_uiPresetManager = nullptr;
    std::shared_ptr<Orvenna::Core::PresetManager> m_corePresetManager;
    Orvenna::Core::SampleRateObserver *m_sampleRateObserver = nullptr;
    std::shared_ptr<Orvenna::Core::Automixer> m_automixer;
    std::shared_ptr<Orvenna::Core::CardFactory> m_cardFactory;
    std::shared_ptr<Orvenna::Core::IODeviceFactory> m_ioDeviceFactory;
    std::shared_ptr<Orvenna::Core::LocalAudioSocketController> m_localAudioSocketController;
    Orvenna::UI::GpioController *m_uiGpioController = nullptr;
    std::shared_ptr<Orvenna::Core::IGpioController> m_coreGpioController;
    std::shared_ptr<Orvenna::Core::IConsoleDataLoader> m_consoleDataLoader;
    IOModel *m_ioModel = nullptr;
    Orvenna::UI::WrexaController *m_uiWrexaController = nullptr;
    Orvenna::UI::RoutingManager *m_routingManager = nullptr;
    // Released first, the manager before the state it uses while it ends its last recall.
    std::unique_ptr<OrvennaCore::SnapshotState> m_snapshotState;
    std::unique_ptr<OrvennaCore::SnapshotManager> m_snapshotManager;
};

} // namespace UserInterface
