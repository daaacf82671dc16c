/*
 * Checks the fader and meter response curves, which convert between control positions and dB in
 * both directions. Tables of cases feed parameterised tests, where a flag picks the direction:
 * forward takes a position, reverse takes a dB value. The tabled fader cases run through the
 * static functions and again through an instance set to the same type, and both must agree.
 * Further tests cover precision, stepping, the type signal and the shared default instance.
 */
#include "model/meters/FaderResponseCurve.h"
#include "model/meters/MeterResponseCurve.h"
#include "tests/support/FaderTablePositions.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <ostream>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using Common::FaderResponseCurve;
using Common::MeterResponseCurve;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct CurveCase
{
    int type;
    bool reverse;
    float input;
    float expected;
    float tolerance; // 0: exact
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// raw bytes.
std::ostream &operator<<(std::ostream &os, const CurveCase &c)
{
    return os << "type " << c.type << (c.reverse ? " reverse " : " forward ") << c.input;
}

class FaderCurveTest : public testing::TestWithParam<CurveCase>
{
};

TEST_P(FaderCurveTest, ConvertsAsTabled)
{
    const CurveCase c = GetParam();
    const float result = c.reverse ? FaderResponseCurve::reverseConversionForType(c.input, c.type)
                                   : FaderResponseCurve::conversionForType(c.input, c.type);
    if (c.tolerance == 0.0f)
        EXPECT_EQ(result, c.expected);
    else
        EXPECT_NEAR(result, c.expected, c.tolerance);

    FaderResponseCurve curve;
    curve.setType(c.type);
    EXPECT_EQ(c.reverse ? curve.reverseConversion(c.input) : curve.conversion(c.input), result);
}

// Type 0 goes on past its ends along the outer segments. From 460 (5 dB) to 511 (10 dB) the slope
// is 5/51, so 600 gives 10 + 89 * 5/51 = 18.7255; at the bottom it is 18 dB a position, so -1
// gives -168. Types 1 and 2 stop at their limits instead, with NaN landing on the lowest value.
// The two other types tried here give 0.
INSTANTIATE_TEST_SUITE_P(
    Tabled, FaderCurveTest,
    testing::Values(
        // default curve
        CurveCase{0, false, 511, 10, 0}, CurveCase{0, false, 460, 5, 0}, CurveCase{0, false, 400, 0, 0},
        CurveCase{0, false, 320, -5, 0}, CurveCase{0, false, 5, -60, 0}, CurveCase{0, false, 0, -150, 0},
        CurveCase{0, false, 190, -20, 0}, CurveCase{0, false, 600, 18.7255f, 1e-3f},
        CurveCase{0, false, -1, -168, 0}, CurveCase{0, true, 0, 400, 0}, CurveCase{0, true, -150, 0, 0},
        CurveCase{0, true, 10, 511, 0}, CurveCase{0, true, -200, -2.7778f, 1e-3f},
        CurveCase{0, true, -20, 190, 0},
        // graphic-equaliser curve
        CurveCase{1, false, 511, 12, 0}, CurveCase{1, false, 0, -12, 0}, CurveCase{1, false, -10, -12, 0},
        CurveCase{1, false, NaN, -12, 0}, CurveCase{1, true, 13, 511, 0}, CurveCase{1, true, -12, 0, 0},
        CurveCase{1, true, NaN, 0, 0},
        // automixer weight curve
        CurveCase{2, false, 511, 20, 0}, CurveCase{2, false, 0, -100, 0}, CurveCase{2, false, 255, -40, 0},
        CurveCase{2, false, NaN, -100, 0}, CurveCase{2, true, -100, 0, 0}, CurveCase{2, true, 20, 511, 0},
        CurveCase{2, true, 30, 511, 0},
        // other types
        CurveCase{3, false, 300, 0, 0}, CurveCase{-1, true, -10, 0, 0}));

// A recorded value: the position of a dB value (reverse) or the dB value at a position.
struct RecordedConversion
{
    bool reverse;
    FaderTablePositions::Case recorded;
};

std::ostream &operator<<(std::ostream &os, const RecordedConversion &c)
{
    return os << (c.reverse ? "position of " : "dB at ") << c.recorded;
}

// Both tables end up in one list, so the index handed to the naming function runs on from the last
// position case into the decibel cases.
std::vector<RecordedConversion> recordedConversions()
{
    std::vector<RecordedConversion> conversions;
    for (const FaderTablePositions::Case &c : FaderTablePositions::Positions)
        conversions.push_back({true, c});
    for (const FaderTablePositions::Case &c : FaderTablePositions::Decibels)
        conversions.push_back({false, c});
    return conversions;
}

class FaderTableRecorded : public testing::TestWithParam<RecordedConversion>
{
};

TEST_P(FaderTableRecorded, GivesTheRecordedValue)
{
    const RecordedConversion c = GetParam();
    const FaderTablePositions::Case &r = c.recorded;
    EXPECT_EQ(c.reverse ? FaderResponseCurve::reverseConversionForType(r.input, r.type)
                        : FaderResponseCurve::conversionForType(r.input, r.type),
              r.expected);
}

INSTANTIATE_TEST_SUITE_P(Recorded, FaderTableRecorded, testing::ValuesIn(recordedConversions()),
                         [](const testing::TestParamInfo<RecordedConversion> &info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores; the prefix keeps the two directions apart.
                             return (info.param.reverse ? "PositionOf" : "DecibelsAt") +
                                    FaderTablePositions::caseName({info.param.recorded, info.index});
                         });

// The parameterised suite registers as Tabled/FaderCurveTest, so plain tests can use the same
// suite name without mixing fixtures.
TEST(FaderCurveTest, MustShowValues)
{
    EXPECT_EQ(FaderResponseCurve::conversionForType(460, 0), 5.0f);
    EXPECT_EQ(FaderResponseCurve::conversionForType(5, 0), -60.0f);
    EXPECT_NEAR(FaderResponseCurve::conversionForType(600, 0), 18.73f, 0.005f);
    EXPECT_EQ(FaderResponseCurve::reverseConversionForType(10, 0), 511.0f);
    EXPECT_NEAR(FaderResponseCurve::reverseConversionForType(-200, 0), -2.78f, 0.005f);
    EXPECT_EQ(FaderResponseCurve::conversionForType(511, 1), 12.0f);
    EXPECT_EQ(FaderResponseCurve::conversionForType(-10, 1), -12.0f);
    EXPECT_EQ(FaderResponseCurve::conversionForType(511, 2), 20.0f);
    EXPECT_EQ(FaderResponseCurve::conversionForType(0, 2), -100.0f);
}

// In double precision the same formula leaves about 1.5e-5 instead of 0.
TEST(FaderCurveTest, ArithmeticIsSinglePrecision)
{
    const float divisor = 511.0f / 24.0f;
    quint32 bits = 0;
    // Copying the bytes reads the bit pattern without breaking the aliasing rules.
    std::memcpy(&bits, &divisor, sizeof bits);
    EXPECT_EQ(bits, 0x41AA5555u);
    const float ammDivisor = 511.0f / 120.0f;
    std::memcpy(&bits, &ammDivisor, sizeof bits);
    EXPECT_EQ(bits, 0x40884444u);

    EXPECT_EQ(FaderResponseCurve::reverseConversionForType(-12.0f, 1), 0.0f);
    // The float quotient lies slightly below 511/24, so multiplying it back in double misses 511,
    // while a float product rounds to 511 again.
    EXPECT_NE(511.0 - 24.0 * double(divisor), 0.0);
}

TEST(FaderCurveTest, CalculateOffsetStepsInTheCurrentCurve)
{
    FaderResponseCurve curve;
    // 0 dB sits at position 400 and 5 dB at 460, so one step up is 5/60 dB. The step back starts
    // at 0.0833, position 400.9996, which must round to 401 before 1 is taken off to land on 0
    // again.
    EXPECT_NEAR(curve.calculateOffset(0.0f, 1.0f), 5.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(curve.calculateOffset(0.0833f, -1.0f), 0.0f, 1e-6f);
    curve.setType(1);
    EXPECT_NEAR(curve.calculateOffset(0.0f, 1.0f),
                FaderResponseCurve::conversionForType(
                    std::round(FaderResponseCurve::reverseConversionForType(0, 1)) + 1, 1),
                0);
}

TEST(FaderCurveTest, TypeChangesAreAnnounced)
{
    FaderResponseCurve curve;
    QSignalSpy spy(&curve, &Common::IResponseCurve::typeChanged);
    // The curve already has type 0, so setting it again stays silent.
    curve.setType(0);
    EXPECT_EQ(spy.count(), 0);
    curve.setType(FaderResponseCurve::AmmWeightCurve);
    EXPECT_EQ(spy.count(), 1);
    // These reads go by name through Qt's property system, so the declared property names are part
    // of what is checked.
    EXPECT_EQ(curve.property("type").toInt(), 2);
    EXPECT_EQ(curve.property("maximum").toInt(), 511);
    EXPECT_EQ(curve.property("minimum").toInt(), 0);
}

TEST(FaderCurveTest, DefaultInstanceIsOneObjectOfTypeZero)
{
    EXPECT_EQ(FaderResponseCurve::defaultInstance(), FaderResponseCurve::defaultInstance());
    EXPECT_EQ(FaderResponseCurve::defaultInstance()->type(), 0);
}

struct MeterCase
{
    bool reverse;
    float input;
    float expected;
};

std::ostream &operator<<(std::ostream &os, const MeterCase &c)
{
    return os << (c.reverse ? "reverse " : "forward ") << c.input;
}

class MeterCurveTest : public testing::TestWithParam<MeterCase>
{
};

TEST_P(MeterCurveTest, ConvertsAsTabled)
{
    MeterResponseCurve curve;
    const MeterCase c = GetParam();
    EXPECT_EQ(c.reverse ? curve.reverseConversion(c.input) : curve.conversion(c.input), c.expected)
        << c.input;
}

// The meter moves half a dB per position, from -60 at 135 to 0 at 255: position 200 gives (200 -
// 255) / 2 = -27.5. Input beyond either end is held there, and NaN goes to the low end. Halves are
// exact in float, so no tolerance is needed.
INSTANTIATE_TEST_SUITE_P(Tabled, MeterCurveTest,
                         testing::Values(MeterCase{false, 255, 0}, MeterCase{false, 200, -27.5f},
                                         MeterCase{false, 100, -60}, MeterCase{false, 300, 0},
                                         MeterCase{false, NaN, -60}, MeterCase{false, 136, -59.5f},
                                         MeterCase{true, -30, 195}, MeterCase{true, 3, 255},
                                         MeterCase{true, -80, 135}, MeterCase{true, NaN, 135},
                                         MeterCase{true, -0.5f, 254}));

} // namespace
