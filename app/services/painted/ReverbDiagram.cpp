/*
 * Draws a reverb with scene-graph nodes and lets a horizontal drag change its time. Setters store
 * a value, updateLayout turns the times and the item width into pixel fields, and updatePaintNode
 * fills the vertices from those fields. A drag runs the other way: it moves the pixel offset and
 * derives the time from it. Layout has to run before the repaint when a time or the size changes,
 * because painting reads the pixel fields as they stand. Where the software node exists, the same
 * vertices are painted again with QPainter.
 */
#include "app/services/painted/ReverbDiagram.h"

#include "app/services/painted/AssignChanged.h"
#include "app/services/painted/SoftwarePaintedNode.h"

#include <QPainter>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>
#include <QSGVertexColorMaterial>

#include <cmath>

namespace UserInterface {

namespace {

constexpr double maximumReverbTime = 4250.0;
constexpr double maximumPreDelay = 500.0;
// 8 columns of 19 dots with 2 vertices each: 8 * 19 * 2 = 304. The loops in updatePaintNode write
// exactly this many, so the three numbers must change together.
constexpr int gridVertices = 304;
constexpr int envelopeLines = 150;

// Builds a node whose vertices are read in pairs, each pair one separate line. The two ownership
// flags make the node delete its geometry and material, so deleting the root frees them too.
QSGGeometryNode *linesNode(int vertices, float lineWidth)
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), vertices);
    geometry->setDrawingMode(QSGGeometry::DrawLines);
    geometry->setLineWidth(lineWidth);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void setArea(QSGSimpleRectNode *node, const QRectF &rect, const QColor &color)
{
    node->setRect(rect);
    node->setColor(rect.isEmpty() ? QColor(Qt::transparent) : color);
}

} // namespace

ReverbDiagram::ReverbDiagram(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
}

// The value is stored even while the item is hidden, but then neither the signal nor a repaint
// follows; itemChange lays out and repaints when the item is shown again.
template <class T> void ReverbDiagram::setShown(T &stored, const T &value, void (ReverbDiagram::*changed)())
{
    if (!assignChanged(stored, value) || !isVisible())
        return;
    emit(this->*changed)();
    update();
}

void ReverbDiagram::setReverbTime(double reverbTime)
{
    // Bounding comes before the comparison, so 5000 followed by 6000 is stored once as 4250 and
    // the second call changes nothing.
    if (!assignChanged(m_reverbTime, qBound(0.0, reverbTime, maximumReverbTime)) || !isVisible())
        return;
    emit reverbTimeChanged();
    // Must precede reverbTimeXChanged, so that a listener reading reverbTimeX gets the new offset.
    updateLayout();
    emit reverbTimeXChanged();
    update();
}

void ReverbDiagram::setPreDelay(double preDelay)
{
    if (!assignChanged(m_preDelay, qBound(0.0, preDelay, maximumPreDelay)) || !isVisible())
        return;
    emit preDelayChanged();
    updateLayout();
    emit minReverbTimeXChanged();
    update();
}

void ReverbDiagram::setEarlyReflections(double level)
{
    if (!assignChanged(m_earlyReflections, level) || !isVisible())
        return;
    updateLayout();
    emit earlyReflectionsChanged();
    update();
}

void ReverbDiagram::setSteepValue(double steepValue)
{
    // 0 and 1 are refused because the envelope raises this value to a power: either would make
    // every line equally high.
    if (steepValue <= 0.0 || steepValue >= 1.0)
        return;
    setShown(m_steepValue, steepValue, &ReverbDiagram::steepValueChanged);
}

void ReverbDiagram::setWetDryMix(double mix)
{
    setShown(m_wetDryMix, mix, &ReverbDiagram::wetDryMixChanged);
}

void ReverbDiagram::setReverbTimeColor(const QColor &color)
{
    setShown(m_reverbTimeColor, color, &ReverbDiagram::reverbTimeColorChanged);
}

void ReverbDiagram::setPreDelayTimeColor(const QColor &color)
{
    setShown(m_preDelayTimeColor, color, &ReverbDiagram::preDelayTimeColorChanged);
}

void ReverbDiagram::setHandle(QQuickItem *handle)
{
    if (handle == m_handle)
        return;
    m_handle = handle;
    if (handle)
        handle->setParentItem(this);
    emit handleChanged();
}

// Centres the handle on the right end of the reverb-time area, which starts where the pre-delay
// area ends.
void ReverbDiagram::placeHandleX()
{
    if (m_handle)
        m_handle->setX(m_preDelayWidth + m_reverbTimeOffset - m_handle->width() / 2);
}

// Derives the pixel fields from the times and the width; later lines use results of earlier ones,
// so their order matters. A first layout 1700 wide with pre-delay 250 and reverb time 2125 gives a
// unit of 100, a pre-delay width of 0.5 * 100 * 2 = 100 and an offset of 1600 / 4250 * 2125 = 800.
void ReverbDiagram::updateLayout()
{
    const double w = width();
    m_unit = (w - m_preDelayWidth) / 17.0;
    m_preDelayWidth = m_preDelay / maximumPreDelay * m_unit * 2.0;
    m_curveStep = (w - m_preDelayWidth) / envelopeLines;
    // During a drag the mouse owns the offset, so a layout triggered by a setter or a resize
    // leaves it alone.
    if (!m_draggingActive)
        m_reverbTimeOffset =
            m_reverbTime > 0 ? (w - m_preDelayWidth) / maximumReverbTime * m_reverbTime : 0.0;
    m_earlyReflectionWidth = 2.0 * m_unit;
    const double reach = m_preDelayWidth + m_reverbTimeOffset;
    // The further right the reverb reaches, the smaller this value and the taller the envelope. A
    // reach of 900 in 1700 gives about 0.47; the limits keep it within 0.001 and 0.999, and a
    // width of zero counts as no reach.
    m_steepValue = 1.0 - qMin(0.999, qMax(0.001, w > 0 ? reach / w : 0.0));
    placeHandleX();
}

void ReverbDiagram::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    updateLayout();
    if (m_handle)
        m_handle->setY(height() / 2 - m_handle->height() / 2);
    update();
}

void ReverbDiagram::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) {
        updateLayout();
        update();
    }
}

void ReverbDiagram::mousePressEvent(QMouseEvent *event)
{
    m_draggingActive = true;
    m_lastMouseX = event->x();
    event->accept();
    emit draggingActiveChanged();
}

void ReverbDiagram::mouseMoveEvent(QMouseEvent *event)
{
    const int dx = event->x() - m_lastMouseX;
    m_lastMouseX = event->x();
    const int reached = int(m_reverbTimeOffset + dx);
    // A move that would take the area's right end past the item, or its width below zero, leaves
    // the offset and time as they were.
    if (reached >= 0 && m_preDelayWidth + reached <= width()) {
        m_reverbTimeOffset += dx;
        // Inverse of the offset formula in updateLayout: 800 pixels of 1600 available give 2125
        // again.
        m_reverbTime = m_reverbTimeOffset / ((width() - m_preDelayWidth) / maximumReverbTime);
        emit reverbTimeChanged();
        placeHandleX();
        update();
    }
    event->accept();
}

void ReverbDiagram::mouseReleaseEvent(QMouseEvent *event)
{
    m_draggingActive = false;
    event->accept();
    emit draggingActiveChanged();
}

QSGNode *ReverbDiagram::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Returning null drops the item's drawing, and the old node has to be deleted here because Qt
    // Quick leaves that to the item.
    if (!isComponentComplete()) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        // Children are later fetched by index and cast without a check: background, grid,
        // pre-delay area, reverb-time area, envelope. The order is also the stacking order, and
        // the software node must stay last, where SoftwarePaintedNode looks for it.
        root->appendChildNode(new QSGSimpleRectNode(QRectF(), QColor(30, 30, 30)));
        root->appendChildNode(linesNode(gridVertices, 1));
        root->appendChildNode(new QSGSimpleRectNode);
        root->appendChildNode(new QSGSimpleRectNode);
        root->appendChildNode(linesNode(2 * envelopeLines, 2));
        SoftwarePaintedNode::appendTo(root, *this);
    }
    const double h = height();
    static_cast<QSGSimpleRectNode *>(root->childAtIndex(0))->setRect(boundingRect());

    auto *grid = static_cast<QSGGeometryNode *>(root->childAtIndex(1));
    QSGGeometry::ColoredPoint2D *dots = grid->geometry()->vertexDataAsColoredPoint2D();
    // Whole-pixel row spacing: a height of 190 puts the dots at 10, 20 and so on to 190. Each dot
    // is a line one pixel long.
    const int step = int(h / 19);
    int vertex = 0;
    for (int column = 1; column <= 8; ++column) {
        const float x = float(m_preDelayWidth + 2 * column * m_unit);
        for (int row = 1; row <= 19; ++row) {
            dots[vertex++].set(x, float(row * step), 255, 255, 255, 255);
            dots[vertex++].set(x, float(row * step + 1), 255, 255, 255, 255);
        }
    }
    // The vertices were changed in place, which the scene graph does not notice unless the node is
    // marked dirty.
    grid->markDirty(QSGNode::DirtyGeometry);

    setArea(static_cast<QSGSimpleRectNode *>(root->childAtIndex(2)), QRectF(0, 0, m_preDelayWidth, h),
            m_preDelayTimeColor);
    setArea(static_cast<QSGSimpleRectNode *>(root->childAtIndex(3)),
            QRectF(m_preDelayWidth, 0, m_reverbTimeOffset, h), m_reverbTimeColor);

    auto *envelope = static_cast<QSGGeometryNode *>(root->childAtIndex(4));
    QSGGeometry::ColoredPoint2D *lines = envelope->geometry()->vertexDataAsColoredPoint2D();
    int gaps = m_curveStep > 0 ? int(m_earlyReflectionWidth / m_curveStep) : 0;
    // Scales the number of gaps by the early-reflection level: with 17 gaps, level 0 keeps 17, -75
    // gives 17 - ceil(8.5) = 8 and -150 gives 0.
    gaps = gaps - int(std::ceil(-gaps * m_earlyReflections / 150.0));
    // At least 1, so that a gap count of zero does not divide by zero.
    const double spacing = m_earlyReflectionWidth / qMax(gaps, 1);
    const double earlyEnd = m_preDelayWidth + m_earlyReflectionWidth;
    const int hi = int(h);
    int tick = 1;
    for (int i = 1; i <= envelopeLines; ++i) {
        const double x = m_preDelayWidth + (i - 1) * m_curveStep;
        const double top = hi - h * (1.0 - std::pow(m_steepValue, 8.0 / i));
        uchar alpha = 255;
        // A line within 3 pixels of the next expected gap is hidden, and the search moves on to
        // the following gap, so one gap hides one line.
        if (m_earlyReflections > -150 && x < earlyEnd &&
            std::fabs(x - (m_preDelayWidth + tick * spacing)) <= 3) {
            alpha = 0;
            ++tick;
        }
        // The vertex colour material expects premultiplied colours, so a hidden line needs its
        // colour at 0 as well as its alpha.
        const uchar shade = alpha;
        lines[2 * (i - 1)].set(float(x), float(hi), shade, shade, shade, alpha);
        lines[2 * (i - 1) + 1].set(float(x), float(top), shade, shade, shade, alpha);
        // x grows with i, so the value that remains is the top of the last line to pass this test.
        if (x - m_reverbTimeOffset <= 1) {
            m_reverbTimeY = top;
            emit reverbTimeYChanged();
        }
    }
    envelope->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    // Capturing dots and lines by reference works because repaint runs the painting before it
    // returns.
    SoftwarePaintedNode::repaint(root, *this, [&](QPainter &painter) {
        // The grid lies under the two areas, the envelope over them.
        QRegion uncovered(boundingRect().toAlignedRect());
        uncovered -= QRect(0, 0, int(std::ceil(m_preDelayWidth + m_reverbTimeOffset)), int(std::ceil(h)));
        painter.setClipRegion(uncovered);
        // Steps by 2 because each dot has two vertices; the first one is enough to place a
        // one-pixel square.
        for (int dot = 0; dot < gridVertices; dot += 2)
            painter.fillRect(QRectF(dots[dot].x - 0.5, dots[dot].y, 1, 1), Qt::white);
        painter.setClipping(false);
        for (int line = 0; line < 2 * envelopeLines; line += 2) {
            const QSGGeometry::ColoredPoint2D &bottom = lines[line];
            const QSGGeometry::ColoredPoint2D &top = lines[line + 1];
            painter.fillRect(QRectF(bottom.x - 1, top.y, 2, bottom.y - top.y),
                             QColor(bottom.r, bottom.g, bottom.b, bottom.a));
        }
    });
    return root;
}

} // namespace UserInterface
