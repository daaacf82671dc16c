#include "model/addresses/ChannelBusSendsAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/OscAddressBuilder.h"

namespace OrvennaCore {

ChannelBusSendsAddressBuilder::ChannelBusSendsAddressBuilder(quint16 number, const QString &parentPath,
                                                             QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath)
{}

quint16 ChannelBusSendsAddressBuilder::number() const
{
    return m_number;
}

QString ChannelBusSendsAddressBuilder::address() const
{
    return Common::joinPath(m_parentPath, QStringLiteral("bussend"));
}

IOscAddressBuilder *ChannelBusSendsAddressBuilder::createBusSendBuilder(quint16 busNumber)
{
    return new OscAddressBuilder(m_number, address(), QString::number(busNumber), this);
}

} // namespace OrvennaCore
