#pragma once

#include "model/records/IChannelData.h"

#include "model/copy/ICopyableControlGroupChannel.h"

#include <chrono>
#include <string>

namespace OrvennaCore {

// The stored values of one control-group channel in one snapshot.
class IControlGroupChannelData : public IChannelData
{
public:
    virtual ~IControlGroupChannelData() = default;

    // The serialised member list: bytes, not text, stored as a blob and compared byte for byte.
    virtual std::string controlGroupMemberIds() const = 0;
    virtual void setControlGroupMemberIds(const std::string &controlGroupMemberIds) = 0;
    virtual OrvennaCore::ControlGroupControlMode controlGroupControlMode() const = 0;
    virtual void setControlGroupControlMode(OrvennaCore::ControlGroupControlMode controlGroupControlMode) = 0;
    virtual std::chrono::milliseconds faderCrossfade() const = 0;
    virtual void setFaderCrossfade(std::chrono::milliseconds faderCrossfade) = 0;
};

} // namespace OrvennaCore
