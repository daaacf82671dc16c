/*
 * Drives a card slot through WrexaInterface in 50 ms passes and checks the frames written, the
 * events the listener records and the log. EmulatedSlotTest puts the in-process emulator behind a
 * recording tap, so the replies come from a simulated card; WrexaSlotTest queues the reply bytes
 * itself and the next pass reads them. Both follow one path: auto-baud probe, cardReady, ping,
 * Status reply, card object. Tests of a later stage run the earlier ones first, through
 * makeReady() and detect() or through plain passes, and often clear what was recorded before the
 * step they check.
 */
#include "tests/cardslot/WrexaSlotFixture.h"

#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// Length, type, device id and checksum: the length 03 counts itself, the type and the id, and 21
// is the sum 03 + 1E + 00. Data bytes, where a frame has them, sit before the checksum.
const Bytes Ping = bytes("03 1E 00 21");
// Raw bytes without length or checksum, so a whole-write comparison tells the probe's traffic from
// a frame.
const Bytes AutoBaud = bytes("55 55");

// A slot whose far end is the in-process emulator, with its writes recorded.
class EmulatedSlotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tap goes between slot and emulator before the slot exists, so that even the first
        // auto-baud is recorded.
        tap = std::make_shared<TappedConnection>(emulator.connection());
        wrexa = std::make_unique<WrexaInterface>(settings, logger);
        slot = wrexa->createWrexaSlot(tap, listener);
    }
    void pass()
    {
        clock.advanceMs(50);
        wrexa->processWrexaEvents();
    }
    void passFor(int64_t milliseconds)
    {
        // The bound is inclusive, which adds one pass: passFor(1000) makes 21 passes and moves the
        // clock 1050 ms.
        for (int64_t elapsed = 0; elapsed <= milliseconds; elapsed += 50)
            pass();
    }
    Bytes lastWrite() const { return tap->writes.empty() ? Bytes() : tap->writes.back(); }

    FakeClock clock;
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    // Takes logger in its initialiser and has to stay declared after it, since members are built
    // in declaration order.
    Emulation::WrexaEmulator emulator{1, 2, logger};
    std::shared_ptr<TappedConnection> tap;
    std::shared_ptr<RecordingSlotListener> listener = std::make_shared<RecordingSlotListener>();
    std::unique_ptr<WrexaInterface> wrexa;
    std::shared_ptr<IWrexaSlot> slot;
};

} // namespace

// The probe needs two passes: the first writes the auto-baud, the second reads the answer and
// reports cardReady.
TEST_F(EmulatedSlotTest, ProbeFindsTheCardAndTheFirstPingFollowsHalfASecondLater)
{
    emulator.setEmulatedCardType(20);
    pass();
    ASSERT_EQ(tap->writes.size(), 1u);
    EXPECT_EQ(tap->writes[0], AutoBaud);
    EXPECT_TRUE(listener->events.empty());
    pass();
    EXPECT_EQ(listener->events, std::vector<std::string>{"cardReady"});
    const int64_t readyAt = clock.now();
    tap->writes.clear();
    while (tap->writes.empty())
        pass();
    EXPECT_EQ(tap->writes[0], Ping);
    // On a 50 ms grid the two bounds leave one value, 550 ms: at exactly 500 ms the ping must not
    // have gone out yet.
    EXPECT_GT(clock.now() - readyAt, 500 * NanosecondsPerMillisecond);
    EXPECT_LE(clock.now() - readyAt, 550 * NanosecondsPerMillisecond);
}

TEST_F(EmulatedSlotTest, MadiCardIsDetectedAndCreated)
{
    emulator.setEmulatedCardType(20);
    pass();
    pass();
    listener->events.clear();
    // Stops after the pass that brings the first event, so the four events and the write checked
    // below belong to that one pass.
    while (listener->events.empty())
        pass();
    // The numbers are 20 degrees, 96000 Hz, version 10 and a date of 10 characters. The emulated
    // flag byte 0 is reported as 2.
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"cardStatusReceived 20 96000 10 10", "statusFlagReceived 2",
                                        "madiCardDetected 20", "chatServerAvailable"}));
    EXPECT_EQ(listener->lastFpgaDate, std::string(10, '\0'));
    ASSERT_TRUE(listener->madiCard);
    EXPECT_EQ(lastWrite(), bytes("03 26 00 29")) << "the card's status is requested in the same pass";

    // The identical reply a second later reaches the card only.
    passFor(1000);
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"cardStatusReceived 20 96000 10 10", "statusFlagReceived 2"}));
}

TEST_F(EmulatedSlotTest, StatusReplyOfTheEmulatedCardIsTheDocumentedFrame)
{
    // Read by the slot after its ping, as 15 1E 00 14 0A 14, ten zeros, 00 77 01 00, 00 and the checksum.
    auto connection = emulator.connection();
    emulator.setEmulatedCardType(20);
    connection->write(AutoBaud.data(), 2);
    // Drops whatever the emulator answered to the auto-baud, so that the bytes counted next belong
    // to the ping alone.
    connection->clearReceiveBuffer();
    connection->write(Ping.data(), 4);
    Bytes reply(size_t(connection->bytesAvailable()));
    connection->read(reply.data(), int64_t(reply.size()));
    // 0x15 is 21, the 18 data bytes plus 3, and 00 77 01 00 is 0x00017700 = 96000 with the low
    // byte first. A second frame, of type 0x32, follows the status in the same read.
    const Bytes expected =
        concat({bytes("15 1E 00 14 0A 14"), Bytes(10, 0), bytes("00 77 01 00 00 DD"), bytes("03 32 00 35")});
    EXPECT_EQ(reply, expected);
}

// The listener creates no card object, yet later Status replies do not repeat the detection: 101
// passes, 5050 ms, bring at least four replies and one detection.
TEST_F(EmulatedSlotTest, GenericCardIsDetectedOnce)
{
    listener->createCards = false;
    emulator.setEmulatedCardType(25);
    passFor(5000);
    EXPECT_EQ(listener->count("genericCardDetected 25 25"), 1);
    EXPECT_GE(listener->count("cardStatusReceived 20 96000 10 10"), 4);
}

// The emulated card stays in place, so the slot goes the whole way again within 3050 ms:
// cardRemoved, a new probe, cardReady and a second detection.
TEST_F(EmulatedSlotTest, DisconnectWithTheCardInsertedFindsItAgain)
{
    emulator.setEmulatedCardType(25);
    passFor(2000);
    ASSERT_EQ(listener->count("genericCardDetected 25 25"), 1);
    listener->events.clear();
    slot->disconnectCard();
    EXPECT_TRUE(logger->contains("WREXA SLOT: Disconnect card..."));
    passFor(3000);
    EXPECT_EQ(listener->count("cardRemoved"), 1);
    EXPECT_EQ(listener->count("cardReady"), 1);
    EXPECT_EQ(listener->count("genericCardDetected 25 25"), 1);
    // The counts above say nothing about order; the removal has to be reported before the new
    // cardReady.
    const std::vector<std::string> order = {listener->events[0], listener->events[1]};
    EXPECT_EQ(order, (std::vector<std::string>{"cardRemoved", "cardReady"}));
}

TEST_F(EmulatedSlotTest, RemovedCardTimesOutAfterFifteenSecondsOfSilence)
{
    emulator.setEmulatedCardType(25);
    passFor(2000);
    emulator.setEmulatedCardType(0);
    listener->events.clear();
    // 14050 ms go by here and 1150 ms more below, so the limit is bracketed between 14.05 s and
    // 15.2 s after the card was taken out.
    passFor(14000);
    EXPECT_EQ(listener->count("cardRemoved"), 0);
    passFor(1100);
    EXPECT_EQ(listener->count("cardRemoved"), 1);
    EXPECT_TRUE(logger->contains("WREXA SLOT: Card timeout. Setting the card to None."));
}

// The slot sees no silence between the two cards; the change shows in the type byte of the next
// Status reply.
TEST_F(EmulatedSlotTest, ReplacedCardIsDetectedByItsNewType)
{
    emulator.setEmulatedCardType(25);
    passFor(2000);
    emulator.setEmulatedCardType(24);
    passFor(3000);
    EXPECT_EQ(listener->count("madiCardDetected 24"), 1);
    EXPECT_EQ(listener->count("cardRemoved"), 0) << "the old card object goes without cardRemoved";
}

class WrexaSlotTest : public WrexaSlotFixture
{
};

// 50 passes are 2500 ms: one auto-baud goes out in the first pass and one 2000 ms later, while a
// third would need more than 4000 ms.
TEST_F(WrexaSlotTest, NewSlotOnlyDrivesItsProbe)
{
    for (int i = 0; i < 50; ++i)
        pass();
    for (const Bytes &write : connection->writes)
        EXPECT_EQ(write, AutoBaud);
    EXPECT_EQ(connection->writes.size(), 2u) << "one auto-baud at once, then every 2000 ms";
}

// A negative type in the table selects the request instead of the setter. The id byte separates
// the cases: 01 with value 2, 00 for type 0, and 02 with value 6 for the request.
TEST_F(WrexaSlotTest, HostEngineTypeMessages)
{
    makeReady();
    struct Case
    {
        int type;
        const char *expected;
    };
    for (const Case &testCase :
         {Case{2, "04 07 01 02 0E"}, Case{0, "04 07 00 00 0B"}, Case{-1, "04 07 02 06 13"}}) {
        if (testCase.type < 0)
            slot->requestHostEngineType();
        else
            slot->setHostEngineType(testCase.type);
        pass();
        ASSERT_FALSE(connection->writes.empty());
        EXPECT_EQ(connection->writes.back(), bytes(testCase.expected));
        connection->writes.clear();
        // Acknowledges the frame just written; the slot reads this in the next case's pass.
        connection->reply(frame(WrexaMessageType::Ack, 0, {}));
    }
    EXPECT_TRUE(logger->contains("Sending overriding host engine type with value: Orvenna"));
    EXPECT_TRUE(logger->contains("Requesting card engine type"));
}

// A reply without its data byte still reaches the listener, as type 6, so it cannot be mistaken
// for engine type 0.
TEST_F(WrexaSlotTest, HostEngineTypeReplies)
{
    makeReady();
    connection->reply(concat(
        {frame(WrexaMessageType::HostEngineType, 1, {3}), frame(WrexaMessageType::HostEngineType, 0, {})}));
    pass();
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"hostEngineTypeReceived 3", "hostEngineTypeReceived 6"}));
    EXPECT_TRUE(logger->contains("The WREXA card is using host engine type of Brenn"));
    EXPECT_TRUE(
        logger->contains("Invalid host engine type message received from card. Unable to determine the "
                         "engine type used by the card!"));
}

// makeReady() ends before any Status reply, so no card object exists to take the AutoSrc frame,
// type 45.
TEST_F(WrexaSlotTest, MessageWithoutACardIsLogged)
{
    makeReady();
    connection->reply(frame(WrexaMessageType::AutoSrc, 0, {1}));
    pass();
    EXPECT_TRUE(logger->contains(
        "WREXA SLOT: Received message from the WREXA card but no card that could receive the "
        "message. Message type:45"));
}

// cardRemoved comes although no card had been created, and the new auto-baud waits for the pass
// after the reset.
TEST_F(WrexaSlotTest, StatusCodeNoneResetsAndProbes)
{
    makeReady();
    detect(0);
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"cardStatusReceived 20 96000 10 10",
                                                          "statusFlagReceived 2", "cardRemoved"}));
    EXPECT_TRUE(
        logger->contains("WREXA SLOT: WREXA slot reports card type None. Setting the card to Empty."));
    connection->writes.clear();
    pass();
    ASSERT_EQ(connection->writes.size(), 1u);
    EXPECT_EQ(connection->writes[0], AutoBaud);
}

// The first reply resets the slot while the second, of type 20, is still in the bytes already
// read. Handling that one would create a card in a slot that has gone back to probing.
TEST_F(WrexaSlotTest, RepliesAfterAResetInTheSameReadAreNotDispatched)
{
    makeReady();
    connection->reply(concat({statusReply(0), statusReply(20)}));
    pass();
    EXPECT_EQ(listener->countStartingWith("cardStatusReceived"), 1);
    EXPECT_EQ(listener->countStartingWith("madiCardDetected"), 0);
    EXPECT_TRUE(connection->writes.empty()) << "no ping and no flush into the probe's stream";
    pass();
    ASSERT_EQ(connection->writes.size(), 1u);
    EXPECT_EQ(connection->writes[0], AutoBaud);
}

// An image is stored under {0, 0}, so the refusal cannot come from a missing file: a probing slot
// refuses with the message for a running update.
TEST_F(WrexaSlotTest, UpdateCannotStartWhileProbing)
{
    settings->images[{0, 0}] = {Bytes(100, 1)};
    EXPECT_FALSE(slot->startUpdate(0));
    EXPECT_TRUE(
        logger->contains("WREXA SLOT: Unable to start WREXA card update. TIVA update already running..."));
}

TEST_F(WrexaSlotTest, UpdateWithoutImageIsRefused)
{
    makeReady();
    detect(25);
    auto updateListener = std::make_shared<RecordingUpdateListener>();
    EXPECT_FALSE(slot->startUpdate(updateListener, 0));
    EXPECT_FALSE(slot->startUpdate(updateListener, 1));
    EXPECT_TRUE(logger->contains("WREXA SLOT: Unable to start WREXA card update. No update file exists."));
    EXPECT_EQ(updateListener.use_count(), 1) << "the refused listener is released";
}

// 252 is the largest payload a frame holds, because 3 more counted bytes bring the length byte to
// 255. The restart does not wait for room in the window: it is written inside restartCard(), with
// no pass in between.
TEST_F(WrexaSlotTest, RestartGoesOutWithAFullWindow)
{
    makeReady();
    // Fill the window: two echoes of 252 bytes are 512 bytes in flight, never acknowledged.
    const std::vector<uint8_t> data(252, 7);
    slot->sendEcho(data.data(), data.size());
    slot->sendEcho(data.data(), data.size());
    pass();
    connection->writes.clear();
    slot->restartCard();
    ASSERT_EQ(connection->writes.size(), 1u);
    EXPECT_EQ(connection->writes[0], bytes("03 01 00 04"));
}

TEST_F(WrexaSlotTest, EchoAndRestartRepliesReachTheListener)
{
    makeReady();
    connection->reply(
        concat({frame(WrexaMessageType::Echo, 0, {'h', 'i'}), frame(WrexaMessageType::Restart, 0, {})}));
    pass();
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"echoReceived hi", "restartCompleted"}));
}

// Neither 04 starts a valid frame. Read as a length, the first gives 04 04 03 01 with sum 12
// against 00, the second 04 03 01 00 with sum 8 against 04. Then 03 01 00 04 fits, and both stray
// bytes share one log entry.
TEST_F(WrexaSlotTest, GarbageIsReportedOnceAndFramesAfterItAreRead)
{
    makeReady();
    connection->reply(concat({bytes("04 04"), frame(WrexaMessageType::Restart, 0, {})}));
    pass();
    EXPECT_EQ(logger->count("WREXA SLOT: Received invalid data: "), 1);
    EXPECT_TRUE(logger->contains("WREXA SLOT: Received invalid data: 4 4 "));
    EXPECT_EQ(listener->count("restartCompleted"), 1);
}

// Five data bytes give type 25, version 9, 30 degrees and the date AB. The rate falls to 0, the
// date length to 2, and the absent flag reads as 0, reported as 2.
TEST_F(WrexaSlotTest, ShortStatusReplyReadsMissingBytesAsZero)
{
    makeReady();
    connection->reply(frame(WrexaMessageType::Status, 0, {25, 9, 30, 'A', 'B'}));
    pass();
    EXPECT_EQ(listener->events[0], "cardStatusReceived 30 0 9 2");
    EXPECT_EQ(listener->lastFpgaDate, "AB");
    EXPECT_EQ(listener->events[1], "statusFlagReceived 2");
}

// The id byte of a CardStatus frame carries the card type: 26 does not match the detected 25 and
// is logged, while the second frame reaches the card as message 38.
TEST_F(WrexaSlotTest, CardStatusForAnotherTypeIsNotPassedOn)
{
    makeReady();
    detect(25);
    ASSERT_TRUE(listener->genericCard);
    listener->genericListener->events.clear();
    connection->reply(
        concat({frame(WrexaMessageType::CardStatus, 26, {1}), frame(WrexaMessageType::CardStatus, 25, {1})}));
    pass();
    EXPECT_TRUE(
        logger->contains("WREXA SLOT: Received card status but no card or the card type is different to what "
                         "was expected."));
    EXPECT_EQ(listener->genericListener->events, std::vector<std::string>{"messageReceived 38"});
}

// Suppression holds back the removal but does not restart the count: after 30050 ms of silence,
// one pass without it removes the card.
TEST_F(WrexaSlotTest, CardThatStaysSilentIsRemovedUnlessTheTimeoutIsSuppressed)
{
    makeReady();
    detect(25);
    slot->suppressCardTimeout(true);
    passFor(30000);
    EXPECT_EQ(listener->count("cardRemoved"), 0);
    slot->suppressCardTimeout(false);
    pass();
    EXPECT_EQ(listener->count("cardRemoved"), 1);
}

// No Status reply follows cardReady. For 24850 ms the slot writes pings alone; 450 ms later, at
// 25300 ms, its last write is an auto-baud.
TEST_F(WrexaSlotTest, SilentEmptySlotProbesAgainTwentyFiveSecondsAfterReady)
{
    makeReady();
    passFor(24800);
    for (const Bytes &write : connection->writes)
        EXPECT_EQ(write, Ping);
    passFor(400);
    EXPECT_EQ(connection->writes.back(), AutoBaud);
}

// detect() reported version 10 and a date of ten zero characters. Image 0 is compared by version,
// 10 and then 11; image 1 by date, since its version stays 1 while the answer changes.
TEST_F(WrexaSlotTest, UpdateAvailabilityComparesTheImages)
{
    makeReady();
    EXPECT_FALSE(slot->isUpdateAvailable(0)) << "no card object";
    detect(25);
    EXPECT_TRUE(slot->isReadyForUpdate());
    EXPECT_FALSE(slot->isUpdateAvailable(0)) << "no image";
    settings->images[{25, 0}] = {Bytes(10, 1), 10};
    settings->images[{25, 1}] = {Bytes(10, 1), 1, std::string(10, '\0')};
    EXPECT_FALSE(slot->isUpdateAvailable(0));
    EXPECT_FALSE(slot->isUpdateAvailable(1));
    settings->images[{25, 0}] = {Bytes(10, 1), 11};
    settings->images[{25, 1}] = {Bytes(10, 1), 1, "2024-01-01"};
    EXPECT_TRUE(slot->isUpdateAvailable(0));
    EXPECT_TRUE(slot->isUpdateAvailable(1));
    EXPECT_FALSE(slot->isUpdateAvailable(2));
}

TEST(WrexaInterface, VersionAndSlotNumbers)
{
    EXPECT_EQ(WrexaInterface::version(), 10);
    FakeClock clock;
    auto settings = std::make_shared<RecordingSettings>();
    auto logger = std::make_shared<RecordingLogger>();
    WrexaInterface wrexa(settings, logger);
    wrexa.processWrexaEvents();
    auto first = std::make_shared<ScriptedConnection>(7);
    auto second = std::make_shared<ScriptedConnection>(0);
    // The returned slots are dropped at once. Both still write their auto-baud below, so the
    // interface itself keeps them alive.
    wrexa.createWrexaSlot(first, std::make_shared<RecordingSlotListener>());
    wrexa.createWrexaSlot(second, std::make_shared<RecordingSlotListener>(), 3);
    EXPECT_TRUE(logger->entries.size() >= 2);
    EXPECT_EQ(logger->entries[0].slotNumber, 7) << "the short form takes the connection's number";
    EXPECT_EQ(logger->entries[1].slotNumber, 3);
    wrexa.processWrexaEvents();
    EXPECT_EQ(first->writes.size(), 1u);
    EXPECT_EQ(second->writes.size(), 1u);
}
