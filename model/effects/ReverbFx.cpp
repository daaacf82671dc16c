/*
 * Keeps the reverb's parameters and announces their changes. A setter hands the new value to store
 * together with its Limits type and the m_forceNotify flag, and emits its signal when store
 * returns true; the getters just load the atomic. reset and copyFrom go through these same
 * setters, so bulk changes meet the same limits and signals as single edits.
 */
#include "model/effects/ReverbFx.h"

#include "model/effects/FxParameter.h"
#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::ReverbFx;
using FxParameter::store;

ReverbFx::ReverbFx(QObject *parent) : IReverbFx(parent) {}

float ReverbFx::dryWetMix() const
{
    return m_dryWetMix.load();
}

void ReverbFx::setDryWetMix(float mix)
{
    float old, stored;
    // old and stored go in uninitialised and are used only when store returns true. The signal
    // carries stored rather than mix, so listeners get the value store reports and not the raw
    // request.
    if (store<Limits::DryWetMix>(m_dryWetMix, mix, m_forceNotify.load(), old, stored))
        emit dryWetMixChanged(old, stored);
}

float ReverbFx::decay() const
{
    return m_decay.load();
}

void ReverbFx::setDecay(float seconds)
{
    float old, stored;
    if (store<Limits::Decay>(m_decay, seconds, m_forceNotify.load(), old, stored))
        emit decayChanged(old, stored);
}

float ReverbFx::preDelay() const
{
    return m_preDelay.load();
}

void ReverbFx::setPreDelay(float seconds)
{
    float old, stored;
    if (store<Limits::PreDelay>(m_preDelay, seconds, m_forceNotify.load(), old, stored))
        emit preDelayChanged(old, stored);
}

int ReverbFx::highPassFrequency() const
{
    return m_highPassFrequency.load();
}

void ReverbFx::setHighPassFrequency(int hertz)
{
    int old, stored;
    if (store<Limits::Frequency>(m_highPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit highPassFrequencyChanged(old, stored);
}

int ReverbFx::lowPassFrequency() const
{
    return m_lowPassFrequency.load();
}

void ReverbFx::setLowPassFrequency(int hertz)
{
    int old, stored;
    // Uses the same Limits::Frequency as the high-pass setter; neither setter looks at the other's
    // cutoff.
    if (store<Limits::Frequency>(m_lowPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit lowPassFrequencyChanged(old, stored);
}

float ReverbFx::modulationRate() const
{
    return m_modulationRate.load();
}

void ReverbFx::setModulationRate(float hertz)
{
    float old, stored;
    if (store<Limits::ModulationRate>(m_modulationRate, hertz, m_forceNotify.load(), old, stored))
        emit modulationRateChanged(old, stored);
}

float ReverbFx::modulationDepth() const
{
    return m_modulationDepth.load();
}

void ReverbFx::setModulationDepth(float depth)
{
    float old, stored;
    if (store<Limits::ModulationDepth>(m_modulationDepth, depth, m_forceNotify.load(), old, stored))
        emit modulationDepthChanged(old, stored);
}

float ReverbFx::earlyReflections() const
{
    return m_earlyReflections.load();
}

void ReverbFx::setEarlyReflections(float decibels)
{
    float old, stored;
    if (store<Limits::EarlyReflections>(m_earlyReflections, decibels, m_forceNotify.load(), old, stored))
        emit earlyReflectionsChanged(old, stored);
}

float ReverbFx::damping() const
{
    return m_damping.load();
}

void ReverbFx::setDamping(float hertz)
{
    float old, stored;
    if (store<Limits::Damping>(m_damping, hertz, m_forceNotify.load(), old, stored))
        emit dampingChanged(old, stored);
}

void ReverbFx::reset()
{
    const EffectDefaultRecord defaults =
        EffectDefaultRecord::defaultsForType(FxParameter::effectTypeOf(this));
    // Raised before the first setter and dropped after the last, because each setter loads the
    // flag on its own call. Being a member, it also applies to a setter that a directly connected
    // slot calls during the reset.
    m_forceNotify.store(true);
    // The indexes follow the record's layout, not the member order: early reflections are field 1,
    // the dry/wet mix field 7.
    setEarlyReflections(defaults.floatAt(1));
    setPreDelay(defaults.floatAt(2));
    setHighPassFrequency(defaults.intAt(3));
    setLowPassFrequency(defaults.intAt(4));
    setDamping(defaults.floatAt(5));
    setDecay(defaults.floatAt(6));
    setDryWetMix(defaults.floatAt(7));
    // The two modulation values do not come from the record; a reset puts them to 0.
    setModulationRate(0.0f);
    setModulationDepth(0.0f);
    m_forceNotify.store(false);
}

void ReverbFx::copyFrom(const IReverbFx *other)
{
    if (!other || other == this)
        return;
    // Values are read from other one at a time, so an edit made to it meanwhile can show up in
    // only part of the copy.
    setDryWetMix(other->dryWetMix());
    setDecay(other->decay());
    setPreDelay(other->preDelay());
    setHighPassFrequency(other->highPassFrequency());
    setLowPassFrequency(other->lowPassFrequency());
    setModulationRate(other->modulationRate());
    setModulationDepth(other->modulationDepth());
    setEarlyReflections(other->earlyReflections());
    setDamping(other->damping());
}

} // namespace OrvennaCore
