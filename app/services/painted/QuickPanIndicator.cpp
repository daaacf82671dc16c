/*
 * Draws the pan position as two thick line segments, background first and indicator on top, with a
 * textured handle at the end. Property setters and texture changes request an update, and
 * updatePaintNode then rewrites all vertices in a node tree it builds once. A painted node
 * appended last repeats the lines with QPainter for the software renderer.
 */
#include "app/services/painted/QuickPanIndicator.h"

#include "app/services/AppLog.h"
#include "app/services/painted/AssignChanged.h"
#include "app/services/painted/PannerTextureProvider.h"
#include "app/services/painted/SoftwarePaintedNode.h"

#include <QDebug>
#include <QPainter>
#include <QSGGeometryNode>
#include <QSGSimpleTextureNode>
#include <QSGVertexColorMaterial>

namespace UserInterface {

// Tries to create the textures straight away; if they are not ready, the provider's signal
// delivers them later. A change of the enabled state switches between the two handle images.
QuickPanIndicator::QuickPanIndicator(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    PannerTextureProvider *provider = PannerTextureProvider::instance();
    provider->createTextures();
    if (provider->isReady())
        updateTexture();
    else
        connect(provider, &PannerTextureProvider::texturesCreationReady, this,
                &QuickPanIndicator::updateTexture);
    connect(this, &QQuickItem::enabledChanged, this, &QuickPanIndicator::updateTexture);
}

void QuickPanIndicator::updateTexture()
{
    m_texture = PannerTextureProvider::instance()->texture(isEnabled());
    update();
}

// The value is stored as given, without clamping; positions inside the item correspond to -100 to
// +100.
void QuickPanIndicator::setValue(double value)
{
    if (!assignChanged(m_value, value))
        return;
    emit valueChanged();
    update();
}

void QuickPanIndicator::setBackgroundColor(const QColor &color)
{
    if (!assignChanged(m_backgroundColor, color))
        return;
    emit backgroundColorChanged();
    update();
}

void QuickPanIndicator::setIndicatorColor(const QColor &color)
{
    if (!assignChanged(m_indicatorColor, color))
        return;
    emit indicatorColorChanged();
    update();
}

QSGNode *QuickPanIndicator::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!isComponentComplete() || boundingRect().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        auto *line = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4);
        // DrawLines takes the vertices in pairs, so the four make two separate segments: 0 and 1
        // for the background, 2 and 3 for the indicator.
        geometry->setDrawingMode(QSGGeometry::DrawLines);
        line->setGeometry(geometry);
        // The ownership flags let the node delete its geometry and material together with itself.
        line->setFlag(QSGNode::OwnsGeometry);
        line->setMaterial(new QSGVertexColorMaterial);
        line->setFlag(QSGNode::OwnsMaterial);
        root->appendChildNode(line);
        root->appendChildNode(new QSGSimpleTextureNode);
        SoftwarePaintedNode::appendTo(root, *this);
    }
    const float w = float(width());
    // Shifts the value to 0 to 200 and scales it to the width: at a width of 200, -100 gives 0, 0
    // gives 100 and 50 gives 150.
    const float x = float((m_value + 100.0) / 100.0 * w / 2.0);

    auto *line = static_cast<QSGGeometryNode *>(root->childAtIndex(0));
    line->geometry()->setLineWidth(float(height()));
    QSGGeometry::ColoredPoint2D *v = line->geometry()->vertexDataAsColoredPoint2D();
    const QColor back = m_backgroundColor;
    const QColor front = m_indicatorColor;
    v[0].set(0, 0, uchar(back.red()), uchar(back.green()), uchar(back.blue()), uchar(back.alpha()));
    v[1].set(w, 0, uchar(back.red()), uchar(back.green()), uchar(back.blue()), uchar(back.alpha()));
    // Starts at the centre and ends at the pan position, which for negative values lies to the
    // left. Coming after the background pair, it is drawn over it.
    v[2].set(w / 2, 0, uchar(front.red()), uchar(front.green()), uchar(front.blue()), uchar(front.alpha()));
    v[3].set(x, 0, uchar(front.red()), uchar(front.green()), uchar(front.blue()), uchar(front.alpha()));
    line->markDirty(QSGNode::DirtyGeometry);

    auto *handle = static_cast<QSGSimpleTextureNode *>(root->childAtIndex(1));
    if (m_texture)
        handle->setTexture(m_texture);
    else
        qCWarning(appLog) << "PanIndicator: Texture not ready";
    // Centres the 8 by 8 handle on the pan position and on the item's top edge.
    handle->setRect(x - 4, -4, 8, 8);
    handle->markDirty(QSGNode::DirtyMaterial);
    // The line is as thick as the item, centred on its top edge; the handle stays visible above it.
    const QRectF band(0, -height() / 2, w, height());
    const QRectF handleRect = handle->rect();
    SoftwarePaintedNode::repaint(
        root, *this,
        [&](QPainter &painter) {
            // The painted node comes after the handle in the tree, so the handle's area is cut out
            // of the clip to keep it from being covered. Without a texture there is no handle to
            // spare.
            if (m_texture)
                painter.setClipRegion(QRegion(band.toAlignedRect()) - QRegion(handleRect.toAlignedRect()));
            painter.fillRect(band, m_backgroundColor);
            // For a pan to the left x is smaller than w / 2 and the width would be negative;
            // normalising swaps the edges.
            painter.fillRect(QRectF(QPointF(w / 2, band.top()), QPointF(x, band.bottom())).normalized(),
                             m_indicatorColor);
        },
        band);
    root->markDirty(QSGNode::DirtyGeometry);
    return root;
}

} // namespace UserInterface
