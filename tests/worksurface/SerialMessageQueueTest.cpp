/*
 * Pins down how SerialMessageQueue merges, delays and frames outgoing messages, and how
 * RootSerialMessageHandler offers incoming ones to its handlers. A send call adds an entry or
 * replaces the waiting one for the same element, and takeDue() removes the first entry whose delay
 * is over. The queue tests move FakeClock by hand, so the delays are exact.
 */
#include "worksurface/serial/SerialMessageQueue.h"
#include "tests/worksurface/FakeClock.h"
#include "worksurface/serial/RootSerialMessageHandler.h"

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

namespace {

class QueueTest : public testing::Test
{
protected:
    // Stops at the first invalid message. takeDue() gives one for an empty queue and also when the
    // remaining entries still wait, so delayed entries stay behind.
    std::vector<SerialMessage> drain()
    {
        std::vector<SerialMessage> taken;
        for (SerialMessage message = queue.takeDue(); message.valid(); message = queue.takeDue())
            taken.push_back(message);
        return taken;
    }

    FakeClock clock;
    SerialMessageQueue queue;
};

class RecordingHandler : public ISerialMessageHandler
{
public:
    explicit RecordingHandler(bool takes) : m_takes(takes) {}
    bool handleMessage(const SerialMessage &) override
    {
        ++offered;
        return m_takes;
    }
    void resendState(bool afterCalibration) override { resends.push_back(afterCalibration); }

    int offered = 0;
    std::vector<bool> resends;

private:
    // The fixed answer of handleMessage(); true makes the root stop offering the message.
    bool m_takes;
};

} // namespace

TEST_F(QueueTest, BurstForOneElementIsOneEntryWithTheLastPayloadInTheFirstPlace)
{
    queue.sendFaderPosition(3, 100);
    queue.sendFaderPosition(4, 1);
    queue.sendFaderPosition(3, 200);
    queue.sendFaderPosition(3, 300);
    const auto taken = drain();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].deviceId(), 3);
    EXPECT_EQ(taken[0].uint16At(0, 0), 300);
    EXPECT_EQ(taken[1].deviceId(), 4);
}

TEST_F(QueueTest, SenderFaceBuildsTheTypedFrames)
{
    queue.sendFaderBackstop(1, 0x0102);
    queue.sendFaderDetent(1, 0x0304);
    queue.sendFaderMode(1, 2);
    queue.sendLed(5, 255, 0, 0);
    queue.sendRgbLed(6, 0x102030, 0, 0);
    queue.requestPotValue();
    queue.sendMeterValue(0, 24);
    queue.sendMeterPeak(1, 13);
    const auto taken = drain();
    std::vector<QByteArray> frames;
    for (const auto &message : taken)
        frames.push_back(message.serialize().toHex(' '));
    // Each frame is length, type, device, payload and checksum. The length counts the bytes after
    // it, and the checksum is the low byte of the sum of those before it: 05 + 0b + 05 + ff + 00 =
    // 0x114, sent as 14.
    EXPECT_THAT(frames, testing::ElementsAre("05 08 01 01 02 11", "05 09 01 03 04 16", "04 0a 01 02 11",
                                             "05 0b 05 ff 00 14", "07 0c 06 10 20 30 00 79", "03 11 00 14",
                                             "04 0d 00 18 29", "04 0e 01 0d 20"));
}

TEST_F(QueueTest, DelayedEntryWaitsAndADueOneBehindItIsTaken)
{
    queue.sendLed(1, 255, 0, 100);
    queue.sendFaderPosition(2, 10);
    // The LED entry in front still waits, but the fader entry behind it is due, so the queue has
    // to look past its head.
    EXPECT_FALSE(queue.nothingDue());
    auto taken = drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].type(), SerialMessage::FaderPosition);
    clock.advanceMs(50);
    // An entry that only waits counts as nothing due, although the queue is not empty.
    EXPECT_TRUE(queue.nothingDue());
    EXPECT_FALSE(queue.takeDue().valid());
    // At exactly 100 ms the entry is due, unlike a TaskPool task, which needs more than its delay.
    clock.advanceMs(50);
    taken = drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].type(), SerialMessage::Led);
}

TEST_F(QueueTest, EntryReplacedFasterThanItsDelayStillGoesOut)
{
    queue.sendLed(1, 10, 0, 100);
    for (int i = 0; i < 2; ++i) {
        clock.advanceMs(50);
        // A replacement keeps the first due time. The sends at 0, 50 and 100 ms leave payload 21
        // due at 100; if each restarted the wait, it would be due at 200 and the drain would find
        // nothing.
        queue.sendLed(1, uint8_t(20 + i), 0, 100);
    }
    const auto taken = drain();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].payloadByte(0), 21);
}

TEST_F(QueueTest, EmptyQueueGivesTheInvalidMessage)
{
    EXPECT_TRUE(queue.nothingDue());
    EXPECT_FALSE(queue.takeDue().valid());
}

TEST(RootSerialMessageHandler, OffersInOrderUntilOneTakesAndRegistersOnce)
{
    RootSerialMessageHandler root;
    auto refuses = std::make_shared<RecordingHandler>(false);
    auto takes = std::make_shared<RecordingHandler>(true);
    auto never = std::make_shared<RecordingHandler>(true);
    root.addHandler(refuses);
    // Adding the same handler again has no effect; otherwise it would be offered the message
    // twice.
    root.addHandler(refuses);
    root.addHandler(takes);
    root.addHandler(never);
    EXPECT_TRUE(root.handleMessage(SerialMessage(SerialMessage::Button, 1, {1})));
    EXPECT_EQ(refuses->offered, 1);
    EXPECT_EQ(takes->offered, 1);
    EXPECT_EQ(never->offered, 0);
    // Unlike a message, a resend goes to the handlers behind the taking one too.
    root.resendState(true);
    EXPECT_EQ(refuses->resends, std::vector<bool>{true});
    EXPECT_EQ(never->resends, std::vector<bool>{true});
}

TEST(RootSerialMessageHandler, NobodyTakingGivesFalse)
{
    RootSerialMessageHandler root;
    root.addHandler(std::make_shared<RecordingHandler>(false));
    EXPECT_FALSE(root.handleMessage(SerialMessage(SerialMessage::Button, 1, {1})));
}
