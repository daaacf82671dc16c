/*
 * Clamps the input, then maps it linearly; the curve type is not consulted.
 */
#include "model/meters/MeterResponseCurve.h"

#include <cmath>

namespace Common {

MeterResponseCurve::MeterResponseCurve(QObject *parent) : IResponseCurve(parent) {}

float MeterResponseCurve::conversion(float value)
{
    float c = value > 255.0f ? 255.0f : value;
    // The negated test also sends NaN to 135, hence -60 dB.
    if (!(c > 135.0f))
        c = 135.0f;
    return float(double(255.0f - c) * -0.5);
}

float MeterResponseCurve::reverseConversion(float value)
{
    float c = value > 0.0f ? 0.0f : value;
    if (!(c > -60.0f))
        c = -60.0f;
    // For example, -30 dB gives 255 - 60 = 195.
    return float(255.0 - 2.0 * std::fabs(double(c)));
}

} // namespace Common
