/*
 * Forwards the console-wide recall switches between QML and the core's global scope. Getters read
 * the core each time and setters write straight to it, so no switch value is cached here. The
 * setters emit nothing themselves: QML hears of a change through the core signals that the
 * constructor connects. Three switches are negated on the way and three are passed unchanged, and
 * a getter and its setter must agree on which.
 */
#include "ui/channels/scopes/GlobalScope.h"

#include "model/IGlobalScope.h"

namespace UserInterface {

GlobalScope::GlobalScope(const ChannelScopes &channelScopes, ISocketProperitesScope *socketPropertiesScope,
                         OrvennaCore::IGlobalScope *scope, QObject *parent)
    : QObject(parent), m_channelScopes(channelScopes), m_socketPropertiesScope(socketPropertiesScope),
      m_scope(scope)
{
    using Core = OrvennaCore::IGlobalScope;
    // Signal-to-signal connections, so a change made by other code in the core updates QML as
    // well. scope must not be null.
    connect(scope, &Core::loadEffectDataChanged, this, &GlobalScope::effectsScopeEnabledChanged);
    connect(scope, &Core::loadGraphicEqualiserDataChanged, this, &GlobalScope::graphicEqScopeEnabledChanged);
    connect(scope, &Core::loadMatrixDataChanged, this, &GlobalScope::matrixScopeEnabledChanged);
    connect(scope, &Core::crossfadeEnabledDataChanged, this, &GlobalScope::crossfadesEnabledChanged);
    connect(scope, &Core::automixerEnabledDataChanged, this, &GlobalScope::automixerScopeEnabledChanged);
    connect(scope, &Core::controlGroupNameEnabledDataChanged, this,
            &GlobalScope::controlGroupNameEnabledChanged);
}

bool GlobalScope::effectsScopeEnabled() const
{
    return !m_scope->loadEffectData();
}

void GlobalScope::setEffectsScopeEnabled(bool safe)
{
    // Turning the safe on with true stores false as the load flag, and effectsScopeEnabled negates
    // that back to true.
    m_scope->setLoadEffectData(!safe);
}

bool GlobalScope::graphicEqScopeEnabled() const
{
    return !m_scope->loadGraphicEqualiserData();
}

void GlobalScope::setGraphicEqScopeEnabled(bool safe)
{
    m_scope->setLoadGraphicEqualiserData(!safe);
}

bool GlobalScope::matrixScopeEnabled() const
{
    return !m_scope->loadMatrixData();
}

void GlobalScope::setMatrixScopeEnabled(bool safe)
{
    m_scope->setLoadMatrixData(!safe);
}

bool GlobalScope::crossfadesEnabled() const
{
    // No negation: true means crossfades are recalled, the opposite sense to the three safes
    // above.
    return m_scope->crossfadeEnabledData();
}

void GlobalScope::setCrossfadesEnabled(bool recalled)
{
    m_scope->setCrossfadeEnabledData(recalled);
}

bool GlobalScope::automixerScopeEnabled() const
{
    return m_scope->automixerEnabledData();
}

void GlobalScope::setAutomixerScopeEnabled(bool recalled)
{
    m_scope->setAutomixerEnabledData(recalled);
}

bool GlobalScope::controlGroupNameEnabled() const
{
    return m_scope->controlGroupNameEnabledData();
}

void GlobalScope::setControlGroupNameEnabled(bool recalled)
{
    m_scope->setControlGroupNameEnabledData(recalled);
}

} // namespace UserInterface
