/*
 * Checks how the meter list tells the engine which meters to stream and how it turns the streamed
 * records back into signals. Meters are added under a hash with a route; a send writes Slot frames
 * followed by a Count frame, the engine's echo of that count is played in with
 * acknowledgeMeterCount, and from then on receiveMeterBlock emits data. The tests read the frames
 * from a capturing connection behind a real messenger and watch the signals with spies, so nothing
 * depends on an engine being there.
 */
#include "tests/engine/CapturingEngineConnection.h"

#include "engine/MeterList.h"
#include "engine/OscAddressDictionary.h"
#include "engine/link/EngineMessenger.h"
#include "model/NullLogger.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using EMS::ConsoleMessage;
using EMS::EngineMessage;

namespace {

class MeterListTest : public testing::Test
{
protected:
    // Runs after the members below are built; they are built in the order declared, so the
    // messenger has its connection and the meter list its messenger and dictionary.
    MeterListTest() { messenger->enableSending(); }

    // The frames the meter list has written since the last call, over as many send rounds as needed.
    QVector<EngineMessage> written()
    {
        for (int round = 0; round < 5; ++round)
            messenger->sendMessagesToEngine();
        const QVector<EngineMessage> frames = connection->frames();
        // The frames are copied out before the blocks are cleared. Tests also call this without
        // using the result, to drop the frames of their setup.
        connection->blocks.clear();
        return frames;
    }

    // Slot frames name the slot in the channel field; the tests give each meter its hash as route.
    static QHash<quint16, uint> slotTable(const QVector<EngineMessage> &frames)
    {
        QHash<quint16, uint> table;
        for (const EngineMessage &frame : frames) {
            // Count frames are passed over; if a slot was sent twice, the later route stays.
            if (frame.parameter() == EngineMessage::Slot)
                table.insert(frame.channel(), frame.payloadWord(0));
        }
        return table;
    }

    // Builds the four bytes of one meter record, with the slot number low byte first: record(3, 4,
    // 256) gives 03 04 00 01.
    static QByteArray record(uchar value, uchar peak, quint16 slot)
    {
        const char bytes[] = {char(value), char(peak), char(slot & 0xff), char(slot >> 8)};
        return QByteArray(bytes, 4);
    }

    std::shared_ptr<EngineTesting::CapturingEngineConnection> connection =
        std::make_shared<EngineTesting::CapturingEngineConnection>();
    std::shared_ptr<EMS::EngineMessenger> messenger =
        std::make_shared<EMS::EngineMessenger>(true, std::make_shared<Common::NullLogger>(), connection);
    std::shared_ptr<const EMS::OscAddressDictionary> dictionary =
        std::make_shared<EMS::OscAddressDictionary>();
    EMS::MeterList meters{messenger, dictionary};
    QSignalSpy data{&meters, &EMS::MeterList::sendMeterData};
    QSignalSpy resets{&meters, &EMS::MeterList::resetMeter};
};

// The second add replaces the route instead of taking another slot, so one Slot frame with route 2
// and a count of 1 go out.
TEST_F(MeterListTest, AMeterAddedTwiceIsKeptOnceWithTheLaterRoute)
{
    meters.addMeter(77, 1);
    meters.addMeter(77, 2);
    meters.sendMeterSlots();
    const QVector<EngineMessage> frames = written();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames.at(0).parameter(), EngineMessage::Slot);
    EXPECT_EQ(frames.at(0).payload().size(), 8);
    EXPECT_EQ(frames.at(0).payloadWord(0), 2u);
    EXPECT_EQ(frames.at(1).parameter(), EngineMessage::Count);
    EXPECT_EQ(frames.at(1).payloadWord(0), 1u);
    EXPECT_EQ(frames.at(1).module(), EngineMessage::Meters);
}

TEST_F(MeterListTest, MetersAreKeyedByTheHashOfTheirAddressText)
{
    const ConsoleMessage meter(1, 12, 11, 0, 242, {});
    meters.addMeter(meter, 5);
    meters.sendMeterSlots();
    // The hash is taken over a QString with seed 0. A different seed, or the same text as a
    // QByteArray, may hash to another number, and the id would no longer match.
    const uint hash = qHash(QStringLiteral("/channel/12/output/leftmeter"), 0);
    EXPECT_EQ(meters.meterIdHash(meter), hash);
    // The echo has to equal the number of meters in the table before a block is taken.
    meters.acknowledgeMeterCount(1);
    meters.receiveMeterBlock(record(9, 10, 0));
    ASSERT_EQ(data.count(), 1);
    EXPECT_EQ(data.at(0).at(0).toUInt(), hash);
    EXPECT_EQ(data.at(0).at(1).value<uchar>(), 9);
    EXPECT_EQ(data.at(0).at(2).value<uchar>(), 10);
}

TEST_F(MeterListTest, AMessageWithoutAnAddressAddsNothing)
{
    // A message of kind 3 has no address, so there is no hash to file the meter under, and the
    // following check finds nothing to send.
    meters.addMeter(ConsoleMessage(3, 0, 0, 0, 240, {}), 5);
    meters.checkNeedsSending();
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(MeterListTest, RemovingByMessageResetsTheMeterEvenWhenAbsent)
{
    const ConsoleMessage absent(1, 3, 4, 0, 240, {});
    // The reset signal carries the hash even though no such meter is in the table; the table has
    // not changed, so no frame follows.
    meters.removeMeter(absent);
    ASSERT_EQ(resets.count(), 1);
    EXPECT_EQ(resets.at(0).at(0).toUInt(), qHash(QStringLiteral("/channel/3/tube/leftmeter"), 0));
    meters.checkNeedsSending();
    EXPECT_TRUE(written().isEmpty());

    meters.addMeter(absent, 1);
    meters.sendMeterSlots();
    written();
    meters.removeMeter(absent);
    EXPECT_EQ(resets.count(), 2);
    meters.checkNeedsSending();
    const QVector<EngineMessage> frames = written();
    ASSERT_EQ(frames.size(), 1);
    // An empty table has no slots to describe, so a single frame with 0 is all that goes out.
    EXPECT_EQ(frames.at(0).payloadWord(0), 0u);
}

TEST_F(MeterListTest, RecordsReachTheirMetersByTwoByteSlotNumbers)
{
    // 300 meters push the slot numbers past 255, so that one byte can no longer hold them.
    for (uint hash = 1000; hash < 1300; ++hash)
        meters.addMeter(hash, hash);
    meters.sendMeterSlots();
    // Which meter got which slot is read from the frames, so the test does not rely on the order
    // in which slots are handed out.
    const QHash<quint16, uint> table = slotTable(written());
    ASSERT_EQ(table.size(), 300);
    meters.acknowledgeMeterCount(300);
    // Slot 256 would be read as 0 if the high byte were lost. Slot 300 is one past the last slot,
    // 299, and the two trailing bytes are too few for a record; both are skipped, which leaves two
    // signals.
    meters.receiveMeterBlock(record(1, 2, 200) + record(3, 4, 256) + record(5, 6, 300) +
                             QByteArray("\x07\x08", 2));
    ASSERT_EQ(data.count(), 2);
    EXPECT_EQ(data.at(0).at(0).toUInt(), table.value(200));
    EXPECT_EQ(data.at(1).at(0).toUInt(), table.value(256));
    EXPECT_EQ(data.at(1).at(1).value<uchar>(), 3);
}

TEST_F(MeterListTest, BlocksWaitForTheEchoOfTheCurrentTable)
{
    meters.addMeter(1, 1);
    meters.addMeter(2, 2);
    meters.sendMeterSlots();
    // No echo has come yet, and the echo of 1 that follows does not match the two meters, so both
    // blocks are dropped.
    meters.receiveMeterBlock(record(1, 1, 0));
    meters.acknowledgeMeterCount(1);
    meters.receiveMeterBlock(record(1, 1, 0));
    EXPECT_EQ(data.count(), 0);
    meters.acknowledgeMeterCount(2);
    meters.receiveMeterBlock(record(1, 1, 0));
    EXPECT_EQ(data.count(), 1);

    // Adding a meter closes the gate at once, before anything is sent. Sending the new table does
    // not open it again either; that takes a new echo.
    meters.addMeter(3, 3);
    meters.receiveMeterBlock(record(1, 1, 0));
    meters.checkNeedsSending();
    meters.receiveMeterBlock(record(1, 1, 0));
    EXPECT_EQ(data.count(), 1);
}

TEST_F(MeterListTest, ATableChangeWhileStreamingWithdrawsTheStreamFirstOnTheWire)
{
    meters.addMeter(1, 1);
    meters.addMeter(2, 2);
    meters.sendMeterSlots();
    written();

    meters.addMeter(3, 3);
    meters.checkNeedsSending();
    const QVector<EngineMessage> frames = written();
    // Five frames: count 0 to stop the stream, slots 0 to 2, then count 3. Without the leading 0,
    // records still sent under the old table could be read against the new one.
    ASSERT_EQ(frames.size(), 5);
    EXPECT_EQ(frames.at(0).parameter(), EngineMessage::Count);
    EXPECT_EQ(frames.at(0).payloadWord(0), 0u);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(frames.at(1 + slot).parameter(), EngineMessage::Slot);
        EXPECT_EQ(frames.at(1 + slot).channel(), slot);
    }
    EXPECT_EQ(frames.at(4).parameter(), EngineMessage::Count);
    EXPECT_EQ(frames.at(4).payloadWord(0), 3u);
}

TEST_F(MeterListTest, ChecksSendOnlyChangesWhileTheExplicitSendRepeatsTheCount)
{
    meters.addMeter(1, 1);
    meters.checkNeedsSending();
    EXPECT_EQ(written().size(), 2);
    meters.checkNeedsSending();
    EXPECT_TRUE(written().isEmpty());
    // The table is already out, so the explicit send writes the count alone and no Slot frame.
    meters.sendMeterSlots();
    const QVector<EngineMessage> frames = written();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).parameter(), EngineMessage::Count);
}

TEST_F(MeterListTest, StoppingTheStreamSendsCountZero)
{
    meters.addMeter(1, 1);
    meters.sendMeterSlots();
    written();
    meters.stopMeterStream();
    const QVector<EngineMessage> frames = written();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).parameter(), EngineMessage::Count);
    EXPECT_EQ(frames.at(0).payloadWord(0), 0u);
}

TEST_F(MeterListTest, TheTimerSendsAChangeWithinItsInterval)
{
    meters.addMeter(1, 1);
    meters.sendMeterSlots();
    written();
    meters.addMeter(2, 2);
    QVector<EngineMessage> frames;
    // Nothing calls checkNeedsSending here. qWait runs the event loop so that the list's own timer
    // can fire, and the loop ends with the first frames or after about 3 seconds.
    for (int waited = 0; frames.isEmpty() && waited < 3000; waited += 20) {
        QTest::qWait(20);
        frames = written();
    }
    // Count 0, two slots and the new count, all picked up by one call of written().
    EXPECT_EQ(frames.size(), 4);
}

} // namespace
