// The root's builder of the console model's factory graph.

#include "app/DependencyResolver.h"

#include "assembly/blocks/DynamicsFactory.h"
#include "assembly/blocks/DynamicsProcessorFactory.h"
#include "assembly/blocks/EffectFactory.h"
#include "assembly/blocks/EffectListFactory.h"
#include "assembly/blocks/EqualiserBandFactory.h"
#include "assembly/blocks/EqualiserBandsFactory.h"
#include "assembly/blocks/EqualiserFactory.h"
#include "assembly/blocks/GraphicEqualiserFactory.h"
#include "assembly/blocks/GraphicEqualiserModelFactory.h"
#include "assembly/blocks/InputFactory.h"
#include "assembly/blocks/InsertFactory.h"
#include "assembly/blocks/MatrixInputFactory.h"
#include "assembly/blocks/MatrixInputListFactory.h"
#include "assembly/blocks/OscAddressBuilderFactory.h"
#include "assembly/blocks/OutputFactory.h"
#include "assembly/blocks/PannerFactory.h"
#include "assembly/blocks/PassbandFactory.h"
#include "assembly/blocks/SignalGeneratorFactory.h"
#include "assembly/blocks/SpectrumAnalyzerFactory.h"
#include "assembly/blocks/ValvixFactory.h"
#include "assembly/channels/AudioReceiverFactory.h"
#include "assembly/channels/AudioSourceFactory.h"
#include "assembly/channels/BusFactory.h"
#include "assembly/channels/BusMemberFactory.h"
#include "assembly/channels/BusRepository.h"
#include "assembly/channels/ChannelBusSendFactory.h"
#include "assembly/channels/ChannelBusSendsAndMembersFactory.h"
#include "assembly/channels/ChannelFactory.h"
#include "assembly/channels/ChannelListFactory.h"
#include "assembly/channels/MatrixBusSendFactory.h"
#include "assembly/console/ConsoleFactory.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/gangs/GangControllerFactory.h"
#include "assembly/macros/MacroListFactory.h"
#include "assembly/scopes/ScopeFactory.h"
#include "assembly/scopes/ScopeManager.h"
#include "assembly/scopes/SoloController.h"
#include "assembly/session/ISession.h"
#include "assembly/session/SessionFactory.h"
#include "assembly/snapshots/SnapshotDataListFactory.h"
#include "assembly/snapshots/SnapshotFactory.h"
#include "engine/CoreEngineConnector.h"
#include "engine/link/Engine.h"
#include "io/common/SamplerateSource.h"
#include "io/ports/CardConfigurationFactory.h"
#include "io/ports/PortConfigurationFactory.h"
#include "io/sockets/LocalSocketFactory.h"
#include "io/sockets/SocketConfigurationFactory.h"
#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/effects/IEffect.h"
#include "model/meters/MeterFactory.h"
#include "recall/mapping/RecallMakers.h"

namespace UserInterface {

using namespace OrvennaCore;
using Orvenna::Core::IEqualiserFactory;

// Builds the graph bottom up in one pass: every constructor receives collaborators that already
// exist, so a factory can't move above the ones it takes. Creation signals are connected once all
// factories are made, and the console factory, which heads the graph, is returned. Objects made
// with plain new get the application object as their last argument; the rest are shared pointers
// that live on through the factories holding them. Nothing is cached here, so each call yields
// another set of factories and connections.
OrvennaCore::ConsoleFactory *DependencyResolver::createCoreFactories(QObject *application)
{
    // One meter factory is passed to all the block factories that take meters, from inputs and
    // equaliser bands to effects and matrix inputs, so they draw on the same object.
    const auto meters = coreMeterFactory();
    const auto settings = consoleSettings();
    const auto portScanners = localPortFactory();
    SoloController *const solo = coreSoloController(application);
    // The same manager is a constructor argument of the channel, graphic equaliser, effect, matrix
    // input and analyser factories and also the receiver of the creation signals connected below.
    const auto scopes = scopeManager();
    ConsoleState *const state = consoleState(application);
    const auto sockets = localSocketFactory();

    // Shared by the channel factory and the session factory.
    auto scopeFactory =
        std::make_shared<ScopeFactory>(channelLoadScopeConstructor(), globalScopeConstructor());
    auto gangControllers = std::make_shared<GangControllerFactory>();
    // This has to stay a single instance: the sends-and-members factory, the bus factory, the
    // channel list factory and the matrix input factory all receive it, and a second one would
    // split what they look up.
    auto busRepository = std::make_shared<BusRepository>();
    auto *addressBuilders = new OscAddressBuilderFactory(settings, application);
    // Nested from the inside out, sockets into cards into ports. The inner two need no names
    // because nothing else in the graph takes them.
    auto portConfigurations = std::make_shared<Orvenna::Core::PortConfigurationFactory>(
        std::make_shared<Orvenna::Core::CardConfigurationFactory>(
            std::make_shared<SocketConfigurationFactory>()));
    auto *receivers = new AudioReceiverFactory(sockets, application);
    auto sources = std::make_shared<Orvenna::Core::AudioSourceFactory>(sockets);
    auto *inputs = new InputFactory(meters, application);
    auto *outputs = new OutputFactory(sources, meters, application);
    auto *inserts = new InsertFactory(receivers, sources, meters, application);
    // Kept in a local even though just the band sets take it, because its own creation signal is
    // connected to the engine connector further down.
    auto *bands = new EqualiserBandFactory(meters, application);
    auto *bandSets = new EqualiserBandsFactory(settings, bands, application);
    // Serves both the equalisers and the dynamics, so it has to come before either.
    auto *passbands = new PassbandFactory(application);
    auto *equalisers = new Orvenna::Core::EqualiserFactory(bandSets, passbands, meters, sources, application);
    auto *processors = new DynamicsProcessorFactory(meters, application);
    auto *dynamics = new DynamicsFactory(processors, passbands, meters, sockets, application);
    // The channel factory and the bus send factory share this one.
    auto panners = std::make_shared<Orvenna::Core::PannerFactory>();
    auto busMembers = std::make_shared<BusMemberFactory>();
    auto *sends = new ChannelBusSendFactory(panners, application);
    auto sendsAndMembers =
        std::make_shared<ChannelBusSendsAndMembersFactory>(sends, busRepository, busMembers);
    auto *valvixes = new ValvixFactory(meters, application);
    // The widest join of the graph: it takes the block factories above directly, except for the
    // sends, which arrive wrapped together with the bus repository and the bus members.
    auto *channels = new ChannelFactory(inputs, valvixes, outputs, inserts, equalisers, dynamics, panners,
                                        receivers, sendsAndMembers, scopeFactory, solo, scopes,
                                        gangControllers, meters, settings, application);
    auto buses = std::make_shared<BusFactory>(settings, busRepository);
    auto channelLists =
        std::make_shared<ChannelListFactory>(addressBuilders, settings, channels, busRepository);
    auto snapshots = std::make_shared<SnapshotFactory>();
    auto *snapshotDataLists = new SnapshotDataListFactory(snapshotDataListConstructor(), application);
    // The graphic equaliser, effect and matrix input factories follow one pattern: an inner
    // factory makes the entity and emits its signal, and an outer one wraps it for the session
    // factory. Connections must therefore be made on the inner factory.
    auto *graphicEqualisers =
        new GraphicEqualiserFactory(meters, sockets, gangControllers, scopes, application);
    auto *graphicEqualiserModels =
        new GraphicEqualiserModelFactory(graphicEqualisers, settings, addressBuilders, application);
    auto *effects = new EffectFactory(receivers, sources, meters, scopes, application);
    auto *effectLists = new EffectListFactory(effects, settings, application);
    auto *matrixBusSends = new MatrixBusSendFactory(application);
    auto *matrixInputs = new MatrixInputFactory(busRepository, matrixBusSends, sockets, meters, busMembers,
                                                scopes, application);
    auto *matrixInputLists = new MatrixInputListFactory(matrixInputs, settings, application);
    auto macroLists = std::make_shared<MacroListFactory>();
    // An existing automixer goes to the session factory here, not a factory for one.
    const auto mixer = automixer();
    auto *sessions =
        new SessionFactory(snapshots, buses, channelLists, snapshotDataLists, graphicEqualiserModels,
                           effectLists, matrixInputLists, macroLists, scopeFactory, mixer, application);
    auto signalGenerators = std::make_shared<Orvenna::Core::SignalGeneratorFactory>(sockets);
    auto analysers = std::make_shared<OrvennaCore::SpectrumAnalyzerFactory>(meters, sockets, scopes);
    // The sample rate source is taken from the member as it stands, with no accessor that could
    // create it on demand.
    auto *consoles =
        new OrvennaCore::ConsoleFactory(state, sessions, portConfigurations, portScanners, analysers,
                                        signalGenerators, m_samplerateSource, application);

    // The scope manager hears of a new entity before the connector, since slots run in connection order.
    IScopeManager *const scope = scopes.get();
    // For a new input channel, registerInputChannel runs first and connectInputChannelSignals
    // second. Bus channels, graphic equalisers, matrix inputs and effects have the same pair of
    // slots, so a connector connection moved above this group would reverse the order for its
    // entity. The raw pointer does not extend the manager's life; Qt drops the connections when
    // the receiver is destroyed.
    QObject::connect(channels, &IChannelFactory::inputChannelCreated, scope,
                     &IScopeManager::registerInputChannel);
    QObject::connect(channels, &IChannelFactory::busChannelCreated, scope,
                     &IScopeManager::registerBusChannel);
    // Control group channels are announced to the scope manager alone; the connector has no slot
    // for them below.
    QObject::connect(channels, &IChannelFactory::controlGroupChannelCreated, scope,
                     &IScopeManager::registerControlGroupChannel);
    QObject::connect(graphicEqualisers, &IGraphicEqualiserFactory::graphicEqualiserCreated, scope,
                     &IScopeManager::registerGraphicEqualiser);
    QObject::connect(matrixInputs, &IMatrixInputFactory::matrixInputCreated, scope,
                     &IScopeManager::registerMatrixInput);
    QObject::connect(effects, &IEffectFactory::effectCreated, scope, &IScopeManager::registerEffect);

    // May be null. The graph is then still complete and entities still register with the scope
    // manager, but no connector slot is attached.
    CoreEngineConnector *const connector = m_engineConnector;
    if (connector) {
        QObject::connect(equalisers, &IEqualiserFactory::equaliserCreated, connector,
                         &CoreEngineConnector::connectEqualiserSignals);
        // The dynamics factory has a separate signal for each kind, and each goes to its own slot.
        QObject::connect(dynamics, &IDynamicsFactory::multibandDynamicsCreated, connector,
                         &CoreEngineConnector::connectMultiBandDynamicsSignals);
        QObject::connect(dynamics, &IDynamicsFactory::keyedDynamicsCreated, connector,
                         &CoreEngineConnector::connectKeyedDynamicsSignals);
        QObject::connect(bands, &IEqualiserBandFactory::equaliserBandCreated, connector,
                         &CoreEngineConnector::connectEqualiserBandSignals);
        QObject::connect(sends, &IChannelBusSendFactory::channelBusSendCreated, connector,
                         &CoreEngineConnector::connectChannelBusSendSignals);
        QObject::connect(inserts, &IInsertFactory::insertCreated, connector,
                         &CoreEngineConnector::connectInsertSignals);
        QObject::connect(graphicEqualisers, &IGraphicEqualiserFactory::graphicEqualiserCreated, connector,
                         &CoreEngineConnector::connectGraphicEqualiserSignals);
        QObject::connect(channels, &IChannelFactory::inputChannelCreated, connector,
                         &CoreEngineConnector::connectInputChannelSignals);
        // Solo channels are the reverse of control groups: the connector hears of them, while the
        // scope manager gets no registration from here.
        QObject::connect(channels, &IChannelFactory::soloChannelCreated, connector,
                         &CoreEngineConnector::connectSoloChannelSignals);
        QObject::connect(channels, &IChannelFactory::busChannelCreated, connector,
                         &CoreEngineConnector::connectBusChannelSignals);
        QObject::connect(inputs, &IInputFactory::inputCreated, connector,
                         &CoreEngineConnector::connectInputSignals);
        QObject::connect(outputs, &IOutputFactory::outputCreated, connector,
                         &CoreEngineConnector::connectOutputSignals);
        QObject::connect(valvixes, &IValvixFactory::valvixCreated, connector,
                         &CoreEngineConnector::connectValvixSignals);
        QObject::connect(sessions, &ISessionFactory::sessionCreated, connector,
                         &CoreEngineConnector::connectSessionSignals);
    }
    // With a connector present, connectSessionSignals was attached to sessionCreated first, so it
    // runs before registerSession; moving this block up would swap them. The test does not depend
    // on the connector, so an engine alone still gets its sessions. The connection holds just the
    // raw receiver and does not keep the engine alive.
    if (const auto adapter = engine())
        QObject::connect(sessions, &ISessionFactory::sessionCreated, adapter.get(),
                         &Orvenna::Core::IEngine::registerSession);
    // None of these three signals is sessionCreated, so their place after the engine's connection
    // leaves the session order untouched. For effects and matrix inputs the scope manager's slots
    // are already attached and still run first.
    if (connector) {
        QObject::connect(effects, &IEffectFactory::effectCreated, connector,
                         &CoreEngineConnector::connectEffectSignals);
        QObject::connect(matrixInputs, &IMatrixInputFactory::matrixInputCreated, connector,
                         &CoreEngineConnector::connectMatrixInputSignals);
        QObject::connect(processors, &IDynamicsProcessorFactory::dynamicsProcessorCreated, connector,
                         &CoreEngineConnector::connectDynamicsProcessorSignals);
    }
    return consoles;
}

} // namespace UserInterface
