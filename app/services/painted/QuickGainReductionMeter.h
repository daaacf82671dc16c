#pragma once

#include "app/services/painted/QuickMeter.h"

namespace UserInterface {

// Shows how far the value lies below 255, over 36 steps, clamped to the item.
class QuickGainReductionMeter : public QuickMeter
{
    Q_OBJECT
public:
    explicit QuickGainReductionMeter(QQuickItem *parent = nullptr);

protected:
    float horizontalPosition(float value) const override;
    float verticalPosition(float value) const override;
    void updateScales() override;
    int minimumMeterValue() const override;
};

} // namespace UserInterface
