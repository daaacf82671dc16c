#pragma once

namespace Orvenna::Core {

// The user interface's session front end as the plug-in controllers use it.
class ISessionManager
{
public:
    virtual ~ISessionManager() = default;
    // Saves the session to its file as the user's save does.
    virtual void saveSession() = 0;
};

} // namespace Orvenna::Core
