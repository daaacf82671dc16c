/*
 * Declares a scanner for unchanging ports and two thin subclasses that differ from it just in type
 * and in the port they accept.
 */
#pragma once

#include "model/io/IPortScanner.h"

namespace Orvenna::Core {

class IPortDataLoader;
class InternalPort;

// The scanner of a port that never changes: it only loads the port's socket information.
class FixedPortScanner : public IPortScanner
{
public:
    FixedPortScanner(std::shared_ptr<IPort> port, std::shared_ptr<IPortDataLoader> loader);

    void start() override;
    void applySessionData(std::weak_ptr<ISessionData> data) override;
    void sessionLoaded() override;
    void prepareSessionLoad() override;
    std::shared_ptr<IPort> port() const override;

private:
    const std::shared_ptr<IPort> m_port;
    // May be null, in which case applying session data has no effect.
    const std::shared_ptr<IPortDataLoader> m_loader;
};

// The constructor takes an InternalPort, so a different kind of port is refused at compile time.
class InternallPortScanner : public FixedPortScanner
{
public:
    InternallPortScanner(std::shared_ptr<InternalPort> port, std::shared_ptr<IPortDataLoader> loader);
};

// Inherits the base constructor, so it accepts any IPort.
class LocalPortScanner : public FixedPortScanner
{
public:
    using FixedPortScanner::FixedPortScanner;
};

} // namespace Orvenna::Core
