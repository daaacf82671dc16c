#include "io/cardslots/WrexaCardUpgrader.h"
#include "io/cardslots/CardUpgradeContext.h"
#include "io/cardslots/IWrexaCardUpgradeFinishedListener.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaSettings.h"

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/FakeWrexaSlot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvenna::Core;
using namespace std::chrono_literals;

namespace {

constexpr auto Retry = 20ms;

class CountingFinishedListener : public IWrexaCardUpgradeFinishedListener
{
public:
    void cardUpgradeFinished(int slotIndex, const WrexaCardUpgrader *upgrader) override
    {
        ++count;
        lastSlot = slotIndex;
        lastUpgrader = upgrader;
    }
    int count = 0;
    int lastSlot = -1;
    const WrexaCardUpgrader *lastUpgrader = nullptr;
};

class WrexaCardUpgraderTest : public testing::Test
{
protected:
    // The slot holds a running update's upgrader, which holds the slot.
    ~WrexaCardUpgraderTest() override { slot->updateListener.reset(); }

    std::shared_ptr<WrexaCardUpgrader> upgrader(WrexaCardUpgrader::UpdateKind kind,
                                                std::shared_ptr<CardUpgradeContext> context = nullptr)
    {
        return std::make_shared<WrexaCardUpgrader>(0, kind, slot, card, &finished, std::move(context), Retry);
    }
    bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 5000); }

    CardSlotEnvironment environment;
    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<WrexaSettings> settings = std::make_shared<WrexaSettings>(environment.settings, logger);
    std::shared_ptr<WrexaCard> card = std::make_shared<WrexaCard>(settings, logger, 1);
    std::shared_ptr<FakeWrexaSlot> slot = std::make_shared<FakeWrexaSlot>();
    CountingFinishedListener finished;
};

TEST_F(WrexaCardUpgraderTest, SlotNeverReadyGivesSixRetriesThenGivesUp)
{
    slot->ready = false;
    const auto request = upgrader(WrexaCardUpgrader::Both);
    QElapsedTimer clock;
    clock.start();
    request->startUpdate();
    ASSERT_TRUE(waitFor([&] { return finished.count > 0; }));
    EXPECT_GE(clock.elapsed(), 6 * Retry.count());
    EXPECT_EQ(logger->count("Unbale to update. Card is not ready schedule retry..."), 6);
    EXPECT_TRUE(logger->has(3, "Unable to update card. The card is not ready!"));
    EXPECT_EQ(logger->texts().back(), "WREXA card upgrade finished.");
    QTest::qWait(3 * int(Retry.count()));
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(finished.lastUpgrader, request.get());
    EXPECT_TRUE(slot->calls.isEmpty());
}

TEST_F(WrexaCardUpgraderTest, UpToDateMicrocontrollerEndsAtOnce)
{
    const auto request = upgrader(WrexaCardUpgrader::Microcontroller);
    request->startUpdate();
    EXPECT_EQ(logger->texts(), (std::vector<std::string>{"No need for TIVA update. Card is up to date...",
                                                         "WREXA card upgrade finished."}));
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(request->kind(), WrexaCardUpgrader::Nothing);
}

TEST_F(WrexaCardUpgraderTest, FullUpdateRunsTheFpgaAfterTheMicrocontroller)
{
    slot->microcontrollerNewer = true;
    slot->fpgaNewer = true;
    const auto request = upgrader(WrexaCardUpgrader::Both);
    request->startUpdate();
    EXPECT_EQ(slot->calls, QStringList{QStringLiteral("startUpdate 0")});
    slot->finishUpdate(0);
    EXPECT_EQ(logger->count("Schedule update for FPGA"), 1);
    EXPECT_EQ(slot->calls.size(), 1);
    ASSERT_TRUE(waitFor([&] { return slot->calls.size() == 2; }));
    EXPECT_EQ(slot->calls.last(), QStringLiteral("startUpdate 1"));
    slot->finishUpdate(1);
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(logger->texts().back(), "WREXA card upgrade finished.");
}

TEST_F(WrexaCardUpgraderTest, ContextForcesTheUpdateOfAnUpToDateCard)
{
    QFile image(environment.home() + QStringLiteral("/chosen.bit"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write("image 2025/03/14 body");
    image.close();
    const auto context = std::make_shared<CardUpgradeContext>(settings, 20, 1, image.fileName());
    const auto request = upgrader(WrexaCardUpgrader::Fpga, context);
    request->startUpdate();
    EXPECT_EQ(slot->calls, QStringList{QStringLiteral("startUpdate 1")});
}

TEST_F(WrexaCardUpgraderTest, RefusedStartIsLoggedAndEndsTheRequest)
{
    slot->microcontrollerNewer = true;
    slot->acceptsUpdates = false;
    const auto request = upgrader(WrexaCardUpgrader::Both);
    request->startUpdate();
    EXPECT_TRUE(logger->has(3, "Unable to start TIVA update. The card refused it!"));
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(request->kind(), WrexaCardUpgrader::Nothing);
}

TEST_F(WrexaCardUpgraderTest, ReleasedUpgraderStartsAndReportsNothingMore)
{
    slot->ready = false;
    const auto request = upgrader(WrexaCardUpgrader::Both);
    request->startUpdate();
    request->release();
    QTest::qWait(5 * int(Retry.count()));
    EXPECT_EQ(logger->count("Unbale to update. Card is not ready schedule retry..."), 1);
    EXPECT_EQ(finished.count, 0);

    slot->ready = true;
    slot->microcontrollerNewer = true;
    const auto running = upgrader(WrexaCardUpgrader::Both);
    running->startUpdate();
    running->release();
    slot->finishUpdate(0);
    EXPECT_EQ(logger->count("Tiva update finished successfully."), 1);
    EXPECT_EQ(logger->count("Schedule update for FPGA"), 0);
    EXPECT_EQ(finished.count, 0);
}

TEST_F(WrexaCardUpgraderTest, RackUpdateEndDuringAFullRequestEndsIt)
{
    slot->microcontrollerNewer = true;
    const auto request = upgrader(WrexaCardUpgrader::Both);
    request->startUpdate();
    request->updateFinished(2, 0, true);
    EXPECT_EQ(finished.count, 1);
}

} // namespace
