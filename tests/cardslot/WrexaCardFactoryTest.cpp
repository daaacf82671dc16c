/*
 * Covers the path from a numeric card code to a card object: first the code's name, then the
 * factory, then detection in a running slot. The factory tests build their collaborators by hand,
 * while the detection tests use the slot fixture and look at listener calls and written bytes. In
 * those, makeReady() comes before the first detect(), and the listener's counts add up over the
 * whole test.
 */
#include "tests/cardslot/RecordingSlotListener.h"
#include "tests/cardslot/WrexaSlotFixture.h"

#include "cardslot/DefaultWrexaMessageQueue.h"
#include "cardslot/WrexaCardFactory.h"
#include "cardslot/WrexaCardTypes.h"
#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/cards/IWrexaMadiCard.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

TEST(WrexaCardTypes, NamesOfTheCodes)
{
    // Besides the valid codes, the table probes both sides of the range, the gap at 35 and a
    // negative number, which must all give "Unknown" rather than fail.
    const std::pair<int, const char *> names[] = {
        {0, "None"},     {20, "Madi-B"},  {21, "ADC"},         {22, "DAC"},    {23, "Aes"},
        {24, "Madi-C"},  {25, "Waves"},   {26, "Aviom"},       {27, "Dante"},  {28, "Optocore"},
        {29, "Pellion"}, {30, "Mic"},     {31, "Dante 64@96"}, {32, "Tarnak"}, {33, "AMM"},
        {34, "ME"},      {36, "KLANG"},   {37, "AVB"},         {1, "Unknown"}, {19, "Unknown"},
        {35, "Unknown"}, {38, "Unknown"}, {-5, "Unknown"}};
    for (const auto &[code, name] : names)
        EXPECT_STREQ(cardTypeName(code), name) << code;
}

TEST(WrexaCardFactory, MadiCardsKeepTheirCodeAndOtherCodesGetNone)
{
    auto connection = std::make_shared<ScriptedConnection>(1);
    auto logger = std::make_shared<WrexaSlotLogger>(1, std::make_shared<RecordingLogger>());
    WrexaCardFactory factory(std::make_shared<RecordingSettings>(), std::make_shared<RecordingSlotListener>(),
                             logger, connection);
    auto queue = std::make_shared<DefaultWrexaMessageQueue>(connection, logger);
    auto listener = std::make_shared<RecordingMadiCardListener>();
    for (int code : {20, 24}) {
        auto card = factory.createMadiCard(code, 10, "2024-01-01", listener, queue);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->cardType(), uint32_t(code));
    }
    // A code that is not a MADI type yields an empty pointer, so callers have to test the result
    // before using it.
    EXPECT_FALSE(factory.createMadiCard(25, 10, "", listener, queue));
    // Code 35 has no name of its own, yet a generic card accepts it and keeps the number.
    auto generic =
        factory.createGenericCard(35, 10, "", std::make_shared<RecordingGenericCardListener>(), queue);
    EXPECT_EQ(generic->cardType(), 35u);
}

class WrexaCardDetectionTest : public WrexaSlotFixture
{
};

TEST_F(WrexaCardDetectionTest, CodeChangeReplacesTheCardWithoutRemovingIt)
{
    makeReady();
    detect(23);
    // Going straight from 23 to 33 swaps the card without a cardRemoved call, so a host cannot
    // rely on that call to drop the old card.
    detect(33);
    EXPECT_EQ(listener->count("aesCardDetected"), 1);
    EXPECT_EQ(listener->count("ammCardDetected"), 1);
    EXPECT_EQ(listener->count("cardRemoved"), 0);
    detect(35);
    EXPECT_EQ(listener->count("genericCardDetected 35 35"), 1);
    EXPECT_TRUE(logger->contains("WREXA SLOT: WREXA TIVA update started for card of type: None"));
}

TEST_F(WrexaCardDetectionTest, EveryFamilyHasItsCallback)
{
    const std::pair<int, const char *> families[] = {
        {29, "pellionCardDetected"}, {30, "micCardDetected"},   {31, "dante6496CardDetected"},
        {32, "tarnakCardDetected"},  {36, "klangCardDetected"}, {37, "avbCardDetected"}};
    makeReady();
    for (const auto &[code, callback] : families) {
        detect(code);
        EXPECT_EQ(listener->count(callback), 1) << code;
    }
    // Six codes lead to five generic calls: a family's own callback can be followed by the generic
    // one when the host makes no card for it.
    EXPECT_EQ(listener->countStartingWith("genericCardDetected"), 5) << "families the host did not create";
}

TEST_F(WrexaCardDetectionTest, CreatedCardGetsItsStatusRequested)
{
    makeReady();
    detect(25);
    ASSERT_TRUE(listener->genericCard);
    EXPECT_EQ(connection->writes.back(), bytes("03 26 00 29"));
    // Clearing here limits the loop below to writes made after the card already existed. Detecting
    // the same code again must neither announce the card a second time nor repeat the status
    // request.
    connection->writes.clear();
    passFor(1000);
    detect(25);
    EXPECT_EQ(listener->countStartingWith("genericCardDetected"), 1);
    for (const Bytes &write : connection->writes)
        EXPECT_NE(write, bytes("03 26 00 29")) << "the same card is only told its status";
}
