/*
 * Converts between positions and decibels with three curves: a piecewise linear one for faders and
 * a straight line each for GraphicsEq and AmmWeight. The invokable methods forward to the static
 * ones, which pick the curve by mode. Results towards positions are truncated, not rounded.
 */
#include "elements/ResponseCurve.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float faderTailStep = 1.0f / 18.0f;
constexpr float geqStep = 511.0f / 24.0f;
constexpr float ammStep = 511.0f / 120.0f;
constexpr float silenceDb = -150.0f;

// Truncates toward zero inside the 16-bit range, so that no float-to-integer conversion overflows.
uint16_t truncatedPosition(float value)
{
    if (std::isnan(value) || value <= 0.0f)
        return 0;
    if (value >= 65535.0f)
        return 65535;
    return uint16_t(value);
}

} // namespace

quint16 ResponseCurve::dBtoLinearConversion(float dB, ConversionMode mode) const
{
    return convertdBtoLinear(dB, mode);
}

float ResponseCurve::linearTodBConversion(int position, ConversionMode mode) const
{
    // Clamped before narrowing, since -1 would otherwise wrap to 65535 and read as the top of the
    // scale.
    return convertLinearTodB(uint16_t(std::clamp(position, 0, 511)), mode);
}

uint16_t ResponseCurve::convertdBtoLinear(float dB, int mode)
{
    // NaN fails every comparison, so it is replaced first; -150 dB then gives position 0 on all
    // three curves.
    if (std::isnan(dB))
        dB = silenceDb;
    switch (mode) {
    case GraphicsEq:
        return geqdBtoLinear(dB);
    case AmmWeight:
        return ammdBtoLinear(dB);
    // An unknown mode falls back to the fader curve.
    default:
        return faderdBtoLinear(dB);
    }
}

float ResponseCurve::convertLinearTodB(uint16_t position, int mode)
{
    switch (mode) {
    case GraphicsEq:
        return geqLinearTodB(position);
    case AmmWeight:
        return ammLinearTodB(position);
    default:
        return faderLinearTodB(position);
    }
}

QObject *ResponseCurve::singletonProvider(QQmlEngine *, QJSEngine *)
{
    // The QML engine takes ownership of an object returned by a singleton provider.
    return new ResponseCurve;
}

// Segments meet at the breakpoints, so a breakpoint may belong to the lower one: 400 gives 80 * 5
// / 80 - 5 = 0 dB. Positions below 4 count as silence.
float ResponseCurve::faderLinearTodB(uint16_t position)
{
    const float p = position;
    if (position > 460)
        return (p - 460.0f) * 5.0f / 51.0f + 5.0f;
    if (position > 400)
        return (p - 400.0f) * 5.0f / 60.0f;
    if (position > 320)
        return (p - 320.0f) * 5.0f / 80.0f - 5.0f;
    if (position > 260)
        return (p - 260.0f) * 5.0f / 60.0f - 10.0f;
    if (position > 190)
        return (p - 190.0f) * 10.0f / 70.0f - 20.0f;
    if (position > 70)
        return (p - 70.0f) * 10.0f / 60.0f - 40.0f;
    if (position > 30)
        return (p - 30.0f) * 10.0f / 40.0f - 50.0f;
    if (position > 5)
        return (p - 5.0f) * 10.0f / 25.0f - 60.0f;
    if (position >= 4)
        return std::clamp(p * 18.0f - 150.0f, silenceDb, 10.0f);
    return silenceDb;
}

// Inverts faderLinearTodB() segment by segment: position 430 reads as 2.5 dB, and 2.5 / 5 * 60 +
// 400 is 430 again.
uint16_t ResponseCurve::faderdBtoLinear(float d)
{
    if (d > 5.0f)
        return truncatedPosition((d - 5.0f) / 5.0f * 51.0f + 460.0f);
    if (d > 0.0f)
        return truncatedPosition(d / 5.0f * 60.0f + 400.0f);
    if (d > -5.0f)
        return truncatedPosition((d + 5.0f) / 5.0f * 80.0f + 320.0f);
    if (d > -10.0f)
        return truncatedPosition((d + 10.0f) / 5.0f * 60.0f + 260.0f);
    if (d > -20.0f)
        return truncatedPosition((d + 20.0f) / 10.0f * 70.0f + 190.0f);
    if (d > -40.0f)
        return truncatedPosition((d + 40.0f) / 10.0f * 60.0f + 70.0f);
    if (d > -50.0f)
        return truncatedPosition((d + 50.0f) / 10.0f * 40.0f + 30.0f);
    if (d > -60.0f)
        return truncatedPosition((d + 60.0f) / 10.0f * 25.0f + 5.0f);
    return boundToFaderLimits((d + 150.0f) * faderTailStep);
}

float ResponseCurve::geqLinearTodB(uint16_t position)
{
    return std::clamp((float(position) - 511.0f) / geqStep + 12.0f, -12.0f, 12.0f);
}

uint16_t ResponseCurve::geqdBtoLinear(float dB)
{
    // The range of -12 to 12 dB spans the whole scale; 0 dB gives 255.5, truncated to 255.
    return boundToFaderLimits(511.0f - (12.0f - dB) * geqStep);
}

float ResponseCurve::ammLinearTodB(uint16_t position)
{
    // Rounding to whole decibels hides the truncation of the way there: 0 dB becomes position 425,
    // which reads as about -0.2 and rounds to 0.
    return std::round(std::clamp((float(position) - 511.0f) / ammStep + 20.0f, -100.0f, 20.0f));
}

uint16_t ResponseCurve::ammdBtoLinear(float dB)
{
    return boundToFaderLimits(511.0f - (20.0f - dB) * ammStep);
}

uint16_t ResponseCurve::boundToFaderLimits(float value)
{
    // Written as a negation so that NaN also ends at 0 instead of reaching the cast.
    if (!(value > 0.0f))
        return 0;
    if (value > 511.0f)
        return 511;
    return uint16_t(value);
}
