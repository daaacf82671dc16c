#pragma once

#include "recall/session/ISessionScopeDataLoader.h"

#include <memory>

namespace OrvennaCore {

class IChannel;
class IChannelScopeRepository;
class IScopeRepository;

// Binds the session's global scope, every channel's own load scope and the matrix inputs' safe flags to
// their stored records.
class SessionScopeDataLoader : public ISessionScopeDataLoader
{
public:
    SessionScopeDataLoader(std::shared_ptr<IChannelScopeRepository> channelScopes,
                           std::shared_ptr<IScopeRepository> scopes);

    void load(ISession &session) override;

private:
    void loadChannelScope(IChannel &channel) const;

    const std::shared_ptr<IChannelScopeRepository> m_channelScopes;
    const std::shared_ptr<IScopeRepository> m_scopes;
};

} // namespace OrvennaCore
