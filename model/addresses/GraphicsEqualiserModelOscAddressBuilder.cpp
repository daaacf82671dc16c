#include "model/addresses/GraphicsEqualiserModelOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/GraphicsEqualiserOscAddressBuilder.h"

namespace OrvennaCore {

GraphicsEqualiserModelOscAddressBuilder::GraphicsEqualiserModelOscAddressBuilder(QObject *parent)
    : QObject(parent)
{}

QString GraphicsEqualiserModelOscAddressBuilder::address() const
{
    return Common::normalisePath(QStringLiteral("graphiceq"));
}

IGraphicsEqualiserOscAddressBuilder *
GraphicsEqualiserModelOscAddressBuilder::createGraphicEqualiserBuilder(quint16 number)
{
    return new GraphicsEqualiserOscAddressBuilder(address(), number, this);
}

} // namespace OrvennaCore
