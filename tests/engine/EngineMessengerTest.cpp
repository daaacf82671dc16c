/*
 * Drives a messenger against a capturing connection, so that the frames it writes can be read back
 * and bytes can be fed to it as if the engine had sent them. On the way out, post() queues or
 * merges messages and sendMessagesToEngine() writes them in blocks, provided that sending is
 * enabled and no reset is pending. On the way in, bytes are collected, cut into frames and
 * checked, and the outcome shows up as signals that the receive fixture spies on. Most timing is
 * avoided by calling the timer-driven steps directly.
 */
#include "tests/engine/CapturingEngineConnection.h"
#include "tests/engine/LogCapture.h"

#include "engine/link/EngineMessenger.h"
#include "engine/link/IEngineSendBuffer.h"
#include "model/NullLogger.h"

#include <QSignalSpy>
#include <QtEndian>

#include <gtest/gtest.h>

using EMS::EngineMessage;
using EngineTesting::CapturingEngineConnection;

namespace {

EngineMessage fader(quint16 channel, float gain, bool replaceable)
{
    EngineMessage message(channel, 0, EngineMessage::Fader, EngineMessage::FaderGain, replaceable);
    message.setPayload(gain);
    return message;
}

EngineMessage systemMessage(quint8 command, quint32 word, int type = EngineMessage::NoAckRequired)
{
    EngineMessage::EngineHeader header;
    header.module = EngineMessage::System;
    header.parameter = command;
    return EngineMessage(header, word, type, true);
}

class EngineMessengerTest : public testing::Test
{
protected:
    // The connection is declared before the messenger and so already exists when it is passed
    // here. A warm boot means no reset is awaited, so messages can leave as soon as sending is
    // enabled.
    explicit EngineMessengerTest(bool warmBoot = true)
        : messenger(warmBoot, std::make_shared<Common::NullLogger>(), connection)
    {
        messenger.enableSending();
    }

    QVector<EngineMessage> sent() const { return connection->frames(); }

    std::shared_ptr<CapturingEngineConnection> connection = std::make_shared<CapturingEngineConnection>();
    EMS::EngineMessenger messenger;
};

TEST_F(EngineMessengerTest, ReplaceableMessagesOfOneHeaderLeaveOnlyTheLast)
{
    for (float gain : {0.1f, 0.2f, 0.3f})
        messenger.post(fader(24, gain, true));
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_FLOAT_EQ(sent().at(0).payloadFloat(0), 0.3f);
}

TEST_F(EngineMessengerTest, NotReplaceableMessagesAllLeaveInPostingOrder)
{
    for (float gain : {0.1f, 0.2f, 0.3f})
        messenger.post(fader(24, gain, false));
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Sequence numbers start at 1 and rise by one per frame. The gains are compared as floats
        // with a tolerance because 0.1f times 3 need not equal 0.3f bit for bit.
        EXPECT_FLOAT_EQ(sent().at(i).payloadFloat(0), 0.1f * float(i + 1));
        EXPECT_EQ(sent().at(i).sequence(), i + 1);
    }
}

TEST_F(EngineMessengerTest, ANotReplaceableMessageDropsThePendingReplaceableOne)
{
    messenger.post(fader(24, 0.1f, true));
    // Same header as the pending message, so the older value must go. If it stayed, it could leave
    // after the newer one and win.
    messenger.post(fader(24, 0.2f, false));
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_FLOAT_EQ(sent().at(0).payloadFloat(0), 0.2f);
}

TEST_F(EngineMessengerTest, EffectSendAndControlMessagesAreNeverCoalesced)
{
    for (quint8 module : {quint8(EngineMessage::FXsend), quint8(EngineMessage::FXcontrol)}) {
        for (quint32 word : {1u, 2u}) {
            // Marked replaceable on purpose: for these two modules the flag is ignored, so both
            // words of each module leave, in posting order.
            EngineMessage message(3, 0, module, 5, true);
            message.setPayload(word);
            messenger.post(message);
        }
    }
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 4);
    EXPECT_EQ(sent().at(0).module(), EngineMessage::FXsend);
    EXPECT_EQ(sent().at(1).payloadWord(0), 2u);
    EXPECT_EQ(sent().at(3).module(), EngineMessage::FXcontrol);
}

TEST_F(EngineMessengerTest, SystemResetIsDroppedAndOtherSystemCommandsGoFirst)
{
    messenger.post(fader(1, 1.0f, true));
    // The reset is swallowed by post(), which is why four posts give three frames. The two sync
    // commands share one header and are marked replaceable, yet both leave, and both overtake the
    // fader posted before them.
    messenger.post(systemMessage(EngineMessage::Reset, 0));
    messenger.post(systemMessage(EngineMessage::SetSyncSource, 32));
    messenger.post(systemMessage(EngineMessage::SetSyncSource, 0));
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 3);
    EXPECT_EQ(sent().at(0).parameter(), EngineMessage::SetSyncSource);
    EXPECT_EQ(sent().at(0).payloadWord(0), 32u);
    EXPECT_EQ(sent().at(1).payloadWord(0), 0u);
    EXPECT_EQ(sent().at(2).module(), EngineMessage::Fader);
}

TEST_F(EngineMessengerTest, PolledSystemRequestsAreCoalescedByHeader)
{
    // Unlike other system commands, these three keep only one pending message per header, so
    // polling faster than the link drains does not pile them up: six posts give three frames.
    for (int round = 0; round < 2; ++round) {
        messenger.post(systemMessage(EngineMessage::SampleRate, 5, EngineMessage::Request));
        messenger.post(systemMessage(EngineMessage::StatusBlock, 0));
        messenger.post(systemMessage(EngineMessage::KeepAlive, 0));
    }
    messenger.sendMessagesToEngine();
    EXPECT_EQ(sent().size(), 3);
}

TEST_F(EngineMessengerTest, MapMessagesLeaveInChannelOrder)
{
    messenger.post(fader(30, 1.0f, true));
    messenger.post(fader(2, 1.0f, true));
    // Order follows the header value, whose top bits are the channel and then the port. Channel 2
    // port 0 comes before channel 2 port 1, although Input has the lower module number, and
    // channel 30 comes last.
    messenger.post(EngineMessage(2, 1, EngineMessage::Input, 1, true));
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 3);
    EXPECT_EQ(sent().at(0).module(), EngineMessage::Fader);
    EXPECT_EQ(sent().at(1).module(), EngineMessage::Input);
    EXPECT_EQ(sent().at(2).channel(), 30);
}

TEST_F(EngineMessengerTest, SequenceSkipsZeroAfter65535)
{
    // The value set is the last one used, so the next frame gets 65535. The one after that gets 1,
    // since 0 is stepped over on the wrap.
    messenger.sendBuffer()->setSequence(65534);
    for (quint16 channel : {1, 2, 3})
        messenger.post(fader(channel, 1.0f, true));
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 3);
    EXPECT_EQ(sent().at(0).sequence(), 65535);
    EXPECT_EQ(sent().at(1).sequence(), 1);
    EXPECT_EQ(sent().at(2).sequence(), 2);
}

TEST_F(EngineMessengerTest, DiscardRemovesAChannelModulesPendingMessages)
{
    messenger.post(fader(4, 1.0f, true));
    messenger.post(fader(4, 1.0f, false));
    EngineMessage fx(4, 0, EngineMessage::FXcontrol, 1, false);
    messenger.post(fx);
    messenger.post(fader(5, 1.0f, true));
    // Removes the replaceable fader as well as the queued one of channel 4. Both the module and
    // the channel must match, so the effect message of channel 4 and the fader of channel 5 stay.
    messenger.discard(4, EngineMessage::Fader);
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 2);
    EXPECT_EQ(sent().at(0).module(), EngineMessage::FXcontrol);
    EXPECT_EQ(sent().at(1).channel(), 5);
}

TEST_F(EngineMessengerTest, NothingLeavesWhileSendingIsDisabledThenTheQueuesDrainInBlocks)
{
    messenger.disableSending();
    for (quint16 channel = 0; channel < 400; ++channel) {
        // Not replaceable, so all 400 are kept one by one and the order can be checked by channel
        // at the end.
        EngineMessage message(channel, 0, EngineMessage::Input, 1, false);
        message.setPayload(QByteArray(8, '\x01'));
        messenger.post(message);
    }
    for (int i = 0; i < 5; ++i)
        messenger.sendMessagesToEngine();
    EXPECT_TRUE(connection->blocks.isEmpty());

    messenger.enableSending();
    EXPECT_EQ(messenger.sendBuffer()->sendInterval(), std::chrono::milliseconds(5));
    // An 8 byte payload makes a 24 byte frame, so 400 frames are 9600 bytes. A block is closed
    // once it has reached 3800 bytes, which is 159 frames or 3816 bytes for the first one. Three
    // blocks hold everything, and the remaining calls write nothing.
    for (int i = 0; i < 5; ++i)
        messenger.sendMessagesToEngine();
    constexpr int FrameSize = 28;
    ASSERT_EQ(connection->blocks.size(), 3);
    for (const QByteArray &block : connection->blocks)
        EXPECT_LT(block.size() - FrameSize, 3800);
    EXPECT_GE(connection->blocks.at(0).size(), 3800);
    // The interval was 5 ms when sending was enabled. Large blocks lengthen it, which gives the
    // link more time before the next one.
    EXPECT_EQ(messenger.sendBuffer()->sendInterval(), std::chrono::milliseconds(10));
    ASSERT_EQ(sent().size(), 400);
    for (int i = 0; i < 400; ++i)
        EXPECT_EQ(sent().at(i).channel(), i);
}

TEST_F(EngineMessengerTest, SmallBlocksKeepTheFiveMillisecondInterval)
{
    for (quint16 channel = 0; channel < 50; ++channel)
        messenger.post(fader(channel, 1.0f, true));
    messenger.sendMessagesToEngine();
    // A 4 byte payload makes a 20 byte frame, so the block is 1000 bytes, well short of the size
    // that lengthens the interval.
    EXPECT_EQ(connection->blocks.at(0).size(), 50 * 20);
    EXPECT_EQ(messenger.sendBuffer()->sendInterval(), std::chrono::milliseconds(5));
}

TEST_F(EngineMessengerTest, PostsFromAnotherThreadArriveThroughTheQueuedSignal)
{
    std::unique_ptr<QThread> poster(
        QThread::create([this] { emit messenger.postEngineMessage(fader(9, 1.0f, true)); }));
    poster->start();
    // Joining the thread first makes sure the signal has been emitted. The post itself only
    // happens in processEvents(), on the thread that owns the messenger; without it the queues
    // would still be empty.
    poster->wait();
    QCoreApplication::processEvents();
    messenger.sendMessagesToEngine();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent().at(0).channel(), 9);
}

class ColdBootMessengerTest : public EngineMessengerTest
{
protected:
    // The base constructor has already enabled sending, so in these tests it is only the pending
    // reset that holds messages back.
    ColdBootMessengerTest() : EngineMessengerTest(false) {}
};

TEST_F(ColdBootMessengerTest, NothingLeavesUntilTheResetIsDoneOrTimesOut)
{
    messenger.post(fader(1, 1.0f, true));
    messenger.sendMessagesToEngine();
    EXPECT_TRUE(connection->blocks.isEmpty());

    EngineTesting::LogCapture log;
    // Called directly in place of waiting for the timeout. It gives up on the reset, logs the
    // warning and lets the held message go.
    messenger.checkEngineResetIsDone();
    EXPECT_TRUE(log.contains(QtWarningMsg, "Engine did not respond to the reset command in timely manner. "
                                           "Clearing the reset state."));
    EXPECT_TRUE(log.contains(QtDebugMsg, "Engine reset done. Ready to receive data."));
    messenger.sendMessagesToEngine();
    EXPECT_EQ(sent().size(), 1);

    // With the reset state cleared, a second check has nothing to give up on and must not warn
    // again.
    messenger.checkEngineResetIsDone();
    EXPECT_EQ(log.lines(QtWarningMsg).size(), 1);
}

TEST_F(ColdBootMessengerTest, AConfirmedResetEndsTheWait)
{
    messenger.post(fader(1, 1.0f, true));
    messenger.resetDone();
    messenger.sendMessagesToEngine();
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(ColdBootMessengerTest, TimersRunForReal)
{
    messenger.start();
    EXPECT_EQ(connection->opened, 1);
    messenger.post(fader(1, 1.0f, true));
    QSignalSpy written(connection.get(), &CapturingEngineConnection::blockWritten);
    // wait() runs the event loop, which the messenger's timers need in order to fire. The limit is
    // the reset timeout plus a second, because on a cold boot nothing is written before that
    // timeout has passed.
    EXPECT_TRUE(written.wait(EMS::EngineMessenger::ResetTimeoutMs + 1000));
    EXPECT_EQ(sent().size(), 1);
    messenger.stop();
    EXPECT_EQ(connection->closed, 2);
}

// Received bytes: frames are found, checked and passed on; faults are counted and reported.
class EngineMessengerReceiveTest : public EngineMessengerTest
{
protected:
    // The spies below are member initialisers and so exist before this body runs. Counts in the
    // tests therefore include whatever start() itself might emit.
    EngineMessengerReceiveTest() { messenger.start(); }

    // One payload word gives a 20 byte frame with its checksum at offset 16, which the tests below
    // rely on when they damage or split it.
    static QByteArray frame(quint16 channel, quint32 word = 1, int type = EngineMessage::NoAckRequired)
    {
        EngineMessage::EngineHeader header;
        header.channel = channel;
        header.module = EngineMessage::Input;
        header.parameter = 1;
        return EngineMessage(header, word, type, true).toFrame(7);
    }

    QSignalSpy received{&messenger, &EMS::EngineMessenger::messageReceived};
    QSignalSpy receivedErrors{&messenger, &EMS::EngineMessenger::errorsReceived};
    QSignalSpy reportedErrors{&messenger, &EMS::EngineMessenger::errorsReported};
    QSignalSpy status{&messenger, &EMS::EngineMessenger::statusMessage};
};

TEST_F(EngineMessengerReceiveTest, GoodFramesReachTheReceiver)
{
    connection->receive(frame(3) + frame(4));
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).value<EngineMessage>().channel(), 4);
    EXPECT_EQ(receivedErrors.count(), 0);
}

TEST_F(EngineMessengerReceiveTest, AnOversizeBufferIsReportedAndEmptied)
{
    EngineTesting::LogCapture log;
    connection->receive(QByteArray(5000, '\x01'));
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), "EngineMessenger ERROR: Buffer was too big: 5000 data ignored.");
    EXPECT_TRUE(log.contains(QtWarningMsg, "EngineMessenger ERROR: Buffer was too big: 5000 data ignored."));
    // The whole buffer was thrown away, so no leftover byte can disturb the next frame, and the
    // error count stays at 1.
    connection->receive(frame(3));
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(receivedErrors.count(), 1);
}

TEST_F(EngineMessengerReceiveTest, ABadChecksumThenAGoodFrame)
{
    QByteArray bad = frame(3);
    // Flips one bit in the last checksum byte. The payload is intact, so the sum computed by the
    // receiver is the one stored in an undamaged frame.
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x40);
    const quint32 computed = qFromLittleEndian<quint32>(frame(3).constData() + 16);
    const quint32 claimed = qFromLittleEndian<quint32>(bad.constData() + 16);
    connection->receive(bad + frame(4));
    // One bad frame gives two reports: the mismatch, then the skipped bytes in hex once the next
    // good frame has been found. The signal carries a running total, hence 1 and then 2.
    ASSERT_EQ(status.count(), 2);
    EXPECT_EQ(status.at(0).at(0).toString(),
              QStringLiteral("EngineMessenger ERROR: Invalid checksum %1 != %2").arg(computed).arg(claimed));
    EXPECT_EQ(status.at(1).at(0).toString(),
              QStringLiteral("EngineMessenger ERROR: Rx data error from engine: %1 ignored")
                  .arg(QString::fromLatin1(bad.toHex())));
    ASSERT_EQ(receivedErrors.count(), 2);
    EXPECT_EQ(receivedErrors.at(0).at(0).toInt(), 1);
    EXPECT_EQ(receivedErrors.at(1).at(0).toInt(), 2);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<EngineMessage>().channel(), 4);
}

TEST_F(EngineMessengerReceiveTest, ALengthByteBelowFourIsSkippedByteByByte)
{
    // The marker a5ff stands at offsets 2 and 12, which gives two false starts with length bytes 3
    // and 0. Neither gets as far as a checksum comparison, and all 16 skipped bytes end up in a
    // single report.
    const QByteArray shortFrame = QByteArray::fromHex("0300a5ff0000000000000000a5ff0000");
    connection->receive(shortFrame + frame(5));
    ASSERT_EQ(received.count(), 1);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(),
              "EngineMessenger ERROR: Rx data error from engine: 0300a5ff0000000000000000a5ff0000 ignored");
}

TEST_F(EngineMessengerReceiveTest, AFrameSplitOverTwoCallsIsJoined)
{
    const QByteArray whole = frame(6);
    // 9 of 20 bytes end inside the head. An incomplete frame is kept without counting an error,
    // since the rest may still arrive.
    connection->receive(whole.left(9));
    EXPECT_EQ(received.count(), 0);
    connection->receive(whole.mid(9));
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(receivedErrors.count(), 0);
}

TEST_F(EngineMessengerReceiveTest, ASequenceErrorReportNamesBothSequences)
{
    // Sending one message first brings the messenger's own sequence to 1, the number that closes
    // the report. The text is compared word for word, spelling included.
    messenger.post(fader(1, 1.0f, true));
    messenger.sendMessagesToEngine();
    connection->receive(systemMessage(EngineMessage::SequenceError, 0x00200010).toFrame(3));
    EXPECT_EQ(received.count(), 1);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(
        status.at(0).at(0).toString(),
        "EngineMessenger ERROR: Engine reported sequence error. The sequence received was 32 when the last "
        "known sequence was 16 Current sequency number is: 1");
}

TEST_F(EngineMessengerReceiveTest, AnInvalidMessageIsReportedWithWhatRemains)
{
    EngineMessage::EngineHeader header;
    header.channel = 1;
    // Outside the known modules, while the frame and its checksum are correct, so only the
    // validity check can reject it. The report starts at the second byte because one byte has been
    // consumed by then.
    header.module = 30;
    const QByteArray invalid = EngineMessage(header, 1u, 0, true).toFrame(1);
    connection->receive(invalid);
    EXPECT_EQ(received.count(), 0);
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), "EngineMessenger ERROR: Invalid engine message: " +
                                                 QString::fromLatin1(invalid.mid(1).toHex()));
}

TEST_F(EngineMessengerReceiveTest, EngineErrorReportsAreCountedApart)
{
    // These frames are well formed, so they still reach the receiver. They add to the count of
    // errors the engine reports, not to that of faults in the received bytes.
    connection->receive(frame(2, 9, EngineMessage::LengthError) + frame(2, 9, EngineMessage::FlashDataError));
    EXPECT_EQ(received.count(), 2);
    ASSERT_EQ(reportedErrors.count(), 2);
    EXPECT_EQ(reportedErrors.at(1).at(0).toInt(), 2);
    EXPECT_EQ(receivedErrors.count(), 0);
    EXPECT_TRUE(status.at(0).at(0).toString().startsWith("EngineMessenger ERROR: Engine reports error: "));
    EXPECT_TRUE(status.at(0).at(0).toString().endsWith(" ** LengthError"));
}

TEST_F(EngineMessengerReceiveTest, GarbageNeverReadsPastTheBuffer)
{
    QByteArray garbage;
    // The pattern puts a5 directly before ff every 35 bytes, first at offsets 20 and 21. That
    // makes a false start at offset 18 with a length byte of 18, so the scan keeps meeting
    // plausible lengths that lead nowhere.
    for (int i = 0; i < 4000; ++i)
        garbage.append(char(i % 7 == 0 ? 0xff : i % 5 == 0 ? 0xa5 : i % 256));
    connection->receive(garbage);
    // Ends the input on a marker with nothing behind it.
    connection->receive(QByteArray::fromHex("ffa5ff"));
    EXPECT_EQ(received.count(), 0);
}

} // namespace

namespace {

TEST(DesktopEngineConnectionTest, OnlyLogsOpeningAndClosingAndIsReleasedWithTheMessenger)
{
    EngineTesting::LogCapture log;
    {
        // No connection is passed, so the messenger uses its desktop one. The inner scope destroys
        // the messenger while the log is still capturing; stop() is not called, so the closing
        // line has to come from the destruction.
        EMS::EngineMessenger messenger(true, std::make_shared<Common::NullLogger>());
        messenger.start();
        messenger.enableSending();
        messenger.post(fader(1, 1.0f, true));
        messenger.sendMessagesToEngine();
    }
    EXPECT_TRUE(log.contains(QtWarningMsg, "EMS: Open called when not in console."));
    EXPECT_TRUE(log.contains(QtWarningMsg, "EMS: Desktop engine connection closed"));
}

} // namespace
