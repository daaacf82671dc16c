#pragma once

#include "model/meters/IResponseCurve.h"

namespace Common {

// Meter value 0 .. 255 to dB (255 is 0 dB, one step 0.5 dB, 135 and below -60 dB) and back.
class MeterResponseCurve : public IResponseCurve
{
    Q_OBJECT
public:
    explicit MeterResponseCurve(QObject *parent = nullptr);

    Q_INVOKABLE float conversion(float value) override;
    Q_INVOKABLE float reverseConversion(float value) override;
};

} // namespace Common
