/*
 * Draws the gain bar as three scene-graph rectangles: background, level and 0 dB mark. A setter
 * stores its value, emits its signal and asks repaintWhenVisible for an update; while the item is
 * hidden that only raises a flag, and showing the item then requests the paint. updatePaintNode
 * does the drawing, taking the level from the response curve and the mark from the x that
 * updateZeroMark has prepared.
 */
#include "QuickGainIndicator.h"

#include "AssignChanged.h"
#include "model/FaderResponseCurve.h"

#include <QSGSimpleRectNode>

#include <cmath>

namespace UserInterface {

QuickGainIndicator::QuickGainIndicator(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    updateZeroMark();
    connect(this, &QQuickItem::widthChanged, this, &QuickGainIndicator::updateZeroMark);
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        // The flag is not cleared here but in updatePaintNode, once the new state has really been
        // drawn.
        if (isVisible() && m_changedWhileHidden)
            update();
    });
}

double QuickGainIndicator::position(double dB) const
{
    return Common::FaderResponseCurve::reverseConversionForType(float(dB), m_responseCurveType);
}

void QuickGainIndicator::updateZeroMark()
{
    // A curve position of 511 stands for the full width: at width 200, position 255.5 lies at 100,
    // and the mark then starts 2 pixels to its left, at 98.
    m_zeroMarkX = width() * position(0.0) / 511.0 - 2.0;
}

void QuickGainIndicator::repaintWhenVisible()
{
    if (isVisible())
        update();
    else
        m_changedWhileHidden = true;
}

void QuickGainIndicator::setValue(double value)
{
    if (!assignChanged(m_value, value))
        return;
    emit valueChanged();
    repaintWhenVisible();
}

void QuickGainIndicator::setColor(const QColor &color)
{
    if (!assignChanged(m_color, color))
        return;
    emit colorChanged();
    repaintWhenVisible();
}

void QuickGainIndicator::setIndicatorColor(const QColor &color)
{
    if (!assignChanged(m_indicatorColor, color))
        return;
    emit indicatorColorChanged();
    repaintWhenVisible();
}

void QuickGainIndicator::setGapColor(const QColor &color)
{
    if (!assignChanged(m_gapColor, color))
        return;
    emit gapColorChanged();
    repaintWhenVisible();
}

void QuickGainIndicator::setResponseCurveType(int type)
{
    if (!assignChanged(m_responseCurveType, type))
        return;
    emit responseCurveTypeChanged();
    repaintWhenVisible();
}

QSGNode *QuickGainIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!isComponentComplete() || boundingRect().isEmpty()) {
        // Deleting the root also deletes its child rectangles; returning null tells the scene
        // graph that the node is gone.
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        // Later children paint over earlier ones, so the order of the indexes used below is also
        // the stacking order.
        for (int child = 0; child < 3; ++child)
            root->appendChildNode(new QSGSimpleRectNode);
    }
    const double w = width();
    const double h = height();
    // Far below the curve's range (or NaN) the level would turn negative: it is empty then.
    const double level = w * position(m_value) / 511.0;
    // Limits the level to the item, so a gain above the curve's range fills the bar without
    // running past its right edge.
    const double levelWidth = std::isnan(level) ? 0.0 : qBound(0.0, level, w);

    auto *background = static_cast<QSGSimpleRectNode *>(root->childAtIndex(0));
    background->setRect(0, 0, w, h);
    background->setColor(m_color);
    auto *levelNode = static_cast<QSGSimpleRectNode *>(root->childAtIndex(1));
    levelNode->setRect(0, 0, levelWidth, h);
    levelNode->setColor(m_indicatorColor);
    auto *mark = static_cast<QSGSimpleRectNode *>(root->childAtIndex(2));
    mark->setRect(m_zeroMarkX, 0, h / 2, h);
    mark->setColor(m_gapColor);
    root->markDirty(QSGNode::DirtyGeometry);
    m_changedWhileHidden = false;
    return root;
}

} // namespace UserInterface
