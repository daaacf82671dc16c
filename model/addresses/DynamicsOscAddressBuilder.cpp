#include "model/addresses/DynamicsOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/DynamicsProcessorOscAddressBuilder.h"
#include "model/addresses/PassbandOscAddressBuilder.h"

namespace OrvennaCore {

DynamicsOscAddressBuilder::DynamicsOscAddressBuilder(quint16 number, const QString &parentPath,
                                                     QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath)
{}

quint16 DynamicsOscAddressBuilder::number() const
{
    return m_number;
}

QString DynamicsOscAddressBuilder::address() const
{
    return Common::joinPath(m_parentPath, QStringLiteral("dynamics"));
}

IDynamicsProcessorOscAddressBuilder *DynamicsOscAddressBuilder::createProcessorBuilder(quint16 band)
{
    return new DynamicsProcessorOscAddressBuilder(m_number, band, address(),
                                                  QStringLiteral("band/%1").arg(band), this);
}

IDynamicsProcessorOscAddressBuilder *DynamicsOscAddressBuilder::createBand0ProcessorBuilder()
{
    return createProcessorBuilder(0);
}

IDynamicsProcessorOscAddressBuilder *DynamicsOscAddressBuilder::createBand2ProcessorBuilder()
{
    return createProcessorBuilder(2);
}

IDynamicsProcessorOscAddressBuilder *DynamicsOscAddressBuilder::createBand1ProcessorBuilder()
{
    return createProcessorBuilder(1);
}

IPassbandOscAddressBuilder *DynamicsOscAddressBuilder::createLowerFiltersBuilder()
{
    return new PassbandOscAddressBuilder(m_number, address(), QStringLiteral("band/0"),
                                         QStringLiteral("band/1"), this);
}

IDynamicsProcessorOscAddressBuilder *DynamicsOscAddressBuilder::createBand3ProcessorBuilder()
{
    return createProcessorBuilder(3);
}

IPassbandOscAddressBuilder *DynamicsOscAddressBuilder::createUpperFiltersBuilder()
{
    return new PassbandOscAddressBuilder(m_number, address(), QStringLiteral("band/3"),
                                         QStringLiteral("band/2"), this);
}

} // namespace OrvennaCore
