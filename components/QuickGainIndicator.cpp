#include "QuickGainIndicator.h"

#include "model/FaderTable.h"

#include <QSGSimpleRectNode>

#include <algorithm>
#include <cmath>

namespace Tervane {

using Common::FaderTable;

QuickGainIndicator::QuickGainIndicator(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    updateGap();
}

void QuickGainIndicator::updateGap()
{
    m_gapX = width() * double(FaderTable::reverseConversionForType(0.0f, m_responseCurveType)) / 511.0 - 2.0;
}

double QuickGainIndicator::barWidth() const
{
    const double bar =
        width() * double(FaderTable::reverseConversionForType(float(m_value), m_responseCurveType)) / 511.0;
    if (std::isnan(bar))
        return 0.0;
    return std::clamp(bar, 0.0, width());
}

void QuickGainIndicator::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        updateGap();
    update();
}

void QuickGainIndicator::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    update();
}

void QuickGainIndicator::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void QuickGainIndicator::setIndicatorColor(const QColor &color)
{
    if (color == m_indicatorColor)
        return;
    m_indicatorColor = color;
    emit indicatorColorChanged();
    update();
}

void QuickGainIndicator::setGapColor(const QColor &color)
{
    if (color == m_gapColor)
        return;
    m_gapColor = color;
    emit gapColorChanged();
    update();
}

void QuickGainIndicator::setResponseCurveType(int type)
{
    if (type == m_responseCurveType)
        return;
    m_responseCurveType = type;
    emit responseCurveTypeChanged();
    update();
}

QSGNode *QuickGainIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!isComponentComplete() || !boundingRect().isValid()) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        for (int i = 0; i < 3; ++i)
            root->appendChildNode(new QSGSimpleRectNode);
    }
    auto *background = static_cast<QSGSimpleRectNode *>(root->childAtIndex(0));
    auto *bar = static_cast<QSGSimpleRectNode *>(root->childAtIndex(1));
    auto *gap = static_cast<QSGSimpleRectNode *>(root->childAtIndex(2));
    background->setColor(m_color);
    background->setRect(0, 0, width(), height());
    bar->setColor(m_indicatorColor);
    bar->setRect(0, 0, barWidth(), height());
    gap->setColor(m_gapColor);
    gap->setRect(m_gapX, 0, height() * 0.5, height());
    root->markDirty(QSGNode::DirtyNodeAdded);
    return root;
}

} // namespace Tervane
