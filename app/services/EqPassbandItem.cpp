/*
 * Draws the passband as a scene graph subtree of one fill and two half lines, built on the first
 * paint and afterwards only given new points.
 */
#include "EqPassbandItem.h"

#include <QSGGeometryNode>

namespace UserInterface {

QSGNode *EqPassbandItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!graphModel()) {
        // Returning null does not free the old subtree, so it is deleted first.
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        // The order is relied on below: child 0 is the fill, 1 and 2 are the lines, each cast and
        // updated by index.
        root->appendChildNode(newFillNode());
        root->appendChildNode(newHalfLineNode());
        root->appendChildNode(newHalfLineNode());
    }
    const QVector<QPointF> curve = graphModel()->passbandCurvePoints();
    updateFill(static_cast<QSGGeometryNode *>(root->childAtIndex(0)), graphModel()->passbandFillPoints());
    updateHalfLine(static_cast<QSGGeometryNode *>(root->childAtIndex(1)), curve, 1.0f);
    updateHalfLine(static_cast<QSGGeometryNode *>(root->childAtIndex(2)), curve, -1.0f);
    root->markDirty(QSGNode::DirtyGeometry);
    return root;
}

} // namespace UserInterface
