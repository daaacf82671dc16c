#include "model/addresses/ChannelOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/ChannelBusSendsAddressBuilder.h"
#include "model/addresses/DynamicsOscAddressBuilder.h"
#include "model/addresses/EqualiserOscAddressBuilder.h"
#include "model/addresses/InputOscAddressBuilder.h"
#include "model/addresses/InsertOscAddressBuilder.h"
#include "model/addresses/OscAddressBuilder.h"
#include "model/addresses/OutputOscAddressBuilder.h"

namespace OrvennaCore {

ChannelOscAddressBuilder::ChannelOscAddressBuilder(quint16 number, const QString &base, QObject *parent)
    : QObject(parent), m_number(number), m_base(base), m_numberText(QString::number(number))
{}

quint16 ChannelOscAddressBuilder::number() const
{
    return m_number;
}

QString ChannelOscAddressBuilder::address() const
{
    return Common::joinPath(m_base, m_numberText);
}

IInputOscAddressBuilder *ChannelOscAddressBuilder::createInputBuilder()
{
    return new InputOscAddressBuilder(number(), address(), this);
}

IOscAddressBuilder *ChannelOscAddressBuilder::createValvixBuilder()
{
    return new OscAddressBuilder(number(), address(), QStringLiteral("tube"), this);
}

IOutputOscAddressBuilder *ChannelOscAddressBuilder::createOutputBuilder()
{
    return new OutputOscAddressBuilder(number(), address(), this);
}

IInsertOscAddressBuilder *ChannelOscAddressBuilder::createFirstInsertBuilder()
{
    return new InsertOscAddressBuilder(number(), address(), 0, this);
}

IInsertOscAddressBuilder *ChannelOscAddressBuilder::createSecondInsertBuilder()
{
    return new InsertOscAddressBuilder(number(), address(), 1, this);
}

IInsertOscAddressBuilder *ChannelOscAddressBuilder::createThirdInsertBuilder()
{
    return new InsertOscAddressBuilder(number(), address(), 2, this);
}

IOscAddressBuilder *ChannelOscAddressBuilder::createPannerBuilder()
{
    return new OscAddressBuilder(number(), address(), QStringLiteral("pan"), this);
}

IChannelBusSendsAddressBuilder *ChannelOscAddressBuilder::createBusSendsBuilder()
{
    return new ChannelBusSendsAddressBuilder(number(), address(), this);
}

IEqualiserOscAddressBuilder *ChannelOscAddressBuilder::createEqualiserBuilder()
{
    return new EqualiserOscAddressBuilder(number(), address(), this);
}

IDynamicsOscAddressBuilder *ChannelOscAddressBuilder::createDynamicsBuilder()
{
    return new DynamicsOscAddressBuilder(number(), address(), this);
}

} // namespace OrvennaCore
