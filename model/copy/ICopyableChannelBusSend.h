#pragma once

#include "model/ModelTypes.h"

namespace Orvenna::Core {

class ICopyablePanner;

// What a send copy reads from its source (another send or a preset).
class ICopyableChannelBusSend
{
public:
    virtual ~ICopyableChannelBusSend() = default;
    virtual float gain() const = 0;
    virtual bool enabled() const = 0;
    virtual OrvennaCore::ChannelBusSendPosition position() const = 0;
    // Null when the source has no panner.
    virtual const ICopyablePanner *copyablePanner() const = 0;
    virtual OrvennaCore::BusMode busMode() const = 0;
};

} // namespace Orvenna::Core
