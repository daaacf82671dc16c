/*
 * Holds the chorus parameters as separate atomics, each with a getter and a setter. A setter
 * passes its value with the matching limits to store(), whose result decides whether the change is
 * signalled. Modulation rate and depth are kept as one value each but announced as a left and
 * right pair. reset() and copyFrom() both work through these setters, so listeners hear of changes
 * from there in the same way.
 */
#include "model/effects/ChorusFx.h"

#include "model/effects/FxParameter.h"
#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::ChorusFx;
using FxParameter::store;

ChorusFx::ChorusFx(QObject *parent) : IChorusFx(parent) {}

float ChorusFx::dryWetMix() const
{
    return m_dryWetMix.load();
}

void ChorusFx::setDryWetMix(float mix)
{
    float old, stored;
    // store() fills in old and stored; the signal passes on stored rather than the requested mix.
    if (store<Limits::DryWetMix>(m_dryWetMix, mix, m_forceNotify.load(), old, stored))
        emit dryWetMixChanged(old, stored);
}

float ChorusFx::leftDelay() const
{
    return m_leftDelay.load();
}

void ChorusFx::setLeftDelay(float seconds)
{
    float old, stored;
    if (store<Limits::Delay>(m_leftDelay, seconds, m_forceNotify.load(), old, stored))
        emit leftDelayChanged(old, stored);
}

float ChorusFx::rightDelay() const
{
    return m_rightDelay.load();
}

void ChorusFx::setRightDelay(float seconds)
{
    float old, stored;
    if (store<Limits::Delay>(m_rightDelay, seconds, m_forceNotify.load(), old, stored))
        emit rightDelayChanged(old, stored);
}

float ChorusFx::feedback() const
{
    return m_feedback.load();
}

void ChorusFx::setFeedback(float feedback)
{
    float old, stored;
    if (store<Limits::Feedback>(m_feedback, feedback, m_forceNotify.load(), old, stored))
        emit feedbackChanged(old, stored);
}

float ChorusFx::modulationRate() const
{
    return m_modulationRate.load();
}

void ChorusFx::setModulationRate(float hertz)
{
    float old, stored;
    if (!store<Limits::ModulationRate>(m_modulationRate, hertz, m_forceNotify.load(), old, stored))
        return;
    // The left rate is the stored one, capped at its maximum, and the right rate is a fixed step
    // above the left. A stored value over the cap therefore yields the maximum and the maximum
    // plus the step, while modulationRate() still returns the value uncapped.
    const float left =
        stored > Limits::leftModulationRateMaximum ? Limits::leftModulationRateMaximum : stored;
    emit leftModulationRateChanged(left);
    emit rightModulationRateChanged(left + Limits::rightModulationRateStep);
}

float ChorusFx::modulationDepth() const
{
    return m_modulationDepth.load();
}

void ChorusFx::setModulationDepth(float depth)
{
    float old, stored;
    if (!store<Limits::ModulationDepth>(m_modulationDepth, depth, m_forceNotify.load(), old, stored))
        return;
    // Derived like the rate pair: the cap applies to the left side first, then the step is added
    // for the right.
    const float left =
        stored > Limits::leftModulationDepthMaximum ? Limits::leftModulationDepthMaximum : stored;
    emit leftModulationDepthChanged(left);
    emit rightModulationDepthChanged(left + Limits::rightModulationDepthStep);
}

float ChorusFx::modulationShape() const
{
    return m_modulationShape.load();
}

void ChorusFx::setModulationShape(float shape)
{
    float old, stored;
    if (store<Limits::ModulationShape>(m_modulationShape, shape, m_forceNotify.load(), old, stored))
        emit modulationShapeChanged(old, stored);
}

float ChorusFx::width() const
{
    return m_width.load();
}

void ChorusFx::setWidth(float width)
{
    float old, stored;
    if (store<Limits::Width>(m_width, width, m_forceNotify.load(), old, stored))
        emit widthChanged(old, stored);
}

void ChorusFx::reset()
{
    const EffectDefaultRecord defaults =
        EffectDefaultRecord::defaultsForType(FxParameter::effectTypeOf(this));
    // The flag stays raised across all eight setters and is lowered after the last one. Each
    // setter reads it for itself, so a setter called from another thread meanwhile sees it too.
    m_forceNotify.store(true);
    // The defaults are read by position, 1 to 8, so these numbers must match the layout of the
    // default record.
    setLeftDelay(defaults.floatAt(1));
    setRightDelay(defaults.floatAt(2));
    setFeedback(defaults.floatAt(3));
    setDryWetMix(defaults.floatAt(4));
    setModulationRate(defaults.floatAt(5));
    setModulationDepth(defaults.floatAt(6));
    setModulationShape(defaults.floatAt(7));
    setWidth(defaults.floatAt(8));
    m_forceNotify.store(false);
}

void ChorusFx::copyFrom(const IChorusFx *other)
{
    // A null source or the object itself leaves everything as it is.
    if (!other || other == this)
        return;
    // Unlike reset(), this does not raise the force flag. The values are taken one by one, so a
    // source that changes meanwhile can be copied part old, part new.
    setDryWetMix(other->dryWetMix());
    setLeftDelay(other->leftDelay());
    setRightDelay(other->rightDelay());
    setFeedback(other->feedback());
    setModulationDepth(other->modulationDepth());
    setModulationRate(other->modulationRate());
    setModulationShape(other->modulationShape());
    setWidth(other->width());
}

} // namespace OrvennaCore
