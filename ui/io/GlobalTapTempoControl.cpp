/*
 * Relays the tempo and the enabled state between QML and the core control, and turns taps into a
 * tempo. The core is held by QPointer, so the methods test it and fall back to false, 0 or no
 * action once it is gone. The LED flashing flag lives here alone and does not reach the core.
 */
#include "ui/io/GlobalTapTempoControl.h"

#include "model/IGlobalTapTempoControl.h"

#include <QElapsedTimer>

#include <numeric>

namespace UserInterface {

qint64 GlobalTapTempoControl::steadyMilliseconds()
{
    // Started once, on the first call. Only differences between readings are used, so the starting
    // point does not matter.
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

GlobalTapTempoControl::GlobalTapTempoControl(OrvennaCore::IGlobalTapTempoControl *core, QObject *parent,
                                             Clock clock)
    : QObject(parent), m_core(core), m_clock(std::move(clock))
{
    if (!core)
        return;
    connect(core, &OrvennaCore::IGlobalTapTempoControl::enabledChanged, this,
            &GlobalTapTempoControl::enabledChanged);
    connect(core, &OrvennaCore::IGlobalTapTempoControl::globalTapTempoChanged, this,
            &GlobalTapTempoControl::globalTapTempoChanged);
}

bool GlobalTapTempoControl::enabled() const
{
    return m_core && m_core->isEnabled();
}

void GlobalTapTempoControl::setEnabled(bool enabled)
{
    if (m_core && m_core->isEnabled() != enabled)
        m_core->setEnabled(enabled);
}

int GlobalTapTempoControl::globalTapTempo() const
{
    return m_core ? m_core->globalTapTempo() : 0;
}

void GlobalTapTempoControl::setGlobalTapTempo(int milliseconds)
{
    if (m_core && m_core->globalTapTempo() != milliseconds)
        m_core->setGlobalTapTempo(milliseconds);
}

void GlobalTapTempoControl::setLedFlashingEnabled(bool enabled)
{
    if (m_ledFlashingEnabled == enabled)
        return;
    m_ledFlashingEnabled = enabled;
    emit ledFlashingEnabledChanged();
}

void GlobalTapTempoControl::touched(bool touched)
{
    // Only presses count; a release would cut each interval in two.
    if (!touched || !m_core || !m_core->isEnabled())
        return;
    const qint64 now = m_clock();
    if (!m_lastTap || now - *m_lastTap > MeasurementTimeoutMs) {
        // A first tap, or one more than 5000 ms after the last, has no interval to measure, so all
        // slots take the current tempo. From 500, further taps 440 ms apart then give 480, 460 and
        // 440 as the slots are replaced one by one.
        m_intervals.fill(m_core->globalTapTempo());
    } else {
        m_intervals[m_writePosition] = now - *m_lastTap;
        m_writePosition = (m_writePosition + 1) % m_intervals.size();
        const qint64 sum = std::accumulate(m_intervals.cbegin(), m_intervals.cend(), qint64(0));
        m_core->setGlobalTapTempo(int(sum / qint64(m_intervals.size())));
    }
    m_lastTap = now;
}

} // namespace UserInterface
