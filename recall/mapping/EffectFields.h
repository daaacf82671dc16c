#pragma once

// Effect-wide access to the parameters of the eight effect kinds an effect carries. A setter
// writes every kind that has the parameter; a getter reads the kind of the effect's parameter
// group, and answers 0 when that kind lacks the parameter.

#include "model/effects/DelayUnit.h"

namespace OrvennaCore {
class IEffect;
}

namespace Orvenna::Core::EffectFields {

using OrvennaCore::IEffect;

float dryWetMix(const IEffect &effect);
void setDryWetMix(IEffect &effect, float value);
int highPassFrequency(const IEffect &effect);
void setHighPassFrequency(IEffect &effect, int value);
int lowPassFrequency(const IEffect &effect);
void setLowPassFrequency(IEffect &effect, int value);
float modulationRate(const IEffect &effect);
void setModulationRate(IEffect &effect, float value);
float modulationDepth(const IEffect &effect);
void setModulationDepth(IEffect &effect, float value);
float delay(const IEffect &effect);
void setDelay(IEffect &effect, float value);
float feedback(const IEffect &effect);
void setFeedback(IEffect &effect, float value);

// Reverb.
float decay(const IEffect &effect);
void setDecay(IEffect &effect, float value);
float preDelay(const IEffect &effect);
void setPreDelay(IEffect &effect, float value);
float earlyReflections(const IEffect &effect);
void setEarlyReflections(IEffect &effect, float value);
float damping(const IEffect &effect);
void setDamping(IEffect &effect, float value);

// Delay.
OrvennaCore::DelayUnit unit(const IEffect &effect);
void setUnit(IEffect &effect, OrvennaCore::DelayUnit value);
bool globalTapTempoEnabled(const IEffect &effect);
void setGlobalTapTempoEnabled(IEffect &effect, bool value);

// Enhancer.
float lowFrequency(const IEffect &effect);
void setLowFrequency(IEffect &effect, float value);
float lowDrive(const IEffect &effect);
void setLowDrive(IEffect &effect, float value);
float midFrequency(const IEffect &effect);
void setMidFrequency(IEffect &effect, float value);
float midDrive(const IEffect &effect);
void setMidDrive(IEffect &effect, float value);
float highBoost(const IEffect &effect);
void setHighBoost(IEffect &effect, float value);
float highDrive(const IEffect &effect);
void setHighDrive(IEffect &effect, float value);
float crossFrequency(const IEffect &effect);
void setCrossFrequency(IEffect &effect, float value);

// Chorus; its single modulation rate and depth stand for the left ones.
float leftDelay(const IEffect &effect);
void setLeftDelay(IEffect &effect, float value);
float rightDelay(const IEffect &effect);
void setRightDelay(IEffect &effect, float value);
float leftModulationRate(const IEffect &effect);
void setLeftModulationRate(IEffect &effect, float value);
float leftModulationDepth(const IEffect &effect);
void setLeftModulationDepth(IEffect &effect, float value);
float modulationShape(const IEffect &effect);
void setModulationShape(IEffect &effect, float value);
float width(const IEffect &effect);
void setWidth(IEffect &effect, float value);

// Phaser.
float offset(const IEffect &effect);
void setOffset(IEffect &effect, float value);

// Ten-tap delay.
int echoes(const IEffect &effect);
void setEchoes(IEffect &effect, int value);
float ramp(const IEffect &effect);
void setRamp(IEffect &effect, float value);
float spread(const IEffect &effect);
void setSpread(IEffect &effect, float value);

} // namespace Orvenna::Core::EffectFields
