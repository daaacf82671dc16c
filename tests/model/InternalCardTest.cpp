/*
 * Checks an InternalCard with real sockets: its fixed type, the two socket lists it keeps, how it
 * looks sockets up and how it unroutes them. Each test builds its own card, while the fixture
 * hands out sockets through one RealSockets member, so no state passes from test to test. A
 * parameterised suite at the end needs no sockets and matches cards against HardwareCard records.
 */
#include "tests/support/RealSockets.h"

#include "model/io/HardwareCard.h"
#include "model/io/InternalCard.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <ostream>

namespace {

using OrvennaCore::InternalCard;

class InternalCardTest : public testing::Test
{
protected:
    TestSupport::RealSockets sockets;
};

TEST_F(InternalCardTest, IsTypeSixAndIgnoresTypeChanges)
{
    InternalCard card(0);
    EXPECT_EQ(card.number(), 0);
    EXPECT_EQ(card.cardType(), 6);
    // The call is accepted but has no effect: the type stays 6, which is also the record type the
    // card answers to in the Records suite.
    card.setCardType(3);
    EXPECT_EQ(card.cardType(), 6);
}

TEST_F(InternalCardTest, IgnoresEmptyAndDuplicateSockets)
{
    InternalCard card(0);
    auto receiver = sockets.receiver();
    auto sender = sockets.sender();
    card.addReceiverSocket(receiver);
    card.addReceiverSocket(receiver);
    card.addReceiverSocket(nullptr);
    card.addSenderSocket(sender);
    card.addSenderSocket(sender);
    card.addSenderSocket(nullptr);
    // Asserted, not expected, because front() below must not run on an empty list.
    ASSERT_EQ(card.receiverSockets().size(), 1u);
    ASSERT_EQ(card.senderSockets().size(), 1u);
    EXPECT_EQ(card.receiverSockets().front(), receiver);
    // The count adds both lists: of six calls, one receiver and one sender remain.
    EXPECT_EQ(card.socketCount(), 2);
}

TEST_F(InternalCardTest, CountsAndClearsItsSockets)
{
    InternalCard card(0);
    std::weak_ptr<OrvennaCore::IReceiverSocket> watched;
    {
        // The block drops the test's own reference, so afterwards the card keeps this socket alive
        // and watched can show when clearSockets lets go of it.
        auto receiver = sockets.receiver();
        watched = receiver;
        card.addReceiverSocket(receiver);
    }
    card.addReceiverSocket(sockets.receiver());
    card.addReceiverSocket(sockets.receiver());
    card.addSenderSocket(sockets.sender());
    card.addSenderSocket(sockets.sender());
    EXPECT_EQ(card.socketCount(), 5);
    EXPECT_FALSE(watched.expired());
    card.clearSockets();
    EXPECT_EQ(card.socketCount(), 0);
    EXPECT_TRUE(watched.expired());
}

TEST_F(InternalCardTest, OwnsSocketsByDeviceKindNotByList)
{
    InternalCard card(0);
    auto internal = sockets.receiver(0, 0, 1);
    auto local = sockets.receiver(0, 0, 2);
    // Only local is listed, yet the card claims internal. The third factory argument decides: 1
    // gives true, 0 and 2 give false.
    card.addReceiverSocket(local);
    EXPECT_TRUE(card.containsReceiverSocket(internal));
    EXPECT_FALSE(card.containsReceiverSocket(local));
    EXPECT_FALSE(card.containsReceiverSocket(nullptr));
    EXPECT_TRUE(card.containsSenderSocket(sockets.sender(0, 0, 1)));
    EXPECT_FALSE(card.containsSenderSocket(sockets.sender(0, 0, 0)));
}

TEST_F(InternalCardTest, FindsTheFirstSocketMatchingIdentifierOrNumber)
{
    InternalCard card(0);
    auto byIdentifier = sockets.sender(9, 3);
    auto byNumber = sockets.sender(5, 7);
    card.addSenderSocket(byIdentifier);
    card.addSenderSocket(byNumber);
    // Either value is enough, and list order breaks ties. (42, 7) fits only byNumber; (9, 7) and
    // (5, 3) each fit both sockets, so the one added first is returned.
    EXPECT_EQ(card.findSenderSocket(42, 7).lock(), byNumber);
    EXPECT_EQ(card.findSenderSocket(9, 7).lock(), byIdentifier);
    EXPECT_EQ(card.findSenderSocket(5, 3).lock(), byIdentifier);
    EXPECT_TRUE(card.findSenderSocket(1, 1).expired());

    auto receiver = sockets.receiver(30000, 2);
    card.addReceiverSocket(receiver);
    EXPECT_EQ(card.findReceiverSocket(0, 2).lock(), receiver);
    // Neither 30000 nor 2 equals 0, and no match gives an empty weak pointer.
    EXPECT_TRUE(card.findReceiverSocket(0, 0).expired());
}

TEST_F(InternalCardTest, UnrouteAllUnroutesReceiversThenResetsSenders)
{
    InternalCard card(0);
    auto sender = sockets.sender(4);
    auto receiver = sockets.receiver(5);
    receiver->routeTo(sender);
    card.addReceiverSocket(receiver);
    card.addSenderSocket(sender);
    // Attached after the routing above, so the counts hold only what unrouteAll causes.
    QSignalSpy routing(receiver.get(), &OrvennaCore::IReceiverSocket::socketRoutingChanged);
    QSignalSpy senderCleared(sender.get(), &OrvennaCore::ISenderSocket::clearAllCurrentSocketRoutings);

    card.unrouteAll();

    EXPECT_TRUE(receiver->routedSocket().expired());
    EXPECT_EQ(routing.count(), 1);
    EXPECT_EQ(senderCleared.count(), 1);
}

struct RecordCase
{
    int cardNumber;
    int recordType;
    int recordNumber;
    bool describes;
};

std::ostream &operator<<(std::ostream &os, const RecordCase &c)
{
    return os << "card " << c.cardNumber << " record (" << c.recordType << ", " << c.recordNumber << ")";
}

class CardRecordTest : public testing::TestWithParam<RecordCase>
{
};

TEST_P(CardRecordTest, RecognisesItsOwnRecord)
{
    const RecordCase c = GetParam();
    InternalCard card(c.cardNumber);
    // The port type is not compared.
    const Orvenna::Core::HardwareCard record(7, 0, 0, 0, 0, quint16(c.recordNumber), c.recordType);
    // Number and type must both agree: card 0 refuses (6, 1) for its number and (5, 0) for its
    // type.
    EXPECT_EQ(card.conformsTo(record), c.describes);
}

INSTANTIATE_TEST_SUITE_P(Records, CardRecordTest,
                         testing::Values(RecordCase{0, 6, 0, true}, RecordCase{0, 6, 1, false},
                                         RecordCase{0, 5, 0, false}, RecordCase{2, 6, 2, true}));

} // namespace
