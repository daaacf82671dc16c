#include "tests/cardslot/CardTestSupport.h"
#include "tests/cardslot/FamilyListeners.h"

#include "cardslot/cards/WrexaAmmCard.h"
#include "cardslot/cards/WrexaAvbCard.h"
#include "cardslot/cards/WrexaMicCard.h"
#include "cardslot/cards/WrexaPellionCard.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

class SmallFamilyCardsTest : public ::testing::Test, public CardHarness
{
protected:
    std::shared_ptr<AmmListener> ammListener = std::make_shared<AmmListener>();
    std::shared_ptr<MicListener> micListener = std::make_shared<MicListener>();
    std::shared_ptr<AvbListener> avbListener = std::make_shared<AvbListener>();
    std::shared_ptr<PellionListener> pellionListener = std::make_shared<PellionListener>();
    WrexaAmmCard amm{1, "", ammListener, settings, queue, slotLogger, 1};
    WrexaMicCard mic{1, "", micListener, settings, queue, slotLogger, 1};
    WrexaAvbCard avb{1, "", avbListener, settings, queue, slotLogger, 1};
    WrexaPellionCard pellion{1, "", pellionListener, settings, queue, slotLogger, 1};
};

} // namespace

TEST_F(SmallFamilyCardsTest, AmmGainsAndLevelsAreLimited)
{
    amm.setChannelGain(4, 20);
    amm.setChannelGain(4, -200);
    amm.setChannelLevel(4, 5);
    amm.setChannelLevel(4, -30);
    EXPECT_EQ(sent(), (std::vector<std::string>{"04 46 04 A0 EE", "04 46 04 00 4E", "04 4B 04 96 E9",
                                                "04 4B 04 78 CB"}));
}

TEST_F(SmallFamilyCardsTest, AmmReportsAreLimitedAndLogged)
{
    amm.handleMessage(cardMessage(70, 5, {200}));
    amm.handleMessage(cardMessage(75, 5, {150}));
    amm.handleMessage(cardMessage(75, 5, {200}));
    amm.handleMessage(cardMessage(72, 5, {90}));
    amm.handleMessage(cardMessage(74, 5, {2}));
    amm.handleMessage(cardMessage(73, 6, {1}));
    amm.handleMessage(cardMessage(76, 3, {1}));
    amm.handleMessage(cardMessage(77, 0, {140}));
    amm.handleMessage(cardMessage(78, 0));
    amm.handleMessage(cardMessage(37, 0, {0x80, 0xBB, 0, 0}));
    EXPECT_EQ(ammListener->take(),
              (std::vector<std::string>{"channelGainChanged 5 10", "channelLevelChanged 5 0",
                                        "channelLevelChanged 5 0", "channelMeter 5 90",
                                        "channelFlag74Changed 5 1"}));
    EXPECT_EQ(logger->levelOf("AMM channel: 6 is muted!"), 3);
    EXPECT_TRUE(logger->contains("AMM group: B mix output is enabled!"));
    EXPECT_TRUE(logger->contains("AMM group: A mix level is: -10"));
    EXPECT_EQ(logger->count("Unable to handle"), 0);
}

TEST_F(SmallFamilyCardsTest, MicGainIsSentInHalfDecibelSteps)
{
    mic.setSocketGain(0x0103, 10.7f);
    mic.setSocketGain(3, std::numeric_limits<float>::quiet_NaN());
    mic.setSocketGain(3, 99.0f);
    mic.setSocketPhantomPower(3, true);
    EXPECT_EQ(sent(), (std::vector<std::string>{"04 3C 03 3D 80", "04 3C 03 00 43", "04 3C 03 A0 E3",
                                                "04 3D 03 01 45"}));
    mic.handleMessage(cardMessage(60, 2, {200}));
    mic.handleMessage(cardMessage(60, 2, {41}));
    mic.handleMessage(cardMessage(61, 2, {0}));
    EXPECT_EQ(micListener->take(),
              (std::vector<std::string>{"socketGainChanged 2 60", "socketGainChanged 2 0.5",
                                        "socketPhantomPowerChanged 2 0"}));
}

TEST_F(SmallFamilyCardsTest, AvbAutoSrcReportIsWarnedWhenNotForced)
{
    settings->forceSrc = false;
    avb.handleMessage(cardMessage(45, 0, {0x22}));
    EXPECT_EQ(avbListener->take(), (std::vector<std::string>{"samplerateConversionErrorChanged 1",
                                                             "samplerateConversionDirectionChanged 2"}));
    EXPECT_EQ(logger->levelOf("Wrexa should have Auto SRC enabled."), 3);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SmallFamilyCardsTest, AvbAutoSrcIsSwitchedOnWhenForced)
{
    avb.handleMessage(cardMessage(45, 0, {0x10}));
    EXPECT_EQ(sent(), std::vector<std::string>{"04 2D 00 01 32"});
    EXPECT_TRUE(logger->contains("Forcing Auto SRC to enabled."));
    avb.handleMessage(cardMessage(45, 0, {0x01}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(SmallFamilyCardsTest, AvbAutoSrcWithoutDataIsUnhandled)
{
    avb.handleMessage(cardMessage(45, 0));
    EXPECT_TRUE(avbListener->take().empty());
    EXPECT_TRUE(logger->contains("Unable to handle received message with type: 45 Card type: 37"));
}

TEST_F(SmallFamilyCardsTest, AvbCommandsAndReports)
{
    avb.avbCommand79(1);
    avb.avbCommand82(2);
    EXPECT_EQ(sent(), (std::vector<std::string>{"03 4F 01 53", "03 52 02 57"}));
    avb.handleMessage(cardMessage(81, 4));
    avb.handleMessage(cardMessage(82, 5));
    EXPECT_EQ(avbListener->take(), (std::vector<std::string>{"avbReport81 4", "avbReport82 5"}));
}

TEST_F(SmallFamilyCardsTest, PellionNetworkId)
{
    pellion.setNetworkId(7);
    EXPECT_EQ(sent(), std::vector<std::string>{"04 38 00 07 43"});
    pellion.handleCardStatus(Bytes{9}.data(), 1);
    pellion.handleCardStatus(nullptr, 0);
    EXPECT_EQ(pellionListener->take(), std::vector<std::string>{"networkIdChanged 9"});
}
