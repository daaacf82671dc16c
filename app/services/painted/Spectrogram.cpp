/*
 * Draws two analysers as horizontal bars growing from the centre line, refreshed frame after
 * frame. Each side has two line nodes: coloured rows that run from the centre to the edge, and a
 * wider mask in the background colour that hides them beyond the current level. updatePaintNode
 * rebuilds these nodes when the set of analysers changes and otherwise just rewrites their
 * vertices. Levels are read from the meters at paint time, so each successful paint requests the
 * next one. rowColor and levelReach serve both the nodes and the QPainter version.
 */
#include "app/services/painted/Spectrogram.h"

#include "app/services/painted/AssignChanged.h"
#include "app/services/painted/MeterTextureProvider.h"
#include "app/services/painted/SoftwarePaintedNode.h"
#include "app/services/painted/ThemeDefaults.h"

#include "ui/channels/meters/IMeter.h"

#include <QPainter>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <array>

namespace UserInterface {

namespace {

// Row r shows entry 29 - r.
const std::array<float, Spectrogram::rowCount> spectrogramBandFrequencies{
    24,  31,   40,   52,   63,   80,   100,  125,  163,  200,  250,  315,   400,   500,   630,
    800, 1000, 1250, 1600, 2000, 2150, 2500, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

// Two vertices per row, 60 in all, drawn as separate lines. The node takes over the material and
// deletes it, so each call needs a material of its own.
QSGGeometryNode *lineNode(const QSGGeometry::AttributeSet &attributes, float lineWidth, QSGMaterial *material)
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(attributes, 2 * Spectrogram::rowCount);
    geometry->setDrawingMode(QSGGeometry::DrawLines);
    geometry->setLineWidth(lineWidth);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

} // namespace

Spectrogram::Spectrogram(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    MeterTextureProvider *provider = MeterTextureProvider::instance();
    provider->createTextures();
    // If the textures are not ready yet, both pointers stay null, and updatePaintNode draws
    // nothing, until the provider's signal arrives.
    if (provider->isReady())
        updateTextures();
    else
        connect(provider, &MeterTextureProvider::texturesCreationReady, this, &Spectrogram::updateTextures);
}

void Spectrogram::updateTextures()
{
    MeterTextureProvider *provider = MeterTextureProvider::instance();
    m_enabledTexture =
        provider->texture(MeterOrientation::Horizontal, MeterTextureProvider::DefaultMeter, true);
    m_disabledTexture =
        provider->texture(MeterOrientation::Horizontal, MeterTextureProvider::DefaultMeter, false);
}

// Shared by both sides. The rebuild mark stays set while the item is hidden, so the next paint
// still replaces the nodes.
void Spectrogram::setAnalyser(QPointer<SpectrumAnalyzer> &stored, SpectrumAnalyzer *analyser,
                              void (Spectrogram::*changed)())
{
    if (stored == analyser)
        return;
    stored = analyser;
    emit(this->*changed)();
    m_rebuild = true;
    if (isVisible() && (m_left || m_right))
        update();
}

void Spectrogram::setLeftSpectrogram(SpectrumAnalyzer *analyser)
{
    setAnalyser(m_left, analyser, &Spectrogram::leftSpectrogramChanged);
}

void Spectrogram::setRightSpectrogram(SpectrumAnalyzer *analyser)
{
    setAnalyser(m_right, analyser, &Spectrogram::rightSpectrogramChanged);
}

void Spectrogram::setMinEnabledFrequency(double frequency)
{
    if (!assignChanged(m_minEnabledFrequency, frequency))
        return;
    emit minEnabledFrequencyChanged();
    update();
}

void Spectrogram::setMaxEnabledFrequency(double frequency)
{
    if (!assignChanged(m_maxEnabledFrequency, frequency))
        return;
    emit maxEnabledFrequencyChanged();
    update();
}

// Needs no rebuild: colours and range switches are read again through rowColor on each paint.
template <class T> void Spectrogram::setAppearance(T &stored, const T &value, void (Spectrogram::*changed)())
{
    if (!assignChanged(stored, value))
        return;
    update();
    emit(this->*changed)();
}

void Spectrogram::setHighColor(const QColor &color)
{
    setAppearance(m_highColor, color, &Spectrogram::highColorChanged);
}

void Spectrogram::setMidColor(const QColor &color)
{
    setAppearance(m_midColor, color, &Spectrogram::midColorChanged);
}

void Spectrogram::setLowColor(const QColor &color)
{
    setAppearance(m_lowColor, color, &Spectrogram::lowColorChanged);
}

void Spectrogram::setHighRangeActive(bool active)
{
    setAppearance(m_highRangeActive, active, &Spectrogram::highRangeActiveChanged);
}

void Spectrogram::setMidRangeActive(bool active)
{
    setAppearance(m_midRangeActive, active, &Spectrogram::midRangeActiveChanged);
}

void Spectrogram::setLowRangeActive(bool active)
{
    setAppearance(m_lowRangeActive, active, &Spectrogram::lowRangeActiveChanged);
}

void Spectrogram::setIgnoreEnabledFrequencies(bool ignore)
{
    setAppearance(m_ignoreEnabledFrequencies, ignore, &Spectrogram::ignoreEnabledFrequenciesChanged);
}

// Row must be 0 .. 29, as the table is indexed without a check. With limits 100 and 5000, row 5
// (6300) is high, rows 6 (5000) to 23 (100) are mid because both limits are included, and row 24
// (80) is low. A row whose range is switched off comes out transparent.
QColor Spectrogram::rowColor(int row) const
{
    const double frequency = spectrogramBandFrequencies[std::size_t(rowCount - 1 - row)];
    if (m_highRangeActive && frequency > m_maxEnabledFrequency)
        return m_highColor;
    if (m_midRangeActive && frequency >= m_minEnabledFrequency && frequency <= m_maxEnabledFrequency)
        return m_midColor;
    if (m_lowRangeActive && frequency < m_minEnabledFrequency)
        return m_lowColor;
    return Qt::transparent;
}

void Spectrogram::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Skips sizes without a positive width and height, which keeps the last usable scale.
    if (newGeometry.isValid())
        updateLayoutParameters();
}

void Spectrogram::updateLayoutParameters()
{
    const double topMargin = 0.0;
    // 30 rows have 29 intervals, so the first line lies on the top edge and the last on the bottom
    // edge.
    m_rowHeight = height() / 29.0;
    // Each half spans 120 steps, the distance from 135, where levelReach starts, to 255. A width
    // of 480 gives 2 pixels per step.
    m_horizontalScale = width() / 2.0 / 120.0;
    const double top = topMargin - 2.0;
    const double bottom = height() - (29.0 * m_rowHeight + topMargin + 2.0);
    if (assignChanged(m_topOffsetY, top))
        emit topOffsetYChanged();
    if (assignChanged(m_bottomOffsetY, bottom))
        emit bottomOffsetYChanged();
}

// Appends the colour node before its mask, so that the mask covers it. refreshSide relies on this
// pair order, and a side without an analyser adds no children.
void Spectrogram::appendSide(QSGNode *root, bool right)
{
    SpectrumAnalyzer *analyser = right ? m_right : m_left;
    if (!analyser)
        return;
    root->appendChildNode(
        lineNode(QSGGeometry::defaultAttributes_ColoredPoint2D(), 5, new QSGVertexColorMaterial));
    auto *mask = new QSGFlatColorMaterial;
    mask->setColor(ThemeColors::background());
    // 8 wide against 5 for the rows, so the mask covers a row's full thickness.
    root->appendChildNode(lineNode(QSGGeometry::defaultAttributes_Point2D(), 8, mask));
}

double Spectrogram::levelReach(const SpectrumAnalyzer &analyser, int row) const
{
    // A row without a band of its own, or whose meter is gone, shows no level.
    const IMeter *meter = analyser.itemAt(analyser.rowCount() - 1 - row);
    const int value = meter ? meter->value() : 0;
    // Values up to 135 give no length. At 2 pixels per step, 195 reaches (195 - 135) * 2 = 120
    // pixels.
    return qMax(0.0, (value - 135) * m_horizontalScale);
}

// Rewrites one side's vertices in place. With a width of 480 and a reach of 120, the right mask
// runs from 360 to 480 and the left one from 120 to 0, leaving 120 coloured pixels on each side of
// the centre at 240.
void Spectrogram::refreshSide(QSGNode *rows, QSGNode *mask, const SpectrumAnalyzer &analyser, bool right)
{
    const float w = float(width());
    const float centre = w / 2;
    const float edge = right ? w : 0.0f;
    auto *rowNode = static_cast<QSGGeometryNode *>(rows);
    auto *maskNode = static_cast<QSGGeometryNode *>(mask);
    QSGGeometry::ColoredPoint2D *colours = rowNode->geometry()->vertexDataAsColoredPoint2D();
    QSGGeometry::Point2D *levels = maskNode->geometry()->vertexDataAsPoint2D();
    for (int row = 0; row < rowCount; ++row) {
        const float y = float(row * m_rowHeight);
        const QColor colour = rowColor(row);
        const auto r = uchar(colour.red()), g = uchar(colour.green()), b = uchar(colour.blue()),
                   a = uchar(colour.alpha());
        colours[2 * row].set(centre, y, r, g, b, a);
        colours[2 * row + 1].set(edge, y, r, g, b, a);
        const auto reach = float(levelReach(analyser, row));
        levels[2 * row].set(right ? centre + reach : centre - reach, y);
        levels[2 * row + 1].set(edge, y);
    }
    rowNode->markDirty(QSGNode::DirtyGeometry);
    maskNode->markDirty(QSGNode::DirtyGeometry);
}

// What the rows and masks show: each row's colour from the centre out to its level.
void Spectrogram::paintRows(QPainter &painter) const
{
    const double centre = width() / 2;
    for (int row = 0; row < rowCount; ++row) {
        const QColor colour = rowColor(row);
        // Half of the 5-pixel bar height above the row's line, matching the centred lines of the
        // nodes. No mask is needed here because the bars end at the level.
        const double top = row * m_rowHeight - 2.5;
        if (m_right)
            painter.fillRect(QRectF(centre, top, levelReach(*m_right, row), 5), colour);
        if (m_left) {
            const double reach = levelReach(*m_left, row);
            painter.fillRect(QRectF(centre - reach, top, reach, 5), colour);
        }
    }
}

QSGNode *Spectrogram::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The repeated repaints end here, since update is not called on this path; a later change has
    // to request the next paint.
    if (!isComponentComplete() || boundingRect().isEmpty() || !m_enabledTexture || !m_disabledTexture ||
        !isVisible() || (!m_left && !m_right)) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        // Refreshes the row height and scale before the first vertices are written.
        updateLayoutParameters();
        root = new QSGNode;
        root->markDirty(QSGNode::DirtyGeometry);
        m_rebuild = true;
    }
    // An analyser destroyed since the last paint also changes the children.
    const bool software = SoftwarePaintedNode::isNeeded(*this);
    // Two children per present side plus the software node: both sides in software give 5. A
    // different count means the tree no longer matches and has to be rebuilt.
    const int expectedChildren = 2 * ((m_right ? 1 : 0) + (m_left ? 1 : 0)) + (software ? 1 : 0);
    if (m_rebuild || root->childCount() != expectedChildren) {
        while (QSGNode *child = root->firstChild()) {
            root->removeChildNode(child);
            delete child;
        }
        // Right before left, as the index arithmetic below expects, and the software node last,
        // where repaint looks for it.
        appendSide(root, true);
        appendSide(root, false);
        SoftwarePaintedNode::appendTo(root, *this);
        m_rebuild = false;
    }
    int child = 0;
    if (m_right) {
        refreshSide(root->childAtIndex(0), root->childAtIndex(1), *m_right, true);
        // The left pair starts at index 2 when the right side exists, otherwise at 0.
        child = 2;
    }
    if (m_left)
        refreshSide(root->childAtIndex(child), root->childAtIndex(child + 1), *m_left, false);
    SoftwarePaintedNode::repaint(root, *this, [this](QPainter &painter) { paintRows(painter); });
    // Nothing here listens to the meters, so the item asks for another frame to pick up new
    // levels.
    update();
    return root;
}

} // namespace UserInterface
