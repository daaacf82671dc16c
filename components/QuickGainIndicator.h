#pragma once

#include <QColor>
#include <QQuickItem>

namespace Tervane {

// A gain bar over the fader curve with a mark at 0 dB.
class QuickGainIndicator : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor indicatorColor READ indicatorColor WRITE setIndicatorColor NOTIFY indicatorColorChanged)
    Q_PROPERTY(QColor gapColor READ gapColor WRITE setGapColor NOTIFY gapColorChanged)
    Q_PROPERTY(int responseCurveType READ responseCurveType WRITE setResponseCurveType NOTIFY
                   responseCurveTypeChanged)
public:
    explicit QuickGainIndicator(QQuickItem *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor indicatorColor() const { return m_indicatorColor; }
    void setIndicatorColor(const QColor &color);
    QColor gapColor() const { return m_gapColor; }
    void setGapColor(const QColor &color);
    int responseCurveType() const { return m_responseCurveType; }
    void setResponseCurveType(int type);

    // Width of the bar, within 0 .. width: a gain below the curve's floor (or NaN) draws no bar.
    double barWidth() const;
    double gapX() const { return m_gapX; }

signals:
    void valueChanged();
    void colorChanged();
    void indicatorColorChanged();
    void gapColorChanged();
    void responseCurveTypeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updateGap();

    double m_value = -90.0;
    QColor m_color = Qt::black;
    QColor m_indicatorColor = Qt::white;
    QColor m_gapColor = QColor(40, 40, 40);
    int m_responseCurveType = 0;
    double m_gapX = 0.0;
};

} // namespace Tervane
