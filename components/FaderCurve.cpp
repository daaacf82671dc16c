/*
 * Converts a gain in dB to a fader position on a scale of 0 to 511, by a piecewise linear default
 * curve or by one of two straight lines limited to that range.
 */
#include "FaderCurve.h"

namespace Tervane {

namespace {

constexpr float graphicEqualiserStepsPerDb = 511.0f / 24.0f;
constexpr float ammWeightStepsPerDb = 511.0f / 120.0f;

float limited(float position)
{
    if (position >= 0.0f && position <= 511.0f)
        return position;
    // NaN fails both comparisons above and ends as 0 here.
    return position > 511.0f ? 511.0f : 0.0f;
}

// The segments meet at their joints: 5 dB gives 460, and the formula above it starts from 460 too.
// 10 dB gives 511, and higher gains go beyond that.
float defaultPosition(float d)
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

} // namespace

float FaderCurve::reverseConversionForType(float dB, int type)
{
    switch (type) {
    case DefaultCurve:
        return defaultPosition(dB);
    case GraphicEqualiserCurve:
        // 12 dB lands on 511, 0 dB on 255.5 and -12 dB on 0.
        return limited(511.0f - (12.0f - dB) * graphicEqualiserStepsPerDb);
    case AmmWeightCurve:
        return limited(511.0f - (20.0f - dB) * ammWeightStepsPerDb);
    default:
        return 0.0f;
    }
}

} // namespace Tervane
