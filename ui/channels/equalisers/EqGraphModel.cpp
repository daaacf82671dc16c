/*
 * Combines the band and pass-filter curves of an equaliser into three drawable lines. Each curve
 * object recalculates itself after a change and emits pointsChanged, which starts a short timer
 * here; updateGraph then adds up the levels pixel by pixel, converts them to y coordinates,
 * extends the lines to both edges and thins them. Readers should fetch the curves after
 * graphChanged, since the lists are replaced on every update.
 */
#include "ui/channels/equalisers/EqGraphModel.h"

#include "ui/channels/blocks/Passband.h"
#include "ui/channels/equalisers/CartesianLogarithmicProjection.h"
#include "ui/channels/equalisers/EqBandPoints.h"
#include "ui/channels/equalisers/EqPassFilterPoints.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/equalisers/EqualiserBands.h"

#include <algorithm>

namespace UserInterface {

namespace {

// This is 0.1 pixel squared, so it can be compared with squared distances and no square root is
// needed.
constexpr double MinimumSquaredDistance = 0.010000000000000002;

// Squared distance by cross product. For a line from (0, 0) to (2, 0) and the point (1, 0.2),
// cross is 0.4 and 0.16 / 4 gives 0.04. When a and b coincide there is no line, and the distance
// to a is used.
double squaredDistanceFromLine(const QPointF &point, const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double px = point.x() - a.x();
    const double py = point.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0.0)
        return px * px + py * py;
    const double cross = dx * py - dy * px;
    return cross * cross / length2;
}

// NaN counts as a contribution.
bool contributes(float level)
{
    return !(level == 0.0f);
}

} // namespace

EqGraphModel::EqGraphModel(QObject *parent) : IEqGraphPoints(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &EqGraphModel::updateGraph);
}

void EqGraphModel::setEqModel(Equaliser *equaliser)
{
    // Null is ignored, so the previous equaliser and its curves stay in place.
    if (!equaliser || equaliser == m_equaliser)
        return;
    m_equaliser = equaliser;
    qDeleteAll(m_bands);
    qDeleteAll(m_filters);
    m_bands.clear();
    m_filters.clear();
    EqualiserBands *bands = equaliser->bands();
    for (int i = 0; bands && i < bands->count(); ++i) {
        auto *points = new EqBandPoints(bands->at(i), this);
        m_bands.append(points);
        connect(points, &EqGraphPoints::pointsChanged, this, &EqGraphModel::schedule);
    }
    if (Passband *passband = equaliser->passBand()) {
        // The order matters: updateGraph takes entry 0 as the high-pass and entry 1 as the
        // low-pass.
        for (auto kind : {EqPassFilterPoints::HighPass, EqPassFilterPoints::LowPass}) {
            auto *points = new EqPassFilterPoints(passband, kind, this);
            m_filters.append(points);
            connect(points, &EqGraphPoints::pointsChanged, this, &EqGraphModel::schedule);
        }
    }
    // New curve objects start with size 0 and need the current size before they can produce a
    // curve.
    resizeLists();
    emit eqModelChanged();
    schedule();
}

void EqGraphModel::setWidth(float width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit widthChanged();
    // No redraw is scheduled here; it follows when the resized curve objects emit pointsChanged.
    resizeLists();
}

void EqGraphModel::setHeight(float height)
{
    if (height == m_height)
        return;
    m_height = height;
    emit heightChanged();
    resizeLists();
}

void EqGraphModel::resizeLists()
{
    for (EqBandPoints *points : qAsConst(m_bands)) {
        points->setHeight(m_height);
        points->setWidth(m_width);
    }
    for (EqPassFilterPoints *points : qAsConst(m_filters)) {
        points->setHeight(m_height);
        points->setWidth(m_width);
    }
}

void EqGraphModel::schedule()
{
    // A running timer is not restarted, so a steady stream of changes cannot keep postponing the
    // update.
    if (!m_timer.isActive())
        m_timer.start();
}

// Maps maxGain to 0 and minGain to height, and holds levels off the scale 3 pixels outside the
// drawing. With a height of 220 and +/-22 dB, 0 dB gives 110, while 30 dB gives -40, which is
// clamped to -3.
float EqGraphModel::yCoordinateForGain(float gain, float height, float maxGain, float minGain) const
{
    const float y = height - (gain - minGain) * height / (maxGain - minGain);
    return std::max(std::min(y, height + 3.0f), -3.0f);
}

float EqGraphModel::xCoordinateForFrequency(float frequency, float width, float maxFrequency,
                                            float minFrequency) const
{
    return CartesianLogarithmicProjection::xForValue(frequency, width, maxFrequency, minFrequency);
}

float EqGraphModel::frequencyForXCoordinate(float x, float width, float maxFrequency,
                                            float minFrequency) const
{
    return CartesianLogarithmicProjection::valueForX(x, width, maxFrequency, minFrequency);
}

// Inverse of yCoordinateForGain, but without the clamp: y = 55 of 220 at +/-22 dB gives 0.75 * 44
// - 22 = 11 dB.
float EqGraphModel::gainForYCoordinate(float y, float height, float maxGain, float minGain) const
{
    if (height <= 0.0f)
        return 0.0f;
    return (height - y) / height * (maxGain - minGain) + minGain;
}

void EqGraphModel::updateGraph()
{
    m_timer.stop();
    QVector<QPointF> eqCurve, filterCurve, activeFilterCurve;
    const int reserve = std::max(0, int(m_width));
    eqCurve.reserve(reserve);
    filterCurve.reserve(reserve);
    activeFilterCurve.reserve(reserve);
    const Passband *passband = m_equaliser ? m_equaliser->passBand() : nullptr;
    const bool highPassOn = passband && passband->highPassEnabled();
    const bool lowPassOn = passband && passband->lowPassEnabled();
    // QVector::value yields a null pointer when the equaliser has no passband and the list is
    // empty.
    const EqPassFilterPoints *highPass = m_filters.value(0);
    const EqPassFilterPoints *lowPass = m_filters.value(1);
    const auto y = [this](float level) {
        return yCoordinateForGain(level, m_height, MaximumGain, MinimumGain);
    };
    for (int x = 0; x < m_width; ++x) {
        float sum = 0.0f;
        for (const EqBandPoints *band : qAsConst(m_bands))
            sum += band->at(x);
        float hp = highPass ? highPass->at(x) : 0.0f;
        const float lp = lowPass ? lowPass->at(x) : 0.0f;
        const float filters = hp + lp;
        float active = 0.0f;
        // Levels in dB add where gains would multiply. With bands at 3, high-pass at -2 and
        // enabled, low-pass at -1 and disabled, eqCurve gets 1, filterCurve -3 and
        // activeFilterCurve -2. Pixels where nothing contributes get no point, and the line spans
        // the gap.
        if (contributes(sum) || contributes(filters)) {
            if (highPassOn)
                sum += hp;
            else
                hp = 0.0f;
            float curve = sum;
            active = hp;
            if (lowPassOn) {
                curve = sum + lp;
                active = hp + lp;
            }
            eqCurve.append(QPointF(x, y(curve)));
        }
        if (contributes(filters))
            filterCurve.append(QPointF(x, y(filters)));
        if (contributes(active))
            activeFilterCurve.append(QPointF(x, y(active)));
    }
    closeCurve(eqCurve);
    closeCurve(filterCurve);
    closeCurve(activeFilterCurve);
    m_eqCurve = thinned(std::move(eqCurve));
    m_filterCurve = thinned(std::move(filterCurve));
    m_activeFilterCurve = thinned(std::move(activeFilterCurve));
    emit graphChanged();
}

// An empty curve becomes a flat line at half height, which is 0 dB because the gain limits are
// symmetrical. Otherwise the first and last levels are carried on to the edges.
void EqGraphModel::closeCurve(QVector<QPointF> &curve) const
{
    if (curve.isEmpty()) {
        curve << QPointF(0.0, m_height / 2.0) << QPointF(m_width, m_height / 2.0);
        return;
    }
    if (curve.first().x() != 0.0)
        curve.prepend(QPointF(0.0, curve.first().y()));
    if (curve.last().x() != double(m_width))
        curve.append(QPointF(m_width, curve.last().y()));
}

// Each round tests only every second point against its two neighbours, so a dropped point never
// served as a neighbour in that round. Seven points on one line shrink to four, and below five the
// work stops. The first and last points always survive, which keeps the closed ends.
QVector<QPointF> EqGraphModel::thinned(QVector<QPointF> curve)
{
    for (;;) {
        if (curve.size() < 5)
            return curve;
        QVector<QPointF> kept;
        kept.reserve(curve.size());
        int i = 0;
        for (; i < curve.size() - 2; i += 2) {
            kept.append(curve.at(i));
            if (squaredDistanceFromLine(curve.at(i + 1), curve.at(i), curve.at(i + 2)) >=
                MinimumSquaredDistance)
                kept.append(curve.at(i + 1));
        }
        for (; i < curve.size(); ++i)
            kept.append(curve.at(i));
        if (kept.size() >= curve.size())
            return curve;
        curve = std::move(kept);
    }
}

} // namespace UserInterface
