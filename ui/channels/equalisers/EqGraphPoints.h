#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <QVector>

namespace UserInterface {

// One response curve of the EQ graph in pixels (x) and dB (y), recalculated 5 ms after a change.
class EqGraphPoints : public QObject
{
    Q_OBJECT

public:
    static constexpr float MinimumFrequency = 8.0f;
    static constexpr float MaximumFrequency = 50000.0f;

    explicit EqGraphPoints(QObject *parent);

    float width() const { return m_width; }
    void setWidth(float width);
    float height() const { return m_height; }
    void setHeight(float height);

    // The level at an integer pixel; 0 outside the points.
    float at(int x) const;
    const QVector<QPointF> &points() const { return m_points; }

public slots:
    void scheduleCalculateBandPoints();

signals:
    void widthChanged();
    void heightChanged();
    void pointsChanged();

protected:
    virtual void calculatePoints();

    float scale() const { return m_k; }
    void clearPoints();
    void setStartX(float x) { m_startX = x; }
    void append(float x, float level) { m_points.append(QPointF(x, level)); }
    void prepend(float x, float level) { m_points.prepend(QPointF(x, level)); }
    QVector<QPointF> &pointList() { return m_points; }

private:
    void recalculateScale();

    float m_k = 0.0f;
    QVector<QPointF> m_points;
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_startX = 0.0f;
    QTimer m_timer;
};

} // namespace UserInterface
