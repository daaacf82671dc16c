/*
 * Turns the graph model's pass-band points into scene graph nodes, using the node builders and
 * painters of AbstractEqItem. The children are created in the order fill, two half lines, painted
 * node, and the casts by index rely on that order.
 */
#include "app/services/painted/EqPassbandItem.h"

#include "app/services/painted/SoftwarePaintedNode.h"

#include <QPainter>
#include <QSGGeometryNode>

namespace UserInterface {

QSGNode *EqPassbandItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Returning null leaves the item without a node, so the first paint after a model is set
    // builds the children afresh.
    if (!graphModel()) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(newFillNode());
        root->appendChildNode(newHalfLineNode());
        root->appendChildNode(newHalfLineNode());
        SoftwarePaintedNode::appendTo(root, *this);
    }
    const QVector<QPointF> curve = graphModel()->passbandCurvePoints();
    const QVector<QPointF> fill = graphModel()->passbandFillPoints();
    updateFill(static_cast<QSGGeometryNode *>(root->childAtIndex(0)), fill);
    updateHalfLine(static_cast<QSGGeometryNode *>(root->childAtIndex(1)), curve, 1.0f);
    updateHalfLine(static_cast<QSGGeometryNode *>(root->childAtIndex(2)), curve, -1.0f);
    SoftwarePaintedNode::repaint(root, *this, [&](QPainter &painter) {
        paintFill(painter, fill);
        paintCurve(painter, curve);
    });
    root->markDirty(QSGNode::DirtyGeometry);
    return root;
}

} // namespace UserInterface
