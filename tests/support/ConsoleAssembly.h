/*
 * Extends the channel assembly to a complete console factory, so a test can create a console with
 * its session, ports, effects and automixer. The channel assembly is built first and lends its
 * meters, sockets, settings and scope manager to the console-wide factories, which keeps both
 * halves on the same services. Control objects form a chain: the limits feed the state, the state
 * feeds the automixer, and these reach the session and console factories at the end. By default
 * the snapshot list stays empty and there are no card slot scanners; a test replaces either
 * through the constructor.
 */
#pragma once

// The whole console factory tree over ChannelAssembly, with the real console-wide factories.
// The port factories are the real local ones; only the snapshot data list is a stand-in.

#include "tests/support/ChannelAssembly.h"

#include "assembly/blocks/EffectFactory.h"
#include "assembly/blocks/EffectListFactory.h"
#include "assembly/blocks/GraphicEqualiserFactory.h"
#include "assembly/blocks/GraphicEqualiserModelFactory.h"
#include "assembly/blocks/MatrixInputFactory.h"
#include "assembly/blocks/MatrixInputListFactory.h"
#include "assembly/blocks/SignalGeneratorFactory.h"
#include "assembly/blocks/SpectrumAnalyzerFactory.h"
#include "assembly/channels/MatrixBusSendFactory.h"
#include "assembly/console/ConsoleFactory.h"
#include "assembly/console/IPortFactories.h"
#include "assembly/macros/MacroListFactory.h"
#include "assembly/session/SessionFactory.h"
#include "assembly/snapshots/SnapshotDataListFactory.h"
#include "assembly/snapshots/SnapshotFactory.h"

#include "io/cardslots/IWrexaPortScannerFactory.h"
#include "io/common/SamplerateSource.h"
#include "io/ports/CardConfigurationFactory.h"
#include "io/ports/LocalPortFactories.h"
#include "io/ports/PortConfigurationFactory.h"
#include "io/ports/PortScannerFactory.h"
#include "io/sockets/SocketConfigurationFactory.h"

#include "model/ConsoleLimitMonitor.h"
#include "model/ConsoleState.h"
#include "model/ISnapshotContext.h"
#include "model/blocks/Automixer.h"
#include "model/io/IPortScanner.h"
#include "model/records/ISnapshotDataList.h"

namespace TestSupport {

// Satisfies the session factory without keeping anything: the list looks the same after each call
// as before it, so code that adds a snapshot and then searches for it finds none.
class EmptySnapshotDataList : public OrvennaCore::ISnapshotDataList
{
public:
    using OrvennaCore::ISnapshotDataList::ISnapshotDataList;
    int count() const override { return 0; }
    // The context is passed by ownership and destroyed when the call ends, so a caller must not go
    // on using a plain pointer to it.
    void add(std::unique_ptr<OrvennaCore::ISnapshotContext>) override {}
    void remove(int) override {}
    void clear() override {}
    void makeRoom(int) override {}
    void notifyNumberingChanged() override {}
    OrvennaCore::ISnapshotContext *find(int) const override { return nullptr; }
    // Stays at 1 however many snapshots were added, so numbers from this list are not unique.
    int nextFreeNumber() const override { return 1; }
    void snapshotChanged(quint64) override {}
};

// The console factory as the composition root builds it. A test that recalls snapshots hands in the
// real snapshot data list; one that needs the card slots' scanners hands in the card-slot controller.
struct ConsoleAssembly
{
    // Both arguments are optional and independent. The first is a function, not a list, because
    // each list is made later with the parent it is given. A null second argument goes to the port
    // scanner factory as it is. The channel assembly always gets its default here, so the console
    // runs on the real socket factory.
    explicit ConsoleAssembly(
        OrvennaCore::SnapshotDataListConstructor snapshotDataList =
            [](QObject *parent) { return new EmptySnapshotDataList(parent); },
        std::shared_ptr<Orvenna::Core::IWrexaPortScannerFactory> cardSlotScanners = nullptr)
        : snapshotDataLists(std::move(snapshotDataList)),
          graphicEqualiserFactory(channels.meters, channels.sockets, channels.gangControllers,
                                  channels.scopeManager),
          graphicEqualiserModels(&graphicEqualiserFactory, channels.settings, &channels.builderFactory),
          effectFactory(&channels.receivers, channels.sources, channels.meters, channels.scopeManager),
          effects(&effectFactory, channels.settings),
          matrixInputFactory(channels.busRepository, &matrixBusSends, channels.sockets, channels.meters,
                             std::make_shared<OrvennaCore::BusMemberFactory>(), channels.scopeManager),
          matrixInputs(&matrixInputFactory, channels.settings),
          portConfigurations(std::make_shared<Orvenna::Core::PortConfigurationFactory>(
              std::make_shared<Orvenna::Core::CardConfigurationFactory>(
                  std::make_shared<OrvennaCore::SocketConfigurationFactory>()))),
          portScanners(std::make_shared<Orvenna::Core::PortScannerFactory>(
              std::move(cardSlotScanners),
              std::make_shared<Orvenna::Core::LocalPortFactory>(
                  std::make_shared<Orvenna::Core::IODeviceFactory>(
                      std::make_shared<Orvenna::Core::CardFactory>(channels.sockets, nullptr))),
              channels.internalPort, nullptr)),
          limits(channels.settings), state(&limits),
          automixer(std::make_shared<Orvenna::Core::Automixer>(&state)),
          sessionFactory(std::make_shared<OrvennaCore::SnapshotFactory>(), channels.busFactory,
                         channels.listFactory, &snapshotDataLists, &graphicEqualiserModels, &effects,
                         &matrixInputs, std::make_shared<OrvennaCore::MacroListFactory>(),
                         channels.scopeFactory, automixer),
          consoleFactory(&state, &sessionFactory, portConfigurations, portScanners,
                         std::make_shared<OrvennaCore::SpectrumAnalyzerFactory>(
                             channels.meters, channels.sockets, channels.scopeManager),
                         std::make_shared<Orvenna::Core::SignalGeneratorFactory>(channels.sockets),
                         std::make_shared<Orvenna::Core::SamplerateSource>())
    {}

    // Has to be the first member: nearly all the initialisers below read from it. It is also
    // destroyed last, after the factories that were given addresses inside it.
    ChannelAssembly channels;
    OrvennaCore::SnapshotDataListFactory snapshotDataLists;
    // Shares the gang controllers with the channel factory, so equalisers and channels get theirs
    // from one source.
    OrvennaCore::GraphicEqualiserFactory graphicEqualiserFactory;
    OrvennaCore::GraphicEqualiserModelFactory graphicEqualiserModels;
    // Above effects, which takes its address; the graphic equaliser and matrix input pairs follow
    // the same order, the single factory before the list.
    OrvennaCore::EffectFactory effectFactory;
    OrvennaCore::EffectListFactory effects;
    // Built by default and so absent from the constructor, but it must precede matrixInputFactory,
    // which takes its address.
    OrvennaCore::MatrixBusSendFactory matrixBusSends;
    // Given the bus repository of the channel assembly, so matrix inputs and channels work with
    // the same set of buses.
    OrvennaCore::MatrixInputFactory matrixInputFactory;
    OrvennaCore::MatrixInputListFactory matrixInputs;
    std::shared_ptr<Orvenna::Core::PortConfigurationFactory> portConfigurations;
    // Uses the same internal port as the socket factory; a second InternalPort here would split
    // sockets and scanners between two objects.
    std::shared_ptr<Orvenna::Core::PortScannerFactory> portScanners;
    // A real console hands out its Valvix, delay and dynamics units.
    Orvenna::Core::ConsoleLimitMonitor limits;
    // Must come after limits and before automixer, as it takes the address of the one and lends
    // its own to the other.
    OrvennaCore::ConsoleState state;
    // Shared, but built on the address of state, so a copy should not be used after this assembly
    // is gone.
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer;
    // Takes five neighbours by address, among them the snapshot lists, so these must live as long
    // as sessions are being created.
    OrvennaCore::SessionFactory sessionFactory;
    // The entry point for tests and the last member, since it needs the state, the session factory
    // and both port factories ready. It is destroyed first, before anything it was given.
    OrvennaCore::ConsoleFactory consoleFactory;
};

} // namespace TestSupport
