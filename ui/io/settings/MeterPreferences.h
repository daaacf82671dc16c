/*
 * Presents five meter timing values to QML as float properties, each with a getter, a setter and a
 * change signal, plus one call that resets them. The object holds only a pointer to the core
 * preferences, so the core remains the single place where the values live.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core {
class IMeterPreferences;
}

namespace Orvenna::UI {

// The session's meter ballistics for QML; the core clamps and keeps the values.
class MeterPreferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float updateInterval READ updateInterval WRITE setUpdateInterval NOTIFY updateIntervalChanged)
    Q_PROPERTY(float attack READ attack WRITE setAttack NOTIFY attackChanged)
    Q_PROPERTY(float release READ release WRITE setRelease NOTIFY releaseChanged)
    Q_PROPERTY(float peakHold READ peakHold WRITE setPeakHold NOTIFY peakHoldChanged)
    Q_PROPERTY(float oversTimeout READ oversTimeout WRITE setOversTimeout NOTIFY oversTimeoutChanged)

public:
    MeterPreferences(Orvenna::Core::IMeterPreferences *preferences, QObject *parent);

    float updateInterval() const;
    void setUpdateInterval(float interval);
    float attack() const;
    void setAttack(float attack);
    float release() const;
    void setRelease(float release);
    float peakHold() const;
    void setPeakHold(float peakHold);
    float oversTimeout() const;
    void setOversTimeout(float timeout);

    // Invokable so that QML can call it as a function; the core decides what the defaults are.
    Q_INVOKABLE void setDefaults();

signals:
    void updateIntervalChanged(float interval);
    void attackChanged(float attack);
    void releaseChanged(float release);
    void peakHoldChanged(float peak_hold);
    void oversTimeoutChanged(float timeout);

private:
    // Borrowed and fixed at construction; this class never deletes it.
    Orvenna::Core::IMeterPreferences *const m_preferences;
};

} // namespace Orvenna::UI
