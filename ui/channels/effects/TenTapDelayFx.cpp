/*
 * Connects the ten-tap delay's properties to the model effect. A write travels from the property
 * setter to the model, and the news comes back through the model's signal, which is relayed to
 * bindings that then read the value again. Since no value is cached, changes made elsewhere in the
 * model take the same way back to the screen.
 */
#include "ui/channels/effects/TenTapDelayFx.h"

#include "model/effects/ITenTapDelayFx.h"

namespace UserInterface {

// The effect must not be null and must outlive the use of this object, because the accessors
// dereference the pointer without a check.
TenTapDelayFx::TenTapDelayFx(OrvennaCore::ITenTapDelayFx *fx, QObject *parent) : AbstractFx(parent), m_fx(fx)
{
    // Each property needs its relay here; without it the getter would still work, but bindings
    // would not learn of changes in the model.
    connect(fx, &OrvennaCore::ITenTapDelayFx::dryWetMixChanged, this, &TenTapDelayFx::dryWetMixChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::delayChanged, this, &TenTapDelayFx::delayChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::echoesChanged, this, &TenTapDelayFx::echoesChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::rampChanged, this, &TenTapDelayFx::rampChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::spreadChanged, this, &TenTapDelayFx::spreadChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::highPassFrequencyChanged, this,
            &TenTapDelayFx::highPassFrequencyChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::lowPassFrequencyChanged, this,
            &TenTapDelayFx::lowPassFrequencyChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::globalTapTempoEnabledChanged, this,
            &TenTapDelayFx::globalTapTempoEnabledChanged);
    connect(fx, &OrvennaCore::ITenTapDelayFx::globalTapTempoChanged, this,
            &TenTapDelayFx::globalTapTempoChanged);
}

float TenTapDelayFx::dryWetMix() const
{
    return m_fx->dryWetMix();
}

void TenTapDelayFx::setDryWetMix(float value)
{
    m_fx->setDryWetMix(value);
}

float TenTapDelayFx::delay() const
{
    return m_fx->delay();
}

void TenTapDelayFx::setDelay(float value)
{
    m_fx->setDelay(value);
}

int TenTapDelayFx::echoes() const
{
    return m_fx->echoes();
}

void TenTapDelayFx::setEchoes(int value)
{
    m_fx->setEchoes(value);
}

float TenTapDelayFx::ramp() const
{
    return m_fx->ramp();
}

void TenTapDelayFx::setRamp(float value)
{
    m_fx->setRamp(value);
}

float TenTapDelayFx::spread() const
{
    return m_fx->spread();
}

void TenTapDelayFx::setSpread(float value)
{
    m_fx->setSpread(value);
}

int TenTapDelayFx::highPassFrequency() const
{
    return m_fx->highPassFrequency();
}

void TenTapDelayFx::setHighPassFrequency(int value)
{
    m_fx->setHighPassFrequency(value);
}

int TenTapDelayFx::lowPassFrequency() const
{
    return m_fx->lowPassFrequency();
}

void TenTapDelayFx::setLowPassFrequency(int value)
{
    m_fx->setLowPassFrequency(value);
}

bool TenTapDelayFx::globalTapTempoEnabled() const
{
    return m_fx->globalTapTempoEnabled();
}

// Only forwards the switch. Should the model alter the delay as a result, that reaches the user
// interface through delayChanged, not through this call.
void TenTapDelayFx::setGlobalTapTempoEnabled(bool value)
{
    m_fx->setGlobalTapTempoEnabled(value);
}

int TenTapDelayFx::globalTapTempo() const
{
    return m_fx->globalTapTempo();
}

void TenTapDelayFx::setGlobalTapTempo(int value)
{
    m_fx->setGlobalTapTempo(value);
}

// Restored values are not announced here; the relayed model signals report whatever the reset
// changes.
void TenTapDelayFx::reset()
{
    m_fx->reset();
}

} // namespace UserInterface
