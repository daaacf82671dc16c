#pragma once

#include <QColor>
#include <QQuickItem>
#include <QSGSimpleRectNode>

#include <algorithm>
#include <cmath>

namespace Tervane {

// A horizontal bar filled to a gain through a fader curve, with a mark at 0 dB. Header-only: the
// program's gain indicator and the components plug-in's are made from it, and the plug-in links
// only Qt. Each kind brings its curve, its defaults and when it repaints.
class GainIndicatorItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor indicatorColor READ indicatorColor WRITE setIndicatorColor NOTIFY indicatorColorChanged)
    Q_PROPERTY(QColor gapColor READ gapColor WRITE setGapColor NOTIFY gapColorChanged)
    Q_PROPERTY(int responseCurveType READ responseCurveType WRITE setResponseCurveType NOTIFY
                   responseCurveTypeChanged)
public:
    // The fader position 0 .. 511 of a gain in dB under a curve type.
    using Curve = float (*)(float dB, int curveType);

    struct Look
    {
        double value;
        QColor color;
        QColor indicatorColor;
        QColor gapColor;
        // What a paint marks dirty on the root node.
        QSGNode::DirtyState paintedState;
    };

    double value() const { return m_value; }
    QColor color() const { return m_color; }
    QColor indicatorColor() const { return m_indicatorColor; }
    QColor gapColor() const { return m_gapColor; }
    int responseCurveType() const { return m_responseCurveType; }

    void setValue(double value) { change(m_value, value, &GainIndicatorItem::valueChanged); }
    void setColor(const QColor &color) { change(m_color, color, &GainIndicatorItem::colorChanged); }
    void setIndicatorColor(const QColor &color)
    {
        change(m_indicatorColor, color, &GainIndicatorItem::indicatorColorChanged);
    }
    void setGapColor(const QColor &color) { change(m_gapColor, color, &GainIndicatorItem::gapColorChanged); }
    void setResponseCurveType(int type)
    {
        change(m_responseCurveType, type, &GainIndicatorItem::responseCurveTypeChanged);
    }

    // Width of the bar, within 0 .. width: a gain below the curve's floor (or NaN) draws no bar.
    double barWidth() const
    {
        const double bar = width() * position(m_value) / 511.0;
        return std::isnan(bar) ? 0.0 : std::clamp(bar, 0.0, width());
    }
    double gapX() const { return m_gapX; }

signals:
    void valueChanged();
    void colorChanged();
    void indicatorColorChanged();
    void gapColorChanged();
    void responseCurveTypeChanged();

protected:
    GainIndicatorItem(Curve curve, const Look &look, QQuickItem *parent)
        : QQuickItem(parent), m_curve(curve), m_paintedState(look.paintedState), m_value(look.value),
          m_color(look.color), m_indicatorColor(look.indicatorColor), m_gapColor(look.gapColor)
    {
        setFlag(ItemHasContents);
        updateGap();
    }

    // Called after a property changed.
    virtual void repaint() = 0;

    // The gap mark's x, from the width and the curve type of this moment.
    void updateGap() { m_gapX = width() * position(0.0) / 511.0 - 2.0; }

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        if (!isComponentComplete() || !boundingRect().isValid()) {
            delete oldNode;
            return nullptr;
        }
        QSGNode *root = oldNode;
        if (!root) {
            root = new QSGNode;
            for (int child = 0; child < 3; ++child)
                root->appendChildNode(new QSGSimpleRectNode);
        }
        const double w = width();
        const double h = height();
        auto *background = static_cast<QSGSimpleRectNode *>(root->childAtIndex(0));
        background->setRect(0, 0, w, h);
        background->setColor(m_color);
        auto *bar = static_cast<QSGSimpleRectNode *>(root->childAtIndex(1));
        bar->setRect(0, 0, barWidth(), h);
        bar->setColor(m_indicatorColor);
        auto *gap = static_cast<QSGSimpleRectNode *>(root->childAtIndex(2));
        gap->setRect(m_gapX, 0, h / 2, h);
        gap->setColor(m_gapColor);
        root->markDirty(m_paintedState);
        return root;
    }

private:
    double position(double dB) const { return double(m_curve(float(dB), m_responseCurveType)); }

    // Stores a value that differs from the stored one (a NaN always differs), then tells and repaints.
    template <class T> void change(T &stored, const T &value, void (GainIndicatorItem::*changed)())
    {
        if (stored == value)
            return;
        stored = value;
        emit(this->*changed)();
        repaint();
    }

    const Curve m_curve;
    const QSGNode::DirtyState m_paintedState;
    double m_value;
    QColor m_color;
    QColor m_indicatorColor;
    QColor m_gapColor;
    int m_responseCurveType = 0;
    double m_gapX = 0.0;
};

} // namespace Tervane
