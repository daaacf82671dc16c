/*
 * Builds the safes a channel shows, giving channels without a receiver one shared, lazily made
 * disabled scope instead of an object each.
 */
#include "ui/channels/scopes/ChannelScopeFactory.h"

#include "ui/channels/scopes/ChannelScope.h"
#include "ui/channels/scopes/DisabledSocketPropertiesScope.h"
#include "ui/channels/scopes/SafeSocketPropertiesScope.h"

namespace UserInterface {

ChannelScopeFactory::ChannelScopeFactory() = default;

// Defined here, where DisabledSocketPropertiesScope is complete, because unique_ptr needs the full
// type to delete it.
ChannelScopeFactory::~ChannelScopeFactory() = default;

ChannelScope *ChannelScopeFactory::createChannelScope(OrvennaCore::IChannelLoadScope *scope, QObject *parent)
{
    return new ChannelScope(scope, parent);
}

ISocketProperitesScope *
ChannelScopeFactory::createSocketPropertiesScope(OrvennaCore::IAudioReceiver *receiver, QObject *parent)
{
    if (!receiver)
        return disabledSocketPropertiesScope(parent);
    return new SafeSocketPropertiesScope(receiver, parent);
}

ISocketProperitesScope *ChannelScopeFactory::disabledSocketPropertiesScope(QObject *)
{
    // Made on first use without a QObject parent, so the unique_ptr is its sole owner; the
    // caller's parent is ignored.
    if (!m_disabledScope)
        m_disabledScope = std::make_unique<DisabledSocketPropertiesScope>(nullptr);
    return m_disabledScope.get();
}

} // namespace UserInterface
