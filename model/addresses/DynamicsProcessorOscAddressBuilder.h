#pragma once

#include "model/addresses/IDynamicsProcessorOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of one dynamics processor.
class DynamicsProcessorOscAddressBuilder : public QObject, public IDynamicsProcessorOscAddressBuilder
{
    Q_OBJECT
public:
    DynamicsProcessorOscAddressBuilder(quint16 number, quint16 bandIndex, const QString &dynamicsPath,
                                       const QString &bandWord, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    quint16 bandIndex() const override;

private:
    quint16 m_number;
    quint16 m_bandIndex;
    QString m_dynamicsPath;
    QString m_bandWord;
};

} // namespace OrvennaCore
