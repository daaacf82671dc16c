#include "tests/cardslot/WrexaSlotFixture.h"

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// A running card that answers pings and every FPGA step, and acknowledges each write.
class ScriptedFpgaCard : public ScriptedConnection, private IWrexaMessageHandler
{
public:
    int64_t write(const uint8_t *data, int64_t size) override
    {
        ScriptedConnection::write(data, size);
        // The probe's auto-baud pattern is answered by the test itself.
        if (size == 2 && data[0] == 0x55)
            return size;
        m_fromHost.insert(m_fromHost.end(), data, data + size);
        parseWrexaFrames(m_fromHost, *this);
        reply(frame(WrexaMessageType::Ack, 0, {}));
        return size;
    }

    std::vector<WrexaMessage> steps;
    int errorsOnAnnounce = 0;
    int answerPacketAs = -1;
    int checksumErrorsPerPacket = 0;

private:
    void handleMessage(const WrexaMessage &message) override
    {
        if (message.type() == WrexaMessageType::Status) {
            reply(statusReply(25));
            return;
        }
        if (message.type() != WrexaMessageType::UpdateFpga)
            return;
        steps.push_back(message);
        const uint8_t step = message.deviceId();
        if (step == 0 && errorsOnAnnounce > 0) {
            --errorsOnAnnounce;
            reply(frame(WrexaMessageType::UpdateFpga, 0, {1}));
            return;
        }
        if (step == 1) {
            for (int i = 0; i < checksumErrorsPerPacket; ++i)
                reply(frame(WrexaMessageType::ChecksumError, 0, {}));
            const int number =
                answerPacketAs >= 0 ? answerPacketAs : message.dataByte(0) * 256 + message.dataByte(1);
            reply(frame(WrexaMessageType::UpdateFpga, 1, {0, uint8_t(number >> 8), uint8_t(number)}));
            return;
        }
        reply(frame(WrexaMessageType::UpdateFpga, step, {0}));
    }
    void handleInvalidData(const std::vector<uint8_t> &) override {}

    Bytes m_fromHost;
};

class FpgaUpdateTest : public WrexaSlotFixture
{
protected:
    void SetUp() override
    {
        card = std::make_shared<ScriptedFpgaCard>();
        connection = card;
        WrexaSlotFixture::SetUp();
        makeReady();
        detect(25);
        listener->events.clear();
    }

    void useImage(size_t size)
    {
        image.resize(size);
        for (size_t i = 0; i < size; ++i)
            image[i] = uint8_t(i * 7 + 3);
        settings->images[{25, 1}] = {image};
    }

    std::shared_ptr<ScriptedFpgaCard> card;
    Bytes image;
};

} // namespace

TEST_F(FpgaUpdateTest, ImageGoesOutInPacketsAndItsChecksumEndsTheUpdate)
{
    useImage(300);
    card->writes.clear();
    ASSERT_TRUE(slot->startUpdate(1));
    ASSERT_EQ(card->writes.size(), 1u);
    EXPECT_EQ(card->writes[0], bytes("05 27 00 00 03 2F"));
    EXPECT_TRUE(logger->contains("WREXA SLOT: WREXA FPGA update started for card of type: Waves"));
    EXPECT_FALSE(slot->isReadyForUpdate());
    for (int i = 0; i < 10; ++i)
        pass();

    ASSERT_EQ(card->steps.size(), 5u);
    uint16_t sum = 0;
    for (uint8_t byte : image)
        sum = uint16_t(sum + byte);
    const size_t expectedSizes[] = {128, 128, 44};
    for (uint16_t packet = 0; packet < 3; ++packet) {
        const WrexaMessage &message = card->steps[1 + packet];
        EXPECT_EQ(message.deviceId(), 1);
        EXPECT_EQ(message.dataByte(0) * 256 + message.dataByte(1), packet);
        EXPECT_EQ(message.dataSize(), 2 + expectedSizes[packet]);
    }
    EXPECT_EQ(card->steps[4].deviceId(), 2);
    EXPECT_EQ(card->steps[4].dataByte(0), sum >> 8);
    EXPECT_EQ(card->steps[4].dataByte(1), sum & 0xFF);
    EXPECT_EQ(listener->updates.events,
              (std::vector<std::string>{"updateStarted 1 255", "updateFinished 1 255 true"}));
    EXPECT_EQ(listener->updates.progress, (std::vector<int>{0, 33, 66, 100}));
    EXPECT_EQ(listener->count("cardReady"), 1);
    EXPECT_TRUE(slot->isReadyForUpdate());
}

TEST_F(FpgaUpdateTest, ImageOfWholePacketsEndsAfterItsLastPacket)
{
    useImage(256);
    ASSERT_TRUE(slot->startUpdate(1));
    for (int i = 0; i < 10; ++i)
        pass();
    ASSERT_EQ(card->steps.size(), 4u);
    EXPECT_EQ(card->steps[0].dataByte(1), 2) << "two packets announced";
    EXPECT_EQ(card->steps[3].deviceId(), 2);
}

TEST_F(FpgaUpdateTest, ErrorOnTheAnnouncementResendsTheAnnouncement)
{
    useImage(300);
    card->errorsOnAnnounce = 1;
    ASSERT_TRUE(slot->startUpdate(1));
    for (int i = 0; i < 10; ++i)
        pass();
    ASSERT_GE(card->steps.size(), 2u);
    EXPECT_EQ(card->steps[1].serialize(), card->steps[0].serialize());
    EXPECT_TRUE(
        logger->contains("FPGA UPDATER: Wrexa card reported error: Bad Length\nTrying to resend the message "
                         "with packet number: 0"));
    EXPECT_EQ(listener->updates.events.back(), "updateFinished 1 255 true");
}

TEST_F(FpgaUpdateTest, AnswerForAnotherPacketAborts)
{
    useImage(300);
    card->answerPacketAs = 5;
    ASSERT_TRUE(slot->startUpdate(1));
    for (int i = 0; i < 5; ++i)
        pass();
    EXPECT_TRUE(
        logger->contains("FPGA UPDATER: Download aborted: Invalid packet number in download packet response "
                         "message. In packet with number: 1"));
    EXPECT_EQ(listener->updates.events.back(), "updateFinished 1 255 false");
    EXPECT_EQ(listener->count("cardReady"), 1);
    EXPECT_TRUE(slot->isReadyForUpdate()) << "the link is handed back";
}

TEST_F(FpgaUpdateTest, FifthChecksumErrorAborts)
{
    useImage(300);
    card->checksumErrorsPerPacket = 2;
    ASSERT_TRUE(slot->startUpdate(1));
    for (int i = 0; i < 10; ++i)
        pass();
    EXPECT_TRUE(
        logger->contains("FPGA UPDATER: Download aborted: Wrexa card error. In packet with number: 3"));
    EXPECT_EQ(listener->updates.events.back(), "updateFinished 1 255 false");
}

TEST_F(FpgaUpdateTest, EmptyAndOversizedImagesAreRefused)
{
    for (size_t size : {size_t(0), size_t(8388481)}) {
        SCOPED_TRACE(size);
        useImage(size);
        card->writes.clear();
        EXPECT_FALSE(slot->startUpdate(1));
        EXPECT_TRUE(card->writes.empty());
        EXPECT_TRUE(slot->isReadyForUpdate());
    }
    EXPECT_TRUE(
        logger->contains("FPGA UPDATER: Unable to start the FPGA update. Invalid image size: 8388481"));
    useImage(8388480);
    EXPECT_TRUE(slot->startUpdate(1)) << "65535 packets still fit";
    EXPECT_EQ(card->writes.back(), bytes("05 27 00 FF FF 2A"));
}

TEST_F(FpgaUpdateTest, SecondUpdateIsRefusedWhileOneRunsAndKeepsItsListener)
{
    useImage(300);
    settings->images[{25, 0}] = {Bytes(10)};
    auto running = std::make_shared<RecordingUpdateListener>();
    auto refused = std::make_shared<RecordingUpdateListener>();
    ASSERT_TRUE(slot->startUpdate(running, 1));
    EXPECT_FALSE(slot->startUpdate(refused, 0));
    EXPECT_TRUE(
        logger->contains("WREXA SLOT: Unable to start WREXA card update. FPGA update already running..."));
    for (int i = 0; i < 10; ++i)
        pass();
    EXPECT_EQ(running->events,
              (std::vector<std::string>{"updateStarted 1 255", "updateFinished 1 255 true"}));
    EXPECT_TRUE(refused->events.empty());
    EXPECT_EQ(refused.use_count(), 1);
}

TEST(FpgaUpdateOverTheEmulator, UnansweredUpdateTimesOutWhileThePingsAreAnswered)
{
    FakeClock clock;
    auto settings = std::make_shared<RecordingSettings>();
    auto logger = std::make_shared<RecordingLogger>();
    auto listener = std::make_shared<RecordingSlotListener>();
    Emulation::WrexaEmulator emulator(1, 2, logger);
    emulator.setEmulatedCardType(25);
    WrexaInterface wrexa(settings, logger);
    auto tap = std::make_shared<TappedConnection>(emulator.connection());
    auto slot = wrexa.createWrexaSlot(tap, listener);
    auto pass = [&] {
        clock.advanceMs(50);
        wrexa.processWrexaEvents();
    };
    for (int i = 0; i < 40; ++i)
        pass();
    ASSERT_EQ(listener->count("genericCardDetected 25 25"), 1);
    settings->images[{25, 1}] = {Bytes(300, 1)};
    ASSERT_TRUE(slot->startUpdate(1));
    const int64_t startedAt = clock.now();
    while (listener->updates.events.size() < 2 &&
           clock.now() - startedAt < int64_t(60000) * NanosecondsPerMillisecond)
        pass();
    const int64_t abortedAfterMs = (clock.now() - startedAt) / NanosecondsPerMillisecond;
    EXPECT_GT(abortedAfterMs, 40000);
    EXPECT_LE(abortedAfterMs, 40050);
    EXPECT_TRUE(logger->contains(
        "FPGA UPDATER: Download aborted: The message send timeout reached. In packet with number: 0"));
    EXPECT_EQ(listener->updates.events.back(), "updateFinished 1 255 false");
    EXPECT_EQ(listener->count("cardRemoved"), 0) << "the card answered its pings all along";
}
