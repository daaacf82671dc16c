/*
 * Regroups two stereo meters by side and reports the higher of the two pairs: pair values of 40
 * and 30 give 40.
 */
#include "ui/io/solo/CombinedMeter.h"

#include "ui/channels/meters/StereoMeter.h"

#include <algorithm>

namespace UserInterface {

// Both arguments are dereferenced at once. The new pairs are children of this object.
CombinedMeter::CombinedMeter(StereoMeter *first, StereoMeter *second, QObject *parent)
    : IMeter(parent), m_leftPair(new StereoMeter(first->left(), second->left(), this)),
      m_rightPair(new StereoMeter(first->right(), second->right(), this))
{}

int CombinedMeter::value() const
{
    return std::max(m_leftPair->value(), m_rightPair->value());
}

int CombinedMeter::peak() const
{
    return std::max(m_leftPair->peak(), m_rightPair->peak());
}

} // namespace UserInterface
