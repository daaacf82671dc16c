/*
 * Defines the ranges of the ten-tap delay's parameters and the interface to read, set and watch
 * them. The delay is either set in seconds or taken from a shared tempo in milliseconds, which
 * comes from a control handed in from outside. Unlike IDelayFx, this interface has no unit
 * setting.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core::Limits::TenTapDelayFx {

struct DryWetMix
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Delay
{
    // In seconds, with a maximum well below the 5 seconds of the other delay programmes: a tempo
    // of 1500 milliseconds is 1.5 seconds and would be clamped to 1.
    static constexpr float minimum = 0.001f, maximum = 1.0f;
};
struct Echoes
{
    // At least one echo remains, so the count cannot be used to silence the effect.
    static constexpr int minimum = 1, maximum = 10;
};
struct Ramp
{
    // Signed decibels, the same distance either way; 20 is an amplitude factor of 10 and -20 one
    // of 0.1.
    static constexpr float minimum = -20.0f, maximum = 20.0f;
};
struct Spread
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Frequency
{
    static constexpr int minimum = 20, maximum = 20000;
};

} // namespace Orvenna::Core::Limits::TenTapDelayFx

namespace OrvennaCore {

class IGlobalTapTempoControl;

// Parameters of the ten-tap delay; its delay may follow the session's tap tempo.
class ITenTapDelayFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float mix) = 0;
    virtual float delay() const = 0;
    virtual void setDelay(float seconds) = 0;
    virtual int echoes() const = 0;
    virtual void setEchoes(int echoes) = 0;
    virtual float ramp() const = 0;
    virtual void setRamp(float decibels) = 0;
    virtual float spread() const = 0;
    virtual void setSpread(float spread) = 0;
    virtual int highPassFrequency() const = 0;
    virtual void setHighPassFrequency(int hertz) = 0;
    virtual int lowPassFrequency() const = 0;
    virtual void setLowPassFrequency(int hertz) = 0;
    virtual void reset() = 0;
    virtual void copyFrom(const ITenTapDelayFx *other) = 0;
    virtual bool globalTapTempoEnabled() const = 0;
    virtual void setGlobalTapTempoEnabled(bool enabled) = 0;
    // Milliseconds; 0 without a bound control.
    virtual int globalTapTempo() const = 0;
    virtual void setGlobalTapTempo(int milliseconds) = 0;
    // TapTempoBinding keeps the control in a QPointer and does not own it; once the control is
    // destroyed, the tempo reads as 0.
    virtual void setGlobalTapTempoControl(IGlobalTapTempoControl *control) = 0;

public slots:
    virtual void updateDelayFromGlobalTapTempo() = 0;

signals:
    void dryWetMixChanged(float oldValue, float newValue);
    void delayChanged(float oldValue, float newValue);
    void echoesChanged(int oldValue, int newValue);
    void rampChanged(float oldValue, float newValue);
    void spreadChanged(float oldValue, float newValue);
    void highPassFrequencyChanged(int oldValue, int newValue);
    void lowPassFrequencyChanged(int oldValue, int newValue);
    void globalTapTempoEnabledChanged();
    // TapTempoBinding::bind also emits this once after connecting a new control, so that listeners
    // pick up its tempo; binding null only disconnects and emits nothing.
    void globalTapTempoChanged();
};

} // namespace OrvennaCore
