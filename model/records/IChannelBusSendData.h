#pragma once

#include "model/ModelTypes.h"

namespace OrvennaCore {

// The stored values of one channel send to a bus in one snapshot.
class IChannelBusSendData
{
public:
    virtual ~IChannelBusSendData() = default;

    virtual float gainInAuxMode() const = 0;
    virtual void setGainInAuxMode(float gainInAuxMode) = 0;
    virtual bool enabledInAuxMode() const = 0;
    virtual void setEnabledInAuxMode(bool enabledInAuxMode) = 0;
    virtual bool enabledInGroupMode() const = 0;
    virtual void setEnabledInGroupMode(bool enabledInGroupMode) = 0;
    virtual OrvennaCore::ChannelBusSendPosition sendPosition() const = 0;
    virtual void setSendPosition(OrvennaCore::ChannelBusSendPosition sendPosition) = 0;
    virtual bool panLinked() const = 0;
    virtual void setPanLinked(bool panLinked) = 0;
};

} // namespace OrvennaCore
