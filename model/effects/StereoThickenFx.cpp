/*
 * Holds the dry/wet mix and the two filter cutoffs of a stereo thickener. Setters pass the request
 * through store and emit only when it returns true; reset and copyFrom call those setters instead
 * of writing the atomics, so listeners hear of bulk changes too.
 */
#include "model/effects/StereoThickenFx.h"

#include "model/effects/FxParameter.h"
#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::StereoThickenFx;
using FxParameter::store;

namespace {
// Key under which reset looks up this effect's default record.
constexpr int stereoThickenType = 30;
}

StereoThickenFx::StereoThickenFx(QObject *parent) : IStereoThickenFx(parent) {}

float StereoThickenFx::dryWetMix() const
{
    return m_dryWetMix.load();
}

void StereoThickenFx::setDryWetMix(float mix)
{
    float old, stored;
    if (store<Limits::DryWetMix>(m_dryWetMix, mix, m_forceNotify.load(), old, stored))
        emit dryWetMixChanged(old, stored);
}

int StereoThickenFx::highPassFrequency() const
{
    return m_highPassFrequency.load();
}

void StereoThickenFx::setHighPassFrequency(int hertz)
{
    int old, stored;
    // The cutoffs are stored as int but the signal is given floats; 20000 becomes 20000.0f without
    // loss, since a float holds integers up to 16777216 exactly.
    if (store<Limits::Frequency>(m_highPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit highPassFrequencyChanged(static_cast<float>(old), static_cast<float>(stored));
}

int StereoThickenFx::lowPassFrequency() const
{
    return m_lowPassFrequency.load();
}

void StereoThickenFx::setLowPassFrequency(int hertz)
{
    int old, stored;
    if (store<Limits::Frequency>(m_lowPassFrequency, hertz, m_forceNotify.load(), old, stored))
        emit lowPassFrequencyChanged(static_cast<float>(old), static_cast<float>(stored));
}

void StereoThickenFx::reset()
{
    const EffectDefaultRecord defaults = EffectDefaultRecord::defaultsForType(stereoThickenType);
    m_forceNotify.store(true);
    setDryWetMix(defaults.floatAt(1));
    // In this record the low-pass is field 2 and the high-pass field 3; swapping the indexes would
    // exchange the cutoffs.
    setLowPassFrequency(defaults.intAt(2));
    setHighPassFrequency(defaults.intAt(3));
    m_forceNotify.store(false);
}

void StereoThickenFx::copyFrom(const IStereoThickenFx *other)
{
    if (!other || other == this)
        return;
    setDryWetMix(other->dryWetMix());
    setHighPassFrequency(other->highPassFrequency());
    setLowPassFrequency(other->lowPassFrequency());
}

} // namespace OrvennaCore
