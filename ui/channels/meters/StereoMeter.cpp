#include "ui/channels/meters/StereoMeter.h"

#include <QMetaMethod>

#include <algorithm>

namespace UserInterface {

StereoMeter::StereoMeter(IMeter *left, IMeter *right, QObject *parent)
    : IMeter(parent), m_left(left), m_right(right), m_parts{left, right}
{}

int StereoMeter::value() const
{
    return std::max(m_left->value(), m_right->value());
}

int StereoMeter::peak() const
{
    return std::max(m_left->peak(), m_right->peak());
}

void StereoMeter::addPart(IMeter *part)
{
    m_parts.push_back(part);
    if (!m_partConnections.empty())
        m_partConnections.push_back(
            connect(part, &IMeter::meterStateChanged, this, &StereoMeter::partChanged));
}

void StereoMeter::connectNotify(const QMetaMethod &signal)
{
    // Called after the connection is made and without QObject's locks held by connect(); a
    // disconnection may hold them, so a listener's leaving is noticed at the parts' next change.
    if (signal == QMetaMethod::fromSignal(&IMeter::meterStateChanged))
        follow();
}

void StereoMeter::follow()
{
    if (!m_partConnections.empty())
        return;
    // The parts kept their readings unheard; a new listener reads this meter itself.
    m_heardValue = value();
    m_heardPeak = peak();
    for (IMeter *part : m_parts)
        m_partConnections.push_back(
            connect(part, &IMeter::meterStateChanged, this, &StereoMeter::partChanged));
}

void StereoMeter::partChanged()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&IMeter::meterStateChanged))) {
        for (const QMetaObject::Connection &connection : m_partConnections)
            disconnect(connection);
        m_partConnections.clear();
        return;
    }
    const int nowValue = value();
    const int nowPeak = peak();
    if (nowValue == m_heardValue && nowPeak == m_heardPeak)
        return;
    m_heardValue = nowValue;
    m_heardPeak = nowPeak;
    emit meterStateChanged();
}

} // namespace UserInterface
