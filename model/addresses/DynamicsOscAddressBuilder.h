#pragma once

#include "model/addresses/IDynamicsOscAddressBuilder.h"

#include <QObject>

namespace OrvennaCore {

// Builder of a channel's dynamics section.
class DynamicsOscAddressBuilder : public QObject, public IDynamicsOscAddressBuilder
{
    Q_OBJECT
public:
    DynamicsOscAddressBuilder(quint16 number, const QString &parentPath, QObject *parent = nullptr);

    quint16 number() const override;
    QString address() const override;
    IDynamicsProcessorOscAddressBuilder *createBand0ProcessorBuilder() override;
    IDynamicsProcessorOscAddressBuilder *createBand2ProcessorBuilder() override;
    IDynamicsProcessorOscAddressBuilder *createBand1ProcessorBuilder() override;
    IPassbandOscAddressBuilder *createLowerFiltersBuilder() override;
    IDynamicsProcessorOscAddressBuilder *createBand3ProcessorBuilder() override;
    IPassbandOscAddressBuilder *createUpperFiltersBuilder() override;

private:
    IDynamicsProcessorOscAddressBuilder *createProcessorBuilder(quint16 band);

    quint16 m_number;
    QString m_parentPath;
};

} // namespace OrvennaCore
