/*
 * Assembles the session's GlobalScope from a core global scope. It wraps each of the five
 * channel-type scopes in a ChannelScope, wraps an adapter over the same five for the all-types
 * safe, and adds the console-wide socket safe. The individual and the all-types wrappers thus work
 * on the same core scopes. Each object made here is handed the caller's parent, not the
 * GlobalScope, as its parent.
 */
#include "ui/channels/scopes/GlobalScopeFactory.h"

#include "ui/channels/scopes/ChannelGlobalScopeAdapter.h"
#include "ui/channels/scopes/GlobalScope.h"
#include "ui/channels/scopes/GlobalSocketPropertiesScope.h"
#include "ui/channels/scopes/IChannelScopeFactory.h"

#include "model/IGlobalScope.h"

namespace UserInterface {

GlobalScopeFactory::GlobalScopeFactory(std::shared_ptr<IChannelScopeFactory> channelScopeFactory)
    : m_channelScopeFactory(std::move(channelScopeFactory))
{}

GlobalScope *GlobalScopeFactory::createGlobalScope(OrvennaCore::IGlobalScope *scope, QObject *parent)
{
    // The aux buses' scope is the core's kind 5, the group buses' kind 6.
    auto *allTypes = new ChannelGlobalScopeAdapter({scope->inputChannelScope(), scope->channelKind6Scope(),
                                                    scope->channelKind5Scope(), scope->matrixChannelScope(),
                                                    scope->controlGroupChannelScope()},
                                                   parent);
    auto *socketProperties = new GlobalSocketPropertiesScope(scope, parent);
    GlobalScope::ChannelScopes scopes;
    scopes.allTypes = m_channelScopeFactory->createChannelScope(allTypes, parent);
    scopes.controlGroup =
        m_channelScopeFactory->createChannelScope(scope->controlGroupChannelScope(), parent);
    scopes.matrix = m_channelScopeFactory->createChannelScope(scope->matrixChannelScope(), parent);
    // Must use the same kinds as the adapter list above; swapping this with the next line would
    // show group safes as aux safes.
    scopes.aux = m_channelScopeFactory->createChannelScope(scope->channelKind5Scope(), parent);
    scopes.group = m_channelScopeFactory->createChannelScope(scope->channelKind6Scope(), parent);
    scopes.input = m_channelScopeFactory->createChannelScope(scope->inputChannelScope(), parent);
    return new GlobalScope(scopes, socketProperties, scope, parent);
}

} // namespace UserInterface
