/*
 * Declares the flanger's five float properties over one core object. Reads and writes use the
 * core's own numbers, so a control bound to them must work in those units.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
class IFlangerFx;
}

namespace UserInterface {

// The parameters of the flanger programme.
class FlangerFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(float delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(float feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged)
    Q_PROPERTY(float modulationRate READ modulationRate WRITE setModulationRate NOTIFY modulationRateChanged)
    Q_PROPERTY(
        float modulationDepth READ modulationDepth WRITE setModulationDepth NOTIFY modulationDepthChanged)
    Q_PROPERTY(float dryWetMix READ dryWetMix WRITE setDryWetMix NOTIFY dryWetMixChanged)

public:
    // `fx` is used at once for the connections and later by each accessor, so it must not be null.
    FlangerFx(OrvennaCore::IFlangerFx *fx, QObject *parent);

    float delay() const;
    void setDelay(float value);
    float feedback() const;
    void setFeedback(float value);
    float modulationRate() const;
    void setModulationRate(float value);
    float modulationDepth() const;
    void setModulationDepth(float value);
    float dryWetMix() const;
    void setDryWetMix(float value);

    // Lets the flanger be reset through an AbstractFx pointer as well as from QML.
    Q_INVOKABLE void reset() override;

signals:
    void delayChanged();
    void feedbackChanged();
    void modulationRateChanged();
    void modulationDepthChanged();
    void dryWetMixChanged();

private:
    // Borrowed and fixed at construction; it must stay alive while the properties are in use.
    OrvennaCore::IFlangerFx *const m_fx;
};

} // namespace UserInterface
