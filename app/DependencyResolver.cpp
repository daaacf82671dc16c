/*
 * Builds the program's services on demand and wires them together. A getter that finds its slot
 * empty first asks other getters for what the new object needs, so one request can fill a whole
 * chain of slots; later requests return the same object. The core console is the centre of the
 * graph: preset, GPIO and sample-rate services pull it in. While there is no database the
 * repository getters give empty pointers, and an object built then keeps them, so start-up order
 * matters. The destructor stops the threads and any recall before the slots are released.
 */
#include "app/DependencyResolver.h"

#include "app/CoreThreadResolver.h"
#include "app/DesktopLayoutSettings.h"
#include "app/UiLayoutConsole.h"
#include "app/services/ConsoleStatus.h"
#include "app/services/GpioController.h"
#include "assembly/console/ConsoleFactory.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsole.h"
#include "assembly/gangs/GangManager.h"
#include "assembly/presets/PresetManager.h"
#include "assembly/scopes/ScopeManager.h"
#include "assembly/scopes/SoloController.h"
#include "assembly/session/CrossfadeManager.h"
#include "assembly/session/ISession.h"
#include "database/repositories/instances/SqlReceiverSocketRepository.h"
#include "database/repositories/instances/SqlSenderSocketRepository.h"
#include "database/tables/SqlChannelScopeRepository.h"
#include "database/tables/SqlGangRepository.h"
#include "database/tables/SqlPresetRepository.h"
#include "database/tables/SqlScopeRepository.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "database/worker/SqlWorker.h"
#include "engine/CoreEngineConnector.h"
#include "engine/link/Engine.h"
#include "io/GpioController.h"
#include "io/SampleRateObserver.h"
#include "io/cardslots/WrexaController.h"
#include "io/common/EngineInfo.h"
#include "io/common/SamplerateSource.h"
#include "io/ports/InternalPort.h"
#include "io/ports/LocalPortFactories.h"
#include "io/ports/PortDataLoader.h"
#include "io/ports/PortScannerFactory.h"
#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/LocalSocketFactory.h"
#include "io/sockets/SocketInfoLoader.h"
#include "io/sockets/SocketRegistry.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "model/channels/IControlGroupChannelMemberResolver.h"
#include "model/io/HeadphoneController.h"
#include "model/io/ISamplerateSource.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "pluginhost/CorePluginManager.h"
#include "pluginhost/PluginListModel.h"
#include "pluginhost/UiPluginManager.h"
#include "recall/loaders/ReceiverSocketDataLoader.h"
#include "recall/loaders/SenderSocketDataLoader.h"
#include "recall/session/SessionScopeDataLoader.h"
#include "recall/snapshots/SnapshotDataPreLoader.h"
#include "recall/snapshots/SnapshotManager.h"
#include "recall/snapshots/SnapshotState.h"
#include "ui/channels/meters/SpectrumAnalyzerFactory.h"
#include "ui/channels/presets/PresetGroupsModel.h"
#include "ui/io/wrexa/WrexaEmulation.h"

#include <QThread>

#include <utility>

namespace UserInterface {

using namespace Orvenna::Core;
using namespace OrvennaCore;
using namespace OrvennaDatabase;

namespace {

// Owns neither object. It names the root constructed last and is empty again once that root is
// destroyed.
DependencyResolver::GlobalInstance s_globalInstance;

// The rate is not judged while the engine side starts.
constexpr int sampleRateStartupDelayMs = 20000;
// A rate out of band for this long raises the fluctuation notice.
constexpr int sampleRateCheckIntervalMs = 5000;

// The core preset manager and the list it tells of every change, in one allocation: the list goes
// after the manager, whoever holds the manager last.
struct ListenedPresetManager
{
    template <typename... Arguments>
    explicit ListenedPresetManager(std::shared_ptr<Orvenna::UI::PresetGroupsModel> groups,
                                   Arguments &&...arguments)
        : list(std::move(groups)), manager(list.get(), std::forward<Arguments>(arguments)...)
    {}

    // Must stay declared above the manager: members are built in declaration order, and the
    // manager's constructor is given list.get().
    const std::shared_ptr<Orvenna::UI::PresetGroupsModel> list;
    PresetManager manager;
};

} // namespace

DependencyResolver::GlobalInstance DependencyResolver::globalInstance()
{
    return s_globalInstance;
}

DependencyResolver::DependencyResolver(QStringList arguments, QObject *application)
    : DependencyResolver(std::move(arguments), application, Seams())
{}

// The worker threads are only created here, not started. Services are not built either, apart from
// the core resolver, whose poll limit comes from the seams.
DependencyResolver::DependencyResolver(QStringList arguments, QObject *application, Seams seams)
    : m_application(application), m_seams(seams),
      m_coreResolver(std::make_unique<Orvenna::Core::DependencyResolver>(seams.crossfadePollLimit)),
      m_engineThread(std::make_unique<QThread>()), m_pluginThread(std::make_unique<QThread>()),
      m_coreThread(std::make_unique<QThread>()), m_options(arguments)
{
    // Done in the constructor body, when every member is ready, because globalInstance hands this
    // root to other code from here on.
    s_globalInstance = {this, application};
}

// The order matters: threads end first, then the outside pointers to this root are cleared, then a
// running recall finishes. Only after the body do the members go, in the reverse of their
// declaration.
DependencyResolver::~DependencyResolver()
{
    // All threads are told to end before the first wait, so they wind down side by side rather
    // than one after another.
    quitThreads();
    waitForThreads();
    // Models that QML makes read the UI plug-in host, which goes with the root.
    if (m_uiPluginManager)
        Orvenna::UI::PluginListModel::setProgramPluginManager(nullptr);
    // With two roots A and B made in that order the record names B; destroying A must then leave
    // it alone.
    if (s_globalInstance.resolver == this)
        s_globalInstance = {};
    // A recall still running uses what goes next.
    if (m_snapshotManager)
        m_snapshotManager->waitForLoadFinished();
    // Must come last in the body: once it returns, the slots are released, including what a thread
    // that is still running works with.
    keepWhatRunningThreadsUse();
}

// The parent counts only on the first call; later calls return the existing console whatever they
// pass. The slot stays null while the factories and the console are being built, so code that runs
// in there must not ask for the console, or a second build would start.
OrvennaCore::IConsole *DependencyResolver::coreConsole(QObject *parent)
{
    if (!m_coreConsole) {
        // Building the factories must also have filled the console state's slot, which is used
        // without a test just below.
        m_coreConsole = createCoreFactories(parent)->createConsole(parent);
        // The console's entities read the console state until they are gone: it ends with the console,
        // after them.
        if (auto *console = dynamic_cast<QObject *>(m_coreConsole))
            m_consoleState->setParent(console);
        // Runs once, with the slot already filled, so a request for the console made while the
        // defaults are applied gets this one.
        m_coreConsole->session()->applySessionDefaults();
    }
    return m_coreConsole;
}

std::shared_ptr<OrvennaCore::MeterFactory> DependencyResolver::coreMeterFactory()
{
    if (!m_coreMeterFactory) {
        const auto store = meterStore();
        // A missing console status counts as the offline editor. The flag is read only when the
        // factory is built, so the status has to be in place before the first request.
        const bool offlineEditor = !m_consoleStatus || m_consoleStatus->isOfflineEditor();
        m_coreMeterFactory = std::make_shared<OrvennaCore::MeterFactory>(store, offlineEditor);
    }
    return m_coreMeterFactory;
}

std::shared_ptr<LocalSocketFactory> DependencyResolver::localSocketFactory()
{
    if (!m_localSocketFactory) {
        // Separate statements fix the order in which missing services are built; as arguments of
        // one call, the getters could run in any order.
        ConsoleState *const state = consoleState(m_application);
        const auto port = internalPort();
        const auto meters = coreMeterFactory();
        const auto registry = socketRegistry();
        const auto scopes = scopeManager();
        const auto adapter = engine();
        // Without an engine the factory gets null in place of the engine's audio socket
        // controller. Later calls return this same factory, so one requested before the engine
        // side is built is not given the controllers afterwards.
        m_localSocketFactory = std::make_shared<LocalSocketFactory>(
            meters, port, registry, adapter ? adapter->audioSocketController() : nullptr,
            m_localAudioSocketController, state, scopes);
    }
    return m_localSocketFactory;
}

OrvennaCore::HeadphoneController *DependencyResolver::headphoneController(QObject *parent)
{
    if (!m_headphoneController)
        m_headphoneController = new HeadphoneController(parent);
    return m_headphoneController;
}

std::shared_ptr<MeterStore> DependencyResolver::meterStore()
{
    if (!m_meterStore)
        m_meterStore = std::make_shared<MeterStore>();
    return m_meterStore;
}

// The settings receive the status through a shared_ptr with an empty owner: its use count is 0 and
// dropping it deletes nothing. The status must therefore live as long as the settings read it.
std::shared_ptr<ConsoleSettings> DependencyResolver::consoleSettings()
{
    if (!m_consoleSettings) {
        // The console status belongs to the application; the settings only look at it.
        std::shared_ptr<IConsoleInfo> info(std::shared_ptr<void>(), m_consoleStatus);
        m_consoleSettings = std::make_shared<ConsoleSettings>(std::move(info));
        // Loaded once, before the first caller receives the settings.
        m_consoleSettings->load();
    }
    return m_consoleSettings;
}

std::shared_ptr<InternalPort> DependencyResolver::internalPort()
{
    if (!m_internalPort)
        m_internalPort = std::make_shared<InternalPort>();
    return m_internalPort;
}

std::shared_ptr<SocketRegistry> DependencyResolver::socketRegistry()
{
    if (!m_socketRegistry)
        m_socketRegistry = std::make_shared<SocketRegistry>();
    return m_socketRegistry;
}

OrvennaCore::SoloController *DependencyResolver::coreSoloController(QObject *parent)
{
    if (!m_coreSoloController)
        m_coreSoloController = new SoloController(parent);
    return m_coreSoloController;
}

std::shared_ptr<PortDataLoader> DependencyResolver::portDataLoader()
{
    // The repository pointer is empty while there is no database, and the loader made here is
    // kept, so the database has to be started before the first request.
    if (!m_portDataLoader)
        m_portDataLoader =
            std::make_shared<PortDataLoader>(std::make_shared<SocketInfoLoader>(socketInfoRepository()));
    return m_portDataLoader;
}

std::shared_ptr<SqlSocketInfoRepository> DependencyResolver::socketInfoRepository()
{
    return sessionRepositories().socketInfos;
}

// The reference stays valid as long as the root: it points either to a static record or to the one
// the slot owns, which is not replaced once built.
const Orvenna::Database::SessionRepositories &DependencyResolver::sessionRepositories()
{
    static const Orvenna::Database::SessionRepositories withoutDatabase;
    // The empty record is not stored in the slot, so the first call after the database appears
    // still builds the real repositories.
    if (!m_database)
        return withoutDatabase;
    if (!m_sessionRepositories) {
        auto sender = senderSocketRepository();
        auto receiver = receiverSocketRepository();
        // Both plain pointers are non-null, as the database was tested above, and the root's own
        // slots keep the two repositories alive after the locals are gone.
        m_sessionRepositories = std::make_unique<Orvenna::Database::SessionRepositories>(
            Orvenna::Database::buildSessionRepositories(*m_database, {sender.get(), receiver.get()}));
    }
    return *m_sessionRepositories;
}

std::shared_ptr<ReceiverSocketDataLoader> DependencyResolver::receiverSocketDataLoader()
{
    if (!m_receiverSocketDataLoader) {
        // Blocks the GUI thread until "CoreThread" has started. With the default limit of 10000
        // polls of 2 ms that is about 20 seconds at worst; after that the pointer is empty and the
        // loader is built with it.
        std::shared_ptr<ICrossfadeManager> crossfade = m_coreResolver->crossfadeManager();
        const auto scopes = scopeManager();
        const auto registry = socketRegistry();
        const auto repository = receiverSocketRepository();
        m_receiverSocketDataLoader =
            std::make_shared<ReceiverSocketDataLoader>(repository, scopes, std::move(crossfade), registry);
    }
    return m_receiverSocketDataLoader;
}

std::shared_ptr<SenderSocketDataLoader> DependencyResolver::senderSocketDataLoader()
{
    if (!m_senderSocketDataLoader) {
        // The same wait as for the receiver loader; it returns at once when the core thread has
        // already started.
        std::shared_ptr<ICrossfadeManager> crossfade = m_coreResolver->crossfadeManager();
        const auto scopes = scopeManager();
        const auto repository = senderSocketRepository();
        m_senderSocketDataLoader =
            std::make_shared<SenderSocketDataLoader>(repository, scopes, std::move(crossfade));
    }
    return m_senderSocketDataLoader;
}

std::shared_ptr<OrvennaCore::ScopeManager> DependencyResolver::scopeManager()
{
    if (!m_scopeManager) {
        const auto channelScopes = channelScopeRepository();
        const auto scopes = scopeRepository();
        m_scopeManager = std::make_shared<ScopeManager>(channelScopes, scopes);
    }
    return m_scopeManager;
}

std::shared_ptr<SqlSenderSocketRepository> DependencyResolver::senderSocketRepository()
{
    // Without a database the slot stays empty and the next call tries again. The repository gets a
    // plain pointer, not a share, of the database; m_database is declared above this slot, so the
    // root releases it later.
    if (!m_senderSocketRepository && m_database)
        m_senderSocketRepository = std::make_shared<SqlSenderSocketRepository>(m_database.get());
    return m_senderSocketRepository;
}

std::shared_ptr<SqlReceiverSocketRepository> DependencyResolver::receiverSocketRepository()
{
    if (!m_receiverSocketRepository && m_database)
        m_receiverSocketRepository = std::make_shared<SqlReceiverSocketRepository>(m_database.get());
    return m_receiverSocketRepository;
}

// The state belongs to the given parent only until coreConsole has made the console, which then
// takes it over.
OrvennaCore::ConsoleState *DependencyResolver::consoleState(QObject *parent)
{
    if (!m_consoleState) {
        // The state's constructor needs the monitor, so the monitor is made first under the same
        // parent and moved once the state exists.
        auto *limits = new Orvenna::Core::ConsoleLimitMonitor(consoleSettings(), parent);
        m_consoleState = new ConsoleState(limits, parent);
        // The limit monitor belongs to the console state.
        limits->setParent(m_consoleState);
    }
    return m_consoleState;
}

std::shared_ptr<SqlScopeRepository> DependencyResolver::scopeRepository()
{
    return sessionRepositories().scopes;
}

std::shared_ptr<SqlChannelScopeRepository> DependencyResolver::channelScopeRepository()
{
    return sessionRepositories().channelScopes;
}

std::shared_ptr<OrvennaCore::SessionScopeDataLoader> DependencyResolver::sessionScopeDataLoader()
{
    if (!m_sessionScopeDataLoader) {
        const auto scopes = scopeRepository();
        const auto channelScopes = channelScopeRepository();
        m_sessionScopeDataLoader = std::make_shared<SessionScopeDataLoader>(channelScopes, scopes);
    }
    return m_sessionScopeDataLoader;
}

std::shared_ptr<OrvennaCore::GangManager> DependencyResolver::coreGangManager()
{
    if (!m_coreGangManager) {
        // The state comes from its own getter, so a gang manager can be made without building the
        // console.
        ConsoleState *const state = consoleState(m_application);
        m_coreGangManager = std::make_shared<OrvennaCore::GangManager>(sessionRepositories().gangs, state);
    }
    return m_coreGangManager;
}

std::shared_ptr<PresetManager> DependencyResolver::corePresetManager()
{
    if (!m_corePresetManager) {
        // Asked for first because the member resolver further down is the console's session.
        IConsole *const console = coreConsole(m_application);
        std::shared_ptr<Orvenna::UI::PresetGroupsModel> groups = presetGroups();
        const auto settings = consoleSettings();
        const auto registry = socketRegistry();
        // The session resolves control-group members.
        const auto *members =
            dynamic_cast<const Orvenna::Core::IControlGroupChannelMemberResolver *>(console->session());
        // The members pointer is null when the session does not implement the resolver interface.
        // The list is moved in, while m_presetGroups keeps its own share.
        const auto listened = std::make_shared<ListenedPresetManager>(
            std::move(groups), sessionRepositories().presets, settings, members, registry);
        // Points at the manager but shares ownership of the whole allocation, so a caller that
        // holds only the manager also keeps the list alive.
        m_corePresetManager = std::shared_ptr<PresetManager>(listened, &listened->manager);
    }
    return m_corePresetManager;
}

Orvenna::Core::SampleRateObserver *DependencyResolver::sampleRateObserver(QObject *parent)
{
    if (m_sampleRateObserver)
        return m_sampleRateObserver;
    // The slot is filled before the console is requested below, so a request for the observer
    // during the console's construction returns this one instead of making a second.
    m_sampleRateObserver =
        new SampleRateObserver(sampleRateStartupDelayMs, sampleRateCheckIntervalMs, parent);
    SampleRateObserver *const observer = m_sampleRateObserver;
    const auto adapter = engine();
    ISession *const session = coreConsole(parent)->session();
    // Without an engine this connection is skipped for good, as later calls return at the top.
    if (adapter)
        QObject::connect(adapter->engineInfo(), &EngineInfo::masterSampleRateChanged, observer,
                         &SampleRateObserver::onSampleRateChanged);
    QObject::connect(session->samplerateSource().get(), &ISamplerateSource::sampleRateChanged, observer,
                     &SampleRateObserver::clearWarningStatus);
    QObject::connect(session, &ISession::syncSourceChanged, observer,
                     &SampleRateObserver::clearWarningStatus);
    // The direct connection runs the lambda inside the emit, so the status is already cleared when
    // the session continues after signalling the end of loading. The start of loading, with true,
    // changes nothing.
    QObject::connect(
        session, &ISession::sessionLoadingStateChanged, session,
        [observer](bool loading) {
            if (!loading)
                observer->clearWarningStatus();
        },
        Qt::DirectConnection);
    return observer;
}

std::shared_ptr<Automixer> DependencyResolver::automixer()
{
    if (!m_automixer)
        m_automixer = std::make_shared<Automixer>(consoleState(m_application));
    return m_automixer;
}

std::shared_ptr<CardFactory> DependencyResolver::cardFactory()
{
    if (!m_cardFactory) {
        HeadphoneController *const headphones = headphoneController(m_application);
        const auto sockets = localSocketFactory();
        m_cardFactory = std::make_shared<CardFactory>(sockets, headphones);
    }
    return m_cardFactory;
}

std::shared_ptr<IODeviceFactory> DependencyResolver::ioDeviceFactory()
{
    // The first request can reach far: the card factory asks for the headphone controller and the
    // local socket factory, and that one for the console state, meters, socket registry and scope
    // manager.
    if (!m_ioDeviceFactory)
        m_ioDeviceFactory = std::make_shared<IODeviceFactory>(cardFactory());
    return m_ioDeviceFactory;
}

Orvenna::UI::GpioController *DependencyResolver::uiGpioController(QObject *parent)
{
    if (!m_uiGpioController)
        m_uiGpioController = new Orvenna::UI::GpioController(coreGpioController(), parent);
    return m_uiGpioController;
}

std::shared_ptr<IGpioController> DependencyResolver::coreGpioController()
{
    if (!m_coreGpioController) {
        // Taken before the snapshot manager, whose getter runs createPersistence when that has not
        // run yet; the console is then already in its slot.
        ISession *const session = coreConsole(m_application)->session();
        m_coreGpioController = std::make_shared<GpioController>(session, snapshotManager(m_application));
    }
    return m_coreGpioController;
}

// Only the two factories are new on each call. The internal port, the port data loader and the
// device factory come from their slots, so the results of separate calls share them.
std::shared_ptr<IPortScannerFactory> DependencyResolver::localPortFactory()
{
    const auto port = internalPort();
    const auto portData = portDataLoader();
    const auto devices = ioDeviceFactory();
    return std::make_shared<PortScannerFactory>(cardSlotController(),
                                                std::make_shared<LocalPortFactory>(devices), port, portData);
}

} // namespace UserInterface
