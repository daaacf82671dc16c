#pragma once

#include "model/ModelTypes.h"

namespace OrvennaCore {

// The stored values of one channel output block in one snapshot.
class IOutputData
{
public:
    virtual ~IOutputData() = default;

    virtual float trim() const = 0;
    virtual void setTrim(float trim) = 0;
    virtual ChannelBusSendPosition position() const = 0;
    virtual void setPosition(ChannelBusSendPosition position) = 0;
};

} // namespace OrvennaCore
