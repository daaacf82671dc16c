/*
 * Defines the ranges of the chorus parameters and the interface through which they are read, set
 * and watched. A range struct can be given as the Limits argument to FxParameter::store, which
 * clamps a value before comparing and storing it. Delays exist separately for left and right,
 * whereas modulation is set once and split into two sides only when announced.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core::Limits::ChorusFx {

struct DryWetMix
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Delay
{
    // In seconds, 4 to 20 milliseconds, with one range for the left and the right delay.
    static constexpr float minimum = 0.004f, maximum = 0.02f;
};
struct Feedback
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct ModulationRate
{
    static constexpr float minimum = 0.1f, maximum = 5.0f;
};
struct ModulationDepth
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct ModulationShape
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Width
{
    // The only chorus range that reaches below zero, so 0 is its middle and not its lower bound.
    static constexpr float minimum = -1.0f, maximum = 1.0f;
};

// The left side is announced at most at these values; the right side a step above.
constexpr float leftModulationRateMaximum = 4.9f;
// A kept rate of 5.0 is announced as 4.9 on the left and 4.9 + 0.1 = 5.0 on the right, which keeps
// the right side within ModulationRate.
constexpr float rightModulationRateStep = 0.1f;
constexpr float leftModulationDepthMaximum = 0.9f;
// At a kept depth of 1.0 the left side is announced as 0.9 and the right as 0.9 + 0.01 = 0.91.
constexpr float rightModulationDepthStep = 0.01f;

} // namespace Orvenna::Core::Limits::ChorusFx

namespace OrvennaCore {

// Parameters of the chorus programmes. One modulation rate and depth are kept and
// announced as a left and a slightly higher right value.
class IChorusFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float mix) = 0;
    virtual float leftDelay() const = 0;
    virtual void setLeftDelay(float seconds) = 0;
    virtual float rightDelay() const = 0;
    virtual void setRightDelay(float seconds) = 0;
    virtual float feedback() const = 0;
    virtual void setFeedback(float feedback) = 0;
    virtual float modulationRate() const = 0;
    virtual void setModulationRate(float hertz) = 0;
    virtual float modulationDepth() const = 0;
    virtual void setModulationDepth(float depth) = 0;
    virtual float modulationShape() const = 0;
    virtual void setModulationShape(float shape) = 0;
    virtual float width() const = 0;
    virtual void setWidth(float width) = 0;
    virtual void reset() = 0;
    virtual void copyFrom(const IChorusFx *other) = 0;

signals:
    void dryWetMixChanged(float oldValue, float newValue);
    void leftDelayChanged(float oldValue, float newValue);
    void rightDelayChanged(float oldValue, float newValue);
    void feedbackChanged(float oldValue, float newValue);
    // The modulation rate and depth signals carry only the new value of their side; a slot that
    // needs the previous one must remember it.
    void leftModulationRateChanged(float rate);
    void rightModulationRateChanged(float rate);
    void leftModulationDepthChanged(float depth);
    void rightModulationDepthChanged(float depth);
    void modulationShapeChanged(float oldValue, float newValue);
    void widthChanged(float oldValue, float newValue);
};

} // namespace OrvennaCore
