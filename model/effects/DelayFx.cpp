/*
 * Stores the parameters of the delay programmes in atomics and emits a signal when one changes.
 * The numeric setters go through store(), which works against the limits type given as template
 * argument and reports the old and the stored value. reset() and copyFrom() use the same public
 * setters, so both follow the same limits and signals. The tap tempo takes another path: it lives
 * in m_tapTempo and reaches the delay time only through updateDelayFromGlobalTapTempo().
 */
#include "model/effects/DelayFx.h"

#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::DelayFx;
using FxParameter::store;

DelayFx::DelayFx(QObject *parent) : IDelayFx(parent)
{
    // Qt needs the type registered under its full name before a queued connection can carry it by
    // that name, as with unitChanged.
    qRegisterMetaType<OrvennaCore::DelayUnit>("OrvennaCore::DelayUnit");
}

float DelayFx::dryWetMix() const
{
    return m_dryWetMix.load();
}

void DelayFx::setDryWetMix(float mix)
{
    // Left uninitialised on purpose of use: both are read only after store() returns true, and the
    // signal carries the stored value, not the argument.
    float old, stored;
    if (store<Limits::DryWetMix>(m_dryWetMix, mix, m_forceNotify.load(), old, stored))
        emit dryWetMixChanged(old, stored);
}

float DelayFx::delay() const
{
    return m_delay.load();
}

void DelayFx::setDelay(float seconds)
{
    float old, stored;
    if (store<Limits::Delay>(m_delay, seconds, m_forceNotify.load(), old, stored))
        emit delayChanged(old, stored);
}

float DelayFx::feedback() const
{
    return m_feedback.load();
}

void DelayFx::setFeedback(float feedback)
{
    float old, stored;
    if (store<Limits::Feedback>(m_feedback, feedback, m_forceNotify.load(), old, stored))
        emit feedbackChanged(old, stored);
}

int DelayFx::highPassFrequency() const
{
    return m_highPassFrequency.load();
}

void DelayFx::setHighPassFrequency(int hertz)
{
    int old, stored;
    if (store<Limits::Frequency>(m_highPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit highPassFrequencyChanged(old, stored);
}

int DelayFx::lowPassFrequency() const
{
    return m_lowPassFrequency.load();
}

void DelayFx::setLowPassFrequency(int hertz)
{
    int old, stored;
    if (store<Limits::Frequency>(m_lowPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit lowPassFrequencyChanged(old, stored);
}

float DelayFx::modulationRate() const
{
    return m_modulationRate.load();
}

void DelayFx::setModulationRate(float hertz)
{
    float old, stored;
    if (store<Limits::ModulationRate>(m_modulationRate, hertz, m_forceNotify.load(), old, stored))
        emit modulationRateChanged(old, stored);
}

float DelayFx::modulationDepth() const
{
    return m_modulationDepth.load();
}

void DelayFx::setModulationDepth(float depth)
{
    float old, stored;
    if (store<Limits::ModulationDepth>(m_modulationDepth, depth, m_forceNotify.load(), old, stored))
        emit modulationDepthChanged(old, stored);
}

DelayUnit DelayFx::unit() const
{
    return m_unit.load();
}

void DelayFx::setUnit(DelayUnit unit)
{
    // The cast turns a negative value into a very large one, so a single comparison rejects both
    // ends; such a unit is ignored and the old one stays.
    if (static_cast<unsigned>(unit) > Limits::Unit::maximum)
        return;
    // The exchange writes and fetches in one step, so old is exactly the value this call replaced,
    // even with another writer.
    const DelayUnit old = m_unit.exchange(unit);
    if (old != unit || m_forceNotify.load())
        emit unitChanged(old, unit);
}

bool DelayFx::globalTapTempoEnabled() const
{
    return m_globalTapTempoEnabled.load();
}

void DelayFx::setGlobalTapTempoEnabled(bool enabled)
{
    if (FxParameter::storeFlag(m_globalTapTempoEnabled, enabled, m_forceNotify.load()))
        emit globalTapTempoEnabledChanged();
}

int DelayFx::globalTapTempo() const
{
    return m_tapTempo.tempo();
}

void DelayFx::setGlobalTapTempo(int milliseconds)
{
    m_tapTempo.setTempo(milliseconds, m_forceNotify.load());
}

void DelayFx::setGlobalTapTempoControl(IGlobalTapTempoControl *control)
{
    m_tapTempo.bind(this, control);
}

void DelayFx::updateDelayFromGlobalTapTempo()
{
    // Milliseconds become seconds in float, so a tempo of 500 gives a delay of 0.5.
    if (globalTapTempoEnabled())
        setDelay(static_cast<float>(globalTapTempo()) / 1000.0f);
}

void DelayFx::reset()
{
    // Three programmes share this set, so the defaults are looked up by the type found for this
    // object and not by a constant.
    const EffectDefaultRecord defaults =
        EffectDefaultRecord::defaultsForType(FxParameter::effectTypeOf(this));
    // While this is set, setters announce values that did not change too; it must be cleared at
    // the end. The tap tempo and its enable flag are not touched by a reset.
    m_forceNotify.store(true);
    setDelay(defaults.floatAt(1));
    setFeedback(defaults.floatAt(2));
    setHighPassFrequency(defaults.intAt(3));
    setLowPassFrequency(defaults.intAt(4));
    setDryWetMix(defaults.floatAt(5));
    setModulationRate(defaults.floatAt(6));
    setModulationDepth(defaults.floatAt(7));
    setUnit(Unit_Ms);
    m_forceNotify.store(false);
}

void DelayFx::copyFrom(const IDelayFx *other)
{
    if (!other || other == this)
        return;
    // The setters run without forcing here. The tap tempo itself is not copied, only whether it is
    // followed.
    setDryWetMix(other->dryWetMix());
    setDelay(other->delay());
    setFeedback(other->feedback());
    setHighPassFrequency(other->highPassFrequency());
    setLowPassFrequency(other->lowPassFrequency());
    setModulationDepth(other->modulationDepth());
    setModulationRate(other->modulationRate());
    setUnit(other->unit());
    setGlobalTapTempoEnabled(other->globalTapTempoEnabled());
}

} // namespace OrvennaCore
