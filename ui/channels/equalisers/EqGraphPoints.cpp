/*
 * Holds one curve as levels at pixel steps, together with the timer that gathers changes into one
 * calculation. Subclasses fill the list in calculatePoints and emit pointsChanged themselves.
 */
#include "ui/channels/equalisers/EqGraphPoints.h"

#include <cmath>

namespace UserInterface {

EqGraphPoints::EqGraphPoints(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(5);
    connect(this, &EqGraphPoints::widthChanged, this, &EqGraphPoints::recalculateScale);
    // Queued, so a calculation never runs inside the emission that asked for it.
    connect(&m_timer, &QTimer::timeout, this, &EqGraphPoints::calculatePoints, Qt::QueuedConnection);
}

void EqGraphPoints::setWidth(float width)
{
    if (width == m_width)
        return;
    m_width = width;
    // Emitted before scheduling, so slots connected directly, such as recalculateScale, have
    // updated their values by the time a calculation runs.
    emit widthChanged();
    scheduleCalculateBandPoints();
}

void EqGraphPoints::setHeight(float height)
{
    if (height == m_height)
        return;
    m_height = height;
    emit heightChanged();
    scheduleCalculateBandPoints();
}

float EqGraphPoints::at(int x) const
{
    if (m_startX > x)
        return 0.0f;
    // List positions count from m_startX: with a start of 10, pixel 12 reads entry 2.
    const int index = int(float(x) - m_startX);
    return index < m_points.size() ? float(m_points.at(index).y()) : 0.0f;
}

void EqGraphPoints::scheduleCalculateBandPoints()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void EqGraphPoints::calculatePoints()
{
    // Cancels a request made since the timeout, as the calculation about to run reads the current
    // values anyway.
    m_timer.stop();
}

void EqGraphPoints::clearPoints()
{
    m_points.clear();
    m_startX = 0.0f;
}

void EqGraphPoints::recalculateScale()
{
    m_k = m_width <= 0.0f ? 0.0f : std::log(MaximumFrequency / MinimumFrequency) / m_width;
}

} // namespace UserInterface
