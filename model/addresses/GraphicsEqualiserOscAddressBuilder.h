#pragma once

#include "model/addresses/IGraphicsEqualiserOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Addresses of one graphic equaliser.
class GraphicsEqualiserOscAddressBuilder : public QObject, public IGraphicsEqualiserOscAddressBuilder
{
    Q_OBJECT
public:
    GraphicsEqualiserOscAddressBuilder(const QString &modelPath, quint16 number, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    QString sourceAddress() const override;
    QString signalAddress() const override;

private:
    QString m_modelPath;
    quint16 m_number;
};

} // namespace OrvennaCore
