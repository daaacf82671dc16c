/*
 * Checks the conversions between control positions and decibels in both directions. Two helpers
 * pass a position or a level to the static functions, with the mode as a plain int, and tables
 * hold the expected pairs; one test goes through the object from the singleton provider instead.
 * The tests share no state.
 */
#include "worksurface/elements/ResponseCurve.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace {

struct PositionCase
{
    int position;
    float dB;
};

float toDb(int position, int mode = ResponseCurve::Default)
{
    return ResponseCurve::convertLinearTodB(uint16_t(position), mode);
}

uint16_t toPosition(float dB, int mode = ResponseCurve::Default)
{
    return ResponseCurve::convertdBtoLinear(dB, mode);
}

} // namespace

TEST(ResponseCurve, FaderLawPositionsToDecibels)
{
    const std::vector<PositionCase> cases = {{0, -150}, {3, -150}, {4, -78}, {5, -60},
                                             {400, 0},  {460, 5},  {511, 10}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(toDb(c.position), c.dB) << c.position;
}

TEST(ResponseCurve, FaderLawDecibelsToPositions)
{
    const std::vector<PositionCase> cases = {{0, -150},    {0, -200}, {4, -78},  {5, -60}, {400, 0},
                                             {398, -0.1f}, {511, 10}, {531, 12}, {613, 20}};
    for (const auto &c : cases)
        EXPECT_EQ(toPosition(c.dB), c.position) << c.dB;
}

TEST(ResponseCurve, FaderBreakpointsRoundTrip)
{
    // Positions 0 to 3 share -150 dB and could not come back, so the list starts above them.
    for (int position : {5, 30, 70, 190, 260, 320, 400, 460, 511})
        EXPECT_EQ(toPosition(toDb(position)), position);
}

TEST(ResponseCurve, GraphicEqualiserAndAutomixerLaws)
{
    EXPECT_FLOAT_EQ(toDb(0, ResponseCurve::GraphicsEq), -12);
    EXPECT_FLOAT_EQ(toDb(511, ResponseCurve::GraphicsEq), 12);
    EXPECT_EQ(toPosition(-12, ResponseCurve::GraphicsEq), 0);
    EXPECT_EQ(toPosition(12, ResponseCurve::GraphicsEq), 511);
    // 24 dB spread over 511 positions put 0 dB at 255.5, which is cut to 255, and 6 dB at 383.25.
    EXPECT_EQ(toPosition(0, ResponseCurve::GraphicsEq), 255);
    EXPECT_EQ(toPosition(6, ResponseCurve::GraphicsEq), 383);
    EXPECT_EQ(toPosition(40, ResponseCurve::GraphicsEq), 511);
    EXPECT_EQ(toPosition(-40, ResponseCurve::GraphicsEq), 0);

    const std::vector<PositionCase> amm = {{0, -100}, {255, -40}, {256, -40}, {510, 20}, {511, 20}};
    for (const auto &c : amm)
        EXPECT_FLOAT_EQ(toDb(c.position, ResponseCurve::AmmWeight), c.dB) << c.position;
    // 255 positions cover the 60 dB from -40 up, so 0 dB is 255 + 40 / 60 * 255 = 425.
    EXPECT_EQ(toPosition(0, ResponseCurve::AmmWeight), 425);
    EXPECT_EQ(toPosition(-100, ResponseCurve::AmmWeight), 0);
    EXPECT_EQ(toPosition(-300, ResponseCurve::AmmWeight), 0);
}

TEST(ResponseCurve, InvokablesClampAndUnknownModesActAsDefault)
{
    auto *curve = qobject_cast<ResponseCurve *>(ResponseCurve::singletonProvider(nullptr, nullptr));
    ASSERT_NE(curve, nullptr);
    // Must be clamped before narrowing: as a uint16_t, -5 would become 65531 and read as the top.
    EXPECT_FLOAT_EQ(curve->linearTodBConversion(-5, ResponseCurve::Default), -150);
    EXPECT_FLOAT_EQ(curve->linearTodBConversion(600, ResponseCurve::Default), 10);
    EXPECT_FLOAT_EQ(curve->linearTodBConversion(400, ResponseCurve::ConversionMode(3)), 0);
    EXPECT_EQ(curve->dBtoLinearConversion(0, ResponseCurve::ConversionMode(3)), 400);
    delete curve;
}

TEST(ResponseCurve, NanAndHugeDecibelsStayInsideTheSixteenBitRange)
{
    // NaN fails ordered comparisons, so a clamp may let it through, and casting it or an oversized
    // float to uint16_t is undefined.
    EXPECT_EQ(toPosition(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(toPosition(1e30f), 65535);
    EXPECT_EQ(toPosition(-1e30f), 0);
    EXPECT_EQ(toPosition(std::numeric_limits<float>::infinity(), ResponseCurve::GraphicsEq), 511);
}
