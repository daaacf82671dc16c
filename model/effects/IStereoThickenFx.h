/*
 * Defines the ranges of the stereo-thicken parameters and the interface to read, set and watch
 * them.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core::Limits::StereoThickenFx {

struct DryWetMix
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Frequency
{
    // One range for both filters. A float holds every whole number up to 16777216 exactly, so
    // announcing these values as floats loses nothing.
    static constexpr int minimum = 20, maximum = 20000;
};

} // namespace Orvenna::Core::Limits::StereoThickenFx

namespace OrvennaCore {

// Parameters of the stereo-thicken programme. The frequencies are integers,
// announced as floats.
class IStereoThickenFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float mix) = 0;
    virtual int highPassFrequency() const = 0;
    virtual void setHighPassFrequency(int hertz) = 0;
    virtual int lowPassFrequency() const = 0;
    virtual void setLowPassFrequency(int hertz) = 0;
    virtual void reset() = 0;
    virtual void copyFrom(const IStereoThickenFx *other) = 0;

signals:
    void dryWetMixChanged(float oldValue, float newValue);
    // Differs from the reverb and delay signals of the same name, which carry int; a slot that
    // compares with highPassFrequency() gets a float here.
    void highPassFrequencyChanged(float oldValue, float newValue);
    void lowPassFrequencyChanged(float oldValue, float newValue);
};

} // namespace OrvennaCore
