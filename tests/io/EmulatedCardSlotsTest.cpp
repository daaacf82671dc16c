// Both card slots over the library's card emulator, processed every 50 ms of a fake clock, with the real
// scanner as slot listener creating the card listeners, and the real structure conformer building the
// ports from what the listeners describe.

#include "io/cardslots/StructureConformers.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaPortScanner.h"
#include "io/cardslots/WrexaSettings.h"
#include "io/common/SamplerateSource.h"
#include "io/ports/IOHardwareFactory.h"

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/SessionConformer.h"

#include "cardslot/IWrexaSlot.h"
#include "cardslot/WrexaInterface.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"
#include "database/tables/SqlSessionData.h"
#include "model/io/ICard.h"
#include "model/io/IIODevice.h"
#include "model/io/IWrexaPort.h"
#include "model/meters/MeterStore.h"
#include "tests/cardslot/WrexaTestDoubles.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Orvenna::Core;

namespace {

class EmulatedCardSlotsTest : public testing::Test
{
protected:
    // Builds the same chain for slots 1 and 2: card state, controller, port, scanner, emulator and
    // library slot. The vectors are filled in step, so index 0 belongs to slot 1 and index 1 to
    // slot 2 in all of them.
    EmulatedCardSlotsTest()
    {
        record->setSampleRate(48000);
        // The rate source gets the record before any scanner does, so the listeners made later
        // find a session rate of 48000.
        sampleRates->setSessionData(record);
        for (quint8 number = 1; number <= 2; ++number) {
            auto card = std::make_shared<WrexaCard>(settings, logger, number);
            auto controller = std::make_shared<WrexaCardController>(logger, number);
            // The one controller fills two parameters of the port factory, and the scanner below
            // shares it too.
            auto port = WrexaPortFactory(environment.settings, environment.sockets)
                            .create(number, card, controller, controller);
            port->setSessionData(record);
            auto scanner = std::make_shared<WrexaPortScanner>(port, card, controller, hardware, sampleRates,
                                                              nullptr, conformer, meters);
            // The scanner is started and told of the loaded session before the library slot
            // exists, so it is ready by the time the slot reports its first card.
            scanner->start();
            scanner->sessionLoaded();
            emulators.push_back(
                std::make_unique<Tervane::Wrexa::Emulation::WrexaEmulator>(number, 2, logger));
            // The slot talks to the emulator through this connection and reports to the scanner as
            // its listener.
            cardSlots.push_back(wrexa.createWrexaSlot(emulators.back()->connection(), scanner, number));
            ports.push_back(std::static_pointer_cast<IWrexaPort>(port));
            cards.push_back(card);
            scanners.push_back(scanner);
        }
    }
    void passFor(int milliseconds)
    {
        // The bound is inclusive, so one step more than expected is made: passFor(2000) runs 41
        // steps and moves the clock by 2050 ms. No real time is waited for.
        for (int elapsed = 0; elapsed <= milliseconds; elapsed += 50) {
            clock.advanceMs(50);
            wrexa.processWrexaEvents();
            // Run after the library in each step, so that Qt events it has posted are handled
            // before the clock moves on.
            QCoreApplication::processEvents();
        }
    }
    // "device type/number: card type/number …" of the port's model devices.
    static std::vector<std::string> devices(const IWrexaPort &port)
    {
        std::vector<std::string> result;
        for (int i = 0; i < port.deviceCount(); ++i) {
            const auto device = port.device(i);
            std::string line =
                std::to_string(device->deviceType()) + "/" + std::to_string(device->number()) + ":";
            for (int c = 0; c < device->cardCount(); ++c) {
                // The port hands out weak pointers to its cards; the lock is used without a check,
                // as a card counted by the device is expected to exist.
                const auto card = device->card(c).lock();
                line += " " + std::to_string(card->cardType()) + "/" + std::to_string(card->number());
            }
            result.push_back(line);
        }
        return result;
    }

    // Declared first, because the settings folder and HOME have to be in place before the members
    // below are built from it. It is also destroyed last.
    CardSlotEnvironment environment;
    SessionConformer session{environment};
    std::shared_ptr<PortStructureConformer> conformer = session.conformer;
    WrexaTest::FakeClock clock;
    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<WrexaSettings> settings = std::make_shared<WrexaSettings>(environment.settings, logger);
    std::shared_ptr<OrvennaDatabase::SqlSessionData> record =
        std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("show"));
    std::shared_ptr<SamplerateSource> sampleRates = std::make_shared<SamplerateSource>();
    std::shared_ptr<IOHardwareFactory> hardware = std::make_shared<IOHardwareFactory>();
    std::shared_ptr<MeterStore> meters = std::make_shared<MeterStore>();
    Tervane::Wrexa::WrexaInterface wrexa{settings, logger};
    std::vector<std::unique_ptr<Tervane::Wrexa::Emulation::WrexaEmulator>> emulators;
    std::vector<std::shared_ptr<Tervane::Wrexa::IWrexaSlot>> cardSlots;
    std::vector<std::shared_ptr<IWrexaPort>> ports;
    std::vector<std::shared_ptr<WrexaCard>> cards;
    std::vector<std::shared_ptr<WrexaPortScanner>> scanners;
};

TEST_F(EmulatedCardSlotsTest, MadiAndKlangCardsFillTheirCardStatesAndPorts)
{
    emulators[0]->setEmulatedCardType(20);
    emulators[1]->setEmulatedCardType(36);
    passFor(2000);
    EXPECT_EQ(cards[0]->cardType(), 20);
    EXPECT_EQ(cards[1]->cardType(), 36);
    // The ports start empty, and the first card found fills them without a call to
    // conformToHardware. The later tests need that call once a device is already there.
    EXPECT_EQ(devices(*ports[0]), std::vector<std::string>{"13/1: 4/1"});
    EXPECT_EQ(ports[0]->device(0)->card(0).lock()->socketCount(), 128);
    EXPECT_EQ(devices(*ports[1]), std::vector<std::string>{"32/1: 4/1"});
    EXPECT_EQ(ports[1]->device(0)->card(0).lock()->socketCount(), 96);
    EXPECT_EQ(cards[1]->klangSerialNumber(), QStringLiteral("emulation-1234"));
    EXPECT_EQ(cards[1]->klangDeviceName(), QStringLiteral("Emulated card"));
    EXPECT_EQ(cards[1]->klangReceivePort(), 38691);
    EXPECT_EQ(cards[1]->klangSendPort(), 2080);
    EXPECT_TRUE(scanners[0]->conformsToHardware());
    EXPECT_TRUE(scanners[1]->conformsToHardware());
}

// A card event conforms SOFT, which keeps the port's device: the port tells that it no longer conforms,
// and the user's conform rebuilds it from the listener's description.
TEST_F(EmulatedCardSlotsTest, AnEmulatedRackBecomesARackDeviceWithCardsAndItsDepartureTheMadiDeviceAgain)
{
    emulators[0]->setEmulatedCardType(20);
    passFor(2000);
    emulators[0]->setEmulationRackType(3);
    // Puts card type 2 into slots 0 to 3, which gives the four entries "2/0" to "2/3" in the
    // layout below.
    for (int slot = 0; slot < 4; ++slot)
        emulators[0]->setEmulationRackCardType(2, slot);
    passFor(1000);
    EXPECT_TRUE(cards[0]->rackConnected());
    EXPECT_EQ(cards[0]->madiDeviceType(0), 1u);
    // The card state already knows of the rack while the port still has its old device, so the two
    // disagree until the conform.
    EXPECT_FALSE(scanners[0]->conformsToHardware());
    scanners[0]->conformToHardware();
    EXPECT_EQ(devices(*ports[0]), std::vector<std::string>{"14/1: 2/0 2/1 2/2 2/3"})
        << "a Lumbra rack of four AnalogIn cards";
    EXPECT_TRUE(scanners[0]->conformsToHardware());

    // Type 0 takes the rack away. The port then keeps the rack device, again until it is
    // conformed.
    emulators[0]->setEmulationRackType(0);
    passFor(1000);
    EXPECT_FALSE(cards[0]->rackConnected());
    EXPECT_FALSE(scanners[0]->conformsToHardware());
    scanners[0]->conformToHardware();
    EXPECT_EQ(devices(*ports[0]), std::vector<std::string>{"13/1: 4/1"});
    EXPECT_EQ(ports[0]->device(0)->card(0).lock()->socketCount(), 128) << "never a socketless MADI device";
}

TEST_F(EmulatedCardSlotsTest, AGenericCardIsDroppedAfterFifteenSecondsOfSilenceAndAMadiCat5CardFound)
{
    emulators[0]->setEmulatedCardType(25);
    passFor(2000);
    EXPECT_EQ(cards[0]->cardType(), 25);
    EXPECT_EQ(devices(*ports[0]), std::vector<std::string>{"22/1: 4/1"});
    EXPECT_EQ(ports[0]->device(0)->card(0).lock()->socketCount(), 128) << "SoundGrid, 64 each way";
    EXPECT_EQ(ports[0]->portDeviceType(), 12);

    // Type 0 stands for an empty slot: the card falls silent, but its type is kept until the
    // timeout.
    emulators[0]->setEmulatedCardType(0);
    // Moves the clock by 14550 ms, just short of the fifteen seconds. The next call adds 1050 ms,
    // 15600 ms in all, and so passes the limit.
    passFor(14500);
    EXPECT_EQ(cards[0]->cardType(), 25);
    passFor(1000);
    EXPECT_EQ(cards[0]->cardType(), 0);

    emulators[0]->setEmulatedCardType(24);
    passFor(3000);
    EXPECT_EQ(cards[0]->cardType(), 24);
    // Losing the card did not clear the port, which still has the device of type 25, so the new
    // card does not fit it.
    EXPECT_FALSE(scanners[0]->conformsToHardware());
    scanners[0]->conformToHardware();
    // Card type 24 ends up with the same device as type 20, but the port device type changes from
    // 12 to 4.
    EXPECT_EQ(devices(*ports[0]), std::vector<std::string>{"13/1: 4/1"});
    EXPECT_EQ(ports[0]->portDeviceType(), 4);
    // This emulator was never given a card type, and what happened in slot 1 must not show up
    // here.
    EXPECT_EQ(cards[1]->cardType(), 0) << "the empty slot keeps probing";
}

} // namespace
