/*
 * Extends the common channel record with the values that an input channel keeps on top of it, each
 * as a getter and setter pair.
 */
#pragma once

#include "model/records/IChannelData.h"

#include "model/ModelTypes.h"
#include "model/blocks/AutomixerTypes.h"

#include <QString>
#include <QtGlobal>
#include <chrono>

namespace OrvennaCore {

// The stored values of one input channel in one snapshot.
class IInputChannelData : public IChannelData
{
public:
    virtual ~IInputChannelData() = default;

    // The ids travel as one string, so changing a single member means writing the whole list
    // again.
    virtual QString controlGroupMemberIds() const = 0;
    virtual void setControlGroupMemberIds(const QString &controlGroupMemberIds) = 0;
    virtual OrvennaCore::SoloBusType soloTargetBus() const = 0;
    virtual void setSoloTargetBus(OrvennaCore::SoloBusType soloTargetBus) = 0;
    // 0 when the channel is in no gang.
    virtual quint64 gangId() const = 0;
    // Passing 0 records that the channel is in no gang.
    virtual void setGangId(quint64 gangId) = 0;
    virtual Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const = 0;
    virtual void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) = 0;
    // Counts whole milliseconds; a finer duration needs an explicit duration_cast, which drops the
    // fraction.
    virtual std::chrono::milliseconds faderCrossfade() const = 0;
    virtual void setFaderCrossfade(std::chrono::milliseconds faderCrossfade) = 0;
    virtual Orvenna::Core::AutomixerMode automixerMode() const = 0;
    virtual void setAutomixerMode(Orvenna::Core::AutomixerMode automixerMode) = 0;
    virtual float automixerWeight() const = 0;
    virtual void setAutomixerWeight(float automixerWeight) = 0;
};

} // namespace OrvennaCore
