#pragma once

#include "engine/channels/IConsoleChannel.h"

namespace Orvenna::Engine {

class IBusSend;

// A bus (aux, group or the master) that sends of other channels feed.
class IBusMaster : public IConsoleChannel
{
public:
    // 0xFFFF when the bus has no such leg.
    virtual quint16 bussNumber(int leg) const = 0;
    virtual quint16 busIndex() const = 0;
    virtual void addBusSend(std::weak_ptr<IBusSend> send) = 0;
};

} // namespace Orvenna::Engine
