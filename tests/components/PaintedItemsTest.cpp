/*
 * Checks the numbers behind the painted meter, gain bar and unit label, then the pixels they
 * produce. Most tests set properties on an item without a window and read back its computed
 * rectangles or texts, so they need no rendering. The last two put items in a real window, because
 * the meter textures exist only after a frame has been rendered. The program has its own main,
 * which selects the platform and the software renderer before the application object is created.
 */
#include "components/MeterTextureProvider.h"
#include "components/QuickGainIndicator.h"
#include "components/QuickMeter.h"
#include "components/QuickUnitLabel.h"
#include "model/meters/FaderResponseCurve.h"
#include "model/meters/FaderTable.h"
#include "tests/support/FaderTablePositions.h"

#include <QGuiApplication>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

using Tervane::QuickUnitLabel;
using Tervane::Unit;

TEST(QuickUnitLabel, ValueAndUnitTextsFollowTheUnit)
{
    struct Case
    {
        Unit::UnitType unit;
        double value;
        int precision;
        const char *valueText;
        const char *unitText;
    };
    // A precision of -1 leaves the digits to the label: 1000 Hz reads "1.00" kHz and 15000 Hz
    // reads "15.0" kHz. An explicit 2 turns 25 percent into "25.00". At -90 dB the text becomes
    // "-inf" and the unit disappears.
    const std::vector<Case> cases = {
        {Unit::Decibel, -90, -1, "-inf", ""},        {Unit::Decibel, -12.34, -1, "-12.3", "dB"},
        {Unit::Frequency, 999, -1, "999", "Hz"},     {Unit::Frequency, 1000, -1, "1.00", "kHz"},
        {Unit::Frequency, 15000, -1, "15.0", "kHz"}, {Unit::Frequency, 2500000, -1, "2.50", "MHz"},
        {Unit::Time, 0.005, -1, "5.00", "ms"},       {Unit::Time, 0.05, -1, "50.0", "ms"},
        {Unit::Time, 0.5, -1, "500", "ms"},          {Unit::Time, 1.5, -1, "1.5", "s"},
        {Unit::Percent, 0.25, -1, "25", "%"},        {Unit::Percent, 0.25, 2, "25.00", "%"},
        {Unit::Metres, 3, -1, "3.0", "Metres"},
    };
    for (const Case &c : cases) {
        // A fresh label for each case keeps one unit or precision from leaking into the next.
        QuickUnitLabel label;
        label.setValuePrecision(c.precision);
        label.setUnit(c.unit);
        label.setValue(c.value);
        EXPECT_EQ(label.valueText(), c.valueText) << c.value;
        EXPECT_EQ(label.unitText(), c.unitText) << c.value;
    }
}

TEST(QuickUnitLabel, ZeroThresholdAndLockedSizes)
{
    QuickUnitLabel label;
    label.setShowZeroValue(false);
    // Going through 1 makes the following 0 a real change, whatever value the label starts with.
    label.setValue(1);
    label.setValue(0);
    EXPECT_EQ(label.valueText(), "");
    label.setShowZeroValue(true);
    EXPECT_EQ(label.valueText(), "0.0");

    QuickUnitLabel thresholded;
    thresholded.setThresholdValueToShowUnit(10);
    thresholded.setUnit(Unit::Decibel);
    // 5 lies below the threshold of 10, so the unit stays hidden.
    thresholded.setValue(5);
    EXPECT_EQ(thresholded.unitText(), "");

    QuickUnitLabel locked;
    QSignalSpy prefixChanged(&locked, &QuickUnitLabel::prefixTextSizeChanged);
    // While the sizes are locked the prefix ignores its own setter: 12 leaves it at 20 and emits
    // nothing. The unit size of 30 then moves prefix and suffix along, which accounts for the
    // single signal.
    locked.setPrefixTextSize(12);
    EXPECT_EQ(locked.prefixTextSize(), 20);
    locked.setUnitTextSize(30);
    EXPECT_EQ(locked.prefixTextSize(), 30);
    EXPECT_EQ(locked.suffixTextSize(), 30);
    EXPECT_EQ(prefixChanged.count(), 1);

    QuickUnitLabel unlocked;
    unlocked.setLockToUnitTextSize(false);
    unlocked.setPrefixTextSize(12);
    unlocked.setUnitTextSize(20);
    EXPECT_EQ(unlocked.prefixTextSize(), 12);
}

TEST(QuickGainIndicator, BarFollowsTheCurveWithinTheItem)
{
    Tervane::QuickGainIndicator indicator;
    // 511 is the full travel of the fader curve, so at this width one pixel is one fader step. 0
    // dB sits at step 400, and the gap starts two pixels before it.
    indicator.setWidth(511);
    indicator.setHeight(10);
    indicator.setValue(0);
    EXPECT_DOUBLE_EQ(indicator.barWidth(), 400);
    EXPECT_DOUBLE_EQ(indicator.gapX(), 398);
    // Minus infinity and NaN must also end as an empty bar, not as a width that cannot be drawn.
    for (double below : {-1000.0, -std::numeric_limits<double>::infinity(), std::nan("")}) {
        indicator.setValue(below);
        EXPECT_DOUBLE_EQ(indicator.barWidth(), 0) << below;
    }
    indicator.setValue(30);
    EXPECT_DOUBLE_EQ(indicator.barWidth(), 511);
}

// At a width of 511 the bar is the fader position, limited to the item.
class GainIndicatorRecordedPositions : public testing::TestWithParam<FaderTablePositions::Case>
{
};

TEST_P(GainIndicatorRecordedPositions, BarIsThePositionOfTheDecibels)
{
    const FaderTablePositions::Case c = GetParam();
    Tervane::QuickGainIndicator indicator;
    indicator.setWidth(511);
    indicator.setResponseCurveType(c.type);
    indicator.setValue(double(c.input));
    // The recorded positions are clamped here because the bar never leaves the item. The
    // comparison is exact, since no scaling takes place at 511.
    EXPECT_EQ(indicator.barWidth(), std::clamp(double(c.expected), 0.0, 511.0));
}

INSTANTIATE_TEST_SUITE_P(Recorded, GainIndicatorRecordedPositions,
                         testing::ValuesIn(FaderTablePositions::Positions), FaderTablePositions::caseName);

TEST(FaderCurve, CopyMatchesTheConsoleModelsCurve)
{
    for (int type = 0; type < 4; ++type) {
        // Steps of 0.25 are exact in a float, so the loop reaches 30 without drift and compares
        // 921 levels for each type.
        for (float dB = -200.0f; dB <= 30.0f; dB += 0.25f)
            EXPECT_EQ(Common::FaderTable::reverseConversionForType(dB, type),
                      Common::FaderResponseCurve::reverseConversionForType(dB, type))
                << type << " " << dB;
    }
}

TEST(QuickMeter, MaskCoversWhatLiesBeyondTheLevel)
{
    Tervane::QuickMeter meter;
    meter.setSize(QSizeF(10, 120));
    // 255 is the top of the scale. 195 lies 60 steps below it, and at one pixel per step the mask
    // covers the upper 60 of 120 pixels. 134 lies 121 steps below, so the mask stops at the full
    // height.
    meter.setValue(195);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 60));
    meter.setValue(134);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 120));
    // The span stays 120 steps whatever maxValue says.
    meter.setMaxValue(300);
    meter.setValue(195);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 60));

    meter.setPeakSize(4);
    meter.setPeak(255);
    // The mark is centred on the peak's position: at the top, a size of 4 starts at -2.
    EXPECT_EQ(meter.peakMark(), QRectF(0, -2, 10, 4));
    meter.setDrawPeak(false);
    EXPECT_TRUE(meter.peakMark().isNull());

    Tervane::QuickMeter horizontal;
    horizontal.setOrientation(Tervane::MeterOrientation::Horizontal);
    horizontal.setSize(QSizeF(120, 10));
    horizontal.setValue(195);
    // A horizontal meter grows from the left, so the mask takes the right half.
    EXPECT_EQ(horizontal.levelMask(), QRectF(60, 0, 60, 10));
}

TEST(QuickGainReductionMeter, FillsAsTheValueFallsTowardsTheFloor)
{
    Tervane::QuickGainReductionMeter meter;
    meter.setSize(QSizeF(10, 72));
    meter.setValue(255);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 72));
    // The scale spans 36 steps, here two pixels each. 237 is 18 steps below 255, which uncovers 36
    // pixels and leaves 36 masked. 200 is past the floor, so nothing stays masked.
    meter.setValue(237);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 36));
    meter.setValue(200);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 0));
}

TEST(QuickGainReductionMeter, ReadingNothingMasksTheWholeMeter)
{
    Tervane::QuickGainReductionMeter meter;
    meter.setSize(QSizeF(10, 72));
    EXPECT_EQ(meter.backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(meter.value(), 0);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 72));
    // 0 stands for no reading and masks everything, while 1 is a reading far below the floor and
    // shows the full bar.
    meter.setValue(1);
    EXPECT_EQ(meter.levelMask(), QRectF(0, 0, 10, 0));
}

TEST(MeterTextureProvider, TwelveTexturesOnceTheWindowsSceneGraphExists)
{
    QQuickWindow window;
    window.resize(50, 150);
    // The parent item owns the meter, so the test must not delete it.
    auto *meter = new Tervane::QuickMeter(window.contentItem());
    meter->setSize(QSizeF(10, 120));
    meter->setValue(200);
    window.show();
    // Grabbing renders a frame, which the provider needs before it reports ready.
    window.grabWindow();
    auto *provider = Tervane::MeterTextureProvider::instance();
    ASSERT_TRUE(provider->isReady());
    for (int orientation = 0; orientation < 4; ++orientation) {
        for (int style = 0; style < 3; ++style) {
            EXPECT_TRUE(provider->texture(orientation, style, true));
            EXPECT_TRUE(provider->texture(orientation, style, false));
        }
    }
    // An unknown style gives a null texture.
    EXPECT_FALSE(provider->texture(0, 7, true));
}

// The software renderer draws rectangle and image nodes: meter and gain bar show without geometry nodes.
TEST(PaintedItems, SoftwareRendererShowsMeterAndGainBar)
{
    QQuickWindow window;
    window.resize(560, 130);
    auto *meter = new Tervane::QuickMeter(window.contentItem());
    meter->setSize(QSizeF(10, 120));
    meter->setPosition(QPointF(0, 10));
    meter->setBackgroundColor(Qt::blue);
    meter->setPeakColor(Qt::red);
    meter->setPeakSize(4);
    meter->setValue(195);
    meter->setPeak(225);
    auto *gain = new Tervane::QuickGainIndicator(window.contentItem());
    gain->setSize(QSizeF(511, 10));
    gain->setPosition(QPointF(20, 0));
    gain->setColor(Qt::blue);
    gain->setIndicatorColor(Qt::green);
    gain->setGapColor(Qt::red);
    gain->setValue(0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.grabWindow();
    // The meter textures exist from the first frame on.
    const QSharedPointer<QQuickItemGrabResult> grab = window.contentItem()->grabToImage();
    ASSERT_TRUE(grab);
    QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
    // grabToImage() delivers its result later, so the image may be read only after this signal.
    ASSERT_TRUE(ready.wait(2000));
    const QImage image = grab->image();
    ASSERT_EQ(image.size(), QSize(560, 130));

    // Value 195 masks the upper half; the peak 225 sits 30 steps of one pixel from the top.
    EXPECT_EQ(image.pixelColor(5, 20), QColor(Qt::blue));
    // The meter's own colour comes from its texture, so the test only rules out the mask's blue
    // and the window's white. Row 100 is 90 pixels into the item, below the masked 60.
    const QColor level = image.pixelColor(5, 100);
    EXPECT_NE(level, QColor(Qt::blue));
    EXPECT_NE(level, QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 40), QColor(Qt::red));

    // 0 dB fills 400 of 511 pixels; its mark starts 2 pixels before the bar's end.
    EXPECT_EQ(image.pixelColor(20 + 200, 5), QColor(Qt::green));
    // The bar starts at x = 20, so its mark begins at 418 and covers 420.
    EXPECT_EQ(image.pixelColor(20 + 400, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20 + 450, 5), QColor(Qt::blue));
}

int main(int argc, char **argv)
{
    // The minimal platform: the offscreen one leaks its screen at exit, which LeakSanitizer reports.
    qputenv("QT_QPA_PLATFORM", "minimal");
    // Qt Quick reads this when it first sets up rendering, so it has to be set before a window
    // exists.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
