/*
 * Holds the colours, widths and models an equaliser graph is drawn from, with helpers to draw it
 * in two ways. For the scene graph, one pair of functions builds empty nodes and another refills
 * them with vertices; for QPainter, paintFill and paintCurve draw from the same kind of point
 * list. Colours, widths and the draw flag are stored through setDrawn, which signals and repaints
 * on a change, while a graph model requests repaints through its own signal.
 */
#include "app/services/painted/AbstractEqItem.h"

#include "app/services/painted/AssignChanged.h"

#include <QPainter>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QVector2D>

#include <cmath>

namespace UserInterface {

namespace {

// Single-precision normalisation; a zero vector stays zero (a 180-degree turn has no offset).
QVector2D normalised(const QVector2D &vector)
{
    const float length = std::sqrt(vector.x() * vector.x() + vector.y() * vector.y());
    return length > 0.0f ? vector / length : QVector2D();
}

// Turns the segment by 90 degrees, (dx, dy) to (-dy, dx), and scales it to length 1. From (0, 0)
// to (10, 0) gives (0, 1), which points down on the screen; two equal points give the zero vector.
QVector2D unitNormal(const QPointF &from, const QPointF &to)
{
    return normalised(QVector2D(float(-(to.y() - from.y())), float(to.x() - from.x())));
}

} // namespace

AbstractEqItem::AbstractEqItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

// The signal comes as a member pointer so that one body serves all value types. An unchanged value
// neither signals nor repaints, which also stops binding loops.
template <class T> void AbstractEqItem::setDrawn(T &stored, const T &value, void (AbstractEqItem::*changed)())
{
    if (!assignChanged(stored, value))
        return;
    emit(this->*changed)();
    update();
}

void AbstractEqItem::setGraphModel(IEqGraphPoints *model)
{
    if (model == m_graphModel)
        return;
    // Cuts the old model off, or its changes would go on repainting this item.
    if (m_graphModel)
        disconnect(m_graphModel, nullptr, this, nullptr);
    m_graphModel = model;
    if (model)
        connect(model, &IEqGraphPoints::graphChanged, this, &QQuickItem::update);
    emit graphModelChanged();
}

void AbstractEqItem::setCurveColor(const QColor &color)
{
    setDrawn(m_curveColor, color, &AbstractEqItem::curveColorChanged);
}

void AbstractEqItem::setLineWidth(float width)
{
    setDrawn(m_lineWidth, width, &AbstractEqItem::lineWidthChanged);
}

void AbstractEqItem::setFillColor(const QColor &color)
{
    setDrawn(m_fillColor, color, &AbstractEqItem::fillColorChanged);
}

// Connects to no signal of the model: only the exchange of the model requests a repaint here.
void AbstractEqItem::setRtaModel(QObject *model)
{
    if (model == m_rtaModel)
        return;
    m_rtaModel = model;
    emit rtaModelChanged();
    update();
}

void AbstractEqItem::setDrawRta(bool draw)
{
    setDrawn(m_drawRta, draw, &AbstractEqItem::drawRtaChanged);
}

void AbstractEqItem::setRtaColour(const QColor &colour)
{
    setDrawn(m_rtaColour, colour, &AbstractEqItem::rtaColourChanged);
}

void AbstractEqItem::setRtaBarWidth(int width)
{
    setDrawn(m_rtaBarWidth, width, &AbstractEqItem::rtaBarWidthChanged);
}

// Starts without vertices; updateFill allocates them. The node owns its geometry and material, so
// deleting the node frees both.
QSGGeometryNode *AbstractEqItem::newFillNode()
{
    auto *node = new QSGGeometryNode;
    auto *geometry =
        new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0, 0, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

// Each vertex carries its own colour, which lets updateHalfLine fade the strip across its width.
QSGGeometryNode *AbstractEqItem::newHalfLineNode()
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    geometry->setLineWidth(3);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

// Builds a strip with two vertices per point, one on the curve and one at the item's bottom. With
// height 100, the points (0, 20) and (10, 30) give (0, 20), (0, 100), (10, 30), (10, 100): two
// triangles that fill the area below the segment.
void AbstractEqItem::updateFill(QSGGeometryNode *node, const QVector<QPointF> &points) const
{
    QSGGeometry *geometry = node->geometry();
    const bool transparent = m_fillColor == QColor(Qt::transparent);
    geometry->allocate(transparent ? 0 : 2 * points.size());
    static_cast<QSGFlatColorMaterial *>(node->material())->setColor(m_fillColor);
    if (!transparent && points.size() >= 2) {
        QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
        const float bottom = float(height());
        for (int i = 0; i < points.size(); ++i) {
            const float x = float(points[i].x());
            const float y = float(points[i].y());
            v[2 * i].set(x, y);
            // A point below the bottom edge gets both vertices at its own y, so the strip has no
            // height there instead of folding upwards.
            v[2 * i + 1].set(x, qMax(bottom, y));
        }
    }
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

// Draws one side of the curve as a strip that runs from the curve colour on the points to full
// transparency at half the line width away. The side factor is multiplied into the normals, so 1
// and -1 give the two opposite halves; for a curve running right, 1 is the lower one.
void AbstractEqItem::updateHalfLine(QSGGeometryNode *node, const QVector<QPointF> &points, float side) const
{
    QSGGeometry *geometry = node->geometry();
    const int n = points.size();
    geometry->allocate(2 * n);
    if (n > 1) {
        QSGGeometry::ColoredPoint2D *v = geometry->vertexDataAsColoredPoint2D();
        const float half = m_lineWidth * 0.5f;
        const auto r = uchar(m_curveColor.red()), g = uchar(m_curveColor.green()),
                   b = uchar(m_curveColor.blue()), a = uchar(m_curveColor.alpha());
        // The first point has no segment before it, so its own segment stands in and the offset is
        // the plain normal.
        QVector2D previous = unitNormal(points[0], points[1]);
        for (int i = 0; i < n - 1; ++i) {
            const QVector2D next = unitNormal(points[i], points[i + 1]);
            // At a bend the offset follows the mean of both normals: (0, 1) and (1, 0) give about
            // (0.71, 0.71). Its length stays half the line width, with no lengthening at corners.
            const QVector2D direction = normalised(side * next + side * previous);
            previous = next;
            const QPointF &p = points[i];
            v[2 * i].set(float(p.x()), float(p.y()), r, g, b, a);
            v[2 * i + 1].set(float(p.x()) + direction.x() * half, float(p.y()) + direction.y() * half, 0, 0,
                             0, 0);
        }
        // The last point ends only one segment, so its normal is used alone.
        const QVector2D last = side * unitNormal(points[n - 2], points[n - 1]);
        const QPointF &p = points[n - 1];
        v[2 * n - 2].set(float(p.x()), float(p.y()), r, g, b, a);
        v[2 * n - 1].set(float(p.x()) + last.x() * half, float(p.y()) + last.y() * half, 0, 0, 0, 0);
    }
    node->markDirty(QSGNode::DirtyGeometry);
}

// Needs two points or more and a fill colour that is not fully transparent; otherwise only the
// render hint is set.
void AbstractEqItem::paintFill(QPainter &painter, const QVector<QPointF> &fill) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal bottom = height();
    if (m_fillColor.alpha() > 0 && fill.size() >= 2) {
        QPolygonF area;
        for (const QPointF &point : fill)
            area << QPointF(point.x(), qMin(point.y(), bottom));
        // Closes the outline along the bottom, from the last point's x back to the first's. Points
        // below the bottom were raised to it above, so nothing is painted under the item.
        area << QPointF(fill.last().x(), bottom) << QPointF(fill.first().x(), bottom);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fillColor);
        painter.drawPolygon(area);
    }
}

// A line width of 4 gives a pen of 2, and a width of 1 gives a pen of 1, the lower limit. The
// painter keeps the changed pen, brush and hint afterwards.
void AbstractEqItem::paintCurve(QPainter &painter, const QVector<QPointF> &curve) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (curve.size() >= 2) {
        // The fading strips look about half as wide as the line width.
        QPen pen(m_curveColor, qMax(1.0, m_lineWidth * 0.5));
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF(curve));
    }
}

} // namespace UserInterface
