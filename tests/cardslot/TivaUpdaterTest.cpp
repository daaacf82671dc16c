#include "tests/cardslot/WrexaSlotFixture.h"

#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/updaters/IWrexaCardUpdaterListener.h"
#include "cardslot/updaters/TivaBootloaderPacket.h"
#include "cardslot/updaters/WrexaCardTivaUpdater.h"

#include <array>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

Bytes serialized(const TivaBootloaderPacket &packet)
{
    return bytesOf(packet.serialize());
}

// A Tiva boot loader at the far end: acknowledges every packet, answers GetStatus with Success and,
// once restarted, answers the auto-baud pattern as a running application. It can refuse packets
// with CommandNak and leave Pings unanswered.
class ScriptedBootLoader : public ScriptedConnection
{
public:
    int64_t write(const uint8_t *data, int64_t size) override
    {
        ScriptedConnection::write(data, size);
        writeTimes.push_back(monotonicNanoseconds());
        const Bytes packet(data, data + size);
        if (packet == bytes("03 04 00 07"))
            restarted = false;
        if (packet == bytes("55 55")) {
            reply({restarted ? uint8_t(0xAA) : uint8_t(0xCC)});
            return size;
        }
        if (size < 3)
            return size;
        const uint8_t command = packet[2];
        if (command == TivaBootloaderCommand::Ping && silentPings)
            return size;
        if (command == TivaBootloaderCommand::SendData && naks > 0) {
            --naks;
            reply({0x33});
            return size;
        }
        reply({0xCC});
        if (command == TivaBootloaderCommand::GetStatus)
            reply({0x03, 0x40, 0x40});
        if (command == TivaBootloaderCommand::SendData)
            blocks.push_back(Bytes(packet.begin() + 3, packet.end()));
        if (command == TivaBootloaderCommand::Reset)
            restarted = true;
        return size;
    }

    // Writes of one command code.
    int countOf(uint8_t command) const
    {
        int count = 0;
        for (const Bytes &write : writes)
            count += write.size() >= 3 && write[2] == command ? 1 : 0;
        return count;
    }

    std::vector<int64_t> writeTimes;
    bool silentPings = false;
    // The application runs until the slot asks for the boot loader, and again after a Reset.
    bool restarted = true;
    int naks = 0;
    std::vector<Bytes> blocks;
};

class TivaUpdateTest : public WrexaSlotFixture
{
protected:
    void SetUp() override
    {
        bootLoader = std::make_shared<ScriptedBootLoader>();
        connection = bootLoader;
        WrexaSlotFixture::SetUp();
        makeReady();
        detect(25);
        connection->writes.clear();
        bootLoader->writeTimes.clear();
        listener->events.clear();
        Bytes image(1000);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint8_t(i);
        settings->images[{25, 0}] = {image};
    }

    std::shared_ptr<ScriptedBootLoader> bootLoader;
    std::shared_ptr<RecordingUpdateListener> updateListener = std::make_shared<RecordingUpdateListener>();
};

} // namespace

TEST(TivaBootloaderPacket, Serialisation)
{
    using namespace TivaBootloaderCommand;
    std::array<uint8_t, 64> block;
    block.fill(0xFF);
    EXPECT_EQ(serialized(TivaBootloaderPacket(Ping)), bytes("03 20 20"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(Ping, {1, 2, 3})), bytes("03 20 20"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(GetStatus)), bytes("03 23 23"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(Reset)), bytes("03 25 25"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(0x41)), bytes("03 41 41"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(CommandAck)), bytes("CC"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(AutoBaud)), bytes("55 55"));
    EXPECT_TRUE(serialized(TivaBootloaderPacket(0x26)).empty());
    EXPECT_EQ(serialized(TivaBootloaderPacket(Download, {0, 0, 0, 0, 0, 0, 4, 0})),
              bytes("0B 25 21 00 00 00 00 00 00 04 00"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(TivaBootloaderCommand::Run, {0, 0, 1, 0})),
              bytes("07 23 22 00 00 01 00"));
    EXPECT_EQ(serialized(TivaBootloaderPacket(block)), concat({bytes("43 E4 24"), Bytes(64, 0xFF)}));
    EXPECT_STREQ(commandName(0x41), "UnknownCommand");
    EXPECT_STREQ(commandName(CRCheckFailure), "CRCheckFailure");
    EXPECT_STREQ(commandName(NotBootLoader), "NotBootLoader");
}

TEST_F(TivaUpdateTest, UpdateRunsToTheRestartedApplication)
{
    ASSERT_TRUE(slot->startUpdate(updateListener, 0));
    ASSERT_EQ(bootLoader->writes.size(), 1u);
    EXPECT_EQ(bootLoader->writes[0], bytes("03 04 00 07"));
    EXPECT_EQ(bootLoader->receiveBufferClears, 1);

    passFor(450);
    EXPECT_EQ(bootLoader->writes.size(), 1u) << "the Ping waits 500 ms";
    passFor(100);
    ASSERT_GE(bootLoader->writes.size(), 2u);
    EXPECT_EQ(bootLoader->writes[1], bytes("03 20 20"));
    pass();
    EXPECT_EQ(bootLoader->writes[2], bytes("0B 25 21 00 00 00 00 00 00 04 00"));
    EXPECT_TRUE(logger->contains("TIVA UPDATER: Starting to load firmware file of 1000 bytes."));

    passFor(5000);
    ASSERT_EQ(bootLoader->blocks.size(), 16u);
    const Bytes &last = bootLoader->blocks.back();
    EXPECT_EQ(Bytes(last.begin() + 40, last.end()), Bytes(24, 0xFF));
    EXPECT_EQ(last[39], uint8_t(999));
    EXPECT_EQ(bootLoader->countOf(0x25), 1) << "Reset after the last block";
    EXPECT_EQ(updateListener->events,
              (std::vector<std::string>{"updateStarted 0 255", "updateFinished 0 255 true"}));
    EXPECT_EQ(updateListener->progress.front(), 0);
    EXPECT_EQ(updateListener->progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(updateListener->progress.begin(), updateListener->progress.end()));
    EXPECT_TRUE(listener->updates.events.empty()) << "the slot listener hears nothing of this update";
    EXPECT_EQ(listener->count("cardReady"), 1) << "the restarted application answered the auto-baud";
    EXPECT_TRUE(logger->contains("TIVA UPDATER: Reset message acknowledged. Waiting the card to restart."));
    const auto &writes = bootLoader->writes;
    const size_t reset = size_t(std::find(writes.begin(), writes.end(), bytes("03 25 25")) - writes.begin());
    ASSERT_LT(reset + 1, writes.size());
    EXPECT_EQ(writes[reset + 1], bytes("55 55"));
    EXPECT_GT(bootLoader->writeTimes[reset + 1] - bootLoader->writeTimes[reset],
              1000 * NanosecondsPerMillisecond)
        << "the restart is given 1000 ms before the auto-baud";
}

TEST_F(TivaUpdateTest, BootLoaderRequestGoesOutWithAFullWindow)
{
    const std::vector<uint8_t> data(252, 7);
    slot->sendEcho(data.data(), data.size());
    slot->sendEcho(data.data(), data.size());
    pass();
    bootLoader->writes.clear();
    ASSERT_TRUE(slot->startUpdate(0));
    ASSERT_EQ(bootLoader->writes.size(), 1u);
    EXPECT_EQ(bootLoader->writes[0], bytes("03 04 00 07"));
    EXPECT_TRUE(logger->contains("WREXA SLOT: WREXA TIVA update started for card of type: Waves"));
}

TEST_F(TivaUpdateTest, RefusedBlocksAreResentFiveTimesThenTheUpdateFails)
{
    bootLoader->naks = 5;
    ASSERT_TRUE(slot->startUpdate(updateListener, 0));
    passFor(1000);
    EXPECT_EQ(logger->count("TIVA UPDATER: TIVA requests last message to be resent."), 5);
    EXPECT_EQ(updateListener->events.back(), "updateStarted 0 255") << "five refusals are survived";

    bootLoader->naks = 6;
    passFor(1000);
    EXPECT_TRUE(logger->contains("TIVA UPDATER: Updating failed after 5 retries."));
    EXPECT_EQ(updateListener->events.back(), "updateFinished 0 255 false");
}

TEST_F(TivaUpdateTest, UnansweredPingIsRepeatedEveryFiveSecondsAndTimesOut)
{
    bootLoader->silentPings = true;
    ASSERT_TRUE(slot->startUpdate(updateListener, 0));
    while (bootLoader->countOf(0x20) == 0)
        pass();
    const int64_t firstPingAt = clock.now();
    passFor(4900);
    EXPECT_EQ(bootLoader->countOf(0x20), 1);
    passFor(200);
    EXPECT_EQ(bootLoader->countOf(0x20), 2);
    while (updateListener->events.size() < 2 &&
           clock.now() - firstPingAt < int64_t(100000) * NanosecondsPerMillisecond)
        pass();
    const int64_t failedAfterMs = (clock.now() - firstPingAt) / NanosecondsPerMillisecond;
    EXPECT_GT(failedAfterMs, 90000);
    EXPECT_LE(failedAfterMs, 90050);
    EXPECT_EQ(updateListener->events.back(), "updateFinished 0 255 false");
    EXPECT_EQ(bootLoader->countOf(0x20), 18);
    EXPECT_TRUE(logger->contains(
        "TIVA UPDATER: Updater timeout. Updater was unable to update the card. Aborting the update."));
}

namespace {

class RecordingUpdaterListener : public IWrexaCardUpdaterListener
{
public:
    void onCardReady() override { events.push_back("ready"); }
    void onUpdateAborted() override { events.push_back("aborted"); }
    void onUpdateStarted() override { events.push_back("started"); }
    void onUpdateFinished(bool success) override { events.push_back(success ? "finished" : "failed"); }
    void onUpdateProgress(uint8_t) override {}
    void onUpdateError(UpdaterErrorReason reason) override
    {
        events.push_back("error " + std::to_string(int(reason)));
    }

    std::vector<std::string> events;
};

class TivaProbeTest : public ::testing::Test
{
protected:
    FakeClock clock;
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    RecordingUpdaterListener listener;
    WrexaCardTivaUpdater probe{settings,  connection, std::make_shared<WrexaSlotLogger>(1, logger),
                               &listener, 0,          TivaUpdaterState::BootLoader};

    void pass(int64_t milliseconds = 50)
    {
        clock.advanceMs(milliseconds);
        probe.process();
    }
    // A listening boot loader: the update starts and its Ping waits for an answer.
    void startUpdateAfterAutoBaud()
    {
        settings->images[{0, 0}] = {Bytes(64, 1)};
        pass();
        connection->reply({0xCC});
        pass();
        connection->writes.clear();
    }
};

} // namespace

TEST_F(TivaProbeTest, ApplicationAnswerEndsThePassAndDropsWhatFollows)
{
    pass();
    EXPECT_EQ(connection->takeWrites(), bytes("55 55"));
    connection->reply(bytes("00 AA 33 CC"));
    pass();
    EXPECT_EQ(listener.events, std::vector<std::string>{"ready"});
    EXPECT_EQ(probe.state(), TivaUpdaterState::CardReady);
    EXPECT_TRUE(connection->takeWrites().empty());
}

TEST_F(TivaProbeTest, AutoBaudIsRepeatedEveryTwoSecondsAndStrayBytesAbortAfterFive)
{
    pass();
    pass(2001);
    EXPECT_EQ(connection->writes.size(), 2u);
    for (int i = 0; i < 5; ++i) {
        connection->reply({0x07});
        pass();
    }
    EXPECT_EQ(logger->count(
                  "TIVA UPDATER: Last sent message was auto baud. Skipping byte: 7 and clearing the buffer."),
              5);
    EXPECT_TRUE(listener.events.empty());
    connection->reply({0x07});
    pass();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"error 3", "aborted"}));
}

TEST_F(TivaProbeTest, ListeningBootLoaderIsUpdatedWithoutBeingAsked)
{
    settings->images[{0, 0}] = {Bytes(64, 1)};
    pass();
    connection->writes.clear();
    connection->reply({0xCC});
    pass();
    EXPECT_EQ(listener.events, std::vector<std::string>{"started"});
    EXPECT_EQ(connection->takeWrites(), bytes("03 20 20"));
}

TEST_F(TivaProbeTest, MissingImageFailsAndResets)
{
    pass();
    connection->writes.clear();
    connection->reply({0xCC});
    pass();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"error 0", "failed"}));
    EXPECT_TRUE(logger->contains("TIVA UPDATER: Unable to start updating. No update file found."));
    EXPECT_EQ(connection->takeWrites(), bytes("03 25 25"));
}

TEST_F(TivaProbeTest, StatusPacketsAreAcknowledgedAndBadPacketsLoseTheirSizeByte)
{
    startUpdateAfterAutoBaud();
    // A status packet outside WaitingForStatus: acknowledged, otherwise ignored. Then a packet with a
    // bad checksum, and one whose length is too short.
    connection->reply(bytes("03 40 40 02 01 03 41 40"));
    pass();
    EXPECT_EQ(connection->takeWrites(), bytes("CC"));
    EXPECT_TRUE(logger->contains("TIVA UPDATER: Invalid checksum skipping byte."));
    EXPECT_TRUE(logger->contains("TIVA UPDATER: Invalid message length < 2. Skipping byte."));
    EXPECT_TRUE(logger->contains("TIVA UPDATER: Skipping invalid data byte:3"));
}

TEST_F(TivaProbeTest, IncompletePacketIsDroppedAfterHalfASecond)
{
    startUpdateAfterAutoBaud();
    connection->reply(bytes("03 00"));
    pass();
    EXPECT_TRUE(connection->writes.empty());
    pass(499);
    EXPECT_TRUE(connection->writes.empty()) << "still waiting for the rest";
    pass(1);
    connection->reply(bytes("03 40 40"));
    pass();
    EXPECT_EQ(connection->takeWrites(), bytes("CC")) << "the stale size byte went, the new packet is read";
}
