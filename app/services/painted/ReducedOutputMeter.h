/*
 * Extends QuickMeter with a second meter and a gain, and overrides its two position functions so
 * that both enter the computed position.
 */
#pragma once

#include "app/services/painted/QuickMeter.h"

namespace UserInterface {

// The input value raised by the make-up gain and lowered by the gain reduction.
class ReducedOutputMeter : public QuickMeter
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::IMeter *reductionModel READ reductionModel WRITE setReductionModel NOTIFY
                   reductionModelChanged)
    Q_PROPERTY(float makeUpGain READ makeUpGain WRITE setMakeUpGain NOTIFY makeUpGainChanged)
public:
    using QuickMeter::QuickMeter;

    IMeter *reductionModel() const { return m_reductionModel; }
    float makeUpGain() const { return m_makeUpGain; }
    void setReductionModel(IMeter *model);
    void setMakeUpGain(float makeUpGain);

signals:
    void reductionModelChanged();
    void makeUpGainChanged();

protected:
    float horizontalPosition(float value) const override;
    float verticalPosition(float value) const override;

private:
    float reducedSteps(float value) const;

    // Reads as null once the model is destroyed; the position functions then return 0 instead of
    // reaching a dead object.
    QPointer<IMeter> m_reductionModel;
    float m_makeUpGain = 0.0f;
};

} // namespace UserInterface
