/*
 * Runs each flanger setter through FxParameter::store, which clamps the input, compares it with
 * the atomic and reports whether to emit the change signal. The getters are plain atomic loads.
 * reset() and copyFrom() go through the same setters, so clamping and signals apply there too.
 * They differ in m_forceNotify: reset() raises it so that unchanged values are announced as well,
 * while copyFrom() leaves it as it is.
 */
#include "model/effects/FlangerFx.h"

#include "model/effects/FxParameter.h"
#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::FlangerFx;
using FxParameter::store;

FlangerFx::FlangerFx(QObject *parent) : IFlangerFx(parent) {}

float FlangerFx::delay() const
{
    return m_delay.load();
}

void FlangerFx::setDelay(float seconds)
{
    float old, stored;
    // store fills old and stored before either return, and writes the atomic before the signal
    // goes out, so a slot that calls delay() sees the new value. From 0.0001, setDelay(0.05f)
    // stores 0.02 and emits (0.0001, 0.02); the same call again emits nothing.
    if (store<Limits::Delay>(m_delay, seconds, m_forceNotify.load(), old, stored))
        emit delayChanged(old, stored);
}

float FlangerFx::feedback() const
{
    return m_feedback.load();
}

void FlangerFx::setFeedback(float feedback)
{
    float old, stored;
    if (store<Limits::Feedback>(m_feedback, feedback, m_forceNotify.load(), old, stored))
        emit feedbackChanged(old, stored);
}

float FlangerFx::modulationRate() const
{
    return m_modulationRate.load();
}

void FlangerFx::setModulationRate(float hertz)
{
    float old, stored;
    if (store<Limits::ModulationRate>(m_modulationRate, hertz, m_forceNotify.load(), old, stored))
        emit modulationRateChanged(old, stored);
}

float FlangerFx::modulationDepth() const
{
    return m_modulationDepth.load();
}

void FlangerFx::setModulationDepth(float depth)
{
    float old, stored;
    if (store<Limits::ModulationDepth>(m_modulationDepth, depth, m_forceNotify.load(), old, stored))
        emit modulationDepthChanged(old, stored);
}

float FlangerFx::dryWetMix() const
{
    return m_dryWetMix.load();
}

void FlangerFx::setDryWetMix(float mix)
{
    float old, stored;
    if (store<Limits::DryWetMix>(m_dryWetMix, mix, m_forceNotify.load(), old, stored))
        emit dryWetMixChanged(old, stored);
}

void FlangerFx::reset()
{
    // The programme comes from the parent effect's type() at this moment, so a change of programme
    // must be complete before reset() is called.
    const EffectDefaultRecord defaults =
        EffectDefaultRecord::defaultsForType(FxParameter::effectTypeOf(this));
    // Stays raised across all five setters and is lowered after the last; left raised, it would
    // make every later set emit, changed or not.
    m_forceNotify.store(true);
    setDelay(defaults.floatAt(1));
    setFeedback(defaults.floatAt(2));
    setModulationRate(defaults.floatAt(3));
    setModulationDepth(defaults.floatAt(4));
    setDryWetMix(defaults.floatAt(5));
    m_forceNotify.store(false);
}

void FlangerFx::copyFrom(const IFlangerFx *other)
{
    // A null source leaves the set untouched, and copying from itself would change nothing.
    if (!other || other == this)
        return;
    setDelay(other->delay());
    setFeedback(other->feedback());
    setModulationDepth(other->modulationDepth());
    setModulationRate(other->modulationRate());
    setDryWetMix(other->dryWetMix());
}

} // namespace OrvennaCore
