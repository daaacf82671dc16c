/*
 * Draws the equaliser curve from the graph model's points as a fill and two half lines, with
 * analyser bars between them. The node tree is built on the first paint and then updated in place,
 * so the child indices used later depend on the order of appending. Without a graph model the tree
 * is dropped and rebuilt on a later paint.
 */
#include "app/services/painted/ParametricEqItem.h"

#include "app/services/painted/SoftwarePaintedNode.h"

#include <QPainter>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>

namespace UserInterface {

void ParametricEqItem::updateBars(QSGNode *bars, bool flatten, const QColor &colour)
{
    const double w = width();
    const double h = height();
    for (int i = 0; i < rtaBarCount; ++i) {
        float value = 0.0f;
        if (!flatten && rtaModel())
            QMetaObject::invokeMethod(rtaModel(), "valueAt", Q_RETURN_ARG(float, value), Q_ARG(int, i + 2));
        // Maps 135 to 0 and 255 to 1, so 195 gives 0.5. A value left at 0 by flattening or a
        // missing model clamps to an empty bar.
        const double fraction = qMax(0.0, (value - 135.0) / 120.0);
        auto *bar = static_cast<QSGSimpleRectNode *>(bars->childAtIndex(i));
        // Thirty bars have 29 gaps between x = 150 and w - 150. The negative height makes a bar
        // grow upwards from the middle, which is why the painter normalises the rectangle.
        bar->setRect(i * (w - 300) / 29 + 150, h / 2, rtaBarWidth(), -(h / 2 * 5 / 6 * fraction));
        bar->setColor(colour);
    }
}

QSGNode *ParametricEqItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!graphModel()) {
        delete oldNode;
        return nullptr;
    }
    const QVector<QPointF> points = graphModel()->curvePoints();
    QSGNode *root = oldNode;
    const bool first = !root;
    if (first) {
        root = new QSGNode;
        root->appendChildNode(newFillNode());
        auto *bars = new QSGNode;
        for (int i = 0; i < rtaBarCount; ++i)
            bars->appendChildNode(new QSGSimpleRectNode);
        root->appendChildNode(bars);
        root->appendChildNode(newHalfLineNode());
        root->appendChildNode(newHalfLineNode());
        SoftwarePaintedNode::appendTo(root, *this);
    }
    updateFill(static_cast<QSGGeometryNode *>(root->childAtIndex(0)), points);
    // The software renderer's painted node draws the bars over the fill in its stead.
    const bool painted = SoftwarePaintedNode::of(root);
    // Once the analyser is off, one more pass flattens the bars; later paints skip them.
    if (first || drawRta() || !m_rtaOffAtLastPaint)
        updateBars(root->childAtIndex(1), !drawRta(), painted ? QColor(Qt::transparent) : rtaColour());
    updateHalfLine(static_cast<QSGGeometryNode *>(root->childAtIndex(2)), points, 1.0f);
    updateHalfLine(static_cast<QSGGeometryNode *>(root->childAtIndex(3)), points, -1.0f);
    SoftwarePaintedNode::repaint(root, *this, [&](QPainter &painter) {
        paintFill(painter, points);
        QSGNode *bars = root->childAtIndex(1);
        for (int i = 0; i < rtaBarCount; ++i)
            painter.fillRect(static_cast<QSGSimpleRectNode *>(bars->childAtIndex(i))->rect().normalized(),
                             rtaColour());
        paintCurve(painter, points);
    });
    root->markDirty(QSGNode::DirtyGeometry);
    // Keeps frames coming while the analyser runs, so the bars are read afresh each time.
    if (drawRta())
        update();
    m_rtaOffAtLastPaint = !drawRta();
    return root;
}

} // namespace UserInterface
