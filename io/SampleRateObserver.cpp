/*
 * Watches the reported sample rate and raises a fault once it has stayed out of band for a full
 * check interval. Each report goes through evaluate(), which arms one of two timers and stops the
 * other; their handlers set or clear the fault. Handlers are connected after the start-up delay,
 * so earlier timeouts have no effect.
 */
#include "io/SampleRateObserver.h"

#include "assembly/console/NotificationCenter.h"

namespace Orvenna::Core {

SampleRateObserver::SampleRateObserver(int startupDelayMs, int checkIntervalMs, QObject *parent)
    : QObject(parent)
{
    m_stableTimer.setInterval(checkIntervalMs);
    m_faultTimer.setInterval(checkIntervalMs);
    QTimer::singleShot(startupDelayMs, this, &SampleRateObserver::startUp);
}

bool SampleRateObserver::inBand(float rate)
{
    // The limits are inclusive: 48050 passes, 44100 does not.
    return (rate >= 47950.0f && rate <= 48050.0f) || (rate >= 95900.0f && rate <= 96100.0f);
}

void SampleRateObserver::onSampleRateChanged(float sample_rate)
{
    m_rate = sample_rate;
    evaluate();
}

bool SampleRateObserver::isInFaultState() const
{
    return m_fault;
}

void SampleRateObserver::clearWarningStatus()
{
    m_warning = false;
}

void SampleRateObserver::evaluate()
{
    if (inBand(m_rate)) {
        // Restarts a running timer, so the interval counts from the latest in-band report.
        m_stableTimer.start();
        m_faultTimer.stop();
        return;
    }
    // A running fault timer is left alone; otherwise frequent bad reports would keep postponing
    // the fault.
    if (m_faultTimer.isActive())
        return;
    m_stableTimer.stop();
    // While the warning stands, no new fault timer starts and the notification is not repeated.
    if (!m_warning)
        m_faultTimer.start();
}

void SampleRateObserver::startUp()
{
    m_stableTimer.stop();
    m_faultTimer.stop();
    m_warning = false;
    connect(&m_faultTimer, &QTimer::timeout, this, &SampleRateObserver::faultTimedOut, Qt::DirectConnection);
    connect(&m_stableTimer, &QTimer::timeout, this, &SampleRateObserver::stableTimedOut,
            Qt::DirectConnection);
    if (m_rate == 0.0f)
        return;
    evaluate();
}

void SampleRateObserver::faultTimedOut()
{
    m_fault = true;
    m_warning = true;
    // The timer repeats by default, so it must be stopped after firing once.
    m_faultTimer.stop();
    emit NotificationCenter::instance()->notifySampleRateFluctuation(m_rate);
}

void SampleRateObserver::stableTimedOut()
{
    m_fault = false;
    m_stableTimer.stop();
}

} // namespace Orvenna::Core
