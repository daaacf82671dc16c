/*
 * Fixes the frame format of the link in both directions: serialize() builds the frames, and
 * SerialMessageParser cuts them out of a byte stream that may be split or damaged. The parser
 * keeps an incomplete frame between calls of parse() and, after damage, drops one byte and tries
 * again from the next. RecordingParser stores what the two receiving hooks get and in which order,
 * and ReentrantParser calls back into the parser from inside a delivery.
 */
#include "worksurface/serial/SerialMessage.h"
#include "tests/worksurface/Bytes.h"
#include "worksurface/serial/SerialMessageParser.h"

#include <gmock/gmock.h>

#include <vector>

using namespace Orvenna::Worksurface;

namespace {

class RecordingParser : public SerialMessageParser
{
public:
    std::vector<SerialMessage> messages;
    std::vector<QByteArray> discards;
    // Order of calls: 'm' for a message, 'd' for discarded bytes.
    std::string calls;

protected:
    void messageReceived(const SerialMessage &message) override
    {
        messages.push_back(message);
        calls += 'm';
    }
    void invalidDataReceived(const QByteArray &data) override
    {
        discards.push_back(data);
        calls += 'd';
    }
};

QByteArray frameOfSize(int size)
{
    // Echo frames carry any payload length, so every size from 4 to 26 is reachable.
    std::vector<uint8_t> payload;
    // Length, type, device and checksum take four bytes, so size 4 has no payload and size 26 has
    // 22 bytes. They run from 0x40 to at most 0x55, above the largest length 0x19, so none can
    // pass for the start of a frame.
    for (int i = 0; i < size - 4; ++i)
        payload.push_back(uint8_t(0x40 + i));
    return SerialMessage(SerialMessage::Echo, 1, payload).serialize();
}

} // namespace

TEST(SerialMessage, SerialisesTheFramesOfTheLink)
{
    struct Case
    {
        SerialMessage message;
        QByteArray expected;
    };
    // For the second case the length 5 counts the bytes after it, and the checksum is 05 + 07 + 03
    // + 01 + 90 = A0 in hex.
    const std::vector<Case> cases = {
        {SerialMessage(SerialMessage::Status, 0), bytes({0x03, 0x00, 0x00, 0x03})},
        {SerialMessage(7, 3, {0x01, 0x90}), bytes({0x05, 0x07, 0x03, 0x01, 0x90, 0xA0})},
        {SerialMessage(SerialMessage::Status, 0, {0x0A, 0x22, 0x37}, true),
         bytes({0x06, 0x00, 0x00, 0x0A, 0x22, 0x37, 0x69})},
        // A fixed-length builder that gives too few payload bytes is padded with zeros.
        {SerialMessage(SerialMessage::Brightness, 0), bytes({0x04, 0x06, 0x00, 0x00, 0x0A})},
        {SerialMessage(SerialMessage::Echo, 2, {0x11}), bytes({0x04, 0x05, 0x02, 0x11, 0x1C})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.message.serialize().toHex(' '), c.expected.toHex(' '));
}

TEST(SerialMessage, RawFlushIsOneKibibyteOfZeros)
{
    // The flush goes out bare, without length, type or checksum. The parser does not accept 0x00
    // as a length, so these bytes cannot start a frame.
    EXPECT_EQ(SerialMessage::rawFlush().serialize(), QByteArray(1024, '\0'));
    EXPECT_FALSE(SerialMessage::invalid().valid());
    EXPECT_TRUE(SerialMessage(SerialMessage::Echo, 0).variableLength());
}

TEST(SerialMessage, PayloadReadersFallBackToTheirDefaults)
{
    const SerialMessage message(SerialMessage::FaderPosition, 1, {0x01, 0x90, 0x00});
    // The high byte comes first: 0x0190 = 400. At index 2 only one byte is left for a 16-bit
    // value, so the default 7 is returned.
    EXPECT_EQ(message.uint16At(0, 7), 400);
    EXPECT_EQ(message.uint16At(2, 7), 7);
    EXPECT_EQ(message.byteAt(3, 9), 9);
    EXPECT_EQ(message.byteAt(-1, 9), 9);
    EXPECT_TRUE(message.boolAt(0, false));
    // The byte is there and is 0, so it wins over the default true.
    EXPECT_FALSE(message.boolAt(2, true));
    EXPECT_EQ(message.payloadByte(10), 0);
}

TEST(SerialMessageParser, DeliversEveryFrameSplitAnywhereOnceAfterTheSecondChunk)
{
    for (int size = 4; size <= 26; ++size) {
        const QByteArray frame = frameOfSize(size);
        ASSERT_EQ(frame.size(), size);
        // Each split from 1 to size - 1 gets a fresh parser, 322 cases over all sizes, so
        // leftovers of one case cannot help or harm the next.
        for (int split = 1; split < size; ++split) {
            RecordingParser parser;
            parser.parse(frame.left(split));
            EXPECT_TRUE(parser.messages.empty()) << size << " split " << split;
            parser.parse(frame.mid(split));
            ASSERT_EQ(parser.messages.size(), 1u) << size << " split " << split;
            EXPECT_EQ(parser.messages[0].serialize(), frame);
            EXPECT_TRUE(parser.discards.empty());
        }
    }
}

TEST(SerialMessageParser, ReportsDiscardsOnceAfterTheValidFrames)
{
    RecordingParser parser;
    // Two bad leads, a Status, a frame whose checksum should be A0, and another Status. After the
    // 05 is dropped, 07 and 03 are tried as lengths and fail their checksums, 01, 90 and A1 are no
    // valid lengths, and the second Status is found intact.
    parser.parse(bytes(
        {0x1A, 0xFF, 0x03, 0x00, 0x00, 0x03, 0x05, 0x07, 0x03, 0x01, 0x90, 0xA1, 0x03, 0x00, 0x00, 0x03}));
    ASSERT_EQ(parser.messages.size(), 2u);
    EXPECT_EQ(parser.messages[0].type(), SerialMessage::Status);
    EXPECT_EQ(parser.messages[1].type(), SerialMessage::Status);
    ASSERT_EQ(parser.discards.size(), 1u);
    EXPECT_EQ(parser.discards[0], bytes({0x1A, 0xFF, 0x05, 0x07, 0x03, 0x01, 0x90, 0xA1}));
    // The dropped bytes lay before and between the messages, yet they are gathered and reported in
    // one call at the end.
    EXPECT_EQ(parser.calls, "mmd");
}

TEST(SerialMessageParser, KeepsAnIncompleteStartWithoutReport)
{
    RecordingParser parser;
    // Length 5 means six bytes in all. The three here may still become a frame, so they are
    // neither delivered nor reported.
    parser.parse(bytes({0x05, 0x07, 0x03}));
    EXPECT_TRUE(parser.calls.empty());
    parser.parse(bytes({0x01, 0x90, 0xA0}));
    ASSERT_EQ(parser.messages.size(), 1u);
    EXPECT_EQ(parser.messages[0].uint16At(0, 0), 400);
    EXPECT_EQ(parser.messages[0].deviceId(), 3);
}

TEST(SerialMessageParser, BadLeadsAndDamagedFramesCostOneByteEach)
{
    const QByteArray ping = bytes({0x03, 0x00, 0x00, 0x03});
    struct Case
    {
        QByteArray damaged;
        int cost;
    };
    // In the fifth case 03 + 1A + 00 = 1D, so the checksum fits and the type is what gets it
    // refused. In the last, 04 is tried as a length too: it spans the ping behind it, fails its
    // checksum and is dropped, and the ping survives.
    const std::vector<Case> cases = {
        {bytes({0x00}), 1},
        {bytes({0x02}), 1},
        {bytes({0x1A}), 1},
        {bytes({0xFF}), 1},
        // Type 23 and a wrong checksum: only the first byte goes, the rest is tried again.
        {bytes({0x03, 0x1A, 0x00, 0x1D}), 4},
        {bytes({0x03, 0x00, 0x00, 0x04}), 4},
    };
    for (const Case &c : cases) {
        RecordingParser parser;
        parser.parse(c.damaged + ping);
        EXPECT_EQ(parser.messages.size(), 1u) << c.damaged.toHex().constData();
        ASSERT_EQ(parser.discards.size(), 1u);
        EXPECT_EQ(parser.discards[0].size(), c.cost);
    }
}

TEST(SerialMessageParser, ClearDropsBufferedBytes)
{
    RecordingParser parser;
    parser.parse(bytes({0x05, 0x07, 0x03}));
    // Without this the old 05 would claim the first three bytes of the next frame, fail its
    // checksum and show up among the discards.
    parser.clear();
    parser.parse(bytes({0x03, 0x00, 0x00, 0x03}));
    EXPECT_EQ(parser.messages.size(), 1u);
    EXPECT_TRUE(parser.discards.empty());
}

namespace {

// Parses again, or clears, from inside its receiver, as an in-process link does.
class ReentrantParser : public RecordingParser
{
public:
    QByteArray inject;
    bool clearOnFirst = false;

protected:
    void messageReceived(const SerialMessage &message) override
    {
        RecordingParser::messageReceived(message);
        if (clearOnFirst && messages.size() == 1)
            clear();
        if (!inject.isEmpty()) {
            // The field is emptied before the nested parse(), because that may deliver a message
            // and enter this method again; a field still set would be injected without end.
            const QByteArray bytes = inject;
            inject.clear();
            parse(bytes);
        }
    }
};

} // namespace

TEST(SerialMessageParser, ReceiverMayParseOrClearWhileAMessageIsDelivered)
{
    const QByteArray ping = SerialMessage(SerialMessage::Status, 0).serialize();
    const QByteArray button = SerialMessage(SerialMessage::Button, 4, {1}).serialize();
    ReentrantParser nested;
    // The button arrives during the first ping, while the second is still buffered. It is appended
    // behind it and so comes third.
    nested.inject = button;
    nested.parse(ping + ping);
    ASSERT_EQ(nested.messages.size(), 3u);
    EXPECT_EQ(nested.messages[2].type(), SerialMessage::Button);

    ReentrantParser clearing;
    clearing.clearOnFirst = true;
    // Clearing during the first delivery drops the second ping and the lone 05. Had the 05 stayed,
    // the next ping would make only five of the six bytes it announces, and no second message
    // would come.
    clearing.parse(ping + ping + bytes({0x05}));
    EXPECT_EQ(clearing.messages.size(), 1u);
    clearing.parse(ping);
    EXPECT_EQ(clearing.messages.size(), 2u);
}
