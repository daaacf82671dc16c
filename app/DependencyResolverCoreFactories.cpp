// The root's builder of the console model's factory graph.

#include "DependencyResolver.h"

#include "assembly/AudioReceiverFactory.h"
#include "assembly/AudioSourceFactory.h"
#include "assembly/BusFactory.h"
#include "assembly/BusMemberFactory.h"
#include "assembly/BusRepository.h"
#include "assembly/ChannelBusSendFactory.h"
#include "assembly/ChannelBusSendsAndMembersFactory.h"
#include "assembly/ChannelFactory.h"
#include "assembly/ChannelListFactory.h"
#include "assembly/ConsoleFactory.h"
#include "assembly/ConsoleSettings.h"
#include "assembly/DynamicsFactory.h"
#include "assembly/DynamicsProcessorFactory.h"
#include "assembly/EffectFactory.h"
#include "assembly/EffectListFactory.h"
#include "assembly/EqualiserBandFactory.h"
#include "assembly/EqualiserBandsFactory.h"
#include "assembly/EqualiserFactory.h"
#include "assembly/GangControllerFactory.h"
#include "assembly/GraphicEqualiserFactory.h"
#include "assembly/GraphicEqualiserModelFactory.h"
#include "assembly/ISession.h"
#include "assembly/InputFactory.h"
#include "assembly/InsertFactory.h"
#include "assembly/MacroListFactory.h"
#include "assembly/MatrixBusSendFactory.h"
#include "assembly/MatrixInputFactory.h"
#include "assembly/MatrixInputListFactory.h"
#include "assembly/OscAddressBuilderFactory.h"
#include "assembly/OutputFactory.h"
#include "assembly/PannerFactory.h"
#include "assembly/PassbandFactory.h"
#include "assembly/ScopeFactory.h"
#include "assembly/ScopeManager.h"
#include "assembly/SessionFactory.h"
#include "assembly/SignalGeneratorFactory.h"
#include "assembly/SnapshotDataListFactory.h"
#include "assembly/SnapshotFactory.h"
#include "assembly/SoloController.h"
#include "assembly/SpectrumAnalyzerFactory.h"
#include "assembly/ValvixFactory.h"
#include "engine/CoreEngineConnector.h"
#include "engine/Engine.h"
#include "io/CardConfigurationFactory.h"
#include "io/LocalSocketFactory.h"
#include "io/PortConfigurationFactory.h"
#include "io/SocketConfigurationFactory.h"
#include "io/common/SamplerateSource.h"
#include "model/Automixer.h"
#include "model/ConsoleState.h"
#include "model/IBusChannel.h"
#include "model/IChannelBusSend.h"
#include "model/IControlGroupChannel.h"
#include "model/IDynamicsProcessor.h"
#include "model/IEffect.h"
#include "model/IEqualiser.h"
#include "model/IEqualiserBand.h"
#include "model/IGraphicEqualiser.h"
#include "model/IInput.h"
#include "model/IInputChannel.h"
#include "model/IInsert.h"
#include "model/IKeyedDynamics.h"
#include "model/IMatrixInput.h"
#include "model/IMultiBandDynamics.h"
#include "model/IOutput.h"
#include "model/ISoloChannel.h"
#include "model/IValvix.h"
#include "model/MeterFactory.h"
#include "recall/RecallMakers.h"

namespace UserInterface {

using namespace OrvennaCore;
using Orvenna::Core::IEqualiserFactory;

OrvennaCore::ConsoleFactory *DependencyResolver::createCoreFactories(QObject *application)
{
    const auto meters = coreMeterFactory();
    const auto settings = consoleSettings();
    const auto portScanners = localPortFactory();
    SoloController *const solo = coreSoloController(application);
    const auto scopes = scopeManager();
    ConsoleState *const state = consoleState(application);
    const auto sockets = localSocketFactory();

    auto scopeFactory =
        std::make_shared<ScopeFactory>(channelLoadScopeConstructor(), globalScopeConstructor());
    auto gangControllers = std::make_shared<GangControllerFactory>();
    auto busRepository = std::make_shared<BusRepository>();
    auto *addressBuilders = new OscAddressBuilderFactory(settings, application);
    auto portConfigurations = std::make_shared<Orvenna::Core::PortConfigurationFactory>(
        std::make_shared<Orvenna::Core::CardConfigurationFactory>(
            std::make_shared<SocketConfigurationFactory>()));
    auto *receivers = new AudioReceiverFactory(sockets, application);
    auto sources = std::make_shared<Orvenna::Core::AudioSourceFactory>(sockets);
    auto *inputs = new InputFactory(meters, application);
    auto *outputs = new OutputFactory(sources, meters, application);
    auto *inserts = new InsertFactory(receivers, sources, meters, application);
    auto *bands = new EqualiserBandFactory(meters, application);
    auto *bandSets = new EqualiserBandsFactory(settings, bands, application);
    auto *passbands = new PassbandFactory(application);
    auto *equalisers = new Orvenna::Core::EqualiserFactory(bandSets, passbands, meters, sources, application);
    auto *processors = new DynamicsProcessorFactory(meters, application);
    auto *dynamics = new DynamicsFactory(processors, passbands, meters, sockets, application);
    auto panners = std::make_shared<Orvenna::Core::PannerFactory>();
    auto busMembers = std::make_shared<BusMemberFactory>();
    auto *sends = new ChannelBusSendFactory(panners, application);
    auto sendsAndMembers =
        std::make_shared<ChannelBusSendsAndMembersFactory>(sends, busRepository, busMembers);
    auto *valvixes = new ValvixFactory(meters, application);
    auto *channels = new ChannelFactory(inputs, valvixes, outputs, inserts, equalisers, dynamics, panners,
                                        receivers, sendsAndMembers, scopeFactory, solo, scopes,
                                        gangControllers, meters, settings, application);
    auto buses = std::make_shared<BusFactory>(settings, busRepository);
    auto channelLists =
        std::make_shared<ChannelListFactory>(addressBuilders, settings, channels, busRepository);
    auto snapshots = std::make_shared<SnapshotFactory>();
    auto *snapshotDataLists = new SnapshotDataListFactory(snapshotDataListConstructor(), application);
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
    const auto mixer = automixer();
    auto *sessions =
        new SessionFactory(snapshots, buses, channelLists, snapshotDataLists, graphicEqualiserModels,
                           effectLists, matrixInputLists, macroLists, scopeFactory, mixer, application);
    auto signalGenerators = std::make_shared<Orvenna::Core::SignalGeneratorFactory>(sockets);
    auto analysers = std::make_shared<OrvennaCore::SpectrumAnalyzerFactory>(meters, sockets, scopes);
    auto *consoles =
        new OrvennaCore::ConsoleFactory(state, sessions, portConfigurations, portScanners, analysers,
                                        signalGenerators, m_samplerateSource, application);

    // The scope manager hears of a new entity before the connector, since slots run in connection order.
    IScopeManager *const scope = scopes.get();
    QObject::connect(channels, &IChannelFactory::inputChannelCreated, scope,
                     &IScopeManager::registerInputChannel);
    QObject::connect(channels, &IChannelFactory::busChannelCreated, scope,
                     &IScopeManager::registerBusChannel);
    QObject::connect(channels, &IChannelFactory::controlGroupChannelCreated, scope,
                     &IScopeManager::registerControlGroupChannel);
    QObject::connect(graphicEqualisers, &IGraphicEqualiserFactory::graphicEqualiserCreated, scope,
                     &IScopeManager::registerGraphicEqualiser);
    QObject::connect(matrixInputs, &IMatrixInputFactory::matrixInputCreated, scope,
                     &IScopeManager::registerMatrixInput);
    QObject::connect(effects, &IEffectFactory::effectCreated, scope, &IScopeManager::registerEffect);

    CoreEngineConnector *const connector = m_engineConnector;
    if (connector) {
        QObject::connect(equalisers, &IEqualiserFactory::equaliserCreated, connector,
                         &CoreEngineConnector::connectEqualiserSignals);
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
    if (const auto adapter = engine())
        QObject::connect(sessions, &ISessionFactory::sessionCreated, adapter.get(),
                         &Orvenna::Core::IEngine::registerSession);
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
