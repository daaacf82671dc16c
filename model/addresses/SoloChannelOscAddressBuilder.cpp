/*
 * Turns a solo channel number into a root path, such as /solo/3 for channel 3, and creates the
 * builders of the channel's blocks below it. The blocks that exist receive number() and address(),
 * so their paths start from the same root, and take this object as Qt parent, so they are deleted
 * with it. Blocks that a solo channel lacks come back as null, which callers must check for.
 */
#include "model/addresses/SoloChannelOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/ChannelBusSendsAddressBuilder.h"
#include "model/addresses/DynamicsOscAddressBuilder.h"
#include "model/addresses/EqualiserOscAddressBuilder.h"
#include "model/addresses/InputOscAddressBuilder.h"
#include "model/addresses/InsertOscAddressBuilder.h"
#include "model/addresses/OscAddressBuilder.h"
#include "model/addresses/OutputOscAddressBuilder.h"

namespace OrvennaCore {

SoloChannelOscAddressBuilder::SoloChannelOscAddressBuilder(quint16 number, QObject *parent)
    : QObject(parent), m_number(number)
{}

quint16 SoloChannelOscAddressBuilder::number() const
{
    return m_number;
}

QString SoloChannelOscAddressBuilder::address() const
{
    return Common::joinPath(QStringLiteral("/solo"), QString::number(m_number));
}

IInputOscAddressBuilder *SoloChannelOscAddressBuilder::createInputBuilder()
{
    // Nothing is cached, so two calls give two separate builders with the same number and parent
    // path.
    return new InputOscAddressBuilder(number(), address(), this);
}

IOscAddressBuilder *SoloChannelOscAddressBuilder::createValvixBuilder()
{
    // A solo channel has no Valvix block.
    return nullptr;
}

IOutputOscAddressBuilder *SoloChannelOscAddressBuilder::createOutputBuilder()
{
    return new OutputOscAddressBuilder(number(), address(), this);
}

IInsertOscAddressBuilder *SoloChannelOscAddressBuilder::createFirstInsertBuilder()
{
    // The insert index counts from 0: the first insert passes 0 and the second passes 1.
    return new InsertOscAddressBuilder(number(), address(), 0, this);
}

IInsertOscAddressBuilder *SoloChannelOscAddressBuilder::createSecondInsertBuilder()
{
    return new InsertOscAddressBuilder(number(), address(), 1, this);
}

IInsertOscAddressBuilder *SoloChannelOscAddressBuilder::createThirdInsertBuilder()
{
    // Indexes 0 and 1 are the only inserts offered here, so the third has no builder.
    return nullptr;
}

IOscAddressBuilder *SoloChannelOscAddressBuilder::createPannerBuilder()
{
    return new OscAddressBuilder(number(), address(), QStringLiteral("pan"), this);
}

IChannelBusSendsAddressBuilder *SoloChannelOscAddressBuilder::createBusSendsBuilder()
{
    return nullptr;
}

IEqualiserOscAddressBuilder *SoloChannelOscAddressBuilder::createEqualiserBuilder()
{
    return new EqualiserOscAddressBuilder(number(), address(), this);
}

IDynamicsOscAddressBuilder *SoloChannelOscAddressBuilder::createDynamicsBuilder()
{
    return new DynamicsOscAddressBuilder(number(), address(), this);
}

IOscAddressBuilder *SoloChannelOscAddressBuilder::createSoloInputBuilder()
{
    // Passes the bare word input to the general builder, whereas createInputBuilder makes the
    // specialised builder for the same channel.
    return new OscAddressBuilder(number(), address(), QStringLiteral("input"), this);
}

IOscAddressBuilder *SoloChannelOscAddressBuilder::createSoloOutputBuilder()
{
    return new OscAddressBuilder(number(), address(), QStringLiteral("output"), this);
}

} // namespace OrvennaCore
