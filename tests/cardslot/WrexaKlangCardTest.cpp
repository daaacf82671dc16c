#include "tests/cardslot/CardTestSupport.h"
#include "tests/cardslot/FamilyListeners.h"

#include "cardslot/cards/WrexaKlangCard.h"

#include <gtest/gtest.h>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

class WrexaKlangCardTest : public ::testing::Test, public CardHarness
{
protected:
    // The status requests sent over the next passes, 50 ms apart.
    int statusRequestsOver(int passes)
    {
        int requests = 0;
        for (int pass = 0; pass < passes; ++pass) {
            card.process();
            for (const std::string &frame : sent())
                requests += frame == "03 26 00 29" ? 1 : 0;
            clock.advanceMs(50);
        }
        return requests;
    }

    std::shared_ptr<KlangListener> listener = std::make_shared<KlangListener>();
    WrexaKlangCard card{1, "", listener, settings, queue, slotLogger, 1};
};

const WrexaMessage PortEcho = cardMessage(101, 0, {0, 0x88, 0x13, 0x70, 0x17});

} // namespace

TEST_F(WrexaKlangCardTest, PortEchoStopsTheFollowUpRequests)
{
    card.sendExternalPorts(5000, 6000);
    EXPECT_EQ(sent(), std::vector<std::string>{"08 65 02 01 88 13 70 17 92"});
    EXPECT_EQ(statusRequestsOver(1), 1);
    card.handleMessage(PortEcho);
    EXPECT_EQ(listener->take(), std::vector<std::string>{"onKlangPortsChanged 5000 6000"});
    EXPECT_EQ(statusRequestsOver(200), 0);
}

TEST_F(WrexaKlangCardTest, WithoutAnEchoTenRequestsFollowTwoSecondsApart)
{
    card.sendExternalPorts(5000, 6000);
    sent();
    EXPECT_EQ(statusRequestsOver(1000), 10);
    card.handleMessage(PortEcho);
    EXPECT_EQ(statusRequestsOver(100), 0);
}

TEST_F(WrexaKlangCardTest, NeitherEchoStopsTheCountdownWhenBothSetupsArePending)
{
    card.sendExternalPorts(5000, 6000);
    card.sendStaticIpConfig(0xC0A8010A, 0xFFFFFF00, 0xC0A80101, false);
    EXPECT_EQ(sent()[1], "12 60 00 01 00 C0 A8 01 0A FF FF FF 00 C0 A8 01 01 00 4D");
    card.handleMessage(PortEcho);
    card.handleMessage(cardMessage(96, 1, bytes("02 00 C0 A8 01 0A FF FF FF 00 C0 A8 01 01 00")));
    EXPECT_EQ(statusRequestsOver(1000), 10);
    EXPECT_TRUE(
        logger->contains("Send KLANG static network configuration. \nIP address:   192.168.1.10\nNetmask:    "
                         "  255.255.255.0\nGateway:      192.168.1.1\nDHCP enabled: false"));
}

TEST_F(WrexaKlangCardTest, DhcpSendsZeroAddresses)
{
    card.sendStaticIpConfig(0xC0A8010A, 0xFFFFFF00, 0xC0A80101, true);
    EXPECT_EQ(sent(), std::vector<std::string>{"12 60 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 01 74"});
}

TEST_F(WrexaKlangCardTest, LongDeviceNameIsCutToSixtyFourBytes)
{
    const std::string name(70, 'n');
    card.sendDeviceName(name);
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].substr(0, 8), "43 62 02");
    EXPECT_TRUE(logger->contains("Send KLANG device name: " + name));
}

TEST_F(WrexaKlangCardTest, NetworkSetups)
{
    card.handleMessage(cardMessage(96, 1, bytes("02 00 C0 A8 01 0A FF FF FF 00 C0 A8 01 01 01")));
    card.handleMessage(cardMessage(96, 1, bytes("02 01 0A 00 00 02 FF 00 00 00 0A 00 00 01 00")));
    card.handleMessage(cardMessage(96, 1, bytes("02 00 C0 A8 01 0A FF FF FF 00 C0 A8 01 01")));
    EXPECT_EQ(listener->take(),
              (std::vector<std::string>{"onKlangStaticIpConfigChanged 3232235786 4294967040 "
                                        "3232235777 1",
                                        "onKlangDynamicIpConfigChanged 167772162 4278190080 "
                                        "167772161"}));
    EXPECT_TRUE(logger->contains(
        "Received invalid KLANG network setup.\nDevice ID:    1\nCommand:      2\nMessage size: 14"));
    EXPECT_TRUE(
        logger->contains("Received KLANG card dynamic IP setup: \nIP address:  10.0.0.2\nSubnet mask: "
                         "255.0.0.0\nGateway:     10.0.0.1"));
}

TEST_F(WrexaKlangCardTest, IdentityVersionAndUsbLogReports)
{
    card.handleMessage(cardMessage(97, 0, bytesOf("SN42")));
    card.handleMessage(cardMessage(98, 0, bytesOf("Stage left")));
    card.handleMessage(cardMessage(99, 0, {1, 2, 3}));
    card.handleMessage(cardMessage(99, 0, {1, 2, 3, 4}));
    card.handleMessage(cardMessage(100, 0, {7}));
    card.handleMessage(cardMessage(101, 0, {1, 2}));
    EXPECT_EQ(listener->take(), (std::vector<std::string>{
                                    "onKlangSerialNumberChanged SN42", "onKlangDeviceNameChanged Stage left",
                                    "onKlangVersionChanged 1 2 3", "onKlangUsbLogWriteResult 3"}));
    EXPECT_TRUE(logger->contains("Received KLANG version: 1.2.3"));
    EXPECT_EQ(logger->levelOf("Received KLANG version but no version info. Number of bytes: 4"), 3);
    EXPECT_TRUE(logger->contains("KLANG USB log write result: 7"));
    EXPECT_TRUE(logger->contains("Unable to handle received message with type: 101 Card type: 36"));
}

TEST_F(WrexaKlangCardTest, WriteLogToUsb)
{
    card.writeLogToUsb();
    EXPECT_EQ(sent(), std::vector<std::string>{"03 64 00 67"});
    card.requestCardStatus();
    EXPECT_TRUE(logger->contains("Request KLANG card info..."));
}
