/*
 * Draws a cubic Bezier curve as a row of small glowing dots, one scene graph child per dot. A
 * changed control point or dot count is stored, signalled and followed by a repaint request;
 * updatePaintNode() then matches the number of children to the count and places them with
 * pointAt(). The same centres feed the painted node, which must stay the last child because dots
 * are found by index.
 */
#include "app/services/painted/ConnectorCurve.h"

#include "app/services/painted/AssignChanged.h"
#include "app/services/painted/SoftwarePaintedNode.h"

#include <QPainter>
#include <QRadialGradient>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

namespace UserInterface {

namespace {

QSGGeometryNode *newDot()
{
    auto *dot = new QSGGeometryNode;
    // Seven vertices, as the strip passes through the centre twice and ends at the top tip where
    // it began; placeDot() fills them in.
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 7);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    dot->setGeometry(geometry);
    // Without the two ownership flags, deleting a surplus dot would leave its geometry and
    // material behind.
    dot->setFlag(QSGNode::OwnsGeometry);
    dot->setMaterial(new QSGVertexColorMaterial);
    dot->setFlag(QSGNode::OwnsMaterial);
    return dot;
}

// A soft white diamond of radius 2: opaque at the centre, transparent at the tips.
void placeDot(QSGGeometryNode *dot, float x, float y)
{
    QSGGeometry::ColoredPoint2D *v = dot->geometry()->vertexDataAsColoredPoint2D();
    // The material takes premultiplied colours, so a transparent tip has all four channels at
    // zero.
    v[0].set(x, y - 2, 0, 0, 0, 0);
    v[1].set(x + 2, y, 0, 0, 0, 0);
    v[2].set(x, y, 255, 255, 255, 255);
    v[3].set(x, y + 2, 0, 0, 0, 0);
    v[4].set(x - 2, y, 0, 0, 0, 0);
    v[5].set(x, y, 255, 255, 255, 255);
    v[6].set(x, y - 2, 0, 0, 0, 0);
    dot->markDirty(QSGNode::DirtyGeometry);
}

} // namespace

ConnectorCurve::ConnectorCurve(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
}

void ConnectorCurve::setPoint(QPointF &stored, const QPointF &point,
                              void (ConnectorCurve::*changed)(const QPointF &))
{
    if (!assignChanged(stored, point))
        return;
    emit(this->*changed)(point);
    update();
}

void ConnectorCurve::setP1(const QPointF &point)
{
    setPoint(m_p1, point, &ConnectorCurve::p1Changed);
}

void ConnectorCurve::setP2(const QPointF &point)
{
    setPoint(m_p2, point, &ConnectorCurve::p2Changed);
}

void ConnectorCurve::setP3(const QPointF &point)
{
    setPoint(m_p3, point, &ConnectorCurve::p3Changed);
}

void ConnectorCurve::setP4(const QPointF &point)
{
    setPoint(m_p4, point, &ConnectorCurve::p4Changed);
}

void ConnectorCurve::setSegmentCount(int count)
{
    if (!assignChanged(m_segmentCount, count))
        return;
    emit segmentCountChanged(count);
    update();
}

QPointF ConnectorCurve::pointAt(double t) const
{
    // With the default control points and t = 0.25 the unit point is (0.4375, 0.15625); a 200 by
    // 100 item maps it to (87.5, 15.625).
    const double s = 1.0 - t;
    const QPointF unit = s * s * s * m_p1 + 3 * s * s * t * m_p2 + 3 * s * t * t * m_p3 + t * t * t * m_p4;
    const QRectF bounds = boundingRect();
    return {bounds.x() + bounds.width() * unit.x(), bounds.y() + bounds.height() * unit.y()};
}

QSGNode *ConnectorCurve::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        SoftwarePaintedNode::appendTo(root, *this);
    }
    // No dots below one segment; a single dot sits at p1. The painted node stays last.
    QSGNode *painted = SoftwarePaintedNode::of(root);
    const int dots = qMax(0, m_segmentCount);
    // Index dots is the first surplus dot: going from 20 to 5 removes the child at index 5 fifteen
    // times and does not reach the painted node behind them.
    while (root->childCount() - (painted ? 1 : 0) > dots) {
        QSGNode *surplus = root->childAtIndex(dots);
        root->removeChildNode(surplus);
        delete surplus;
    }
    while (root->childCount() - (painted ? 1 : 0) < dots) {
        if (painted)
            root->insertChildNodeBefore(newDot(), painted);
        else
            root->appendChildNode(newDot());
    }
    QVector<QPointF> centres;
    for (int i = 0; i < dots; ++i) {
        // Both ends of the curve get a dot, so 20 dots lie 1/19 apart in t. The case of one dot
        // avoids dividing zero by zero.
        const double t = dots > 1 ? double(i) / (dots - 1) : 0.0;
        centres << pointAt(t);
        placeDot(static_cast<QSGGeometryNode *>(root->childAtIndex(i)), float(centres.last().x()),
                 float(centres.last().y()));
    }
    // The painted area is grown by the dot radius of 2, so a dot centred on the item's edge is not
    // cut off.
    SoftwarePaintedNode::repaint(
        root, *this,
        [&](QPainter &painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            for (const QPointF &centre : centres) {
                QRadialGradient glow(centre, 2);
                glow.setColorAt(0, Qt::white);
                glow.setColorAt(1, QColor(255, 255, 255, 0));
                painter.setBrush(glow);
                painter.drawPolygon(QPolygonF({centre + QPointF(0, -2), centre + QPointF(2, 0),
                                               centre + QPointF(0, 2), centre + QPointF(-2, 0)}));
            }
        },
        boundingRect().adjusted(-2, -2, 2, 2));
    return root;
}

} // namespace UserInterface
