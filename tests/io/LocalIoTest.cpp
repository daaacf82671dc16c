/*
 * Builds the console's local input and output from real factories and checks the resulting tree of
 * ports, devices, cards and sockets. Configuration records describe the tree, the port factory
 * turns them into objects, and the socket factory enters its sockets in a shared registry and
 * places internal ones on the internal port. Further tests cover the internal device and port on
 * their own, the link to the headphone controller, and the order in which the scanner factory
 * lists internal, local and card-slot scanners.
 */
#include "io/cardslots/IWrexaPortScannerFactory.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/WrexaPortScanner.h"
#include "io/ports/CardConfigurationFactory.h"
#include "io/ports/IODevice.h"
#include "io/ports/IOHardwareFactory.h"
#include "io/ports/InternalIODevice.h"
#include "io/ports/InternalPort.h"
#include "io/ports/LocalPortFactories.h"
#include "io/ports/Port.h"
#include "io/ports/PortConfigurationFactory.h"
#include "io/ports/PortDataLoader.h"
#include "io/ports/PortScannerFactory.h"
#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/LocalSocketFactory.h"
#include "io/sockets/SocketConfigurationFactory.h"
#include "io/sockets/SocketRegistry.h"

#include "tests/io/SocketTestSupport.h"

#include "assembly/scopes/ScopeManager.h"
#include "model/io/HeadphoneController.h"
#include "model/io/ICard.h"
#include "model/io/IIODevice.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/IWrexaPortScanner.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "tests/support/ScopeTestDoubles.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvenna::Core;

// The console's own I/O as the composition root wires it.
struct LocalIo
{
    // The order of these members matters, since each is built from those above it: the socket
    // factory takes the state, controller, registry, internal port and scope manager, and the port
    // factory takes the socket factory and the headphone controller. Moving one below its user
    // would hand over something not yet constructed.
    IoTest::FlagConsoleState state;
    std::shared_ptr<LocalAudioSocketController> controller = std::make_shared<LocalAudioSocketController>();
    std::shared_ptr<SocketRegistry> registry = std::make_shared<SocketRegistry>();
    std::shared_ptr<InternalPort> internalPort = std::make_shared<InternalPort>();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager = std::make_shared<OrvennaCore::ScopeManager>(
        std::make_shared<InMemoryChannelScopeRepository>(), std::make_shared<InMemoryScopeRepository>());
    std::shared_ptr<LocalSocketFactory> sockets = std::make_shared<LocalSocketFactory>(
        std::make_shared<OrvennaCore::MeterFactory>(std::make_shared<MeterStore>(), true), internalPort,
        registry, controller, controller, &state, scopeManager);
    OrvennaCore::HeadphoneController headphones;
    PortConfigurationFactory configurations{std::make_shared<CardConfigurationFactory>(
        std::make_shared<OrvennaCore::SocketConfigurationFactory>())};
    // The card factory gets the headphone controller as a plain pointer, so the controller has to
    // live as long as the cards may use it.
    LocalPortFactory ports{
        std::make_shared<IODeviceFactory>(std::make_shared<CardFactory>(sockets, &headphones))};
};

// Adds up the sockets on every card of every device. Cards come as weak pointers that are locked
// without a check, so the port must hold live cards at each index below its counts.
int socketCount(const IPort &port)
{
    int count = 0;
    for (int d = 0; d < port.deviceCount(); ++d) {
        const auto device = port.device(d);
        for (int c = 0; c < device->cardCount(); ++c)
            count += device->card(c).lock()->socketCount();
    }
    return count;
}

TEST(LocalIoTest, TheLocalPortHoldsItsThreeDevicesAndAHundredAndThirtyEightSockets)
{
    LocalIo io;
    const PortConfiguration configuration = io.configurations.createPortConfiguration();
    EXPECT_EQ(QString(configuration.displayName()), QStringLiteral("Local I/O"));
    const auto port = io.ports.createPort(configuration);
    EXPECT_EQ(port->name(), QStringLiteral("Local I/O"));
    EXPECT_EQ(port->portType(), 1);
    ASSERT_EQ(port->deviceCount(), 3);
    EXPECT_EQ(port->device(0)->cardCount(), 2);
    // Device 0 has 24 + 12 analogue sockets and 2 headphone outputs, 38 in all; the other two
    // devices share the remaining 2 + 2 + 48 + 48 = 100. The registry must reach the same 138.
    EXPECT_EQ(socketCount(*port), 24 + 12 + 2 + 2 + 2 + 48 + 48);
    EXPECT_EQ(io.registry->senderSockets().size() + io.registry->receiverSockets().size(), 138u);

    const auto first = port->device(0)->card(0).lock()->senderSockets().front();
    // Hardware numbers count from 0 and socket numbers from 1; the address carries the hardware
    // number.
    EXPECT_EQ(first->hardwareNumber(), 0);
    EXPECT_EQ(first->socketNumber(), 1);
    EXPECT_EQ(first->address(), QStringLiteral("/io/local/input/0/signal"));
    const auto aesOutput = port->device(1)->card(0).lock()->receiverSockets().front();
    EXPECT_EQ(aesOutput->socketType(), 6);
    EXPECT_EQ(aesOutput->address(), QStringLiteral("/io/localaes/output/0/source"));
}

TEST(LocalIoTest, TheConfigurationRecordsDescribeTheConsolesOwnIo)
{
    LocalIo io;
    const PortConfiguration port = io.configurations.createPortConfiguration();
    EXPECT_EQ(QString(port.displayName()), QStringLiteral("Local I/O"));
    EXPECT_EQ(port.address(), QStringLiteral("/io"));
    // Holds what one device record should contain. The position of a type in cardTypes is also the
    // expected card index.
    struct DeviceCase
    {
        quint16 number;
        int deviceType;
        const char *address;
        std::vector<int> cardTypes;
    };
    const DeviceCase devices[] = {
        {0, 1, "/io/local", {4, 5}}, {1, 6, "/io/localaes", {9}}, {2, 10, "/io/omblermadi", {11}}};
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(port.devices().size(), std::size(devices));
    for (std::size_t d = 0; d < std::size(devices); ++d) {
        const DeviceConfiguration &device = port.devices()[d];
        SCOPED_TRACE(devices[d].address);
        EXPECT_EQ(device.portType(), 1);
        EXPECT_EQ(device.portDeviceType(), 2);
        EXPECT_EQ(device.deviceNumber(), devices[d].number);
        EXPECT_EQ(device.deviceType(), devices[d].deviceType);
        EXPECT_EQ(device.address(), QString::fromLatin1(devices[d].address));
        ASSERT_EQ(device.cards().size(), devices[d].cardTypes.size());
        for (std::size_t k = 0; k < device.cards().size(); ++k) {
            EXPECT_EQ(device.cards()[k].deviceSideNumber(), 1);
            EXPECT_EQ(device.cards()[k].cardIndex(), int(k));
            EXPECT_EQ(device.cards()[k].cardType(), devices[d].cardTypes[k]);
        }
    }

    const auto &analogue = port.devices()[0].cards()[0].sockets();
    ASSERT_EQ(analogue.size(), 36u);
    // The 36 records are 24 of type 2 followed by 12 of type 3, and hardware numbers start again
    // with the second group. Index 23 is therefore number 23 and index 24 is number 0, so a
    // hardware number identifies a socket only together with its type.
    EXPECT_EQ(analogue[23].hardwareNumber(), 23);
    EXPECT_EQ(analogue[23].socketType(), 2);
    EXPECT_EQ(analogue[24].hardwareNumber(), 0);
    EXPECT_EQ(analogue[24].socketType(), 3);
    const auto &headphones = port.devices()[0].cards()[1].sockets();
    ASSERT_EQ(headphones.size(), 2u);
    for (std::size_t j = 0; j < 2; ++j) {
        // The headphone outputs have hardware numbers 20 and 21 but socket numbers 1 and 2.
        EXPECT_EQ(headphones[j].hardwareNumber(), 20 + j);
        EXPECT_EQ(headphones[j].socketType(), 4);
        EXPECT_EQ(headphones[j].socketNumber(), j + 1);
        EXPECT_FALSE(headphones[j].isInput());
    }
}

TEST(LocalIoTest, AnInternalDeviceHoldsOneCardNumberedZero)
{
    OrvennaCore::InternalIODevice device(5, 8);
    EXPECT_EQ(device.number(), 5);
    EXPECT_EQ(device.deviceType(), 8);
    EXPECT_EQ(device.portDeviceType(), 1);
    EXPECT_FALSE(device.isEmpty());
    ASSERT_EQ(device.cardCount(), 1);
    const auto card = device.card(0).lock();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->number(), 0);
    EXPECT_EQ(device.cardByNumber(0).lock(), card);
    // An index or number that does not exist gives an empty weak pointer, so callers have to check
    // the result of lock().
    EXPECT_TRUE(device.card(1).expired());
    EXPECT_TRUE(device.cardByNumber(1).expired());

    LocalIo io;
    const auto receiver =
        io.sockets->createReceiverSocket(SocketConfiguration(QStringLiteral("/io/x"), 0, 3, 1, 0, false));
    device.addReceiverSocket(receiver);
    // Adding the same receiver again and adding null both leave the list unchanged, so one entry
    // remains after three calls.
    device.addReceiverSocket(receiver);
    device.addReceiverSocket(nullptr);
    EXPECT_EQ(card->receiverSockets().size(), 1u);

    const auto sender =
        io.sockets->createSenderSocket(SocketConfiguration(QStringLiteral("/io/y"), 0, 2, 1, 0, true));
    device.addSenderSocket(sender);
    receiver->routeTo(sender);
    device.unrouteAll();
    // The sender is still held by this test, so an expired pointer here means the route was
    // cleared and not that the sender was destroyed.
    EXPECT_TRUE(receiver->routedSocket().expired());
}

TEST(LocalIoTest, APortAnswersOnlyTheDevicesItHolds)
{
    Port::Devices devices{std::make_shared<OrvennaCore::InternalIODevice>(0, 3),
                          std::make_shared<OrvennaCore::InternalIODevice>(1, 2)};
    const Port port(1, 4, QStringLiteral("Local I/O"), devices);
    EXPECT_EQ(port.name(), QStringLiteral("Local I/O"));
    EXPECT_EQ(port.portType(), 1);
    EXPECT_EQ(port.number(), 4);
    EXPECT_EQ(port.portDeviceType(), 2);
    ASSERT_EQ(port.deviceCount(), 2);
    EXPECT_EQ(port.device(1), devices[1]);
    // Indexes outside 0 to deviceCount() - 1 give null, on either side of the range.
    EXPECT_EQ(port.device(-1), nullptr);
    EXPECT_EQ(port.device(port.deviceCount()), nullptr);
}

TEST(LocalIoTest, TheHeadphoneOutputsReachTheHeadphoneController)
{
    LocalIo io;
    const auto port = io.ports.createPort(io.configurations.createPortConfiguration());
    // The second card of the first device holds the headphone outputs; it has receivers and no
    // senders.
    const auto headphoneCard = port->device(0)->card(1).lock();
    ASSERT_EQ(headphoneCard->cardType(), 5);
    EXPECT_TRUE(headphoneCard->senderSockets().empty());
    const auto &outputs = headphoneCard->receiverSockets();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0]->hardwareNumber(), 20);
    EXPECT_EQ(outputs[1]->hardwareNumber(), 21);
    EXPECT_EQ(outputs[0]->socketNumber(), 1);
    EXPECT_EQ(outputs[1]->socketNumber(), 2);
    // The card factory received this controller when the fixture was built, so the outputs on the
    // card are expected to share one trim. They are compared with each other here.
    io.headphones.setTrim(-6.0f);
    EXPECT_FLOAT_EQ(io.headphones.trim(), -6.0f);
    EXPECT_FLOAT_EQ(outputs[0]->trim(), outputs[1]->trim());
}

TEST(LocalIoTest, TheInternalPortPlacesSocketsByKind)
{
    LocalIo io;
    EXPECT_EQ(io.internalPort->deviceCount(), 8);
    EXPECT_EQ(io.internalPort->device(8), nullptr);
    EXPECT_EQ(io.internalPort->device(-1), nullptr);
    struct Case
    {
        int kind;
        int device;
    };
    // The kind passed to the socket factory decides the device: 3 goes to device 2 and 10 to
    // device 6, while 7 and 8 share device 7. The factory places the socket itself, so the test
    // only looks for it on that device's single card.
    for (const Case c : {Case{3, 2}, Case{10, 6}, Case{7, 7}, Case{8, 7}}) {
        auto socket =
            io.sockets->createInternalSenderSocket(c.kind, QStringLiteral("/x"), nullptr, nullptr, 0, 3);
        const auto card = io.internalPort->device(c.device)->card(0).lock();
        EXPECT_TRUE(std::find(card->senderSockets().begin(), card->senderSockets().end(), socket) !=
                    card->senderSockets().end())
            << "kind " << c.kind;
    }
}

TEST(LocalIoTest, GeneratorSocketsSitOnTheSignalGeneratorDevice)
{
    LocalIo io;
    // Creating the socket also places it on device 6 of the internal port and enters it in the
    // registry, so both hold exactly one sender afterwards.
    auto tone = io.sockets->createSignalGeneratorSenderSocket(
        4, 5, 6, QStringLiteral("/io/oscillator/input/5/signal"));
    EXPECT_EQ(tone->name(), QStringLiteral("Tone 1kHz"));
    EXPECT_EQ(tone->hardwareNumber(), 30405);
    EXPECT_EQ(tone->socketNumber(), 6);
    EXPECT_EQ(io.internalPort->device(6)->card(0).lock()->senderSockets().size(), 1u);
    EXPECT_EQ(io.registry->senderSockets().size(), 1u);
}

// The real scanner of an empty card slot, over its own port, card state and card controller.
std::shared_ptr<IWrexaPortScanner> cardSlotScanner(quint8 slot)
{
    // The port and the scanner are given the same card and controller, so they work on one state.
    // The collaborators passed as null are ones these tests do without.
    const auto card = std::make_shared<WrexaCard>(nullptr, nullptr, slot);
    const auto controller = std::make_shared<WrexaCardController>(nullptr, slot);
    const auto port = std::make_shared<WrexaPort>(slot, slot != 1, QStringLiteral("WREXA %1").arg(slot),
                                                  OrvennaCore::SenderSocketList(),
                                                  OrvennaCore::ReceiverSocketList(), card, controller);
    return std::make_shared<WrexaPortScanner>(port, card, controller, std::make_shared<IOHardwareFactory>(),
                                              nullptr, nullptr, nullptr, nullptr);
}

// The card-slot controller's scanners: none before it started, else one per slot.
class WrexaScanners : public IWrexaPortScannerFactory
{
public:
    QVector<std::shared_ptr<IWrexaPortScanner>> createPortScanners() override
    {
        // Before the start the answer is two null entries, not an empty list, so the caller has to
        // skip nulls itself.
        if (!started)
            return {nullptr, nullptr};
        return {scanners[0], scanners[1]};
    }
    bool started = false;
    // Kept as members so that repeated calls return the same objects, which lets the test compare
    // them by pointer.
    std::shared_ptr<IWrexaPortScanner> scanners[2] = {cardSlotScanner(1), cardSlotScanner(2)};
};

TEST(LocalIoTest, ThreeConfigurationsGiveTheInternalThenTheLocalScannersInOrder)
{
    LocalIo io;
    // The scanner factory takes its port factory as a shared pointer, so a second one is made here
    // over the same sockets and headphone controller.
    const auto localPorts = std::make_shared<LocalPortFactory>(
        std::make_shared<IODeviceFactory>(std::make_shared<CardFactory>(io.sockets, &io.headphones)));
    const auto wrexa = std::make_shared<WrexaScanners>();
    PortScannerFactory factory(wrexa, localPorts, io.internalPort, nullptr);
    const PortConfiguration configuration = io.configurations.createPortConfiguration();
    const QVector<PortConfiguration> three{configuration, configuration, configuration};
    // One internal scanner and three local ones make 4; with both card slots started the count
    // becomes 6.
    EXPECT_EQ(factory.createPortScanners(three).size(), 4) << "card-slot scanners not made yet are left out";

    wrexa->started = true;
    const auto scanners = factory.createPortScanners(three);
    ASSERT_EQ(scanners.size(), 6);
    // Positions are part of the result: the internal port comes first, the local ports at 1 to 3,
    // and the card slots at 4 and 5 in slot order.
    EXPECT_EQ(scanners[0]->port(), io.internalPort);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(scanners[i]->port()->name(), QStringLiteral("Local I/O"));
    // The same configuration given twice still yields two separate port objects.
    EXPECT_NE(scanners[1]->port(), scanners[2]->port());
    EXPECT_EQ(scanners[4], wrexa->scanners[0]);
    EXPECT_EQ(scanners[5], wrexa->scanners[1]);
}

} // namespace
