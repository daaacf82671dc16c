/*
 * Declares a Quick item whose look is set wholly through properties, while the band gains stay in
 * a model that it reads at paint time. The fields fall into two groups: values behind the
 * properties, and three values derived from the model and the layout properties. The derived ones
 * must be refreshed through updateLayout() before a repaint that depends on them.
 */
#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace UserInterface {

// A graphic equaliser: one vertical line per band around a centre line, over a background and a
// highlighted band range. Band gains are read from role 257 ("gain") of the band model.
class GEQItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *bandModel READ bandModel WRITE setBandModel NOTIFY bandModelChanged)
    Q_PROPERTY(int highlightMinIndex READ highlightMinIndex WRITE setHighlightMinIndex NOTIFY
                   highlightMinIndexChanged)
    Q_PROPERTY(int highlightMaxIndex READ highlightMaxIndex WRITE setHighlightMaxIndex NOTIFY
                   highlightMaxIndexChanged)
    Q_PROPERTY(int maxGain READ maxGain WRITE setMaxGain NOTIFY maxGainChanged)
    Q_PROPERTY(double barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QColor bandColor READ bandColor WRITE setBandColor NOTIFY bandColorChanged)
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setActiveBackgroundColor NOTIFY
                   activeColorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY disabledColorChanged)
    Q_PROPERTY(double verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(double maxBandBarHeight READ maxBandBarHeight WRITE setMaxBandBarHeight NOTIFY
                   maxBandBarHeightChanged)
    Q_PROPERTY(double leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(double rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(double highlightBottomMargin READ highlightBottomMargin WRITE setHighlightBottomMargin NOTIFY
                   highlightBottomMarginChanged)
public:
    explicit GEQItem(QQuickItem *parent = nullptr);

    // Null when no model is set or the model has been destroyed.
    QAbstractItemModel *bandModel() const { return m_bandModel; }
    int highlightMinIndex() const { return m_highlightMinIndex; }
    int highlightMaxIndex() const { return m_highlightMaxIndex; }
    int maxGain() const { return m_maxGain; }
    // Returns the stored float widened again, so a width such as 6.1 reads back slightly different
    // from what was set.
    double barWidth() const { return m_barWidth; }
    bool active() const { return m_active; }
    QColor bandColor() const { return m_bandColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor activeBackgroundColor() const { return m_activeBackgroundColor; }
    QColor highlightColor() const { return m_highlightColor; }
    QColor disabledColor() const { return m_disabledColor; }
    double verticalOffset() const { return m_verticalOffset; }
    double maxBandBarHeight() const { return m_maxBandBarHeight; }
    double leftMargin() const { return m_leftMargin; }
    double rightMargin() const { return m_rightMargin; }
    double highlightBottomMargin() const { return m_highlightBottomMargin; }

    void setBandModel(QAbstractItemModel *model);
    void setHighlightMinIndex(int index);
    void setHighlightMaxIndex(int index);
    void setMaxGain(int maxGain);
    void setBarWidth(double barWidth);
    void setActive(bool active);
    void setBandColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setDisabledColor(const QColor &color);
    void setVerticalOffset(double offset);
    void setMaxBandBarHeight(double height);
    void setLeftMargin(double margin);
    void setRightMargin(double margin);
    void setHighlightBottomMargin(double margin);

public slots:
    // The index range plays no part: a repaint reads the gain of every band again.
    void updateBandGain(const QModelIndex &topLeft, const QModelIndex &bottomRight);

signals:
    void bandModelChanged();
    void highlightMinIndexChanged();
    void highlightMaxIndexChanged();
    void maxGainChanged();
    void barWidthChanged();
    void activeChanged();
    void bandColorChanged();
    void backgroundColorChanged();
    // Notifies activeBackgroundColor, despite the shorter name.
    void activeColorChanged();
    void highlightColorChanged();
    void disabledColorChanged();
    void verticalOffsetChanged();
    void maxBandBarHeightChanged();
    void leftMarginChanged();
    void rightMarginChanged();
    void highlightBottomMarginChanged();
    void eqItemIndexChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Derives m_bandSpacing and m_pixelsPerDb from the item size, margins, vertex count, maximum
    // gain and maximum bar height. It does not request a repaint; callers do that themselves.
    void updateLayout();

    // Not owned. The pointer clears itself when the model is destroyed, and the next paint then
    // drops the nodes.
    QPointer<QAbstractItemModel> m_bandModel;
    // Band indexes counted from 0, with both ends part of the highlight; a negative value means
    // not set.
    int m_highlightMinIndex = -1;
    int m_highlightMaxIndex = -1;
    // Gain reached at full bar length on one side of the centre line, so the scale taken from the
    // item height spans twice this value.
    int m_maxGain = 12;
    float m_barWidth = 6.0f;
    // Chooses between the two background colours and decides whether the highlight is visible.
    bool m_active = false;
    QColor m_bandColor{Qt::green};
    QColor m_backgroundColor{Qt::black};
    QColor m_activeBackgroundColor{Qt::yellow};
    // Used only while active; otherwise the highlight is drawn transparent.
    QColor m_highlightColor{Qt::transparent};
    // Replaces m_bandColor for all bars while the item is disabled.
    QColor m_disabledColor{Qt::darkGray};
    // Pixels added to the vertical middle of the item; a positive value moves the centre line
    // down.
    double m_verticalOffset = 0.0;
    // Bar length in pixels at the maximum gain. At zero or below, the scale comes from the item
    // height.
    double m_maxBandBarHeight = 0.0;
    double m_leftMargin = 0.0;
    double m_rightMargin = 0.0;
    // The highlight starts at the top edge and ends this many pixels above the bottom.
    double m_highlightBottomMargin = 0.0;

    // Twice the row count seen when the model was set.
    int m_vertexCount = 0;
    // Pixels between neighbouring bars; 0 when there are no bands.
    double m_bandSpacing = 0.0;
    double m_pixelsPerDb = 0.0;
};

} // namespace UserInterface
