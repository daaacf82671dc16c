/*
 * Drives a SectionConnection by hand against a scripted link: a test sets the link's answer,
 * connects, then moves a fake clock and runs the task pool one pass at a time. What the connection
 * does shows in the link's writes and counters, the listener's states, the handler's resends and
 * the captured log. The usual script answers the auto-baud bytes and nothing else, so after
 * connecting the section is silent unless the test replies for it.
 */
#include "worksurface/serial/SectionConnection.h"
#include "tests/worksurface/Bytes.h"
#include "tests/worksurface/FakeClock.h"
#include "tests/worksurface/LogCapture.h"
#include "tests/worksurface/ScriptedLink.h"
#include "worksurface/Settings.h"
#include "worksurface/TaskPool.h"
#include "worksurface/sections/SectionUpdater.h"
#include "worksurface/serial/SerialMessageQueue.h"

#include <gmock/gmock.h>

using namespace Orvenna::Worksurface;

namespace {

const QByteArray autoBaud = bytes({0x55, 0x55});
const QByteArray ping = bytes({0x03, 0x00, 0x00, 0x03});
const QByteArray serialError = bytes({0x03, 0x02, 0x00, 0x05});

class RecordingStateListener : public ISectionStateListener
{
public:
    void sectionStateChanged(uint8_t, SectionState state) override { states.push_back(state); }
    void sectionUpdateProgress(uint8_t, uint8_t progress) override { progresses.push_back(progress); }
    void messagesWritten(int64_t) override {}
    std::vector<SectionState> states;
    std::vector<int> progresses;
};

class ResendRecorder : public ISerialMessageHandler
{
public:
    // Buttons are the one type accepted here; a refused message ends up in the connection's log as
    // unhandled.
    bool handleMessage(const SerialMessage &message) override
    {
        return message.type() == SerialMessage::Button;
    }
    // The flag tells the two causes apart: false after a serial error, true after a calibration.
    void resendState(bool afterCalibration) override { resends.push_back(afterCalibration); }
    std::vector<bool> resends;
};

class SectionConnectionTest : public testing::Test
{
protected:
    SectionConnectionTest()
    {
        settings->setMode(Settings::Zorlo);
        router->addHandler(handler);
        auto updater = std::make_unique<SectionUpdater>(pool, settings, logger);
        connection =
            std::make_shared<SectionConnection>(0, router, queue, link, pool, std::move(updater), logger);
        // Passed as a plain pointer, so listener is declared before connection and outlives it.
        connection->setStateListener(&listener);
    }

    void connectAnsweringAutoBaud()
    {
        // Set before connect(), because the reply comes from inside that call. Pings get no
        // answer, which lets the silence tests run into their timeouts.
        link->answer = [](ScriptedLink &end, const QByteArray &written) {
            if (written == autoBaud)
                end.reply(bytes({0xAA}));
        };
        connection->connect();
    }

    // One pass of the pool after the given time.
    void stepAfterMs(int ms)
    {
        // A long jump still gives a single pass, so tests that need the repeated steps in between
        // advance in pieces of 50 ms.
        clock.advanceMs(ms);
        pool->runPendingTasks();
    }

    int countWrites(const QByteArray &frame) const
    {
        return int(std::count(link->writes.begin(), link->writes.end(), frame));
    }

    FakeClock clock;
    LogCapture log;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Logger> logger = std::make_shared<Logger>(settings);
    std::shared_ptr<TaskPool> pool = std::make_shared<TaskPool>();
    std::shared_ptr<RootSerialMessageHandler> router = std::make_shared<RootSerialMessageHandler>();
    std::shared_ptr<SerialMessageQueue> queue = std::make_shared<SerialMessageQueue>();
    std::shared_ptr<ScriptedLink> link = std::make_shared<ScriptedLink>();
    std::shared_ptr<ResendRecorder> handler = std::make_shared<ResendRecorder>();
    RecordingStateListener listener;
    std::shared_ptr<SectionConnection> connection;
};

} // namespace

TEST_F(SectionConnectionTest, ConnectWritesAutoBaudAndAnAnswerInsideConnectGivesConnected)
{
    connectAnsweringAutoBaud();
    ASSERT_FALSE(link->writes.empty());
    EXPECT_EQ(link->writes.front(), autoBaud);
    EXPECT_EQ(connection->state(), SectionState::Connected);
    // Both states must be reported, in this order, even though the answer arrives before connect()
    // returns.
    EXPECT_THAT(listener.states, testing::ElementsAre(SectionState::Connecting, SectionState::Connected));
}

TEST_F(SectionConnectionTest, SilenceGivesNoResponseThenARestartAndAnAnswerRestoresConnected)
{
    connectAnsweringAutoBaud();
    // 399 steps of 50 ms make 19950 ms, just short of the 20 s limit; the next 100 ms cross it.
    for (int ms = 0; ms < 19950; ms += 50)
        stepAfterMs(50);
    EXPECT_EQ(connection->state(), SectionState::Connected);
    stepAfterMs(100);
    EXPECT_EQ(connection->state(), SectionState::NoResponse);
    EXPECT_EQ(log.count("Section 0 has not received response in timely manner. Setting state to NoResponse."),
              1);
    const int pingsWhenSilent = countWrites(ping);
    EXPECT_GE(pingsWhenSilent, 9);

    // Pings go on in NoResponse. 9900 ms more bring the silence to 29950 ms; the 150 ms after that
    // pass 30 s, and the connection reopens the link, whose script answers the auto-baud bytes and
    // so restores Connected.
    for (int ms = 0; ms < 9900; ms += 50)
        stepAfterMs(50);
    EXPECT_GE(countWrites(ping), pingsWhenSilent + 4);
    EXPECT_EQ(link->opens, 1);
    stepAfterMs(150);
    EXPECT_EQ(log.count("Section 0 has not received response in long time. Restart the connection..."), 1);
    EXPECT_EQ(link->opens, 2);
    EXPECT_EQ(connection->state(), SectionState::Connected);

    // A ping answer in NoResponse restores queue writing.
    for (int ms = 0; ms < 20100; ms += 50)
        stepAfterMs(50);
    ASSERT_EQ(connection->state(), SectionState::NoResponse);
    // A button message is enough to end NoResponse, without another restart.
    link->reply(SerialMessage(SerialMessage::Button, 1, {1}).serialize());
    EXPECT_EQ(connection->state(), SectionState::Connected);
}

TEST_F(SectionConnectionTest, FiftyDueMessagesGoOutAsTwentyTwentyTenWithOneFlushEach)
{
    connectAnsweringAutoBaud();
    for (int id = 0; id < 50; ++id)
        queue->sendFaderPosition(uint8_t(id), 1);
    std::vector<int64_t> counts;
    for (int step = 0; step < 3; ++step) {
        const int64_t before = link->sentCount();
        const int flushesBefore = link->flushes;
        stepAfterMs(51);
        // The first step also pings (one message, its own flush).
        const int pings = step == 0 ? 1 : 0;
        // At most 20 queued messages leave per step. In the first step the sent count rises by 21
        // and the flushes by 2, so the ping's share is taken off before comparing.
        counts.push_back(link->sentCount() - before - pings);
        EXPECT_EQ(link->flushes - flushesBefore, 1 + pings);
    }
    EXPECT_THAT(counts, testing::ElementsAre(20, 20, 10));
}

TEST_F(SectionConnectionTest, SerialErrorFlushesTheLineAndPausesWritesForOneSecond)
{
    connectAnsweringAutoBaud();
    // Drops the auto-baud bytes from the record, so the first entry below is the reaction to the
    // error.
    link->writes.clear();
    link->reply(serialError);
    ASSERT_EQ(link->writes.size(), 1u);
    EXPECT_EQ(link->writes[0], QByteArray(1024, '\0'));
    EXPECT_TRUE(log.contains("Received serial error from the section 0."));
    EXPECT_EQ(connection->state(), SectionState::Recovering);
    EXPECT_EQ(handler->resends, std::vector<bool>{false});

    // From here the count must stand still for 950 ms, pings included, though a fader position is
    // waiting in the queue.
    const int64_t sentAfterFlush = link->sentCount();
    queue->sendFaderPosition(1, 2);
    stepAfterMs(500);
    stepAfterMs(450);
    EXPECT_EQ(link->sentCount(), sentAfterFlush);
    // 950 + 51 = 1001 ms: the pause is over and this step returns to Connected. The queued
    // position is looked for after one more step.
    stepAfterMs(51);
    EXPECT_EQ(connection->state(), SectionState::Connected);
    stepAfterMs(51);
    // Exactly one copy: the pause holds the message back without losing or repeating it. Position
    // 2 travels as the two bytes 0 and 2.
    EXPECT_EQ(countWrites(SerialMessage(SerialMessage::FaderPosition, 1, {0, 2}).serialize()), 1);
}

TEST_F(SectionConnectionTest, MoreThanTenBadBytesInOneParseAnswerWithSerialError)
{
    connectAnsweringAutoBaud();
    link->writes.clear();
    // Ten bad bytes before a valid ping are logged but tolerated; with eleven, the connection also
    // writes a serial error to the section.
    link->reply(QByteArray(10, char(0xFF)) + ping);
    EXPECT_EQ(countWrites(serialError), 0);
    EXPECT_TRUE(log.contains("Section 0 received bad data: 'ffffffffffffffffffff'"));
    link->reply(QByteArray(11, char(0xFF)) + ping);
    EXPECT_EQ(countWrites(serialError), 1);
}

TEST_F(SectionConnectionTest, CalibrateOnlyWhenConnectedUntilTheSectionReportsDone)
{
    // Not connected yet, so the request must be dropped without a write.
    connection->calibrate();
    EXPECT_TRUE(link->writes.empty());
    connectAnsweringAutoBaud();
    link->writes.clear();
    connection->calibrate();
    ASSERT_EQ(link->writes.size(), 1u);
    EXPECT_EQ(link->writes[0], bytes({0x03, 0x03, 0x00, 0x06}));
    EXPECT_EQ(connection->state(), SectionState::Calibrating);
    // The section reports the end with the same frame that asked for the start, and the state is
    // then sent again with the calibration flag set.
    link->reply(bytes({0x03, 0x03, 0x00, 0x06}));
    EXPECT_EQ(connection->state(), SectionState::Connected);
    EXPECT_TRUE(log.contains("Calibration of section 0 done."));
    EXPECT_EQ(handler->resends, std::vector<bool>{true});
}

TEST_F(SectionConnectionTest, UnknownAndLoggedOnlyMessages)
{
    connectAnsweringAutoBaud();
    // 0x15 is the type 21 and 0x05 the device id 5 named in the log; the last byte is the sum of
    // the three before it.
    link->reply(bytes({0x03, 0x15, 0x05, 0x1D}));
    EXPECT_TRUE(
        log.contains("Unable to handle unkown message from section 0. Device id: 5 message type: 21"));
    link->reply(SerialMessage(SerialMessage::Bootloader, 0).serialize());
    EXPECT_TRUE(
        log.contains("Received bootloader from the section 0 but the section is not in bootloader mode."));
    link->reply(SerialMessage(SerialMessage::Echo, 0, {1}).serialize());
    EXPECT_TRUE(log.contains("Echo from section 0"));
    // Bootloader and echo messages get a line of their own and still count as unhandled, so
    // together with the unknown type there are three.
    EXPECT_EQ(log.count("Unable to handle unkown message"), 3);
}

TEST_F(SectionConnectionTest, RestartsKeepOneStep)
{
    connectAnsweringAutoBaud();
    for (int restart = 0; restart < 2; ++restart) {
        // 30100 ms of silence hold one restart, so two rounds bring the opens from 1 to 3.
        for (int ms = 0; ms < 30100; ms += 50)
            stepAfterMs(50);
    }
    EXPECT_EQ(link->opens, 3);
    stepAfterMs(1);
    // A second pending step would mean that a restart had left the old one running beside the new,
    // doubling the work with each restart.
    EXPECT_EQ(pool->pendingCount(), 1u);
}

TEST_F(SectionConnectionTest, DestroyedConnectionLeavesTheLinkAndItsStepDropped)
{
    connectAnsweringAutoBaud();
    // The fixture keeps the pool and the link alive, so a waiting step or the link's receiver
    // pointer could still lead to the dead connection.
    connection.reset();
    stepAfterMs(51);
    EXPECT_EQ(pool->pendingCount(), 0u);
    // Must reach nobody: the connection has to take itself off the link when it goes, or this
    // would call into a destroyed object.
    link->reply(ping);
}

namespace {

// Calls back into the connection from its state report, as a QML binding on isCalibrating may.
class ReenteringListener : public ISectionStateListener
{
public:
    SectionConnection *connection = nullptr;
    int calls = 0;
    void sectionStateChanged(uint8_t, SectionState) override
    {
        // calibrate() and connect() may report a state themselves and come back here, so the count
        // stops the recursion at the fifth call.
        if (connection && ++calls < 5) {
            connection->calibrate();
            connection->connect();
        }
    }
    void sectionUpdateProgress(uint8_t, uint8_t) override {}
    void messagesWritten(int64_t) override {}
};

} // namespace

TEST_F(SectionConnectionTest, ListenerMayCallBackInWithoutDeadlock)
{
    connectAnsweringAutoBaud();
    ReenteringListener reentering;
    reentering.connection = connection.get();
    connection->setStateListener(&reentering);
    // The state report runs the listener, which calls back into the connection. If a non-recursive
    // lock were held during the report, the nested calls would hang here.
    connection->calibrate();
    EXPECT_EQ(connection->state(), SectionState::Calibrating);
    EXPECT_GE(reentering.calls, 1);
}
