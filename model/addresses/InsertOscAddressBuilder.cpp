#include "model/addresses/InsertOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/OscAddressBuilder.h"

namespace OrvennaCore {

InsertOscAddressBuilder::InsertOscAddressBuilder(quint16 number, const QString &parentPath,
                                                 quint8 insertIndex, QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath), m_insertIndex(insertIndex)
{}

quint16 InsertOscAddressBuilder::number() const
{
    return m_number;
}

QString InsertOscAddressBuilder::word() const
{
    return QStringLiteral("insert/%1").arg(m_insertIndex);
}

QString InsertOscAddressBuilder::address() const
{
    return Common::joinPath(m_parentPath, word());
}

quint8 InsertOscAddressBuilder::insertIndex() const
{
    return m_insertIndex;
}

IOscAddressBuilder *InsertOscAddressBuilder::createInsertLeafBuilder()
{
    return new OscAddressBuilder(m_number, m_parentPath, word(), this);
}

} // namespace OrvennaCore
