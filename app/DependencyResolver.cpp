#include "DependencyResolver.h"

#include "CoreThreadResolver.h"
#include "DesktopLayoutSettings.h"
#include "UiLayoutConsole.h"
#include "app/services/ConsoleStatus.h"
#include "app/services/GpioController.h"
#include "assembly/ConsoleFactory.h"
#include "assembly/ConsoleSettings.h"
#include "assembly/CrossfadeManager.h"
#include "assembly/GangManager.h"
#include "assembly/IConsole.h"
#include "assembly/ISession.h"
#include "assembly/MacroDataLoader.h"
#include "assembly/MacroManager.h"
#include "assembly/PresetManager.h"
#include "assembly/ScopeManager.h"
#include "assembly/SnapshotContextFactory.h"
#include "assembly/SnapshotCreator.h"
#include "assembly/SnapshotDataProviderFactory.h"
#include "assembly/SoloController.h"
#include "database/IdentityProvider.h"
#include "database/SqlChannelScopeRepository.h"
#include "database/SqlGangRepository.h"
#include "database/SqlMacroRepository.h"
#include "database/SqlPresetRepository.h"
#include "database/SqlScopeRepository.h"
#include "database/SqlSessionRepository.h"
#include "database/SqlSnapshotRepository.h"
#include "database/SqlSocketInfoRepository.h"
#include "database/SqlWorker.h"
#include "database/repositories/SqlAutomixerDataRepository.h"
#include "database/repositories/SqlBusChannelRepository.h"
#include "database/repositories/SqlChannelBusSendRepository.h"
#include "database/repositories/SqlControlGroupChannelRepository.h"
#include "database/repositories/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/SqlEffectRepository.h"
#include "database/repositories/SqlEqualiserBandRepository.h"
#include "database/repositories/SqlEqualiserRepository.h"
#include "database/repositories/SqlGraphicEqualiserBandRepository.h"
#include "database/repositories/SqlGraphicEqualiserRepository.h"
#include "database/repositories/SqlInputChannelRepository.h"
#include "database/repositories/SqlInputRepository.h"
#include "database/repositories/SqlInsertRepository.h"
#include "database/repositories/SqlKeyedDynamicsRepository.h"
#include "database/repositories/SqlMatrixBusSendRepository.h"
#include "database/repositories/SqlMultiBandDynamicsRepository.h"
#include "database/repositories/SqlOutputRepository.h"
#include "database/repositories/SqlPanRepository.h"
#include "database/repositories/SqlPassbandRepository.h"
#include "database/repositories/SqlReceiverSocketRepository.h"
#include "database/repositories/SqlSenderSocketRepository.h"
#include "database/repositories/SqlSoloChannelRepository.h"
#include "database/repositories/SqlValvixRepository.h"
#include "engine/CoreEngineConnector.h"
#include "engine/Engine.h"
#include "io/GpioController.h"
#include "io/InternalPort.h"
#include "io/LocalAudioSocketController.h"
#include "io/LocalPortFactories.h"
#include "io/LocalSocketFactory.h"
#include "io/PortDataLoader.h"
#include "io/PortScannerFactory.h"
#include "io/SampleRateObserver.h"
#include "io/SocketInfoLoader.h"
#include "io/SocketRegistry.h"
#include "io/WrexaController.h"
#include "io/common/EngineInfo.h"
#include "io/common/SamplerateSource.h"
#include "model/Automixer.h"
#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/HeadphoneController.h"
#include "model/IControlGroupChannelMemberResolver.h"
#include "model/ISamplerateSource.h"
#include "model/MeterFactory.h"
#include "model/MeterStore.h"
#include "pluginhost/CorePluginManager.h"
#include "pluginhost/PluginListModel.h"
#include "pluginhost/UiPluginManager.h"
#include "recall/AutomixerDataLoader.h"
#include "recall/BusChannelDataLoader.h"
#include "recall/ChannelBusSendDataLoader.h"
#include "recall/ConsoleDataLoader.h"
#include "recall/ControlGroupChannelDataLoader.h"
#include "recall/DefaultSessionDataProvider.h"
#include "recall/DefaultSnapshotDataProvider.h"
#include "recall/DynamicsProcessorDataLoader.h"
#include "recall/EffectDataLoader.h"
#include "recall/EqualiserBandDataLoader.h"
#include "recall/EqualiserDataLoader.h"
#include "recall/GraphicEqualiserBandDataLoader.h"
#include "recall/GraphicEqualiserDataLoader.h"
#include "recall/InputChannelDataLoader.h"
#include "recall/InputDataLoader.h"
#include "recall/InsertDataLoader.h"
#include "recall/KeyedDynamicsDataLoader.h"
#include "recall/MatrixBusSendDataLoader.h"
#include "recall/MatrixInputDataLoader.h"
#include "recall/MultiBandDynamicsDataLoader.h"
#include "recall/OutputDataLoader.h"
#include "recall/PanDataLoader.h"
#include "recall/PassbandDataLoader.h"
#include "recall/RecallMakers.h"
#include "recall/ReceiverSocketDataLoader.h"
#include "recall/SenderSocketDataLoader.h"
#include "recall/SessionDataLoader.h"
#include "recall/SessionScopeDataLoader.h"
#include "recall/SnapshotDataLoader.h"
#include "recall/SnapshotDataPreLoader.h"
#include "recall/SnapshotManager.h"
#include "recall/SnapshotState.h"
#include "recall/SoloChannelDataLoader.h"
#include "recall/ValvixDataLoader.h"
#include "ui/channels/PresetGroupsModel.h"
#include "ui/channels/SpectrumAnalyzerFactory.h"
#include "ui/io/wrexa/WrexaEmulation.h"

#include <QThread>

#include <utility>

namespace UserInterface {

using namespace Orvenna::Core;
using namespace OrvennaCore;
using namespace OrvennaDatabase;
using Orvenna::Database::IdentityProvider;

namespace {

DependencyResolver::GlobalInstance s_globalInstance;

} // namespace

DependencyResolver::GlobalInstance DependencyResolver::globalInstance()
{
    return s_globalInstance;
}

DependencyResolver::DependencyResolver(QStringList arguments, QObject *application)
    : DependencyResolver(std::move(arguments), application, Seams())
{}

DependencyResolver::DependencyResolver(QStringList arguments, QObject *application, Seams seams)
    : m_application(application), m_seams(seams),
      m_coreResolver(std::make_unique<Orvenna::Core::DependencyResolver>(seams.crossfadePollLimit)),
      m_engineThread(std::make_unique<QThread>()), m_pluginThread(std::make_unique<QThread>()),
      m_coreThread(std::make_unique<QThread>()), m_options(arguments)
{
    s_globalInstance = {this, application};
}

DependencyResolver::~DependencyResolver()
{
    quitThreads();
    waitForThreads();
    // Models that QML makes read the UI plug-in host, which goes with the root.
    if (m_uiPluginManager)
        Orvenna::UI::PluginListModel::setProgramPluginManager(nullptr);
    if (s_globalInstance.resolver == this)
        s_globalInstance = {};
    // The preset list listens to the core preset manager, which children of the application made
    // after it still hold: it goes after them.
    if (m_presetGroups) {
        QObject *const owner = m_presetGroups->parent();
        m_presetGroups->setParent(nullptr);
        m_presetGroups->setParent(owner);
    }
    // The manager uses the state while it ends its last recall.
    if (m_snapshotManager)
        m_snapshotManager->waitForLoadFinished();
    m_snapshotManager.reset();
    m_snapshotState.reset();
    keepWhatRunningThreadsUse();
}

OrvennaCore::IConsole *DependencyResolver::coreConsole(QObject *parent)
{
    if (!m_coreConsole) {
        m_coreConsole = createCoreFactories(parent)->createConsole(parent);
        // The console's entities read the console state until they are gone: it ends with the console,
        // after them.
        if (auto *console = dynamic_cast<QObject *>(m_coreConsole))
            m_consoleState->setParent(console);
        m_coreConsole->session()->applySessionDefaults();
    }
    return m_coreConsole;
}

std::shared_ptr<OrvennaCore::MeterFactory> DependencyResolver::coreMeterFactory()
{
    if (!m_coreMeterFactory) {
        const auto store = meterStore();
        const bool offlineEditor = !m_consoleStatus || m_consoleStatus->isOfflineEditor();
        m_coreMeterFactory = std::make_shared<OrvennaCore::MeterFactory>(store, offlineEditor);
    }
    return m_coreMeterFactory;
}

std::shared_ptr<LocalSocketFactory> DependencyResolver::localSocketFactory()
{
    if (!m_localSocketFactory) {
        ConsoleState *const state = consoleState(m_application);
        const auto port = internalPort();
        const auto meters = coreMeterFactory();
        const auto registry = socketRegistry();
        const auto scopes = scopeManager();
        const auto adapter = engine();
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

std::shared_ptr<ConsoleSettings> DependencyResolver::consoleSettings()
{
    if (!m_consoleSettings) {
        // The console status belongs to the application; the settings only look at it.
        std::shared_ptr<IConsoleInfo> info(std::shared_ptr<void>(), m_consoleStatus);
        m_consoleSettings = std::make_shared<ConsoleSettings>(std::move(info));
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
    if (!m_portDataLoader)
        m_portDataLoader =
            std::make_shared<PortDataLoader>(std::make_shared<SocketInfoLoader>(socketInfoRepository()));
    return m_portDataLoader;
}

std::shared_ptr<SqlSocketInfoRepository> DependencyResolver::socketInfoRepository()
{
    return sessionRepositories().socketInfos;
}

const Orvenna::Database::SessionRepositories &DependencyResolver::sessionRepositories()
{
    static const Orvenna::Database::SessionRepositories withoutDatabase;
    if (!m_database)
        return withoutDatabase;
    if (!m_sessionRepositories) {
        auto sender = senderSocketRepository();
        auto receiver = receiverSocketRepository();
        m_sessionRepositories = std::make_unique<Orvenna::Database::SessionRepositories>(
            Orvenna::Database::buildSessionRepositories(*m_database, {sender.get(), receiver.get()}));
    }
    return *m_sessionRepositories;
}

std::shared_ptr<ReceiverSocketDataLoader> DependencyResolver::receiverSocketDataLoader()
{
    if (!m_receiverSocketDataLoader) {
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

OrvennaCore::ConsoleState *DependencyResolver::consoleState(QObject *parent)
{
    if (!m_consoleState) {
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
        ConsoleState *const state = consoleState(m_application);
        m_coreGangManager = std::make_shared<OrvennaCore::GangManager>(sessionRepositories().gangs, state);
    }
    return m_coreGangManager;
}

std::shared_ptr<PresetManager> DependencyResolver::corePresetManager()
{
    if (!m_corePresetManager) {
        IConsole *const console = coreConsole(m_application);
        Orvenna::UI::PresetGroupsModel *const groups = presetGroups(m_application);
        const auto settings = consoleSettings();
        const auto registry = socketRegistry();
        // The session resolves control-group members.
        const auto *members =
            dynamic_cast<const Orvenna::Core::IControlGroupChannelMemberResolver *>(console->session());
        m_corePresetManager = std::make_shared<PresetManager>(groups, sessionRepositories().presets, settings,
                                                              members, registry);
    }
    return m_corePresetManager;
}

Orvenna::Core::SampleRateObserver *DependencyResolver::sampleRateObserver(QObject *parent)
{
    if (m_sampleRateObserver)
        return m_sampleRateObserver;
    m_sampleRateObserver = new SampleRateObserver(20000, 5000, parent);
    SampleRateObserver *const observer = m_sampleRateObserver;
    const auto adapter = engine();
    ISession *const session = coreConsole(parent)->session();
    if (adapter)
        QObject::connect(adapter->engineInfo(), &EngineInfo::masterSampleRateChanged, observer,
                         &SampleRateObserver::onSampleRateChanged);
    QObject::connect(session->samplerateSource().get(), &ISamplerateSource::sampleRateChanged, observer,
                     &SampleRateObserver::clearWarningStatus);
    QObject::connect(session, &ISession::syncSourceChanged, observer,
                     &SampleRateObserver::clearWarningStatus);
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
        ISession *const session = coreConsole(m_application)->session();
        m_coreGpioController = std::make_shared<GpioController>(session, snapshotManager(m_application));
    }
    return m_coreGpioController;
}

std::shared_ptr<IPortScannerFactory> DependencyResolver::localPortFactory()
{
    const auto port = internalPort();
    const auto portData = portDataLoader();
    const auto devices = ioDeviceFactory();
    return std::make_shared<PortScannerFactory>(cardSlotController(),
                                                std::make_shared<LocalPortFactory>(devices), port, portData);
}

void DependencyResolver::createPersistence(QObject *application)
{
    // Step 1: the inputs, in the order the root hands them out.
    IConsole *const console = coreConsole(application);
    uiConsole(application);
    Orvenna::Database::ISessionDatabase *const database = m_database.get();
    ISoloController *const soloController = coreSoloController(application);
    const auto scope = scopeManager();
    const auto sessionScopes = sessionScopeDataLoader();
    const auto gangs = coreGangManager();
    const auto registry = socketRegistry();
    const auto meters = meterStore();
    const std::shared_ptr<ICrossfadeManager> crossfade = m_coreResolver->crossfadeManager();

    // Step 2.
    auto defaultSnapshotData = std::make_shared<DefaultSnapshotDataProvider>();
    auto *defaultSessionData = new DefaultSessionDataProvider(application);

    // Step 3: repositories; the channel kinds share one identity provider, as do the two dynamics kinds.
    auto inputs = std::make_shared<SqlInputRepository>(database);
    auto equalisers = std::make_shared<SqlEqualiserRepository>(database);
    auto equaliserBands = std::make_shared<SqlEqualiserBandRepository>(database);
    auto pans = std::make_shared<SqlPanRepository>(database);
    auto busSends = std::make_shared<SqlChannelBusSendRepository>(database);
    auto graphicEqualiserBands = std::make_shared<SqlGraphicEqualiserBandRepository>(database);
    auto graphicEqualisers = std::make_shared<SqlGraphicEqualiserRepository>(database);
    auto inserts = std::make_shared<SqlInsertRepository>(database);
    auto outputs = std::make_shared<SqlOutputRepository>(database);
    auto valvixes = std::make_shared<SqlValvixRepository>(database);
    auto matrixBusSends = std::make_shared<SqlMatrixBusSendRepository>(database);
    auto effects = std::make_shared<SqlEffectRepository>(database);
    auto passbands = std::make_shared<SqlPassbandRepository>(database);
    auto processors = std::make_shared<SqlDynamicsProcessorDataRepository>(database);
    auto automixers = std::make_shared<Orvenna::Database::SqlAutomixerDataRepository>(database);
    auto receiverSockets = receiverSocketRepository();
    auto senderSockets = senderSocketRepository();
    auto dynamicsIds = std::make_shared<IdentityProvider>("Dynamics", database);
    auto multiBandDynamics = std::make_shared<SqlMultiBandDynamicsRepository>(database, dynamicsIds);
    auto keyedDynamics = std::make_shared<SqlKeyedDynamicsRepository>(database, dynamicsIds);
    auto channelIds = std::make_shared<IdentityProvider>("Channel", database);
    auto inputChannels = std::make_shared<SqlInputChannelRepository>(database, channelIds);
    auto busChannels = std::make_shared<SqlBusChannelRepository>(database, channelIds);
    auto controlGroups = std::make_shared<SqlControlGroupChannelRepository>(database, channelIds);
    auto soloChannels = std::make_shared<SqlSoloChannelRepository>(database, channelIds);
    // The session, snapshot and macro repositories are the session-level ones, built once per run.
    const auto &sessionTables = sessionRepositories();

    // Step 4: data loaders.
    auto inputLoader = std::make_shared<InputDataLoader>(inputs, scope, crossfade);
    auto passbandLoader = std::make_shared<PassbandDataLoader>(passbands, scope);
    auto bandLoader = std::make_shared<EqualiserBandDataLoader>(equaliserBands, scope);
    auto equaliserLoader =
        std::make_shared<EqualiserDataLoader>(equalisers, bandLoader, passbandLoader, scope);
    auto panLoader = std::make_shared<PanDataLoader>(pans, scope);
    auto busSendLoader = std::make_shared<ChannelBusSendDataLoader>(busSends, panLoader, scope);
    auto insertLoader = std::make_shared<InsertDataLoader>(inserts, scope);
    auto outputLoader = std::make_shared<OutputDataLoader>(outputs, scope);
    auto valvixLoader = std::make_shared<ValvixDataLoader>(valvixes, scope);
    auto processorLoader = std::make_shared<DynamicsProcessorDataLoader>(processors, scope);
    auto multiBandLoader = std::make_shared<MultiBandDynamicsDataLoader>(multiBandDynamics, processorLoader,
                                                                         passbandLoader, scope);
    auto keyedLoader =
        std::make_shared<KeyedDynamicsDataLoader>(keyedDynamics, processorLoader, passbandLoader, scope);
    const ChannelBlockLoaders channelBlocks(inputLoader, valvixLoader, outputLoader, equaliserLoader,
                                            panLoader, busSendLoader, multiBandLoader, keyedLoader,
                                            insertLoader, gangs);
    auto inputChannelLoader =
        std::make_shared<InputChannelDataLoader>(inputChannels, channelBlocks, scope, crossfade);
    auto busChannelLoader =
        std::make_shared<BusChannelDataLoader>(busChannels, channelBlocks, scope, crossfade);
    auto soloChannelLoader =
        std::make_shared<SoloChannelDataLoader>(soloChannels, inputLoader, outputLoader, equaliserLoader,
                                                panLoader, multiBandLoader, keyedLoader, insertLoader, scope);
    ISession *const session = console->session();
    auto controlGroupLoader = std::make_shared<ControlGroupChannelDataLoader>(
        controlGroups, scope, crossfade, dynamic_cast<const IControlGroupChannelMemberResolver &>(*session));
    auto graphicBandLoader = std::make_shared<GraphicEqualiserBandDataLoader>(graphicEqualiserBands, scope);
    auto graphicEqualiserLoader =
        std::make_shared<GraphicEqualiserDataLoader>(graphicEqualisers, graphicBandLoader, gangs, scope);
    auto effectLoader = std::make_shared<EffectDataLoader>(effects, scope);
    auto senderSocketLoader = senderSocketDataLoader();
    auto receiverSocketLoader = receiverSocketDataLoader();
    auto matrixBusSendLoader = std::make_shared<MatrixBusSendDataLoader>(matrixBusSends, scope);
    auto matrixInputLoader = std::make_shared<MatrixInputDataLoader>(matrixBusSendLoader);
    auto automixerLoader = std::make_shared<AutomixerDataLoader>(automixers, scope);

    // Step 5: the snapshot objects.
    SnapshotEntityLoaders entityLoaders;
    entityLoaders.inputChannel = inputChannelLoader;
    entityLoaders.busChannel = busChannelLoader;
    entityLoaders.controlGroupChannel = controlGroupLoader;
    entityLoaders.input = inputLoader;
    entityLoaders.valvix = valvixLoader;
    entityLoaders.insert = insertLoader;
    entityLoaders.output = outputLoader;
    entityLoaders.equaliser = equaliserLoader;
    entityLoaders.equaliserBand = bandLoader;
    entityLoaders.passband = passbandLoader;
    entityLoaders.panner = panLoader;
    entityLoaders.channelBusSend = busSendLoader;
    entityLoaders.multiBandDynamics = multiBandLoader;
    entityLoaders.keyedDynamics = keyedLoader;
    entityLoaders.dynamicsProcessor = processorLoader;
    entityLoaders.graphicEqualiser = graphicEqualiserLoader;
    entityLoaders.graphicEqualiserBand = graphicBandLoader;
    entityLoaders.matrixInput = matrixInputLoader;
    entityLoaders.matrixBusSend = matrixBusSendLoader;
    entityLoaders.effect = effectLoader;
    entityLoaders.receiverSocket = receiverSocketLoader;
    entityLoaders.senderSocket = senderSocketLoader;
    entityLoaders.automixer = automixerLoader;
    auto snapshotDataLoader =
        std::make_shared<SnapshotDataLoader>(std::move(entityLoaders), soloController, registry);
    auto *providerFactory =
        new SnapshotDataProviderFactory(defaultSnapshotData, snapshotDataCopyProviderMaker(), application);
    auto *contextFactory = new SnapshotContextFactory(snapshotContextMaker(), application);
    auto creator = std::make_shared<SnapshotCreator>(session, sessionTables.snapshots, contextFactory,
                                                     snapshotDataLoader);
    if (!m_snapshotState)
        m_snapshotState = std::make_unique<SnapshotState>();
    m_snapshotManager =
        std::make_unique<SnapshotManager>(sessionTables.snapshots, snapshotDataLoader, session,
                                          providerFactory, creator, m_snapshotState.get(), crossfade);

    // Step 6.
    if (!m_preLoader)
        m_preLoader = std::make_shared<SnapshotDataPreLoader>();

    // Steps 7 and 8: the snapshot-aware repositories, in one order for both.
    const std::vector<std::shared_ptr<ISnapshotAwareRepository>> snapshotAware{automixers,
                                                                               inputs,
                                                                               equalisers,
                                                                               equaliserBands,
                                                                               pans,
                                                                               busSends,
                                                                               graphicEqualiserBands,
                                                                               graphicEqualisers,
                                                                               inserts,
                                                                               outputs,
                                                                               valvixes,
                                                                               matrixBusSends,
                                                                               inputChannels,
                                                                               busChannels,
                                                                               controlGroups,
                                                                               effects,
                                                                               passbands,
                                                                               multiBandDynamics,
                                                                               keyedDynamics,
                                                                               processors,
                                                                               receiverSockets,
                                                                               senderSockets};
    for (const auto &repository : snapshotAware)
        m_preLoader->add(repository);
    for (const auto &repository : snapshotAware)
        m_snapshotManager->addSnapshotAwareRepository(repository);

    // Step 9: told at the start of every recall, in this order.
    const std::vector<std::shared_ptr<ISnapshotLoadObserver>> loadObservers{automixerLoader,
                                                                            inputLoader,
                                                                            equaliserLoader,
                                                                            bandLoader,
                                                                            panLoader,
                                                                            busSendLoader,
                                                                            graphicBandLoader,
                                                                            graphicEqualiserLoader,
                                                                            insertLoader,
                                                                            outputLoader,
                                                                            valvixLoader,
                                                                            matrixBusSendLoader,
                                                                            inputChannelLoader,
                                                                            busChannelLoader,
                                                                            controlGroupLoader,
                                                                            effectLoader,
                                                                            passbandLoader,
                                                                            multiBandLoader,
                                                                            keyedLoader,
                                                                            processorLoader,
                                                                            receiverSocketLoader,
                                                                            senderSocketLoader};
    for (const auto &observer : loadObservers)
        m_snapshotManager->addSnapshotLoadObserver(observer);

    // Step 10: the process-wide macro manager keeps the first repository and session it is given.
    MacroManager::instance()->setMacroRepository(sessionTables.macros.get());
    MacroManager::instance()->setSession(session);

    // Step 11.
    auto macroLoader = std::make_shared<MacroDataLoader>(sessionTables.macros.get());
    const auto presets = corePresetManager();
    const auto gpio = coreGpioController();
    auto sessionLoader = std::make_shared<SessionDataLoader>(
        sessionTables.session, defaultSessionData, sessionTables.snapshots, m_snapshotManager.get(),
        contextFactory, m_preLoader, soloChannelLoader, macroLoader, meters, sessionScopes, gangs, presets,
        gpio);
    m_consoleDataLoader = std::make_shared<ConsoleDataLoader>(sessionLoader);

    // Steps 12 and 13.
    createSessionFrontEnd(application);
}

SnapshotManager *DependencyResolver::snapshotManager(QObject *parent)
{
    if (!m_snapshotManager)
        createPersistence(parent);
    return m_snapshotManager.get();
}

SnapshotState *DependencyResolver::snapshotState()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_snapshotState.get();
}

std::shared_ptr<SnapshotDataPreLoader> DependencyResolver::snapshotDataPreLoader()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_preLoader;
}

std::shared_ptr<IConsoleDataLoader> DependencyResolver::consoleDataLoader()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_consoleDataLoader;
}

} // namespace UserInterface
