#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaSettings.h"

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/RecordingLibraryCards.h"

#include "assembly/console/NotificationCenter.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Orvenna::Core;

namespace {

class WrexaCardTest : public testing::Test
{
protected:
    CardSlotEnvironment environment;
    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<WrexaSettings> settings = std::make_shared<WrexaSettings>(environment.settings, logger);
    WrexaCard card{settings, logger, 1};
};

TEST_F(WrexaCardTest, ArrivingMadiCardLogsItsNameAndStatusAndTheStoreImages)
{
    card.setCardStatus(41, 48000, 10, QStringLiteral("2024/01/01"));
    QSignalSpy changed(&card, &WrexaCard::connectedCardChanged);
    card.setCardType(20);
    EXPECT_EQ(changed.count(), 1);
    const std::vector<std::string> expected{"WREXA card changed to: Madi-B", "Temperature:         41 C",
                                            "CPU version:         10", "FPGA date:           2024/01/01",
                                            "Samplerate:          48000"};
    EXPECT_EQ(logger->texts(), expected);
    EXPECT_EQ(card.cpuVersionAvailable(), 12);
    EXPECT_EQ(card.fpgaDateAvailable(), QStringLiteral("2025/03/14"));
    EXPECT_TRUE(card.updateRequired());
    card.setCardType(20);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(WrexaCardTest, CardWithoutFpgaImageShowsADash)
{
    card.setCardType(36);
    EXPECT_EQ(card.fpgaDateAvailable(), QStringLiteral("-"));
    EXPECT_EQ(card.inputCount(), 32);
    EXPECT_EQ(card.outputCount(), 64);
}

TEST_F(WrexaCardTest, RemovalClearsPortRatesWithOneSignalEach)
{
    card.setCardType(20);
    card.setPortInputSamplerate(3, 48000);
    card.setPortLockedToFrame(3, true);
    card.setSyncSource(0, true);
    card.setMadiSmuxEnabled(1, true);
    QSignalSpy rates(&card, &WrexaCard::portInputSamplerateChanged);
    QSignalSpy sync(&card, &WrexaCard::syncSourceChanged);
    logger->clear();
    card.setCardType(0);
    ASSERT_EQ(rates.count(), 1);
    EXPECT_EQ(rates.at(0).at(0).value<quint8>(), 3);
    EXPECT_EQ(sync.count(), 1);
    for (quint8 port = 0; port < 8; ++port)
        EXPECT_EQ(card.portInputSamplerate(port), 0u);
    EXPECT_EQ(card.syncSource(), 255);
    EXPECT_FALSE(card.madiSmuxEnabled(1));
    EXPECT_EQ(card.madiTransmitMode(0), 8u);
    EXPECT_EQ(logger->count("WREXA card removed from WREXA slot!"), 1);
}

TEST_F(WrexaCardTest, OutOfRangePortsAreIgnoredAndAnsweredNeutrally)
{
    QSignalSpy madi(&card, &WrexaCard::madiSpecificDataChanged);
    card.setPortInputSamplerate(8, 48000);
    card.setMadiSmuxEnabled(2, true);
    card.setMadiSmuxEnabled(1, true);
    EXPECT_EQ(card.portInputSamplerate(8), 0u);
    EXPECT_TRUE(card.madiSmuxEnabled(1));
    EXPECT_FALSE(card.madiSmuxEnabled(2));
    EXPECT_EQ(card.madiDeviceType(2), 4u);
    EXPECT_EQ(card.madiTransmitMode(2), 8u);
    EXPECT_EQ(card.madiChannelCount(2), 0);
    EXPECT_EQ(madi.count(), 1);
}

TEST_F(WrexaCardTest, UpdateIsNotRequiredWhileTheCardReportsNoVersion)
{
    card.setCardType(20);
    EXPECT_FALSE(card.updateRequired());
    card.setCardStatus(40, 48000, 12, QStringLiteral("2025/03/14"));
    EXPECT_FALSE(card.updateRequired());
}

TEST_F(WrexaCardTest, DynamicKlangRecordNeverKeepsDhcp)
{
    QSignalSpy klang(&card, &WrexaCard::klangSpecificDataChanged);
    card.setKlangIpConfig(1, 1, 2, 3, true);
    card.setKlangIpConfig(0, 1, 2, 3, true);
    card.setKlangIpConfig(2, 1, 2, 3, true);
    EXPECT_FALSE(card.klangIpConfig(1).dhcpEnabled);
    EXPECT_TRUE(card.klangIpConfig(0).dhcpEnabled);
    EXPECT_EQ(klang.count(), 2);
}

TEST_F(WrexaCardTest, UpdateNotificationsReachTheNotificationCentre)
{
    QSignalSpy started(NotificationCenter::instance(), &NotificationCenter::notifyFpgaUpdateStarted);
    QSignalSpy finished(NotificationCenter::instance(), &NotificationCenter::notifyTivaUpdateFinished);
    QSignalSpy finishedHere(&card, &WrexaCard::updateFinishedChanged);
    card.updateStarted(1);
    card.updateFinished(0, false);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).value<quint8>(), 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(1).toBool());
    EXPECT_EQ(finishedHere.count(), 1);
    EXPECT_EQ(logger->count("Fpga update started."), 1);
    EXPECT_EQ(logger->count("Tiva update failed."), 1);
}

TEST_F(WrexaCardTest, TextFieldsAreReadWhileAnotherThreadWritesThem)
{
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            card.setDanteSpidVersion(QString::number(i) + QStringLiteral(" spid version text"));
            card.setCardStatus(quint8(i), 48000, 1, QStringLiteral("date %1").arg(i));
        }
        done = true;
    });
    // The sanitizers see a read that races a write.
    // Once the writer is done, both fields hold text: `done` is read before them.
    bool finished = false;
    do {
        finished = done;
        EXPECT_FALSE(finished && card.danteSpidVersion().isNull() && card.fpgaDate().isNull());
    } while (!finished);
    writer.join();
    EXPECT_EQ(card.danteSpidVersion(), QStringLiteral("1999 spid version text"));
}

class WrexaCardControllerTest : public testing::Test
{
protected:
    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    WrexaCardController controller{logger, 1};
};

TEST_F(WrexaCardControllerTest, RequestsReachTheCardQueuedWhenItHasTheCapability)
{
    auto klang = std::make_shared<RecordingKlangCard>();
    controller.setCard(klang);
    controller.sendKlangDeviceName(QStringLiteral("stage"));
    controller.sendKlangExternalPorts(6000, 5000);
    controller.sendKlangStaticIpConfig({1, 2, 3, true});
    emit controller.notifySendWriteKlangUsbLog();
    controller.sendPellionNetworkId(5);
    controller.setSocketGain(3, 12, 10.0f);
    EXPECT_TRUE(klang->calls.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(
        klang->calls,
        (QStringList{QStringLiteral("sendDeviceName stage"), QStringLiteral("sendExternalPorts 5000 6000"),
                     QStringLiteral("sendStaticIpConfig 1 2 3 1"), QStringLiteral("writeLogToUsb")}));
}

TEST_F(WrexaCardControllerTest, MicSwitchIsSentAsPadWithTheLowByteOfTheSocket)
{
    auto madi = std::make_shared<RecordingMadiCard>();
    controller.setCard(madi);
    controller.setSocketMicSwitch(0x0105, 12, true);
    controller.setSocketPad(2, 12, false);
    controller.setSocketPhantomPower(3, 12, true);
    controller.setSocketGain(4, 12, 1.5f);
    QCoreApplication::processEvents();
    EXPECT_EQ(
        madi->calls,
        (QStringList{QStringLiteral("setSocketPad 5 1"), QStringLiteral("setSocketPad 2 0"),
                     QStringLiteral("setSocketPhantomPower 3 1"), QStringLiteral("setSocketGain 4 1.5")}));
}

TEST_F(WrexaCardControllerTest, RequestsToACardWithoutTheCapabilityOrWithoutACardAreDropped)
{
    auto madi = std::make_shared<RecordingMadiCard>();
    controller.setCard(madi);
    controller.sendKlangDeviceName(QStringLiteral("stage"));
    controller.sendPellionNetworkId(9);
    QCoreApplication::processEvents();
    EXPECT_TRUE(madi->calls.isEmpty());

    controller.setSocketGain(1, 12, 3.0f);
    madi.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(logger->lines().empty());
}

TEST_F(WrexaCardControllerTest, TrimAndFrequencyAreRefusedAtLevelFour)
{
    controller.setSocketTrim(1, 12, 3.0f);
    controller.setSocketFrequency(1, 12, 440);
    const auto lines = logger->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_EQ(lines[0].slotNumber, 1);
    EXPECT_EQ(lines[0].text, "Setting trim for WREXA socket is not supported!");
    EXPECT_EQ(lines[1].text, "Setting frequency for WREXA socket is not supported!");
}

} // namespace
