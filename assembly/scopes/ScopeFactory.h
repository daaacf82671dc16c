#pragma once

#include "assembly/scopes/IScopeFactory.h"

#include <functional>

namespace OrvennaCore {

// The recall scopes are classes of the recall side; the composition root hands in how to make them.
using ChannelLoadScopeConstructor = std::function<IChannelLoadScope *(int scopeType, QObject *parent)>;
// The five kind scopes in the order of the scope types 0, 5, 6, 4 and 2, then the parent.
using GlobalScopeConstructor =
    std::function<IGlobalScope *(IChannelLoadScope *, IChannelLoadScope *, IChannelLoadScope *,
                                 IChannelLoadScope *, IChannelLoadScope *, QObject *parent)>;

class ScopeFactory : public IScopeFactory
{
public:
    ScopeFactory(ChannelLoadScopeConstructor channelLoadScope, GlobalScopeConstructor globalScope);

    // Scope type of channels that are none of the types 0 .. 4.
    static constexpr int OtherChannelScopeType = 80;

    IChannelLoadScope *createChannelLoadScope(int channelType, QObject *parent) override;
    IGlobalScope *createGlobalScope(QObject *parent) override;

private:
    const ChannelLoadScopeConstructor m_channelLoadScope;
    const GlobalScopeConstructor m_globalScope;
};

} // namespace OrvennaCore
