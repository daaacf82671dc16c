/*
 * Draws a level meter by laying a background rectangle over a full-size texture, leaving only the
 * part up to the value uncovered. Model changes pass through refreshIfNeeded, which asks for a
 * paint only if something is on show or the reading is high enough to appear. Size, orientation,
 * type and enabled state instead mark the texture as changed, and updatePaintNode then applies it
 * again. Subclasses alter the scale and threshold through the virtual methods.
 */
#include "app/services/painted/QuickMeter.h"

#include "app/services/AppLog.h"
#include "app/services/painted/AssignChanged.h"

#include <QDebug>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>

namespace UserInterface {

namespace {

// A rectangle that keeps its place leaves its node clean, so the renderer repaints nothing there.
void placeRect(QSGSimpleRectNode *node, const QRectF &rect)
{
    if (node->rect() != rect)
        node->setRect(rect);
}

} // namespace

// Asks the provider to create the textures at once, in case a window is ready by now; if not, the
// meter picks its texture when the provider signals. The enabled state takes part in choosing the
// texture, so a change of it selects again.
QuickMeter::QuickMeter(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    MeterTextureProvider *provider = MeterTextureProvider::instance();
    provider->createTextures();
    if (provider->isReady())
        selectTexture();
    else
        connect(provider, &MeterTextureProvider::texturesCreationReady, this, &QuickMeter::selectTexture);
    // Virtual dispatch reaches the subclass's scales once it is constructed.
    connect(this, &QQuickItem::widthChanged, this, [this] { updateScales(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { updateScales(); });
    connect(this, &QQuickItem::enabledChanged, this, &QuickMeter::selectTexture);
    connect(this, &QQuickItem::heightChanged, this, &QuickMeter::markTextureChanged);
    connect(this, &QQuickItem::widthChanged, this, &QuickMeter::markTextureChanged);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(this, &QuickMeter::drawPeakChanged, this, &QuickMeter::refreshIfNeeded);
    connect(this, &QuickMeter::drawValueChanged, this, &QuickMeter::refreshIfNeeded);
}

void QuickMeter::selectTexture()
{
    m_texture = MeterTextureProvider::instance()->texture(m_orientation, m_meterType, isEnabled());
    markTextureChanged();
}

void QuickMeter::markTextureChanged()
{
    m_textureChanged = true;
    update();
}

void QuickMeter::setModel(IMeter *model)
{
    if (model == m_model)
        return;
    // Disconnecting first makes the handle test false, so followModel connects to the new model
    // instead of taking the old connection for a current one.
    disconnect(m_modelConnection);
    m_model = model;
    followModel();
    emit modelChanged();
    refreshIfNeeded();
}

void QuickMeter::followModel()
{
    // The connection handle doubles as the record of whether the meter is following, so repeated
    // calls neither connect twice nor disconnect in vain.
    const bool follow = m_model && isVisible();
    if (follow == bool(m_modelConnection))
        return;
    if (follow)
        m_modelConnection = connect(m_model, &IMeter::meterStateChanged, this, &QuickMeter::refreshIfNeeded);
    else
        disconnect(m_modelConnection);
}

void QuickMeter::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The repaint on visibleChanged shows the model's current reading once the item is shown again.
    if (change == ItemVisibleHasChanged)
        followModel();
    QQuickItem::itemChange(change, value);
}

void QuickMeter::setPeakSize(int peakSize)
{
    if (!assignChanged(m_peakSize, peakSize))
        return;
    // Half the thickness centres the peak mark on its position; a size of 3 keeps 1.5 because the
    // half is a double.
    m_halfPeakSize = peakSize * 0.5;
    emit peakSizeChanged();
}

void QuickMeter::setBackgroundColor(const QColor &color)
{
    if (!assignChanged(m_backgroundColor, color))
        return;
    emit backgroundColorChanged();
    markTextureChanged();
}

void QuickMeter::setPeakColor(const QColor &color)
{
    if (!assignChanged(m_peakColor, color))
        return;
    emit peakColorChanged();
}

void QuickMeter::setOrientation(MeterOrientation::Orientation orientation)
{
    if (!assignChanged(m_orientation, orientation))
        return;
    emit orientationChanged();
    // Inverted meters are turned by half a circle, so the position arithmetic needs no case for
    // them.
    if (orientation == MeterOrientation::InvertedVertical ||
        orientation == MeterOrientation::InvertedHorizontal)
        setRotation(180);
    selectTexture();
}

void QuickMeter::setDrawPeak(bool drawPeak)
{
    if (!assignChanged(m_drawPeak, drawPeak))
        return;
    emit drawPeakChanged();
}

void QuickMeter::setDrawValue(bool drawValue)
{
    if (!assignChanged(m_drawValue, drawValue))
        return;
    emit drawValueChanged();
}

void QuickMeter::setMeterType(MeterType meterType)
{
    if (!assignChanged(m_meterType, meterType))
        return;
    emit meterTypeChanged();
    selectTexture();
}

void QuickMeter::setDrawWhenNotEnabled(bool drawWhenNotEnabled)
{
    if (!assignChanged(m_drawWhenNotEnabled, drawWhenNotEnabled))
        return;
    emit drawWhenNotEnabledChanged();
}

// Counts pixels from the left edge, with 135 at 0 and 255 at the full width. At a width of 240 the
// scale is 2, so 195 lies at x = 120.
float QuickMeter::horizontalPosition(float value) const
{
    return (value - 135.0f) * m_horizontalScale;
}

// Item coordinates grow downwards, so the level is subtracted from the height: at a height of 240,
// 255 gives 0 and 135 gives 240.
float QuickMeter::verticalPosition(float value) const
{
    return float(height()) - (value - 135.0f) * m_verticalScale;
}

void QuickMeter::updateScales()
{
    setScales(float(height()) / 120.0f, float(width()) / 120.0f);
    markTextureChanged();
}

int QuickMeter::minimumMeterValue() const
{
    return 135;
}

void QuickMeter::setScales(float vertical, float horizontal)
{
    m_verticalScale = vertical;
    m_horizontalScale = horizontal;
}

// Spares silent meters from repainting. If a value or peak was drawn last time, a paint is needed
// even for a low reading, because the old mark has to move or vanish. Otherwise only a reading at
// or above the minimum brings one about.
void QuickMeter::refreshIfNeeded()
{
    if (!isVisible())
        return;
    if (m_valueDrawn || m_peakDrawn) {
        update();
        return;
    }
    if (!m_model)
        return;
    if (m_model->value() >= minimumMeterValue() || m_model->peak() >= minimumMeterValue())
        update();
}

QSGNode *QuickMeter::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Without a model, a size or ready textures there is nothing to show; returning null after
    // deleting the old node makes the next successful paint build a new tree.
    if (!m_model || !isComponentComplete() || boundingRect().isEmpty() ||
        !MeterTextureProvider::instance()->isReady()) {
        delete oldNode;
        return nullptr;
    }
    const int value = m_model->value();
    const int peak = m_model->peak();

    QSGNode *root = oldNode;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(new QSGSimpleTextureNode);
        root->appendChildNode(new QSGSimpleRectNode(QRectF(), m_backgroundColor));
        root->appendChildNode(new QSGSimpleRectNode(QRectF(), m_peakColor));
        root->markDirty(QSGNode::DirtyGeometry);
        // A new texture node has no texture yet, so the block below must run even if nothing else
        // changed.
        m_textureChanged = true;
    }
    auto *textureNode = static_cast<QSGSimpleTextureNode *>(root->childAtIndex(0));
    auto *valueNode = static_cast<QSGSimpleRectNode *>(root->childAtIndex(1));
    auto *peakNode = static_cast<QSGSimpleRectNode *>(root->childAtIndex(2));
    const bool horizontal = MeterOrientation::isHorizontal(m_orientation);
    const float w = float(width());
    const float h = float(height());

    if (m_textureChanged) {
        if (!m_texture)
            qCWarning(appLog) << "QuickMeter: Texture not ready";
        else
            textureNode->setTexture(m_texture);
        textureNode->setRect(0, 0, w, h);
        textureNode->markDirty(QSGNode::DirtyMaterial);
    }

    // The result is kept for refreshIfNeeded, which uses it to tell whether a later low reading
    // still has something to clear.
    m_valueDrawn =
        isVisible() && m_drawValue && value >= minimumMeterValue() && (isEnabled() || m_drawWhenNotEnabled);
    if (m_valueDrawn && horizontal) {
        // The mask covers everything right of the value: at a width of 240 a value of 195 leaves 0
        // to 120 showing and hides 120 to 240.
        const float x = horizontalPosition(value);
        placeRect(valueNode, QRectF(x, 0, w - x, h));
    } else if (m_valueDrawn) {
        placeRect(valueNode, QRectF(0, 0, w, verticalPosition(value)));
    } else {
        // With no value to draw the mask covers the whole texture, which makes the meter dark.
        placeRect(valueNode, QRectF(0, 0, w, h));
    }
    m_textureChanged = false;

    // Unlike the value, the peak must lie strictly above the minimum, and a disabled meter shows
    // none whatever m_drawWhenNotEnabled says.
    m_peakDrawn = m_drawPeak && isVisible() && peak > minimumMeterValue() && isEnabled();
    if (m_peakDrawn && horizontal)
        placeRect(peakNode, QRectF(horizontalPosition(peak) - m_halfPeakSize, 0, m_peakSize, h));
    else if (m_peakDrawn)
        placeRect(peakNode, QRectF(0, verticalPosition(peak) - m_halfPeakSize, w, m_peakSize));
    else
        placeRect(peakNode, QRectF());
    return root;
}

} // namespace UserInterface
