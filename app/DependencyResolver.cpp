#include "DependencyResolver.h"

#include "assembly/IConsole.h"
#include "assembly/ISession.h"
#include "assembly/MacroManager.h"
#include "assembly/SnapshotContextFactory.h"
#include "assembly/SnapshotCreator.h"
#include "assembly/SnapshotDataProviderFactory.h"
#include "database/IdentityProvider.h"
#include "database/SqlChannelScopeRepository.h"
#include "database/SqlMacroRepository.h"
#include "database/SqlScopeRepository.h"
#include "database/SqlSessionRepository.h"
#include "database/SqlSnapshotRepository.h"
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
#include "io/GpioController.h"
#include "io/SocketRegistry.h"
#include "model/IControlGroupChannelMemberResolver.h"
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

#include <utility>

namespace UserInterface {

using namespace Orvenna::Core;
using namespace OrvennaCore;
using namespace OrvennaDatabase;
using Orvenna::Database::IdentityProvider;

DependencyResolver::DependencyResolver(Orvenna::Database::SqlWorker &database, QObject *application)
    : m_database(database), m_application(application)
{}

DependencyResolver::~DependencyResolver()
{
    // The manager uses the state while it ends its last recall.
    m_snapshotManager.reset();
    m_snapshotState.reset();
}

void DependencyResolver::setCoreServices(CoreServices services)
{
    m_core = std::move(services);
    if (!m_core.socketRegistry)
        m_core.socketRegistry = std::make_shared<Orvenna::Core::SocketRegistry>();
}

std::shared_ptr<Orvenna::Core::IGpioController> DependencyResolver::coreGpioController()
{
    if (!m_core.gpioController)
        m_core.gpioController = std::make_shared<Orvenna::Core::GpioController>(
            m_core.console ? m_core.console->session() : nullptr, snapshotManager());
    return m_core.gpioController;
}

const Orvenna::Database::SessionRepositories &DependencyResolver::sessionRepositories()
{
    if (!m_sessionRepositories) {
        auto sender = senderSocketRepository();
        auto receiver = receiverSocketRepository();
        m_sessionRepositories = std::make_unique<Orvenna::Database::SessionRepositories>(
            Orvenna::Database::buildSessionRepositories(m_database, {sender.get(), receiver.get()}));
    }
    return *m_sessionRepositories;
}

std::shared_ptr<SqlSenderSocketRepository> DependencyResolver::senderSocketRepository()
{
    if (!m_senderSocketRepository)
        m_senderSocketRepository = std::make_shared<SqlSenderSocketRepository>(&m_database);
    return m_senderSocketRepository;
}

std::shared_ptr<SqlReceiverSocketRepository> DependencyResolver::receiverSocketRepository()
{
    if (!m_receiverSocketRepository)
        m_receiverSocketRepository = std::make_shared<SqlReceiverSocketRepository>(&m_database);
    return m_receiverSocketRepository;
}

std::shared_ptr<SenderSocketDataLoader> DependencyResolver::senderSocketDataLoader()
{
    if (!m_senderSocketDataLoader)
        m_senderSocketDataLoader = std::make_shared<SenderSocketDataLoader>(
            senderSocketRepository(), m_core.scopeManager, m_core.crossfadeManager);
    return m_senderSocketDataLoader;
}

std::shared_ptr<ReceiverSocketDataLoader> DependencyResolver::receiverSocketDataLoader()
{
    if (!m_receiverSocketDataLoader)
        m_receiverSocketDataLoader = std::make_shared<ReceiverSocketDataLoader>(
            receiverSocketRepository(), m_core.scopeManager, m_core.crossfadeManager, m_core.socketRegistry);
    return m_receiverSocketDataLoader;
}

std::shared_ptr<ISessionScopeDataLoader> DependencyResolver::sessionScopeDataLoader()
{
    if (!m_sessionScopeDataLoader) {
        const auto &repositories = sessionRepositories();
        m_sessionScopeDataLoader =
            std::make_shared<SessionScopeDataLoader>(repositories.channelScopes, repositories.scopes);
    }
    return m_sessionScopeDataLoader;
}

void DependencyResolver::createPersistence(QObject *application)
{
    // Step 1: the inputs, in the order the root hands them out.
    IConsole *const console = m_core.console;
    ISoloController *const soloController = m_core.soloController;
    const auto scope = m_core.scopeManager;
    const auto sessionScopes = sessionScopeDataLoader();
    const auto gangs = m_core.gangManager;
    const auto socketRegistry = m_core.socketRegistry;
    const auto meterStore = m_core.meterStore;
    const auto crossfade = m_core.crossfadeManager;
    Orvenna::Database::ISessionDatabase *const database = &m_database;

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
    auto inputChannelLoader = std::make_shared<InputChannelDataLoader>(
        inputChannels, inputLoader, valvixLoader, outputLoader, equaliserLoader, panLoader, busSendLoader,
        multiBandLoader, keyedLoader, insertLoader, gangs, scope, crossfade);
    auto busChannelLoader = std::make_shared<BusChannelDataLoader>(
        busChannels, inputLoader, valvixLoader, outputLoader, equaliserLoader, panLoader, busSendLoader,
        multiBandLoader, keyedLoader, insertLoader, gangs, scope, crossfade);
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
        std::make_shared<SnapshotDataLoader>(std::move(entityLoaders), soloController, socketRegistry);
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
    auto sessionLoader = std::make_shared<SessionDataLoader>(
        sessionTables.session, defaultSessionData, sessionTables.snapshots, m_snapshotManager.get(),
        contextFactory, m_preLoader, soloChannelLoader, sessionTables.macros, meterStore, sessionScopes,
        gangs, m_core.presetManager, coreGpioController());
    m_consoleDataLoader = std::make_shared<ConsoleDataLoader>(sessionLoader);
}

SnapshotManager *DependencyResolver::snapshotManager()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_snapshotManager.get();
}

SnapshotState *DependencyResolver::snapshotState()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_snapshotState.get();
}

std::shared_ptr<ISnapshotDataPreLoader> DependencyResolver::snapshotDataPreLoader()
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
