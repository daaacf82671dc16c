/*
 * Drives the port scanner with recording cards and checks which calls reach the card, which
 * conforms run and on which thread. A fake factory hands a card to one of the scanner's detection
 * methods and keeps the listener the scanner supplies; the card then notes calls as strings, in
 * order. Some calls are made at once and others are queued, so tests turn the event loop before
 * they look for the queued ones. Conforming to hardware stays blocked until a session has been
 * loaded, which is why several tests begin with that step.
 */
#include "io/cardslots/WrexaPortScanner.h"
#include "io/cardslots/StructureConformers.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaPort.h"
#include "io/ports/IOHardwareFactory.h"

#include "tests/io/CardSlotTestSupport.h"
#include "tests/io/FakeFamilyFactory.h"
#include "tests/io/PlainDevice.h"
#include "tests/io/RecordingLibraryCards.h"

#include "database/tables/SqlSessionData.h"
#include "io/common/SamplerateSource.h"
#include "model/io/HardwareDevice.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace Orvenna::Core;

namespace {

using MadiFactory = FakeFamilyFactory<Tervane::Wrexa::IWrexaMadiCard, Tervane::Wrexa::IWrexaMadiCardListener,
                                      RecordingMadiCard>;
using AmmFactory =
    FakeFamilyFactory<Tervane::Wrexa::IWrexaAmmCard, Tervane::Wrexa::IWrexaAmmCardListener, RecordingAmmCard>;
using KlangFactory = FakeFamilyFactory<Tervane::Wrexa::IWrexaKlangCard,
                                       Tervane::Wrexa::IWrexaKlangCardListener, RecordingKlangCard>;

// An AES card is a plain card of the AES family.
class RecordingAesCard : public RecordingCard<Tervane::Wrexa::IWrexaAesCard>
{
public:
    // The 23 given to the base is the type that the first test reads back from the card object
    // after detection.
    RecordingAesCard() : RecordingCard(23) {}
    void setSampleRateConverter(uint8_t, uint8_t) override {}
};
using AesFactory =
    FakeFamilyFactory<Tervane::Wrexa::IWrexaAesCard, Tervane::Wrexa::IWrexaAesCardListener, RecordingAesCard>;

// Notes the thread and mode of every conform.
class RecordingStructureConformer : public IPortStructureConformer
{
public:
    // Called on whichever thread the scanner conforms on, while the test thread may be reading the
    // lists, so both sides take the mutex. It only records and leaves the port's devices
    // untouched, which lets tests add devices by hand without a conform replacing them.
    void conform(IWrexaPort &, const std::vector<std::shared_ptr<HardwareDevice>> &hardware,
                 int mode) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        threads.push_back(QThread::currentThread());
        modes.push_back(mode);
        deviceCounts.push_back(int(hardware.size()));
    }
    std::mutex mutex;
    std::vector<QThread *> threads;
    std::vector<int> modes;
    std::vector<int> deviceCounts;
};

// The members are built in the order of their declaration, and port and scanner take the earlier
// ones as arguments, so that order must stay. The constructor gives the session record to the rate
// source and the port before it starts the scanner. It does not report a session as loaded; each
// test decides that with loadSession().
class WrexaPortScannerTest : public testing::Test
{
protected:
    WrexaPortScannerTest()
    {
        sessionRecord->setSampleRate(48000);
        sampleRateSource->setSessionData(sessionRecord);
        port->setSessionData(sessionRecord);
        scanner->start();
    }

    void loadSession() { scanner->sessionLoaded(); }
    // No event loop runs in the test thread by itself, so queued calls wait until this delivers
    // them.
    void turnLoop() { QCoreApplication::processEvents(); }

    std::shared_ptr<RecordingWrexaLogger> logger = std::make_shared<RecordingWrexaLogger>();
    std::shared_ptr<WrexaCard> card = std::make_shared<WrexaCard>(nullptr, logger, 1);
    std::shared_ptr<WrexaCardController> cardController = std::make_shared<WrexaCardController>(logger, 1);
    std::shared_ptr<OrvennaDatabase::SqlSessionData> sessionRecord =
        std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("show"));
    std::shared_ptr<WrexaPort> port =
        std::make_shared<WrexaPort>(1, false, QStringLiteral("WREXA 1"), OrvennaCore::SenderSocketList(),
                                    OrvennaCore::ReceiverSocketList(), card, cardController);
    std::shared_ptr<SamplerateSource> sampleRateSource = std::make_shared<SamplerateSource>();
    std::shared_ptr<RecordingStructureConformer> conformer = std::make_shared<RecordingStructureConformer>();
    std::shared_ptr<WrexaPortScanner> scanner =
        std::make_shared<WrexaPortScanner>(port, card, cardController, std::make_shared<IOHardwareFactory>(),
                                           sampleRateSource, nullptr, conformer, nullptr);
};

TEST_F(WrexaPortScannerTest, CardBeforeAnySessionLoadIsAttachedButNotConformed)
{
    AesFactory factory(std::make_shared<RecordingAesCard>());
    scanner->aesCardDetected(factory);
    EXPECT_EQ(card->cardType(), 23);
    // The conform is started and then given up for lack of a session, so both lines appear and the
    // conformer is never reached. The card is attached all the same and is asked for its status
    // once.
    EXPECT_EQ(logger->count("Conform started with type: SOFT"), 1);
    EXPECT_EQ(logger->count("Unable to conform. Session loading in progress..."), 1);
    EXPECT_TRUE(conformer->modes.empty());
    ASSERT_TRUE(factory.listener);
    EXPECT_EQ(factory.card->calls.count(QStringLiteral("requestCardStatus")), 1);
}

TEST_F(WrexaPortScannerTest, MadiCardGetsStatusEngineTypeRateModeAndLaterItsSyncSource)
{
    // This conforms with no hardware, which accounts for the first entry, SoftConform with 0
    // devices, in the lists checked at the end.
    loadSession();
    QSignalSpy engineType(scanner.get(), &WrexaPortScanner::notifyHostEngineType);
    MadiFactory factory(std::make_shared<RecordingMadiCard>());
    scanner->madiCardDetected(factory);
    // A copy taken before the event loop turns. The sync source must be missing from it and
    // present in the card's own list after turnLoop(), which shows that this one call is queued.
    const QStringList calls = factory.card->calls;
    EXPECT_GE(calls.count(QStringLiteral("requestCardStatus")), 2);
    EXPECT_TRUE(calls.contains(QStringLiteral("setConsoleSamplerate 1")));
    EXPECT_TRUE(calls.contains(QStringLiteral("setTransmitModeBoth 0")));
    ASSERT_EQ(engineType.count(), 1);
    EXPECT_FALSE(engineType.at(0).at(0).toBool());
    EXPECT_FALSE(calls.contains(QStringLiteral("setSyncSource 255")));
    turnLoop();
    EXPECT_TRUE(factory.card->calls.contains(QStringLiteral("setSyncSource 255")));
    // The session's end conformed to no hardware, the card's arrival to its MADI device.
    EXPECT_EQ(conformer->modes, (std::vector<int>{SoftConform, SoftConform}));
    EXPECT_EQ(conformer->deviceCounts, (std::vector<int>{0, 1}));
}

TEST_F(WrexaPortScannerTest, SyncSourceCodesByCardFamily)
{
    struct Case
    {
        bool madi;
        quint8 code;
        QString expected;
    };
    // Code 0 asks a MADI card for automatic selection through a call of its own, while an AES card
    // gets 0 as an ordinary source number. Code 255 goes to the MADI card unchanged.
    for (const Case &c : {Case{true, 0, QStringLiteral("setAutoSyncSource")},
                          Case{true, 255, QStringLiteral("setSyncSource 255")},
                          Case{false, 0, QStringLiteral("setSyncSource 0")}}) {
        // Factory and card live only inside their branch, so the calls are copied out for the
        // comparison below. The scanner is shared by all three cases and takes each new card in
        // place of the last.
        QStringList calls;
        if (c.madi) {
            MadiFactory factory(std::make_shared<RecordingMadiCard>());
            scanner->madiCardDetected(factory);
            // Detection queues a sync source of its own. It has to be delivered before the list is
            // cleared, or it would be counted with the call under test.
            turnLoop();
            factory.card->calls.clear();
            scanner->setCurrentSyncSource(c.code);
            turnLoop();
            calls = factory.card->calls;
        } else {
            AesFactory factory(std::make_shared<RecordingAesCard>());
            scanner->aesCardDetected(factory);
            turnLoop();
            factory.card->calls.clear();
            scanner->setCurrentSyncSource(c.code);
            turnLoop();
            calls = factory.card->calls;
        }
        EXPECT_EQ(calls, QStringList{c.expected}) << c.expected.toStdString();
    }
}

TEST_F(WrexaPortScannerTest, WrongHostEngineTypeIsOverriddenAndTheSyncSourceResentOnce)
{
    AesFactory factory(std::make_shared<RecordingAesCard>());
    scanner->aesCardDetected(factory);
    turnLoop();
    factory.card->calls.clear();
    QSignalSpy engineType(scanner.get(), &WrexaPortScanner::notifyHostEngineType);
    // Of the four reports, the two with 2 are logged as correct and the two with 0 lead to a
    // notification each. The sync source still goes out only once for all four.
    scanner->hostEngineTypeReceived(0);
    scanner->hostEngineTypeReceived(0);
    scanner->hostEngineTypeReceived(2);
    scanner->hostEngineTypeReceived(2);
    turnLoop();
    ASSERT_EQ(engineType.count(), 2);
    EXPECT_TRUE(engineType.at(0).at(0).toBool());
    EXPECT_EQ(factory.card->calls, QStringList{QStringLiteral("setSyncSource 255")});
    EXPECT_EQ(logger->count("WREXA reports correct host engine type"), 2);
}

TEST_F(WrexaPortScannerTest, RackWithAFixedModeIsForcedToQuennetControlOnEveryConform)
{
    // Without a loaded session the conform on detection would be refused and the mode never
    // forced.
    loadSession();
    // The mode is written straight into the record because the port refuses a fixed mode while a
    // rack is connected.
    sessionRecord->setWrexaPort1MadiMode(Madi48K);
    port->addDevice(std::make_shared<PlainDevice>(1, 14));
    auto madiCard = std::make_shared<RecordingMadiCard>();
    madiCard->rack = true;
    MadiFactory factory(madiCard);
    scanner->madiCardDetected(factory);
    const std::string forcing =
        "Rack connected but MADI mode is not correct. Forcing MADI transmit mode to QuennetControl.";
    EXPECT_EQ(logger->count(forcing), 1);
    EXPECT_EQ(port->madiTransmitMode(), MadiQuennetControl);
    // The first conform replaced the stored mode, so the fixed one is put back. The log count is
    // cumulative: 2 means that the second conform forced the mode again.
    sessionRecord->setWrexaPort1MadiMode(Madi48K);
    scanner->conformToHardware();
    EXPECT_EQ(logger->count(forcing), 2);
    EXPECT_EQ(port->madiTransmitMode(), MadiQuennetControl);
}

TEST_F(WrexaPortScannerTest, RemovedCardKeepsThePortDevices)
{
    loadSession();
    MadiFactory factory(std::make_shared<RecordingMadiCard>());
    scanner->madiCardDetected(factory);
    // The device is added by hand and must outlive the card. With the card gone the port still
    // holds one device, so it no longer conforms to the hardware, yet the connected device counts
    // as supported.
    port->addDevice(std::make_shared<PlainDevice>(1, 14));
    scanner->cardRemoved();
    EXPECT_EQ(card->cardType(), 0);
    EXPECT_EQ(port->deviceCount(), 1);
    EXPECT_FALSE(scanner->conformsToHardware());
    EXPECT_TRUE(scanner->connectedDeviceSupported());
}

TEST_F(WrexaPortScannerTest, AutomixerRequestsReachTheAmmCardTruncatedAndQueued)
{
    AmmFactory factory(std::make_shared<RecordingAmmCard>());
    scanner->ammCardDetected(factory);
    turnLoop();
    factory.card->calls.clear();
    // The member number keeps only its low byte, so 0x0105 arrives as 5. Levels are cut toward
    // zero and not rounded: -3.7 becomes -3 and -60.2 becomes -60.
    scanner->changeAutomixerMemberWeight(0x0105, -3.7f);
    scanner->changeAmmCardFloor(AutomixerB, -60.2f);
    scanner->changeAutomixerMemberMode(2, MixerA);
    scanner->changeAmmCardEnabled(AutomixerA, true);
    // The requests are queued, so the card has seen nothing yet. After the loop turns, the four
    // requests have produced three card calls, in the order they were made.
    EXPECT_TRUE(factory.card->calls.isEmpty());
    turnLoop();
    EXPECT_EQ(factory.card->calls,
              (QStringList{QStringLiteral("setChannelGain 5 -3"), QStringLiteral("setChannelLevel 1 -60"),
                           QStringLiteral("setChannelValue71 2 1")}));
}

TEST_F(WrexaPortScannerTest, FixedHardwareOfKlangAndAmmCards)
{
    KlangFactory klang(std::make_shared<RecordingKlangCard>());
    scanner->klangCardDetected(klang);
    // The listener that the scanner gave to the factory is also the source of the card's hardware,
    // so the cast must succeed. These two families report one fixed device without the card having
    // sent anything.
    auto provider = std::dynamic_pointer_cast<IWrexaCardHardwareProvider>(klang.listener);
    ASSERT_TRUE(provider);
    ASSERT_EQ(provider->hardwareDevices().size(), 1u);
    EXPECT_EQ(provider->hardwareDevices()[0]->deviceType(), 32);
    EXPECT_EQ(provider->hardwareDevices()[0]->portDeviceType(), 18);
    AmmFactory amm(std::make_shared<RecordingAmmCard>());
    scanner->ammCardDetected(amm);
    provider = std::dynamic_pointer_cast<IWrexaCardHardwareProvider>(amm.listener);
    ASSERT_EQ(provider->hardwareDevices().size(), 1u);
    EXPECT_EQ(provider->hardwareDevices()[0]->deviceType(), 26);
    EXPECT_TRUE(provider->hardwareDevices()[0]->cards().empty());
}

TEST_F(WrexaPortScannerTest, EchoesAndStatusLines)
{
    // An echo of a single byte is logged as its number, so "A" gives 65, while a longer one is
    // logged as text.
    scanner->echoReceived("A");
    scanner->echoReceived("AB");
    scanner->restartCompleted();
    scanner->cardReady();
    EXPECT_EQ(logger->texts(),
              (std::vector<std::string>{"ECHO DATA: 65", "ECHO DATA: AB", "WREXA card restart complete...",
                                        "WREXA card ready..."}));
}

TEST_F(WrexaPortScannerTest, ConformsOfOtherThreadsRunOnTheScannersThread)
{
    QThread engineThread;
    engineThread.setObjectName(QStringLiteral("EngineThread"));
    // The scanner is moved while it still belongs to the test thread, since an object can only be
    // moved away from the thread it lives in. The four calls below are then made from outside its
    // thread, and each has to end in a conform on the engine thread.
    scanner->moveToThread(&engineThread);
    engineThread.start();
    scanner->sessionLoaded();
    scanner->conformToHardware();
    scanner->resetPortData();
    scanner->applySessionData(sessionRecord);
    // The conforms finish at some later time on the other thread, so the test polls under the lock
    // until all four have been noted. Only the first, from loading the session, is soft.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::lock_guard<std::mutex> lock(conformer->mutex);
        return conformer->threads.size() == 4;
    }));
    {
        std::lock_guard<std::mutex> lock(conformer->mutex);
        for (QThread *thread : conformer->threads)
            EXPECT_EQ(thread, &engineThread);
        EXPECT_EQ(conformer->modes, (std::vector<int>{SoftConform, HardConform, HardConform, HardConform}));
    }
    // The move back must run on the engine thread, which owns the scanner now. The blocking
    // connection makes sure it is done before that thread is told to quit, and keeps the captured
    // references valid.
    QMetaObject::invokeMethod(
        scanner.get(), [&] { scanner->moveToThread(QCoreApplication::instance()->thread()); },
        Qt::BlockingQueuedConnection);
    engineThread.quit();
    // The thread object is local, and destroying a QThread that is still running aborts the
    // program.
    engineThread.wait();
}

} // namespace
