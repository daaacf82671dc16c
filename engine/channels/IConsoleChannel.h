#pragma once

#include "engine/link/EngineRoute.h"

#include <memory>
#include <vector>

namespace EMS {
class ConsoleMessage;
}

namespace Orvenna::Engine {

class IBusMaster;
class ISoloBusMaster;

// A console channel as the engine side drives it: inputs, buses, the master and matrix outputs.
class IConsoleChannel
{
public:
    virtual ~IConsoleChannel() = default;

    virtual quint16 number() const = 0;
    virtual int channelType() const = 0;
    // 0 mono, 1 stereo; the master also 2 left-centre-right and 3 left-right plus mono.
    virtual int stereoMode() const = 0;
    virtual bool isAutomixActive() const = 0;
    virtual EMS::EngineRoute routeForAddress(const EMS::ConsoleMessage &message) const = 0;
    virtual void initialise() = 0;
    virtual void connectBusSends(const std::vector<IBusMaster *> &buses) = 0;
    virtual void connectSoloSends(const std::vector<ISoloBusMaster *> &soloBuses) = 0;
    virtual void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) = 0;
};

} // namespace Orvenna::Engine
