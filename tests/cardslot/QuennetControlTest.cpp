#include "tests/cardslot/CardTestSupport.h"

#include "cardslot/cards/QuennetControlMessageParser.h"

#include <gtest/gtest.h>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

class QuennetControlTest : public ::testing::Test
{
protected:
    QuennetControlMessage parse(const Bytes &bytes) { return parser.parse(bytes.data(), bytes.size()); }

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    QuennetControlMessageParser parser{std::make_shared<WrexaSlotLogger>(1, logger)};
};

const std::string TooSmall =
    "QuennetControlMessageParser: The control message buffer data size was too small.";
const std::string BadHeader =
    "QuennetControlMessageParser: The control message header was invalid or message length was too big.";
const std::string BadChecksum = "QuennetControlMessageParser: The control message checksum was invalid.";

} // namespace

TEST_F(QuennetControlTest, FloatValueBuildsFiveWords)
{
    const QuennetControlMessage message(0x4800, 3, 1.0f);
    ASSERT_EQ(message.wordCount(), 5u);
    EXPECT_EQ(message.word(0), 0x4803);
    EXPECT_EQ(message.word(1), 4);
    EXPECT_EQ(message.word(2), 0x0000);
    EXPECT_EQ(message.word(3), 0x3F80);
    EXPECT_EQ(message.checksum(), uint16_t(0x4803 + 4 + 0x3F80));
    EXPECT_EQ(hex(bytesOf(message.toBytes())), "03 48 04 00 00 00 80 3F 87 87");
    EXPECT_FLOAT_EQ(message.firstFloatValue(), 1.0f);
}

TEST_F(QuennetControlTest, OddPayloadByteIsDropped)
{
    const Bytes payload{1, 2, 3};
    const QuennetControlMessage message(0x2000, 0, payload.data(), payload.size());
    EXPECT_EQ(hex(bytesOf(message.toBytes())), "00 20 03 00 01 02 04 22");
}

TEST_F(QuennetControlTest, HeaderWordNamesTypeAndSocket)
{
    struct Case
    {
        uint16_t header;
        uint32_t type;
        uint32_t socket;
    };
    const Case cases[] = {{0x4805, 0x4800, 5}, {0x2105, 0x2100, 5}, {0x200F, 0x200F, 0}, {0x6401, 0x6400, 1}};
    for (const Case &c : cases) {
        const uint16_t sum = uint16_t(c.header + 2);
        const Bytes bytes{uint8_t(c.header), uint8_t(c.header >> 8), 2, 0, uint8_t(sum), uint8_t(sum >> 8)};
        const QuennetControlMessage message = parse(bytes);
        EXPECT_TRUE(message.isValid()) << c.header;
        EXPECT_EQ(message.type(), c.type) << c.header;
        EXPECT_EQ(message.socket(), c.socket) << c.header;
    }
    EXPECT_TRUE(logger->entries.empty());
}

TEST_F(QuennetControlTest, MalformedBuffersGiveOneLineAndAnEmptyMessage)
{
    struct Case
    {
        Bytes bytes;
        std::string line;
    };
    const Case cases[] = {
        {bytes("00 20 02"), TooSmall},
        {bytes("00 20 02 00"), BadHeader},
        {bytes("00 65 02 00 02 65"), BadHeader},
        {bytes("00 1F 02 00 02 1F"), BadHeader},
        {bytes("00 20 01 00 01 20"), BadHeader},
        {bytes("00 20 09 00 02 20"), BadHeader},
        {bytes("00 20 02 00 03 20"), BadChecksum},
    };
    for (const Case &c : cases) {
        logger->entries.clear();
        EXPECT_FALSE(parse(c.bytes).isValid()) << hex(c.bytes);
        ASSERT_EQ(logger->entries.size(), 1u) << hex(c.bytes);
        EXPECT_EQ(logger->entries[0].text, c.line);
        EXPECT_EQ(logger->entries[0].level, 3);
    }
}

TEST_F(QuennetControlTest, MessageWithoutPayloadParsesAndTrailingBytesAreIgnored)
{
    const QuennetControlMessage message = parse(bytes("00 20 02 00 02 20 FF FF"));
    ASSERT_TRUE(message.isValid());
    EXPECT_EQ(message.type(), 0x2000u);
    EXPECT_EQ(message.wordCount(), 3u);
    EXPECT_EQ(message.firstValue(), 0u);
}

TEST_F(QuennetControlTest, BuiltMessagesParseBackToTheSameWords)
{
    const QuennetControlMessage built(0x4400, 12, uint32_t(1));
    const std::string bytes = built.toBytes();
    const QuennetControlMessage parsed =
        parser.parse(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    EXPECT_EQ(parsed.toBytes(), bytes);
    EXPECT_EQ(parsed.socket(), 12u);
    EXPECT_EQ(parsed.firstValue(), 1u);

    const Bytes longPayload(40, 7);
    const QuennetControlMessage large(0x200F, 0, longPayload.data(), longPayload.size());
    const std::string largeBytes = large.toBytes();
    QuennetControlMessage copy = large;
    EXPECT_EQ(copy.toBytes(), largeBytes);
    const QuennetControlMessage moved = std::move(copy);
    EXPECT_EQ(moved.toBytes(), largeBytes);
    EXPECT_FALSE(copy.isValid());
    EXPECT_EQ(copy.wordCount(), 0u);
}
