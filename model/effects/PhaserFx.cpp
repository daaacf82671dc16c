/*
 * Runs each phaser setter through FxParameter::store, which clamps, compares and stores the value
 * and reports whether to emit. reset() and copyFrom() use the same setters, so they follow the
 * same ranges. During reset() the m_forceNotify flag makes the setters announce even unchanged
 * values, so listeners refresh fully.
 */
#include "model/effects/PhaserFx.h"

#include "model/effects/FxParameter.h"
#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::PhaserFx;
using FxParameter::store;

// The parent should be the owning IEffect, since reset() asks it for the programme; without one,
// the defaults for type 0 are requested.
PhaserFx::PhaserFx(QObject *parent) : IPhaserFx(parent) {}

float PhaserFx::dryWetMix() const
{
    return m_dryWetMix.load();
}

void PhaserFx::setDryWetMix(float mix)
{
    float old, stored;
    if (store<Limits::DryWetMix>(m_dryWetMix, mix, m_forceNotify.load(), old, stored))
        emit dryWetMixChanged(old, stored);
}

float PhaserFx::modulationRate() const
{
    return m_modulationRate.load();
}

void PhaserFx::setModulationRate(float hertz)
{
    float old, stored;
    if (store<Limits::ModulationRate>(m_modulationRate, hertz, m_forceNotify.load(), old, stored))
        emit modulationRateChanged(old, stored);
}

float PhaserFx::modulationDepth() const
{
    return m_modulationDepth.load();
}

void PhaserFx::setModulationDepth(float depth)
{
    float old, stored;
    if (store<Limits::ModulationDepth>(m_modulationDepth, depth, m_forceNotify.load(), old, stored))
        emit modulationDepthChanged(old, stored);
}

float PhaserFx::offset() const
{
    return m_offset.load();
}

void PhaserFx::setOffset(float offset)
{
    float old, stored;
    // store needs somewhere to put the old value, but this signal announces only the new one.
    if (store<Limits::Offset>(m_offset, offset, m_forceNotify.load(), old, stored))
        emit offsetChanged(stored);
}

float PhaserFx::feedback() const
{
    return m_feedback.load();
}

void PhaserFx::setFeedback(float feedback)
{
    float old, stored;
    if (store<Limits::Feedback>(m_feedback, feedback, m_forceNotify.load(), old, stored))
        emit feedbackChanged(old, stored);
}

float PhaserFx::stages() const
{
    return m_stages.load();
}

void PhaserFx::setStages(float stages)
{
    float old, stored;
    // The value is clamped but not rounded: 100 becomes 80, while 7.5 stays 7.5.
    if (store<Limits::Stages>(m_stages, stages, m_forceNotify.load(), old, stored))
        emit stagesChanged(old, stored);
}

// Feedback and stages have no default; they are kept.
void PhaserFx::reset()
{
    const EffectDefaultRecord defaults =
        EffectDefaultRecord::defaultsForType(FxParameter::effectTypeOf(this));
    // Affects the whole object, so a directly connected slot that calls another setter during the
    // reset also gets an announcement for an unchanged value.
    m_forceNotify.store(true);
    setDryWetMix(defaults.floatAt(1));
    setModulationRate(defaults.floatAt(2));
    setModulationDepth(defaults.floatAt(3));
    // Not read from the record. The setter clamps 0 to the lower bound, so 0.01 is stored and
    // announced.
    setOffset(0.0f);
    // Lowered only after the last setter, so that later sets announce real changes alone.
    m_forceNotify.store(false);
}

void PhaserFx::copyFrom(const IPhaserFx *other)
{
    // Null and self are ignored without any signal.
    if (!other || other == this)
        return;
    // The flag is not raised here, so only values that differ from the source are announced.
    setDryWetMix(other->dryWetMix());
    setModulationDepth(other->modulationDepth());
    setModulationRate(other->modulationRate());
    setOffset(other->offset());
}

} // namespace OrvennaCore
