/*
 * Samples a replaceable time source at the start and on each timer tick, announcing the date only
 * when it differs from the last sample.
 */
#include "app/services/RealTimeClock.h"

RealTimeClock::RealTimeClock(QObject *parent) : RealTimeClock(&QDateTime::currentDateTime, parent) {}

// m_sampled calls the stored source, so m_timeSource must stay declared before it.
RealTimeClock::RealTimeClock(TimeSource timeSource, QObject *parent)
    : QObject(parent), m_timeSource(std::move(timeSource)), m_sampled(m_timeSource())
{
    connect(&m_timer, &QTimer::timeout, this, &RealTimeClock::timeout);
    m_timer.start(60000);
}

void RealTimeClock::timeout()
{
    const QDate previousDate = m_sampled.date();
    m_sampled = m_timeSource();
    emit timeChanged();
    if (m_sampled.date() != previousDate)
        emit dateChanged();
}
