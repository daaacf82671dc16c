/*
 * Drives the card emulator as a host would, by writing raw bytes or messages to its connection and
 * reading back what the emulated card answers. Changing the card or rack type on the emulator acts
 * on that same connection, so its reports arrive in the same receive buffer. Replies are parsed
 * into messages, with acknowledgements removed, and mostly compared as short text lines. Since
 * reading drains the buffer, a test has to collect or discard earlier replies before it checks the
 * next ones.
 */
#include "tests/cardslot/WrexaTestDoubles.h"

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"

#include <gtest/gtest.h>

using namespace Tervane::Wrexa;
using namespace Tervane::Wrexa::Emulation;
using namespace WrexaTest;

namespace {

// Writes to the emulated card and collects what it answers, as frames and single bytes.
class WrexaEmulatorTest : public ::testing::Test, private IWrexaMessageHandler
{
protected:
    void write(const Bytes &bytesToWrite)
    {
        connection->write(bytesToWrite.data(), int64_t(bytesToWrite.size()));
    }
    void write(const WrexaMessage &message) { write(bytesOf(message.serialize())); }
    // Every frame the card has sent since the last call, the acknowledgements left out.
    std::vector<WrexaMessage> replies()
    {
        // Sizes the buffer to what is waiting, so one read empties the connection. The parser
        // calls handleMessage() below during parseWrexaFrames(), which is why m_messages is
        // cleared just before it.
        Bytes received(size_t(connection->bytesAvailable()));
        connection->read(received.data(), int64_t(received.size()));
        m_messages.clear();
        parseWrexaFrames(received, *this);
        return m_messages;
    }
    // The replies as "type/deviceId: data bytes" lines.
    std::vector<std::string> replyText()
    {
        std::vector<std::string> lines;
        for (const WrexaMessage &message : replies()) {
            std::string line =
                std::to_string(int(message.type())) + "/" + std::to_string(message.deviceId()) + ":";
            for (size_t i = 0; i < message.dataSize(); ++i)
                line += " " + std::to_string(message.data()[i]);
            lines.push_back(line);
        }
        return lines;
    }
    // Puts a card in and makes first contact, then throws away the status reports this triggers.
    // Tests that start with insert() therefore see only the replies to their own writes.
    void insert(int cardType)
    {
        emulator.setEmulatedCardType(cardType);
        write(bytes("55 55"));
        connection->clearReceiveBuffer();
    }

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    // The order of these three members matters: the emulator is built with the logger, and the
    // connection is obtained from the emulator.
    WrexaEmulator emulator{1, 2, logger};
    std::shared_ptr<EmulatingWrexaConnection> connection = emulator.connection();

private:
    void handleMessage(const WrexaMessage &message) override
    {
        // Acknowledgements are dropped here so that expected replies can be listed without one for
        // each write.
        if (message.type() != WrexaMessageType::Ack)
            m_messages.push_back(message);
    }
    void handleInvalidData(const std::vector<uint8_t> &) override {}

    std::vector<WrexaMessage> m_messages;
};

const WrexaMessage StatusPoll(WrexaMessageType::Status, 0, {});

} // namespace

TEST_F(WrexaEmulatorTest, WithoutACardEveryWriteIsSwallowed)
{
    write(bytes("55 55"));
    write(StatusPoll);
    EXPECT_EQ(connection->bytesAvailable(), 0);
}

TEST_F(WrexaEmulatorTest, FirstContactAnswersTheAutoBaudAndReportsTheStatus)
{
    emulator.setEmulatedCardType(20);
    EXPECT_TRUE(logger->contains("Emulating Wrexa card changed to MADI."));
    write(bytes("55 55"));
    // The AA answer is a bare byte and not a frame, so it is read off before the rest goes to the
    // frame parser.
    Bytes first(1);
    connection->read(first.data(), 1);
    EXPECT_EQ(first, bytes("AA"));
    // The card type appears as the device id of the type 38 message, here 20.
    EXPECT_EQ(replyText(), (std::vector<std::string>{"38/20: 64 0 0 0", "33/1: 255", "36/0: 3"}));
}

TEST_F(WrexaEmulatorTest, FirstContactWithoutAutoBaudStillReportsTheStatus)
{
    emulator.setEmulatedCardType(20);
    // Any first write counts as contact: a status poll brings the same three reports as the
    // auto-baud.
    write(StatusPoll);
    EXPECT_EQ(replyText(), (std::vector<std::string>{"38/20: 64 0 0 0", "33/1: 255", "36/0: 3"}));
}

TEST_F(WrexaEmulatorTest, EveryAutoBaudIsAnsweredLikeTheFirst)
{
    insert(25);
    for (int round = 0; round < 2; ++round) {
        write(bytes("55 55"));
        Bytes first(1);
        connection->read(first.data(), 1);
        EXPECT_EQ(first, bytes("AA"));
        // Clears what followed the AA, so that the count below belongs to the poll alone.
        replies();
        write(StatusPoll);
        ASSERT_EQ(replies().size(), 1u) << "the auto-baud left nothing behind to hold the parser";
    }
}

TEST_F(WrexaEmulatorTest, StatusPollOfAKlangCard)
{
    insert(36);
    write(StatusPoll);
    const auto answers = replies();
    ASSERT_EQ(answers.size(), 1u);
    // The answer is 18 bytes: three, then ten zeros, then five. The first, 0x24, is the card type
    // 36.
    const Bytes expected = concat({bytes("24 0A 14"), Bytes(10, 0), bytes("00 77 01 00 00")});
    EXPECT_EQ(Bytes(answers[0].data(), answers[0].data() + answers[0].dataSize()), expected);
}

TEST_F(WrexaEmulatorTest, SameCardTypeLeavesEverythingAsItWas)
{
    insert(25);
    write(StatusPoll);
    const int64_t waiting = connection->bytesAvailable();
    const auto card = connection->card();
    // Setting the type already in place must not build a new card or lose waiting replies, whereas
    // changing to 0 empties the buffer.
    emulator.setEmulatedCardType(25);
    EXPECT_EQ(connection->bytesAvailable(), waiting);
    EXPECT_EQ(connection->card(), card);
    emulator.setEmulatedCardType(0);
    EXPECT_EQ(connection->bytesAvailable(), 0);
    EXPECT_TRUE(logger->contains("Emulating Wrexa card changed to None."));
}

TEST_F(WrexaEmulatorTest, ReadTakesAtMostWhatIsAsked)
{
    insert(25);
    // 26 data bytes plus length, type, device id and checksum make 30 bytes, so 100 messages fill
    // 3000. Reading 2048 leaves 952, and the cut may fall inside a frame.
    for (int i = 0; i < 100; ++i)
        connection->send(WrexaMessage(WrexaMessageType(70), 0, std::string(26, 'x')));
    ASSERT_EQ(connection->bytesAvailable(), 3000);
    Bytes buffer(2048);
    EXPECT_EQ(connection->read(buffer.data(), 2048), 2048);
    EXPECT_EQ(connection->bytesAvailable(), 952);
}

TEST_F(WrexaEmulatorTest, SyncSourceIsKeptWhenValid)
{
    insert(25);
    struct Case
    {
        uint8_t requested;
        const char *reported;
    };
    // The card answers a sync source only when its status is asked for. The invalid 10 does not
    // leave the earlier 253 in place; it falls back to 255 with device id 1.
    for (const Case &testCase : {Case{3, "33/0: 3"}, Case{253, "33/0: 253"}, Case{10, "33/1: 255"}}) {
        write(WrexaMessage(WrexaMessageType::SyncSource, 0, {testCase.requested}));
        write(WrexaMessage(WrexaMessageType::CardStatus, 0, {}));
        EXPECT_EQ(replyText(), (std::vector<std::string>{"38/25:", testCase.reported}));
    }
}

TEST_F(WrexaEmulatorTest, PellionNetworkIdFollowsItsMessage)
{
    insert(29);
    write(WrexaMessage(WrexaMessageType::CardStatus, 0, {}));
    EXPECT_EQ(replyText().front(), "38/29: 123");
    write(WrexaMessage(WrexaMessageType(56), 0, {7}));
    write(WrexaMessage(WrexaMessageType::CardStatus, 0, {}));
    EXPECT_EQ(replyText().front(), "38/29: 7");
}

TEST_F(WrexaEmulatorTest, MadiTransmitModes)
{
    insert(20);
    struct Case
    {
        std::initializer_list<uint8_t> request;
        const char *answer;
    };
    // The first three requests are accepted and echoed. The last two are refused, one for its
    // first byte and one for its signal count, and both are answered with 1 0.
    const Case cases[] = {{{0, 64}, "35/0: 0 64"},
                          {{0, 57}, "35/0: 0 57"},
                          {{0, 160}, "35/0: 0 160"},
                          {{1, 64}, "35/0: 1 0"},
                          {{0, 12}, "35/0: 1 0"}};
    for (const Case &testCase : cases) {
        write(WrexaMessage(WrexaMessageType(35), 0, testCase.request));
        const auto answers = replyText();
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0], testCase.answer);
        // Index 3 of the text is the device id digit, so "35/0: 0 64" becomes "35/1: 0 64": the
        // second answer repeats the first under device id 1.
        EXPECT_EQ(answers[1], std::string(testCase.answer).replace(3, 1, "1"));
    }
    // SMUX on a 48K mode gives mode 3, which a 64-signal request keeps.
    write(WrexaMessage(WrexaMessageType(35), 0, {0, 64}));
    // Discards the mode replies, so the next comparison sees just the two SMUX answers.
    replies();
    write(WrexaMessage(WrexaMessageType(55), 0, {1}));
    EXPECT_EQ(replyText(), (std::vector<std::string>{"55/0: 1", "55/1: 1"}));
    write(WrexaMessage(WrexaMessageType(35), 0, {0, 64}));
    EXPECT_EQ(replyText(), (std::vector<std::string>{"35/0: 0 64", "35/1: 0 64"}));
    write(WrexaMessage(WrexaMessageType(55), 0, {0}));
    EXPECT_EQ(replyText(), (std::vector<std::string>{"55/0: 0", "55/1: 0"}));
    write(WrexaMessage(WrexaMessageType(44), 0, {1}));
    EXPECT_EQ(replyText(), (std::vector<std::string>{"44/0: 1", "44/1: 1"}));
    write(WrexaMessage(WrexaMessageType::HostEngineType, 2, {6}));
    EXPECT_EQ(replyText(), std::vector<std::string>{"7/1: 2"});
    // Support differs by card: type 99 is unknown to the MADI card, although the KLANG card
    // reports it.
    write(WrexaMessage(WrexaMessageType(99), 0, {}));
    EXPECT_TRUE(logger->contains("Emulating MADI Wrexa card received unknown Wrexa message: 99"));
}

TEST_F(WrexaEmulatorTest, MadiRackReports)
{
    insert(24);
    emulator.setEmulationRackType(0);
    EXPECT_EQ(connection->bytesAvailable(), 0) << "no rack before, none now";
    // The second round sets rack type 3 while it is already 3. Unlike a repeated card type, this
    // resets the rack and reports it again.
    for (int round = 0; round < 2; ++round) {
        emulator.setEmulationRackCardType(5, 2);
        replies();
        emulator.setEmulationRackType(3);
        EXPECT_EQ(replyText(), (std::vector<std::string>{"36/0: 1", "40/0: 3"}));
        write(WrexaMessage(WrexaMessageType::CardStatus, 0, {}));
        const auto report = replyText();
        // Four general lines are followed by one for each of the 14 rack positions, 0 to 13, so
        // report[6] is position 2. It reads 0 because setting the rack type wiped the 5 stored
        // there.
        ASSERT_EQ(report.size(), 4u + 14u);
        EXPECT_EQ(report[4], "41/0: 0 0");
        EXPECT_EQ(report[6], "41/0: 2 0") << "the rack's card types start empty";
    }
    // Position 13 is the last valid one; 14 is ignored without sending anything.
    emulator.setEmulationRackCardType(7, 13);
    EXPECT_EQ(replyText(), std::vector<std::string>{"41/0: 13 7"});
    emulator.setEmulationRackCardType(7, 14);
    EXPECT_EQ(connection->bytesAvailable(), 0);
}

TEST_F(WrexaEmulatorTest, KlangReportsAndSettings)
{
    insert(36);
    write(WrexaMessage(WrexaMessageType::CardStatus, 0, {}));
    const std::vector<std::string> report = replyText();
    ASSERT_EQ(report.size(), 8u);
    EXPECT_EQ(report[0], "38/36:");
    // The numbers are the ASCII codes of "Emulated card".
    EXPECT_EQ(report[3], "98/1: 69 109 117 108 97 116 101 100 32 99 97 114 100");
    EXPECT_EQ(report[4], "99/1: 1 0 0");
    EXPECT_EQ(report[5], "101/1: 1 35 151 32 8");
    EXPECT_EQ(report[6], "96/1: 2 0 192 168 1 10 255 255 255 0 0 0 0 0 0");
    EXPECT_EQ(report[7], "96/1: 2 1 169 254 10 0 255 255 255 0 0 0 0 0 1");

    // A leading 1 stores a network setup and a leading 0 asks for it; the answer starts with 2.
    // The remaining 14 bytes come back unchanged, beginning with the index of the setup.
    write(WrexaMessage(WrexaMessageType(96), 0, {1, 0, 10, 0, 0, 1, 255, 0, 0, 0, 10, 0, 0, 254, 1}));
    write(WrexaMessage(WrexaMessageType(96), 0, {0}));
    EXPECT_EQ(replyText().front(), "96/1: 2 0 10 0 0 1 255 0 0 0 10 0 0 254 1");
    // Too short to hold a setup, so it is logged and brings no frame. The exact match on the next
    // reply would fail if it did.
    write(WrexaMessage(WrexaMessageType(96), 0, {1, 2}));
    EXPECT_TRUE(logger->contains("Emulating card received unknown Network setup."));
    write(WrexaMessage(WrexaMessageType(98), 2, {'A'}));
    EXPECT_EQ(replyText(), std::vector<std::string>{"98/1: 65"});
    // The two ports are sent low byte first: 0x1388 is 5000 and 0x1770 is 6000. The answer returns
    // the same bytes behind a leading 1.
    write(WrexaMessage(WrexaMessageType(101), 2, {0, 0x88, 0x13, 0x70, 0x17}));
    EXPECT_EQ(replyText(), std::vector<std::string>{"101/1: 1 136 19 112 23"});
    write(WrexaMessage(WrexaMessageType(101), 2, {0}));
    EXPECT_TRUE(logger->contains("Emulating card received unknown External port configuration."));
    write(WrexaMessage(WrexaMessageType(100), 0, {}));
    EXPECT_EQ(replyText(), std::vector<std::string>{"100/1: 0"});
    write(WrexaMessage(WrexaMessageType(97), 0, {}));
    EXPECT_EQ(replies().front().dataSize(), 14u);
}

TEST_F(WrexaEmulatorTest, BadBytesAreLogged)
{
    insert(25);
    // None of the five leading 04 bytes starts a valid frame: read as a length, the first would
    // need the checksum 0x10 but finds 04. They are logged together, and 03 01 00 04 remains as a
    // proper frame, since 3 + 1 + 0 = 4.
    write(bytes("04 04 04 04 04 03 01 00 04"));
    EXPECT_TRUE(logger->contains("Emulating Wrexa connection received bad data: 4 4 4 4 4 "));
}
