#pragma once

#include <QObject>
#include <QTimer>

namespace Orvenna::Core {

// Watches the master sample rate; a rate out of band for a whole check interval raises one
// sample-rate fluctuation notice until the warning is cleared.
class SampleRateObserver : public QObject
{
    Q_OBJECT
public:
    SampleRateObserver(int startupDelayMs, int checkIntervalMs, QObject *parent = nullptr);

    // 47950..48050 or 95900..96100 Hz, bounds included; a NaN is out of band.
    static bool inBand(float rate);

public slots:
    void onSampleRateChanged(float sample_rate);
    bool isInFaultState() const;
    void clearWarningStatus();

private:
    void evaluate();
    void startUp();
    void faultTimedOut();
    void stableTimedOut();

    QTimer m_stableTimer;
    QTimer m_faultTimer;
    float m_rate = 0.0f;
    bool m_warning = false;
    bool m_fault = false;
};

} // namespace Orvenna::Core
