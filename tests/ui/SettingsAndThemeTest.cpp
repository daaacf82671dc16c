/*
 * Checks the desktop settings, the formatting of values with units, the colour and size themes,
 * and the default places of channels in the banks. The settings tests put raw values into
 * QSettings or call setters, then build a fresh DesktopSettings to see what was really kept.
 * Several tests walk a table of inputs and expected results. The theme tests work on an instance
 * that outlives them, so each calls reset() towards its end and then checks what reset() restored.
 */
#include "tests/ui/ChannelLayerFixture.h"
#include "tests/ui/InMemoryLayout.h"

#include "ui/channels/console/UiChannelDataProvider.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/theme/ConsoleColors.h"
#include "ui/io/theme/ConsoleMetrics.h"
#include "ui/io/theme/UnitFormatter.h"

#include "assembly/console/ConsoleSettings.h"

#include <QFile>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using Orvenna::UI::DesktopSettings;
using Orvenna::UI::IConsoleSettings;

namespace {

// The core settings with their card-slot logging level kept in memory.
class CoreSettings : public Orvenna::Core::ConsoleSettings
{
public:
    CoreSettings() : ConsoleSettings(nullptr) {}
    int cardSlotLoggingLevel() const override { return m_level; }
    // Stores the level without emitting anything, so the signals counted in the logging test come
    // from DesktopSettings alone.
    void setCardSlotLoggingLevel(int level) override { m_level = level; }

private:
    // The logging test expects the first toggle to go from this level to Warning, so its expected
    // sequence depends on this start value.
    int m_level = 1;
};

// Built anew for each test. The sandbox is declared first, so it is in place before the core and
// before any DesktopSettings a test creates, and it is destroyed last. The core is held by shared
// pointer because one test may build several DesktopSettings over it.
class DesktopSettingsTest : public testing::Test
{
protected:
    UiTest::SettingsSandbox sandbox;
    std::shared_ptr<CoreSettings> core = std::make_shared<CoreSettings>();
};

TEST_F(DesktopSettingsTest, StoredChoicesReadAsTheirTypeOrZero)
{
    // One table serves both keys. A number may be stored as text, so "1" reads as 1, but the whole
    // text must be a number: "1x" falls back to 0. So do 7 and -1, which lie outside the two
    // accepted choices, and a missing key.
    const struct
    {
        QVariant stored;
        int reads;
    } cases[] = {{1, 1},
                 {0, 0},
                 {QStringLiteral("1"), 1},
                 {7, 0},
                 {-1, 0},
                 {QStringLiteral("Qesk"), 0},
                 {QStringLiteral("1x"), 0},
                 {QVariant(), 0}};
    for (const auto &c : cases) {
        {
            // The inner block destroys this QSettings, and so writes out its changes, before the
            // settings under test are built.
            QSettings store("Tervane", "DesktopSettings");
            store.setValue("console_mode", c.stored);
            store.setValue("fader_mode", c.stored);
            // Setting an invalid QVariant still leaves an entry under the key. Removing it makes
            // the last row test a key that is really absent.
            if (!c.stored.isValid()) {
                store.remove("console_mode");
                store.remove("fader_mode");
            }
        }
        DesktopSettings settings(core);
        EXPECT_EQ(int(settings.consoleType()), c.reads) << c.stored.toString().toStdString();
        EXPECT_EQ(int(settings.faderMode()), c.reads) << c.stored.toString().toStdString();
    }
}

// Three calls give just one pair of signals: the second call repeats the current type, and the
// third passes 5, which is refused and leaves the type as it was. The screen count is announced
// before the type, and it goes from 2 to 3.
TEST_F(DesktopSettingsTest, TheConsoleTypeIsKeptAndSignalsTheScreenCountFirst)
{
    DesktopSettings settings(core);
    EXPECT_EQ(settings.numberOfScreens(), 2);
    QStringList order;
    QObject::connect(&settings, &DesktopSettings::numberOfScreensChanged, [&] { order << "screens"; });
    QObject::connect(&settings, &DesktopSettings::consoleTypeChanged, [&] { order << "type"; });
    settings.setConsoleType(IConsoleSettings::TervaneQesk);
    settings.setConsoleType(IConsoleSettings::TervaneQesk);
    settings.setConsoleType(IConsoleSettings::ConsoleType(5));
    EXPECT_EQ(order, QStringList({"screens", "type"}));
    EXPECT_EQ(settings.numberOfScreens(), 3);
    // A second object built while the first is still alive shows that the setter stored the choice
    // itself and did not leave it to the destructor.
    EXPECT_EQ(DesktopSettings(core).consoleType(), IConsoleSettings::TervaneQesk);

    QSignalSpy fader(&settings, &DesktopSettings::faderModeChanged);
    settings.setFaderMode(IConsoleSettings::Free);
    settings.setFaderMode(IConsoleSettings::Free);
    EXPECT_EQ(fader.count(), 1);
    EXPECT_EQ(DesktopSettings(core).faderMode(), IConsoleSettings::Free);
}

// Only a card type read back as a whole number names a card; anything else leaves the slot empty.
TEST_F(DesktopSettingsTest, EmulatedCardsAreKeptPerSlotAndUnreadableOnesAreEmpty)
{
    using UserInterface::Port;
    // The text "3" reads as Madi, so numeric text is accepted, but "10 cards" is not, although it
    // begins with a number. Avb is the highest value taken, as Avb + 1 reads as Empty. LocalIO is
    // a Port value too, yet it is refused as an emulated card.
    const struct
    {
        QVariant stored;
        int reads;
    } cases[] = {{int(Port::Dante), Port::Dante},
                 {QStringLiteral("3"), Port::Madi},
                 {int(Port::Avb), Port::Avb},
                 {int(Port::LocalIO), Port::Empty},
                 {int(Port::Avb) + 1, Port::Empty},
                 {-10, Port::Empty},
                 {QStringLiteral("Dante"), Port::Empty},
                 {QStringLiteral("10 cards"), Port::Empty},
                 {QVariant(), Port::Empty}};
    for (const auto &c : cases) {
        {
            QSettings store("Tervane", "DesktopSettings");
            store.setValue("wrexa2_emulated_card", c.stored);
            if (!c.stored.isValid())
                store.remove("wrexa2_emulated_card");
        }
        // Slots count from 0 while the stored keys count from 1, so slot 1 reads
        // wrexa2_emulated_card.
        EXPECT_EQ(DesktopSettings(core).emulatedCard(1), c.reads) << c.stored.toString().toStdString();
    }

    DesktopSettings settings(core);
    settings.setEmulatedCard(0, Port::Aes);
    settings.setEmulatedCard(1, Port::MicIn);
    // Slots 2 and -1 do not exist. Both calls must be ignored, and slot 2 still reads as Empty
    // below.
    settings.setEmulatedCard(2, Port::Dante);
    settings.setEmulatedCard(-1, Port::Dante);
    // In the file at once, as a crash would leave it.
    QFile file(QSettings("Tervane", "DesktopSettings").fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The line break belongs to the search text: without it, a stored 70 would also match "=7".
    EXPECT_TRUE(written.contains("wrexa1_emulated_card=7\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("wrexa2_emulated_card=13\n")) << written.toStdString();
    EXPECT_EQ(DesktopSettings(core).emulatedCard(0), Port::Aes);
    EXPECT_EQ(DesktopSettings(core).emulatedCard(1), Port::MicIn);
    EXPECT_EQ(DesktopSettings(core).emulatedCard(2), Port::Empty);
    EXPECT_EQ(DesktopSettings(core).consoleType(), IConsoleSettings::TervaneZorlo) << "the old keys stay";
}

TEST_F(DesktopSettingsTest, FixedDimensionsAndTheCoreCounts)
{
    // Nothing is stored here, so the console type reads as 0 and the expected numbers are the ones
    // for that type.
    DesktopSettings settings(core);
    EXPECT_EQ(settings.screenHeight(), 800);
    EXPECT_EQ(settings.screenWidth(), 1280);
    EXPECT_EQ(settings.channelsPerBank(), 10);
    EXPECT_EQ(settings.minBankCount(), 3);
    EXPECT_EQ(settings.maxBankCount(), 12);
    EXPECT_EQ(settings.defaultBankCount(), 12);
    EXPECT_EQ(settings.masterBankIndex(), 22);
    EXPECT_EQ(settings.numberOfInputChannels(), 60);
    EXPECT_EQ(settings.numberOfBusChannels(), 24);
    EXPECT_EQ(settings.maxChannelsInGang(), 10);
    // Read by name through the Qt property system, as QML does. An unknown name would give an
    // invalid QVariant, which converts to 0 and fails the comparison.
    EXPECT_EQ(settings.property("minScreenHeight").toInt(), 700);
    EXPECT_EQ(settings.property("contentHeightAdjust").toInt(), 40);
}

TEST_F(DesktopSettingsTest, LoggingLevelTogglesThroughTheThreeLevels)
{
    DesktopSettings settings(core);
    QSignalSpy level(&settings, &DesktopSettings::wrexaLoggingLevelChanged);
    QList<int> seen;
    // Each toggle starts from the level the previous one left in the core, so three steps show the
    // whole cycle.
    for (int i = 0; i < 3; ++i) {
        settings.toggleWrexaLoggingLevel();
        seen << int(settings.wrexaLoggingLevel());
    }
    EXPECT_EQ(seen, (QList<int>{DesktopSettings::Warning, DesktopSettings::Debug, DesktopSettings::Info}));
    // A level outside the cycle stays as it is when toggled, but the toggle still signals. That
    // makes four signals: three from the loop and one from this call, as setting the core directly
    // emits none.
    core->setCardSlotLoggingLevel(9);
    settings.toggleWrexaLoggingLevel();
    EXPECT_EQ(core->cardSlotLoggingLevel(), 9);
    EXPECT_EQ(level.count(), 4);
}

TEST_F(DesktopSettingsTest, ValidationExpressionsAcceptOnlyTheirForms)
{
    DesktopSettings settings(core);
    // The commas stand where a digit belongs, so a character class that also lets a comma through
    // would fail these rows. Hours, days and months may have one digit, hours end at 23, and the
    // year 2031 is already out of range.
    const struct
    {
        QRegExp expression;
        const char *text;
        bool accepted;
    } cases[] = {
        {settings.timeRegExp(), "09:30", true},           {settings.timeRegExp(), "9:30", true},
        {settings.timeRegExp(), "23:59", true},           {settings.timeRegExp(), "24:00", false},
        {settings.timeRegExp(), ",5:30", false},          {settings.dateRegExp(), "2024-02-29", true},
        {settings.dateRegExp(), "2019-1-1", true},        {settings.dateRegExp(), "20,3-01-01", false},
        {settings.dateRegExp(), "2031-01-01", false},     {settings.ipAddressRegExp(), "192.168.0.1", true},
        {settings.ipAddressRegExp(), "256.1.1.1", false}, {settings.fileNameRegExp(), "Show_1-(b)", true},
        {settings.fileNameRegExp(), "a/b", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expression.exactMatch(QString::fromLatin1(c.text)), c.accepted) << c.text;
}

TEST(UnitFormatterTest, ValuesAndUnitsByUnit)
{
    using Orvenna::UI::Unit;
    // A precision of -1 lets the formatter choose the decimals: 1000 Hz becomes "1.00" kHz, 12500
    // Hz becomes "12.5" kHz, and 0.5 s becomes "500" ms. A given precision is cut to a whole
    // number, so 1.9 gives one decimal, and it is capped, so 99 gives fifteen. Percent values are
    // fractions: 0.25 shows as 25. At -95 dB the text is "-inf" and the unit is dropped.
    const struct
    {
        Unit::UnitType unit;
        double value;
        double precision;
        const char *valueText;
        const char *unitText;
    } cases[] = {
        {Unit::Frequency, 999, -1, "999", "Hz"},
        {Unit::Frequency, 1000, -1, "1.00", "kHz"},
        {Unit::Frequency, 12500, -1, "12.5", "kHz"},
        {Unit::Frequency, 2000000, -1, "2.00", "MHz"},
        {Unit::Decibel, -95, -1, "-inf", ""},
        {Unit::Decibel, -0.04, 1, "0.0", "dB"},
        {Unit::Decibel, -3.25, 2, "-3.25", "dB"},
        {Unit::Time, 0.005, -1, "5.00", "ms"},
        {Unit::Time, 0.05, -1, "50.0", "ms"},
        {Unit::Time, 0.5, -1, "500", "ms"},
        {Unit::Time, 2, -1, "2.0", "s"},
        {Unit::Percent, 0.25, -1, "25", "%"},
        {Unit::Percent, 0.25, 1.9, "25.0", "%"},
        {Unit::Metres, 3, -1, "3.0", "Metres"},
        {Unit::None, 2.5, -1, "2.5", ""},
        {Unit::Percent, 0.25, 99, "25.000000000000000", "%"},
    };
    for (const auto &c : cases) {
        // A new formatter for each row keeps the unit, precision and value of one row from
        // affecting the next.
        Orvenna::UI::UnitFormatter formatter;
        formatter.setUnit(c.unit);
        formatter.setValuePrecision(c.precision);
        formatter.setValue(c.value);
        EXPECT_EQ(formatter.valueString(), QString::fromLatin1(c.valueText)) << c.unit << " " << c.value;
        EXPECT_EQ(formatter.unitString(), QString::fromLatin1(c.unitText)) << c.unit << " " << c.value;
    }
}

TEST(UnitFormatterTest, MinusZeroBecomesZeroAndNonNumbersAreSafe)
{
    Orvenna::UI::UnitFormatter formatter;
    formatter.setUnit(Orvenna::UI::Unit::Decibel);
    formatter.setValuePrecision(1);
    formatter.setValue(-0.04);
    // The value itself is rounded at one decimal, not just its text, otherwise -0.04 would come
    // back here. This comparison treats minus zero and zero as equal; the "0.0" row in the table
    // above is what checks the sign.
    EXPECT_EQ(formatter.value(), 0.0);

    // The precision starts at 1 and ends up at 15, then at -1. Two signals for three calls mean
    // that NaN and infinity together cause a single change.
    QSignalSpy precision(&formatter, &Orvenna::UI::UnitFormatter::valuePrecisionChanged);
    formatter.setValuePrecision(std::numeric_limits<double>::quiet_NaN());
    formatter.setValuePrecision(std::numeric_limits<double>::infinity());
    EXPECT_EQ(formatter.valuePrecision(), 15.0);
    formatter.setValuePrecision(-1e300);
    EXPECT_EQ(formatter.valuePrecision(), -1.0);
    EXPECT_EQ(precision.count(), 2);

    // Relies on the value still being zero from the rounding above: with zero hidden, the text is
    // empty.
    formatter.setShowZeroValue(false);
    formatter.setUnit(Orvenna::UI::Unit::None);
    EXPECT_EQ(formatter.valueString(), "");
    QSignalSpy threshold(&formatter, &Orvenna::UI::UnitFormatter::thresholdValueToShowUnitChanged);
    formatter.setUnit(Orvenna::UI::Unit::Frequency);
    formatter.setValue(440);
    EXPECT_EQ(formatter.unitString(), "Hz");
    // 440 lies below the new threshold of 1000, so the unit disappears although the value and its
    // unit have not changed.
    formatter.setThresholdValueToShowUnit(1000);
    EXPECT_EQ(formatter.unitString(), "");
    EXPECT_EQ(threshold.count(), 1);
}

TEST(ThemeTest, ChannelColoursShadesAndLadders)
{
    ConsoleColors *colors = ConsoleColors::instance();
    const QColor aux = colors->property("auxChannel").value<QColor>();
    EXPECT_EQ(aux, QColor(181, 80, 176));
    // The second argument picks the shade: 0 is the plain colour, and 1 and 2 are darker steps of
    // it. QColor::darker(140) divides the brightness by 1.4.
    EXPECT_EQ(colors->channelShades(6, 0), aux);
    EXPECT_EQ(colors->channelShades(6, 1), aux.darker(140));
    EXPECT_EQ(colors->channelShades(6, 2), aux.darker(180));
    // Indexes outside 0 to 10 are clamped to the nearer end, so -3 reads as 0 and 42 as 10.
    EXPECT_EQ(colors->selectedColors(-3), colors->selectedColors(0));
    EXPECT_EQ(colors->selectedColors(42), colors->selectedColors(10));
    // An assertion that stops the test, because first() and at(4) below need the entries to exist.
    ASSERT_EQ(colors->selectedColors(0).size(), 5);
    EXPECT_EQ(colors->selectedColors(0).first().value<QColor>(), QColor(0, 156, 236));
    EXPECT_EQ(colors->selectedColors(0).at(4).value<QColor>(), QColor(0, 156, 236).darker(260));
    EXPECT_EQ(colors->eqBand(4), QColor("#000000"));
    EXPECT_EQ(colors->eqBand(2), QColor("#00af67"));
    EXPECT_EQ(colors->channelColor(4), QColor(255, 180, 80));
    EXPECT_EQ(colors->channelColor(3), QColor(0, 156, 236));
    // QColor equality also compares the colour model, so the expected colour is built from HSV; an
    // RGB colour that looks the same would not be equal.
    EXPECT_EQ(colors->property("geqBackground").value<QColor>(), QColor::fromHsv(120, 170, 206).darker(200));
    EXPECT_EQ(colors->property("transparent").value<QColor>().alpha(), 0);
    // Resetting twice shows that the lists are rebuilt and not appended to: the block colours
    // still number five.
    colors->reset();
    colors->reset();
    EXPECT_EQ(colors->property("ammBlockColors").toList().size(), 5);
}

TEST(ThemeTest, MetricsSignalOnlyRealChanges)
{
    ConsoleMetrics *metrics = ConsoleMetrics::instance();
    QSignalSpy small(metrics, SIGNAL(fontSizeSmallChanged()));
    QSignalSpy medium(metrics, SIGNAL(sliderSizeMediumChanged()));
    QSignalSpy large(metrics, SIGNAL(sliderSizeLargeChanged()));
    QSignalSpy xxl(metrics, SIGNAL(controlSizeXXLChanged()));
    // 14 is already the current value, so this write must stay silent. The next one, 15, is a real
    // change and signals once.
    metrics->setProperty("fontSizeSmall", 14);
    EXPECT_EQ(small.count(), 0);
    metrics->setProperty("fontSizeSmall", 15);
    EXPECT_EQ(small.count(), 1);
    metrics->setProperty("sliderSizeLarge", 9);
    EXPECT_EQ(large.count(), 1);
    EXPECT_EQ(medium.count(), 0);
    metrics->setProperty("controlSizeExtraExtraLarge", 100);
    EXPECT_EQ(xxl.count(), 1);
    // The reset brings back 14 and 128 but emits no fontSizeSmallChanged: the count below is still
    // 1 from the write of 15.
    metrics->reset();
    EXPECT_EQ(metrics->property("fontSizeSmall").toInt(), 14);
    EXPECT_EQ(metrics->property("controlSizeExtraExtraLarge").toInt(), 128);
    EXPECT_EQ(small.count(), 1);
    EXPECT_EQ(metrics->property("macroBarHeight").toInt(), 96);
}

TEST(UiChannelDataProviderTest, DefaultPlacesByConsoleTypeAndNoneOnceASessionHasPlacements)
{
    UiTest::SettingsSandbox sandbox;
    DesktopSettings settings(std::make_shared<CoreSettings>());
    UserInterface::UiChannelDataProvider provider(&settings);
    // Banks and indexes count from 0, with ten places to a bank: on type 0, input 11 goes to bank
    // 1, index 0. On type 1, inputs 21, 41 and 61 open banks 3, 6 and 9, so each further block of
    // twenty starts three banks later.
    const struct
    {
        int type;
        int kind;
        quint16 number;
        int bank;
        int index;
    } cases[] = {
        {0, OrvennaCore::InputChannelType, 1, 0, 0},    {0, OrvennaCore::InputChannelType, 10, 0, 9},
        {0, OrvennaCore::InputChannelType, 11, 1, 0},   {0, OrvennaCore::BusChannelType, 1, 7, 0},
        {0, OrvennaCore::BusChannelType, 11, 9, 0},     {0, OrvennaCore::BusChannelType, 21, 11, 0},
        {0, OrvennaCore::MasterChannelType, 25, 11, 9}, {0, OrvennaCore::MatrixChannelType, 3, 6, 2},
        {0, OrvennaCore::SoloChannelType, 1, 6, 8},     {0, OrvennaCore::ControlGroupChannelType, 9, 8, 0},
        {1, OrvennaCore::InputChannelType, 21, 3, 0},   {1, OrvennaCore::InputChannelType, 41, 6, 0},
        {1, OrvennaCore::InputChannelType, 61, 9, 0},   {1, OrvennaCore::ControlGroupChannelType, 2, 2, 3},
        {1, OrvennaCore::MasterChannelType, 25, 11, 4}, {1, OrvennaCore::SoloChannelType, 2, 10, 9},
        {1, OrvennaCore::BusChannelType, 5, 5, 4},      {1, OrvennaCore::BusChannelType, 20, 8, 9},
    };
    UiTest::WriteCounter writes;
    for (const auto &c : cases) {
        // The provider is built once, so it has to follow the console type as it changes from row
        // to row.
        settings.setConsoleType(IConsoleSettings::ConsoleType(c.type));
        // The record starts with -1 for all its places, so a bank or index found afterwards was
        // written by fillDefaults().
        UiTest::InMemoryChannelData record(c.number, c.kind, -1, -1, -1, &writes);
        provider.fillDefaults(record);
        EXPECT_EQ(record.assignedBankNumber(), c.bank) << c.type << " " << c.kind << " " << c.number;
        EXPECT_EQ(record.indexInBank(), c.index) << c.type << " " << c.kind << " " << c.number;
        EXPECT_EQ(record.pinnedIndex(), -1);
    }
    // No default exists for kind 42, so the record keeps the bank it came with.
    UiTest::InMemoryChannelData unknown(1, 42, 3, 3, 3, &writes);
    provider.fillDefaults(unknown);
    EXPECT_EQ(unknown.assignedBankNumber(), 3);

    // In this mode existing places are cleared: the record starts at 2, 2, 2 and ends at -1
    // throughout, although an input channel has a default place otherwise.
    provider.setPlacementMode(UserInterface::UiChannelDataProvider::Unplaced);
    UiTest::InMemoryChannelData unplaced(1, OrvennaCore::InputChannelType, 2, 2, 2, &writes);
    provider.fillDefaults(unplaced);
    EXPECT_EQ(unplaced.assignedBankNumber(), -1);
    EXPECT_EQ(unplaced.indexInBank(), -1);
    EXPECT_EQ(unplaced.pinnedIndex(), -1);
}

} // namespace
