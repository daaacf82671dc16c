/*
 * Offers the conversions to QML through invokable methods and to C++ through static ones, which
 * need no object.
 */
#pragma once

#include <QObject>

#include <cstdint>

class QQmlEngine;
class QJSEngine;

// Conversions between the surface's position scale 0..511 and decibels.
class ResponseCurve : public QObject
{
    Q_OBJECT
public:
    // Default selects the fader curve, as does a value outside this enum passed to the static
    // methods.
    enum ConversionMode
    {
        Default = 0,
        GraphicsEq = 1,
        AmmWeight = 2
    };
    Q_ENUM(ConversionMode)

    Q_INVOKABLE quint16 dBtoLinearConversion(float dB, ResponseCurve::ConversionMode mode) const;
    Q_INVOKABLE float linearTodBConversion(int position, ResponseCurve::ConversionMode mode) const;

    static uint16_t convertdBtoLinear(float dB, int mode);
    static float convertLinearTodB(uint16_t position, int mode);

    static QObject *singletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

private:
    // Private, so that objects come from singletonProvider().
    ResponseCurve() = default;

    // The private helpers each handle one curve and one direction.
    static uint16_t faderdBtoLinear(float dB);
    static float faderLinearTodB(uint16_t position);
    static uint16_t geqdBtoLinear(float dB);
    static float geqLinearTodB(uint16_t position);
    static uint16_t ammdBtoLinear(float dB);
    static float ammLinearTodB(uint16_t position);
    static uint16_t boundToFaderLimits(float value);
};
