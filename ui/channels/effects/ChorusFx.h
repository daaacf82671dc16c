/*
 * Exposes one core chorus object to QML as bindable properties. Reads and writes go through to the
 * core, and the notify signals repeat the core's own, so a binding reads the value again from the
 * core after each change.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
class IChorusFx;
}

namespace UserInterface {

// The parameters of the chorus programmes. The core keeps one modulation rate and depth for both
// sides, so only the left ones are shown.
class ChorusFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(float dryWetMix READ dryWetMix WRITE setDryWetMix NOTIFY dryWetMixChanged)
    Q_PROPERTY(float leftDelay READ leftDelay WRITE setLeftDelay NOTIFY leftDelayChanged)
    Q_PROPERTY(float rightDelay READ rightDelay WRITE setRightDelay NOTIFY rightDelayChanged)
    Q_PROPERTY(float feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged)
    Q_PROPERTY(float leftModulationRate READ leftModulationRate WRITE setLeftModulationRate NOTIFY
                   leftModulationRateChanged)
    Q_PROPERTY(float leftModulationDepth READ leftModulationDepth WRITE setLeftModulationDepth NOTIFY
                   leftModulationDepthChanged)
    Q_PROPERTY(
        float modulationShape READ modulationShape WRITE setModulationShape NOTIFY modulationShapeChanged)
    Q_PROPERTY(float width READ width WRITE setWidth NOTIFY widthChanged)

public:
    ChorusFx(OrvennaCore::IChorusFx *fx, QObject *parent);

    float dryWetMix() const;
    void setDryWetMix(float value);
    float leftDelay() const;
    void setLeftDelay(float value);
    float rightDelay() const;
    void setRightDelay(float value);
    float feedback() const;
    void setFeedback(float value);
    // The names say left, but the value applies to both sides, so a separate right-hand control
    // would need support in the core first.
    float leftModulationRate() const;
    void setLeftModulationRate(float value);
    float leftModulationDepth() const;
    void setLeftModulationDepth(float value);
    float modulationShape() const;
    void setModulationShape(float value);
    float width() const;
    void setWidth(float value);

    Q_INVOKABLE void reset() override;

signals:
    // These carry no value: a listener calls the matching getter, which asks the core. They are
    // emitted by forwarding from the core and not by the setters above.
    void dryWetMixChanged();
    void leftDelayChanged();
    void rightDelayChanged();
    void feedbackChanged();
    void leftModulationRateChanged();
    void leftModulationDepthChanged();
    void modulationShapeChanged();
    void widthChanged();

private:
    // Not owned, and fixed for the wrapper's life: showing another core chorus takes a new
    // ChorusFx.
    OrvennaCore::IChorusFx *const m_fx;
};

} // namespace UserInterface
