#include "tests/cardslot/WrexaTestDoubles.h"

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaMessage.h"

#include <gtest/gtest.h>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

Bytes serialized(const WrexaMessage &message)
{
    return bytesOf(message.serialize());
}

// Records what the parser delivers, in order: "M" + frame bytes or "I" + invalid bytes.
class RecordingHandler : public IWrexaMessageHandler
{
public:
    void handleMessage(const WrexaMessage &message) override
    {
        messages.push_back(message);
        events.push_back("M" + message.serialize());
        if (clearOnMessage)
            clearOnMessage->clear();
    }
    void handleInvalidData(const std::vector<uint8_t> &bytes) override
    {
        invalid.push_back(bytes);
        events.push_back("I" + std::string(bytes.begin(), bytes.end()));
    }

    std::vector<WrexaMessage> messages;
    std::vector<Bytes> invalid;
    std::vector<std::string> events;
    Bytes *clearOnMessage = nullptr;
};

} // namespace

TEST(WrexaMessage, BuildsFramesWithTheirChecksum)
{
    EXPECT_EQ(serialized(WrexaMessage(WrexaMessageType::Status, 0, {})), bytes("03 1E 00 21"));
    const WrexaMessage echo(WrexaMessageType::Echo, 0, {0x01, 0x02});
    EXPECT_EQ(echo.size(), 5u);
    EXPECT_EQ(serialized(echo), bytes("05 05 00 01 02 0D"));
    const uint8_t data[] = {0x01, 0x02};
    EXPECT_EQ(serialized(WrexaMessage(WrexaMessageType::Echo, 0, data, 2)), serialized(echo));
    EXPECT_EQ(serialized(WrexaMessage(WrexaMessageType::Echo, 0, std::string("\x01\x02"))), serialized(echo));
    EXPECT_EQ(echo.type(), WrexaMessageType::Echo);
    EXPECT_EQ(echo.dataSize(), 2u);
    EXPECT_EQ(echo.dataByte(1), 0x02);
    EXPECT_EQ(echo.dataByte(2), 0) << "beyond the data";
}

TEST(WrexaMessage, EmptyMessageHasNoFrame)
{
    const WrexaMessage empty;
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(int(empty.type()), 10);
    EXPECT_EQ(empty.deviceId(), 0);
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_EQ(empty.dataSize(), 0u);
    EXPECT_EQ(empty.dataByte(0), 0);
    EXPECT_TRUE(empty.serialize().empty());
    const WrexaMessage ping(WrexaMessageType::Status, 0, {});
    EXPECT_EQ(ping.data(), nullptr);
    EXPECT_EQ(ping.dataByte(0), 0);
}

TEST(WrexaMessage, CopiesKeepTheFrameAndMovesEmptyTheSource)
{
    WrexaMessage original(WrexaMessageType(62), 3, {0xFF, 0x10});
    WrexaMessage copy(original);
    EXPECT_EQ(copy.serialize(), original.serialize());
    WrexaMessage assigned;
    assigned = original;
    EXPECT_EQ(assigned.serialize(), original.serialize());
    assigned = WrexaMessage();
    EXPECT_EQ(assigned.size(), 0u);
    EXPECT_TRUE(assigned.serialize().empty());

    WrexaMessage moved(std::move(copy));
    EXPECT_EQ(moved.serialize(), original.serialize());
    EXPECT_EQ(copy.size(), 0u);
    EXPECT_EQ(copy.data(), nullptr);
    WrexaMessage moveAssigned;
    moveAssigned = std::move(moved);
    EXPECT_EQ(moveAssigned.serialize(), original.serialize());
    EXPECT_TRUE(moved.serialize().empty());

    WrexaMessage &self = moveAssigned;
    moveAssigned = self;
    EXPECT_EQ(moveAssigned.serialize(), original.serialize());
}

TEST(WrexaMessage, LargestDataByteIndexIsReachable)
{
    const std::string data(252, '\x07');
    const WrexaMessage message(WrexaMessageType(65), 0, data);
    EXPECT_EQ(message.size(), 255u);
    EXPECT_EQ(message.dataByte(251), 7);
    EXPECT_EQ(message.dataByte(252), 0);
}

struct ParseCase
{
    const char *name;
    const char *input;
    std::vector<std::string> events; // "M" / "I" followed by the hex bytes
    const char *remaining;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << c.name;
}

class WrexaFrameParserTest : public ::testing::TestWithParam<ParseCase>
{
};

std::string eventText(const std::string &event)
{
    std::string text(1, event[0]);
    char digits[4];
    for (size_t i = 1; i < event.size(); ++i) {
        std::snprintf(digits, sizeof digits, " %02X", uint8_t(event[i]));
        text += digits;
    }
    return text;
}

TEST_P(WrexaFrameParserTest, DeliversFramesAndReportsGarbage)
{
    const ParseCase &testCase = GetParam();
    Bytes buffer = bytes(testCase.input);
    RecordingHandler handler;
    parseWrexaFrames(buffer, handler);
    std::vector<std::string> events;
    for (const std::string &event : handler.events)
        events.push_back(eventText(event));
    EXPECT_EQ(events, testCase.events);
    EXPECT_EQ(buffer, bytes(testCase.remaining));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WrexaFrameParserTest,
    ::testing::Values(ParseCase{"OnePing", "03 1E 00 21", {"M 03 1E 00 21"}, ""},
                      ParseCase{"IncompleteFrameWaits", "03 1E 00", {}, "03 1E 00"},
                      ParseCase{
                          "GarbageReportedBeforeTheFrame", "04 03 1E 00 21", {"I 04", "M 03 1E 00 21"}, ""},
                      ParseCase{"BadChecksumLosesOnlyItsFirstByte", "03 1E 00 22", {"I 03"}, "1E 00 22"},
                      ParseCase{"ShortLengthsDroppedSilently", "00 01 02 03 1E 00 21", {"M 03 1E 00 21"}, ""},
                      ParseCase{"TwoFramesAndTrailingGarbage",
                                "03 32 00 35 03 1E 00 21 03 00 00 00 09",
                                {"M 03 32 00 35", "M 03 1E 00 21", "I 03"},
                                "00 00 09"},
                      ParseCase{"LongFrameHoldsTheParser", "AA 01 02 03 04", {}, "AA 01 02 03 04"}),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

TEST(WrexaFrameParser, AaLengthIsDroppedOnceItsBytesArrivedWithoutAFrame)
{
    Bytes buffer = concat({bytes("AA"), Bytes(170, 0x01), bytes("03 1E 00 21")});
    RecordingHandler handler;
    parseWrexaFrames(buffer, handler);
    ASSERT_EQ(handler.messages.size(), 1u);
    EXPECT_EQ(handler.messages[0].type(), WrexaMessageType::Status);
    EXPECT_TRUE(handler.invalid.empty()) << "0xAA first, then the 0x01 bytes are too short to count";
    EXPECT_TRUE(buffer.empty());
}

TEST(WrexaFrameParser, AaInsideGarbageIsReported)
{
    Bytes buffer = concat({bytes("04 AA"), Bytes(170, 0x01), bytes("03 1E 00 21")});
    RecordingHandler handler;
    parseWrexaFrames(buffer, handler);
    ASSERT_EQ(handler.invalid.size(), 1u);
    EXPECT_EQ(handler.invalid[0], bytes("04 AA"));
    EXPECT_EQ(handler.messages.size(), 1u);
}

TEST(WrexaFrameParser, FramesSplitOverChunksAreJoined)
{
    const Bytes stream = concat({bytes("05 05 00 01 02 0D"), bytes("03 1E 00 21")});
    Bytes buffer;
    RecordingHandler handler;
    for (uint8_t byte : stream) {
        buffer.push_back(byte);
        parseWrexaFrames(buffer, handler);
    }
    ASSERT_EQ(handler.messages.size(), 2u);
    EXPECT_EQ(serialized(handler.messages[0]), bytes("05 05 00 01 02 0D"));
    EXPECT_TRUE(handler.invalid.empty());
}

TEST(WrexaFrameParser, HandlerEmptyingTheBufferEndsTheParse)
{
    Bytes buffer = bytes("03 1E 00 21 03 32 00 35");
    RecordingHandler handler;
    handler.clearOnMessage = &buffer;
    parseWrexaFrames(buffer, handler);
    EXPECT_EQ(handler.messages.size(), 1u);
    EXPECT_TRUE(buffer.empty());
}
