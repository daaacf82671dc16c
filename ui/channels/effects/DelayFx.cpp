/*
 * Passes the delay parameters between the UI properties and a core effect object without caching
 * or converting values. Setters write to the core and emit nothing; the constructor's connections
 * repeat the core's change signals, which is how bindings are refreshed whoever made the change.
 * Only the unit needs a cast, between two enums that must agree in their numbers.
 */
#include "ui/channels/effects/DelayFx.h"

#include "model/effects/IDelayFx.h"

namespace UserInterface {

// Follows the core object from construction on, so it must not be null, and it must live as long
// as this wrapper is used.
DelayFx::DelayFx(OrvennaCore::IDelayFx *fx, QObject *parent) : AbstractFx(parent), m_fx(fx)
{
    connect(fx, &OrvennaCore::IDelayFx::highPassFrequencyChanged, this, &DelayFx::highPassFrequencyChanged);
    connect(fx, &OrvennaCore::IDelayFx::lowPassFrequencyChanged, this, &DelayFx::lowPassFrequencyChanged);
    connect(fx, &OrvennaCore::IDelayFx::dryWetMixChanged, this, &DelayFx::dryWetMixChanged);
    connect(fx, &OrvennaCore::IDelayFx::delayChanged, this, &DelayFx::delayChanged);
    connect(fx, &OrvennaCore::IDelayFx::feedbackChanged, this, &DelayFx::feedbackChanged);
    connect(fx, &OrvennaCore::IDelayFx::modulationRateChanged, this, &DelayFx::modulationRateChanged);
    connect(fx, &OrvennaCore::IDelayFx::modulationDepthChanged, this, &DelayFx::modulationDepthChanged);
    connect(fx, &OrvennaCore::IDelayFx::unitChanged, this, &DelayFx::unitChanged);
    connect(fx, &OrvennaCore::IDelayFx::globalTapTempoEnabledChanged, this,
            &DelayFx::globalTapTempoEnabledChanged);
    connect(fx, &OrvennaCore::IDelayFx::globalTapTempoChanged, this, &DelayFx::globalTapTempoChanged);
}

int DelayFx::highPassFrequency() const
{
    return m_fx->highPassFrequency();
}

void DelayFx::setHighPassFrequency(int value)
{
    m_fx->setHighPassFrequency(value);
}

int DelayFx::lowPassFrequency() const
{
    return m_fx->lowPassFrequency();
}

void DelayFx::setLowPassFrequency(int value)
{
    m_fx->setLowPassFrequency(value);
}

float DelayFx::dryWetMix() const
{
    return m_fx->dryWetMix();
}

void DelayFx::setDryWetMix(float value)
{
    m_fx->setDryWetMix(value);
}

float DelayFx::delay() const
{
    return m_fx->delay();
}

void DelayFx::setDelay(float value)
{
    m_fx->setDelay(value);
}

float DelayFx::feedback() const
{
    return m_fx->feedback();
}

void DelayFx::setFeedback(float value)
{
    m_fx->setFeedback(value);
}

float DelayFx::modulationRate() const
{
    return m_fx->modulationRate();
}

void DelayFx::setModulationRate(float value)
{
    m_fx->setModulationRate(value);
}

float DelayFx::modulationDepth() const
{
    return m_fx->modulationDepth();
}

void DelayFx::setModulationDepth(float value)
{
    m_fx->setModulationDepth(value);
}

// Casts by number, with no range check: a core value of 1 becomes Unit_BPM. A unit added to the
// core needs its twin in DelayUnit, or callers receive a value without a name.
DelayFx::DelayUnit DelayFx::unit() const
{
    return static_cast<DelayUnit>(m_fx->unit());
}

// Hands on the unit alone; the delay value is not rescaled here.
void DelayFx::setUnit(DelayUnit value)
{
    m_fx->setUnit(static_cast<OrvennaCore::DelayUnit>(value));
}

bool DelayFx::globalTapTempoEnabled() const
{
    return m_fx->globalTapTempoEnabled();
}

void DelayFx::setGlobalTapTempoEnabled(bool value)
{
    m_fx->setGlobalTapTempoEnabled(value);
}

// Read from the core whether or not following the tap tempo is enabled.
int DelayFx::globalTapTempo() const
{
    return m_fx->globalTapTempo();
}

void DelayFx::setGlobalTapTempo(int value)
{
    m_fx->setGlobalTapTempo(value);
}

void DelayFx::reset()
{
    m_fx->reset();
}

} // namespace UserInterface
