#pragma once

#include <QObject>

namespace UserInterface {

// The logarithmic axis mapping of frequency and time scales, shared by every view and the EQ graph.
class CartesianLogarithmicProjection : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE float logValueForX(float x, float viewWidth, float maxValue, float minValue) const;
    Q_INVOKABLE float xForLogValue(float value, float viewWidth, float maxValue, float minValue) const;

    // ln(max / min) / width, 0 when either bound is 0.
    static float scale(float width, float maxValue, float minValue);
    static float valueForX(float x, float width, float maxValue, float minValue);
    // Unguarded: a zero scale gives an infinite or NaN x.
    static float xForValue(float value, float width, float maxValue, float minValue);
};

} // namespace UserInterface
