/*
 * Defines the ranges of the phaser's parameters and the interface to read, set and watch them.
 * PhaserFx clamps to these ranges in its setters, so a getter can return something other than what
 * was passed in.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core::Limits::PhaserFx {

struct DryWetMix
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct ModulationRate
{
    static constexpr float minimum = 0.05f, maximum = 10.0f;
};
struct ModulationDepth
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Offset
{
    // Zero is not allowed: PhaserFx::reset() asks for 0 and ends at 0.01.
    static constexpr float minimum = 0.01f, maximum = 1.0f;
};
struct Feedback
{
    static constexpr float minimum = -1.0f, maximum = 1.0f;
};
struct Stages
{
    // A float range, so a fraction such as 7.5 is kept and not rounded to a whole number.
    static constexpr float minimum = 0.0f, maximum = 80.0f;
};

} // namespace Orvenna::Core::Limits::PhaserFx

namespace OrvennaCore {

// Parameters of the phaser programme.
class IPhaserFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float mix) = 0;
    virtual float modulationRate() const = 0;
    virtual void setModulationRate(float hertz) = 0;
    virtual float modulationDepth() const = 0;
    virtual void setModulationDepth(float depth) = 0;
    virtual float offset() const = 0;
    virtual void setOffset(float offset) = 0;
    virtual float feedback() const = 0;
    virtual void setFeedback(float feedback) = 0;
    virtual float stages() const = 0;
    virtual void setStages(float stages) = 0;
    virtual void reset() = 0;
    virtual void copyFrom(const IPhaserFx *other) = 0;

signals:
    void dryWetMixChanged(float oldValue, float newValue);
    void modulationRateChanged(float oldValue, float newValue);
    void modulationDepthChanged(float oldValue, float newValue);
    // Unlike the other phaser signals, this one has no old value, so a slot that takes two
    // arguments cannot be connected to it.
    void offsetChanged(float newValue);
    void feedbackChanged(float oldValue, float newValue);
    void stagesChanged(float oldValue, float newValue);
};

} // namespace OrvennaCore
