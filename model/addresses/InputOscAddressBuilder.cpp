#include "model/addresses/InputOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/OscAddressBuilder.h"

namespace OrvennaCore {

InputOscAddressBuilder::InputOscAddressBuilder(quint16 number, const QString &parentPath, QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath)
{}

quint16 InputOscAddressBuilder::number() const
{
    return m_number;
}

QString InputOscAddressBuilder::address() const
{
    return Common::joinPath(m_parentPath, QStringLiteral("input"));
}

IOscAddressBuilder *InputOscAddressBuilder::createReceiverBuilder()
{
    return new OscAddressBuilder(m_number, address(), QStringLiteral("0"), this);
}

} // namespace OrvennaCore
