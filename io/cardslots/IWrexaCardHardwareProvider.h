#pragma once

#include <memory>
#include <vector>

namespace Orvenna::Core {

class HardwareDevice;

// Describes the hardware behind a card-slot port: what the card reports, or what a session stored.
class IWrexaCardHardwareProvider
{
public:
    using HardwareList = std::vector<std::shared_ptr<HardwareDevice>>;

    virtual ~IWrexaCardHardwareProvider() = default;

    virtual const HardwareList &hardwareDevices() const = 0;
};

} // namespace Orvenna::Core
