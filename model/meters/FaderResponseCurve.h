#pragma once

#include "model/meters/FaderTable.h"
#include "model/meters/IResponseCurve.h"

namespace Common {

// Fader position 0 .. 511 to dB and back through the fader table, for QML and the model.
class FaderResponseCurve : public IResponseCurve
{
    Q_OBJECT
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
public:
    enum ResponseCurveType
    {
        DefaultCurve = FaderTable::DefaultCurve,
        GraphicEqualiserCurve = FaderTable::GraphicEqualiserCurve,
        AmmWeightCurve = FaderTable::AmmWeightCurve
    };
    Q_ENUM(ResponseCurveType)

    explicit FaderResponseCurve(QObject *parent = nullptr);

    int maximum() const { return 511; }
    int minimum() const { return 0; }

    // The dB value moved by offset fader steps.
    Q_INVOKABLE float calculateOffset(float value, float offset);
    Q_INVOKABLE float conversion(float value) override;
    Q_INVOKABLE float reverseConversion(float value) override;

    static FaderResponseCurve *defaultInstance();
    static float conversionForType(float position, int type);
    static float reverseConversionForType(float dB, int type);
};

} // namespace Common
