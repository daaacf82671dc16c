/*
 * Computes the dB curve of one equaliser band in steps of one pixel. A change of the band starts
 * the base class timer, which leads to calculatePoints; that packs the settings into a Response
 * and walks away from where the band acts most, until the level becomes negligible. The point list
 * is rebuilt from nothing each time, and pointsChanged then tells the graph to redraw.
 */
#include "ui/channels/equalisers/EqBandPoints.h"

#include "ui/channels/equalisers/CartesianLogarithmicProjection.h"
#include "ui/channels/equalisers/EqualiserBand.h"

#include <cmath>

namespace UserInterface {

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double SampleRate = 48000.0;
constexpr float SignificantLevel = 0.1f;

float angularFrequency(double frequency)
{
    return float(frequency * TwoPi / SampleRate);
}

} // namespace

EqBandPoints::EqBandPoints(EqualiserBand *band, QObject *parent) : EqGraphPoints(parent), m_band(band)
{
    connect(m_band, &EqualiserBand::gainChanged, this, &EqGraphPoints::scheduleCalculateBandPoints);
    connect(m_band, &EqualiserBand::frequencyCanged, this, &EqGraphPoints::scheduleCalculateBandPoints);
    connect(m_band, &EqualiserBand::QValueCanged, this, &EqGraphPoints::scheduleCalculateBandPoints);
    connect(m_band, &EqualiserBand::shapeChanged, this, &EqGraphPoints::scheduleCalculateBandPoints);
}

// The term a is the linear gain minus 1, so the result returns to 0 dB as h grows. At the centre
// of a bell h is 1: for 6 dB, a = 0.995, and ln(1.995) * 8.685889 gives 6 again.
float EqBandPoints::Response::at(float x) const
{
    const float omegaX = angularFrequency(double(MinimumFrequency) * std::exp(double(scale) * x));
    float g;
    if (shape == EqualiserBand::BellCurve) {
        const float t = (omega0 * omega0 - omegaX * omegaX) / (omega0 * omegaX);
        const float h = float(std::sqrt(double(t) * t * q * q + 1.0));
        g = a / h + 1.0f;
    } else {
        // The ratio is turned over for the high shelf, so b is small on the boosted or cut side of
        // either shelf and h stays near 1 there.
        const float b = shape == EqualiserBand::LowShelf ? omegaX / omega0 : omega0 / omegaX;
        const double inverseQ = 1.0 / double(q);
        const double b2 = double(b) * b;
        const float h = float(std::sqrt(b2 * b2 + (inverseQ * inverseQ - 2.0) * b2 + 1.0));
        g = a / h + 1.0f;
    }
    return std::log(g) * 8.685889f;
}

bool EqBandPoints::walkLeft(const Response &response, float from)
{
    for (float x = from; x >= 0.0f; x -= 1.0f) {
        const float level = response.at(x);
        if (std::fabs(level) < SignificantLevel) {
            setStartX(x);
            return true;
        }
        prepend(x, level);
    }
    return false;
}

void EqBandPoints::walkRight(const Response &response, float from)
{
    for (float x = from; x <= width(); x += 1.0f) {
        const float level = response.at(x);
        if (std::fabs(level) < SignificantLevel)
            return;
        append(x, level);
    }
}

// A bell is symmetrical on a logarithmic axis, as swapping omega0 and omegaX only flips the sign
// of t, so the left levels can be reused. The index is taken before appending and counts down, so
// copies are not read back.
void EqBandPoints::mirrorLeftFlank(float centre)
{
    QVector<QPointF> &points = pointList();
    int current = points.size() - 1;
    for (float x = centre + 1.0f; x < width() && current > 0; x += 1.0f, --current)
        append(x, float(points.at(current).y()));
}

void EqBandPoints::calculatePoints()
{
    EqGraphPoints::calculatePoints();
    clearPoints();
    const float gain = float(m_band->gain());
    // A zero size or a gain under 0.1 dB leaves the list empty, yet pointsChanged still goes out
    // so that an old curve disappears.
    if (width() != 0.0f && height() != 0.0f && std::fabs(gain) >= SignificantLevel) {
        const Response response{scale(), angularFrequency(m_band->frequency()),
                                float(std::expm1(double(gain) * 0.115129254758358)), float(m_band->QValue()),
                                m_band->shape()};
        const float centre = CartesianLogarithmicProjection::xForValue(float(m_band->frequency()), width(),
                                                                       MaximumFrequency, MinimumFrequency);
        switch (m_band->shape()) {
        case EqualiserBand::LowShelf:
            walkRight(response, 0.0f);
            break;
        case EqualiserBand::HighShelf:
            walkLeft(response, width());
            break;
        default: {
            const bool decayed = walkLeft(response, centre);
            if (points().size() > 1)
                mirrorLeftFlank(centre);
            // Near the left edge the flank is cut off before it decays, so its mirror image is too
            // short. With the centre at x = 50 the mirror ends at 100, and the remainder is
            // computed from 101 on.
            if (!decayed && !points().isEmpty())
                walkRight(response, float(points().last().x()) + 1.0f);
            break;
        }
        }
    }
    emit pointsChanged();
}

} // namespace UserInterface
