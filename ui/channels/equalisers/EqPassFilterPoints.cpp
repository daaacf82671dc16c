/*
 * Computes the attenuation curve of one pass filter, high or low depending on the kind given at
 * construction. Changes of width or frequency first refresh the cutoff position, and the delayed
 * calculation then walks from the edge where the filter cuts most until the loss is under 0.1 dB.
 */
#include "ui/channels/equalisers/EqPassFilterPoints.h"

#include "ui/channels/blocks/Passband.h"
#include "ui/channels/equalisers/CartesianLogarithmicProjection.h"

#include <cmath>

namespace UserInterface {

namespace {

constexpr double Log2OfE = 1.4426950408889634;
constexpr double SignificantLevel = 0.1;

} // namespace

EqPassFilterPoints::EqPassFilterPoints(Passband *passband, Kind kind, QObject *parent)
    : EqGraphPoints(parent), m_passband(passband), m_kind(kind)
{
    connect(this, &EqGraphPoints::widthChanged, this, &EqPassFilterPoints::recalculateCutoff);
    if (m_kind == HighPass) {
        connect(m_passband, &Passband::highPassFrequencyChanged, this,
                &EqPassFilterPoints::recalculateCutoff);
        connect(m_passband, &Passband::highPassFrequencyChanged, this,
                &EqGraphPoints::scheduleCalculateBandPoints);
        // The curve does not depend on the enabled state. The recalculation matters for its
        // pointsChanged, which makes EqGraphModel redraw with the new state.
        connect(m_passband, &Passband::highPassEnabledChanged, this,
                &EqGraphPoints::scheduleCalculateBandPoints);
    } else {
        connect(m_passband, &Passband::lowPassFrequencyChanged, this, &EqPassFilterPoints::recalculateCutoff);
        connect(m_passband, &Passband::lowPassFrequencyChanged, this,
                &EqGraphPoints::scheduleCalculateBandPoints);
        connect(m_passband, &Passband::lowPassEnabledChanged, this,
                &EqGraphPoints::scheduleCalculateBandPoints);
    }
}

void EqPassFilterPoints::recalculateCutoff()
{
    const float frequency =
        m_kind == HighPass ? m_passband->highPassFrequency() : m_passband->lowPassFrequency();
    m_cutoffX = width() <= 0.0f ? 0.0f
                                : CartesianLogarithmicProjection::xForValue(
                                      frequency, width(), MaximumFrequency, MinimumFrequency);
}

// Distance is positive on the attenuated side for both kinds, so one formula serves both. At the
// cutoff r is 1 and the level is 8.686 * ln(sqrt(0.5)), about -3 dB; the result is never above 0,
// hence the negated tests in calculatePoints.
double EqPassFilterPoints::level(double x) const
{
    const double distance = m_kind == HighPass ? double(m_cutoffX) - x : x - double(m_cutoffX);
    const double r = std::exp(distance * double(scale()) * Log2OfE);
    return 8.68588924407959 * std::log(std::sqrt(1.0 / (r * r * r * r + 1.0)));
}

void EqPassFilterPoints::calculatePoints()
{
    EqGraphPoints::calculatePoints();
    clearPoints();
    const double right = width();
    if (m_kind == HighPass) {
        for (double x = 0.0; x <= right; x += 1.0) {
            const double value = level(x);
            // The loss only shrinks in this direction, so the first negligible pixel ends the
            // curve.
            if (-value < SignificantLevel)
                break;
            append(float(x), float(value));
        }
    } else {
        // Walks from the right edge and prepends, which keeps the points in ascending x. If the
        // loss is still significant at 0, the start stays at the 0 set by clearPoints.
        for (double x = right; x >= 0.0; x -= 1.0) {
            const double value = level(x);
            if (-value < SignificantLevel) {
                setStartX(float(x));
                break;
            }
            prepend(float(x), float(value));
        }
    }
    emit pointsChanged();
}

} // namespace UserInterface
