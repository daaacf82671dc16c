// The root's persistence graph: the repositories of the session tables, the data loaders over them,
// the snapshot objects and the session's front objects.

#include "app/DependencyResolver.h"

#include "app/CoreThreadResolver.h"
#include "assembly/console/IConsole.h"
#include "assembly/gangs/GangManager.h"
#include "assembly/macros/MacroDataLoader.h"
#include "assembly/macros/MacroManager.h"
#include "assembly/presets/PresetManager.h"
#include "assembly/scopes/ScopeManager.h"
#include "assembly/scopes/SoloController.h"
#include "assembly/session/CrossfadeManager.h"
#include "assembly/session/ISession.h"
#include "assembly/snapshots/SnapshotContextFactory.h"
#include "assembly/snapshots/SnapshotCreator.h"
#include "assembly/snapshots/SnapshotDataProviderFactory.h"
#include "database/IdentityProvider.h"
#include "database/repositories/instances/SqlAutomixerDataRepository.h"
#include "database/repositories/instances/SqlBusChannelRepository.h"
#include "database/repositories/instances/SqlChannelBusSendRepository.h"
#include "database/repositories/instances/SqlControlGroupChannelRepository.h"
#include "database/repositories/instances/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/instances/SqlEffectRepository.h"
#include "database/repositories/instances/SqlEqualiserBandRepository.h"
#include "database/repositories/instances/SqlEqualiserRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserBandRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserRepository.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "database/repositories/instances/SqlInputRepository.h"
#include "database/repositories/instances/SqlInsertRepository.h"
#include "database/repositories/instances/SqlKeyedDynamicsRepository.h"
#include "database/repositories/instances/SqlMatrixBusSendRepository.h"
#include "database/repositories/instances/SqlMultiBandDynamicsRepository.h"
#include "database/repositories/instances/SqlOutputRepository.h"
#include "database/repositories/instances/SqlPanRepository.h"
#include "database/repositories/instances/SqlPassbandRepository.h"
#include "database/repositories/instances/SqlReceiverSocketRepository.h"
#include "database/repositories/instances/SqlSenderSocketRepository.h"
#include "database/repositories/instances/SqlSoloChannelRepository.h"
#include "database/repositories/instances/SqlValvixRepository.h"
#include "database/tables/SqlMacroRepository.h"
#include "database/tables/SqlSessionRepository.h"
#include "database/tables/SqlSnapshotRepository.h"
#include "database/worker/SqlWorker.h"
#include "io/sockets/SocketRegistry.h"
#include "model/channels/IControlGroupChannelMemberResolver.h"
#include "model/io/IGpioController.h"
#include "model/meters/MeterStore.h"
#include "recall/loaders/AutomixerDataLoader.h"
#include "recall/loaders/BusChannelDataLoader.h"
#include "recall/loaders/ChannelBusSendDataLoader.h"
#include "recall/loaders/ConsoleDataLoader.h"
#include "recall/loaders/ControlGroupChannelDataLoader.h"
#include "recall/loaders/DynamicsProcessorDataLoader.h"
#include "recall/loaders/EffectDataLoader.h"
#include "recall/loaders/EqualiserBandDataLoader.h"
#include "recall/loaders/EqualiserDataLoader.h"
#include "recall/loaders/GraphicEqualiserBandDataLoader.h"
#include "recall/loaders/GraphicEqualiserDataLoader.h"
#include "recall/loaders/InputChannelDataLoader.h"
#include "recall/loaders/InputDataLoader.h"
#include "recall/loaders/InsertDataLoader.h"
#include "recall/loaders/KeyedDynamicsDataLoader.h"
#include "recall/loaders/MatrixBusSendDataLoader.h"
#include "recall/loaders/MatrixInputDataLoader.h"
#include "recall/loaders/MultiBandDynamicsDataLoader.h"
#include "recall/loaders/OutputDataLoader.h"
#include "recall/loaders/PanDataLoader.h"
#include "recall/loaders/PassbandDataLoader.h"
#include "recall/loaders/ReceiverSocketDataLoader.h"
#include "recall/loaders/SenderSocketDataLoader.h"
#include "recall/loaders/SoloChannelDataLoader.h"
#include "recall/loaders/ValvixDataLoader.h"
#include "recall/mapping/RecallMakers.h"
#include "recall/session/DefaultSessionDataProvider.h"
#include "recall/session/SessionDataLoader.h"
#include "recall/session/SessionScopeDataLoader.h"
#include "recall/snapshots/DefaultSnapshotDataProvider.h"
#include "recall/snapshots/SnapshotDataLoader.h"
#include "recall/snapshots/SnapshotDataPreLoader.h"
#include "recall/snapshots/SnapshotManager.h"
#include "recall/snapshots/SnapshotState.h"

#include <vector>

namespace UserInterface {

using namespace Orvenna::Core;
using namespace OrvennaCore;
using namespace OrvennaDatabase;
using Orvenna::Database::IdentityProvider;

// What the graph is built on, in the order the root hands it out.
struct DependencyResolver::PersistenceInputs
{
    // Borrowed, like the two raw pointers below it. Its session is fetched anew in three of the
    // build steps, so the console must already have one.
    IConsole *console = nullptr;
    // The repositories are built on this raw pointer, so the database has to outlive them.
    Orvenna::Database::ISessionDatabase *database = nullptr;
    ISoloController *soloController = nullptr;
    std::shared_ptr<ScopeManager> scope;
    std::shared_ptr<SessionScopeDataLoader> sessionScopes;
    // Used by the channel block loaders, the graphic equaliser loader and the session loader.
    std::shared_ptr<OrvennaCore::GangManager> gangs;
    std::shared_ptr<SocketRegistry> registry;
    std::shared_ptr<MeterStore> meters;
    // Goes to the input, input channel, bus channel and control group loaders and to the snapshot
    // manager.
    std::shared_ptr<ICrossfadeManager> crossfade;
};

// The repositories of the entity tables; the channel kinds share one identity provider, as do the
// two dynamics kinds.
struct DependencyResolver::EntityRepositories
{
    std::shared_ptr<SqlInputRepository> inputs;
    std::shared_ptr<SqlEqualiserRepository> equalisers;
    std::shared_ptr<SqlEqualiserBandRepository> equaliserBands;
    std::shared_ptr<SqlPanRepository> pans;
    std::shared_ptr<SqlChannelBusSendRepository> busSends;
    std::shared_ptr<SqlGraphicEqualiserBandRepository> graphicEqualiserBands;
    std::shared_ptr<SqlGraphicEqualiserRepository> graphicEqualisers;
    std::shared_ptr<SqlInsertRepository> inserts;
    std::shared_ptr<SqlOutputRepository> outputs;
    std::shared_ptr<SqlValvixRepository> valvixes;
    std::shared_ptr<SqlMatrixBusSendRepository> matrixBusSends;
    std::shared_ptr<SqlEffectRepository> effects;
    std::shared_ptr<SqlPassbandRepository> passbands;
    std::shared_ptr<SqlDynamicsProcessorDataRepository> processors;
    std::shared_ptr<Orvenna::Database::SqlAutomixerDataRepository> automixers;
    // The two socket repositories are fetched from the root instead of being made with the others.
    std::shared_ptr<SqlReceiverSocketRepository> receiverSockets;
    std::shared_ptr<SqlSenderSocketRepository> senderSockets;
    std::shared_ptr<SqlMultiBandDynamicsRepository> multiBandDynamics;
    std::shared_ptr<SqlKeyedDynamicsRepository> keyedDynamics;
    std::shared_ptr<SqlInputChannelRepository> inputChannels;
    std::shared_ptr<SqlBusChannelRepository> busChannels;
    std::shared_ptr<SqlControlGroupChannelRepository> controlGroups;
    // The one repository here that is not registered as snapshot-aware. Its loader goes to the
    // session loader, not to the snapshot loader.
    std::shared_ptr<SqlSoloChannelRepository> soloChannels;
};

// The data loaders that bind each entity to its records.
struct DependencyResolver::EntityLoaders
{
    std::shared_ptr<InputDataLoader> input;
    std::shared_ptr<PassbandDataLoader> passband;
    std::shared_ptr<EqualiserBandDataLoader> band;
    std::shared_ptr<EqualiserDataLoader> equaliser;
    std::shared_ptr<PanDataLoader> pan;
    std::shared_ptr<ChannelBusSendDataLoader> busSend;
    std::shared_ptr<InsertDataLoader> insert;
    std::shared_ptr<OutputDataLoader> output;
    std::shared_ptr<ValvixDataLoader> valvix;
    std::shared_ptr<DynamicsProcessorDataLoader> processor;
    std::shared_ptr<MultiBandDynamicsDataLoader> multiBand;
    std::shared_ptr<KeyedDynamicsDataLoader> keyed;
    std::shared_ptr<InputChannelDataLoader> inputChannel;
    std::shared_ptr<BusChannelDataLoader> busChannel;
    // Reaches the session loader directly; it is neither part of the snapshot entity loaders nor a
    // load observer.
    std::shared_ptr<SoloChannelDataLoader> soloChannel;
    std::shared_ptr<ControlGroupChannelDataLoader> controlGroup;
    std::shared_ptr<GraphicEqualiserBandDataLoader> graphicBand;
    std::shared_ptr<GraphicEqualiserDataLoader> graphicEqualiser;
    std::shared_ptr<EffectDataLoader> effect;
    std::shared_ptr<SenderSocketDataLoader> senderSocket;
    std::shared_ptr<ReceiverSocketDataLoader> receiverSocket;
    std::shared_ptr<MatrixBusSendDataLoader> matrixBusSend;
    // Built on the matrix bus send loader alone, without a repository or scope of its own, and not
    // registered as a load observer.
    std::shared_ptr<MatrixInputDataLoader> matrixInput;
    std::shared_ptr<AutomixerDataLoader> automixer;
};

// Builds the whole persistence graph in dependency order: inputs, repositories, loaders, snapshot
// manager, registrations, session loaders, front end. The accessors at the end of the file call it
// while m_snapshotManager is null. That member is set midway, in createSnapshotManager, so from
// then on an accessor called from a later step returns its member instead of starting a second
// build.
void DependencyResolver::createPersistence(QObject *application)
{
    // This local keeps a share of the scope, gangs, registry, meters and crossfade objects until
    // the build ends.
    const PersistenceInputs inputs = persistenceInputs(application);
    auto defaultSnapshotData = std::make_shared<DefaultSnapshotDataProvider>();
    auto *defaultSessionData = new DefaultSessionDataProvider(application);
    const EntityRepositories repositories = createEntityRepositories(inputs.database);
    const EntityLoaders loaders = createEntityLoaders(inputs, repositories);
    // The returned context factory is the one the snapshot creator uses; the session loader gets
    // the same one below.
    SnapshotContextFactory *const contexts =
        createSnapshotManager(application, inputs, loaders, std::move(defaultSnapshotData));
    // Has to exist before registerWithSnapshots, which uses the member without a test. An instance
    // that is already there is kept.
    if (!m_preLoader)
        m_preLoader = std::make_shared<SnapshotDataPreLoader>();
    // Needs both the pre-loader and the snapshot manager in place, so it can't move above either.
    registerWithSnapshots(repositories, loaders);
    createSessionLoaders(inputs, loaders, defaultSessionData, contexts);
    // Runs last, when the snapshot manager, the pre-loader and the console data loader are all
    // set.
    createSessionFrontEnd(application);
}

// Gathers what the later steps need, so they don't have to ask the root for it one by one. The
// calls may create things on demand, which makes their order part of the contract.
DependencyResolver::PersistenceInputs DependencyResolver::persistenceInputs(QObject *application)
{
    PersistenceInputs inputs;
    inputs.console = coreConsole(application);
    // The result is dropped, so the call matters just for what it sets up. It comes after the core
    // console and before the database pointer is read.
    uiConsole(application);
    // Read straight from the member with no accessor to create it, so the database has to be there
    // by now; the pointer goes on to the repositories as it is.
    inputs.database = m_database.get();
    inputs.soloController = coreSoloController(application);
    inputs.scope = scopeManager();
    inputs.sessionScopes = sessionScopeDataLoader();
    inputs.gangs = coreGangManager();
    inputs.registry = socketRegistry();
    inputs.meters = meterStore();
    // Dereferenced without a test: the core resolver must be set before persistence is first
    // requested.
    inputs.crossfade = m_coreResolver->crossfadeManager();
    return inputs;
}

// Makes one repository per entity table on the same database pointer. They are independent of each
// other except for the identity providers, which must be made before the repositories that share
// them.
DependencyResolver::EntityRepositories
DependencyResolver::createEntityRepositories(Orvenna::Database::ISessionDatabase *database)
{
    EntityRepositories made;
    made.inputs = std::make_shared<SqlInputRepository>(database);
    made.equalisers = std::make_shared<SqlEqualiserRepository>(database);
    made.equaliserBands = std::make_shared<SqlEqualiserBandRepository>(database);
    made.pans = std::make_shared<SqlPanRepository>(database);
    made.busSends = std::make_shared<SqlChannelBusSendRepository>(database);
    made.graphicEqualiserBands = std::make_shared<SqlGraphicEqualiserBandRepository>(database);
    made.graphicEqualisers = std::make_shared<SqlGraphicEqualiserRepository>(database);
    made.inserts = std::make_shared<SqlInsertRepository>(database);
    made.outputs = std::make_shared<SqlOutputRepository>(database);
    made.valvixes = std::make_shared<SqlValvixRepository>(database);
    made.matrixBusSends = std::make_shared<SqlMatrixBusSendRepository>(database);
    made.effects = std::make_shared<SqlEffectRepository>(database);
    made.passbands = std::make_shared<SqlPassbandRepository>(database);
    made.processors = std::make_shared<SqlDynamicsProcessorDataRepository>(database);
    made.automixers = std::make_shared<Orvenna::Database::SqlAutomixerDataRepository>(database);
    // Taken from the root, as the matching loaders are in createEntityLoaders, so neither the
    // database nor the scope is passed to them here.
    made.receiverSockets = receiverSocketRepository();
    made.senderSockets = senderSocketRepository();
    // One instance serves both dynamics kinds, so new identifiers for either are drawn from the
    // same object. Giving each repository its own provider would break that link even under the
    // same name.
    auto dynamicsIds = std::make_shared<IdentityProvider>("Dynamics", database);
    made.multiBandDynamics = std::make_shared<SqlMultiBandDynamicsRepository>(database, dynamicsIds);
    made.keyedDynamics = std::make_shared<SqlKeyedDynamicsRepository>(database, dynamicsIds);
    // The same arrangement for the four channel kinds, solo channels included, although those stay
    // out of the snapshot registrations.
    auto channelIds = std::make_shared<IdentityProvider>("Channel", database);
    made.inputChannels = std::make_shared<SqlInputChannelRepository>(database, channelIds);
    made.busChannels = std::make_shared<SqlBusChannelRepository>(database, channelIds);
    made.controlGroups = std::make_shared<SqlControlGroupChannelRepository>(database, channelIds);
    made.soloChannels = std::make_shared<SqlSoloChannelRepository>(database, channelIds);
    return made;
}

// Builds simple loaders first and composites after them, since a composite receives its parts as
// shared pointers: band and passband before equaliser, pan before bus send, processor and passband
// before both dynamics kinds. The order is not checked by the compiler. The members of made start
// out empty, so a composite moved above one of its parts would still compile and silently receive
// an empty pointer.
DependencyResolver::EntityLoaders
DependencyResolver::createEntityLoaders(const PersistenceInputs &inputs,
                                        const EntityRepositories &repositories)
{
    // References into the inputs, which outlive this call.
    const auto &scope = inputs.scope;
    const auto &crossfade = inputs.crossfade;
    const auto &gangs = inputs.gangs;
    EntityLoaders made;
    made.input = std::make_shared<InputDataLoader>(repositories.inputs, scope, crossfade);
    made.passband = std::make_shared<PassbandDataLoader>(repositories.passbands, scope);
    made.band = std::make_shared<EqualiserBandDataLoader>(repositories.equaliserBands, scope);
    // The passband loader given here also goes to both dynamics loaders, so one instance serves
    // all three.
    made.equaliser =
        std::make_shared<EqualiserDataLoader>(repositories.equalisers, made.band, made.passband, scope);
    made.pan = std::make_shared<PanDataLoader>(repositories.pans, scope);
    made.busSend = std::make_shared<ChannelBusSendDataLoader>(repositories.busSends, made.pan, scope);
    made.insert = std::make_shared<InsertDataLoader>(repositories.inserts, scope);
    made.output = std::make_shared<OutputDataLoader>(repositories.outputs, scope);
    made.valvix = std::make_shared<ValvixDataLoader>(repositories.valvixes, scope);
    made.processor = std::make_shared<DynamicsProcessorDataLoader>(repositories.processors, scope);
    made.multiBand = std::make_shared<MultiBandDynamicsDataLoader>(repositories.multiBandDynamics,
                                                                   made.processor, made.passband, scope);
    made.keyed = std::make_shared<KeyedDynamicsDataLoader>(repositories.keyedDynamics, made.processor,
                                                           made.passband, scope);
    // Bundles nine block loaders and the gang manager for the input and bus channel loaders. It
    // can be built no earlier, as the insert, valvix and dynamics loaders must exist by then.
    const ChannelBlockLoaders channelBlocks(made.input, made.valvix, made.output, made.equaliser, made.pan,
                                            made.busSend, made.multiBand, made.keyed, made.insert, gangs);
    made.inputChannel =
        std::make_shared<InputChannelDataLoader>(repositories.inputChannels, channelBlocks, scope, crossfade);
    made.busChannel =
        std::make_shared<BusChannelDataLoader>(repositories.busChannels, channelBlocks, scope, crossfade);
    // Takes its blocks singly instead of the bundle: there is no valvix, bus send or gang manager
    // among them, and no crossfade manager either.
    made.soloChannel = std::make_shared<SoloChannelDataLoader>(
        repositories.soloChannels, made.input, made.output, made.equaliser, made.pan, made.multiBand,
        made.keyed, made.insert, scope);
    // The session is dereferenced just below, so the console must have one before the loaders are
    // built.
    ISession *const session = inputs.console->session();
    // The member resolver is the session itself, seen through another interface. Being a cast to a
    // reference, it throws std::bad_cast if the session does not implement that interface; there
    // is no null to test for.
    made.controlGroup = std::make_shared<ControlGroupChannelDataLoader>(
        repositories.controlGroups, scope, crossfade,
        dynamic_cast<const IControlGroupChannelMemberResolver &>(*session));
    made.graphicBand =
        std::make_shared<GraphicEqualiserBandDataLoader>(repositories.graphicEqualiserBands, scope);
    // The band loader must come first. Gangs are passed here directly, because graphic equalisers
    // don't use the channel block bundle.
    made.graphicEqualiser = std::make_shared<GraphicEqualiserDataLoader>(repositories.graphicEqualisers,
                                                                         made.graphicBand, gangs, scope);
    made.effect = std::make_shared<EffectDataLoader>(repositories.effects, scope);
    made.senderSocket = senderSocketDataLoader();
    made.receiverSocket = receiverSocketDataLoader();
    made.matrixBusSend = std::make_shared<MatrixBusSendDataLoader>(repositories.matrixBusSends, scope);
    made.matrixInput = std::make_shared<MatrixInputDataLoader>(made.matrixBusSend);
    made.automixer = std::make_shared<AutomixerDataLoader>(repositories.automixers, scope);
    return made;
}

// Assembles the snapshot side from the inside out: data loader, provider and context factories,
// creator, state, then the manager that joins them. It stores the state and the manager in members
// and returns the context factory, which has no member here and is needed again by
// createSessionLoaders.
SnapshotContextFactory *
DependencyResolver::createSnapshotManager(QObject *application, const PersistenceInputs &inputs,
                                          const EntityLoaders &loaders,
                                          std::shared_ptr<DefaultSnapshotDataProvider> defaultSnapshotData)
{
    // Takes over 23 of the 24 entity loaders, all but the solo channel one. A new loader that
    // snapshots should use has to be added here by hand, as nothing copies the set as a whole.
    SnapshotEntityLoaders entityLoaders;
    entityLoaders.inputChannel = loaders.inputChannel;
    entityLoaders.busChannel = loaders.busChannel;
    entityLoaders.controlGroupChannel = loaders.controlGroup;
    entityLoaders.input = loaders.input;
    entityLoaders.valvix = loaders.valvix;
    entityLoaders.insert = loaders.insert;
    entityLoaders.output = loaders.output;
    entityLoaders.equaliser = loaders.equaliser;
    // Some names differ between the two sets: band fills equaliserBand, pan fills panner, and
    // processor fills dynamicsProcessor.
    entityLoaders.equaliserBand = loaders.band;
    entityLoaders.passband = loaders.passband;
    entityLoaders.panner = loaders.pan;
    entityLoaders.channelBusSend = loaders.busSend;
    entityLoaders.multiBandDynamics = loaders.multiBand;
    entityLoaders.keyedDynamics = loaders.keyed;
    entityLoaders.dynamicsProcessor = loaders.processor;
    entityLoaders.graphicEqualiser = loaders.graphicEqualiser;
    entityLoaders.graphicEqualiserBand = loaders.graphicBand;
    entityLoaders.matrixInput = loaders.matrixInput;
    entityLoaders.matrixBusSend = loaders.matrixBusSend;
    entityLoaders.effect = loaders.effect;
    entityLoaders.receiverSocket = loaders.receiverSocket;
    entityLoaders.senderSocket = loaders.senderSocket;
    entityLoaders.automixer = loaders.automixer;
    // The move empties the local set, so it must not be read afterwards. The loaders live on,
    // since the caller's set still shares them for the registrations.
    auto snapshotDataLoader = std::make_shared<SnapshotDataLoader>(std::move(entityLoaders),
                                                                   inputs.soloController, inputs.registry);
    // The default provider was moved in by the caller and is moved on here, so nobody else in this
    // build keeps a share.
    auto *providerFactory = new SnapshotDataProviderFactory(std::move(defaultSnapshotData),
                                                            snapshotDataCopyProviderMaker(), application);
    auto *contextFactory = new SnapshotContextFactory(snapshotContextMaker(), application);
    ISession *const session = inputs.console->session();
    // The same snapshot table goes to the creator and the manager here and later to the session
    // loader.
    const auto &snapshots = sessionRepositories().snapshots;
    auto creator = std::make_shared<SnapshotCreator>(session, snapshots, contextFactory, snapshotDataLoader);
    // Made before the manager, which gets just a raw pointer and so needs the state to outlive it.
    // An existing state is kept.
    if (!m_snapshotState)
        m_snapshotState = std::make_unique<SnapshotState>();
    // From this assignment on, the accessors treat persistence as built.
    m_snapshotManager =
        std::make_unique<SnapshotManager>(snapshots, snapshotDataLoader, session, providerFactory, creator,
                                          m_snapshotState.get(), inputs.crossfade);
    return contextFactory;
}

// Puts the repositories and loaders made earlier into the recall machinery. The list has 22 of the
// 23 repositories, leaving out the solo channels. The observers are 22 of the 24 loaders, leaving
// out solo channels and matrix inputs.
void DependencyResolver::registerWithSnapshots(const EntityRepositories &repositories,
                                               const EntityLoaders &loaders)
{
    // The pre-loader and the snapshot manager keep the snapshot-aware repositories in one order.
    const std::vector<std::shared_ptr<ISnapshotAwareRepository>> snapshotAware{
        repositories.automixers,
        repositories.inputs,
        repositories.equalisers,
        repositories.equaliserBands,
        repositories.pans,
        repositories.busSends,
        repositories.graphicEqualiserBands,
        repositories.graphicEqualisers,
        repositories.inserts,
        repositories.outputs,
        repositories.valvixes,
        repositories.matrixBusSends,
        repositories.inputChannels,
        repositories.busChannels,
        repositories.controlGroups,
        repositories.effects,
        repositories.passbands,
        repositories.multiBandDynamics,
        repositories.keyedDynamics,
        repositories.processors,
        repositories.receiverSockets,
        repositories.senderSockets};
    // Both loops walk the same vector, so a repository added to it reaches the pre-loader and the
    // manager at the same position. Adding one by a separate call would let the two orders drift
    // apart.
    for (const auto &repository : snapshotAware)
        m_preLoader->add(repository);
    for (const auto &repository : snapshotAware)
        m_snapshotManager->addSnapshotAwareRepository(repository);

    // Told at the start of every recall, in this order.
    const std::vector<std::shared_ptr<ISnapshotLoadObserver>> loadObservers{loaders.automixer,
                                                                            loaders.input,
                                                                            loaders.equaliser,
                                                                            loaders.band,
                                                                            loaders.pan,
                                                                            loaders.busSend,
                                                                            loaders.graphicBand,
                                                                            loaders.graphicEqualiser,
                                                                            loaders.insert,
                                                                            loaders.output,
                                                                            loaders.valvix,
                                                                            loaders.matrixBusSend,
                                                                            loaders.inputChannel,
                                                                            loaders.busChannel,
                                                                            loaders.controlGroup,
                                                                            loaders.effect,
                                                                            loaders.passband,
                                                                            loaders.multiBand,
                                                                            loaders.keyed,
                                                                            loaders.processor,
                                                                            loaders.receiverSocket,
                                                                            loaders.senderSocket};
    // The observers are ordered independently of the repositories, though both lists start with
    // the automixer and end with the sockets. A new loader that needs the start signal has to be
    // entered here as well as in the snapshot entity loaders.
    for (const auto &observer : loadObservers)
        m_snapshotManager->addSnapshotLoadObserver(observer);
}

// Completes the loading path: the console data loader wraps a session loader, which in turn gets
// the snapshot manager, the context factory and the pre-loader from the earlier steps. It
// therefore has to run after createSnapshotManager.
void DependencyResolver::createSessionLoaders(const PersistenceInputs &inputs, const EntityLoaders &loaders,
                                              DefaultSessionDataProvider *defaultSessionData,
                                              SnapshotContextFactory *contexts)
{
    const auto &sessionTables = sessionRepositories();
    // The process-wide macro manager keeps the first repository and session it is given.
    ISession *const session = inputs.console->session();
    // Passed as a raw pointer, so the session tables must live for as long as the macro manager
    // uses them.
    MacroManager::instance()->setMacroRepository(sessionTables.macros.get());
    MacroManager::instance()->setSession(session);

    // Uses the same macro table as the macro manager.
    auto macroLoader = std::make_shared<MacroDataLoader>(sessionTables.macros.get());
    const auto presets = corePresetManager();
    const auto gpio = coreGpioController();
    // The snapshot manager goes in as a raw pointer and stays owned by the resolver, so it must
    // outlive this loader; the pre-loader is shared instead. The solo channel loader comes in here
    // because the snapshot loader does not have it.
    auto sessionLoader = std::make_shared<SessionDataLoader>(
        sessionTables.session, defaultSessionData, sessionTables.snapshots, m_snapshotManager.get(), contexts,
        m_preLoader, loaders.soloChannel, macroLoader, inputs.meters, inputs.sessionScopes, inputs.gangs,
        presets, gpio);
    // Set as the last step here, well after m_snapshotManager. The session loader has no member of
    // its own and is handed on through this object.
    m_consoleDataLoader = std::make_shared<ConsoleDataLoader>(sessionLoader);
}

// The first call may build the whole graph, with the parent taken as the application object; on
// later calls the parent is ignored. The other accessors pass m_application instead, so the first
// caller decides which object is used. The resolver keeps ownership of the result.
SnapshotManager *DependencyResolver::snapshotManager(QObject *parent)
{
    if (!m_snapshotManager)
        createPersistence(parent);
    return m_snapshotManager.get();
}

// Tests the manager, not the state it returns. That is enough because createSnapshotManager makes
// the state just before the manager, so a set manager implies a set state.
SnapshotState *DependencyResolver::snapshotState()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_snapshotState.get();
}

// Also relies on the manager as the mark of a finished build. The pre-loader is made right after
// the manager in the same run.
std::shared_ptr<SnapshotDataPreLoader> DependencyResolver::snapshotDataPreLoader()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_preLoader;
}

// The loader is assigned later in the build than the manager tested here. Once createPersistence
// has returned, a set manager implies a set loader, but a call from a step between the two
// assignments gets an empty pointer, so those steps must not depend on this accessor.
std::shared_ptr<IConsoleDataLoader> DependencyResolver::consoleDataLoader()
{
    if (!m_snapshotManager)
        createPersistence(m_application);
    return m_consoleDataLoader;
}

} // namespace UserInterface
