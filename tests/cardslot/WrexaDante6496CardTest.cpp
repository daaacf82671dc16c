/*
 * Exercises the Dante 64@96 card, whose channel messages travel as the data of type 65 card
 * messages. The helpers build such a message, deliver it as a report for a channel, or use one to
 * give the channel a socket type. Changes made by the host are only marked until process() sends
 * them, so tests call process() before reading sent(). Reports take the opposite way, through
 * handleMessage to the listener.
 */
#include "tests/cardslot/CardTestSupport.h"
#include "tests/cardslot/FamilyListeners.h"

#include "cardslot/cards/WrexaDante6496Card.h"

#include <gtest/gtest.h>

#include <set>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// A "DNTE" channel message as the card sends it.
Bytes channelMessage(uint8_t command, uint8_t channel, uint8_t typeAndFlag, const Bytes &payload,
                     uint8_t version = 2)
{
    Bytes data = bytesOf("DNTE");
    // The length field covers the payload plus the four bytes from version to typeAndFlag, but not
    // the eight bytes in front of them. A four-byte payload therefore gives 8.
    const size_t length = payload.size() + 4;
    data.insert(data.end(),
                {uint8_t(length >> 8), uint8_t(length), 0, 1, version, command, channel, typeAndFlag});
    data.insert(data.end(), payload.begin(), payload.end());
    return data;
}

class WrexaDante6496CardTest : public ::testing::Test, public CardHarness
{
protected:
    void report(uint8_t channel, uint8_t typeAndFlag, const Bytes &payload)
    {
        card.handleMessage(cardMessage(65, 0, channelMessage(33, channel, typeAndFlag, payload)));
    }
    // Sets the channel's socket type through a flagged report.
    void announce(uint8_t channel, uint8_t type)
    {
        report(channel, uint8_t(0x80 | type), {0, 0x80, 0, 0});
        // Discards the calls caused by the report. Anything a test wants to check from before has
        // to be read before calling announce().
        listener->take();
    }

    std::shared_ptr<DanteListener> listener = std::make_shared<DanteListener>();
    WrexaDante6496Card card{1, "", listener, settings, queue, slotLogger, 1};
};

} // namespace

TEST_F(WrexaDante6496CardTest, ZeroDecibelsIsLimitedByTheSocketType)
{
    announce(0, 80);
    announce(1, 2);
    card.setSocketGain(0, 0.0f);
    card.setSocketGain(1, 0.0f);
    card.setSocketGain(64, 0.0f);
    card.process();
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 2u);
    // The gain goes out low byte first, with 0x8000 as 0 dB and 0x100 per dB. Type 80 raises the
    // request to 0x8500, or 5 dB, while type 2 allows 0x8000. Channel 64 is out of range and adds
    // no frame.
    EXPECT_EQ(frames[0], "13 41 00 44 4E 54 45 00 08 00 01 02 20 00 50 00 85 00 00 7F");
    EXPECT_EQ(frames[1], "13 41 00 44 4E 54 45 00 08 00 01 02 20 01 02 00 80 00 00 2D");
}

TEST_F(WrexaDante6496CardTest, DirtyChannelsGoOutEightPerFlushTwentyMillisecondsApart)
{
    for (uint8_t channel = 0; channel < 10; ++channel)
        card.setRawGain(channel, 0x8000);
    card.process();
    EXPECT_EQ(sent().size(), 8u);
    // Exactly 20 ms is still too early; the two channels left of the ten go out once 21 ms have
    // passed.
    clock.advanceMs(20);
    card.process();
    EXPECT_TRUE(sent().empty());
    clock.advanceMs(1);
    card.process();
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(WrexaDante6496CardTest, InvalidChannelMessagesAreLoggedWithTheirBytes)
{
    Bytes data = channelMessage(33, 0, 0x80 | 80, {0, 0x80, 0});
    data.resize(15);
    // Byte 5 is the low byte of the length. It now claims 8, which needs 16 bytes in total, but
    // only 15 are there; the header itself stays valid.
    data[5] = 8;
    card.handleMessage(cardMessage(65, 0, data));
    EXPECT_TRUE(logger->contains("Invalid Dante message length 8"));
    EXPECT_TRUE(
        logger->contains("Invalid Dante message: 44, 4E, 54, 45, 00, 08, 00, 01, 02, 21, 00, D0, 00, 80, "
                         "00, "));
    EXPECT_EQ(logger->count("Invalid Dante header."), 0);
    EXPECT_TRUE(listener->take().empty());
}

TEST_F(WrexaDante6496CardTest, ShortOrForeignMessagesAreInvalid)
{
    // These fail in different ways: a header with nothing after it, a length of zero, and a
    // message that is long enough but starts with the wrong four letters.
    const Bytes cases[] = {bytesOf("DNTE"), bytes("44 4E 54 45 00 00 00 01"), bytesOf("ABCD12345678")};
    for (const Bytes &data : cases) {
        logger->entries.clear();
        card.handleMessage(cardMessage(65, 0, data));
        EXPECT_EQ(logger->count("Invalid Dante message: "), 1) << hex(data);
    }
    EXPECT_TRUE(listener->take().empty());
}

TEST_F(WrexaDante6496CardTest, ReportsForChannelsAboveSixtyThreeAreDropped)
{
    report(64, 0x80 | 80, {0, 0x80, 0, 0});
    report(255, 0x80 | 80, {0, 0x80, 0, 0});
    EXPECT_TRUE(listener->take().empty());
    EXPECT_EQ(logger->levelOf("Dante socket report for invalid channel 64 dropped."), 4);
}

TEST_F(WrexaDante6496CardTest, WrongProtocolVersionIsReported)
{
    card.handleMessage(cardMessage(65, 0, channelMessage(33, 0, 0x80 | 80, {0, 0x80, 0, 0}, 3)));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"invalidProtocolVersion 3"});
    EXPECT_EQ(card.cardType(), 31u);
    card.requestCardStatus();
    // The status request makes the card report its stored channels. Channel 0 shows 47 and not the
    // 80 from the message above, so a message with the wrong version leaves the channel untouched.
    EXPECT_EQ(listener->take().front(), "socketTypeChanged 0 47");
}

TEST_F(WrexaDante6496CardTest, NewTypeInReceiveOnlyModeClearsAPendingChange)
{
    card.setRawGain(3, 0x9000);
    report(3, 0x80 | 80, {0x00, 0x81, 0x03, 0});
    // The flagged report announces just the type, although it also carries a gain. It also drops
    // the pending 0x9000, so process() has nothing to send.
    EXPECT_EQ(listener->take(), std::vector<std::string>{"socketTypeChanged 3 80"});
    card.process();
    EXPECT_TRUE(sent().empty());
    // Without the flag the values themselves are reported: 0x8200 is 33280, or 2 dB, and the third
    // byte going from 3 to 2 shows up as the pad switching to 0.
    report(3, 80, {0x00, 0x82, 0x02, 0});
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"socketRawGainChanged 3 33280", "socketGainChanged 3 2",
                                        "socketInputPadChanged 3 0"}));
}

TEST_F(WrexaDante6496CardTest, HostValuesAreReturnedWhenNotReceiveOnly)
{
    card.setReceiveOnly(false);
    announce(5, 80);
    // With receive-only off the host's values win: the card's 0x9000 is not passed to the
    // listener, and a message goes back to the card instead.
    report(5, 0x80 | 80, {0x00, 0x90, 0x00, 0});
    EXPECT_TRUE(listener->take().empty());
    card.process();
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_TRUE(logger->contains("Returning preamp message for channel: 5"));
}

TEST_F(WrexaDante6496CardTest, UnsupportedTypeIsStoredAsUnknownAndDigitalInputsReportTheirBypass)
{
    report(6, 0x80 | 50, {0, 0, 0, 0});
    EXPECT_TRUE(listener->take().empty());
    announce(7, 4);
    report(7, 4, {1, 0, 0, 0});
    EXPECT_EQ(listener->take(), std::vector<std::string>{"digitalInputSrcBypassChanged 7 1"});
    // reportChannel() repeats the stored state even though nothing changed, and ignores channel
    // 64.
    card.reportChannel(7);
    card.reportChannel(64);
    EXPECT_EQ(listener->take(), std::vector<std::string>{"digitalInputSrcBypassChanged 7 1"});
}

TEST_F(WrexaDante6496CardTest, VersionAndSetInputSocketMessages)
{
    card.handleMessage(cardMessage(65, 0, channelMessage(37, 0, 0, {4, 12, 0, 0})));
    // The same version message with two payload bytes instead of four is logged as invalid and
    // makes no listener call.
    card.handleMessage(cardMessage(65, 0, channelMessage(37, 0, 0, {4, 12})));
    card.handleMessage(cardMessage(65, 0, channelMessage(32, 0, 0, {0, 0, 0, 0})));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"versionChanged UF V4.12"});
    EXPECT_EQ(logger->levelOf("Invalid version message received"), 4);
    EXPECT_EQ(logger->levelOf("Set Input Socket Rx'd"), 4);
}

TEST_F(WrexaDante6496CardTest, AutoSrcIsTakenByTheSharedHandler)
{
    // One data byte feeds two separate callbacks here.
    card.handleMessage(cardMessage(45, 0, {0x13}));
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"samplerateConversionErrorChanged 1",
                                                          "samplerateConversionDirectionChanged 1"}));
    card.handleMessage(cardMessage(66, 0));
    EXPECT_TRUE(logger->contains("Unable to handle received message with type: 66 Card type: 31"));
}
