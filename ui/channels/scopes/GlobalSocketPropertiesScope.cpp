/*
 * Ties the console-wide socket-properties safe to the core's load flag, reading and writing it
 * directly with the sense reversed.
 */
#include "ui/channels/scopes/GlobalSocketPropertiesScope.h"

#include "model/IGlobalScope.h"

namespace UserInterface {

GlobalSocketPropertiesScope::GlobalSocketPropertiesScope(OrvennaCore::IGlobalScope *scope, QObject *parent)
    : ISocketProperitesScope(parent), m_scope(scope)
{
    // The only notification: setEnabled emits nothing and relies on this core signal.
    connect(m_scope, &OrvennaCore::IGlobalScope::loadSocketPropertyDataChanged, this,
            &ISocketProperitesScope::enabledChanged);
}

QString GlobalSocketPropertiesScope::scopeText() const
{
    static const QString text = QStringLiteral("Input Socket Properties");
    return text;
}

bool GlobalSocketPropertiesScope::enabled() const
{
    return !m_scope->loadSocketPropertyData();
}

void GlobalSocketPropertiesScope::setEnabled(bool enabled)
{
    // Here enabled means safe, so true stores false and the recall skips socket properties.
    m_scope->setLoadSocketPropertyData(!enabled);
}

} // namespace UserInterface
