/*
 * Declares one flat, pure virtual set of getters and setters that covers the parameters of all
 * effect kinds, so a slot can change its kind without changing its record type. effectType tells
 * which kind the slot holds, and the other values are read and written one by one. The interface
 * itself does not say which parameters a kind uses, so callers have to pick them by type.
 */
#pragma once

#include "model/effects/DelayUnit.h"
#include "model/effects/IEffect.h"

#include <QtGlobal>

namespace OrvennaCore {

// The stored parameters of every effect kind for one effect slot in one snapshot.
class IEffectData
{
public:
    virtual ~IEffectData() = default;

    // Has no setter, so the slot a record belongs to cannot be changed through this interface.
    virtual quint16 effectNumber() const = 0;
    virtual OrvennaCore::EffectType effectType() const = 0;
    // Takes the type alone. Default parameters for a type come from
    // EffectDefaultRecord::defaultsForType and would be written through the separate setters
    // below.
    virtual void setEffectType(OrvennaCore::EffectType effectType) = 0;
    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float dryWetMix) = 0;
    virtual float decay() const = 0;
    virtual void setDecay(float decay) = 0;
    virtual float preDelay() const = 0;
    virtual void setPreDelay(float preDelay) = 0;
    // Whole numbers, while the reverb default table holds fractions: 62.4 read with intAt becomes
    // 62, and a low-pass value of 4679.3 becomes 4679.
    virtual int highPassFrequency() const = 0;
    virtual void setHighPassFrequency(int highPassFrequency) = 0;
    virtual int lowPassFrequency() const = 0;
    virtual void setLowPassFrequency(int lowPassFrequency) = 0;
    virtual float modulationRate() const = 0;
    virtual void setModulationRate(float modulationRate) = 0;
    virtual float modulationDepth() const = 0;
    virtual void setModulationDepth(float modulationDepth) = 0;
    virtual float earlyReflections() const = 0;
    virtual void setEarlyReflections(float earlyReflections) = 0;
    virtual float damping() const = 0;
    virtual void setDamping(float damping) = 0;
    virtual float delay() const = 0;
    virtual void setDelay(float delay) = 0;
    virtual float feedback() const = 0;
    virtual void setFeedback(float feedback) = 0;
    // Kept as a value of its own beside delay(), with its own setter.
    virtual OrvennaCore::DelayUnit unit() const = 0;
    virtual void setUnit(OrvennaCore::DelayUnit unit) = 0;
    virtual bool globalTapTempoEnabled() const = 0;
    virtual void setGlobalTapTempoEnabled(bool globalTapTempoEnabled) = 0;
    virtual float lowFrequency() const = 0;
    virtual void setLowFrequency(float lowFrequency) = 0;
    virtual float lowDrive() const = 0;
    virtual void setLowDrive(float lowDrive) = 0;
    virtual float midFrequency() const = 0;
    virtual void setMidFrequency(float midFrequency) = 0;
    virtual float midDrive() const = 0;
    virtual void setMidDrive(float midDrive) = 0;
    virtual float highBoost() const = 0;
    virtual void setHighBoost(float highBoost) = 0;
    virtual float highDrive() const = 0;
    virtual void setHighDrive(float highDrive) = 0;
    virtual float crossFrequency() const = 0;
    virtual void setCrossFrequency(float crossFrequency) = 0;
    // The two sides are held apart from delay(), as in the chorus defaults, where left is 0.0059
    // and right is 0.0111.
    virtual float leftDelay() const = 0;
    virtual void setLeftDelay(float leftDelay) = 0;
    virtual float rightDelay() const = 0;
    virtual void setRightDelay(float rightDelay) = 0;
    // A separate value from modulationRate(), so code must choose the one that fits the effect
    // kind.
    virtual float leftModulationRate() const = 0;
    virtual void setLeftModulationRate(float leftModulationRate) = 0;
    virtual float leftModulationDepth() const = 0;
    virtual void setLeftModulationDepth(float leftModulationDepth) = 0;
    // A float rather than an enum, matching the chorus defaults, which store 1.0 for it at
    // position 7.
    virtual float modulationShape() const = 0;
    virtual void setModulationShape(float modulationShape) = 0;
    virtual float width() const = 0;
    virtual void setWidth(float width) = 0;
    virtual float offset() const = 0;
    virtual void setOffset(float offset) = 0;
    virtual int echoes() const = 0;
    virtual void setEchoes(int echoes) = 0;
    virtual float ramp() const = 0;
    virtual void setRamp(float ramp) = 0;
    virtual float spread() const = 0;
    virtual void setSpread(float spread) = 0;
};

} // namespace OrvennaCore
