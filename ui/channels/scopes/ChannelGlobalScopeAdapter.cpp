/*
 * Presents several channel load scopes as one, with accessors generated from the shared flag list.
 * Reads combine the scopes with a logical and, writes go to each in turn, and the constructor
 * relays their change signals. The list is fixed at construction and holds plain pointers: the
 * adapter deletes none of the scopes, so they must outlive its use.
 */
#include "ui/channels/scopes/ChannelGlobalScopeAdapter.h"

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
#define PELMORA_FORWARD_CHANGE(getter, Setter)                                                               \
    connect(scope, &OrvennaCore::IChannelLoadScope::getter##Changed, this,                                   \
            &OrvennaCore::IChannelLoadScope::getter##Changed);
    // Loops over m_scopes because the parameter has been moved from. Each scope gets one
    // connection per flag, so a write that changes a flag on three scopes can announce it three
    // times.
    for (OrvennaCore::IChannelLoadScope *scope : m_scopes) {
        ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(PELMORA_FORWARD_CHANGE)
    }
#undef PELMORA_FORWARD_CHANGE
}

int ChannelGlobalScopeAdapter::kind() const
{
    return anyOtherKind;
}

#define PELMORA_ALL_SCOPES(getter, Setter)                                                                   \
    bool ChannelGlobalScopeAdapter::getter() const                                                           \
    {                                                                                                        \
        return std::all_of(m_scopes.cbegin(), m_scopes.cend(),                                               \
                           [](const OrvennaCore::IChannelLoadScope *scope) { return scope->getter(); });     \
    }                                                                                                        \
    void ChannelGlobalScopeAdapter::set##Setter(bool load)                                                   \
    {                                                                                                        \
        for (OrvennaCore::IChannelLoadScope * scope : m_scopes)                                              \
            scope->set##Setter(load);                                                                        \
    }

// Generates each flag's getter and setter. A flag set on one scope and clear on another reads
// false; with no scopes a getter returns true and a setter does nothing.
ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(PELMORA_ALL_SCOPES)

#undef PELMORA_ALL_SCOPES

void ChannelGlobalScopeAdapter::setData(std::weak_ptr<OrvennaCore::IChannelLoadScopeData>) {}

} // namespace UserInterface
