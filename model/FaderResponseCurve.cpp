/*
 * Converts between fader positions 0 to 511 and dB for three curves, chosen by a type number. The
 * instance methods pass their own type() to the two ForType methods, which hold the actual choice.
 * The default curve is piecewise linear and carries on past its ends, while the two linear curves
 * clamp their results.
 */
#include "FaderResponseCurve.h"

#include <cmath>

namespace Common {

namespace {

// Nearest floats to 511 / 24 and 511 / 120: positions per dB of the two linear curves.
constexpr float GraphicEqualiserStepsPerDb = 511.0f / 24.0f;
constexpr float AmmWeightStepsPerDb = 511.0f / 120.0f;

// Each segment starts where the one below ends: 5 gives -60 dB, 30 gives -50, 70 gives -40, 190
// gives -20, 260 gives -10, 320 gives -5, 400 gives 0, 460 gives 5 and 511 gives 10.
float defaultConversion(float p)
{
    if (p > 460.0f)
        return (p - 460.0f) * 5.0f / 51.0f + 5.0f;
    if (p > 400.0f)
        return (p - 400.0f) * 5.0f / 60.0f;
    if (p > 320.0f)
        return (p - 320.0f) * 5.0f / 80.0f - 5.0f;
    if (p > 260.0f)
        return (p - 260.0f) * 5.0f / 60.0f - 10.0f;
    if (p > 190.0f)
        return (p - 190.0f) * 10.0f / 70.0f - 20.0f;
    if (p > 70.0f)
        return (p - 70.0f) * 10.0f / 60.0f - 40.0f;
    if (p > 30.0f)
        return (p - 30.0f) * 10.0f / 40.0f - 50.0f;
    if (p > 5.0f)
        return (p - 5.0f) * 10.0f / 25.0f - 60.0f;
    return p * 18.0f - 150.0f;
}

// Inverse of defaultConversion with the same break points; a change to one segment must be made in
// both or round trips drift.
float defaultReverseConversion(float d)
{
    if (d > 5.0f)
        return (d - 5.0f) / 5.0f * 51.0f + 460.0f;
    if (d > 0.0f)
        return d / 5.0f * 60.0f + 400.0f;
    if (d > -5.0f)
        return (d + 5.0f) / 5.0f * 80.0f + 320.0f;
    if (d > -10.0f)
        return (d + 10.0f) / 5.0f * 60.0f + 260.0f;
    if (d > -20.0f)
        return (d + 20.0f) / 10.0f * 70.0f + 190.0f;
    if (d > -40.0f)
        return (d + 40.0f) / 10.0f * 60.0f + 70.0f;
    if (d > -50.0f)
        return (d + 50.0f) / 10.0f * 40.0f + 30.0f;
    if (d > -60.0f)
        return (d + 60.0f) / 10.0f * 25.0f + 5.0f;
    return (d + 150.0f) / 90.0f * 5.0f;
}

// NaN falls to the lower bound.
float clampPosition(float r)
{
    if (r >= 0.0f && r <= 511.0f)
        return r;
    return r > 511.0f ? 511.0f : 0.0f;
}

} // namespace

FaderResponseCurve::FaderResponseCurve(QObject *parent) : IResponseCurve(parent) {}

// Rounds to a whole position before adding the offset, which counts in positions, not dB. On the
// default curve 0 dB is position 400, so an offset of 60 gives 460 and returns 5 dB.
float FaderResponseCurve::calculateOffset(float value, float offset)
{
    return conversion(std::round(reverseConversion(value)) + offset);
}

float FaderResponseCurve::conversion(float value)
{
    return conversionForType(value, type());
}

float FaderResponseCurve::reverseConversion(float value)
{
    return reverseConversionForType(value, type());
}

FaderResponseCurve *FaderResponseCurve::defaultInstance()
{
    static FaderResponseCurve instance;
    return &instance;
}

float FaderResponseCurve::conversionForType(float position, int type)
{
    switch (type) {
    case DefaultCurve:
        return defaultConversion(position);
    case GraphicEqualiserCurve: {
        const float x = (position - 511.0f) / GraphicEqualiserStepsPerDb + 12.0f;
        // Written as an in-range test so that NaN fails it and ends at the lower bound.
        if (x >= -12.0f && x <= 12.0f)
            return x;
        return x > 12.0f ? 12.0f : -12.0f;
    }
    case AmmWeightCurve: {
        const float x = (position - 511.0f) / AmmWeightStepsPerDb + 20.0f;
        // Whole dB only: position 300 gives about -29.55 and returns -30, which converts back to
        // about 298.1, not 300.
        if (x >= -100.0f && x <= 20.0f)
            return std::round(x);
        return x > 20.0f ? 20.0f : -100.0f;
    }
    default:
        return 0.0f;
    }
}

float FaderResponseCurve::reverseConversionForType(float dB, int type)
{
    switch (type) {
    case DefaultCurve:
        return defaultReverseConversion(dB);
    case GraphicEqualiserCurve:
        return clampPosition(511.0f - (12.0f - dB) * GraphicEqualiserStepsPerDb);
    case AmmWeightCurve:
        return clampPosition(511.0f - (20.0f - dB) * AmmWeightStepsPerDb);
    default:
        return 0.0f;
    }
}

} // namespace Common
