/*
 * Declares the meter item, its properties and the hooks by which subclasses change its scale. The
 * position methods turn a reading into pixels with the factors stored by updateScales, and
 * minimumMeterValue sets the reading from which anything is drawn. The flags for what was last
 * drawn link painting to refreshIfNeeded, which relies on them to skip needless updates.
 */
#pragma once

#include "app/services/painted/MeterOrientation.h"
#include "app/services/painted/MeterTextureProvider.h"
#include "app/services/painted/ThemeDefaults.h"
#include "ui/channels/meters/IMeter.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

class QSGTexture;

namespace UserInterface {

// A level meter: the shared gradient texture, masked above the value by a rectangle in the
// background colour, and a thin peak rectangle. Works in meter bytes, never in dB.
class QuickMeter : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::IMeter *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int peakSize READ peakSize WRITE setPeakSize NOTIFY peakSizeChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor peakColor READ peakColor WRITE setPeakColor NOTIFY peakColorChanged)
    Q_PROPERTY(MeterOrientation::Orientation orientation READ orientation WRITE setOrientation NOTIFY
                   orientationChanged)
    Q_PROPERTY(bool drawPeak READ drawPeak WRITE setDrawPeak NOTIFY drawPeakChanged)
    Q_PROPERTY(bool drawValue READ drawValue WRITE setDrawValue NOTIFY drawValueChanged)
    Q_PROPERTY(MeterType meterType READ meterType WRITE setMeterType NOTIFY meterTypeChanged)
    Q_PROPERTY(bool drawWhenNotEnabled READ drawWhenNotEnabled WRITE setDrawWhenNotEnabled NOTIFY
                   drawWhenNotEnabledChanged)
public:
    // Takes its numbers from the provider's enum, so a value can be passed straight to texture()
    // as its meterType.
    enum MeterType
    {
        DefaultMeter = MeterTextureProvider::DefaultMeter,
        ShareMeter = MeterTextureProvider::ShareMeter,
        DynEqMeter = MeterTextureProvider::DynEqMeter
    };
    Q_ENUM(MeterType)

    explicit QuickMeter(QQuickItem *parent = nullptr);

    IMeter *model() const { return m_model; }
    int peakSize() const { return m_peakSize; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor peakColor() const { return m_peakColor; }
    MeterOrientation::Orientation orientation() const { return m_orientation; }
    bool drawPeak() const { return m_drawPeak; }
    bool drawValue() const { return m_drawValue; }
    MeterType meterType() const { return m_meterType; }
    bool drawWhenNotEnabled() const { return m_drawWhenNotEnabled; }

    void setModel(IMeter *model);
    void setPeakSize(int peakSize);
    void setBackgroundColor(const QColor &color);
    void setPeakColor(const QColor &color);
    void setOrientation(MeterOrientation::Orientation orientation);
    void setDrawPeak(bool drawPeak);
    void setDrawValue(bool drawValue);
    void setMeterType(MeterType meterType);
    void setDrawWhenNotEnabled(bool drawWhenNotEnabled);

signals:
    void modelChanged();
    void peakSizeChanged();
    void backgroundColorChanged();
    void peakColorChanged();
    void orientationChanged();
    void drawPeakChanged();
    void drawValueChanged();
    void meterTypeChanged();
    void drawWhenNotEnabledChanged();

protected:
    // Gives the x of a reading in item pixels; an override has to fit the factors its own
    // updateScales stores.
    virtual float horizontalPosition(float value) const;
    // Gives the y of a reading, measured from the top, so higher readings give smaller results
    // here.
    virtual float verticalPosition(float value) const;
    // Runs on each width or height change. An override replaces the 120-step range by its own and
    // stores the result with setScales.
    virtual void updateScales();
    // The lowest reading that counts as visible; it gates both painting and the repaint requests.
    virtual int minimumMeterValue() const;

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

    float horizontalScale() const { return m_horizontalScale; }
    float verticalScale() const { return m_verticalScale; }
    // Takes the vertical factor first; swapping the two floats would compile without complaint.
    void setScales(float vertical, float horizontal);
    void refreshIfNeeded();

private:
    void selectTexture();
    void markTextureChanged();
    void followModel();

    // Not owned. The pointer becomes null when the model is destroyed, so each use tests it first.
    QPointer<IMeter> m_model;
    // Held only while the item is visible: a hidden meter takes no level.
    QMetaObject::Connection m_modelConnection;
    int m_peakSize = 0;
    double m_halfPeakSize = 0.0;
    // Opaque, so that a meter without level is dark until a view sets its own background.
    QColor m_backgroundColor = ThemeColors::meterBackground();
    QColor m_peakColor{Qt::white};
    MeterOrientation::Orientation m_orientation = MeterOrientation::Vertical;
    bool m_drawPeak = true;
    bool m_drawValue = true;
    MeterType m_meterType = DefaultMeter;
    bool m_drawWhenNotEnabled = true;

    // Borrowed from the shared provider and never deleted here; null until the textures exist.
    QSGTexture *m_texture = nullptr;
    // Pixels per meter step, zero until the first size change calls updateScales.
    float m_verticalScale = 0.0f;
    float m_horizontalScale = 0.0f;
    // Both start as true so that the first refresh asks for a paint without looking at the
    // reading.
    bool m_valueDrawn = true;
    bool m_peakDrawn = true;
    // Set when the texture or its size must be applied again, and cleared by updatePaintNode once
    // that is done.
    bool m_textureChanged = true;
};

} // namespace UserInterface
