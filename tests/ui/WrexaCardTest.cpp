/*
 * Checks the object that shows one card slot to the interface. Reports travel one way: a test
 * changes the slot's card state as the engine would, and reads names, rates, dates and addresses
 * back through the wrapper. Requests travel the other way, from the wrapper to the card
 * controller, where signal spies catch them. A request does not change what the wrapper shows;
 * only the card's own report does. The last tests cover a state written from a second thread and a
 * port that has no card state.
 */
#include "tests/ui/IoTreeTestSupport.h"
#include "tests/ui/LayoutFixture.h"

#include "ui/io/wrexa/KlangIpConfiguration.h"
#include "ui/io/wrexa/WrexaCard.h"

#include <QDate>
#include <QLocale>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Orvenna::UI::WrexaCard;

class WrexaCardTest : public testing::Test
{
protected:
    IoTreeSupport::CardSlot slot{1};
    QObject owner;
    // Must stay below the slot and the owner. It needs the slot's port when built, and being
    // destroyed before its parent it leaves the parent's child list in time, so the owner never
    // tries to delete a member.
    WrexaCard card{slot.port, &owner};
};

TEST_F(WrexaCardTest, AnEmptySlotShowsNoCard)
{
    EXPECT_FALSE(card.connected());
    EXPECT_EQ(card.cardName(), "None");
    EXPECT_EQ(card.wrexaCardType(), WrexaCard::None);
    EXPECT_EQ(card.slotNumber(), 1);
    EXPECT_EQ(card.syncSource(), WrexaCard::SyncToHost);
    EXPECT_FALSE(card.updating());
    EXPECT_EQ(card.updateProgress(), 0);
    // An address that was never reported reads as four zeros, not as an empty text.
    EXPECT_EQ(card.klangStaticIpSetup()->ipAddress(), "0.0.0.0");
    EXPECT_FALSE(card.klangDynamicIpSetup()->dhcpEnabled());
}

TEST_F(WrexaCardTest, CardTypeCodesNameTheCard)
{
    const struct
    {
        int code;
        const char *name;
        // Type 36 alone in this table refuses updates. Type 35 has no name of its own, yet it
        // counts as a connected card and may be updated, so an unknown code is not treated as an
        // empty slot.
        bool updatable;
    } cases[] = {{20, "Madi-B", true}, {24, "Madi-C", true},  {31, "Dante 64@96", true}, {36, "KLANG", false},
                 {37, "AVB", true},    {35, "Unknown", true}, {0, "None", true}};
    QSignalSpy types(&card, &WrexaCard::cardTypeChanged);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        slot.card->setCardType(c.code);
        EXPECT_EQ(card.cardName(), QString::fromUtf8(c.name));
        EXPECT_EQ(int(card.wrexaCardType()), c.code);
        EXPECT_EQ(card.connected(), c.code != 0);
        EXPECT_EQ(card.supportsUpdating(), c.updatable);
    }
    // Neighbouring codes differ, and the first differs from the empty slot's 0, so each step must
    // signal exactly once.
    EXPECT_EQ(types.count(), int(std::size(cases)));
}

TEST_F(WrexaCardTest, FpgaDatesInTheStoredPatternAreShownAsLocaleDates)
{
    slot.card->setCardType(20);
    // Month 13 makes no valid date, so that text is shown as stored, like the dash. The valid date
    // is formatted here with the system locale too, which lets the test pass under any locale.
    const struct
    {
        QString stored;
        QString shown;
    } cases[] = {
        {"2023/13/01", "2023/13/01"},
        {"2023/04/01", QLocale::system().toString(QDate(2023, 4, 1), QLocale::ShortFormat)},
        {"-", "-"},
    };
    QSignalSpy dates(&card, &WrexaCard::fpgaDateChanged);
    for (const auto &c : cases) {
        slot.card->setCardStatus(40, 48000, 3, c.stored);
        EXPECT_EQ(card.fpgaDate(), c.shown) << c.stored.toStdString();
    }
    EXPECT_EQ(dates.count(), int(std::size(cases)));
    EXPECT_EQ(card.temperature(), 40);
    EXPECT_EQ(card.cardSamplerate(), 48000u);
    EXPECT_EQ(card.cpuVersion(), 3);
}

TEST_F(WrexaCardTest, TheCardInputRateIsTheFirstPortRateAbove40kHz)
{
    slot.card->setCardType(20);
    QSignalSpy rates(&card, &WrexaCard::cardInputSamplerateChanged);
    // With no port reporting, the rate is 0.
    EXPECT_EQ(card.cardInputSamplerate(), 0u);
    slot.card->setPortInputSamplerate(3, 48000);
    EXPECT_EQ(card.cardInputSamplerate(), 48000u);
    // Port 3 comes before port 5, so its 48000 stays although 96000 is higher.
    slot.card->setPortInputSamplerate(5, 96000);
    EXPECT_EQ(card.cardInputSamplerate(), 48000u);
    // The second report is signalled as well, although the rate shown did not change.
    EXPECT_EQ(rates.count(), 2);

    IoTreeSupport::CardSlot other(2);
    WrexaCard slow(other.port, &owner);
    other.card->setCardType(20);
    other.card->setPortInputSamplerate(0, 32000);
    // The only reported rate, 32000, lies below the limit, so the result is the same as with no
    // report.
    EXPECT_EQ(slow.cardInputSamplerate(), 0u);
    EXPECT_EQ(slow.slotNumber(), 2);
}

TEST_F(WrexaCardTest, MadiTextsFollowTheCardsCodes)
{
    slot.card->setCardType(20);
    // Codes 0 and 5 share one name, as do 6 and 7; the first code past the table, 8, must give a
    // text and not fail.
    const struct
    {
        quint32 mode;
        const char *name;
    } modes[] = {{0, "Auto"},
                 {5, "Auto"},
                 {1, "QuennetControl"},
                 {2, "MADI 48K"},
                 {3, "MADI 96K (SMUX)"},
                 {4, "MADI 96K (HS)"},
                 {6, "Invalid PT"},
                 {7, "Invalid PT"},
                 {8, "Unknown"}};
    QSignalSpy madi(&card, &WrexaCard::madiPropertyChanged);
    for (const auto &m : modes) {
        // Port index 1 is read back as port B, and index 0, used for the device type below, as
        // port A.
        slot.card->setMadiTransmitMode(1, m.mode);
        EXPECT_EQ(card.madiTransmitModeNamePortB(), QString::fromUtf8(m.name)) << m.mode;
    }
    EXPECT_GE(madi.count(), 1);
    const struct
    {
        quint32 type;
        const char *name;
    } devices[] = {{0, "No Device"}, {1, "Rack"}, {2, "Console"}, {3, "Generic"}, {4, "Unknown"}};
    for (const auto &d : devices) {
        slot.card->setMadiDeviceType(0, d.type);
        EXPECT_EQ(card.madiDeviceNamePortA(), QString::fromUtf8(d.name)) << d.type;
    }
    slot.card->setMadiChannelCount(0, 56);
    EXPECT_EQ(card.madiChannelCountPortA(), 56);
    slot.card->setMadiPortMode(1);
    EXPECT_TRUE(card.madiDualPortMode());
    slot.card->setMadiPortMode(0);
    EXPECT_FALSE(card.madiDualPortMode());

    const char *rates[] = {"Auto", "48k Fixed", "96k Fixed", "Unknown"};
    // The fourth value, 3, lies past the named rates and must read as unknown.
    for (int rate = 0; rate < 4; ++rate) {
        slot.card->setBackplaneRate(rate);
        EXPECT_EQ(card.backPlaneRateString(), rates[rate]);
    }
}

TEST_F(WrexaCardTest, NetworkIdsOutsideAByteAreNotSent)
{
    QSignalSpy sent(slot.controller.get(), &Orvenna::Core::WrexaCardController::notifySendPellionNetworkId);
    {
        UiTest::LogCapture log;
        // Narrowed to a byte these would become 44, 255 and 0, all of them acceptable ids, so the
        // range has to be checked before the conversion.
        for (int id : {300, -1, 256})
            card.setNetworkId(id);
        EXPECT_TRUE(log.contains("setNetworkId"));
    }
    EXPECT_EQ(sent.count(), 0);
    // The highest id that fits, sent to prove that the limit itself is allowed.
    card.setNetworkId(255);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.first().at(0).value<quint8>(), 255);
    // Only the card's report changes the shown id.
    EXPECT_EQ(card.networkId(), 0);
}

TEST_F(WrexaCardTest, KlangRequestsGoToTheCardController)
{
    using Controller = Orvenna::Core::WrexaCardController;
    QSignalSpy names(slot.controller.get(), &Controller::notifySendKlangDeviceName);
    QSignalSpy ports(slot.controller.get(), &Controller::notifySendKlangExternalPorts);
    QSignalSpy addresses(slot.controller.get(), &Controller::notifySendKlangStaticIpConfig);
    QSignalSpy logs(slot.controller.get(), &Controller::notifySendWriteKlangUsbLog);

    card.setKlangDeviceName("Stage left");
    card.setKlangExternalPorts(9000, 9001);
    card.setKlangStaticIpSetup("192.168.1.20", "255.255.255.0", "192.168.1.1", true);
    card.writeKlangCardLogToUsb();

    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.first().at(0).toString(), "Stage left");
    ASSERT_EQ(ports.count(), 1);
    EXPECT_EQ(ports.first().at(0).value<quint16>(), 9000);
    EXPECT_EQ(ports.first().at(1).value<quint16>(), 9001);
    ASSERT_EQ(addresses.count(), 1);
    // The first part of the address fills the highest byte: 192, 168, 1 and 20 are C0, A8, 01 and
    // 14.
    EXPECT_EQ(addresses.first().at(0).value<quint32>(), 0xC0A80114u);
    EXPECT_EQ(addresses.first().at(1).value<quint32>(), 0xFFFFFF00u);
    EXPECT_EQ(addresses.first().at(2).value<quint32>(), 0xC0A80101u);
    EXPECT_TRUE(addresses.first().at(3).toBool());
    EXPECT_EQ(logs.count(), 1);
    // The name was sent but not reported back, so the shown one is still empty.
    EXPECT_TRUE(card.klangDeviceName().isEmpty());
}

TEST_F(WrexaCardTest, AnInvalidKlangAddressIsRefusedNamingTheField)
{
    QSignalSpy addresses(slot.controller.get(),
                         &Orvenna::Core::WrexaCardController::notifySendKlangStaticIpConfig);
    // Each row has one bad field: a part above 255, an empty text, an IPv6 address, and a word.
    // The log must name that field, so the user can tell which entry to correct.
    const struct
    {
        const char *ip;
        const char *netmask;
        const char *gateway;
        const char *field;
    } cases[] = {
        {"192.168.1.300", "255.255.255.0", "192.168.1.1", "IP address"},
        {"10.0.0.2", "", "10.0.0.1", "netmask"},
        {"10.0.0.2", "255.0.0.0", "::1", "gateway"},
        {"stage", "255.0.0.0", "10.0.0.1", "IP address"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // A new capture for each row starts with an empty list, so a field name logged for an
        // earlier row cannot satisfy this one.
        UiTest::LogCapture log;
        card.setKlangStaticIpSetup(c.ip, c.netmask, c.gateway, false);
        EXPECT_TRUE(log.contains(QStringLiteral("setKlangStaticIpSetup")));
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.field)));
    }
    EXPECT_EQ(addresses.count(), 0);
}

TEST_F(WrexaCardTest, KlangIpRecordsAreShownAsDottedAddresses)
{
    QSignalSpy staticSetup(card.klangStaticIpSetup(), &Orvenna::UI::KlangIpConfiguration::dataChanged);
    QSignalSpy dynamicSetup(card.klangDynamicIpSetup(), &Orvenna::UI::KlangIpConfiguration::dataChanged);
    slot.card->setCardType(36);
    // Record 0 is the static set-up and record 1 the dynamic one. 0x0A000002 splits into 10, 0, 0
    // and 2.
    slot.card->setKlangIpConfig(0, 0x0A000002, 0xFF000000, 0x0A000001, true);
    slot.card->setKlangIpConfig(1, 0xC0A80005, 0xFFFF0000, 0xC0A80001, true);

    EXPECT_EQ(card.klangStaticIpSetup()->ipAddress(), "10.0.0.2");
    EXPECT_EQ(card.klangStaticIpSetup()->subnetMask(), "255.0.0.0");
    EXPECT_EQ(card.klangStaticIpSetup()->gateway(), "10.0.0.1");
    EXPECT_TRUE(card.klangStaticIpSetup()->dhcpEnabled());
    EXPECT_EQ(card.klangDynamicIpSetup()->ipAddress(), "192.168.0.5");
    // The card state keeps the DHCP flag of the static set-up only.
    EXPECT_FALSE(card.klangDynamicIpSetup()->dhcpEnabled());
    EXPECT_GE(staticSetup.count(), 2);
    // Both set-ups signal equally often, although the two records arrived one at a time.
    EXPECT_EQ(staticSetup.count(), dynamicSetup.count());
}

TEST_F(WrexaCardTest, UpdateProgressFollowsTheTargetOfTheUpdate)
{
    QSignalSpy updating(&card, &WrexaCard::updatingChanged);
    QSignalSpy rackUpdating(&card, &WrexaCard::rackUpdatingChanged);
    slot.card->updateStarted(Orvenna::Core::FpgaUpdate);
    EXPECT_TRUE(card.updating());
    EXPECT_FALSE(card.rackUpdating());
    slot.card->updateProgress(Orvenna::Core::FpgaUpdate, 40);
    // Each target keeps its own figure, so the rack's 70 must not overwrite the 40 of the other.
    slot.card->updateProgress(Orvenna::Core::RackUpdate, 70);
    EXPECT_EQ(card.updateProgress(), 40);
    EXPECT_EQ(card.rackUpdateProgress(), 70);
    // A target outside the known ones is ignored: 90 must not show up.
    card.onUpdateProcessChanged(static_cast<Orvenna::Core::WrexaCardUpdateTarget>(5), 90);
    EXPECT_EQ(card.updateProgress(), 40);

    slot.card->updateFinished(Orvenna::Core::FpgaUpdate, true);
    EXPECT_FALSE(card.updating());
    // Finishing ends the updating state but leaves the last figure standing.
    EXPECT_EQ(card.updateProgress(), 40);

    slot.card->updateStarted(Orvenna::Core::RackUpdate);
    EXPECT_TRUE(card.rackUpdating());
    EXPECT_FALSE(card.updating());
    // A new start takes the rack's figure from 70 back to 0.
    EXPECT_EQ(card.rackUpdateProgress(), 0);
    // Two starts and one finish make three, and both signals count all three, although only one of
    // them concerns the rack.
    EXPECT_EQ(updating.count(), 3);
    EXPECT_EQ(rackUpdating.count(), 3);
}

TEST_F(WrexaCardTest, ReadsWhileTheEngineThreadWritesTheCardStateSeeWholeValues)
{
    slot.card->setCardType(36);
    // Filled before the thread starts, because the loop below expects a date from its very first
    // read.
    slot.card->setCardStatus(1, 48000, 3, "2023/04/01");
    const QStringList names{"Stage left", "Front of house"};
    std::unique_ptr<QThread> engineSide(QThread::create([&] {
        for (int i = 0; i < 2000; ++i) {
            slot.card->setKlangDeviceName(names.at(i % 2));
            // Temperatures stay from 0 to 89 and dates alternate between two texts, which gives
            // the reading side fixed limits to check against.
            slot.card->setCardStatus(quint8(i % 90), 48000, 3, i % 2 ? "2023/04/01" : "2024/05/02");
        }
    }));
    engineSide->start();
    while (!engineSide->isFinished()) {
        // Empty is accepted because the reader may come before the first write. The two calls may
        // see different names, but each must be a whole one.
        EXPECT_TRUE(card.klangDeviceName().isEmpty() || names.contains(card.klangDeviceName()));
        EXPECT_LT(card.temperature(), 90);
        EXPECT_FALSE(card.fpgaDate().isEmpty());
    }
    engineSide->wait();
    // The relayed signals arrive on this thread, queued.
    QSignalSpy klang(&card, &WrexaCard::klangDataChanged);
    // Nothing has run this thread's event loop during the test, so the signals are still waiting
    // and a spy attached this late can count them.
    QCoreApplication::processEvents();
    EXPECT_GT(klang.count(), 0);
}

TEST(WrexaCardWithoutStateTest, APortWithoutCardStateReadsEmpty)
{
    // The last two arguments are the card state and its controller, both null here.
    auto port =
        std::make_shared<Orvenna::Core::WrexaPort>(1, false, "WREXA 1", OrvennaCore::SenderSocketList(),
                                                   OrvennaCore::ReceiverSocketList(), nullptr, nullptr);
    WrexaCard card(port, nullptr);
    // With no controller to pass them to, the requests must simply return.
    card.setNetworkId(3);
    card.setKlangStaticIpSetup("10.0.0.2", "255.0.0.0", "10.0.0.1", false);
    card.writeKlangCardLogToUsb();
    EXPECT_FALSE(card.connected());
    // The port was built with number 1, yet 0 is read: the slot number comes from the card state,
    // not from the port.
    EXPECT_EQ(card.slotNumber(), 0);
    EXPECT_EQ(card.klangStaticIpSetup()->gateway(), "0.0.0.0");
    EXPECT_EQ(card.fpgaDate(), QString());
}

} // namespace
