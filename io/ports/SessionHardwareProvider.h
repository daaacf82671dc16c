#pragma once

#include "io/cardslots/IWrexaCardHardwareProvider.h"

#include <memory>

namespace Orvenna::Core {

class IIOHardwareFactory;
class ISocketInfo;
class IWrexaPort;

// The hardware a session's stored socket information expects on a card-slot port.
class SessionHardwareProvider : public IWrexaCardHardwareProvider
{
public:
    explicit SessionHardwareProvider(std::shared_ptr<IIOHardwareFactory> hardwareFactory);

    // Adds the hardware behind every routed sender, then every routed receiver, of the port.
    void collectPortHardware(const IWrexaPort &port);
    // Adds the device, card and socket of one socket-information record.
    void addSocketHardware(const IWrexaPort &port, const ISocketInfo &info);
    const HardwareList &hardwareDevices() const override;

private:
    std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    HardwareList m_devices;
};

} // namespace Orvenna::Core
