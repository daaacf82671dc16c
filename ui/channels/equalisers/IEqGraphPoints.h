#pragma once

#include <QObject>
#include <QPointF>
#include <QVector>

namespace UserInterface {

// The response points of an equaliser, already in item pixels.
class IEqGraphPoints : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QVector<QPointF> curvePoints() const = 0;
    virtual QVector<QPointF> passbandCurvePoints() const = 0;
    virtual QVector<QPointF> passbandFillPoints() const = 0;

signals:
    void graphChanged();
};

} // namespace UserInterface
