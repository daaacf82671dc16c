#include "model/addresses/OscAddressBuilder.h"

#include "model/CommonHelpers.h"

namespace OrvennaCore {

OscAddressBuilder::OscAddressBuilder(quint16 number, const QString &parentPath, const QString &word,
                                     QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath), m_word(word)
{}

quint16 OscAddressBuilder::number() const
{
    return m_number;
}

QString OscAddressBuilder::address() const
{
    return Common::joinPath(m_parentPath, m_word);
}

} // namespace OrvennaCore
