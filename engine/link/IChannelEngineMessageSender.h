#pragma once

#include "engine/messages/EngineMessage.h"

namespace Orvenna::Engine {

// Which engine channels of a console channel a frame goes to.
enum class Legs : int
{
    Leg0 = 0,
    Leg1 = 1,
    Leg2 = 2,
    Legs0And1 = 3,
    Legs1And2 = 4,
};

// Posts a frame to legs of a console channel; the frame's channel is overwritten per leg.
class IChannelEngineMessageSender
{
public:
    virtual ~IChannelEngineMessageSender() = default;

    virtual void postToLegs(Legs legs, EMS::EngineMessage frame) = 0;
};

} // namespace Orvenna::Engine
