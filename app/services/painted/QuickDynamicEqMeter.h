#pragma once

#include "app/services/painted/QuickGainReductionMeter.h"

namespace UserInterface {

// A gain-reduction meter that counts only the 36 steps below 255 as visible.
class QuickDynamicEqMeter : public QuickGainReductionMeter
{
    Q_OBJECT
public:
    using QuickGainReductionMeter::QuickGainReductionMeter;

protected:
    int minimumMeterValue() const override { return 219; }
};

} // namespace UserInterface
