#pragma once

#include <memory>

namespace Orvenna::Core {

class IPort;
class ISessionData;

// Owns one port of the console and loads its stored data.
class IPortScanner
{
public:
    virtual ~IPortScanner() = default;
    virtual void start() = 0;
    // Loads the port's socket information; card slots also take the session-wide port settings.
    virtual void applySessionData(std::weak_ptr<ISessionData> data) = 0;
    // The session load has ended.
    virtual void sessionLoaded() = 0;
    // A session is about to be opened.
    virtual void prepareSessionLoad() = 0;
    virtual std::shared_ptr<IPort> port() const = 0;
};

} // namespace Orvenna::Core
