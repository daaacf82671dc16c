/*
 * Declares the property front of a stereo-thicken effect: two integer filter frequencies and a
 * float mix, each with its own change signal. The values themselves live in the model effect
 * behind the pointer, so there is no second copy to keep in step.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
class IStereoThickenFx;
}

namespace UserInterface {

// The parameters of the stereo-thicken programme.
class StereoThickenFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(int highPassFrequency READ highPassFrequency WRITE setHighPassFrequency NOTIFY
                   highPassFrequencyChanged)
    Q_PROPERTY(
        int lowPassFrequency READ lowPassFrequency WRITE setLowPassFrequency NOTIFY lowPassFrequencyChanged)
    Q_PROPERTY(float dryWetMix READ dryWetMix WRITE setDryWetMix NOTIFY dryWetMixChanged)

public:
    StereoThickenFx(OrvennaCore::IStereoThickenFx *fx, QObject *parent);

    int highPassFrequency() const;
    void setHighPassFrequency(int value);
    int lowPassFrequency() const;
    void setLowPassFrequency(int value);
    float dryWetMix() const;
    void setDryWetMix(float value);

    // Q_INVOKABLE makes the call available to QML, while the override lets it be reached through
    // an AbstractFx pointer.
    Q_INVOKABLE void reset() override;

signals:
    void highPassFrequencyChanged();
    void lowPassFrequencyChanged();
    void dryWetMixChanged();

private:
    OrvennaCore::IStereoThickenFx *const m_fx;
};

} // namespace UserInterface
