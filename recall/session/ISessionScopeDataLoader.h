#pragma once

namespace OrvennaCore {

class ISession;

// Hands the stored recall-scope records to the scope objects of a session.
class ISessionScopeDataLoader
{
public:
    virtual ~ISessionScopeDataLoader() = default;

    virtual void load(ISession &session) = 0;
};

} // namespace OrvennaCore
