/*
 * Extends the common channel record with the values that a solo channel keeps on top of it, each
 * as a getter and setter pair.
 */
#pragma once

#include "model/records/IChannelData.h"

#include "model/ModelTypes.h"
#include "model/channels/ISoloChannel.h"

namespace OrvennaCore {

// The stored values of one solo channel in one snapshot.
class ISoloChannelData : public IChannelData
{
public:
    virtual ~ISoloChannelData() = default;

    virtual Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const = 0;
    virtual void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) = 0;
    virtual OrvennaCore::SoloMode soloMode() const = 0;
    virtual void setSoloMode(OrvennaCore::SoloMode soloMode) = 0;
    // A switch of its own and not a value of soloMode(), so the two are set separately.
    virtual bool preFaderListenEnabled() const = 0;
    virtual void setPreFaderListenEnabled(bool preFaderListenEnabled) = 0;
};

} // namespace OrvennaCore
