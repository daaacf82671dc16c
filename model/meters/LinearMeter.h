#pragma once

#include "model/meters/Meter.h"

namespace OrvennaCore {

// A meter fed on a linear 0 .. 255 range, shown on the meter scale (135 .. 255).
class LinearMeter : public Meter
{
    Q_OBJECT
public:
    using Meter::Meter;

    void setValueAndPeak(uchar value, uchar peak) override;

    static uchar toMeterScale(uchar linear);
};

} // namespace OrvennaCore
