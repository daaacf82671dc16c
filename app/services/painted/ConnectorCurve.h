#pragma once

#include <QPointF>
#include <QQuickItem>

namespace UserInterface {

// A dotted cubic Bezier curve linking a slider handle to a diagram. The control points are in
// item-relative units (0 .. 1 of width and height).
class ConnectorCurve : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF p1 READ p1 WRITE setP1 NOTIFY p1Changed)
    Q_PROPERTY(QPointF p2 READ p2 WRITE setP2 NOTIFY p2Changed)
    Q_PROPERTY(QPointF p3 READ p3 WRITE setP3 NOTIFY p3Changed)
    Q_PROPERTY(QPointF p4 READ p4 WRITE setP4 NOTIFY p4Changed)
    Q_PROPERTY(int segmentCount READ segmentCount WRITE setSegmentCount NOTIFY segmentCountChanged)
public:
    explicit ConnectorCurve(QQuickItem *parent = nullptr);

    QPointF p1() const { return m_p1; }
    QPointF p2() const { return m_p2; }
    QPointF p3() const { return m_p3; }
    QPointF p4() const { return m_p4; }
    int segmentCount() const { return m_segmentCount; }

    void setP1(const QPointF &point);
    void setP2(const QPointF &point);
    void setP3(const QPointF &point);
    void setP4(const QPointF &point);
    void setSegmentCount(int count);

    // The curve at t (0 .. 1), in item pixels.
    QPointF pointAt(double t) const;

signals:
    void p1Changed(const QPointF &point);
    void p2Changed(const QPointF &point);
    void p3Changed(const QPointF &point);
    void p4Changed(const QPointF &point);
    void segmentCountChanged(int count);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void setPoint(QPointF &stored, const QPointF &point, void (ConnectorCurve::*changed)(const QPointF &));

    QPointF m_p1{0, 0};
    QPointF m_p2{1, 0};
    QPointF m_p3{0, 1};
    QPointF m_p4{1, 1};
    int m_segmentCount = 20;
};

} // namespace UserInterface
