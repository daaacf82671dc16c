/*
 * Hands out builders for two filters that sit side by side under one parent path, told apart by
 * the word each got at construction. The pair itself answers with the normalised root path.
 */
#include "model/addresses/PassbandOscAddressBuilder.h"

#include "model/CommonHelpers.h"
#include "model/addresses/OscAddressBuilder.h"

namespace OrvennaCore {

PassbandOscAddressBuilder::PassbandOscAddressBuilder(quint16 number, const QString &parentPath,
                                                     const QString &firstFilterWord,
                                                     const QString &secondFilterWord, QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath), m_firstFilterWord(firstFilterWord),
      m_secondFilterWord(secondFilterWord)
{}

quint16 PassbandOscAddressBuilder::number() const
{
    return m_number;
}

QString PassbandOscAddressBuilder::address() const
{
    return Common::normalisePath(QStringLiteral("/"));
}

IOscAddressBuilder *PassbandOscAddressBuilder::createFirstFilterBuilder()
{
    // The filter gets the stored parent path rather than address(), which holds only the root. It
    // is a Qt child of this object and is deleted with it.
    return new OscAddressBuilder(m_number, m_parentPath, m_firstFilterWord, this);
}

IOscAddressBuilder *PassbandOscAddressBuilder::createSecondFilterBuilder()
{
    return new OscAddressBuilder(m_number, m_parentPath, m_secondFilterWord, this);
}

} // namespace OrvennaCore
