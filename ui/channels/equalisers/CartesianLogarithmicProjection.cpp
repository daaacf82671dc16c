/*
 * Converts between pixel positions and values on an axis where equal distances mean equal ratios.
 * The invokable members hand over to the static functions, so QML and C++ get the same results.
 */
#include "ui/channels/equalisers/CartesianLogarithmicProjection.h"

#include <cmath>

namespace UserInterface {

float CartesianLogarithmicProjection::logValueForX(float x, float viewWidth, float maxValue,
                                                   float minValue) const
{
    return valueForX(x, viewWidth, maxValue, minValue);
}

float CartesianLogarithmicProjection::xForLogValue(float value, float viewWidth, float maxValue,
                                                   float minValue) const
{
    return xForValue(value, viewWidth, maxValue, minValue);
}

float CartesianLogarithmicProjection::scale(float width, float maxValue, float minValue)
{
    if (maxValue == 0.0f || minValue == 0.0f)
        return 0.0f;
    return std::log(maxValue / minValue) / width;
}

float CartesianLogarithmicProjection::valueForX(float x, float width, float maxValue, float minValue)
{
    return minValue * std::exp(scale(width, maxValue, minValue) * x);
}

// Inverse of valueForX. For 8 to 50000 over 800 pixels the scale is ln(6250) / 800 = 0.010925, so
// 1000 lies at ln(125) / 0.010925, about x = 442.
float CartesianLogarithmicProjection::xForValue(float value, float width, float maxValue, float minValue)
{
    return std::log(value / minValue) / scale(width, maxValue, minValue);
}

} // namespace UserInterface
