/*
 * Connects the reverb's QML properties to the core object. An Effect holds a single object of this
 * kind, although there are twenty reverb programmes. Values pass through unchanged and uncached,
 * the two filter frequencies as whole numbers and the rest as floats. The core's signals,
 * forwarded by the constructor, are what tells QML to read again.
 */
#include "ui/channels/effects/ReverbFx.h"

#include "model/effects/IReverbFx.h"

namespace UserInterface {

ReverbFx::ReverbFx(OrvennaCore::IReverbFx *fx, QObject *parent) : AbstractFx(parent), m_fx(fx)
{
    // The connections end by themselves when either object is destroyed, so no destructor has to
    // undo them.
    connect(fx, &OrvennaCore::IReverbFx::dryWetMixChanged, this, &ReverbFx::dryWetMixChanged);
    connect(fx, &OrvennaCore::IReverbFx::decayChanged, this, &ReverbFx::decayChanged);
    connect(fx, &OrvennaCore::IReverbFx::preDelayChanged, this, &ReverbFx::preDelayChanged);
    connect(fx, &OrvennaCore::IReverbFx::highPassFrequencyChanged, this, &ReverbFx::highPassFrequencyChanged);
    connect(fx, &OrvennaCore::IReverbFx::lowPassFrequencyChanged, this, &ReverbFx::lowPassFrequencyChanged);
    connect(fx, &OrvennaCore::IReverbFx::modulationRateChanged, this, &ReverbFx::modulationRateChanged);
    connect(fx, &OrvennaCore::IReverbFx::modulationDepthChanged, this, &ReverbFx::modulationDepthChanged);
    connect(fx, &OrvennaCore::IReverbFx::earlyReflectionsChanged, this, &ReverbFx::earlyReflectionsChanged);
    connect(fx, &OrvennaCore::IReverbFx::dampingChanged, this, &ReverbFx::dampingChanged);
}

float ReverbFx::dryWetMix() const
{
    return m_fx->dryWetMix();
}

void ReverbFx::setDryWetMix(float value)
{
    m_fx->setDryWetMix(value);
}

float ReverbFx::decay() const
{
    return m_fx->decay();
}

void ReverbFx::setDecay(float value)
{
    m_fx->setDecay(value);
}

float ReverbFx::preDelay() const
{
    return m_fx->preDelay();
}

void ReverbFx::setPreDelay(float value)
{
    m_fx->setPreDelay(value);
}

int ReverbFx::highPassFrequency() const
{
    // An int, like the low-pass frequency, where the other parameters are floats.
    return m_fx->highPassFrequency();
}

void ReverbFx::setHighPassFrequency(int value)
{
    // A C++ caller's fraction is lost before this point: 120.7 arrives as 120.
    m_fx->setHighPassFrequency(value);
}

int ReverbFx::lowPassFrequency() const
{
    return m_fx->lowPassFrequency();
}

void ReverbFx::setLowPassFrequency(int value)
{
    // Set on its own: this method does not compare it with the high-pass frequency.
    m_fx->setLowPassFrequency(value);
}

float ReverbFx::modulationRate() const
{
    return m_fx->modulationRate();
}

void ReverbFx::setModulationRate(float value)
{
    m_fx->setModulationRate(value);
}

float ReverbFx::modulationDepth() const
{
    return m_fx->modulationDepth();
}

void ReverbFx::setModulationDepth(float value)
{
    m_fx->setModulationDepth(value);
}

float ReverbFx::earlyReflections() const
{
    return m_fx->earlyReflections();
}

void ReverbFx::setEarlyReflections(float value)
{
    m_fx->setEarlyReflections(value);
}

float ReverbFx::damping() const
{
    return m_fx->damping();
}

void ReverbFx::setDamping(float value)
{
    // As with the other setters, nothing is emitted here; dampingChanged follows from the core's
    // signal.
    m_fx->setDamping(value);
}

void ReverbFx::reset()
{
    // Leaves the choice of defaults to the core, so this class needs no table of values for the
    // programmes.
    m_fx->reset();
}

} // namespace UserInterface
