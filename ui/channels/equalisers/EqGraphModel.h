#pragma once

#include "ui/channels/equalisers/IEqGraphPoints.h"

#include <QPointF>
#include <QTimer>
#include <QVector>

namespace UserInterface {

class EqBandPoints;
class EqPassFilterPoints;
class Equaliser;

// The drawn response curves of one equaliser at one drawing size, recomputed 5 ms after a change.
// The painted EQ items read the curves through IEqGraphPoints after each graphChanged.
class EqGraphModel : public IEqGraphPoints
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::Equaliser *eqModel READ eqModel WRITE setEqModel NOTIFY eqModelChanged)
    Q_PROPERTY(float width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(float height READ height WRITE setHeight NOTIFY heightChanged)

public:
    static constexpr float MaximumGain = 22.0f;
    static constexpr float MinimumGain = -22.0f;

    explicit EqGraphModel(QObject *parent = nullptr);

    Equaliser *eqModel() const { return m_equaliser; }
    void setEqModel(Equaliser *equaliser);
    float width() const { return m_width; }
    void setWidth(float width);
    float height() const { return m_height; }
    void setHeight(float height);

    // Bands plus the enabled pass filters.
    const QVector<QPointF> &eqCurve() const { return m_eqCurve; }
    // Both pass filters, enabled or not.
    const QVector<QPointF> &filterCurve() const { return m_filterCurve; }
    // The enabled pass filters.
    const QVector<QPointF> &activeFilterCurve() const { return m_activeFilterCurve; }

    QVector<QPointF> curvePoints() const override { return m_eqCurve; }
    QVector<QPointF> passbandCurvePoints() const override { return m_filterCurve; }
    QVector<QPointF> passbandFillPoints() const override { return m_activeFilterCurve; }

    Q_INVOKABLE float yCoordinateForGain(float gain, float height, float maxGain, float minGain) const;
    Q_INVOKABLE float xCoordinateForFrequency(float frequency, float width, float maxFrequency,
                                              float minFrequency) const;
    Q_INVOKABLE float frequencyForXCoordinate(float x, float width, float maxFrequency,
                                              float minFrequency) const;
    Q_INVOKABLE float gainForYCoordinate(float y, float height, float maxGain, float minGain) const;

    // Drops points closer than 0.1 pixel to the line through their neighbours, until none goes.
    static QVector<QPointF> thinned(QVector<QPointF> curve);

public slots:
    void updateGraph();

signals:
    void eqModelChanged();
    void widthChanged();
    void heightChanged();

private:
    void schedule();
    void resizeLists();
    void closeCurve(QVector<QPointF> &curve) const;

    Equaliser *m_equaliser = nullptr;
    float m_width = 0.0f;
    float m_height = 0.0f;
    QVector<EqBandPoints *> m_bands;
    QVector<EqPassFilterPoints *> m_filters;
    QVector<QPointF> m_eqCurve;
    QVector<QPointF> m_filterCurve;
    QVector<QPointF> m_activeFilterCurve;
    QTimer m_timer;
};

} // namespace UserInterface
