#pragma once

#include "model/records/IChannelData.h"

#include "model/ModelTypes.h"

#include <QString>
#include <QtGlobal>
#include <chrono>

namespace OrvennaCore {

// The stored values of one aux, group, master or matrix channel in one snapshot.
class IBusChannelData : public IChannelData
{
public:
    virtual ~IBusChannelData() = default;

    // Kept by the record alone: no column of a bus row holds it.
    virtual QString controlGroupMemberIds() const = 0;
    virtual void setControlGroupMemberIds(const QString &controlGroupMemberIds) = 0;
    virtual OrvennaCore::BusMode busMode() const = 0;
    virtual void setBusMode(OrvennaCore::BusMode busMode) = 0;
    virtual OrvennaCore::SoloBusType soloTargetBus() const = 0;
    virtual void setSoloTargetBus(OrvennaCore::SoloBusType soloTargetBus) = 0;
    virtual quint64 gangId() const = 0;
    virtual void setGangId(quint64 gangId) = 0;
    virtual Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const = 0;
    virtual void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) = 0;
    virtual std::chrono::milliseconds faderCrossfade() const = 0;
    virtual void setFaderCrossfade(std::chrono::milliseconds faderCrossfade) = 0;
};

} // namespace OrvennaCore
