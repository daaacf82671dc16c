#include "tests/cardslot/CardTestSupport.h"
#include "tests/cardslot/FamilyListeners.h"

#include "cardslot/cards/QuennetControlMessageParser.h"
#include "cardslot/cards/WrexaMadiCard.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

class WrexaMadiCardTest : public ::testing::Test, public CardHarness
{
protected:
    WrexaMadiCardTest() { logger->lowestEnabledLevel = 2; }

    // A QuennetControl report of a per-socket value, socket numbered from 1.
    WrexaMessage socketReport(uint32_t type, uint32_t socket, uint32_t value)
    {
        return cardMessage(31, 0, bytesOf(QuennetControlMessage(type, socket, value).toBytes()));
    }
    WrexaMessage deviceType(uint8_t port, uint8_t type) { return cardMessage(36, port, {type}); }
    // The frame a QuennetControl message goes out in.
    static std::string frame(const QuennetControlMessage &message)
    {
        return hex(bytesOf(cardMessage(31, 0, bytesOf(message.toBytes())).serialize()));
    }

    std::shared_ptr<MadiListener> listener = std::make_shared<MadiListener>();
    WrexaMadiCard card{20,         1,        "",
                       settings,   listener, queue,
                       slotLogger, 1,        std::make_shared<QuennetControlMessageParser>(slotLogger)};
};

} // namespace

TEST_F(WrexaMadiCardTest, QuennetControlModeAtNinetySixKilohertzSendsSmux)
{
    card.updateStatus(1, "", 96000);
    sent();
    card.setTransmitMode(0, 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"05 23 00 00 39 61", "04 37 00 01 3C", "04 2C 00 00 30"}));
    card.setTransmitMode(0, 1);
    card.setTransmitMode(2, 3);
    EXPECT_TRUE(sent().empty());
}

TEST_F(WrexaMadiCardTest, ReportedRateIsSnappedAndFollowedOnlyOnAChange)
{
    logger->lowestEnabledLevel = 1;
    card.updateStatus(1, "", 48003);
    EXPECT_EQ(logger->count("MADI card samplerate changed to: 48000"), 1);
    EXPECT_EQ(logger->count("Console samplerate set to: Unknown"), 1);
    card.updateStatus(1, "", 48003);
    card.updateStatus(1, "", 47500);
    EXPECT_EQ(logger->count("MADI card samplerate changed to: "), 1);
    EXPECT_EQ(logger->count("Console samplerate set to: "), 1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(WrexaMadiCardTest, RateChangeResendsBothPortsWhenTheConsoleRateIsSet)
{
    card.setConsoleSamplerate(1);
    card.setTransmitModeBoth(2);
    sent();
    card.updateStatus(1, "", 96000);
    EXPECT_EQ(sent().size(), 6u);
    card.updateStatus(1, "", 96001);
    EXPECT_TRUE(sent().empty());
}

TEST_F(WrexaMadiCardTest, SocketPadEchoWithinAHundredMillisecondsIsRefused)
{
    card.setSocketPad(4, true);
    EXPECT_EQ(sent(), std::vector<std::string>{"0D 1F 00 05 42 04 00 01 00 00 00 0A 42 C4"});
    clock.advanceMs(50);
    card.handleMessage(socketReport(0x4200, 5, 0));
    EXPECT_TRUE(listener->take().empty());
    clock.advanceMs(100);
    card.handleMessage(socketReport(0x4200, 5, 0));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"socketInputPadChanged 4 0"});
}

TEST_F(WrexaMadiCardTest, SocketValuesOutsideTheRackAreDropped)
{
    card.handleMessage(socketReport(0x4400, 0, 1));
    card.handleMessage(socketReport(0x4400, 65, 1));
    card.handleMessage(socketReport(0x4400, 64, 1));
    card.handleMessage(cardMessage(31, 0, bytes("05 44 02 00 07 44")));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"socketPhantomPowerChanged 63 1"});
}

TEST_F(WrexaMadiCardTest, SocketGainIsLimitedAndEchoesOfItAreIgnored)
{
    card.setSocketGain(2, std::numeric_limits<float>::quiet_NaN());
    card.setSocketGain(2, 70.0f);
    EXPECT_EQ(sent(), (std::vector<std::string>{frame(QuennetControlMessage(0x4800, 3, -20.0f)),
                                                frame(QuennetControlMessage(0x4800, 3, 60.0f))}));
    clock.advanceMs(150);
    const auto gain = [](float value) {
        return cardMessage(31, 0, bytesOf(QuennetControlMessage(0x4800, 3, value).toBytes()));
    };
    card.handleMessage(gain(60.03f));
    card.handleMessage(gain(12.5f));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"socketGainChanged 2 12.5"});
}

TEST_F(WrexaMadiCardTest, InvalidQuennetControlDataIsLogged)
{
    card.handleMessage(cardMessage(31, 0, bytes("00 20 02 00 03 20")));
    EXPECT_EQ(logger->levelOf("Invalid rack message received. Skipping the message..."), 3);
}

TEST_F(WrexaMadiCardTest, ChatMessagesReachEveryClientOnce)
{
    auto chat = std::make_shared<ChatRecorder>();
    card.addChatClient(chat);
    card.addChatClient(chat);
    card.handleMessage(cardMessage(31, 7, bytes("0F 20 02 00 11 20")));
    EXPECT_EQ(chat->take(), std::vector<std::string>{"chatMessageReceived 7 8207"});
    card.sendChatMessage(QuennetControlMessage(0x200F, 0, uint32_t(1)));
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(WrexaMadiCardTest, TransmitModeReportInAutoSetsTheFormat)
{
    card.handleMessage(cardMessage(35, 0, {1, 0x40}));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"transmitModeChanged 0 0 64 0 0"});
    card.handleMessage(cardMessage(35, 1, {0, 0x40}));
    card.handleMessage(cardMessage(55, 1, {1}));
    card.handleMessage(cardMessage(44, 1, {1}));
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"transmitModeChanged 1 2 64 0 0", "transmitModeChanged 1 3 64 1 0",
                                        "transmitModeChanged 1 8 64 1 1"}));
    card.handleMessage(cardMessage(35, 2, {1, 0x40}));
    card.handleMessage(cardMessage(55, 0, {1, 1}));
    EXPECT_TRUE(listener->take().empty());
}

TEST_F(WrexaMadiCardTest, EnforcedModeIsResentWhenTheCardChangesIt)
{
    settings->enforceMode = true;
    card.setTransmitMode(0, 2);
    sent();
    card.handleMessage(cardMessage(35, 0, {0, 0xA0}));
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_TRUE(logger->contains(
        "Port A Not allowing card to change transmit mode to (Fixed/32/96K). Forcing current "
        "mode Madi48K to card."));
    EXPECT_EQ(listener->take(), std::vector<std::string>{"transmitModeChanged 0 2 64 0 0"});
}

TEST_F(WrexaMadiCardTest, RepeatedDeviceTypeIsCountedAndLogged)
{
    logger->lowestEnabledLevel = 1;
    card.handleMessage(deviceType(0, 2));
    for (int i = 0; i < 100; ++i)
        card.handleMessage(deviceType(0, 2));
    EXPECT_EQ(logger->count("MADI device type Console was reported 50 times."), 1);
    EXPECT_EQ(logger->count("MADI device type Console was reported 100 times."), 1);
    EXPECT_EQ(logger->levelOf("MADI device type Console was reported 100 times."), 3);
    card.handleMessage(deviceType(0, 3));
    EXPECT_TRUE(
        logger->contains("MADI device type Console was reported 100 times before changing to Generic"));
    EXPECT_TRUE(logger->contains("MADI device type in port Port A changed to: Generic"));
}

TEST_F(WrexaMadiCardTest, RackGoesWhenNeitherPortHasOne)
{
    card.handleMessage(deviceType(0, 1));
    EXPECT_EQ(sent().size(), 1u);
    card.handleMessage(cardMessage(40, 0, {3}));
    card.handleMessage(deviceType(1, 1));
    listener->take();
    card.handleMessage(deviceType(0, 0));
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"deviceTypeChanged 0 0", "deviceTypeChanged 1 1"}));
    card.handleMessage(deviceType(1, 0));
    EXPECT_EQ(listener->take(), (std::vector<std::string>{"rackTypeChanged 1 1 0", "deviceTypeChanged 0 0",
                                                          "deviceTypeChanged 1 0"}));
    EXPECT_FALSE(card.isRackConnected());
}

TEST_F(WrexaMadiCardTest, RackDetailsAndCardTypes)
{
    logger->lowestEnabledLevel = 1;
    card.handleMessage(cardMessage(41, 0, {3, 2}));
    EXPECT_EQ(logger->levelOf(
                  "Rack card type message received for port Port A but no rack connected to that port."),
              3);
    card.handleMessage(deviceType(0, 1));
    card.handleMessage(cardMessage(40, 0, {2}));
    card.handleMessage(cardMessage(40, 0, {7}));
    listener->take();
    card.handleMessage(cardMessage(41, 0, {3, 2}));
    card.handleMessage(cardMessage(41, 0, {3, 2}));
    card.handleMessage(cardMessage(41, 0, {14, 2}));
    card.handleMessage(cardMessage(42, 0, {0x27, 0x05, 0x20, 0x24}));
    card.handleMessage(cardMessage(43, 0, {0, 7, 49}));
    card.handleMessage(cardMessage(43, 0, {1, 20, 150}));
    card.handleMessage(cardMessage(43, 0, {2, 7, 49}));
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"rackCardTypeChanged 0 3 2", "rackDetailsChanged 0 27 5 2024 0 0",
                                        "rackDetailsChanged 0 27 5 2024 4.9 0",
                                        "rackDetailsChanged 0 27 5 2024 4.9 -15"}));
    EXPECT_TRUE(logger->contains("MADI rack: Gavrin-Rack connected to port: Port A with id: 0"));
    EXPECT_TRUE(logger->contains("MADI rack card with id 0 in slot 3 changed to: AnalogIn"));
    EXPECT_TRUE(logger->contains("Rack code date (27/5/2024)"));
    EXPECT_TRUE(logger->contains("Rack PSU voltage changed for PSU A for voltage 7V to: 4.9V"));
    EXPECT_TRUE(logger->contains("Rack PSU voltage changed for PSU B for voltage -15V to: -15V"));
    EXPECT_EQ(logger->levelOf("Rack PSU voltage report dropped. Unknown PSU index: 2"), 3);

    card.requestCardStatus();
    const auto calls = listener->take();
    ASSERT_EQ(calls.size(), 2u + 1u + 14u + 1u);
    EXPECT_EQ(calls[2], "rackTypeChanged 0 0 2");
    EXPECT_EQ(calls[6], "rackCardTypeChanged 0 3 2");
}

TEST_F(WrexaMadiCardTest, ReceiveStatusAutoSrcAndPortMode)
{
    card.handleCardStatus(Bytes{0x40, 0xA0}.data(), 2);
    card.handleMessage(cardMessage(45, 0, {0x13}));
    card.handleMessage(cardMessage(45, 1, {0x13}));
    card.handleMessage(cardMessage(53, 0, {1}));
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"receiveStatusChanged 0 64 0", "receiveStatusChanged 1 32 1",
                                        "automaticSrcChanged 1", "samplerateConversionErrorChanged 1",
                                        "samplerateConversionDirectionChanged 1", "portModeChanged 1"}));
    card.setAutoSrc(1);
    card.setAutoSrc(0);
    card.setPortMode(1);
    card.setPortMode(0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"04 2D 00 00 31", "04 35 00 00 39"}));
}
