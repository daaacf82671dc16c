/*
 * Applies the object's current curve type to the static FaderTable functions, so an instance adds
 * only the selected type and its change signal.
 */
#include "model/meters/FaderResponseCurve.h"

#include "model/meters/FaderTable.h"

#include <cmath>

namespace Common {

FaderResponseCurve::FaderResponseCurve(QObject *parent) : IResponseCurve(parent) {}

float FaderResponseCurve::calculateOffset(float value, float offset)
{
    // Rounding to a whole step first keeps conversion errors from adding up: on the default curve
    // 0 dB is position 400, and offset 1 gives 401, about 0.08 dB.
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
    // Created once on first use and shared, so a setType here reaches every user of it.
    static FaderResponseCurve instance;
    return &instance;
}

float FaderResponseCurve::conversionForType(float position, int type)
{
    return FaderTable::conversionForType(position, type);
}

float FaderResponseCurve::reverseConversionForType(float dB, int type)
{
    return FaderTable::reverseConversionForType(dB, type);
}

} // namespace Common
