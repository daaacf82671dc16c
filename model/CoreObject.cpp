/*
 * Gives model entities a scope number, a safe flag and a reset that the console state triggers by
 * signal.
 */
#include "model/CoreObject.h"

#include "model/IConsoleState.h"

namespace OrvennaCore {

CoreObject::CoreObject(IConsoleState *consoleState, int dataScope, QObject *parent)
    : QObject(parent), m_consoleState(consoleState), m_dataScope(dataScope)
{
    // The slot is virtual, so this connection runs a derived class's override. A null state means
    // no automatic reset.
    if (m_consoleState)
        connect(m_consoleState, &IConsoleState::setSessionDefaults, this, &CoreObject::setDefaults);
}

int CoreObject::dataScope() const
{
    return m_dataScope;
}

bool CoreObject::isSafeEnabled() const
{
    return m_safe.load();
}

void CoreObject::setSafeEnabled(bool safe)
{
    if (m_safe.exchange(safe) != safe)
        emit safeEnabledChanged();
}

bool CoreObject::consoleApplyingInitialDefaults() const
{
    return m_consoleState && m_consoleState->initialDefaults();
}

void CoreObject::setDefaults()
{
    setSafeEnabled(false);
}

} // namespace OrvennaCore
