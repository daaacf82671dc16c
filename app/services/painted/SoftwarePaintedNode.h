#pragma once

#include <QRectF>
#include <QSGNode>

#include <functional>

class QPainter;
class QQuickItem;
class QSGImageNode;

namespace UserInterface {

// Qt Quick's software renderer skips geometry nodes. An item drawn with them appends this node as its
// last child there only: it shows the same drawing, painted with QPainter into an image.
class SoftwarePaintedNode : public QSGNode
{
public:
    using Painting = std::function<void(QPainter &)>;

    // True when the item's window renders in software and its scene graph exists.
    static bool isNeeded(const QQuickItem &item);
    // Appends a new node to root when it is needed.
    static void appendTo(QSGNode *root, const QQuickItem &item);
    // Root's last child when it is such a node, else none.
    static SoftwarePaintedNode *of(QSGNode *root);
    // Repaints root's node, when it has one, over area (in item pixels; the item when empty).
    static void repaint(QSGNode *root, const QQuickItem &item, const Painting &painting,
                        const QRectF &area = QRectF());

private:
    explicit SoftwarePaintedNode(const QQuickItem &item);
    void paint(const QQuickItem &item, const Painting &painting, const QRectF &area);

    QSGImageNode *m_image;
};

} // namespace UserInterface
