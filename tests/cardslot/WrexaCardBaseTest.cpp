/*
 * Checks the generic and AES cards by calling their setters or feeding them messages, then
 * comparing the frames sent, the listener calls and the log lines. Both fixtures add the shared
 * harness to a gtest fixture, and it supplies the settings, queue and loggers that the cards are
 * built on. Reading results with sent() or take() also empties them, so an assertion covers what
 * happened since the previous read. The rate warning test moves time forward itself through the
 * harness clock.
 */
#include "tests/cardslot/CardTestSupport.h"
#include "tests/cardslot/FamilyListeners.h"

#include "cardslot/cards/GenericWrexaCard.h"
#include "cardslot/cards/WrexaAesCard.h"

#include <gtest/gtest.h>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

class GenericCardTest : public ::testing::Test, public CardHarness
{
protected:
    std::shared_ptr<GenericListener> listener = std::make_shared<GenericListener>();
    // Builds a new card on each call, so a test that depends on remembered state has to keep the
    // returned pointer. The listener and queue are shared by all cards of one test.
    std::shared_ptr<GenericWrexaCard> card(int cardType)
    {
        return std::make_shared<GenericWrexaCard>(cardType, 3, "2020-01-01", listener, settings, queue,
                                                  slotLogger, 1);
    }
};

class AesCardTest : public ::testing::Test, public CardHarness
{
protected:
    // Must stay declared before card: members are initialised in declaration order and the card's
    // initialiser uses this pointer. The harness is a base class, so its settings and queue
    // already exist by then.
    std::shared_ptr<AesListener> listener = std::make_shared<AesListener>();
    WrexaAesCard card{3, "2020-01-01", listener, settings, queue, slotLogger, 1};

    // Packs the rate into four bytes, least significant first: 48000 is 0xBB80 and travels as 80
    // BB 00 00.
    void reportRate(uint8_t port, uint32_t rate)
    {
        card.handleMessage(cardMessage(
            37, port, {uint8_t(rate), uint8_t(rate >> 8), uint8_t(rate >> 16), uint8_t(rate >> 24)}));
    }
};

} // namespace

TEST_F(GenericCardTest, RequestCardStatusQueuesTypeThirtyEightWithoutData)
{
    // The first byte counts the bytes after it and the last is the low byte of the sum of the
    // others: 03 + 26 + 00 = 29.
    card(25)->requestCardStatus();
    EXPECT_EQ(sent(), std::vector<std::string>{"03 26 00 29"});
}

TEST_F(GenericCardTest, AutoSyncSourceOnAFreshCardSendsSyncToHostWithDeviceIdOne)
{
    card(25)->setAutoSyncSource();
    // The sum 04 + 21 + 01 + FF is 0x125, of which the checksum keeps only 25.
    EXPECT_EQ(sent(), std::vector<std::string>{"04 21 01 FF 25"});
    EXPECT_TRUE(logger->contains("Setting card sync source to SyncToHost With mode: Auto"));
}

TEST_F(GenericCardTest, SyncSourceOptionsFollowTheCardType)
{
    struct Case
    {
        int cardType;
        uint8_t source;
        uint8_t sent;
    };
    // Validity depends on type and source together: source 1 passes for type 23 but becomes 255
    // for type 30, and 254 passes for type 20 but not for 25.
    const Case cases[] = {{23, 1, 1},     {30, 1, 255}, {20, 254, 254},
                          {25, 254, 255}, {31, 0, 0},   {21, 253, 253}};
    for (const Case &c : cases) {
        logger->entries.clear();
        card(c.cardType)->setSyncSource(c.source);
        const auto frames = sent();
        ASSERT_EQ(frames.size(), 1u);
        const WrexaMessage expected(WrexaMessageType::SyncSource, 0, {c.sent});
        // Five bytes are the whole frame: length, type, device id, one data byte and checksum.
        EXPECT_EQ(frames[0], hex(reinterpret_cast<const uint8_t *>(expected.serialize().data()), 5))
            << c.cardType;
        const std::string refusal = "Invalid sync source option (" + std::to_string(c.source) +
                                    ") set for card with type (" + std::to_string(c.cardType) +
                                    "). Defaulting to Sync to Host.";
        // The refusal must be logged exactly when the sent value differs from the requested one,
        // so accepted sources are checked for silence too.
        EXPECT_EQ(logger->contains(refusal), c.sent != c.source) << c.cardType;
    }
}

TEST_F(GenericCardTest, ReportedSyncSourceIsLoggedOnlyWhenItChanges)
{
    auto generic = card(25);
    generic->handleMessage(cardMessage(33, 0, {3}));
    generic->handleMessage(cardMessage(33, 0, {3}));
    // The listener hears both identical reports; only the log line is held back for the repeat.
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"syncSourceChanged 3 0", "syncSourceChanged 3 0"}));
    EXPECT_EQ(logger->count("Sync source changed to Fixed with type Port 3"), 1);
}

TEST_F(GenericCardTest, EverythingElseGoesToTheListenerWithoutAWarning)
{
    auto generic = card(25);
    generic->handleMessage(cardMessage(99, 2, {7}));
    generic->handleCardStatus(Bytes{1, 2}.data(), 2);
    // The status call comes back as a complete type 0x26 message whose device id is the card type,
    // 25 or 0x19.
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"messageReceived 04 63 02 07 70",
                                                          "messageReceived 05 26 19 01 02 47"}));
    EXPECT_EQ(logger->count("Unable to handle received message with type: "), 0);
}

TEST_F(GenericCardTest, ClockLockAndBackplaneRateAreReported)
{
    auto generic = card(25);
    generic->handleMessage(cardMessage(51, 0, {1}));
    generic->handleMessage(cardMessage(51, 0, {1}));
    generic->handleMessage(cardMessage(51, 1, {1}));
    generic->handleMessage(cardMessage(52, 0, {2}));
    // Four messages give two calls: the repeated lock state and the one for port 1 are not passed
    // on.
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"portLockedToFrameChanged 0 1", "backplaneRateChanged 2"}));
    EXPECT_TRUE(logger->contains("Port 0 clock is locked to frame: true"));
}

TEST_F(AesCardTest, SmallRateChangesAreStoredWithoutALogLine)
{
    reportRate(0, 48000);
    reportRate(0, 48002);
    reportRate(0, 48006);
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"portInputSamplerateChanged 0 48000",
                                                          "portInputSamplerateChanged 0 48002",
                                                          "portInputSamplerateChanged 0 48006"}));
    // Three calls but two log lines: 48002 is just 2 away from 48000, while 48006 is 4 away from
    // the stored 48002.
    EXPECT_EQ(logger->count("Input samplerate changed for port 0 to: "), 2);
}

TEST_F(AesCardTest, RefusedOddRateIsWarnedTenSecondsAfterTheFirstThenEveryFiveMinutes)
{
    settings->acceptRates = false;
    std::vector<int64_t> warnedAt;
    const int64_t start = clock.now();
    // 13000 passes of 50 ms cover 650 seconds, enough for three warnings but not for a fourth at
    // 910200.
    for (int pass = 0; pass < 13000; ++pass) {
        reportRate(0, 44100);
        for (const std::string &call : listener->take()) {
            EXPECT_EQ(call, "inputSamplerateWarning 0 44100");
            warnedAt.push_back((clock.now() - start) / NanosecondsPerMillisecond);
        }
        clock.advanceMs(50);
    }
    // The limits must be exceeded, not just reached. A pass at 10000 ms stays quiet and the one at
    // 10050 warns; 300000 ms later is again not enough, so the next comes at 10050 + 300050 =
    // 310100.
    EXPECT_EQ(warnedAt, (std::vector<int64_t>{10050, 310100, 610150}));
    EXPECT_EQ(logger->count("Input samplerate is not valid for port 0 Samplerate was reported as: 44100"), 3);

    for (int pass = 0; pass < 13000; ++pass) {
        // A rate 10 away from 48000 causes no calls at all, even with acceptRates still false.
        reportRate(0, 48010);
        clock.advanceMs(50);
    }
    EXPECT_TRUE(listener->take().empty());
}

TEST_F(AesCardTest, ReportsOutsideThePortsOrOfTheWrongSizeAreDropped)
{
    // Three separate reasons to drop: port 8 is out of range, a rate needs four bytes rather than
    // three, and the range check covers lock reports as well. Dropped messages still count as
    // handled, hence no "Unable to handle" line.
    card.handleMessage(cardMessage(37, 8, {0x80, 0xBB, 0, 0}));
    card.handleMessage(cardMessage(37, 0, {0x80, 0xBB, 0}));
    card.handleMessage(cardMessage(51, 8, {1}));
    EXPECT_TRUE(listener->take().empty());
    EXPECT_EQ(logger->count("Unable to handle"), 0);
}

TEST_F(AesCardTest, SampleRateConverter)
{
    card.setSampleRateConverter(3, 1);
    EXPECT_EQ(sent(), std::vector<std::string>{"04 2D 03 01 35"});
    card.handleMessage(cardMessage(45, 2, {1}));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"sampleRateConverterChanged 2 1"});
}

TEST_F(AesCardTest, UnknownTypeIsLoggedAsUnhandled)
{
    card.handleMessage(cardMessage(90, 0));
    EXPECT_TRUE(logger->contains("Unable to handle received message with type: 90 Card type: 23"));
    EXPECT_EQ(logger->levelOf("Unable to handle received message with type: 90 Card type: 23"), 3);
}
