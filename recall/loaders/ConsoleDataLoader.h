#pragma once

#include "recall/loaders/IConsoleDataLoader.h"

namespace Orvenna::Core {

class ISessionDataLoader;

// Tells the console's port scanners about a session load and hands over to the session loader. The
// scanners hear the end of the load when the load context goes, after the first recall.
class ConsoleDataLoader : public IConsoleDataLoader
{
public:
    explicit ConsoleDataLoader(std::shared_ptr<ISessionDataLoader> sessionLoader);

    void load(OrvennaCore::IConsole &console, std::shared_ptr<SessionLoadContext> loadContext) override;
    void prepare(OrvennaCore::IConsole &console) override;

private:
    const std::shared_ptr<ISessionDataLoader> m_sessionLoader;
};

} // namespace Orvenna::Core
