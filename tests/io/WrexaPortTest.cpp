/*
 * Tests the port of a card slot together with the two factories that build hardware trees and
 * complete ports. A port keeps its devices sorted by number and stores its modes in the session
 * record, in the columns for its slot, announcing changes by signals. Whether a rack is connected
 * is set on the card object that the port shares. The factory tests pin down how many sockets each
 * device or card gets and how they are numbered, since hardware numbers start at 0 and socket
 * numbers at 1.
 */
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/IWrexaSocketFactory.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaReceiverSocket.h"
#include "io/cardslots/WrexaSenderSocket.h"
#include "io/ports/IOHardwareFactory.h"

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/PlainDevice.h"

#include "database/tables/SqlSessionData.h"
#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"
#include "model/io/SocketConfiguration.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

using namespace Orvenna::Core;

namespace {

class WrexaPortTest : public testing::Test
{
protected:
    // All ports of a test share the fixture's card and record, so a rack flag set on the card also
    // counts for the port. The socket lists are empty and there is no card controller, because
    // these tests need neither.
    std::shared_ptr<WrexaPort> makePort(int slotNumber)
    {
        auto port = std::make_shared<WrexaPort>(
            slotNumber, slotNumber == 2, QStringLiteral("WREXA %1").arg(slotNumber),
            OrvennaCore::SenderSocketList(), OrvennaCore::ReceiverSocketList(), card, nullptr);
        port->setSessionData(record);
        return port;
    }
    // Builds what a card would report, for comparison with the devices of the port. The factory
    // takes the type before the number, the other way round from PlainDevice.
    std::shared_ptr<HardwareDevice> hardware(quint16 number, int deviceType)
    {
        return factory.createEmptyDevice(3, deviceType, number);
    }

    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<WrexaCard> card = std::make_shared<WrexaCard>(nullptr, logger, 1);
    std::shared_ptr<OrvennaDatabase::SqlSessionData> record =
        std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("show"));
    IOHardwareFactory factory;
};

TEST_F(WrexaPortTest, RackRefusesFixedTransmitModesButTakesQuennetControl)
{
    const auto port = makePort(1);
    card->setRackConnected(true);
    QSignalSpy modes(port.get(), &WrexaPortSignals::madiTransmitModeChanged);
    QSignalSpy supported(port.get(), &WrexaPortSignals::connectedDeviceSupportedChanged);
    // With a rack connected a fixed mode is refused: a level 3 line is logged, the mode stays
    // MadiAuto and no signal goes out.
    port->setMadiTransmitMode(Madi96kSmux);
    EXPECT_TRUE(logger->has(3,
                            "MADI card has rack connected and the user tried to change the transmit mode to "
                            "Madi96kSmux Ignoring the change..."));
    EXPECT_EQ(port->madiTransmitMode(), MadiAuto);
    EXPECT_EQ(modes.count(), 0);
    port->setMadiTransmitMode(MadiQuennetControl);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.at(0).at(0).value<MadiTransmitMode>(), MadiQuennetControl);
    EXPECT_EQ(supported.count(), 1);
    EXPECT_EQ(record->wrexaPort1MadiMode(), 1);
    // Setting the same mode again is silent, so the count stays at 1. The Tarnak operation mode
    // behaves differently and is announced on each write.
    port->setMadiTransmitMode(MadiQuennetControl);
    EXPECT_EQ(modes.count(), 1);
}

TEST_F(WrexaPortTest, SecondSlotWritesTheColumnsEndingInTwo)
{
    const auto port = makePort(2);
    EXPECT_EQ(port->slotIndex(), 1);
    // Both modes must land in the columns of slot 2. The zeros checked for slot 1 show that a
    // write does not touch the other slot's settings.
    port->setMadiTransmitMode(Madi48K);
    port->setWrexaTarnakCardOperationMode(TarnakRedundant);
    EXPECT_EQ(record->wrexaPort2MadiMode(), 2);
    EXPECT_EQ(record->wrexaTarnakPort2Mode(), 1);
    EXPECT_EQ(record->wrexaPort1MadiMode(), 0);
    EXPECT_EQ(record->wrexaTarnakPort1Mode(), 0);
}

TEST_F(WrexaPortTest, SettingsWithoutASessionRecordReadZeroAndAreDropped)
{
    const auto port = makePort(1);
    // This drops the fixture's reference and with it the record, as the port does not keep it
    // alive. From here on writes are lost without a signal, and reads give the zero values of both
    // modes.
    record.reset();
    QSignalSpy modes(port.get(), &WrexaPortSignals::wrexaTarnakCardOperationModeChanged);
    port->setWrexaTarnakCardOperationMode(TarnakRedundant);
    port->setMadiTransmitMode(Madi48K);
    EXPECT_EQ(port->wrexaTarnakCardOperationMode(), TarnakCascade);
    EXPECT_EQ(port->madiTransmitMode(), MadiAuto);
    EXPECT_EQ(modes.count(), 0);
}

TEST_F(WrexaPortTest, TarnakOperationModeIsAnnouncedOnEveryWrite)
{
    const auto port = makePort(1);
    QSignalSpy modes(port.get(), &WrexaPortSignals::wrexaTarnakCardOperationModeChanged);
    port->setWrexaTarnakCardOperationMode(TarnakRedundant);
    port->setWrexaTarnakCardOperationMode(TarnakRedundant);
    EXPECT_EQ(modes.count(), 2);
}

TEST_F(WrexaPortTest, DevicesAreKeptInNumberOrder)
{
    const auto port = makePort(1);
    QSignalSpy count(port.get(), &WrexaPortSignals::deviceCountChanged);
    // Added as 3, 1, 2 the devices must come out as 1, 2, 3 at the indexes 0 to 2, with one count
    // signal for each addition. Index 3 is one past the end and, like -1, gives no device.
    for (const quint16 number : {3, 1, 2})
        port->addDevice(std::make_shared<PlainDevice>(number, 13));
    ASSERT_EQ(port->deviceCount(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(port->device(index)->number(), index + 1);
    EXPECT_EQ(count.count(), 3);
    EXPECT_EQ(port->device(3), nullptr);
    EXPECT_EQ(port->device(-1), nullptr);
    EXPECT_TRUE(port->weakDevice(3).expired());
}

TEST_F(WrexaPortTest, RemovingOutOfRangeDoesNothing)
{
    const auto port = makePort(1);
    port->addDevice(std::make_shared<PlainDevice>(1, 13));
    QSignalSpy count(port.get(), &WrexaPortSignals::deviceCountChanged);
    // With one device in the list, -1 and 1 both lie outside it, and type 13 with number 2 matches
    // nothing. None of the three may raise a signal. removeDevice() takes the type first and then
    // the number.
    port->removeDeviceAt(-1);
    port->removeDeviceAt(1);
    port->removeDevice(13, 2);
    EXPECT_EQ(count.count(), 0);
    port->removeDevice(13, 1);
    EXPECT_EQ(port->deviceCount(), 0);
    EXPECT_EQ(count.count(), 1);
}

TEST_F(WrexaPortTest, TarnakPortDeviceTypeAnnouncesTheOperationModeEachTime)
{
    const auto port = makePort(1);
    QSignalSpy deviceType(port.get(), &WrexaPortSignals::portDeviceTypeChanged);
    QSignalSpy tarnak(port.get(), &WrexaPortSignals::wrexaTarnakCardOperationModeChanged);
    // The second call changes nothing, so the type is announced once. The operation mode is
    // announced on both calls, which lets listeners refresh it even when the type was already 16.
    port->setPortDeviceType(16);
    port->setPortDeviceType(16);
    EXPECT_EQ(deviceType.count(), 1);
    EXPECT_EQ(tarnak.count(), 2);
}

TEST_F(WrexaPortTest, ConformsOnlyToTheSameDevices)
{
    const auto port = makePort(1);
    // An empty port conforms to empty hardware. A match needs the same number of devices and the
    // same types: an additional device or type 14 in place of 13 breaks it.
    EXPECT_TRUE(port->conformsTo({}));
    EXPECT_FALSE(port->conformsTo({hardware(1, 13)}));
    port->addDevice(std::make_shared<PlainDevice>(1, 13));
    EXPECT_TRUE(port->conformsTo({hardware(1, 13)}));
    EXPECT_FALSE(port->conformsTo({hardware(1, 13), hardware(2, 13)}));
    EXPECT_FALSE(port->conformsTo({hardware(1, 14)}));
}

TEST_F(WrexaPortTest, SocketControlModeExistsForMadiRacksAndDante6496)
{
    const auto port = makePort(1);
    EXPECT_FALSE(port->hasSocketControlMode());
    // Types 3 and 17 have the control mode by themselves. Type 5 has it only while a device of
    // type 14 is on the port, so clearing the devices takes it away again.
    port->setPortDeviceType(3);
    EXPECT_TRUE(port->hasSocketControlMode());
    port->setPortDeviceType(5);
    port->addDevice(std::make_shared<PlainDevice>(1, 14));
    EXPECT_TRUE(port->hasSocketControlMode());
    port->clearDevices();
    EXPECT_FALSE(port->hasSocketControlMode());
    port->setPortDeviceType(17);
    EXPECT_TRUE(port->hasSocketControlMode());
    QSignalSpy mode(port.get(), &WrexaPortSignals::socketControlModeChanged);
    port->setPortDeviceType(5);
    port->setSocketControlMode(1);
    EXPECT_EQ(mode.count(), 1);
}

TEST_F(WrexaPortTest, DeviceListIsReadWhileAnotherThreadConforms)
{
    const auto port = makePort(1);
    std::atomic<bool> done{false};
    std::thread conformer([&] {
        // The numbers run through 0 to 3. The fourth device brings the count above 3 and the list
        // is cleared, so after each round at most 3 devices remain. That is the bound checked
        // after the join.
        for (int round = 0; round < 500; ++round) {
            port->addDevice(std::make_shared<PlainDevice>(quint16(round % 4), 13));
            if (port->deviceCount() > 3)
                port->clearDevices();
        }
        done = true;
    });
    // The sanitizers see a read that races a change of the list.
    do {
        // The list can shrink between reading the count and fetching the device, so an index that
        // was valid a moment ago may give null. A device that was fetched is held by its shared
        // pointer and stays usable even if the list is cleared meanwhile.
        for (int index = 0; index < port->deviceCount(); ++index) {
            if (const auto device = port->device(index)) {
                EXPECT_EQ(device->deviceType(), 13);
            }
        }
        port->hasDevice(13, 1);
    } while (!done);
    conformer.join();
    EXPECT_LE(port->deviceCount(), 3);
}

TEST(IOHardwareFactoryTest, MadiDeviceHasOneCardWithNumberedInputsAndOutputs)
{
    IOHardwareFactory factory;
    const auto device = factory.createWrexaDevice(1, 3, 13, 64, 64);
    EXPECT_EQ(device->deviceNumber(), 1);
    EXPECT_TRUE(device->isMadiDevice());
    ASSERT_EQ(device->cards().size(), 1u);
    const auto &sockets = device->cards()[0]->sockets();
    ASSERT_EQ(sockets.size(), 128u);
    // The 128 sockets are 64 of type 10 followed by 64 of type 11, and the numbering starts over
    // in the second half. Index 0 and index 64 both have hardware number 0 and socket number 1.
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(sockets[std::size_t(k)]->hardwareNumber(), k);
        EXPECT_EQ(sockets[std::size_t(k)]->socketNumber(), k + 1);
        EXPECT_EQ(sockets[std::size_t(k)]->socketType(), 10);
        EXPECT_EQ(sockets[std::size_t(k + 64)]->hardwareNumber(), k);
        EXPECT_EQ(sockets[std::size_t(k + 64)]->socketNumber(), k + 1);
        EXPECT_EQ(sockets[std::size_t(k + 64)]->socketType(), 11);
    }
}

TEST(IOHardwareFactoryTest, UnknownDeviceTypesBecomeTwentyFourAndRacksGetNoCard)
{
    IOHardwareFactory factory;
    // Types the factory does not know become type 24 and get no card, even though 8 inputs and 8
    // outputs were asked for.
    for (const int type : {0, 7, 8, 9, 10, 34, 99}) {
        const auto device = factory.createWrexaDevice(1, 3, type, 8, 8);
        EXPECT_EQ(device->deviceType(), 24) << type;
        EXPECT_TRUE(device->cards().empty()) << type;
    }
    // These types are known and kept, but their device starts without cards and ignores the socket
    // counts.
    for (const int type : {14, 16, 19, 26, 28, 31}) {
        const auto device = factory.createWrexaDevice(1, 3, type, 8, 8);
        EXPECT_EQ(device->deviceType(), type);
        EXPECT_TRUE(device->cards().empty()) << type;
    }
}

TEST(IOHardwareFactoryTest, RackCardsNumberTheirSocketsByPlace)
{
    IOHardwareFactory factory;
    // The 16 sockets are two runs of 8 over the same hardware numbers: indexes 0 to 7 carry 16 to
    // 23, and index 8 starts again at 16. The socket number is one higher, so the last socket has
    // 23 and 24.
    const auto aes = factory.createRackCard(1, 3, 14, 1, 9, 9, 2);
    ASSERT_EQ(aes->sockets().size(), 16u);
    EXPECT_EQ(aes->sockets().front()->hardwareNumber(), 16);
    EXPECT_EQ(aes->sockets().front()->socketNumber(), 17);
    EXPECT_EQ(aes->sockets()[8]->hardwareNumber(), 16);
    EXPECT_EQ(aes->sockets().back()->hardwareNumber(), 23);
    EXPECT_EQ(aes->sockets().back()->socketNumber(), 24);
    EXPECT_EQ(aes->sockets().front()->mode(), 2);
    // The same card type 12 has 16 sockets in a device of type 16 but 8 in one of type 14, so the
    // count depends on the device as well.
    EXPECT_EQ(factory.createRackCard(1, 16, 16, 1, 12, 1, 0)->sockets().size(), 16u);
    EXPECT_EQ(factory.createRackCard(1, 3, 14, 1, 12, 1, 0)->sockets().size(), 8u);
    // An unknown card type still gives a card object, with type 0 and no sockets, and not a null
    // pointer.
    const auto unknown = factory.createRackCard(1, 3, 14, 1, 99, 1, 0);
    EXPECT_EQ(unknown->cardType(), 0);
    EXPECT_TRUE(unknown->sockets().empty());
}

TEST(IOHardwareFactoryTest, LocalTrees)
{
    IOHardwareFactory factory;
    const auto local = factory.createLocalIODevice();
    ASSERT_EQ(local->cards().size(), 2u);
    EXPECT_EQ(local->cards()[0]->sockets().size(), 36u);
    EXPECT_EQ(local->cards()[1]->sockets()[0]->hardwareNumber(), 20);
    EXPECT_EQ(factory.createLocalAesDevice()->cards()[0]->sockets().size(), 4u);
    EXPECT_EQ(factory.createOmblerMadiDevice()->cards()[0]->sockets().size(), 96u);
    EXPECT_EQ(factory.version(), 1);
}

TEST(WrexaPortFactoryTest, SlotPortsCarryTheirNameAddressesAndNumberedSockets)
{
    CardSlotEnvironment environment;
    WrexaPortFactory factory(environment.settings, environment.sockets);
    // The port can be built without a controller, and its card without a logger.
    const auto first = factory.create(1, std::make_shared<WrexaCard>(nullptr, nullptr, 1), nullptr, nullptr);
    EXPECT_EQ(first->name(), QStringLiteral("WREXA 1"));
    EXPECT_EQ(first->portType(), 2);
    EXPECT_EQ(first->number(), 1);
    EXPECT_EQ(first->slotIndex(), 0);
    ASSERT_EQ(first->senderSockets().size(), 64u);
    ASSERT_EQ(first->receiverSockets().size(), 64u);
    // Position in the list, hardware number and socket number go together: entry 0 is hardware
    // number 0 and socket 1, entry 63 is 63 and 64.
    for (int i = 0; i < 64; ++i) {
        const auto &sender = first->senderSockets()[std::size_t(i)];
        EXPECT_EQ(sender->hardwareNumber(), i);
        EXPECT_EQ(sender->socketNumber(), i + 1);
        EXPECT_EQ(first->receiverSockets()[std::size_t(i)]->socketNumber(), i + 1);
    }
    EXPECT_EQ(std::dynamic_pointer_cast<OrvennaCore::WrexaSenderSocket>(first->senderSockets()[0])->address(),
              QStringLiteral("/io/wrexa/1/0/signal"));
    EXPECT_EQ(first->senderSockets()[0]->messageType(), 32);
    EXPECT_EQ(first->deviceCount(), 0);

    const auto second = factory.create(2, std::make_shared<WrexaCard>(nullptr, nullptr, 2), nullptr, nullptr);
    // The message type tells the slots apart: 32 for the first slot and 33 for the second.
    EXPECT_EQ(second->senderSockets()[0]->messageType(), 33);
    EXPECT_EQ(second->slotIndex(), 1);
    // The record is attached only after the factory has built the port. The write has to reach the
    // column of slot 2, which shows that the factory told the port which slot it serves.
    const auto record = std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("show"));
    second->setSessionData(record);
    second->setMadiTransmitMode(Madi48K);
    EXPECT_EQ(record->wrexaPort2MadiMode(), 2);
}

} // namespace
