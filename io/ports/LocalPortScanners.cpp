/*
 * Gives ports with a fixed layout the scanner interface. Starting and the two session-load hooks
 * do nothing; applying session data is the one step that acts, by handing the port to the data
 * loader.
 */
#include "io/ports/LocalPortScanners.h"

#include "io/ports/IPortDataLoader.h"
#include "io/ports/InternalPort.h"

namespace Orvenna::Core {

FixedPortScanner::FixedPortScanner(std::shared_ptr<IPort> port, std::shared_ptr<IPortDataLoader> loader)
    : m_port(std::move(port)), m_loader(std::move(loader))
{}

void FixedPortScanner::start() {}

void FixedPortScanner::applySessionData(std::weak_ptr<ISessionData>)
{
    // The session data itself is not read, its arrival is just the trigger. Without a loader
    // nothing happens.
    if (m_loader)
        m_loader->loadPort(m_port.get());
}

void FixedPortScanner::sessionLoaded() {}

void FixedPortScanner::prepareSessionLoad() {}

std::shared_ptr<IPort> FixedPortScanner::port() const
{
    return m_port;
}

InternallPortScanner::InternallPortScanner(std::shared_ptr<InternalPort> port,
                                           std::shared_ptr<IPortDataLoader> loader)
    : FixedPortScanner(std::move(port), std::move(loader))
{}

} // namespace Orvenna::Core
