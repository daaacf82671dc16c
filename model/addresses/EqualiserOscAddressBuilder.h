#pragma once

#include "model/addresses/IEqualiserOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of an equaliser; hands out its bands in order.
class EqualiserOscAddressBuilder : public QObject, public IEqualiserOscAddressBuilder
{
    Q_OBJECT
public:
    EqualiserOscAddressBuilder(quint16 number, const QString &parentPath, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    IOscAddressBuilder *createNextBandBuilder() override;
    IPassbandOscAddressBuilder *createFiltersBuilder() override;

private:
    quint16 m_number;
    QString m_parentPath;
    qint32 m_bandCounter = -1;
};

} // namespace OrvennaCore
