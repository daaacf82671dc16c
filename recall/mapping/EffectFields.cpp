/*
 * Gives an effect a flat set of parameter getters and setters over the separate kind objects it
 * holds. A parameter shared by several kinds is read from the one kind picked by the effect's
 * parameter group name, but written to each kind listed in its setter, so the value is already
 * there if the group changes later. A parameter routed to a single kind skips the group test. No
 * state is kept here; each call works on the effect passed in.
 */
#include "recall/mapping/EffectFields.h"

#include "model/effects/IChorusFx.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IEffect.h"
#include "model/effects/IEnhancerFx.h"
#include "model/effects/IFlangerFx.h"
#include "model/effects/IPhaserFx.h"
#include "model/effects/IReverbFx.h"
#include "model/effects/IStereoThickenFx.h"
#include "model/effects/ITenTapDelayFx.h"

#include <QLatin1String>

namespace Orvenna::Core::EffectFields {

namespace {

// These are compared whole and case-sensitively with the parameter group name, so a changed
// spelling sends the getters to their fallback without an error. The enhancer has no constant and
// takes no part in the group-selected parameters.
const QLatin1String Reverb("Reverb");
const QLatin1String Delay("Delay");
const QLatin1String Chorus("Chorus");
const QLatin1String StereoThicken("Stereo Thicken");
const QLatin1String Phaser("Phaser");
const QLatin1String TenTapDelay("Ten Tap Delay");
const QLatin1String Flanger("Flanger");

} // namespace

// Covers seven kinds, all but the enhancer. A Phaser effect answers with the phaser's mix even
// when the other kinds hold different values.
float dryWetMix(const IEffect &effect)
{
    // Fetched once, so that all the comparisons below test the same name.
    const QString group = effect.parameterGroupName();
    if (group == Reverb)
        return effect.reverb()->dryWetMix();
    if (group == Delay)
        return effect.delay()->dryWetMix();
    if (group == Chorus)
        return effect.chorus()->dryWetMix();
    if (group == StereoThicken)
        return effect.stereoThicken()->dryWetMix();
    if (group == Phaser)
        return effect.phaser()->dryWetMix();
    if (group == TenTapDelay)
        return effect.tenTapDelay()->dryWetMix();
    if (group == Flanger)
        return effect.flanger()->dryWetMix();
    // Reached when the group matches none of the names above; a caller cannot tell this from a mix
    // that really is zero.
    return 0.0f;
}

// The group is not consulted: writing 0.5 to a Delay effect also replaces the mix of the six other
// kinds. The effect must therefore carry all seven objects at once, whatever its group.
void setDryWetMix(IEffect &effect, float value)
{
    effect.reverb()->setDryWetMix(value);
    effect.delay()->setDryWetMix(value);
    effect.chorus()->setDryWetMix(value);
    effect.stereoThicken()->setDryWetMix(value);
    effect.phaser()->setDryWetMix(value);
    effect.tenTapDelay()->setDryWetMix(value);
    effect.flanger()->setDryWetMix(value);
}

// Only four groups are tested, so a Chorus, Phaser or Flanger effect falls through to 0.
int highPassFrequency(const IEffect &effect)
{
    const QString group = effect.parameterGroupName();
    if (group == Reverb)
        return effect.reverb()->highPassFrequency();
    if (group == Delay)
        return effect.delay()->highPassFrequency();
    if (group == StereoThicken)
        return effect.stereoThicken()->highPassFrequency();
    if (group == TenTapDelay)
        return effect.tenTapDelay()->highPassFrequency();
    return 0;
}

// Must list the same kinds as the getter above; a kind read there but left out here would go on
// answering with its old value after a write.
void setHighPassFrequency(IEffect &effect, int value)
{
    effect.reverb()->setHighPassFrequency(value);
    effect.delay()->setHighPassFrequency(value);
    effect.stereoThicken()->setHighPassFrequency(value);
    effect.tenTapDelay()->setHighPassFrequency(value);
}

// Tests the same four groups as highPassFrequency, so an effect answers for both filters or for
// neither.
int lowPassFrequency(const IEffect &effect)
{
    const QString group = effect.parameterGroupName();
    if (group == Reverb)
        return effect.reverb()->lowPassFrequency();
    if (group == Delay)
        return effect.delay()->lowPassFrequency();
    if (group == StereoThicken)
        return effect.stereoThicken()->lowPassFrequency();
    if (group == TenTapDelay)
        return effect.tenTapDelay()->lowPassFrequency();
    return 0;
}

// Writing 8000 to a Reverb effect also hands 8000 to the delay, the stereo thickener and the
// ten-tap delay.
void setLowPassFrequency(IEffect &effect, int value)
{
    effect.reverb()->setLowPassFrequency(value);
    effect.delay()->setLowPassFrequency(value);
    effect.stereoThicken()->setLowPassFrequency(value);
    effect.tenTapDelay()->setLowPassFrequency(value);
}

// The chorus has a modulation rate too, but it is reached through leftModulationRate; a Chorus
// effect gets 0 here.
float modulationRate(const IEffect &effect)
{
    const QString group = effect.parameterGroupName();
    if (group == Reverb)
        return effect.reverb()->modulationRate();
    if (group == Delay)
        return effect.delay()->modulationRate();
    if (group == Flanger)
        return effect.flanger()->modulationRate();
    if (group == Phaser)
        return effect.phaser()->modulationRate();
    return 0.0f;
}

// Leaves the chorus rate alone, so this and setLeftModulationRate may be called in either order
// without one overwriting the other.
void setModulationRate(IEffect &effect, float value)
{
    effect.reverb()->setModulationRate(value);
    effect.delay()->setModulationRate(value);
    effect.flanger()->setModulationRate(value);
    effect.phaser()->setModulationRate(value);
}

// Split like the rate: the chorus depth is served by leftModulationDepth, and a Chorus effect
// reads 0 here.
float modulationDepth(const IEffect &effect)
{
    const QString group = effect.parameterGroupName();
    if (group == Reverb)
        return effect.reverb()->modulationDepth();
    if (group == Delay)
        return effect.delay()->modulationDepth();
    if (group == Flanger)
        return effect.flanger()->modulationDepth();
    if (group == Phaser)
        return effect.phaser()->modulationDepth();
    return 0.0f;
}

// Keep these kinds in step with the getter; the chorus depth has its own setter.
void setModulationDepth(IEffect &effect, float value)
{
    effect.reverb()->setModulationDepth(value);
    effect.delay()->setModulationDepth(value);
    effect.flanger()->setModulationDepth(value);
    effect.phaser()->setModulationDepth(value);
}

// The kind accessor and the kind's parameter share this function's name, so
// effect.delay()->delay() first picks the kind and then its value. A Chorus effect reads 0,
// because its two delays are served by leftDelay and rightDelay.
float delay(const IEffect &effect)
{
    const QString group = effect.parameterGroupName();
    if (group == Delay)
        return effect.delay()->delay();
    if (group == Flanger)
        return effect.flanger()->delay();
    if (group == TenTapDelay)
        return effect.tenTapDelay()->delay();
    return 0.0f;
}

// Passes the number on unconverted; the delay kind's unit is a separate parameter, written by
// setUnit.
void setDelay(IEffect &effect, float value)
{
    effect.delay()->setDelay(value);
    effect.flanger()->setDelay(value);
    effect.tenTapDelay()->setDelay(value);
}

// Apart from the mix, this is the only group-selected parameter that includes Chorus. Reverb,
// Stereo Thicken and Ten Tap Delay effects read 0.
float feedback(const IEffect &effect)
{
    const QString group = effect.parameterGroupName();
    if (group == Chorus)
        return effect.chorus()->feedback();
    if (group == Delay)
        return effect.delay()->feedback();
    if (group == Flanger)
        return effect.flanger()->feedback();
    if (group == Phaser)
        return effect.phaser()->feedback();
    return 0.0f;
}

// A write made for a Chorus effect also changes what the same effect would answer under the Delay,
// Flanger or Phaser group.
void setFeedback(IEffect &effect, float value)
{
    effect.chorus()->setFeedback(value);
    effect.delay()->setFeedback(value);
    effect.flanger()->setFeedback(value);
    effect.phaser()->setFeedback(value);
}

// From here on each parameter is routed to one fixed kind and the group is not consulted: a Delay
// effect still answers with its reverb's decay, not with 0.
float decay(const IEffect &effect)
{
    return effect.reverb()->decay();
}
// Reaches the reverb whatever the group, so a decay can be set while another kind is selected.
void setDecay(IEffect &effect, float value)
{
    effect.reverb()->setDecay(value);
}
float preDelay(const IEffect &effect)
{
    return effect.reverb()->preDelay();
}
void setPreDelay(IEffect &effect, float value)
{
    effect.reverb()->setPreDelay(value);
}
float earlyReflections(const IEffect &effect)
{
    return effect.reverb()->earlyReflections();
}
void setEarlyReflections(IEffect &effect, float value)
{
    effect.reverb()->setEarlyReflections(value);
}
float damping(const IEffect &effect)
{
    return effect.reverb()->damping();
}
void setDamping(IEffect &effect, float value)
{
    effect.reverb()->setDamping(value);
}

// Comes from the delay kind even for a Flanger or Ten Tap Delay effect, although those groups have
// their own delay value.
OrvennaCore::DelayUnit unit(const IEffect &effect)
{
    return effect.delay()->unit();
}
void setUnit(IEffect &effect, OrvennaCore::DelayUnit value)
{
    effect.delay()->setUnit(value);
}
bool globalTapTempoEnabled(const IEffect &effect)
{
    return effect.delay()->globalTapTempoEnabled();
}
void setGlobalTapTempoEnabled(IEffect &effect, bool value)
{
    effect.delay()->setGlobalTapTempoEnabled(value);
}

// The enhancer is reachable only through direct pairs like this one, which answer for any group.
float lowFrequency(const IEffect &effect)
{
    return effect.enhancer()->lowFrequency();
}
void setLowFrequency(IEffect &effect, float value)
{
    effect.enhancer()->setLowFrequency(value);
}
float lowDrive(const IEffect &effect)
{
    return effect.enhancer()->lowDrive();
}
void setLowDrive(IEffect &effect, float value)
{
    effect.enhancer()->setLowDrive(value);
}
float midFrequency(const IEffect &effect)
{
    return effect.enhancer()->midFrequency();
}
void setMidFrequency(IEffect &effect, float value)
{
    effect.enhancer()->setMidFrequency(value);
}
float midDrive(const IEffect &effect)
{
    return effect.enhancer()->midDrive();
}
void setMidDrive(IEffect &effect, float value)
{
    effect.enhancer()->setMidDrive(value);
}
// The high band pairs its drive with a boost, where the low and mid bands pair theirs with a
// frequency.
float highBoost(const IEffect &effect)
{
    return effect.enhancer()->highBoost();
}
void setHighBoost(IEffect &effect, float value)
{
    effect.enhancer()->setHighBoost(value);
}
float highDrive(const IEffect &effect)
{
    return effect.enhancer()->highDrive();
}
void setHighDrive(IEffect &effect, float value)
{
    effect.enhancer()->setHighDrive(value);
}
float crossFrequency(const IEffect &effect)
{
    return effect.enhancer()->crossFrequency();
}
void setCrossFrequency(IEffect &effect, float value)
{
    effect.enhancer()->setCrossFrequency(value);
}

// The chorus holds one delay for each side; setDelay writes neither of them.
float leftDelay(const IEffect &effect)
{
    return effect.chorus()->leftDelay();
}
void setLeftDelay(IEffect &effect, float value)
{
    effect.chorus()->setLeftDelay(value);
}
float rightDelay(const IEffect &effect)
{
    return effect.chorus()->rightDelay();
}
void setRightDelay(IEffect &effect, float value)
{
    effect.chorus()->setRightDelay(value);
}
// Name and target differ: this reads the chorus's modulationRate, and there is no right-hand
// counterpart.
float leftModulationRate(const IEffect &effect)
{
    return effect.chorus()->modulationRate();
}
void setLeftModulationRate(IEffect &effect, float value)
{
    effect.chorus()->setModulationRate(value);
}
float leftModulationDepth(const IEffect &effect)
{
    return effect.chorus()->modulationDepth();
}
void setLeftModulationDepth(IEffect &effect, float value)
{
    effect.chorus()->setModulationDepth(value);
}
float modulationShape(const IEffect &effect)
{
    return effect.chorus()->modulationShape();
}
void setModulationShape(IEffect &effect, float value)
{
    effect.chorus()->setModulationShape(value);
}
float width(const IEffect &effect)
{
    return effect.chorus()->width();
}
void setWidth(IEffect &effect, float value)
{
    effect.chorus()->setWidth(value);
}

// Routed to the phaser alone, so a Flanger effect also gets the phaser's offset.
float offset(const IEffect &effect)
{
    return effect.phaser()->offset();
}
void setOffset(IEffect &effect, float value)
{
    effect.phaser()->setOffset(value);
}

// A whole number, unlike ramp and spread below. All three are read from the ten-tap delay, whether
// or not its group is the selected one.
int echoes(const IEffect &effect)
{
    return effect.tenTapDelay()->echoes();
}
void setEchoes(IEffect &effect, int value)
{
    effect.tenTapDelay()->setEchoes(value);
}
float ramp(const IEffect &effect)
{
    return effect.tenTapDelay()->ramp();
}
void setRamp(IEffect &effect, float value)
{
    effect.tenTapDelay()->setRamp(value);
}
float spread(const IEffect &effect)
{
    return effect.tenTapDelay()->spread();
}
void setSpread(IEffect &effect, float value)
{
    effect.tenTapDelay()->setSpread(value);
}

} // namespace Orvenna::Core::EffectFields
