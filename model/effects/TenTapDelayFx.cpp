/*
 * Keeps the parameters of a multi-tap delay and can derive its delay time from a global tap tempo.
 * Ordinary setters go through store and emit when it returns true. The tempo is reached through
 * m_tapTempo, which setGlobalTapTempoControl binds to a control; updateDelayFromGlobalTapTempo
 * turns it into seconds and feeds it to setDelay, but only while the tap-tempo flag is on. reset
 * and copyFrom reuse the setters.
 */
#include "model/effects/TenTapDelayFx.h"

#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::TenTapDelayFx;
using FxParameter::store;

TenTapDelayFx::TenTapDelayFx(QObject *parent) : ITenTapDelayFx(parent) {}

float TenTapDelayFx::dryWetMix() const
{
    return m_dryWetMix.load();
}

void TenTapDelayFx::setDryWetMix(float mix)
{
    float old, stored;
    if (store<Limits::DryWetMix>(m_dryWetMix, mix, m_forceNotify.load(), old, stored))
        emit dryWetMixChanged(old, stored);
}

float TenTapDelayFx::delay() const
{
    return m_delay.load();
}

void TenTapDelayFx::setDelay(float seconds)
{
    float old, stored;
    if (store<Limits::Delay>(m_delay, seconds, m_forceNotify.load(), old, stored))
        emit delayChanged(old, stored);
}

int TenTapDelayFx::echoes() const
{
    return m_echoes.load();
}

void TenTapDelayFx::setEchoes(int echoes)
{
    int old, stored;
    if (store<Limits::Echoes>(m_echoes, echoes, m_forceNotify.load(), old, stored))
        emit echoesChanged(old, stored);
}

float TenTapDelayFx::ramp() const
{
    return m_ramp.load();
}

void TenTapDelayFx::setRamp(float decibels)
{
    float old, stored;
    if (store<Limits::Ramp>(m_ramp, decibels, m_forceNotify.load(), old, stored))
        emit rampChanged(old, stored);
}

float TenTapDelayFx::spread() const
{
    return m_spread.load();
}

void TenTapDelayFx::setSpread(float spread)
{
    float old, stored;
    if (store<Limits::Spread>(m_spread, spread, m_forceNotify.load(), old, stored))
        emit spreadChanged(old, stored);
}

int TenTapDelayFx::highPassFrequency() const
{
    return m_highPassFrequency.load();
}

void TenTapDelayFx::setHighPassFrequency(int hertz)
{
    int old, stored;
    if (store<Limits::Frequency>(m_highPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit highPassFrequencyChanged(old, stored);
}

int TenTapDelayFx::lowPassFrequency() const
{
    return m_lowPassFrequency.load();
}

void TenTapDelayFx::setLowPassFrequency(int hertz)
{
    int old, stored;
    if (store<Limits::Frequency>(m_lowPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit lowPassFrequencyChanged(old, stored);
}

void TenTapDelayFx::reset()
{
    const EffectDefaultRecord defaults =
        EffectDefaultRecord::defaultsForType(FxParameter::effectTypeOf(this));
    // Each setter loads this flag itself, so it has to be up before the first call and down after
    // the last, or later single edits would run with it set.
    m_forceNotify.store(true);
    // Fields 1 to 7 of the record fill the seven values below; the tap-tempo flag and the tempo
    // are not set here.
    setDryWetMix(defaults.floatAt(1));
    setDelay(defaults.floatAt(2));
    setEchoes(defaults.intAt(3));
    setRamp(defaults.floatAt(4));
    setSpread(defaults.floatAt(5));
    setHighPassFrequency(defaults.intAt(6));
    setLowPassFrequency(defaults.intAt(7));
    m_forceNotify.store(false);
}

void TenTapDelayFx::copyFrom(const ITenTapDelayFx *other)
{
    if (!other || other == this)
        return;
    setDryWetMix(other->dryWetMix());
    setDelay(other->delay());
    setEchoes(other->echoes());
    setRamp(other->ramp());
    setSpread(other->spread());
    setHighPassFrequency(other->highPassFrequency());
    setLowPassFrequency(other->lowPassFrequency());
    // Only the flag is copied, not the tempo or the bound control. The delay above was taken as it
    // stands in other, not worked out from a tempo.
    setGlobalTapTempoEnabled(other->globalTapTempoEnabled());
}

bool TenTapDelayFx::globalTapTempoEnabled() const
{
    return m_globalTapTempoEnabled.load();
}

void TenTapDelayFx::setGlobalTapTempoEnabled(bool enabled)
{
    // Changes the flag only: m_delay keeps its value until setDelay runs, for example through
    // updateDelayFromGlobalTapTempo.
    if (FxParameter::storeFlag(m_globalTapTempoEnabled, enabled, m_forceNotify.load()))
        emit globalTapTempoEnabledChanged();
}

int TenTapDelayFx::globalTapTempo() const
{
    return m_tapTempo.tempo();
}

void TenTapDelayFx::setGlobalTapTempo(int milliseconds)
{
    m_tapTempo.setTempo(milliseconds, m_forceNotify.load());
}

void TenTapDelayFx::setGlobalTapTempoControl(IGlobalTapTempoControl *control)
{
    m_tapTempo.bind(this, control);
}

void TenTapDelayFx::updateDelayFromGlobalTapTempo()
{
    // The tempo is in milliseconds and the delay in seconds, so 500 becomes 0.5. The result still
    // passes through Limits::Delay in setDelay, like a delay set by hand.
    if (globalTapTempoEnabled())
        setDelay(static_cast<float>(globalTapTempo()) / 1000.0f);
}

} // namespace OrvennaCore
