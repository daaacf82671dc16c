/*
 * Declares the QML face of the enhancer: ten float properties, each with a getter, a setter and a
 * change signal. A write runs through the setter into the core object and the notification comes
 * back from there, so this class keeps no values. The frequencies and the high boost carry the
 * core's own numbers.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
class IEnhancerFx;
}

namespace UserInterface {

// The parameters of the enhancer. Drives are shown on 0 .. 1 and the listen switches as 0 or 1.
class EnhancerFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(float lowFrequency READ lowFrequency WRITE setLowFrequency NOTIFY lowFrequencyChanged)
    Q_PROPERTY(float lowDrive READ lowDrive WRITE setLowDrive NOTIFY lowDriveChanged)
    Q_PROPERTY(
        float lowListenEnabled READ lowListenEnabled WRITE setLowListenEnabled NOTIFY lowListenEnabledChanged)
    Q_PROPERTY(float midFrequency READ midFrequency WRITE setMidFrequency NOTIFY midFrequencyChanged)
    Q_PROPERTY(float midDrive READ midDrive WRITE setMidDrive NOTIFY midDriveChanged)
    Q_PROPERTY(
        float midListenEnabled READ midListenEnabled WRITE setMidListenEnabled NOTIFY midListenEnabledChanged)
    Q_PROPERTY(float highBoost READ highBoost WRITE setHighBoost NOTIFY highBoostChanged)
    Q_PROPERTY(float highDrive READ highDrive WRITE setHighDrive NOTIFY highDriveChanged)
    Q_PROPERTY(float highListenEnabled READ highListenEnabled WRITE setHighListenEnabled NOTIFY
                   highListenEnabledChanged)
    Q_PROPERTY(float crossFrequency READ crossFrequency WRITE setCrossFrequency NOTIFY crossFrequencyChanged)

public:
    // `fx` must not be null, because the getters, the setters and reset() all go straight through
    // it.
    EnhancerFx(OrvennaCore::IEnhancerFx *fx, QObject *parent);

    float lowFrequency() const;
    void setLowFrequency(float value);
    float lowDrive() const;
    // Meant for 0 .. 1, where 1 is 10 in the core; the range is not enforced here.
    void setLowDrive(float value);
    float lowListenEnabled() const;
    // A switch in float form: 0 is off and anything else is on.
    void setLowListenEnabled(float value);
    float midFrequency() const;
    void setMidFrequency(float value);
    float midDrive() const;
    // Here 1 stands for 40 in the core.
    void setMidDrive(float value);
    float midListenEnabled() const;
    void setMidListenEnabled(float value);
    float highBoost() const;
    void setHighBoost(float value);
    float highDrive() const;
    // Here 1 stands for 2 in the core.
    void setHighDrive(float value);
    float highListenEnabled() const;
    void setHighListenEnabled(float value);
    float crossFrequency() const;
    void setCrossFrequency(float value);

    // Overrides the AbstractFx call, so code that holds just the base pointer can reset the
    // enhancer too.
    Q_INVOKABLE void reset() override;

signals:
    // These signals carry no value; a listener reads the new one from the getter.
    void lowFrequencyChanged();
    void lowDriveChanged();
    void lowListenEnabledChanged();
    void midFrequencyChanged();
    void midDriveChanged();
    void midListenEnabledChanged();
    void highBoostChanged();
    void highDriveChanged();
    void highListenEnabledChanged();
    void crossFrequencyChanged();

private:
    // Not deleted here, so the core object has to live as long as this wrapper is used.
    OrvennaCore::IEnhancerFx *const m_fx;
};

} // namespace UserInterface
