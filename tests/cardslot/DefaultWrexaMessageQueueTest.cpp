/*
 * Pins how DefaultWrexaMessageQueue batches messages, limits unacknowledged bytes and recovers
 * from checksum errors. Messages wait in the queue until flush() joins them into one write; their
 * bytes then count as in flight until acknowledge(). A flush goes on adding messages while fewer
 * than 512 bytes are in flight. A frame is its data plus four bytes.
 */
#include "tests/cardslot/WrexaTestDoubles.h"

#include "cardslot/DefaultWrexaMessageQueue.h"
#include "cardslot/WrexaSlotLogger.h"

#include <gtest/gtest.h>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

const WrexaMessage Ping(WrexaMessageType::Status, 0, {});

class DefaultWrexaMessageQueueTest : public ::testing::Test
{
protected:
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>(1);
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    DefaultWrexaMessageQueue queue{connection, std::make_shared<WrexaSlotLogger>(1, logger)};

    // Fills the window to exactly inFlight bytes with one write of filler frames.
    void fillWindow(int64_t inFlight)
    {
        while (queue.bytesInFlight() < inFlight) {
            const int64_t missing = inFlight - queue.bytesInFlight();
            const size_t dataSize = size_t(std::min<int64_t>(missing, 256) - 4);
            queue.enqueue(WrexaMessage(WrexaMessageType(70), 0, std::string(dataSize, '\0')));
            queue.flush();
        }
        connection->writes.clear();
    }
};

} // namespace

TEST_F(DefaultWrexaMessageQueueTest, FlushWritesOneBatch)
{
    queue.enqueue(Ping);
    queue.enqueue(Ping);
    queue.flush();
    ASSERT_EQ(connection->writes.size(), 1u);
    EXPECT_EQ(connection->writes[0], bytes("03 1E 00 21 03 1E 00 21"));
    EXPECT_EQ(queue.bytesInFlight(), 8);
    queue.flush();
    EXPECT_EQ(connection->writes.size(), 1u) << "nothing left to write";
}

TEST_F(DefaultWrexaMessageQueueTest, WindowIsTestedBeforeEachMessage)
{
    struct Case
    {
        int64_t inFlight;
        size_t expectedMessages;
    };
    // From 510 the first ping still goes out and raises the count to 514, which stops the second.
    // At 512 nothing goes out, and from 0 all three do.
    for (const Case &testCase : {Case{510, 1}, Case{512, 0}, Case{0, 3}}) {
        SCOPED_TRACE(testCase.inFlight);
        // Resets the count left by the previous case, which clear() does not touch.
        queue.acknowledge();
        fillWindow(testCase.inFlight);
        ASSERT_EQ(queue.bytesInFlight(), testCase.inFlight);
        queue.enqueue(Ping);
        queue.enqueue(Ping);
        queue.enqueue(Ping);
        queue.flush();
        const size_t written = connection->writes.empty() ? 0 : connection->writes[0].size() / 4;
        EXPECT_EQ(written, testCase.expectedMessages);
        // Drops the pings that the window held back, so they do not leak into the next case.
        queue.clear();
        connection->writes.clear();
    }
}

TEST_F(DefaultWrexaMessageQueueTest, BatchMayOverrunTheWindowByOneMessage)
{
    // Each frame is 256 bytes. Two of them reach 512 and the third has to wait for the
    // acknowledgement.
    for (int i = 0; i < 3; ++i)
        queue.enqueue(WrexaMessage(WrexaMessageType(70), 0, std::string(252, '\0')));
    queue.flush();
    EXPECT_EQ(queue.bytesInFlight(), 512);
    queue.flush();
    EXPECT_EQ(connection->writes.size(), 1u);
    queue.acknowledge();
    queue.flush();
    ASSERT_EQ(connection->writes.size(), 2u) << "the acknowledgement opens the window again";
    EXPECT_EQ(connection->writes[1].size(), 256u);
    // The third frame already has 256 bytes in flight, so this adds 254. The next message starts
    // at 510 and ends at 510 + 256 = 766.
    fillWindow(510);
    queue.enqueue(WrexaMessage(WrexaMessageType(70), 0, std::string(252, '\0')));
    queue.flush();
    EXPECT_EQ(queue.bytesInFlight(), 766) << "at most one message beyond the window";
}

TEST_F(DefaultWrexaMessageQueueTest, OversizedMessageIsRefused)
{
    // With 253 data bytes the length would be 256, which does not fit the single length byte. With
    // 252 it is 255, the largest possible.
    queue.enqueue(WrexaMessage(WrexaMessageType(65), 0, std::string(253, '\0')));
    EXPECT_EQ(queue.queuedCount(), 0u);
    EXPECT_TRUE(logger->contains("Ignoring message with too big size. Message type: 65"));
    EXPECT_EQ(logger->levelOf("Ignoring message with too big size. Message type: 65"), 3);
    queue.enqueue(WrexaMessage(WrexaMessageType(65), 0, std::string(252, '\0')));
    EXPECT_EQ(queue.queuedCount(), 1u);
}

TEST_F(DefaultWrexaMessageQueueTest, FifthChecksumErrorResynchronises)
{
    fillWindow(100);
    queue.enqueue(Ping);
    for (int i = 0; i < 4; ++i)
        queue.reportChecksumError();
    EXPECT_EQ(queue.queuedCount(), 1u);
    EXPECT_TRUE(connection->writes.empty());
    // The fifth error drops the queued ping, resets the window and writes 256 zero bytes without a
    // flush. That is as long as the largest frame.
    queue.reportChecksumError();
    EXPECT_EQ(queue.queuedCount(), 0u);
    EXPECT_EQ(queue.bytesInFlight(), 0);
    ASSERT_EQ(connection->writes.size(), 1u);
    EXPECT_EQ(connection->writes[0], Bytes(256, 0));
    for (int i = 0; i < 4; ++i)
        queue.reportChecksumError();
    EXPECT_EQ(connection->writes.size(), 1u) << "counting starts again from 1";
}

TEST_F(DefaultWrexaMessageQueueTest, ClearKeepsTheWindowCount)
{
    queue.enqueue(Ping);
    queue.flush();
    // This ping is discarded unsent, while the 4 bytes of the first one stay in flight until they
    // are acknowledged.
    queue.enqueue(Ping);
    queue.clear();
    queue.flush();
    EXPECT_EQ(connection->writes.size(), 1u);
    EXPECT_EQ(queue.bytesInFlight(), 4);
}

TEST_F(DefaultWrexaMessageQueueTest, TraceLineDescribesTheBatch)
{
    queue.enqueue(Ping);
    queue.enqueue(WrexaMessage(WrexaMessageType::Echo, 0, {1, 2}));
    queue.flush();
    // The logged size leaves out the length byte: 3 for an empty message and 2 + 3 = 5 for the
    // echo.
    EXPECT_TRUE(logger->contains("WREXA 1: Serializing messages\nMessage with type (30) and size (3)\n"
                                 "Message with type (5) and size (5)\n"));
    EXPECT_EQ(logger->entries.back().level, 0);
}
