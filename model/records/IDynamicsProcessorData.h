/*
 * Declares pure virtual getter and setter pairs for the settings of a dynamics processor, leaving
 * storage to the implementing class.
 */
#pragma once

namespace OrvennaCore {

// The stored values of one dynamics processor in one snapshot.
class IDynamicsProcessorData
{
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~IDynamicsProcessorData() = default;

    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    virtual float range() const = 0;
    virtual void setRange(float range) = 0;
    virtual float threshold() const = 0;
    virtual void setThreshold(float threshold) = 0;
    // An int, unlike the other settings, which are floats.
    virtual int knee() const = 0;
    virtual void setKnee(int knee) = 0;
    virtual float ratio() const = 0;
    virtual void setRatio(float ratio) = 0;
    virtual float attack() const = 0;
    virtual void setAttack(float attack) = 0;
    virtual float release() const = 0;
    virtual void setRelease(float release) = 0;
    virtual float hold() const = 0;
    virtual void setHold(float hold) = 0;
};

} // namespace OrvennaCore
