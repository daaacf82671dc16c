/*
 * Defines the ranges of the delay parameters and the interface to read, set and watch them. The
 * delay can be set directly in seconds or follow a tempo in milliseconds held by a separate
 * control. That control is handed in from outside, and its changes reach the set through the slot
 * updateDelayFromGlobalTapTempo().
 */
#pragma once

#include "model/effects/DelayUnit.h"

#include <QObject>

namespace Orvenna::Core::Limits::DelayFx {

struct DryWetMix
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Delay
{
    static constexpr float minimum = 0.01f, maximum = 5.0f;
};
struct Feedback
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct Frequency
{
    // One integer range serves both filters, so the range alone does not keep the high-pass
    // frequency below the low-pass one.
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
struct Unit
{
    // The bounds are unsigned: a negative number converted to unsigned becomes very large and so
    // falls outside 0 to 4 as well.
    static constexpr unsigned minimum = 0, maximum = 4;
};

} // namespace Orvenna::Core::Limits::DelayFx

namespace OrvennaCore {

// A declaration is enough for the pointer parameter below; code that calls the control needs its
// full header.
class IGlobalTapTempoControl;

// Parameters of the delay programmes; the delay may follow the session's tap tempo.
class IDelayFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float dryWetMix() const = 0;
    virtual void setDryWetMix(float mix) = 0;
    virtual float delay() const = 0;
    virtual void setDelay(float seconds) = 0;
    virtual float feedback() const = 0;
    virtual void setFeedback(float feedback) = 0;
    virtual int highPassFrequency() const = 0;
    virtual void setHighPassFrequency(int hertz) = 0;
    virtual int lowPassFrequency() const = 0;
    virtual void setLowPassFrequency(int hertz) = 0;
    virtual float modulationRate() const = 0;
    virtual void setModulationRate(float hertz) = 0;
    virtual float modulationDepth() const = 0;
    virtual void setModulationDepth(float depth) = 0;
    virtual DelayUnit unit() const = 0;
    // A unit outside 0 .. 4 is ignored.
    virtual void setUnit(DelayUnit unit) = 0;
    virtual bool globalTapTempoEnabled() const = 0;
    virtual void setGlobalTapTempoEnabled(bool enabled) = 0;
    // Milliseconds; 0 without a bound control.
    virtual int globalTapTempo() const = 0;
    // The tempo belongs to the control, not to the set: TapTempoBinding::setTempo passes it on,
    // and without a bound control the value is dropped.
    virtual void setGlobalTapTempo(int milliseconds) = 0;
    virtual void setGlobalTapTempoControl(IGlobalTapTempoControl *control) = 0;
    virtual void reset() = 0;
    virtual void copyFrom(const IDelayFx *other) = 0;

public slots:
    // TapTempoBinding::bind connects to this slot and to globalTapTempoChanged by name, so
    // renaming either breaks that template.
    virtual void updateDelayFromGlobalTapTempo() = 0;

signals:
    void dryWetMixChanged(float oldValue, float newValue);
    void delayChanged(float oldValue, float newValue);
    void feedbackChanged(float oldValue, float newValue);
    void highPassFrequencyChanged(int oldValue, int newValue);
    void lowPassFrequencyChanged(int oldValue, int newValue);
    void modulationRateChanged(float oldValue, float newValue);
    void modulationDepthChanged(float oldValue, float newValue);
    // The enum is written with its namespace because Qt's string-based connections compare type
    // names as text.
    void unitChanged(OrvennaCore::DelayUnit oldValue, OrvennaCore::DelayUnit newValue);
    void globalTapTempoEnabledChanged();
    void globalTapTempoChanged();
};

} // namespace OrvennaCore
