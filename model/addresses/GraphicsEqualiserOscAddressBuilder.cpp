#include "model/addresses/GraphicsEqualiserOscAddressBuilder.h"

#include "model/CommonHelpers.h"

namespace OrvennaCore {

GraphicsEqualiserOscAddressBuilder::GraphicsEqualiserOscAddressBuilder(const QString &modelPath,
                                                                       quint16 number, QObject *parent)
    : QObject(parent), m_modelPath(modelPath), m_number(number)
{}

quint16 GraphicsEqualiserOscAddressBuilder::number() const
{
    return m_number;
}

QString GraphicsEqualiserOscAddressBuilder::address() const
{
    return Common::joinPath(m_modelPath, QString::number(m_number));
}

QString GraphicsEqualiserOscAddressBuilder::sourceAddress() const
{
    return Common::joinPath(address(), QStringLiteral("source"));
}

QString GraphicsEqualiserOscAddressBuilder::signalAddress() const
{
    return Common::joinPath(address(), QStringLiteral("signal"));
}

} // namespace OrvennaCore
