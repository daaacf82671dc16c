/*
 * Sets up the gain bar with the fader curve and theme colours, and holds back repaints while the
 * item is hidden. A change then only raises a flag, which the visibility handler turns into an
 * update.
 */
#include "app/services/painted/QuickGainIndicator.h"

#include "app/services/painted/ThemeDefaults.h"
#include "model/meters/FaderResponseCurve.h"

namespace UserInterface {

QuickGainIndicator::QuickGainIndicator(QQuickItem *parent)
    : GainIndicatorItem(&Common::FaderResponseCurve::reverseConversionForType,
                        {-150.0, ThemeColors::background(), ThemeColors::lightText(),
                         ThemeColors::channelDarkBg(), QSGNode::DirtyGeometry},
                        parent)
{
    connect(this, &QQuickItem::widthChanged, this, &QuickGainIndicator::updateGap);
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible() && m_changedWhileHidden)
            update();
    });
}

void QuickGainIndicator::repaint()
{
    if (isVisible())
        update();
    else
        m_changedWhileHidden = true;
}

QSGNode *QuickGainIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    QSGNode *root = GainIndicatorItem::updatePaintNode(oldNode, data);
    // The flag is cleared only when a node was produced; a paint that yields none leaves the
    // change pending for the next time the item is shown.
    if (root)
        m_changedWhileHidden = false;
    return root;
}

} // namespace UserInterface
