#include "app/services/painted/QuickGainReductionMeter.h"

namespace UserInterface {

QuickGainReductionMeter::QuickGainReductionMeter(QQuickItem *parent) : QuickMeter(parent) {}

float QuickGainReductionMeter::horizontalPosition(float value) const
{
    return qBound(0.0f, (255.0f - value) * horizontalScale(), float(width()));
}

float QuickGainReductionMeter::verticalPosition(float value) const
{
    return qBound(0.0f, float(height()) - (255.0f - value) * verticalScale(), float(height()));
}

void QuickGainReductionMeter::updateScales()
{
    setScales(float(height()) / 36.0f, float(width()) / 36.0f);
}

// A processor that meters nothing reads 0: the meter stays dark rather than show full reduction.
int QuickGainReductionMeter::minimumMeterValue() const
{
    return 1;
}

} // namespace UserInterface
