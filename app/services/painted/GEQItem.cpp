/*
 * Draws one vertical bar per row of the band model, over a background and a highlighted range.
 * Setters store a changed value, emit its signal and mostly request a repaint; those for the
 * model, margins, offset and bar height also run updateLayout(), which caches the band spacing and
 * the pixels per dB. updatePaintNode() combines these cached values with gains read afresh from
 * the model, and finds its child nodes by their fixed order: background, highlight, bars.
 */
#include "app/services/painted/GEQItem.h"

#include "app/services/painted/AssignChanged.h"
#include "app/services/painted/SoftwarePaintedNode.h"

#include <QPainter>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>

#include <cmath>

namespace UserInterface {

namespace {

constexpr int gainRole = Qt::UserRole + 1;

} // namespace

GEQItem::GEQItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // The bar colour depends on isEnabled(), which changes without passing through a setter of
    // this class.
    connect(this, &QQuickItem::enabledChanged, this, &QQuickItem::update);
}

void GEQItem::setBandModel(QAbstractItemModel *model)
{
    if (model == m_bandModel)
        return;
    // Otherwise the previous model's data changes would go on triggering repaints here.
    if (m_bandModel)
        disconnect(m_bandModel, nullptr, this, nullptr);
    m_bandModel = model;
    if (model) {
        // Two vertices per band, so 31 rows give 62. updateLayout() gets its band count from this,
        // so it has to be set before the call below.
        m_vertexCount = 2 * model->rowCount();
        connect(model, &QAbstractItemModel::dataChanged, this, &QQuickItem::update);
    }
    emit bandModelChanged();
    updateLayout();
    update();
}

void GEQItem::setHighlightMinIndex(int index)
{
    if (!assignChanged(m_highlightMinIndex, index))
        return;
    emit highlightMinIndexChanged();
    update();
}

void GEQItem::setHighlightMaxIndex(int index)
{
    if (!assignChanged(m_highlightMaxIndex, index))
        return;
    emit highlightMaxIndexChanged();
    update();
}

void GEQItem::setMaxGain(int maxGain)
{
    if (!assignChanged(m_maxGain, maxGain))
        return;
    emit maxGainChanged();
    update();
}

void GEQItem::setBarWidth(double barWidth)
{
    // Compared as float because that is how it is stored: the double 0.1 differs from its float
    // form, so comparing doubles would report a change each time the same value is set.
    if (float(barWidth) == m_barWidth)
        return;
    m_barWidth = float(barWidth);
    emit barWidthChanged();
    update();
}

void GEQItem::setActive(bool active)
{
    if (!assignChanged(m_active, active))
        return;
    emit activeChanged();
    update();
}

void GEQItem::setBandColor(const QColor &color)
{
    if (!assignChanged(m_bandColor, color))
        return;
    emit bandColorChanged();
    update();
}

void GEQItem::setBackgroundColor(const QColor &color)
{
    if (!assignChanged(m_backgroundColor, color))
        return;
    emit backgroundColorChanged();
    // This colour shows only while inactive; switching the state repaints anyway.
    if (!m_active)
        update();
}

void GEQItem::setActiveBackgroundColor(const QColor &color)
{
    if (!assignChanged(m_activeBackgroundColor, color))
        return;
    emit activeColorChanged();
    if (m_active)
        update();
}

void GEQItem::setHighlightColor(const QColor &color)
{
    if (!assignChanged(m_highlightColor, color))
        return;
    emit highlightColorChanged();
}

void GEQItem::setDisabledColor(const QColor &color)
{
    if (!assignChanged(m_disabledColor, color))
        return;
    emit disabledColorChanged();
}

void GEQItem::setHighlightBottomMargin(double margin)
{
    if (!assignChanged(m_highlightBottomMargin, margin))
        return;
    emit highlightBottomMarginChanged();
    update();
}

void GEQItem::setVerticalOffset(double offset)
{
    if (!assignChanged(m_verticalOffset, offset))
        return;
    emit verticalOffsetChanged();
    updateLayout();
    update();
}

void GEQItem::setMaxBandBarHeight(double height)
{
    if (!assignChanged(m_maxBandBarHeight, height))
        return;
    emit maxBandBarHeightChanged();
    updateLayout();
    update();
}

void GEQItem::setLeftMargin(double margin)
{
    if (!assignChanged(m_leftMargin, margin))
        return;
    emit leftMarginChanged();
    updateLayout();
    update();
}

void GEQItem::setRightMargin(double margin)
{
    if (!assignChanged(m_rightMargin, margin))
        return;
    emit rightMarginChanged();
    updateLayout();
    update();
}

void GEQItem::updateBandGain(const QModelIndex &, const QModelIndex &)
{
    update();
}

void GEQItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // An empty geometry keeps the earlier spacing and scale, and updatePaintNode() draws nothing
    // for it.
    if (newGeometry.isValid()) {
        updateLayout();
        update();
    }
}

// For a width of 640, margins of 10 and 31 bands, the spacing is 620 / 31 = 20. Without a maximum
// bar height, a height of 240 and a maximum gain of 12 give 240 * 0.95 / 24 = 9.5 pixels per dB,
// which leaves 6 pixels free at the top and bottom. A maximum bar height of 96 gives 96 / 12 = 8
// instead.
void GEQItem::updateLayout()
{
    const int bands = m_vertexCount / 2;
    m_bandSpacing = bands > 0 ? (width() - m_leftMargin - m_rightMargin) / bands : 0.0;
    m_pixelsPerDb =
        m_maxBandBarHeight > 0 ? m_maxBandBarHeight / m_maxGain : height() * 0.95 / (2.0 * m_maxGain);
}

QSGNode *GEQItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Both highlight indexes start at -1, so the whole item, bars included, stays blank until both
    // are set.
    if (!m_bandModel || !isComponentComplete() || boundingRect().isEmpty() || m_highlightMaxIndex < 0 ||
        m_highlightMinIndex < 0) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        updateLayout();
        root = new QSGNode;
        root->appendChildNode(new QSGSimpleRectNode);
        root->appendChildNode(new QSGSimpleRectNode);
        auto *bars = new QSGGeometryNode;
        // Starts without vertices; the size check further down allocates them. In this drawing
        // mode each pair of vertices is a separate line.
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawLines);
        bars->setGeometry(geometry);
        bars->setFlag(QSGNode::OwnsGeometry);
        bars->setMaterial(new QSGFlatColorMaterial);
        bars->setFlag(QSGNode::OwnsMaterial);
        root->appendChildNode(bars);
        SoftwarePaintedNode::appendTo(root, *this);
        root->markDirty(QSGNode::DirtyGeometry);
    }
    const double w = width();
    const double h = height();
    auto *background = static_cast<QSGSimpleRectNode *>(root->childAtIndex(0));
    background->setRect(0, 0, w, h);
    background->setColor(m_active ? m_activeBackgroundColor : m_backgroundColor);

    const int bands = m_bandModel->rowCount();
    auto *highlight = static_cast<QSGSimpleRectNode *>(root->childAtIndex(1));
    highlight->setColor(m_active ? m_highlightColor : QColor(Qt::transparent));
    // With spacing 20 and left margin 10, bands 4 to 6 have bars at x = 110, 130 and 150, and the
    // highlight runs from 100 to 160, half a spacing beyond the outer bars. A maximum index past
    // the last band leaves the rectangle as it was.
    if (m_highlightMaxIndex < bands) {
        const double left = m_highlightMinIndex * m_bandSpacing + m_leftMargin + m_bandSpacing / 2;
        const double right = (m_highlightMaxIndex + 1) * m_bandSpacing + m_leftMargin + m_bandSpacing / 2;
        highlight->setRect(left, 0, right - left, h - m_highlightBottomMargin);
    }

    auto *bars = static_cast<QSGGeometryNode *>(root->childAtIndex(2));
    QSGGeometry *geometry = bars->geometry();
    // Allocating discards the old vertices, which is fine because the loop below rewrites them
    // all.
    if (geometry->vertexCount() != 2 * bands)
        geometry->allocate(2 * bands);
    geometry->setLineWidth(m_barWidth);
    const QColor barColor = isEnabled() ? m_bandColor : m_disabledColor;
    static_cast<QSGFlatColorMaterial *>(bars->material())->setColor(barColor);
    QSGGeometry::Point2D *points = geometry->vertexDataAsPoint2D();
    const float centre = float(h / 2 + m_verticalOffset);
    for (int band = 0; band < bands; ++band) {
        const float gain = m_bandModel->data(m_bandModel->index(band, 0), gainRole).toFloat();
        // The first bar stands one full spacing in from the left margin and the last one on the
        // edge of the right margin.
        const float x = float((band + 1) * m_bandSpacing + m_leftMargin);
        const float perDb = float(m_pixelsPerDb);
        // Item y grows downwards, so a positive gain is subtracted: with the centre at 120 and 9.5
        // pixels per dB, a gain of 6 ends at y = 63. Gains within 0.3 of zero, and a role without
        // data, which reads as 0, get a short stub across the centre line so that the band stays
        // visible.
        if (std::fabs(gain) >= 0.3f) {
            points[2 * band].set(x, centre);
            points[2 * band + 1].set(x, centre - gain * perDb);
        } else {
            points[2 * band].set(x, centre - 0.145f * perDb);
            points[2 * band + 1].set(x, centre + 0.29f * perDb);
        }
    }
    // Vertices and colour were changed in place, so the renderer has to be told about both.
    bars->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    // Only the bars are painted here. A negative gain puts the second vertex below the first,
    // hence the minimum for the top edge and the absolute height.
    SoftwarePaintedNode::repaint(root, *this, [&](QPainter &painter) {
        for (int band = 0; band < bands; ++band) {
            const QPointF from(points[2 * band].x, points[2 * band].y);
            const QPointF to(points[2 * band + 1].x, points[2 * band + 1].y);
            painter.fillRect(QRectF(from.x() - m_barWidth / 2, qMin(from.y(), to.y()), m_barWidth,
                                    std::fabs(to.y() - from.y())),
                             barColor);
        }
    });
    return root;
}

} // namespace UserInterface
