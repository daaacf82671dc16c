/*
 * Declares two meter items: one fills as the value rises from minValue, the other as it drops from
 * maxValue. The base class keeps the properties, the visibility rules and the painting, while the
 * subclass changes only the mapping to pixels and the lowest value drawn, through four virtual
 * methods. The two scale factors are the state they share: updateScales writes them on a change of
 * size and the position methods read them.
 */
#pragma once

#include "components/EnumHolders.h"

#include <QColor>
#include <QQuickItem>

class QSGTexture;

namespace Tervane {

// A level meter: the shared texture under a mask beyond the level, and a peak mark.
class QuickMeter : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int peak READ peak WRITE setPeak NOTIFY peakChanged)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(int peakSize READ peakSize WRITE setPeakSize NOTIFY peakSizeChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor peakColor READ peakColor WRITE setPeakColor NOTIFY peakColorChanged)
    Q_PROPERTY(Tervane::MeterOrientation::Orientation orientation READ orientation WRITE setOrientation NOTIFY
                   orientationChanged)
    Q_PROPERTY(bool drawPeak READ drawPeak WRITE setDrawPeak NOTIFY drawPeakChanged)
    Q_PROPERTY(bool drawWhenNotEnabled READ drawWhenNotEnabled WRITE setDrawWhenNotEnabled NOTIFY
                   drawWhenNotEnabledChanged)
    Q_PROPERTY(
        Tervane::MeterStyle::Style meterStyle READ meterStyle WRITE setMeterStyle NOTIFY meterStyleChanged)
public:
    // Value steps across the full length of the item, equal to the distance from the default
    // minValue 135 to the default maxValue 255.
    static constexpr int span = 120;

    explicit QuickMeter(QQuickItem *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int peak() const { return m_peak; }
    void setPeak(int peak);
    int minValue() const { return m_minValue; }
    void setMinValue(int value);
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int value);
    int peakSize() const { return m_peakSize; }
    void setPeakSize(int size);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor peakColor() const { return m_peakColor; }
    void setPeakColor(const QColor &color);
    MeterOrientation::Orientation orientation() const { return m_orientation; }
    void setOrientation(MeterOrientation::Orientation orientation);
    bool drawPeak() const { return m_drawPeak; }
    void setDrawPeak(bool draw);
    bool drawWhenNotEnabled() const { return m_drawWhenNotEnabled; }
    void setDrawWhenNotEnabled(bool draw);
    MeterStyle::Style meterStyle() const { return m_meterStyle; }
    void setMeterStyle(MeterStyle::Style style);

    // What the scene graph draws: the mask beyond the level and the peak mark.
    QRectF levelMask() const;
    // Centred on the peak's position; an empty rectangle while the peak is hidden.
    QRectF peakMark() const;

signals:
    void valueChanged();
    void peakChanged();
    void minValueChanged();
    void maxValueChanged();
    void peakSizeChanged();
    void backgroundColorChanged();
    void peakColorChanged();
    void orientationChanged();
    void drawPeakChanged();
    void drawWhenNotEnabledChanged();
    void meterStyleChanged();
    void meterTypeChanged();

protected:
    // Gives the pixel coordinate at which the lit part ends. The base versions do not limit it to
    // the item, the gain reduction ones do.
    virtual float horizontalPosition(float value) const;
    virtual float verticalPosition(float value) const;
    // Called from geometryChanged on a change of size; an override has to set both scales, since
    // nothing else does.
    virtual void updateScales();
    // Lowest value at which the level is drawn; below it the mask covers the whole item.
    virtual int minimumMeterValue() const { return m_minValue; }

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    float m_horizontalScale = 0.0f;
    float m_verticalScale = 0.0f;

private:
    bool vertical() const;
    bool levelVisible() const;
    bool peakVisible() const;
    void refreshIfNeeded();
    void refreshTexture();

    // Starts below the default m_minValue, so a new meter shows no level until a value arrives.
    int m_value = 0;
    int m_peak = 0;
    int m_minValue = 135;
    int m_maxValue = 255;
    int m_peakSize = 0;
    QColor m_backgroundColor = Qt::black;
    QColor m_peakColor = Qt::white;
    MeterOrientation::Orientation m_orientation = MeterOrientation::Vertical;
    bool m_drawPeak = true;
    bool m_drawWhenNotEnabled = true;
    MeterStyle::Style m_meterStyle = MeterStyle::Orvenna;
    // Borrowed from MeterTextureProvider, which keeps its textures until the process ends; null
    // until they exist.
    QSGTexture *m_texture = nullptr;
    // A double, so that a mark of odd size stays centred: size 3 gives 1.5.
    double m_halfPeakSize = 0.0;
    // What the last paint showed, read by refreshIfNeeded; true at first, so that changes before
    // the first paint are not skipped.
    bool m_levelShown = true;
    bool m_peakShown = true;
    // Tells the next paint to set the texture and its rectangle again.
    bool m_textureDirty = true;
};

// Gain reduction: empty at maxValue, filling as the value falls towards 219.
class QuickGainReductionMeter : public QuickMeter
{
    Q_OBJECT
public:
    // The value at which the meter is full, 36 steps below the default maxValue.
    static constexpr int floor = 219;

    using QuickMeter::QuickMeter;

protected:
    float horizontalPosition(float value) const override;
    float verticalPosition(float value) const override;
    void updateScales() override;
    // A processor that meters nothing reads 0: the meter stays dark rather than show full reduction.
    int minimumMeterValue() const override { return 1; }
};

} // namespace Tervane
