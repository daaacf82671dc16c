#pragma once

#include <memory>

namespace OrvennaCore {
class ISession;
}

namespace Orvenna::Core {

class ISessionData;
class SessionLoadContext;

// Brings an opened session file into the live model.
class ISessionDataLoader
{
public:
    virtual ~ISessionDataLoader() = default;

    // Forgets the previous session's recall state and returns the session record, made when missing.
    virtual std::weak_ptr<ISessionData> prepareSession() = 0;
    virtual void load(OrvennaCore::ISession &session, std::shared_ptr<SessionLoadContext> loadContext) = 0;
};

} // namespace Orvenna::Core
