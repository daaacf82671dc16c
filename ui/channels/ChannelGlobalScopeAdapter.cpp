/*
 * Makes several load scopes act as one. The flag list macro is expanded twice: in the constructor
 * to pass on each flag's change signal, and at namespace level to generate a getter and a setter
 * per flag. No flag value is stored here, so each read goes back to the scopes.
 */
#include "ChannelGlobalScopeAdapter.h"

#include "channels/ChannelScopeFlags.h"

#include <algorithm>

namespace UserInterface {

namespace {

// Stands for no channel kind of its own.
constexpr int anyOtherKind = 80;

} // namespace

ChannelGlobalScopeAdapter::ChannelGlobalScopeAdapter(QList<OrvennaCore::IChannelLoadScope *> scopes,
                                                     QObject *parent)
    : OrvennaCore::IChannelLoadScope(parent), m_scopes(std::move(scopes))
{
// Here changed is a macro parameter, so each expansion connects one flag's own signal on the scope
// to the same signal on this adapter.
#define PELMORA_FORWARD_CHANGE(safe, setSafe, getter, setter, changed)                                       \
    connect(scope, &OrvennaCore::IChannelLoadScope::changed, this, &OrvennaCore::IChannelLoadScope::changed);
    for (OrvennaCore::IChannelLoadScope *scope : m_scopes) {
        PELMORA_CHANNEL_SCOPE_FLAGS(PELMORA_FORWARD_CHANGE)
    }
#undef PELMORA_FORWARD_CHANGE
}

int ChannelGlobalScopeAdapter::kind() const
{
    return anyOtherKind;
}

// For scopes reading true, true and false the getter gives false. An empty list reads true, as
// all_of does over nothing, and its setter has no effect.
#define PELMORA_ALL_SCOPES(safe, setSafe, getter, setter, changed)                                           \
    bool ChannelGlobalScopeAdapter::getter() const                                                           \
    {                                                                                                        \
        return std::all_of(m_scopes.cbegin(), m_scopes.cend(),                                               \
                           [](const OrvennaCore::IChannelLoadScope *scope) { return scope->getter(); });     \
    }                                                                                                        \
    void ChannelGlobalScopeAdapter::setter(bool load)                                                        \
    {                                                                                                        \
        for (OrvennaCore::IChannelLoadScope * scope : m_scopes)                                              \
            scope->setter(load);                                                                             \
    }

// A flag added to the list gets its bodies here, but its getter and setter must also be declared
// in the header, or this line does not compile.
PELMORA_CHANNEL_SCOPE_FLAGS(PELMORA_ALL_SCOPES)

#undef PELMORA_ALL_SCOPES

void ChannelGlobalScopeAdapter::setData(std::weak_ptr<OrvennaCore::IChannelLoadScopeData>) {}

} // namespace UserInterface
