/*
 * Builds recall scopes through two constructor functions it is handed, mapping channel types to
 * scope types and assembling the global scope from five kind scopes.
 */
#include "assembly/scopes/ScopeFactory.h"

namespace OrvennaCore {

ScopeFactory::ScopeFactory(ChannelLoadScopeConstructor channelLoadScope, GlobalScopeConstructor globalScope)
    : m_channelLoadScope(std::move(channelLoadScope)), m_globalScope(std::move(globalScope))
{}

IChannelLoadScope *ScopeFactory::createChannelLoadScope(int channelType, QObject *parent)
{
    if (!m_channelLoadScope)
        return nullptr;
    // Type 3 stays 3, while 5 or -1 becomes 80.
    const int scopeType = channelType >= 0 && channelType <= 4 ? channelType : OtherChannelScopeType;
    return m_channelLoadScope(scopeType, parent);
}

IGlobalScope *ScopeFactory::createGlobalScope(QObject *parent)
{
    // Both functions are tested before any scope is made, so a missing one leaves no half-built
    // set of scopes behind.
    if (!m_channelLoadScope || !m_globalScope)
        return nullptr;
    // Made in the order 2, 4, 6, 5, 0; handed over in the order 0, 5, 6, 4, 2.
    IChannelLoadScope *scope2 = m_channelLoadScope(2, parent);
    IChannelLoadScope *scope4 = m_channelLoadScope(4, parent);
    IChannelLoadScope *scope6 = m_channelLoadScope(6, parent);
    IChannelLoadScope *scope5 = m_channelLoadScope(5, parent);
    IChannelLoadScope *scope0 = m_channelLoadScope(0, parent);
    return m_globalScope(scope0, scope5, scope6, scope4, scope2, parent);
}

} // namespace OrvennaCore
