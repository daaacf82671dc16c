/*
 * Defines the ranges of the reverb parameters and the interface to read, set and watch them. The
 * units vary from one parameter to the next: seconds for decay and pre-delay, hertz for the
 * filters, damping and modulation rate, and decibels for the early reflections. The filter
 * frequencies are whole numbers and their signals carry int, while the other values are floats.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core::Limits::ReverbFx {

struct DryWetMix
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Decay
{
    static constexpr float minimum = 0.0f, maximum = 4.25f;
};
struct PreDelay
{
    static constexpr float minimum = 0.0f, maximum = 0.5f;
};
struct Frequency
{
    // Shared by the high-pass and the low-pass filter; each is limited on its own, so the range
    // does not keep the two in order.
    static constexpr int minimum = 20, maximum = 20000;
};
struct ModulationRate
{
    static constexpr float minimum = 0.0f, maximum = 5.0f;
};
struct ModulationDepth
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct EarlyReflections
{
    // In decibels, where 0 is unchanged level, so the early reflections can be lowered but not
    // boosted. As an amplitude factor, -20 is 0.1.
    static constexpr float minimum = -150.0f, maximum = 0.0f;
};
struct Damping
{
    // A frequency in hertz, but a float unlike the filter limits, so fractions of a hertz are
    // kept.
    static constexpr float minimum = 100.0f, maximum = 20000.0f;
};

} // namespace Orvenna::Core::Limits::ReverbFx

namespace OrvennaCore {

// Parameters of the reverb programmes.
class IReverbFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float mix) = 0;
    virtual float decay() const = 0;
    virtual void setDecay(float seconds) = 0;
    virtual float preDelay() const = 0;
    virtual void setPreDelay(float seconds) = 0;
    virtual int highPassFrequency() const = 0;
    virtual void setHighPassFrequency(int hertz) = 0;
    virtual int lowPassFrequency() const = 0;
    virtual void setLowPassFrequency(int hertz) = 0;
    virtual float modulationRate() const = 0;
    virtual void setModulationRate(float hertz) = 0;
    virtual float modulationDepth() const = 0;
    virtual void setModulationDepth(float depth) = 0;
    virtual float earlyReflections() const = 0;
    virtual void setEarlyReflections(float decibels) = 0;
    virtual float damping() const = 0;
    virtual void setDamping(float hertz) = 0;
    virtual void reset() = 0;
    virtual void copyFrom(const IReverbFx *other) = 0;

signals:
    void dryWetMixChanged(float oldValue, float newValue);
    void decayChanged(float oldValue, float newValue);
    void preDelayChanged(float oldValue, float newValue);
    void highPassFrequencyChanged(int oldValue, int newValue);
    void lowPassFrequencyChanged(int oldValue, int newValue);
    void modulationRateChanged(float oldValue, float newValue);
    void modulationDepthChanged(float oldValue, float newValue);
    void earlyReflectionsChanged(float oldValue, float newValue);
    void dampingChanged(float oldValue, float newValue);
};

} // namespace OrvennaCore
