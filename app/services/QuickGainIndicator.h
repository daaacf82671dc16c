/*
 * Declares a bar item whose look is set wholly by properties, each with a change signal that QML
 * can bind to. Beside the property values it keeps two pieces of drawing state: the prepared place
 * of the 0 dB mark and a note that a repaint is owed.
 */
#pragma once

#include "ThemeDefaults.h"

#include <QColor>
#include <QQuickItem>

namespace UserInterface {

// A horizontal bar filled to a gain through the fader response curve, with a mark at 0 dB.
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
    QColor color() const { return m_color; }
    QColor indicatorColor() const { return m_indicatorColor; }
    QColor gapColor() const { return m_gapColor; }
    int responseCurveType() const { return m_responseCurveType; }

    void setValue(double value);
    void setColor(const QColor &color);
    void setIndicatorColor(const QColor &color);
    void setGapColor(const QColor &color);
    void setResponseCurveType(int type);

signals:
    void valueChanged();
    void colorChanged();
    void indicatorColorChanged();
    void gapColorChanged();
    void responseCurveTypeChanged();

protected:
    // Called by the scene graph on its render thread while the GUI thread waits, which is why it
    // may read and write the members.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    // Place of a gain on the response curve, not in pixels: callers scale it by width / 511.
    double position(double dB) const;
    void updateZeroMark();
    void repaintWhenVisible();

    double m_value = -150.0;
    QColor m_color = ThemeColors::background();
    QColor m_indicatorColor = ThemeColors::lightText();
    QColor m_gapColor = ThemeColors::channelDarkBg();
    int m_responseCurveType = 0;
    // Left edge of the 0 dB mark in item coordinates.
    double m_zeroMarkX = 0.0;
    // True from a change made while hidden until the next completed paint.
    bool m_changedWhileHidden = false;
};

} // namespace UserInterface
