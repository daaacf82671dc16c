/*
 * Checks the service objects that tell the interface about console identity, network address,
 * engine state, time, language, system commands and elapsed time. What would differ between
 * machines is handed in: a fake address source, a fixed build record and a clock function that the
 * test moves forward. Refresh and clock ticks are run by calling the timeout methods directly, so
 * no test waits for a timer. Outcomes are read through getters, signal spies and, where an action
 * is refused, captured log lines.
 */
#include "app/services/ConsoleStatus.h"
#include "app/services/ElapsedTimer.h"
#include "app/services/EngineStatus.h"
#include "app/services/RealTimeClock.h"
#include "app/services/SystemControl.h"
#include "app/services/Translator.h"
#include "tests/app/services/LogCapture.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using Orvenna::UI::ConsoleStatus;
using Orvenna::UI::IAddressSource;
using testing::ElementsAre;

namespace {

// Stands for the machine's network sessions.
class FakeAddressSource : public IAddressSource
{
public:
    // The outer list has one item per network session and the inner list that session's addresses.
    // Tests change it after handing the source over, and the next query sees the change.
    QList<QList<QNetworkAddressEntry>> sessions;

    QList<QList<QNetworkAddressEntry>> sessionEntries() const override { return sessions; }
};

QNetworkAddressEntry entry(const QString &address, const QString &netmask = QStringLiteral("255.255.255.0"))
{
    QNetworkAddressEntry result;
    // The address goes first because Qt accepts a netmask only if its protocol matches the
    // address. For an IPv6 address the IPv4 default mask is therefore dropped.
    result.setIp(QHostAddress(address));
    result.setNetmask(QHostAddress(netmask));
    return result;
}

const QString hash = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

// The texts use underscores where a reader expects blanks; the getters for date and author have to
// turn them back.
BuildInformation build(const QString &version)
{
    return {version,
            hash,
            QStringLiteral("master"),
            QStringLiteral("Mon_Nov_28_15:11:50_2022_+0200"),
            QStringLiteral("Mary_Ann_Lee"),
            QStringLiteral("0")};
}

struct StatusFixture : testing::Test
{
    // Must stay above the status, whose initialiser uses this pointer. The fixture keeps it so
    // that tests can change the sessions later.
    FakeAddressSource *addresses = new FakeAddressSource;
    ConsoleStatus status{false, addresses, build(QStringLiteral("3.0.15"))};
};

} // namespace

TEST(ConsoleStatusBuild, VersionTextsFollowTheVersionTag)
{
    const ConsoleStatus tagged(false, new FakeAddressSource, build(QStringLiteral("3.0.15")));
    EXPECT_EQ(tagged.version(), "3.0.15");
    EXPECT_EQ(tagged.devVersion(), "3.0.15 +0");
    // A version equal to the commit hash means there is no tag, and both texts then fall back to
    // the same word.
    const ConsoleStatus untagged(false, new FakeAddressSource, build(hash));
    EXPECT_EQ(untagged.version(), "Experimental");
    EXPECT_EQ(untagged.devVersion(), "Experimental");
    EXPECT_EQ(untagged.hash(), hash);
    EXPECT_EQ(untagged.branch(), "master");
}

TEST(ConsoleStatusBuild, DateHasBlanksAndAuthorShowsInitialsOutsideDeveloperMode)
{
    ConsoleStatus status(false, new FakeAddressSource, build(QStringLiteral("3.0.15")));
    EXPECT_EQ(status.date(), "Mon Nov 28 15:11:50 2022 +0200");
    // "Mary_Ann_Lee" is reduced to the first letter of each part. The full name appears as soon as
    // developer mode is on, so the text is chosen when it is read.
    EXPECT_EQ(status.author(), "MAL");
    status.setInDeveloperMode(true);
    EXPECT_EQ(status.author(), "Mary Ann Lee");
    EXPECT_EQ(status.qtBuildtime(), QT_VERSION_STR);
}

TEST(ConsoleStatusBuild, CompiledInformationIsFilled)
{
    const BuildInformation compiled = BuildInformation::compiled();
    EXPECT_FALSE(compiled.hash.isEmpty());
    EXPECT_FALSE(compiled.version.isEmpty());
    // The compiled date has to be in the underscored form that the fixed record above uses.
    EXPECT_FALSE(compiled.date.contains(QLatin1Char(' ')));
}

TEST_F(StatusFixture, AnswersAsTheDesktopEditor)
{
    // Read through the interface to prove that the console information others receive gives these
    // answers; the property below must agree with it.
    const Orvenna::Core::IConsoleInfo &info = status;
    EXPECT_TRUE(info.isOfflineEditor());
    EXPECT_FALSE(status.isConsole());
    EXPECT_FALSE(info.isQeskConsole());
    EXPECT_EQ(info.consoleName(), "Zorlo Desktop Software");
    EXPECT_EQ(info.consoleId(), 0xDE5700u);
    EXPECT_EQ(status.property("consoleId").toUInt(), 0xDE5700u);
    EXPECT_EQ(status.product(), "Zorlo");
    EXPECT_TRUE(status.eepromValid());
}

TEST_F(StatusFixture, ValidIdentityEntryChangesTheRecordAndAnnouncesItOnce)
{
    QSignalSpy changed(&status, &ConsoleStatus::eepromChanged);
    // The last four digits carry the birthday as year and month: 2103 gives March 2021, with the
    // day set to the first.
    status.initialiseEeprom(QStringLiteral("Qesk"), QStringLiteral("2123452103"));
    EXPECT_EQ(status.product(), "Qesk");
    EXPECT_EQ(status.serial(), "2123452103");
    EXPECT_EQ(status.birthday(), QLocale().toString(QDate(2021, 3, 1), QStringLiteral("MMMM yyyy")));
    EXPECT_TRUE(status.isQeskConsole());
    EXPECT_EQ(changed.count(), 1);

    // Entering the same identity again changes nothing, so it neither emits the signal nor logs a
    // line.
    LogCapture log;
    status.initialiseEeprom(QStringLiteral("Qesk"), QStringLiteral("2123452103"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(LogCapture::lines().isEmpty());
}

TEST_F(StatusFixture, InvalidSerialSetsTheProductOnly)
{
    const QDate birthday = QDate::currentDate();
    // The first serial ends in year 14, which is refused although 15 passes in a later test. The
    // second would be month 13, the third has eleven digits and the fourth a trailing letter.
    for (const char *serial : {"2123451403", "2123452113", "21234521031", "3123451512x"}) {
        SCOPED_TRACE(serial);
        LogCapture log;
        status.initialiseEeprom(QStringLiteral("Qesk"), QString::fromLatin1(serial));
        EXPECT_THAT(
            LogCapture::lines(),
            ElementsAre("EEPROM: User-entered serial number is invalid. Aborting initialisation of EEPROM"));
        // The product is stored before the serial is checked, so it changes although the entry is
        // aborted. Serial and birthday keep their defaults, the latter being the current month.
        EXPECT_EQ(status.product(), "Qesk");
        EXPECT_EQ(status.serial(), "0000000000");
        EXPECT_EQ(status.birthday(), QLocale().toString(birthday, QStringLiteral("MMMM yyyy")));
    }
}

TEST_F(StatusFixture, EmptyProductChangesNothing)
{
    QSignalSpy changed(&status, &ConsoleStatus::eepromChanged);
    LogCapture log;
    // The serial is a valid one, which shows that an empty product ends the entry before the
    // serial is stored.
    status.initialiseEeprom(QString(), QStringLiteral("3123451512"));
    EXPECT_THAT(
        LogCapture::lines(),
        ElementsAre("EEPROM: User-entered product type is invalid. Aborting initialisation of EEPROM"));
    EXPECT_EQ(status.product(), "Zorlo");
    EXPECT_EQ(status.serial(), "0000000000");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(StatusFixture, LongProductIsCutToEightCharacters)
{
    // Twelve characters are cut to the first eight rather than refused, and the serial is still
    // taken: 1512 gives December 2015.
    status.initialiseEeprom(QStringLiteral("qeskqeskqesk"), QStringLiteral("3123451512"));
    EXPECT_EQ(status.product(), "qeskqesk");
    EXPECT_EQ(status.serial(), "3123451512");
    EXPECT_EQ(status.birthday(), QLocale().toString(QDate(2015, 12, 1), QStringLiteral("MMMM yyyy")));
}

TEST_F(StatusFixture, RefreshWithUnchangedAddressReportsOnTheFifteenthTick)
{
    QSignalSpy reported(&status, &ConsoleStatus::ipAddressChanged);
    status.startAddressRefresh();
    EXPECT_TRUE(status.addressRefreshActive());
    // Runs ticks 1 to 14, which stay silent. The fifteenth reports the unchanged address, stops
    // the refresh and sets the count back to 0.
    for (int tick = 1; tick < 15; ++tick)
        status.refreshIpTimeout();
    EXPECT_EQ(reported.count(), 0);
    status.refreshIpTimeout();
    EXPECT_EQ(reported.count(), 1);
    EXPECT_FALSE(status.addressRefreshActive());
    EXPECT_EQ(status.addressRefreshTicks(), 0);
}

TEST_F(StatusFixture, RefreshEndsAtTheTickThatSeesANewAddress)
{
    QSignalSpy reported(&status, &ConsoleStatus::ipAddressChanged);
    status.startAddressRefresh();
    status.refreshIpTimeout();
    status.refreshIpTimeout();
    // Two ticks pass without an address; the third sees this one, reports it and stops at once
    // instead of running on to the fifteenth.
    addresses->sessions = {{entry(QStringLiteral("192.168.1.20"))}};
    status.refreshIpTimeout();
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.first().first().value<QHostAddress>(), QHostAddress(QStringLiteral("192.168.1.20")));
    EXPECT_FALSE(status.addressRefreshActive());
}

TEST_F(StatusFixture, SecondRefreshStartResetsTheTicksAndKeepsTheTimer)
{
    status.startAddressRefresh();
    status.refreshIpTimeout();
    status.refreshIpTimeout();
    // Starting again while a refresh is active gives it the full number of ticks from now on.
    status.startAddressRefresh();
    EXPECT_EQ(status.addressRefreshTicks(), 0);
    EXPECT_TRUE(status.addressRefreshActive());
}

TEST_F(StatusFixture, AddressIsTheFirstUsableIPv4AndMaskComesFromTheFirstSession)
{
    EXPECT_FALSE(status.hasAddress());
    EXPECT_EQ(status.ipAddress(), "");
    EXPECT_EQ(status.subnetMask(), "");

    // Loopback and IPv6 addresses are passed over, so this session has no usable entry even though
    // it is not empty.
    addresses->sessions = {{entry(QStringLiteral("127.0.0.1")), entry(QStringLiteral("fe80::1"))}};
    EXPECT_FALSE(status.hasAddress());
    EXPECT_EQ(status.subnetMask(), "");

    addresses->sessions.append({entry(QStringLiteral("10.0.0.5"), QStringLiteral("255.0.0.0"))});
    EXPECT_TRUE(status.hasAddress());
    EXPECT_EQ(status.ipAddress(), "10.0.0.5");
    EXPECT_EQ(status.subnetMask(), "");
}

TEST_F(StatusFixture, SessionChangeIsAnnouncedWithTheCurrentAddress)
{
    QSignalSpy reported(&status, &ConsoleStatus::ipAddressChanged);
    addresses->sessions = {{entry(QStringLiteral("10.0.0.5"))}};
    // No refresh has been started here: a change reported by the source is passed on at once,
    // together with the address.
    emit addresses->sessionsChanged();
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.first().first().value<QHostAddress>(), QHostAddress(QStringLiteral("10.0.0.5")));
}

TEST_F(StatusFixture, DeveloperModeAnnouncesOnlyAChange)
{
    QSignalSpy changed(&status, &ConsoleStatus::inDeveloperModeChanged);
    LogCapture log;
    // The mode is off from the start, so this call is silent. The single log line expected below
    // comes from the second call.
    status.setInDeveloperMode(false);
    EXPECT_EQ(changed.count(), 0);
    status.setInDeveloperMode(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_THAT(LogCapture::lines(), ElementsAre("Developer mode turned: ON"));
}

TEST(EngineStatus, RepublishesTheEngineInformation)
{
    // Declared before the status, which is given its address, so that it is destroyed last.
    Orvenna::Core::EngineInfo info;
    EngineStatus status(&info);
    QSignalSpy rate(&status, &EngineStatus::masterSampleRateChanged);
    QSignalSpy sync(&status, &EngineStatus::currentSyncSourceChanged);
    QSignalSpy fpga(&status, &EngineStatus::fpgaCodeDateChanged);
    info.setMasterSampleRate(48000.0f);
    info.setSyncSourceOption(Orvenna::SyncSourceWordClock);
    info.setFpgaCodeDate(QDate(2022, 11, 28));
    EXPECT_EQ(rate.count(), 1);
    EXPECT_EQ(sync.count(), 1);
    EXPECT_EQ(fpga.count(), 1);
    EXPECT_FLOAT_EQ(status.masterSampleRate(), 48000.0f);
    EXPECT_EQ(status.currentSyncSource(), Orvenna::SyncSourceWordClock);
    EXPECT_EQ(status.fpgaCodeString(), QLocale::system().toString(QDate(2022, 11, 28), QLocale::ShortFormat));
    // No date was set for this code, so its text is empty rather than a formatted invalid date.
    EXPECT_EQ(status.sharcCodeString(), "");
}

TEST(EngineStatus, WithoutEngineInformationReadsEmpty)
{
    // A null engine is allowed: the getters answer with an invalid date, zero and the internal
    // sync source.
    const EngineStatus status(nullptr);
    EXPECT_FALSE(status.fpgaCodeDate().isValid());
    EXPECT_EQ(status.hostSampleRate(), 0.0f);
    EXPECT_EQ(status.currentSyncSource(), Orvenna::SyncSourceInternal);
}

TEST(RealTimeClock, ShowsTheSampledMinuteAndDateAndIgnoresWrites)
{
    QDateTime now(QDate(2026, 1, 7), QTime(9, 5, 30));
    // The clock gets its time from this function, which captures by reference, so assigning to the
    // local variable moves the clock's time. Seconds are dropped: 09:05:30 reads "09:05".
    RealTimeClock clock([&] { return now; });
    EXPECT_EQ(clock.time(), "09:05");
    EXPECT_EQ(clock.date(), "2026-01-07");

    QSignalSpy timeChanged(&clock, &RealTimeClock::timeChanged);
    QSignalSpy dateChanged(&clock, &RealTimeClock::dateChanged);
    // Both properties accept a write without effect or signal, and the same holds for the time
    // zone and the network time request below.
    clock.setProperty("time", QStringLiteral("12:00"));
    clock.setProperty("date", QStringLiteral("2020-01-01"));
    clock.setTimeZone(QUrl(QStringLiteral("file:///usr/share/zoneinfo/posix/Europe/Helsinki")));
    clock.ntpUpdate();
    EXPECT_EQ(clock.time(), "09:05");
    EXPECT_EQ(clock.date(), "2026-01-07");
    EXPECT_EQ(timeChanged.count() + dateChanged.count(), 0);
}

TEST(RealTimeClock, FirstTickOfANewDayAnnouncesTheDate)
{
    QDateTime now(QDate(2026, 1, 7), QTime(23, 59, 10));
    RealTimeClock clock([&] { return now; });
    QSignalSpy timeChanged(&clock, &RealTimeClock::timeChanged);
    QSignalSpy dateChanged(&clock, &RealTimeClock::dateChanged);
    // 23:59:30 is still the same minute, yet the tick announces the time. Another 60 seconds lead
    // to 00:00:30 of the next day, and that tick announces the date as well.
    now = now.addSecs(20);
    clock.timeout();
    EXPECT_EQ(timeChanged.count(), 1);
    EXPECT_EQ(dateChanged.count(), 0);
    now = now.addSecs(60);
    clock.timeout();
    EXPECT_EQ(clock.time(), "00:00");
    EXPECT_EQ(clock.date(), "2026-01-08");
    EXPECT_EQ(timeChanged.count(), 2);
    EXPECT_EQ(dateChanged.count(), 1);
}

TEST(Translator, CyclesThroughTheOfferedLanguages)
{
    Translator translator;
    EXPECT_EQ(translator.currentLanguage(), "en_GB");
    EXPECT_EQ(translator.currentCountryCode(), "GB");
    EXPECT_EQ(translator.isTranslatable(), "");
    QSignalSpy changed(&translator, &Translator::languageChanged);
    QStringList seen;
    // Four steps go once round the four languages, so the one in use at the start comes back last;
    // each step emits one signal.
    for (int step = 0; step < 4; ++step) {
        translator.selectNextLanguage();
        seen.append(translator.currentLanguage());
    }
    EXPECT_THAT(seen, ElementsAre("fi_FI", "fr_FR", "es_ES", "en_GB"));
    EXPECT_EQ(changed.count(), 4);
}

TEST(Translator, UnknownLanguageChangesNothingAndTheCurrentOneStillAnnounces)
{
    Translator translator;
    QSignalSpy changed(&translator, &Translator::languageChanged);
    translator.selectLanguage(QStringLiteral("de_DE"));
    EXPECT_EQ(changed.count(), 0);
    // Choosing the language already in use emits the signal again; there is no check for a change
    // as with developer mode.
    translator.selectLanguage(QStringLiteral("en_GB"));
    EXPECT_EQ(changed.count(), 1);
    translator.selectLanguage(QStringLiteral("es_ES"));
    EXPECT_EQ(translator.currentCountryCode(), "ES");
}

TEST(LanguageModel, RowsCarryTheLocaleRoles)
{
    const LanguageModel model;
    ASSERT_EQ(model.rowCount(), 4);
    const QModelIndex finnish = model.index(1);
    // Roles are plain numbers from 0, not offset from Qt::UserRole, and role 4 is the last that is
    // checked to have a name. Role 5 and row 4 lie past the end and give invalid values.
    EXPECT_EQ(model.data(finnish, 0).toString(), "fi_FI");
    EXPECT_EQ(model.data(finnish, 1).toString(), QLocale(QLocale::Finnish).nativeLanguageName());
    EXPECT_EQ(model.data(finnish, 3).toString(), "FI");
    EXPECT_FALSE(model.data(finnish, 5).isValid());
    EXPECT_FALSE(model.data(model.index(4), 0).isValid());
    EXPECT_EQ(model.roleNames().value(4), "timeFormat");
}

TEST(SystemControl, RefusesUpdatesAndFirmwareWithOneWarningEach)
{
    UserInterface::SystemControl control;
    LogCapture log;
    EXPECT_FALSE(control.overrideFirmware(QStringLiteral("/media/usb/fw")));
    EXPECT_FALSE(control.removeOverrideFirmware(QStringLiteral("fw")));
    control.quitForURLUpdate(QStringLiteral("http://example.invalid/update"));
    ASSERT_EQ(LogCapture::lines().size(), 3);
    // The end and the content are compared separately because the line also carries a prefix with
    // the method's name.
    EXPECT_TRUE(LogCapture::lines().at(0).endsWith("Firmware overriding is only supported on consoles"));
    EXPECT_TRUE(LogCapture::lines().at(2).endsWith("Updating is only supported on consoles"));
    EXPECT_TRUE(LogCapture::lines().at(0).contains("overrideFirmware"));
}

TEST_F(StatusFixture, NetworkCommandsStartOneAddressRefresh)
{
    UserInterface::SystemControl::setConsoleStatusSource([this] { return &status; });
    UserInterface::SystemControl control;
    // The source is shared by all instances and captures this fixture, so it is cleared before the
    // fixture goes away. The control still reaches the status afterwards, which shows that it took
    // it during construction.
    UserInterface::SystemControl::setConsoleStatusSource({});
    control.dhcpRenew();
    status.refreshIpTimeout();
    // A second command restarts the refresh that dhcpRenew() began, which takes the count from 1
    // back to 0.
    control.setIpAddress(QStringLiteral("10.0.0.9"), QStringLiteral("255.0.0.0"));
    EXPECT_TRUE(status.addressRefreshActive());
    EXPECT_EQ(status.addressRefreshTicks(), 0);
    control.crash();
}

TEST(SystemControl, WithoutConsoleStatusEveryCommandIsHarmless)
{
    // With no source set there is no status to refresh, and the commands have to cope with that.
    // This relies on other tests clearing the shared source.
    UserInterface::SystemControl control;
    control.dhcpRenew();
    control.crash();
    EXPECT_FALSE(control.fileCopying());
    EXPECT_EQ(control.fileCopyProgress(), 0u);
}

TEST(ElapsedTimer, IsInvalidUntilStartedAndAlwaysAnnouncesInvalidation)
{
    UserInterface::ElapsedTimer timer;
    EXPECT_FALSE(timer.isValid());
    EXPECT_EQ(timer.elapsed(), 0);
    QSignalSpy valid(&timer, &UserInterface::ElapsedTimer::validChanged);
    // Emits the signal although the timer is already invalid.
    timer.invalidate();
    EXPECT_EQ(valid.count(), 1);
    timer.start();
    EXPECT_TRUE(timer.isValid());
    EXPECT_GE(timer.elapsed(), 0);
    // start() makes the timer valid without a signal, so the count is still the one from
    // invalidate().
    EXPECT_EQ(valid.count(), 1);
}
