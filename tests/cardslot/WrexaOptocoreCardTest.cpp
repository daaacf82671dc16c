#include "tests/cardslot/CardTestSupport.h"
#include "tests/cardslot/FamilyListeners.h"
#include "tests/cardslot/RecordingSlotListener.h"
#include "tests/cardslot/WrexaSlotFixture.h"

#include "cardslot/cards/QuennetControlMessageParser.h"
#include "cardslot/cards/WrexaOptocoreCard.h"
#include "cardslot/cards/WrexaOptocoreCardInitializer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// A chat packet answer of the module, wrapped in its type 48 message.
WrexaMessage chatAnswer(uint8_t command, const Bytes &data)
{
    return cardMessage(48, 0, bytesOf(OptocoreChatPacket::build(command, 0, data).bytes()));
}

// The chat query 0x80 for the module's network id.
const char *const NetworkIdQuery = "08 30 00 04 80 00 FF 83 3E";

const Bytes SettingsBlock{3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};

class WrexaOptocoreCardTest : public ::testing::Test, public CardHarness
{
protected:
    std::shared_ptr<OptocoreListener> listener = std::make_shared<OptocoreListener>();
    WrexaOptocoreCard card{1,        "",      listener,
                           settings, queue,   slotLogger,
                           1,        nullptr, std::make_shared<QuennetControlMessageParser>(slotLogger)};
};

// Settings that hold an image of Optocore module 0.
class OptocoreImageSettings : public RecordingSettings
{
public:
    std::shared_ptr<IWrexaFirmwareFile> optocoreFirmwareFile(bool index) const override
    {
        return index ? nullptr : std::make_shared<MemoryFirmwareFile>(Bytes(10, 1), 1, "V2.0");
    }
};

class OptocoreModuleUpdaterTest : public ::testing::Test, public CardHarness
{
protected:
    std::shared_ptr<OptocoreListener> listener = std::make_shared<OptocoreListener>();
    std::shared_ptr<RecordingSlotListener> slotListener = std::make_shared<RecordingSlotListener>();
    WrexaOptocoreCard card{1,
                           "",
                           listener,
                           std::make_shared<OptocoreImageSettings>(),
                           queue,
                           slotLogger,
                           1,
                           slotListener,
                           std::make_shared<QuennetControlMessageParser>(slotLogger)};
};

class WrexaOptocoreCardInitializerTest : public ::testing::Test, public CardHarness
{
protected:
    std::unique_ptr<WrexaOptocoreCardInitializer> initializer(int32_t firmwareVersion)
    {
        return std::make_unique<WrexaOptocoreCardInitializer>(firmwareVersion, "date", queue, slotLogger,
                                                              [this] { ++completions; });
    }
    int completions = 0;
};

} // namespace

TEST_F(WrexaOptocoreCardTest, NetworkIdQueryAndSetting)
{
    card.sendChatQuery(0x80);
    card.setNetworkId(5);
    EXPECT_EQ(sent(), (std::vector<std::string>{"08 30 00 04 80 00 FF 83 3E",
                                                "0C 30 00 08 00 00 FF 04 FB 55 AA 05 46",
                                                "08 30 00 04 80 00 FF 83 3E"}));
    card.handleMessage(chatAnswer(0x80, {4}));
    card.handleMessage(chatAnswer(0x80, {24}));
    card.handleMessage(cardMessage(48, 0, {4, 0x80}));
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"onNetworkIdChanged 5", "onNetworkIdChanged 1"}));
}

TEST_F(WrexaOptocoreCardTest, ChannelCountsAreRoundedToEightAndLimited)
{
    card.setFirstChannelCount(0, 17);
    card.setSecondChannelCount(0, 70);
    card.setFirstChannelCount(2, 8);
    EXPECT_EQ(sent(), (std::vector<std::string>{"05 3A 00 18 00 57", "05 3A 00 18 40 97"}));
    card.handleMessage(cardMessage(58, 1, {16, 32}));
    card.handleMessage(cardMessage(58, 2, {16, 32}));
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"onFirstChannelCountChanged 1 16",
                                                          "onSecondChannelCountChanged 1 32"}));
}

TEST_F(WrexaOptocoreCardTest, ModuleVersionDropsZeroBytes)
{
    card.handleMessage(cardMessage(47, 3, {'V', 0, '1', '.', 0, '2', 0, 0}));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onModuleVersionChanged V1.2"});
}

TEST_F(WrexaOptocoreCardTest, SettingsBlockAndModeWrite)
{
    card.writeSettingsMode(1);
    EXPECT_TRUE(sent().empty());
    card.handleMessage(chatAnswer(0xE0, SettingsBlock));
    EXPECT_EQ(sent(), std::vector<std::string>{"08 30 00 04 F0 00 FF F3 1E"});
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"onSettingsByte0Changed 3", "onSettingsByte1Changed 4"}));
    card.writeSettingsMode(1);
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].substr(0, 26), "18 30 00 14 60 00 FF 01 04");
}

TEST_F(WrexaOptocoreCardTest, StatusRequestAsksTheModuleAndSettingsAreRefreshed)
{
    card.requestCardStatus();
    EXPECT_EQ(sent(), (std::vector<std::string>{"03 26 00 29", "08 30 00 04 80 00 FF 83 3E",
                                                "08 30 00 04 E0 00 FF E3 FE", "04 2F 00 00 33"}));
    card.process();
    EXPECT_EQ(sent(), std::vector<std::string>{"08 30 00 04 E0 00 FF E3 FE"});
    clock.advanceMs(5000);
    card.process();
    EXPECT_TRUE(sent().empty());
    clock.advanceMs(1);
    card.process();
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(WrexaOptocoreCardTest, OnlySocketlessChatMessagesReachClients)
{
    card.handleMessage(cardMessage(31, 0, bytes("00 20 02 00 02 20")));
    EXPECT_TRUE(logger->contains("QuennetControl message with type id 8192 wasn't handled as no handling is "
                                 "implemented for it."));
    EXPECT_TRUE(logger->contains("Unable to handle received message with type: 31 Card type: 28"));
    card.handleMessage(cardMessage(49, 5));
    card.handleMessage(cardMessage(90, 0));
    EXPECT_EQ(logger->count("Unable to handle received message with type: 90 Card type: 28"), 1);
}

TEST_F(OptocoreModuleUpdaterTest, ModuleVersionIsComparedWithTheHostImage)
{
    card.handleMessage(cardMessage(47, 0, bytesOf("V1.9")));
    EXPECT_EQ(slotListener->take(), std::vector<std::string>{"updateRequired 3 0"});
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onModuleVersionChanged V1.9"});
}

TEST_F(OptocoreModuleUpdaterTest, IdleUpdaterAnswersOnlyTheFinishStep)
{
    card.handleMessage(cardMessage(49, 2));
    EXPECT_TRUE(slotListener->updates.events.empty());
    card.handleMessage(cardMessage(49, 5));
    EXPECT_EQ(slotListener->updates.events, std::vector<std::string>{"updateFinished 3 0 true"});
    EXPECT_EQ(slotListener->updates.progress, std::vector<int>{0});
}

TEST_F(WrexaOptocoreCardInitializerTest, HandshakeSetsModeTwoAndThenAnswersTypeZero)
{
    const auto card = initializer(177);
    EXPECT_EQ(card->cardType(), 28u);
    card->process();
    EXPECT_EQ(sent(), std::vector<std::string>{"08 30 00 04 80 00 FF 83 3E"});
    card->handleMessage(chatAnswer(0x80, {0}));
    EXPECT_EQ(sent(), std::vector<std::string>{"08 30 00 04 E0 00 FF E3 FE"});
    card->handleMessage(chatAnswer(0xE0, SettingsBlock));
    EXPECT_EQ(sent(), std::vector<std::string>{"08 30 00 04 F0 00 FF F3 1E"});
    card->handleMessage(chatAnswer(0xF0, {'1'}));
    EXPECT_EQ(sent(),
              (std::vector<std::string>{"09 30 00 05 70 FF FF 32 A5 83", "08 30 00 04 F0 00 FF F3 1E"}));
    card->handleMessage(chatAnswer(0xF0, {'2'}));
    EXPECT_EQ(card->cardType(), 0u);
    EXPECT_EQ(card->initialisedCardType(), 28);
    EXPECT_EQ(completions, 0);
    card->complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(WrexaOptocoreCardInitializerTest, OldFirmwareNeedsNoHandshake)
{
    const auto card = initializer(176);
    EXPECT_EQ(card->cardType(), 0u);
    card->updateStatus(180, "new", 48000);
    EXPECT_EQ(card->cardType(), 28u);
    EXPECT_EQ(card->fpgaDate(), "new");
}

namespace {

class OptocoreSlotTest : public WrexaSlotFixture
{
protected:
    // A Status reply of an Optocore card with its microcontroller firmware version.
    static Bytes optocoreStatus(uint8_t firmwareVersion)
    {
        const uint8_t data[18] = {28, firmwareVersion, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xBB, 0, 0, 1};
        return bytesOf(WrexaMessage(WrexaMessageType::Status, 0, data, sizeof data).serialize());
    }
    static Bytes chat(uint8_t command, const Bytes &data)
    {
        return bytesOf(chatAnswer(command, data).serialize());
    }
    // A card too old for the handshake: it is offered at its second Status reply.
    void offerOldCard()
    {
        makeReady();
        connection->reply(optocoreStatus(176));
        pass();
        connection->reply(optocoreStatus(176));
        pass();
    }
    // Whether the slot wrote the frame since the writes were last cleared.
    bool wrote(const std::string &frame) const
    {
        const Bytes query = bytes(frame);
        for (const Bytes &write : connection->writes)
            if (std::search(write.begin(), write.end(), query.begin(), query.end()) != write.end())
                return true;
        return false;
    }
};

// A slot listener that takes the Optocore card it is offered.
class OptocoreSlotListener : public RecordingSlotListener
{
public:
    void optocoreCardDetected(OptocoreWrexaCardFactory &factory) override
    {
        record("optocoreCardDetected " + std::to_string(factory.cardType()));
        optocoreCard = factory.create(optocoreListener);
    }

    std::shared_ptr<OptocoreListener> optocoreListener = std::make_shared<OptocoreListener>();
    std::shared_ptr<IWrexaOptocoreCard> optocoreCard;
};

class OptocoreCreatingSlotTest : public OptocoreSlotTest
{
protected:
    OptocoreCreatingSlotTest()
    {
        listener = optocoreSlotListener;
        settings = std::make_shared<OptocoreImageSettings>();
    }

    std::shared_ptr<OptocoreSlotListener> optocoreSlotListener = std::make_shared<OptocoreSlotListener>();
};

} // namespace

TEST_F(OptocoreSlotTest, HandshakeRunsToModeTwoBeforeTheCardIsDetected)
{
    makeReady();
    connection->reply(optocoreStatus(177));
    pass();
    pass();
    EXPECT_EQ(listener->count("optocoreCardDetected"), 0);
    connection->reply(chat(0x80, {0}));
    pass();
    connection->reply(chat(0xE0, SettingsBlock));
    pass();
    EXPECT_EQ(listener->count("optocoreCardDetected"), 0);
    connection->reply(chat(0xF0, {'2'}));
    pass();
    EXPECT_EQ(listener->count("optocoreCardDetected"), 0);
    connection->reply(optocoreStatus(177));
    pass();
    EXPECT_EQ(listener->count("optocoreCardDetected"), 1);
}

TEST_F(OptocoreSlotTest, OldFirmwareIsDetectedOnTheNextStatus)
{
    makeReady();
    connection->reply(optocoreStatus(176));
    pass();
    EXPECT_EQ(listener->count("optocoreCardDetected"), 0);
    connection->reply(optocoreStatus(176));
    pass();
    EXPECT_EQ(listener->count("optocoreCardDetected"), 1);
}

TEST_F(OptocoreSlotTest, DeclinedCardIsOfferedOnce)
{
    offerOldCard();
    ASSERT_EQ(listener->count("optocoreCardDetected"), 1);
    connection->writes.clear();
    for (int reply = 0; reply < 5; ++reply) {
        connection->reply(optocoreStatus(176));
        passFor(1000);
    }
    EXPECT_EQ(listener->count("optocoreCardDetected"), 1);
    EXPECT_EQ(listener->countStartingWith("genericCardDetected"), 0);
    EXPECT_FALSE(wrote(NetworkIdQuery)) << "the initializer was dropped with the offer";
    EXPECT_EQ(listener->count("cardRemoved"), 0);
}

TEST_F(OptocoreCreatingSlotTest, CardIsCreatedThroughTheInitializerAndReachedThroughTheSlot)
{
    offerOldCard();
    ASSERT_TRUE(optocoreSlotListener->optocoreCard) << ::testing::PrintToString(listener->events);
    EXPECT_EQ(listener->count("optocoreCardDetected 28"), 1);
    EXPECT_EQ(listener->count("chatServerAvailable"), 1);
    EXPECT_EQ(optocoreSlotListener->optocoreCard->cardType(), 28u);
    EXPECT_TRUE(wrote("03 26 00 29")) << "the card asks for its status";

    connection->writes.clear();
    connection->reply(chat(0x80, {4}));
    connection->reply(bytesOf(cardMessage(47, 0, {'V', '1', 0}).serialize()));
    pass();
    EXPECT_EQ(optocoreSlotListener->optocoreListener->take(),
              (std::vector<std::string>{"onNetworkIdChanged 5", "onModuleVersionChanged V1"}));
    EXPECT_EQ(listener->count("updateRequired 3 0"), 1) << "the card reports to the slot listener";
    EXPECT_FALSE(wrote(NetworkIdQuery)) << "the initializer was replaced by the card";

    connection->reply(optocoreStatus(176));
    passFor(1000);
    EXPECT_EQ(listener->countStartingWith("optocoreCardDetected"), 1);
}

TEST_F(OptocoreCreatingSlotTest, HostHoldingItsCardIsReleasedWithTheSlot)
{
    offerOldCard();
    const std::weak_ptr<IWrexaOptocoreCard> card = optocoreSlotListener->optocoreCard;
    const std::weak_ptr<IWrexaSlotListener> host = optocoreSlotListener;
    ASSERT_FALSE(card.expired());
    slot.reset();
    wrexa.reset();
    listener.reset();
    optocoreSlotListener.reset();
    EXPECT_TRUE(host.expired()) << "the card holds its slot listener only weakly";
    EXPECT_TRUE(card.expired());
}
