/*
 * Widens the stereo reading by a centre channel: with left 40, right 90 and centre 120, value() is
 * 120.
 */
#include "ui/channels/meters/LcrMeter.h"

#include <algorithm>

namespace UserInterface {

LcrMeter::LcrMeter(IMeter *left, IMeter *right, IMeter *center, QObject *parent)
    : StereoMeter(left, right, parent), m_center(center)
{
    // Without this the centre's changes would not be listened to.
    addPart(m_center);
}

int LcrMeter::value() const
{
    return std::max(StereoMeter::value(), m_center->value());
}

int LcrMeter::peak() const
{
    return std::max(StereoMeter::peak(), m_center->peak());
}

} // namespace UserInterface
