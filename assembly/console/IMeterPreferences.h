/*
 * Offers the meter timings as paired getters and setters, each value with a change signal that
 * carries the new value. A listener reads the current value once and then follows the signal.
 */
#pragma once

#include <QObject>

#include <memory>

namespace Orvenna::Core {

class IMeterPreferencesData;

// The meter ballistics of the session. All but the update interval live in
// the stored session record.
class IMeterPreferences : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual float updateInterval() const = 0;
    virtual void setUpdateInterval(float interval) = 0;
    virtual float attack() const = 0;
    virtual void setAttack(float attack) = 0;
    virtual float release() const = 0;
    virtual void setRelease(float release) = 0;
    virtual float peakHold() const = 0;
    virtual void setPeakHold(float peakHold) = 0;
    virtual float oversTimeout() const = 0;
    virtual void setOversTimeout(float timeout) = 0;
    virtual void setDefaults() = 0;
    // From here on the four stored values come from this record, so their change signals can
    // arrive from this call as well as from the setters.
    virtual void setSessionData(std::shared_ptr<IMeterPreferencesData> data) = 0;

signals:
    void updateIntervalChanged(float interval);
    void attackChanged(float attack);
    void releaseChanged(float release);
    void peakHoldChanged(float peak_hold);
    void oversTimeoutChanged(float timeout);
};

} // namespace Orvenna::Core
