/*
 * Answers for an output block with its parent's path plus the word output, so /solo/3 gives
 * /solo/3/output; the number is reported but takes no part in the path.
 */
#include "model/addresses/OutputOscAddressBuilder.h"

#include "model/CommonHelpers.h"

namespace OrvennaCore {

OutputOscAddressBuilder::OutputOscAddressBuilder(quint16 number, const QString &parentPath, QObject *parent)
    : QObject(parent), m_number(number), m_parentPath(parentPath)
{}

quint16 OutputOscAddressBuilder::number() const
{
    return m_number;
}

QString OutputOscAddressBuilder::address() const
{
    return Common::joinPath(m_parentPath, QStringLiteral("output"));
}

} // namespace OrvennaCore
