/*
 * Passes the stereo-thicken settings between the user interface and the model effect without
 * keeping a copy. Reads and writes go straight to the model, and its change signals are re-emitted
 * as this object's own.
 */
#include "ui/channels/effects/StereoThickenFx.h"

#include "model/effects/IStereoThickenFx.h"

namespace UserInterface {

StereoThickenFx::StereoThickenFx(OrvennaCore::IStereoThickenFx *fx, QObject *parent)
    : AbstractFx(parent), m_fx(fx)
{
    // Signal-to-signal connections: the model's emission triggers this object's signal with no
    // slot between them.
    connect(fx, &OrvennaCore::IStereoThickenFx::highPassFrequencyChanged, this,
            &StereoThickenFx::highPassFrequencyChanged);
    connect(fx, &OrvennaCore::IStereoThickenFx::lowPassFrequencyChanged, this,
            &StereoThickenFx::lowPassFrequencyChanged);
    connect(fx, &OrvennaCore::IStereoThickenFx::dryWetMixChanged, this, &StereoThickenFx::dryWetMixChanged);
}

int StereoThickenFx::highPassFrequency() const
{
    return m_fx->highPassFrequency();
}

void StereoThickenFx::setHighPassFrequency(int value)
{
    // Nothing is emitted here; listeners hear of the new value only when the model reports it.
    m_fx->setHighPassFrequency(value);
}

int StereoThickenFx::lowPassFrequency() const
{
    return m_fx->lowPassFrequency();
}

void StereoThickenFx::setLowPassFrequency(int value)
{
    m_fx->setLowPassFrequency(value);
}

float StereoThickenFx::dryWetMix() const
{
    return m_fx->dryWetMix();
}

void StereoThickenFx::setDryWetMix(float value)
{
    m_fx->setDryWetMix(value);
}

void StereoThickenFx::reset()
{
    m_fx->reset();
}

} // namespace UserInterface
