#include "ui/channels/meters/StereoMeter.h"

#include <algorithm>

namespace UserInterface {

StereoMeter::StereoMeter(IMeter *left, IMeter *right, QObject *parent)
    : IMeter(parent), m_left(left), m_right(right)
{
    connect(m_left, &IMeter::meterStateChanged, this, &IMeter::meterStateChanged);
    connect(m_right, &IMeter::meterStateChanged, this, &IMeter::meterStateChanged);
}

int StereoMeter::value() const
{
    return std::max(m_left->value(), m_right->value());
}

int StereoMeter::peak() const
{
    return std::max(m_left->peak(), m_right->peak());
}

} // namespace UserInterface
