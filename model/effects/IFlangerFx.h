/*
 * Defines the ranges of the flanger's parameters and the interface to read, set and watch them.
 * FlangerFx passes the range structs to FxParameter::store, so a value outside its range is moved
 * to the nearest bound and not rejected. Each change signal carries the old value and the clamped
 * new one.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core::Limits::FlangerFx {

struct Delay
{
    // In seconds, 0.1 to 20 milliseconds; the lower bound is above zero, so setDelay(0) stores
    // 0.0001.
    static constexpr float minimum = 0.0001f, maximum = 0.02f;
};
struct Feedback
{
    // Signed, so a setter keeps the sign up to full strength: -1.5 becomes -1 and not 0.
    static constexpr float minimum = -1.0f, maximum = 1.0f;
};
struct ModulationRate
{
    static constexpr float minimum = 0.01f, maximum = 7.0f;
};
struct ModulationDepth
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct DryWetMix
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};

} // namespace Orvenna::Core::Limits::FlangerFx

namespace OrvennaCore {

// Parameters of the flanger programme.
class IFlangerFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float delay() const = 0;
    virtual void setDelay(float seconds) = 0;
    virtual float feedback() const = 0;
    virtual void setFeedback(float feedback) = 0;
    virtual float modulationRate() const = 0;
    virtual void setModulationRate(float hertz) = 0;
    virtual float modulationDepth() const = 0;
    virtual void setModulationDepth(float depth) = 0;
    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float mix) = 0;
    virtual void reset() = 0;
    virtual void copyFrom(const IFlangerFx *other) = 0;

signals:
    void delayChanged(float oldValue, float newValue);
    void feedbackChanged(float oldValue, float newValue);
    void modulationRateChanged(float oldValue, float newValue);
    void modulationDepthChanged(float oldValue, float newValue);
    void dryWetMixChanged(float oldValue, float newValue);
};

} // namespace OrvennaCore
