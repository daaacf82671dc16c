/*
 * Gives items made of geometry nodes a painted image under the software renderer. An item appends
 * the node once when building its tree and calls repaint on every paint; without such a node as
 * the last child, repaint does nothing, so callers need no test of their own.
 */
#include "app/services/painted/SoftwarePaintedNode.h"

#include "app/services/FirstQuickWindow.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

namespace UserInterface {

SoftwarePaintedNode::SoftwarePaintedNode(const QQuickItem &item) : m_image(item.window()->createImageNode())
{
    // Each paint sets a new texture; with ownership the image node deletes the one it replaces.
    m_image->setOwnsTexture(true);
    appendChildNode(m_image);
}

bool SoftwarePaintedNode::isNeeded(const QQuickItem &item)
{
    // Textures need the scene graph: an item painted before it exists gets no image node.
    return rendersInSoftware(item) && item.window()->isSceneGraphInitialized();
}

void SoftwarePaintedNode::appendTo(QSGNode *root, const QQuickItem &item)
{
    if (isNeeded(item))
        root->appendChildNode(new SoftwarePaintedNode(item));
}

SoftwarePaintedNode *SoftwarePaintedNode::of(QSGNode *root)
{
    // With no children lastChild is null, and the cast then yields null too.
    return dynamic_cast<SoftwarePaintedNode *>(root->lastChild());
}

void SoftwarePaintedNode::repaint(QSGNode *root, const QQuickItem &item, const Painting &painting,
                                  const QRectF &area)
{
    if (SoftwarePaintedNode *node = of(root))
        node->paint(item, painting, area.isEmpty() ? item.boundingRect() : area);
}

void SoftwarePaintedNode::paint(const QQuickItem &item, const Painting &painting, const QRectF &area)
{
    const qreal ratio = item.window()->effectiveDevicePixelRatio();
    // Sized in device pixels: 100 x 40 at ratio 2 becomes 200 x 80. At least 1 x 1, since QPainter
    // cannot paint on a null image.
    QImage image((area.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Lets the painting use item coordinates even when area does not start at the origin.
    painter.translate(-area.topLeft());
    painting(painter);
    // Painting has to be finished before the image is turned into a texture.
    painter.end();
    m_image->setTexture(item.window()->createTextureFromImage(image));
    m_image->setRect(area);
}

} // namespace UserInterface
