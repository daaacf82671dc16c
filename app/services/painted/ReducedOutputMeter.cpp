/*
 * Turns a meter value into a pixel position after adding twice the make-up gain and subtracting
 * how far the reduction model's value lies below 255.
 */
#include "app/services/painted/ReducedOutputMeter.h"

#include "app/services/painted/AssignChanged.h"

namespace UserInterface {

void ReducedOutputMeter::setReductionModel(IMeter *model)
{
    m_reductionModel = model;
    refreshIfNeeded();
    emit reductionModelChanged();
}

void ReducedOutputMeter::setMakeUpGain(float makeUpGain)
{
    if (!assignChanged(m_makeUpGain, makeUpGain))
        return;
    emit makeUpGainChanged();
}

// Dereferences m_reductionModel, so both callers test it first. Value 200, gain 3 and a reduction
// value of 245 give 6 + 200 - 135 - 10 = 61 steps.
float ReducedOutputMeter::reducedSteps(float value) const
{
    return 2.0f * m_makeUpGain + value - 135.0f - (255.0f - float(m_reductionModel->value()));
}

float ReducedOutputMeter::horizontalPosition(float value) const
{
    if (!m_reductionModel)
        return 0.0f;
    return qBound(0.0f, reducedSteps(value) * horizontalScale(), float(width()));
}

float ReducedOutputMeter::verticalPosition(float value) const
{
    if (!m_reductionModel)
        return 0.0f;
    // y grows downwards, so more steps give a smaller result.
    return qBound(0.0f, float(height()) - reducedSteps(value) * verticalScale(), float(height()));
}

} // namespace UserInterface
