/*
 * Loads a session into a console, with the port scanners told before, during and after. prepare is
 * the early notice; load then gives the scanners the session record and loads the session itself.
 */
#include "recall/loaders/ConsoleDataLoader.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/SessionLoadContext.h"
#include "model/io/IPortScanner.h"
#include "recall/session/ISessionDataLoader.h"

namespace Orvenna::Core {

ConsoleDataLoader::ConsoleDataLoader(std::shared_ptr<ISessionDataLoader> sessionLoader)
    : m_sessionLoader(std::move(sessionLoader))
{}

void ConsoleDataLoader::prepare(OrvennaCore::IConsole &console)
{
    for (const auto &scanner : console.portScanners())
        scanner->prepareSessionLoad();
}

void ConsoleDataLoader::load(OrvennaCore::IConsole &console, std::shared_ptr<SessionLoadContext> loadContext)
{
    const OrvennaCore::IConsole::PortScanners scanners = console.portScanners();
    if (loadContext) {
        // Registered before the context is moved into the session load below; without a context,
        // sessionLoaded is not called.
        loadContext->addDeferredAction([scanners] {
            for (const auto &scanner : scanners)
                scanner->sessionLoaded();
        });
    }
    // The scanners get the record before the session load starts.
    const std::weak_ptr<ISessionData> record = m_sessionLoader->prepareSession();
    for (const auto &scanner : scanners)
        scanner->applySessionData(record);
    m_sessionLoader->load(*console.session(), std::move(loadContext));
}

} // namespace Orvenna::Core
