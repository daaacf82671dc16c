/*
 * Draws a level meter by uncovering a full-size texture: the texture fills the item, a mask hides
 * the part beyond the level and a mark shows the peak. The value and peak setters store their
 * value and ask for a repaint, and updatePaintNode then turns the state into three child nodes.
 * The virtual position methods and updateScales hold the mapping from value to pixels, which
 * QuickGainReductionMeter replaces to run from the other end. Scales are set in geometryChanged,
 * so positions mean something only once the item has a size.
 */
#include "components/QuickMeter.h"

#include "components/ComponentsLog.h"
#include "components/MeterTextureProvider.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGSimpleRectNode>

#include <algorithm>

namespace Tervane {

QuickMeter::QuickMeter(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    MeterTextureProvider *provider = MeterTextureProvider::instance();
    // Each new meter tries the creation, so the first one made after the scene graph is up can
    // trigger it for all; earlier ones wait for the signal.
    provider->createTextures();
    if (provider->isReady()) {
        refreshTexture();
    } else {
        connect(provider, &MeterTextureProvider::texturesCreationReady, this, &QuickMeter::refreshTexture);
    }
    connect(this, &QuickMeter::valueChanged, this, &QuickMeter::refreshIfNeeded);
    connect(this, &QuickMeter::peakChanged, this, &QuickMeter::refreshIfNeeded);
    // The provider keeps separate textures for disabled meters, so a repaint alone would go on
    // using the old one.
    connect(this, &QQuickItem::enabledChanged, this, &QuickMeter::refreshTexture);
    connect(this, &QQuickItem::visibleChanged, this, [this] { update(); });
}

bool QuickMeter::vertical() const
{
    return m_orientation == MeterOrientation::Vertical || m_orientation == MeterOrientation::InvertedVertical;
}

float QuickMeter::horizontalPosition(float value) const
{
    return (value - float(m_minValue)) * m_horizontalScale;
}

float QuickMeter::verticalPosition(float value) const
{
    // Item y grows downwards, so the level is taken off the height: at height 240 and minValue 135
    // the scale is 2, and 195 gives 240 - 120 = 120.
    return float(height()) - (value - float(m_minValue)) * m_verticalScale;
}

void QuickMeter::updateScales()
{
    m_verticalScale = float(height()) / span;
    m_horizontalScale = float(width()) / span;
    m_textureDirty = true;
    update();
}

void QuickMeter::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    updateScales();
    // Repeated after updateScales because an override need not do it: the gain reduction meter's
    // sets only the two scales.
    m_textureDirty = true;
    update();
}

bool QuickMeter::levelVisible() const
{
    return isVisible() && m_value >= minimumMeterValue() && (isEnabled() || m_drawWhenNotEnabled);
}

bool QuickMeter::peakVisible() const
{
    // Unlike the level, the peak is hidden on a disabled meter whatever m_drawWhenNotEnabled says,
    // and it must lie above m_minValue, not on it.
    return m_drawPeak && isVisible() && isEnabled() && m_peak > m_minValue;
}

QRectF QuickMeter::levelMask() const
{
    // With no level to show, the mask covers the whole item and hides the texture.
    if (!levelVisible())
        return QRectF(0, 0, width(), height());
    if (vertical())
        return QRectF(0, 0, width(), verticalPosition(float(m_value)));
    const double x = horizontalPosition(float(m_value));
    return QRectF(x, 0, width() - x, height());
}

QRectF QuickMeter::peakMark() const
{
    if (!peakVisible())
        return QRectF();
    if (vertical())
        return QRectF(0, verticalPosition(float(m_peak)) - m_halfPeakSize, width(), m_peakSize);
    return QRectF(horizontalPosition(float(m_peak)) - m_halfPeakSize, 0, m_peakSize, height());
}

void QuickMeter::refreshIfNeeded()
{
    // The two flags hold what the last paint showed. With minValue 135 and no peak, a level
    // falling from 140 to 0 still gets the repaint that clears it, while later changes below the
    // minimum cost none.
    if (isVisible() && (m_levelShown || m_peakShown || m_minValue < m_value || m_minValue < m_peak))
        update();
}

void QuickMeter::refreshTexture()
{
    m_texture = MeterTextureProvider::instance()->texture(m_orientation, m_meterStyle, isEnabled());
    m_textureDirty = true;
    update();
}

QSGNode *QuickMeter::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!isComponentComplete() || !boundingRect().isValid() || !MeterTextureProvider::instance()->isReady()) {
        delete oldNode;
        return nullptr;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        // The order of appending is both the painting order and the index used below: texture,
        // mask, peak mark.
        root->appendChildNode(window()->createImageNode());
        root->appendChildNode(new QSGSimpleRectNode(QRectF(), m_backgroundColor));
        root->appendChildNode(new QSGSimpleRectNode(QRectF(), m_peakColor));
        root->markDirty(QSGNode::DirtyNodeAdded);
        // Fresh nodes carry neither texture nor image rectangle, so the block below has to run for
        // them.
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        m_textureDirty = false;
        auto *image = static_cast<QSGImageNode *>(root->childAtIndex(0));
        if (!m_texture)
            qCWarning(componentsLog, "QuickMeter: Texture not ready");
        // An image node does not own its texture by default, so deleting the node leaves the
        // shared texture to the other meters.
        image->setTexture(m_texture);
        image->setRect(0, 0, width(), height());
        image->markDirty(QSGNode::DirtyMaterial);
    }
    m_levelShown = levelVisible();
    m_peakShown = peakVisible();
    static_cast<QSGSimpleRectNode *>(root->childAtIndex(1))->setRect(levelMask());
    static_cast<QSGSimpleRectNode *>(root->childAtIndex(2))->setRect(peakMark());
    return root;
}

void QuickMeter::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    refreshIfNeeded();
    emit valueChanged();
}

void QuickMeter::setPeak(int peak)
{
    if (peak == m_peak)
        return;
    m_peak = peak;
    refreshIfNeeded();
    emit peakChanged();
}

void QuickMeter::setMinValue(int value)
{
    if (value == m_minValue)
        return;
    m_minValue = value;
    emit minValueChanged();
    refreshIfNeeded();
}

void QuickMeter::setMaxValue(int value)
{
    if (value == m_maxValue)
        return;
    m_maxValue = value;
    emit maxValueChanged();
    refreshIfNeeded();
}

void QuickMeter::setPeakSize(int size)
{
    if (size == m_peakSize)
        return;
    m_peakSize = size;
    m_halfPeakSize = size * 0.5;
    emit peakSizeChanged();
}

void QuickMeter::setBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    m_textureDirty = true;
    update();
    emit backgroundColorChanged();
}

void QuickMeter::setPeakColor(const QColor &color)
{
    if (color == m_peakColor)
        return;
    m_peakColor = color;
    emit peakColorChanged();
}

void QuickMeter::setOrientation(MeterOrientation::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    // Inversion is done by turning the item half round; the position methods and the mask work as
    // for the plain orientation.
    if (orientation == MeterOrientation::InvertedVertical ||
        orientation == MeterOrientation::InvertedHorizontal)
        setRotation(180);
    emit orientationChanged();
    refreshTexture();
}

void QuickMeter::setDrawPeak(bool draw)
{
    if (draw == m_drawPeak)
        return;
    m_drawPeak = draw;
    emit drawPeakChanged();
}

void QuickMeter::setDrawWhenNotEnabled(bool draw)
{
    if (draw == m_drawWhenNotEnabled)
        return;
    m_drawWhenNotEnabled = draw;
    emit drawWhenNotEnabledChanged();
}

void QuickMeter::setMeterStyle(MeterStyle::Style style)
{
    if (style == m_meterStyle)
        return;
    m_meterStyle = style;
    emit meterStyleChanged();
    refreshTexture();
}

void QuickGainReductionMeter::updateScales()
{
    // With the default maxValue of 255 the full length stands for 255 - 219 = 36 steps instead of
    // the base class's 120. maxValue has to lie above floor for the scale to be usable.
    m_verticalScale = float(height()) / float(maxValue() - floor);
    m_horizontalScale = float(width()) / float(maxValue() - floor);
}

float QuickGainReductionMeter::horizontalPosition(float value) const
{
    // With maxValue 255, 255 gives 0, 237 half the width and 219 all of it; the clamp holds lower
    // values at the full width.
    return std::clamp(m_horizontalScale * (float(maxValue()) - value), 0.0f, float(width()));
}

float QuickGainReductionMeter::verticalPosition(float value) const
{
    // Full reduction gives y = 0, so the mask has no height and the whole texture shows.
    return std::clamp(float(height()) - m_verticalScale * (float(maxValue()) - value), 0.0f, float(height()));
}

} // namespace Tervane
