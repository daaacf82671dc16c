#pragma once

#include <memory>

namespace Orvenna::Core {

class IPort;
class ISessionData;

// Finds what is connected to one port of the console.
class IPortScanner
{
public:
    virtual ~IPortScanner() = default;

    virtual std::shared_ptr<IPort> port() const = 0;
    // A session is about to be opened.
    virtual void prepareSessionLoad() = 0;
    // Takes the session-wide port settings.
    virtual void applySessionData(std::weak_ptr<ISessionData> data) = 0;
    // The session load has ended.
    virtual void sessionLoaded() = 0;
};

} // namespace Orvenna::Core
