#pragma once

#include <QObject>

#include <memory>

namespace Orvenna::Core {

class ICrossfade;

// The clock of the running gain crossfades. start and stop are called on the
// manager's thread; reset and add from any thread.
class ICrossfadeManager : public QObject
{
public:
    using QObject::QObject;

    // Destroys every running crossfade and takes the reference time.
    virtual void reset() = 0;
    // Halts the clock at once; the crossfades stay but no longer advance.
    virtual void stop() = 0;
    // The manager owns the crossfade from then on; null is ignored.
    virtual void add(std::unique_ptr<ICrossfade> crossfade) = 0;
    // Ticks as soon as the thread is idle and then every 25 ms.
    virtual void start() = 0;
    // Lets the clock stop after the first tick that leaves no crossfade.
    virtual void stopWhenIdle() = 0;
};

} // namespace Orvenna::Core
