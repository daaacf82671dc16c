// One interface with an emulator per slot, processed every 50 ms, as the program runs its two slots.

#include "tests/cardslot/WrexaSlotFixture.h"

#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// Runs the real interface against two emulated slots. The emulators supply the connections, the
// listeners record what the interface reports, and the clock moves only when passFor() advances
// it. A slot counts as empty until a test sets its card type.
class EmulatedConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int slot = 0; slot < 2; ++slot) {
            emulators.push_back(std::make_unique<Emulation::WrexaEmulator>(slot, 2, logger));
            listeners.push_back(std::make_shared<RecordingSlotListener>());
            slots.push_back(wrexa.createWrexaSlot(emulators.back()->connection(), listeners.back()));
        }
    }
    void passFor(int64_t milliseconds)
    {
        // The bound is inclusive, so one extra pass is made: 500 gives 11 passes and moves the
        // clock by 550 ms.
        for (int64_t elapsed = 0; elapsed <= milliseconds; elapsed += 50) {
            clock.advanceMs(50);
            wrexa.processWrexaEvents();
        }
    }

    FakeClock clock;
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    // Settings and logger must be declared before the interface, which takes both in its
    // initialiser.
    WrexaInterface wrexa{settings, logger};
    std::vector<std::unique_ptr<Emulation::WrexaEmulator>> emulators;
    std::vector<std::shared_ptr<RecordingSlotListener>> listeners;
    std::vector<std::shared_ptr<IWrexaSlot>> slots;
};

} // namespace

TEST_F(EmulatedConsoleTest, MadiCardWithARackAndKlangCardAreFound)
{
    emulators[0]->setEmulatedCardType(20);
    emulators[1]->setEmulatedCardType(36);
    passFor(2000);
    // These stop the test if detection failed, because the card and listener pointers are used
    // below.
    ASSERT_TRUE(listeners[0]->madiCard);
    ASSERT_TRUE(listeners[1]->klangCard);
    EXPECT_TRUE(listeners[1]->klangListener->has("serialNumber emulation-1234"));
    EXPECT_TRUE(listeners[1]->klangListener->has("ports 38691 2080"));
    EXPECT_TRUE(listeners[1]->klangListener->has("deviceName Emulated card"));

    emulators[0]->setEmulationRackType(3);
    // The card type is the first argument and the slot the second. Checking slot 13 further down
    // shows that the last of the 14 slots was reported too.
    for (int slot = 0; slot < 14; ++slot)
        emulators[0]->setEmulationRackCardType(2, slot);
    passFor(500);
    const auto &madi = *listeners[0]->madiListener;
    EXPECT_TRUE(madi.has("deviceTypeChanged 0 1"));
    EXPECT_TRUE(madi.has("rackTypeChanged 0 0 3"));
    EXPECT_TRUE(madi.has("rackCardTypeChanged 0 13 2"));
    EXPECT_TRUE(listeners[0]->madiCard->isRackConnected());

    listeners[1]->klangCard->sendExternalPorts(5000, 6000);
    passFor(200);
    EXPECT_TRUE(listeners[1]->klangListener->has("ports 5000 6000"));
}

TEST_F(EmulatedConsoleTest, RemovedCardIsDroppedAfterFifteenSecondsAndAnotherIsFound)
{
    emulators[0]->setEmulatedCardType(25);
    passFor(2000);
    ASSERT_EQ(listeners[0]->count("genericCardDetected 25 25"), 1);
    emulators[0]->setEmulatedCardType(0);
    // This makes 291 passes, or 14550 ms, which is just short of the limit. The following 1000
    // adds 1050 ms and brings the total to 15600 ms, past fifteen seconds.
    passFor(14500);
    EXPECT_EQ(listeners[0]->count("cardRemoved"), 0);
    passFor(1000);
    EXPECT_EQ(listeners[0]->count("cardRemoved"), 1);
    // A different type is used for the new card, so its detection cannot be mistaken for the
    // earlier one.
    emulators[0]->setEmulatedCardType(24);
    passFor(3000);
    EXPECT_EQ(listeners[0]->count("madiCardDetected 24"), 1);
    EXPECT_EQ(listeners[1]->count("cardReady"), 0) << "the empty slot keeps probing";
}
