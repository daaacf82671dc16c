/*
 * Builds the object graph needed to create channels, from settings and meters up to the channel
 * and list factories, so tests can run real factories without the application. Shared services
 * such as the meters, the scope manager, the sockets and the bus repository are made once and
 * passed to the factories that use them. Many factories take plain addresses of neighbouring
 * members, so the order of declaration is also the order of construction and must follow those
 * dependencies. Two hooks let a test look inside: the load scopes are collected as they are made,
 * and the solo controller notes what it is given before passing it on.
 */
#pragma once

// The factories of the channel tree wired as the composition root wires them, over real
// settings, meters, blocks, buses, scopes, gangs and sockets; only the stored scope records are
// stand-ins.

#include "tests/support/ModelTestDoubles.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/blocks/DynamicsFactory.h"
#include "assembly/blocks/DynamicsProcessorFactory.h"
#include "assembly/blocks/EqualiserBandFactory.h"
#include "assembly/blocks/EqualiserBandsFactory.h"
#include "assembly/blocks/EqualiserFactory.h"
#include "assembly/blocks/InputFactory.h"
#include "assembly/blocks/InsertFactory.h"
#include "assembly/blocks/OscAddressBuilderFactory.h"
#include "assembly/blocks/OutputFactory.h"
#include "assembly/blocks/PannerFactory.h"
#include "assembly/blocks/PassbandFactory.h"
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
#include "assembly/console/ConsoleSettings.h"
#include "assembly/gangs/GangControllerFactory.h"
#include "assembly/scopes/ScopeFactory.h"
#include "assembly/scopes/ScopeManager.h"
#include "assembly/scopes/SoloController.h"

#include "io/ports/InternalPort.h"
#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/LocalSocketFactory.h"
#include "io/sockets/SocketRegistry.h"

#include "model/channels/IAudioSource.h"
#include "model/channels/ISoloChannel.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

namespace TestSupport {

// A real solo controller that also records what it is told.
class RecordingSoloController : public OrvennaCore::ISoloController
{
public:
    // Noted before it is forwarded, so the list already holds the channel while the real
    // controller handles it. Repeated calls give repeated entries.
    void addSoloChannel(OrvennaCore::ISoloChannel *channel) override
    {
        added.push_back(channel);
        real.addSoloChannel(channel);
    }
    void setAltSource(Orvenna::Core::IAudioSource *source) override
    {
        altSources.push_back(source);
        real.setAltSource(source);
    }
    // This query and applyAltSource() are forwarded without leaving a trace; only the two calls
    // that hand over an object are noted.
    bool altSourceIsNotMono() const override { return real.altSourceIsNotMono(); }
    void applyAltSource() override { real.applyAltSource(); }

    OrvennaCore::SoloController real;
    // Plain pointers that are never removed, so an entry must not be followed once its channel is
    // gone.
    std::vector<OrvennaCore::ISoloChannel *> added;
    std::vector<Orvenna::Core::IAudioSource *> altSources;
};

// Members are initialised from top to bottom as declared, whatever the order of the initialiser
// list. Move a member above one it uses and it is built from an unset pointer or an object that
// does not exist yet. Destruction runs the other way, so a factory goes before the members whose
// addresses it was given. The object must also stay where it was built, because the scope callback
// captures this.
struct ChannelAssembly
{
    // A test that checks what the factories ask for hands in a recording socket factory.
    explicit ChannelAssembly(std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory = nullptr)
        : settings(std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>())),
          meterStore(std::make_shared<Orvenna::Core::MeterStore>()),
          meters(std::make_shared<OrvennaCore::MeterFactory>(meterStore, true)),
          channelScopeRecords(std::make_shared<InMemoryChannelScopeRepository>()),
          objectScopeRecords(std::make_shared<InMemoryScopeRepository>()),
          scopeManager(std::make_shared<OrvennaCore::ScopeManager>(channelScopeRecords, objectScopeRecords)),
          sockets(socketFactory
                      ? std::move(socketFactory)
                      : std::make_shared<Orvenna::Core::LocalSocketFactory>(
                            meters, internalPort, registry, controller, controller, nullptr, scopeManager)),
          sources(std::make_shared<Orvenna::Core::AudioSourceFactory>(sockets)), receivers(sockets),
          inputs(meters), valvixes(meters), outputs(sources, meters), inserts(&receivers, sources, meters),
          bandFactory(meters), bandsFactory(settings, &bandFactory),
          equalisers(&bandsFactory, &passbands, meters, sources), processors(meters),
          dynamics(&processors, &passbands, meters, sockets),
          panners(std::make_shared<Orvenna::Core::PannerFactory>()), sendFactory(panners),
          busRepository(std::make_shared<OrvennaCore::BusRepository>()),
          sendsFactory(std::make_shared<OrvennaCore::ChannelBusSendsAndMembersFactory>(
              &sendFactory, busRepository, std::make_shared<OrvennaCore::BusMemberFactory>())),
          scopeFactory(std::make_shared<OrvennaCore::ScopeFactory>(
              [this](int type, QObject *owner) -> OrvennaCore::IChannelLoadScope * {
                  // The owner is passed on as the scope's QObject parent, so the assembly itself
                  // only watches the scope and never deletes it.
                  auto *scope = new ChannelLoadScope(type, owner);
                  scopes.push_back(scope);
                  return scope;
              },
              [](OrvennaCore::IChannelLoadScope *a, OrvennaCore::IChannelLoadScope *b,
                 OrvennaCore::IChannelLoadScope *c, OrvennaCore::IChannelLoadScope *d,
                 OrvennaCore::IChannelLoadScope *e, QObject *owner) -> OrvennaCore::IGlobalScope * {
                  // An unchecked downcast, which holds because the callback above creates nothing
                  // but ChannelLoadScope objects. Scopes from elsewhere must not be passed in.
                  auto scope = [](OrvennaCore::IChannelLoadScope *given) {
                      return static_cast<ChannelLoadScope *>(given);
                  };
                  return new GlobalScope(scope(a), scope(b), scope(c), scope(d), scope(e), owner);
              })),
          gangControllers(std::make_shared<OrvennaCore::GangControllerFactory>()),
          channelFactory(&inputs, &valvixes, &outputs, &inserts, &equalisers, &dynamics, panners, &receivers,
                         sendsFactory, scopeFactory, &soloController, scopeManager, gangControllers, meters,
                         settings),
          builderFactory(settings),
          busFactory(std::make_shared<OrvennaCore::BusFactory>(settings, busRepository)),
          listFactory(std::make_shared<OrvennaCore::ChannelListFactory>(&builderFactory, settings,
                                                                        &channelFactory, busRepository))
    {}

    // First, because the bands, channel, address builder, bus and list factories are all given
    // these same settings.
    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings;
    std::shared_ptr<Orvenna::Core::MeterStore> meterStore;
    // One meter factory over one store serves the sockets and the blocks, so the meters of a whole
    // channel can be found in meterStore.
    std::shared_ptr<OrvennaCore::MeterFactory> meters;
    // The stored scope records the scope manager reads.
    std::shared_ptr<InMemoryChannelScopeRepository> channelScopeRecords;
    std::shared_ptr<InMemoryScopeRepository> objectScopeRecords;
    // Reads the two record stores above, so a test can fill them through their own members and see
    // the effect through this manager.
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager;
    // Has its own initialiser and so does not appear in the constructor, like registry and
    // internalPort below. All three must stay above sockets, which is built from them; the
    // controller fills two of its arguments.
    std::shared_ptr<Orvenna::Core::LocalAudioSocketController> controller =
        std::make_shared<Orvenna::Core::LocalAudioSocketController>();
    std::shared_ptr<Orvenna::Core::SocketRegistry> registry =
        std::make_shared<Orvenna::Core::SocketRegistry>();
    std::shared_ptr<Orvenna::Core::InternalPort> internalPort =
        std::make_shared<Orvenna::Core::InternalPort>();
    // Holds the factory the test handed in, or else the real one. With one handed in, the
    // registry, controller and internal port still exist, but nothing here connects them to it.
    std::shared_ptr<Orvenna::Core::ILocalSocketFactory> sockets;
    std::shared_ptr<Orvenna::Core::AudioSourceFactory> sources;
    // The receiver and source factories share the socket factory, so a recording one sees the
    // requests of both.
    OrvennaCore::AudioReceiverFactory receivers;
    OrvennaCore::InputFactory inputs;
    OrvennaCore::ValvixFactory valvixes;
    OrvennaCore::OutputFactory outputs;
    OrvennaCore::InsertFactory inserts;
    // Built by default and needing nothing, yet placed here because the equaliser and dynamics
    // factories take its address.
    OrvennaCore::PassbandFactory passbands;
    OrvennaCore::EqualiserBandFactory bandFactory;
    OrvennaCore::EqualiserBandsFactory bandsFactory;
    Orvenna::Core::EqualiserFactory equalisers;
    OrvennaCore::DynamicsProcessorFactory processors;
    OrvennaCore::DynamicsFactory dynamics;
    // The same panner factory serves the channels and their bus sends.
    std::shared_ptr<Orvenna::Core::PannerFactory> panners;
    OrvennaCore::ChannelBusSendFactory sendFactory;
    // The sends, bus and list factories must share this one object: with separate repositories,
    // buses registered through one would be unknown to the others.
    std::shared_ptr<OrvennaCore::BusRepository> busRepository;
    std::shared_ptr<OrvennaCore::ChannelBusSendsAndMembersFactory> sendsFactory;
    // Kept in order of creation. A deleted scope leaves a null entry instead of a dangling
    // pointer, so the list never shrinks and entries need a null check.
    std::vector<QPointer<OrvennaCore::IChannelLoadScope>> scopes;
    std::shared_ptr<OrvennaCore::ScopeFactory> scopeFactory;
    // Above channelFactory, which is given its address; after building channels, a test can read
    // here which solo channels were announced.
    RecordingSoloController soloController;
    std::shared_ptr<OrvennaCore::GangControllerFactory> gangControllers;
    // Takes nearly everything above it, half of it by address, so a new dependency has to be
    // declared before this line.
    OrvennaCore::ChannelFactory channelFactory;
    OrvennaCore::OscAddressBuilderFactory builderFactory;
    std::shared_ptr<OrvennaCore::BusFactory> busFactory;
    // Comes last because it is given the addresses of both the channel factory and the address
    // builder factory.
    std::shared_ptr<OrvennaCore::ChannelListFactory> listFactory;
};

} // namespace TestSupport
