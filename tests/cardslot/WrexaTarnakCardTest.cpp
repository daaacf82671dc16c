/*
 * Plays the rack side of a Tarnak card: feeds it what a rack would send and checks the resulting
 * frames, events and log lines. A rack message arrives in steps, which deliver() bundles: a type
 * 63 reply gives its length, process() requests the block, and a second type 63 reply carries it.
 * Outgoing rack messages travel in type 62 frames, from which commands() picks them by command
 * byte. Tests that need a rack take it through admit() first and usually empty the recorded frames
 * and events before the step they check. The last test sends the same traffic through a whole
 * slot.
 */
#include "tests/cardslot/CardTestSupport.h"
#include "tests/cardslot/FamilyListeners.h"
#include "tests/cardslot/RecordingSlotListener.h"
#include "tests/cardslot/WrexaSlotFixture.h"

#include "cardslot/cards/WrexaTarnakCard.h"
#include "cardslot/tarnak/TarnakGainTable.h"

#include <gtest/gtest.h>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

constexpr uint8_t StageBox = 16;
constexpr uint8_t WallRack = 32;

// 17 counts the bytes after the length byte, 18 in all. Id 255 marks a rack that has none yet, and
// 12 is the command. Tests vary the identity to stand for another rack. The digits '1' and '2'
// become firmware version 1 * 256 + 2 = 258.
Bytes announcement(uint8_t model, uint8_t port, uint8_t identity = 1, uint8_t lengthByte = 17)
{
    return {lengthByte, 255, 0, 12, identity, 2, 3, 4, 5, 6, model, '1', '2', port, 13, 0, 0, 0};
}

// The confirmed rack is named in byte 4, not in byte 1, and the confirmed command follows it. For
// groups and update packets the sequence has to be that of the message being confirmed.
Bytes confirmation(uint8_t rackId, uint8_t command, uint8_t sequence = 0)
{
    return {5, 0, sequence, 14, rackId, command};
}

// Thirteen bytes, so the length byte is 12; command 17 reports that the rack in byte 4 is there.
Bytes presence(uint8_t rackId)
{
    return {12, 0, 0, 17, rackId, 0, 0, 0, 0, 0, 0, 0, 0};
}

// The rack message of a type 62 block write to the outgoing buffer, without its 4-byte header.
Bytes rackMessageOf(const std::string &frame)
{
    // Skips length, type, id and header, and drops the checksum: 0B 3E 00 03 03 00 07 03 FF 05 08
    // 65 leaves 03 FF 05 08, that is length, rack, sequence and command.
    const Bytes bytes = WrexaTest::bytes(frame);
    return Bytes(bytes.begin() + 7, bytes.end() - 1);
}

class WrexaTarnakCardTest : public ::testing::Test, public CardHarness
{
protected:
    // Passes of the slot, 50 ms apart.
    void run(int passes)
    {
        for (int pass = 0; pass < passes; ++pass) {
            clock.advanceMs(50);
            card->process();
        }
    }

    // The card fetches a waiting rack message through its window: poll reply, block read, read reply.
    void deliver(const Bytes &rackMessage)
    {
        // The poll reply gives the message's length byte, one less than its size. process() has to
        // run before the second reply, because it sends the block read which that reply answers.
        // The clock stands still throughout, so a delivery adds nothing to any timeout.
        card->handleMessage(cardMessage(63, 0, {0, 0, 8, uint8_t(rackMessage.size() - 1)}));
        card->process();
        Bytes reply{2, uint8_t(rackMessage.size() - 1), 1, 8};
        reply.insert(reply.end(), rackMessage.begin(), rackMessage.end());
        card->handleMessage(cardMessage(63, 0, reply));
    }

    // Announces a rack and confirms the id it is given; answers the id.
    uint8_t admit(uint8_t model, uint8_t port, uint8_t identity = 1)
    {
        // Empties the frames of earlier steps, so that an assignment found below belongs to this
        // announcement.
        sent();
        deliver(announcement(model, port, identity));
        const auto assignments = commands(sent(), 3);
        // The assigned id is the last byte of the command 3 message. 255 stands for no assignment,
        // and then nothing is confirmed.
        const uint8_t rackId = assignments.empty() ? 255 : assignments.back().back();
        if (rackId != 255)
            deliver(confirmation(rackId, 3));
        return rackId;
    }

    // The type 62 rack messages of one command among the frames.
    static std::vector<Bytes> commands(const std::vector<std::string> &frames, uint8_t command)
    {
        std::vector<Bytes> found;
        for (const std::string &frame : frames) {
            // A search limited to position 3 returns 3 only if the second byte is 3E. Frames of
            // eight bytes, 23 characters, are dropped too: register writes such as 07 3E 00 01 06
            // 01 01 4E hold no rack message.
            if (frame.rfind("3E", 3) != 3 || frame.size() < 24)
                continue;
            const Bytes message = rackMessageOf(frame);
            if (message.size() > 3 && message[3] == command)
                found.push_back(message);
        }
        return found;
    }

    std::shared_ptr<TarnakListener> listener = std::make_shared<TarnakListener>();
    std::shared_ptr<RecordingSlotListener> slotListener = std::make_shared<RecordingSlotListener>();
    // Takes both listeners, so it has to stay declared below them. Its constructor already queues
    // five frames, which tests remove with sent() where they would be in the way.
    std::unique_ptr<WrexaTarnakCard> card =
        std::make_unique<WrexaTarnakCard>(1, "", listener, queue, settings, slotListener, slotLogger, 1);
};

} // namespace

// The byte after the inner length is the rack and the next one the sequence: 04 00 00 01 00 resets
// rack 0 with sequence 0, and 04 03 03 01 00 resets rack 3 with sequence 3.
TEST_F(WrexaTarnakCardTest, NewCardWritesItsRegisterAndResetsEveryRack)
{
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0], "07 3E 00 01 06 01 01 4E");
    EXPECT_EQ(frames[1], "0C 3E 00 03 04 00 07 04 00 00 01 00 5D");
    EXPECT_EQ(frames[4], "0C 3E 00 03 04 00 07 04 03 03 01 00 63");
}

// The constructor used sequences 0 to 3 and resetRack(2) takes 4, so the status request carries 05
// and the discovery 06. Both are addressed to FF, meaning all racks, and 44 69 73 63 6F is the
// ASCII text "Disco".
TEST_F(WrexaTarnakCardTest, FirstPassPollsRequestsStatusAndDiscovers)
{
    sent();
    card->resetRack(2);
    card->process();
    const auto frames = sent();
    EXPECT_EQ(frames[1], "07 3F 00 00 00 08 00 4E");
    EXPECT_EQ(frames[2], "0B 3E 00 03 03 00 07 03 FF 05 08 65");
    EXPECT_EQ(frames[3].substr(0, 47), "17 3E 00 03 0F 00 07 0F FF 06 02 44 69 73 63 6F");
    EXPECT_TRUE(logger->contains("Requesting device status for all Tarnak racks."));
}

// A waiting length of 17, 0x11, leads to a read of 18 bytes, because the length byte itself is
// fetched as well.
TEST_F(WrexaTarnakCardTest, PollReplyLengthDecidesTheBlockRead)
{
    sent();
    card->handleMessage(cardMessage(63, 0, {0, 0, 8, 17}));
    card->process();
    const auto frames = sent();
    EXPECT_EQ(frames[0],
              hex(bytesOf(cardMessage(63, 0, concat({bytes("02 11 01 08"), Bytes(18, 0)})).serialize())));
    // A second poll reply does not replace the open read: the mismatch logged below still names 18
    // bytes. Ten passes are 500 ms, while the next test lets a read expire after 501 ms.
    card->handleMessage(cardMessage(63, 0, {0, 0, 8, 5}));
    run(10);
    EXPECT_EQ(commands(sent(), 0).size(), 0u);

    // Four bytes come instead of 18. The mismatch is logged, and the message is still evaluated as
    // far as its command byte, 99.
    card->handleMessage(cardMessage(63, 0, {2, 0x11, 1, 8, 3, 0, 0, 99}));
    EXPECT_EQ(logger->levelOf("Size of message read (4 bytes) is different from requested data (18 bytes)."),
              4);
    EXPECT_EQ(logger->levelOf("Tarnak message not handled. Command ID = 99."), 4);
    card->handleMessage(cardMessage(63, 0, {0, 0, 8, 23}));
    EXPECT_EQ(logger->levelOf("Available Tarnak message ignored. Invalid length (23 bytes)."), 4);
    sent();
    card->process();
    for (const std::string &frame : sent())
        EXPECT_NE(frame.substr(0, 11), "1B 3F 00 02");
}

// An expired read is noticed when a message comes in, here one of type 90. The first message ends
// the wait, so the second does not log it again.
TEST_F(WrexaTarnakCardTest, UnansweredReadTimesOutOnTheNextMessage)
{
    card->handleMessage(cardMessage(63, 0, {0, 0, 8, 17}));
    card->process();
    clock.advanceMs(501);
    card->handleMessage(cardMessage(90, 0));
    card->handleMessage(cardMessage(90, 0));
    EXPECT_EQ(logger->count("Timed out waiting for a reply to a read request (Tarnak rack)."), 1);
    EXPECT_EQ(logger->count("Unable to handle"), 0);
}

TEST_F(WrexaTarnakCardTest, ShortAndOddReadRepliesAreHandled)
{
    sent();
    card->handleMessage(cardMessage(63, 0, {1, 2}));
    EXPECT_EQ(logger->levelOf("Tarnak message rejected. Length (2 bytes) is too short."), 4);
    // The two replies differ in their fifth byte: 08 causes no frame, while 01 makes the card
    // write its mode register again. The value 01 there is redundant mode; setOperationMode(false)
    // writes 02.
    card->handleMessage(cardMessage(63, 0, {0, 0, 0, 0, 0x08, 0, 0}));
    EXPECT_TRUE(sent().empty());
    card->handleMessage(cardMessage(63, 0, {0, 0, 0, 0, 0x01, 0, 0}));
    EXPECT_EQ(sent(), std::vector<std::string>{"07 3E 00 01 03 02 01 4C"});
    card->handleMessage(cardMessage(63, 0, concat({bytes("02 1A 01 08"), Bytes(27, 5)})));
    // A confirmation has the length byte 5; this one says 6 and is rejected.
    card->handleMessage(cardMessage(63, 0, {2, 5, 1, 8, 6, 0, 0, 14, 0, 3}));
    EXPECT_EQ(logger->levelOf("Tarnak confirmation message rejected. Invalid length = 6."), 1);
}

// Without a call of setOperationMode() the racks of both ports share ids 0 and 1, so a third
// identity gets none. Rack 3, which does not exist, reports version 0.
TEST_F(WrexaTarnakCardTest, RedundantModeSharesTheFirstTwoIds)
{
    EXPECT_EQ(admit(StageBox, 0), 0);
    EXPECT_EQ(admit(WallRack, 1, 2), 1);
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"onRackConnected 0 0", "onRackConnected 1 1"}));
    EXPECT_EQ(admit(StageBox, 0, 3), 255);
    EXPECT_TRUE(logger->contains("Set rack type 2 to rack with id 1"));
    EXPECT_EQ(card->rackFirmwareVersion(1), 258);
    EXPECT_EQ(card->rackFirmwareVersion(3), 0);
}

TEST_F(WrexaTarnakCardTest, CascadeModeGivesPortOneRacksTheUpperIdsAndSockets)
{
    card->setOperationMode(false);
    // Index 5 follows the five constructor frames. Setting the same mode again writes nothing.
    EXPECT_EQ(sent()[5], "07 3E 00 01 03 02 02 4D");
    card->setOperationMode(false);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(admit(StageBox, 1), 2);
    EXPECT_EQ(admit(WallRack, 1, 2), 3);

    // Each rack takes gains of its own inputs only: 32-47 and 48-63.
    card->setSocketGain(47, 30.0f);
    card->setSocketGain(48, 30.0f);
    card->setSocketGain(31, 30.0f);
    // With second argument 0, rack 2 starts at socket 32 and rack 3 at 40; with 1 they start at 32
    // and 48. Socket 43 thus becomes 43 - 40 = 3 on its rack and socket 63 becomes 63 - 48 = 15,
    // 0F. The "None" labels lie just outside these ranges, which leaves four messages for seven
    // calls.
    card->setSocketLabel(39, 0, "Monitor left", 7);
    card->setSocketLabel(43, 0, "Wall", 1);
    card->setSocketLabel(44, 0, "None", 1);
    card->setSocketLabel(31, 1, "None", 1);
    card->setSocketLabel(32, 1, "Kick", 1);
    card->setSocketLabel(63, 1, "Snare", 1);
    card->setSocketLabel(64, 1, "None", 1);
    const auto labels = commands(sent(), 27);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(hex({labels[2][1], labels[2][4], labels[2][5]}), "02 01 00");
    EXPECT_EQ(hex({labels[3][1], labels[3][4], labels[3][5]}), "03 01 0F");
    EXPECT_EQ(labels[0][1], 2);
    // Text fields are eight characters wide: "Monitor left" is cut to "Monitor ", and the field
    // before it stays blank.
    EXPECT_EQ(hex(Bytes(labels[0].begin() + 4, labels[0].end())),
              hex(concat({{0, 7}, bytesOf("        "), bytesOf("Monitor "), {0, 7}})));
    EXPECT_EQ(labels[1][1], 3);
    EXPECT_EQ(labels[1][5], 3);
}

// A refused rack gets no id, and the listener hears nothing of it; the log entry is the one trace.
TEST_F(WrexaTarnakCardTest, AnnouncementThroughAPortAboveOneIsRefused)
{
    card->setOperationMode(false);
    EXPECT_EQ(admit(StageBox, 2), 255);
    EXPECT_EQ(logger->levelOf("Tarnak rack announcement refused. Invalid rack port: 2"), 3);
    EXPECT_TRUE(listener->take().empty());
}

// Each message breaks one condition: a length byte other than 17, a sender that already has id 1,
// and model 40, which is neither StageBox nor WallRack.
TEST_F(WrexaTarnakCardTest, MalformedAnnouncementsAreIgnored)
{
    deliver(announcement(StageBox, 0, 1, 18));
    Bytes withId = announcement(StageBox, 0);
    withId[1] = 1;
    deliver(withId);
    deliver(announcement(40, 0));
    EXPECT_TRUE(commands(sent(), 3).empty());
}

// The first rack holds its assignment without confirming it. Five announcements of another
// identity change nothing; the sixth gets the assignment, whose byte 4 is the announced identity,
// 2.
TEST_F(WrexaTarnakCardTest, PendingRackToleratesFiveFurtherAnnouncements)
{
    deliver(announcement(StageBox, 0, 1));
    for (int i = 0; i < 5; ++i)
        deliver(announcement(StageBox, 0, 2));
    EXPECT_EQ(commands(sent(), 3).size(), 1u);
    deliver(announcement(StageBox, 0, 2));
    const auto assignments = commands(sent(), 3);
    ASSERT_EQ(assignments.size(), 1u);
    EXPECT_EQ(assignments[0][4], 2);
}

TEST_F(WrexaTarnakCardTest, GroupsGoOutOnceCompleteWithTrimsAndTheRackBecomesReady)
{
    ASSERT_EQ(admit(StageBox, 0), 0);
    listener->take();
    for (uint16_t socket = 0; socket < 16; ++socket) {
        // 30.7 alone gives group code 0x16. Gain 4.0 on socket 3, the pad on socket 1 and phantom
        // power on socket 2 make the first group differ from a plain row of 16s.
        card->setSocketGain(socket, socket == 3 ? 4.0f : 30.7f);
        card->setSocketPad(socket, socket == 1);
        card->setSocketPhantomPower(socket, socket == 2);
    }
    sent();
    run(11);
    const auto frames = sent();
    const auto groups = commands(frames, 9);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(hex(Bytes(groups[0].begin() + 4, groups[0].end())), "00 16 16 00 16 16 48 16 18 16 16");
    int trims = 0;
    // A prefix test for frames of type 0x40, which carry the trims, one for each of the 16
    // sockets.
    for (const std::string &frame : frames)
        trims += frame.rfind("04 40", 0) == 0 ? 1 : 0;
    EXPECT_EQ(trims, 16);

    // A change of 0.0005 is too small to send a group again.
    card->setSocketGain(4, 30.7005f);
    run(11);
    EXPECT_TRUE(commands(sent(), 9).empty());

    // Each group is confirmed by its own sequence number, and the rack is ready after the second;
    // one confirmation alone reports nothing.
    deliver(confirmation(0, 9, groups[0][2]));
    EXPECT_TRUE(listener->take().empty());
    deliver(confirmation(0, 9, groups[1][2]));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackReady 0"});
}

TEST_F(WrexaTarnakCardTest, TrimAndGroupCodes)
{
    const std::pair<float, uint8_t> trims[] = {{30.0f, 0},   {30.5f, 1},  {10.0f, 1},
                                               {9.5f, 0},    {55.5f, 7},  {5.0f, 0x86},
                                               {7.5f, 0x81}, {60.0f, 16}, {-3.0f, 0x90}};
    for (const auto &[gain, code] : trims)
        EXPECT_EQ(TarnakGainTable::trimCode(gain), code) << gain;
    EXPECT_EQ(TarnakGainTable::groupCode(30.7f), 0x16);
    EXPECT_EQ(TarnakGainTable::groupCode(99.0f), 0x77);
}

// The poll replies report nothing waiting. Two of them are sent to show that the requested report
// is given once and not with every reply.
TEST_F(WrexaTarnakCardTest, StatusRequestReportsEveryLiveRackOnce)
{
    admit(StageBox, 0);
    admit(WallRack, 0, 2);
    listener->take();
    card->requestCardStatus();
    card->handleMessage(cardMessage(63, 0, {0, 0, 8, 0}));
    card->handleMessage(cardMessage(63, 0, {0, 0, 8, 0}));
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"onRackConnected 0 0", "onRackConnected 1 1"}));
}

// 41 passes, 2050 ms, are still tolerated; after 82 passes, 4100 ms, the rack is gone. Presence
// brings a lost rack back under its old id, while presence of rack 3, which was never admitted, is
// merely logged.
TEST_F(WrexaTarnakCardTest, SilentRackIsLostAndComesBackWithPresence)
{
    admit(StageBox, 0);
    listener->take();
    run(41);
    EXPECT_TRUE(listener->take().empty());
    run(41);
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackDisconnected 0"});
    deliver(presence(0));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackConnected 0 0"});
    EXPECT_TRUE(logger->contains("Tarnak rack 0 was lost but has been added back."));
    deliver(presence(3));
    EXPECT_TRUE(logger->contains("Confirm Tarnak rack presence: rack 3."));
}

// After 2050 ms of silence the loss has not been reported yet. deliver() does not move the clock,
// so it is the announcement of another identity that brings it out.
TEST_F(WrexaTarnakCardTest, RackLostWhileAnAnnouncementIsJudgedIsReportedGone)
{
    admit(StageBox, 0);
    run(41);
    listener->take();
    deliver(announcement(StageBox, 0, 2));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackDisconnected 0"});
}

// The image has version 259 against the rack's 258. The listener is told of both versions, and the
// rack is connected all the same.
TEST_F(WrexaTarnakCardTest, RackNeedingAnUpdateIsReportedWhenAutomaticUpdateIsOff)
{
    settings->autoRackUpdate = false;
    settings->rackImages[0] = {Bytes(40, 1), 259, {}};
    EXPECT_EQ(admit(StageBox, 0), 0);
    EXPECT_EQ(slotListener->take(), std::vector<std::string>{"updateRequired 2 0 258 259"});
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackConnected 0 0"});
}

class TarnakRackUpdateTest : public WrexaTarnakCardTest
{
protected:
    // Leads a rack to the point where its image has been sent: version 300 against 258 starts the
    // update without a request, command 5 opens it, and its confirmation brings updateStarted. The
    // next pass sends the image as command 6 messages, kept in data for the tests.
    void SetUp() override
    {
        Bytes image(40);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint8_t(i);
        settings->rackImages[0] = {image, 300, {}};
        ASSERT_EQ(admit(StageBox, 0), 0);
        listener->take();
        run(1);
        ASSERT_EQ(commands(sent(), 5).size(), 1u);
        deliver(confirmation(0, 5));
        EXPECT_EQ(slotListener->updates.events, std::vector<std::string>{"updateStarted 2 0"});
        run(1);
        const auto frames = sent();
        data = commands(frames, 6);
    }

    std::vector<Bytes> data;
};

// 40 bytes make packets of 16, 16 and 8. Each carries the address just past its end, 0x02080000
// plus 0x10, 0x20 and 0x28. The last one starts with image byte 32 at index 9, holds eight bytes
// up to index 16, and is followed by zero from index 17.
TEST_F(TarnakRackUpdateTest, ImageGoesOutInOneStepWithAddressesPastEachPacket)
{
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(hex(Bytes(data[0].begin() + 4, data[0].begin() + 9)), "00 02 08 00 10");
    EXPECT_EQ(hex(Bytes(data[1].begin() + 4, data[1].begin() + 9)), "00 02 08 00 20");
    EXPECT_EQ(hex(Bytes(data[2].begin() + 4, data[2].begin() + 9)), "00 02 08 00 28");
    EXPECT_EQ(data[2][9], 32);
    EXPECT_EQ(data[2][17], 0);
    EXPECT_EQ(slotListener->updates.progress, std::vector<int>{100});
}

// Confirming the last data packet releases the finish message, which has 01 in byte 4 where data
// packets have 00. A confirmation with the next sequence number is ignored; the matching one ends
// the update, and the rack is then reported as disconnected.
TEST_F(TarnakRackUpdateTest, ConfirmedFinishEndsTheUpdateWithSuccess)
{
    deliver(confirmation(0, 6, data[2][2]));
    run(1);
    const auto finish = commands(sent(), 6);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0][4], 0x01);
    deliver(confirmation(0, 6, uint8_t(finish[0][2] + 1)));
    EXPECT_TRUE(listener->take().empty());
    deliver(confirmation(0, 6, finish[0][2]));
    EXPECT_EQ(slotListener->updates.events.back(), "updateFinished 2 0 true");
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackDisconnected 0"});
}

// 150 passes are 7500 ms, longer than the 4100 ms after which an idle rack is gone, yet nothing is
// reported while the finish is awaited. One pass more ends the update as failed.
TEST_F(TarnakRackUpdateTest, UnconfirmedFinishIsAFailureAfterOneHundredFiftySteps)
{
    deliver(confirmation(0, 6, data[2][2]));
    run(1);
    run(150);
    EXPECT_TRUE(listener->take().empty());
    run(1);
    EXPECT_EQ(slotListener->updates.events.back(), "updateFinished 2 0 false");
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackDisconnected 0"});
}

// The data packets are not confirmed here. 400 passes, 20 s, of silence end the update as failed
// and report the rack gone once.
TEST_F(TarnakRackUpdateTest, RackLostDuringTheUpdateFailsIt)
{
    run(400);
    EXPECT_EQ(slotListener->updates.events.back(), "updateFinished 2 0 false");
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onRackDisconnected 0"});
}

// Each change sends both options: 05 goes out with 40, the value option B has before it is set,
// and then 05 with 09. Rack 1 does not exist, so the third call sends nothing.
TEST_F(WrexaTarnakCardTest, RackOptionsGoOutTogether)
{
    admit(StageBox, 0);
    card->setRackOptionA(0, 5);
    card->setRackOptionB(0, 9);
    card->setRackOptionA(1, 5);
    const auto options = commands(sent(), 28);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(hex(Bytes(options[0].begin() + 4, options[0].end())), "05 40");
    EXPECT_EQ(hex(Bytes(options[1].begin() + 4, options[1].end())), "05 09");
}

// The stage box holds inputs 0 to 15, so sockets 16 and 20 have no owner while it is the one rack.
TEST_F(WrexaTarnakCardTest, SocketsNoRackHoldsChangeNothing)
{
    admit(StageBox, 0);
    sent();
    card->setSocketGain(16, 30.0f);
    card->setSocketLabel(20, 1, "Kick", 1);
    run(5);
    const auto frames = sent();
    EXPECT_TRUE(commands(frames, 9).empty());
    EXPECT_TRUE(commands(frames, 27).empty());
}

namespace {

// A slot listener that takes the Tarnak card it is offered.
class TarnakSlotListener : public RecordingSlotListener
{
public:
    // Keeps the created card, so that the test can query it after the slot has detected it.
    void tarnakCardDetected(TarnakWrexaCardFactory &factory) override
    {
        record("tarnakCardDetected");
        tarnakCard = factory.create(tarnakListener);
    }

    std::shared_ptr<TarnakListener> tarnakListener = std::make_shared<TarnakListener>();
    std::shared_ptr<IWrexaTarnakCard> tarnakCard;
};

class TarnakSlotTest : public WrexaSlotFixture
{
protected:
    // Has to happen in the constructor: SetUp() hands listener to the slot, so a later exchange
    // would not reach it. Members are initialised before this body runs, so tarnakSlotListener is
    // already set.
    TarnakSlotTest() { listener = tarnakSlotListener; }

    // The card's window: the poll answer, then the rack message its block read fetches.
    void rackSends(const Bytes &rackMessage)
    {
        // Same exchange as deliver(), but as complete frames with a pass after each, since here
        // the slot reads the bytes and runs the card. The Ack at the end is read in the next pass.
        connection->reply(frame(WrexaMessageType(63), 0, {0, 0, 8, uint8_t(rackMessage.size() - 1)}));
        pass();
        Bytes reply{2, uint8_t(rackMessage.size() - 1), 1, 8};
        reply.insert(reply.end(), rackMessage.begin(), rackMessage.end());
        connection->reply(
            bytesOf(WrexaMessage(WrexaMessageType(63), 0, reply.data(), reply.size()).serialize()));
        pass();
        connection->reply(frame(WrexaMessageType::Ack, 0, {}));
    }

    std::shared_ptr<TarnakSlotListener> tarnakSlotListener = std::make_shared<TarnakSlotListener>();
};

} // namespace

// Type 32 makes the slot offer a Tarnak card. The first rack gets id 0, which is why the
// confirmation can name it without reading the assignment, and version 258 shows that the
// announcement came through whole.
TEST_F(TarnakSlotTest, RackAnnouncedThroughTheCardWindowIsConnected)
{
    makeReady();
    detect(32);
    ASSERT_TRUE(tarnakSlotListener->tarnakCard) << ::testing::PrintToString(tarnakSlotListener->events);
    EXPECT_EQ(tarnakSlotListener->count("tarnakCardDetected"), 1);
    rackSends(announcement(StageBox, 0));
    rackSends(confirmation(0, 3));
    EXPECT_EQ(tarnakSlotListener->tarnakListener->take(), std::vector<std::string>{"onRackConnected 0 0"});
    EXPECT_EQ(tarnakSlotListener->tarnakCard->rackFirmwareVersion(0), 258);
}
