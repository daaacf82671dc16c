#include "io/cardslots/WrexaController.h"
#include "io/cardslots/IWrexaConnectionFactory.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaCardUpgrader.h"
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaPortScanner.h"
#include "io/cardslots/WrexaSettings.h"
#include "io/ports/IOHardwareFactory.h"

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/EmulatedConnections.h"
#include "tests/io/FakeFamilyFactory.h"
#include "tests/io/RecordingLibraryCards.h"

#include "io/common/IWrexaStatusListener.h"
#include "io/common/SamplerateSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvenna::Core;
using namespace std::chrono_literals;

namespace {

using MadiFactory = FakeFamilyFactory<Tervane::Wrexa::IWrexaMadiCard, Tervane::Wrexa::IWrexaMadiCardListener,
                                      RecordingMadiCard>;

// Ports without sockets: what the controller does not look at.
class SocketlessPortFactory : public IWrexaPortFactory
{
public:
    std::shared_ptr<IWrexaPort> create(quint8 slotNumber, std::shared_ptr<WrexaCard> card,
                                       std::shared_ptr<WrexaCardController> cardController,
                                       std::shared_ptr<Orvenna::IAudioSocketController>) override
    {
        return std::make_shared<WrexaPort>(slotNumber, slotNumber == 2,
                                           QStringLiteral("WREXA %1").arg(slotNumber),
                                           OrvennaCore::SenderSocketList(), OrvennaCore::ReceiverSocketList(),
                                           std::move(card), std::move(cardController));
    }
};

class CountingStatusListener : public Orvenna::IWrexaStatusListener
{
public:
    void wrexaCardChanged(quint8 slotNumber) override { changes.push_back(slotNumber); }
    std::vector<quint8> changes;
};

class WrexaControllerTest : public testing::Test
{
protected:
    WrexaControllerTest() { controller.start(); }

    std::shared_ptr<WrexaPortScanner> scanner(int index)
    {
        return std::static_pointer_cast<WrexaPortScanner>(controller.createPortScanners().at(index));
    }
    void insertMadiCard(int index, std::shared_ptr<RecordingMadiCard> card)
    {
        MadiFactory factory(std::move(card));
        scanner(index)->madiCardDetected(factory);
    }

    CardSlotEnvironment environment;
    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<WrexaSettings> settings = std::make_shared<WrexaSettings>(environment.settings, logger);
    std::shared_ptr<EmulatedConnections> connections = std::make_shared<EmulatedConnections>(logger);
    WrexaController controller{settings,
                               logger,
                               connections,
                               nullptr,
                               std::make_shared<SocketlessPortFactory>(),
                               std::make_shared<IOHardwareFactory>(),
                               std::make_shared<SamplerateSource>(),
                               nullptr,
                               nullptr,
                               nullptr,
                               5ms,
                               5ms};
};

TEST_F(WrexaControllerTest, ScannersAreMadeByStartInSlotOrder)
{
    const auto scanners = controller.createPortScanners();
    ASSERT_EQ(scanners.size(), 2);
    EXPECT_EQ(scanners[0]->port()->name(), QStringLiteral("WREXA 1"));
    EXPECT_EQ(scanners[1]->port()->number(), 2);
    EXPECT_EQ(std::static_pointer_cast<IWrexaPort>(scanners[1]->port())->slotIndex(), 1);
}

TEST_F(WrexaControllerTest, ScannersAreNullBeforeStart)
{
    WrexaController idle(settings, logger, connections, nullptr, std::make_shared<SocketlessPortFactory>(),
                         nullptr, nullptr, nullptr, nullptr, nullptr);
    const auto scanners = idle.createPortScanners();
    EXPECT_EQ(scanners, (QVector<std::shared_ptr<IWrexaPortScanner>>{nullptr, nullptr}));
    EXPECT_TRUE(idle.isSyncSourceAvailable(Orvenna::SyncSourceInternal));
    EXPECT_FALSE(idle.isSyncSourceAvailable(Orvenna::SyncSourceWrexa1));
    idle.resetPortData(0);
    idle.appendReceivedData(0, QByteArrayLiteral("x"));
}

TEST_F(WrexaControllerTest, SlotNeverReadyEndsTheFullUpdateWithOneDoneLine)
{
    controller.startFullCardUpdate(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logger->count("Card upgrade done.") > 0; }, 5000));
    EXPECT_EQ(logger->count("Start full WREXA card update"), 1);
    EXPECT_EQ(logger->count("Unbale to update. Card is not ready schedule retry..."), 6);
    EXPECT_TRUE(logger->has(3, "Unable to update card. The card is not ready!"));
    EXPECT_EQ(logger->count("WREXA card upgrade finished."), 1);
    const auto lines = logger->lines();
    const auto done = std::find_if(lines.begin(), lines.end(),
                                   [](const LoggedLine &line) { return line.text == "Card upgrade done."; });
    EXPECT_EQ(done->slotNumber, 1);
    QTest::qWait(50);
    EXPECT_EQ(logger->count("Card upgrade done."), 1);
}

TEST_F(WrexaControllerTest, ANewTriggerReplacesTheUpgraderAndTheOldOneCannotReleaseIt)
{
    controller.startFullCardUpdate(0);
    QCoreApplication::processEvents();
    controller.startFullCardUpdate(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logger->count("WREXA card upgrade finished.") > 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(logger->count("WREXA card upgrade finished."), 1);
    EXPECT_EQ(logger->count("Card upgrade done."), 1);
}

TEST_F(WrexaControllerTest, AFinishReportOfAnotherUpgraderReleasesNothing)
{
    controller.startFullCardUpdate(0);
    QCoreApplication::processEvents();
    const WrexaCardUpgrader replaced(0, WrexaCardUpgrader::Both, nullptr, nullptr, nullptr, nullptr);
    controller.cardUpgradeFinished(0, &replaced);
    EXPECT_EQ(logger->count("Card upgrade done."), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logger->count("Card upgrade done.") > 0; }, 5000));
    EXPECT_EQ(logger->count("Unbale to update. Card is not ready schedule retry..."), 6);
}

TEST_F(WrexaControllerTest, UpdatesOfAnEmptySlotOrAnUnknownSlotDoNothing)
{
    controller.startTivaFirmwareUpdate(0, QStringLiteral("/tmp/none.bin"));
    controller.startFpgaFirmwareUpdate(2, QStringLiteral("/tmp/none.bit"));
    controller.requestCardStatus(7);
    controller.conformSlotToHardware(5);
    controller.disconnectCard(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(logger->lines().empty() ||
                logger->count("Start TIVA update with firmware file: /tmp/none.bin") == 0);
    EXPECT_EQ(logger->count("Start FPGA update"), 0);
}

TEST_F(WrexaControllerTest, RefusedOverrideStartsNothing)
{
    insertMadiCard(0, std::make_shared<RecordingMadiCard>());
    const QString missing = environment.home() + QStringLiteral("/missing.bin");
    controller.startTivaFirmwareUpdate(0, missing);
    QCoreApplication::processEvents();
    EXPECT_EQ(logger->count(("Start TIVA update with firmware file: " + missing).toStdString()), 1);
    EXPECT_TRUE(
        logger->has(3, ("Unable to use firmware file: " + missing + ". Update not started.").toStdString()));
    EXPECT_EQ(logger->count("Unbale to update. Card is not ready schedule retry..."), 0);
}

TEST_F(WrexaControllerTest, SyncSourceGoesToTheChosenSlotWhenItsCardCanSync)
{
    auto first = std::make_shared<RecordingMadiCard>();
    auto second = std::make_shared<RecordingMadiCard>(24);
    insertMadiCard(0, first);
    insertMadiCard(1, second);
    QCoreApplication::processEvents();
    struct Case
    {
        Orvenna::SyncSourceOption option;
        QString firstCall;
        QString secondCall;
    };
    for (const Case &c : {Case{Orvenna::SyncSourceWrexa1, QStringLiteral("setAutoSyncSource"),
                               QStringLiteral("setSyncSource 255")},
                          Case{Orvenna::SyncSourceWordClock, QStringLiteral("setSyncSource 255"),
                               QStringLiteral("setSyncSource 255")}}) {
        first->calls.clear();
        second->calls.clear();
        controller.setSyncSource(c.option);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(first->calls, QStringList{c.firstCall}) << int(c.option);
        EXPECT_EQ(second->calls, QStringList{c.secondCall}) << int(c.option);
    }
    EXPECT_TRUE(controller.isSyncSourceAvailable(Orvenna::SyncSourceWrexa2));
}

TEST_F(WrexaControllerTest, MicCardCannotBeTheSyncSource)
{
    scanner(0)->cardState()->setCardType(30);
    EXPECT_FALSE(controller.isSyncSourceAvailable(Orvenna::SyncSourceWrexa1));
    scanner(1)->cardState()->setCardType(37);
    EXPECT_FALSE(controller.isSyncSourceAvailable(Orvenna::SyncSourceWrexa2));
    EXPECT_TRUE(controller.isSyncSourceAvailable(Orvenna::SyncSourceInternal));
}

TEST_F(WrexaControllerTest, StatusListenersHearOfCardChangesBySlotNumber)
{
    auto listener = std::make_shared<CountingStatusListener>();
    controller.addStatusListener(listener);
    scanner(1)->cardState()->setCardType(20);
    EXPECT_EQ(listener->changes, std::vector<quint8>{2});
    listener.reset();
    scanner(0)->cardState()->setCardType(20);
}

TEST_F(WrexaControllerTest, EmulatedCardsAreFoundByTheLibraryLoop)
{
    auto listener = std::make_shared<CountingStatusListener>();
    controller.addStatusListener(listener);
    connections->connections[0]->emulator.setEmulatedCardType(20);
    connections->connections[1]->emulator.setEmulatedCardType(36);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return scanner(0)->cardState()->cardType() == 20 && scanner(1)->cardState()->cardType() == 36;
        },
        10000));
    EXPECT_EQ(logger->count("WREXA card changed to: Madi-B"), 1);
    EXPECT_EQ(logger->count("WREXA card changed to: KLANG"), 1);
    EXPECT_EQ(scanner(0)->cardState()->cpuVersionAvailable(), 12);
    std::sort(listener->changes.begin(), listener->changes.end());
    EXPECT_EQ(listener->changes, (std::vector<quint8>{1, 2}));

    connections->connections[0]->emulator.setEmulatedCardType(25);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scanner(0)->cardState()->cardType() == 25; }, 10000));
    EXPECT_EQ(logger->count("WREXA card changed to: Waves"), 1);
}

TEST_F(WrexaControllerTest, ReceivedBytesGoToTheSlotsConnection)
{
    controller.appendReceivedData(1, QByteArrayLiteral("\x01\x02"));
    controller.appendReceivedData(2, QByteArrayLiteral("\x03"));
    EXPECT_EQ(connections->connections[1]->received, QByteArrayLiteral("\x01\x02"));
    EXPECT_TRUE(connections->connections[0]->received.isEmpty());
}

TEST_F(WrexaControllerTest, ResetPortDataFromAnotherThreadRunsOnTheControllersThread)
{
    QThread caller;
    QObject callerContext;
    callerContext.moveToThread(&caller);
    caller.start();
    QMetaObject::invokeMethod(
        &callerContext, [&] { controller.resetPortData(0); }, Qt::BlockingQueuedConnection);
    EXPECT_EQ(logger->count("Reseting port data..."), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(logger->count("Reseting port data..."), 1);
    caller.quit();
    caller.wait();
}

} // namespace
