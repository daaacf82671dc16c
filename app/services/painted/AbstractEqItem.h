#pragma once

#include "ui/channels/equalisers/IEqGraphPoints.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

class QSGGeometryNode;
class QPainter;

namespace UserInterface {

// What the equaliser curve items share: the graph model, curve and fill colours, and the
// analyser settings. The curve is two fading triangle strips, the fill one flat strip. The software
// renderer draws no geometry nodes: there a SoftwarePaintedNode, the last child, shows fill and curve.
class AbstractEqItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::IEqGraphPoints *graphModel READ graphModel WRITE setGraphModel NOTIFY
                   graphModelChanged)
    Q_PROPERTY(QColor curveColor READ curveColor WRITE setCurveColor NOTIFY curveColorChanged)
    Q_PROPERTY(float lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QObject *rtaModel READ rtaModel WRITE setRtaModel NOTIFY rtaModelChanged)
    Q_PROPERTY(bool drawRta READ drawRta WRITE setDrawRta NOTIFY drawRtaChanged)
    Q_PROPERTY(QColor rtaColour READ rtaColour WRITE setRtaColour NOTIFY rtaColourChanged)
    Q_PROPERTY(int rtaBarWidth READ rtaBarWidth WRITE setRtaBarWidth NOTIFY rtaBarWidthChanged)
public:
    explicit AbstractEqItem(QQuickItem *parent = nullptr);

    IEqGraphPoints *graphModel() const { return m_graphModel; }
    QColor curveColor() const { return m_curveColor; }
    float lineWidth() const { return m_lineWidth; }
    QColor fillColor() const { return m_fillColor; }
    QObject *rtaModel() const { return m_rtaModel; }
    bool drawRta() const { return m_drawRta; }
    QColor rtaColour() const { return m_rtaColour; }
    int rtaBarWidth() const { return m_rtaBarWidth; }

    void setGraphModel(IEqGraphPoints *model);
    void setCurveColor(const QColor &color);
    void setLineWidth(float width);
    void setFillColor(const QColor &color);
    void setRtaModel(QObject *model);
    void setDrawRta(bool draw);
    void setRtaColour(const QColor &colour);
    void setRtaBarWidth(int width);

signals:
    void graphModelChanged();
    void curveColorChanged();
    void lineWidthChanged();
    void fillColorChanged();
    void rtaModelChanged();
    void drawRtaChanged();
    void rtaColourChanged();
    void rtaBarWidthChanged();

protected:
    static QSGGeometryNode *newFillNode();
    static QSGGeometryNode *newHalfLineNode();
    void updateFill(QSGGeometryNode *node, const QVector<QPointF> &points) const;
    // side +1 or -1: the strip fading out to that side of the curve.
    void updateHalfLine(QSGGeometryNode *node, const QVector<QPointF> &points, float side) const;
    // What the fill and the two strips draw, for the software renderer's painted node.
    void paintFill(QPainter &painter, const QVector<QPointF> &fill) const;
    void paintCurve(QPainter &painter, const QVector<QPointF> &curve) const;

private:
    template <class T> void setDrawn(T &stored, const T &value, void (AbstractEqItem::*changed)());

    QPointer<IEqGraphPoints> m_graphModel;
    QColor m_curveColor{255, 0, 0};
    float m_lineWidth = 4.0f;
    QColor m_fillColor{255, 0, 0};
    QPointer<QObject> m_rtaModel;
    bool m_drawRta = false;
    QColor m_rtaColour{255, 255, 255, 70};
    int m_rtaBarWidth = 25;
};

} // namespace UserInterface
