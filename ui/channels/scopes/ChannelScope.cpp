/*
 * Shows a core load scope's flags the other way round: a part is safe exactly when the core flag
 * for it is off. One macro list generates both the accessors and the signal connections, so they
 * cover the same flags. Reads ask the core scope each time, and the setters emit nothing
 * themselves; change signals are relayed from the core.
 */
#include "ui/channels/scopes/ChannelScope.h"

#include "ui/channels/scopes/ChannelScopeFlags.h"

#include "model/IChannelLoadScope.h"

namespace UserInterface {

namespace {

#define PELMORA_CONNECT_SAFE(safe, setSafe, getter, setter, changed)                                         \
    QObject::connect(scope, &OrvennaCore::IChannelLoadScope::changed, wrapper, &ChannelScope::safe##Changed);

void connectFlags(OrvennaCore::IChannelLoadScope *scope, ChannelScope *wrapper)
{
    // The wrapper is the receiver, so Qt drops these connections when it is destroyed.
    PELMORA_CHANNEL_SCOPE_FLAGS(PELMORA_CONNECT_SAFE)
}

#undef PELMORA_CONNECT_SAFE

} // namespace

ChannelScope::ChannelScope(OrvennaCore::IChannelLoadScope *scope, QObject *parent)
    : QObject(parent), m_scope(scope)
{
    connectFlags(scope, this);
}

#define PELMORA_SAFE_ACCESSORS(safe, setSafe, getter, setter, changed)                                       \
    bool ChannelScope::safe() const                                                                          \
    {                                                                                                        \
        return !m_scope->getter();                                                                           \
    }                                                                                                        \
    void ChannelScope::setSafe(bool safeEnabled)                                                             \
    {                                                                                                        \
        m_scope->setter(!safeEnabled);                                                                       \
    }

// Both directions negate: setting safe to true writes false to the core, and a core flag of false
// reads as safe.
PELMORA_CHANNEL_SCOPE_FLAGS(PELMORA_SAFE_ACCESSORS)

#undef PELMORA_SAFE_ACCESSORS

} // namespace UserInterface
