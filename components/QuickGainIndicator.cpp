/*
 * Builds the gain bar on the model's FaderTable and asks for a repaint after each property or
 * geometry change.
 */
#include "components/QuickGainIndicator.h"

#include "model/meters/FaderTable.h"

namespace Tervane {

QuickGainIndicator::QuickGainIndicator(QQuickItem *parent)
    : GainIndicatorItem(&Common::FaderTable::reverseConversionForType,
                        {-90.0, Qt::black, Qt::white, QColor(40, 40, 40), QSGNode::DirtyNodeAdded}, parent)
{}

void QuickGainIndicator::repaint()
{
    update();
}

void QuickGainIndicator::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    GainIndicatorItem::geometryChanged(newGeometry, oldGeometry);
    // Of the geometry, only the width moves the mark; a new height needs just the repaint below.
    if (newGeometry.width() != oldGeometry.width())
        updateGap();
    update();
}

} // namespace Tervane
