/*
 * Defines the ranges of the enhancer's parameters and the interface to read, set and watch them.
 * Low, mid and high each have a drive and a listen flag, with one further frequency beside them.
 * Numeric changes are announced with the old and new value, while flag changes are announced
 * without one. The listen flags also stand apart in copyFrom(), which does not carry them over
 * from the source.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core::Limits::EnhancerFx {

struct LowFrequency
{
    // In hertz; the range ends at 200, exactly where MidFrequency begins, so the low frequency can
    // meet the mid one but not pass it.
    static constexpr float minimum = 30.0f, maximum = 200.0f;
};
struct LowDrive
{
    static constexpr float minimum = 0.0f, maximum = 10.0f;
};
struct MidFrequency
{
    static constexpr float minimum = 200.0f, maximum = 2000.0f;
};
struct MidDrive
{
    // The drives do not share a scale: a value of 20 is valid here, but would be clamped to 10 by
    // LowDrive and to 2 by HighDrive.
    static constexpr float minimum = 0.0f, maximum = 40.0f;
};
struct HighBoost
{
    static constexpr float minimum = 0.0f, maximum = 1.0f;
};
struct HighDrive
{
    static constexpr float minimum = 0.0f, maximum = 2.0f;
};
struct CrossFrequency
{
    static constexpr float minimum = 800.0f, maximum = 6000.0f;
};

} // namespace Orvenna::Core::Limits::EnhancerFx

namespace OrvennaCore {

// Parameters of the enhancer programme.
class IEnhancerFx : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float lowFrequency() const = 0;
    virtual void setLowFrequency(float hertz) = 0;
    virtual float lowDrive() const = 0;
    virtual void setLowDrive(float drive) = 0;
    virtual bool lowListenEnabled() const = 0;
    virtual void setLowListenEnabled(bool enabled) = 0;
    virtual float midFrequency() const = 0;
    virtual void setMidFrequency(float hertz) = 0;
    virtual float midDrive() const = 0;
    virtual void setMidDrive(float drive) = 0;
    virtual bool midListenEnabled() const = 0;
    virtual void setMidListenEnabled(bool enabled) = 0;
    virtual float highBoost() const = 0;
    virtual void setHighBoost(float boost) = 0;
    virtual float highDrive() const = 0;
    virtual void setHighDrive(float drive) = 0;
    virtual bool highListenEnabled() const = 0;
    virtual void setHighListenEnabled(bool enabled) = 0;
    virtual float crossFrequency() const = 0;
    virtual void setCrossFrequency(float hertz) = 0;
    virtual void reset() = 0;
    // The listen flags are cleared, not copied.
    virtual void copyFrom(const IEnhancerFx *other) = 0;

signals:
    void lowFrequencyChanged(float oldValue, float newValue);
    void lowDriveChanged(float oldValue, float newValue);
    // Carries no value, and FxParameter::storeFlag reports a forced set even when the flag is
    // unchanged. A listener should therefore read the getter and not flip a copy of its own.
    void lowListenEnabledChanged();
    void midFrequencyChanged(float oldValue, float newValue);
    void midDriveChanged(float oldValue, float newValue);
    void midListenEnabledChanged();
    void highBoostChanged(float oldValue, float newValue);
    void highDriveChanged(float oldValue, float newValue);
    void highListenEnabledChanged();
    void crossFrequencyChanged(float oldValue, float newValue);
};

} // namespace OrvennaCore
