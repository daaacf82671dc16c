/*
 * Supplies the label of the disabled safe, the same text as SafeSocketPropertiesScope shows.
 */
#include "ui/channels/scopes/DisabledSocketPropertiesScope.h"

namespace UserInterface {

QString DisabledSocketPropertiesScope::scopeText() const
{
    static const QString text = QStringLiteral("Socket Properties");
    return text;
}

} // namespace UserInterface
