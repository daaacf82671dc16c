#include "model/addresses/EqualiserOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/OscAddressBuilder.h"
#include "model/addresses/PassbandOscAddressBuilder.h"

namespace OrvennaCore {

EqualiserOscAddressBuilder::EqualiserOscAddressBuilder(quint16 number, const QString &parentPath,
                                                       QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath)
{}

quint16 EqualiserOscAddressBuilder::number() const
{
    return m_number;
}

QString EqualiserOscAddressBuilder::address() const
{
    return Common::joinPath(m_parentPath, QStringLiteral("eq"));
}

IOscAddressBuilder *EqualiserOscAddressBuilder::createNextBandBuilder()
{
    ++m_bandCounter;
    return new OscAddressBuilder(m_number, Common::joinPath(address(), QStringLiteral("band")),
                                 QString::number(m_bandCounter), this);
}

IPassbandOscAddressBuilder *EqualiserOscAddressBuilder::createFiltersBuilder()
{
    return new PassbandOscAddressBuilder(m_number, m_parentPath, QStringLiteral("filters/band/1"),
                                         QStringLiteral("filters/band/0"), this);
}

} // namespace OrvennaCore
