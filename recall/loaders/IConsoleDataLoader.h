#pragma once

#include <memory>

namespace OrvennaCore {
class IConsole;
}

namespace Orvenna::Core {

class SessionLoadContext;

// What the session manager calls around the opening of a session file.
class IConsoleDataLoader
{
public:
    virtual ~IConsoleDataLoader() = default;

    // After the file has been opened.
    virtual void load(OrvennaCore::IConsole &console, std::shared_ptr<SessionLoadContext> loadContext) = 0;
    // Before the file is opened.
    virtual void prepare(OrvennaCore::IConsole &console) = 0;
};

} // namespace Orvenna::Core
