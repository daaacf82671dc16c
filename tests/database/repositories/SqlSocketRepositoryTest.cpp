/*
 * Checks how the sender and receiver socket repositories react when a socket is deleted, and that
 * their values survive a trip through the database. The deletion tests load records first and
 * clear the recorded statements, so that later lookups can be shown to use the cache alone. Memory
 * and table are checked separately, because a deletion must also reach rows whose snapshot was not
 * loaded.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "tests/support/RealSockets.h"

#include "database/repositories/instances/SqlReceiverSocketRepository.h"
#include "database/repositories/instances/SqlSenderSocketRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace OrvennaDatabase;

namespace {

class SqlSocketRepositoryTest : public RepositoryTest::WorkerFixture
{
protected:
    void SetUp() override
    {
        // Only the receiver repository gets the listener, so changes() says nothing about senders.
        receivers.setSession(&listener);
        open();
        // Snapshot 4: receivers 1 to 3 routed to sender 7, receiver 3 saved so too; sender
        // sockets 7 and 8. Snapshot 5, not read: receiver 4 routed to 7 in both values.
        exec("INSERT INTO ReceiverSocket (id, snapshotId, socketId, routedSocketId, routedSocketId_saved) "
             "VALUES "
             "(1, 4, 1, 7, 0), (2, 4, 2, 7, 9), (3, 4, 3, 7, 7), (4, 5, 4, 7, 7), (5, 4, 5, 9, 9)");
        exec("INSERT INTO SenderSocket (id, snapshotId, socketId, frequency, frequency_saved) VALUES "
             "(1, 4, 7, 48, 48), (2, 4, 8, 20, 20)");
    }

    TestSupport::RealSockets sockets;
    SqlSenderSocketRepository senders{&database};
    SqlReceiverSocketRepository receivers{&database};
    RepositoryTest::RecordingChangeListener listener;
};

TEST_F(SqlSocketRepositoryTest, ADeletedSenderIsRoutedToByNoReceiverOfAnySnapshot)
{
    // The repositories are given raw pointers, so the sockets are held in locals for the length of
    // the test.
    const auto receiver1 = sockets.receiver(1), receiver2 = sockets.receiver(2),
               receiver3 = sockets.receiver(3), receiver5 = sockets.receiver(5);
    const auto sender7 = sockets.sender(7);
    std::shared_ptr<OrvennaCore::IReceiverSocketData> routed[] = {receivers.find(receiver1.get(), 4, true),
                                                                  receivers.find(receiver2.get(), 4, true),
                                                                  receivers.find(receiver3.get(), 4, true)};
    ASSERT_TRUE(senders.find(sender7.get(), 4, true));
    database.clear();

    // Both repositories are told of the same deletion: the sender side drops its record, and the
    // receiver side clears the routes that lead to 7.
    senders.socketInfoDeleted(7, 12);
    receivers.socketInfoDeleted(7, 12);
    drain();

    for (const auto &record : routed) {
        ASSERT_TRUE(record);
        EXPECT_EQ(record->routedSocketId(), 0u);
    }
    EXPECT_EQ(
        intOf("SELECT COUNT(*) FROM ReceiverSocket WHERE routedSocketId = 7 OR routedSocketId_saved = 7"), 0);
    // Rows 2 and 5 show that only values equal to 7 are cleared. Row 2 loses its current route but
    // keeps 9 as the saved one.
    EXPECT_EQ(intOf("SELECT routedSocketId_saved FROM ReceiverSocket WHERE id = 2"), 9);
    EXPECT_EQ(intOf("SELECT routedSocketId FROM ReceiverSocket WHERE id = 5"), 9);
    EXPECT_EQ(receivers.find(receiver5.get(), 4, true)->routedSocketId(), 9u);
    EXPECT_FALSE(senders.find(sender7.get(), 4, true));
    EXPECT_TRUE(database.loads().empty());
}

TEST_F(SqlSocketRepositoryTest, ADeletedReceiverLeavesTheCacheAndOutputTypesLeaveSendersAlone)
{
    const auto receiver1 = sockets.receiver(1);
    const auto sender8 = sockets.sender(8);
    ASSERT_TRUE(receivers.find(receiver1.get(), 4, true));
    ASSERT_TRUE(senders.find(sender8.get(), 4, true));
    database.clear();

    // The second argument decides whom the deletion concerns: with 3 the receiver leaves the
    // cache, while with 4 the sender of that id stays.
    receivers.socketInfoDeleted(1, 3);
    senders.socketInfoDeleted(8, 4);

    EXPECT_FALSE(receivers.find(receiver1.get(), 4, true));
    EXPECT_TRUE(senders.find(sender8.get(), 4, true));
    EXPECT_TRUE(database.loads().empty());
    EXPECT_TRUE(database.writes().empty());
}

TEST_F(SqlSocketRepositoryTest, SocketValuesRoundTripThroughTheFile)
{
    const auto sender9 = sockets.sender(9);
    const auto receiver9 = sockets.receiver(9);
    RepositoryTest::RecordingCopier<OrvennaCore::ISenderSocket, OrvennaCore::ISenderSocketData> senderCopier(
        [](OrvennaCore::ISenderSocketData &record) {
            record.setPhantomPower(true);
            // Both fractions, -3.5 and 42.25, have an exact binary form, so the test can compare
            // them with == after the reload.
            record.setTrim(-3.5f);
            record.setGain(42.25f);
            record.setFrequency(96);
            record.setSocketSwitchedToMic(true);
        });
    RepositoryTest::RecordingCopier<OrvennaCore::IReceiverSocket, OrvennaCore::IReceiverSocketData>
        receiverCopier(
            [](OrvennaCore::IReceiverSocketData &record) { record.setRoutedSocketId(0x1234567890ULL); });
    ASSERT_TRUE(senders.create(sender9.get(), 2, senderCopier));
    const auto route = receivers.create(receiver9.get(), 2, receiverCopier);
    ASSERT_TRUE(route);
    // The number needs 63 bits, so passing it through a 32-bit integer or a double would alter it.
    // It changes the current value only; the saved one keeps 0x1234567890 from create().
    route->setRoutedSocketId(0x7fffffff00000001ULL);
    drain();

    // The writes must be drained before the session is opened anew, since the records found next
    // are to come from the stored rows.
    worker.openSession(false).get();
    const auto sender = senders.find(sender9.get(), 2, true);
    const auto receiver = receivers.find(receiver9.get(), 2, true);
    ASSERT_TRUE(sender);
    ASSERT_TRUE(receiver);
    EXPECT_TRUE(sender->phantomPower());
    EXPECT_FALSE(sender->padEnabled());
    EXPECT_EQ(sender->trim(), -3.5f);
    EXPECT_EQ(sender->gain(), 42.25f);
    EXPECT_EQ(sender->frequency(), 96);
    EXPECT_TRUE(sender->socketSwitchedToMic());
    EXPECT_EQ(receiver->routedSocketId(), 0x7fffffff00000001ULL);
    EXPECT_EQ(intOf("SELECT routedSocketId_saved FROM ReceiverSocket WHERE socketId = 9"), 0x1234567890LL);
    EXPECT_EQ(listener.changes(), std::vector<quint64>{2});
}

} // namespace
