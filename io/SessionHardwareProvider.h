#pragma once

#include "IWrexaCardHardwareProvider.h"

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

    void collectPortHardware(const IWrexaPort &port);
    const HardwareList &hardwareDevices() const override;

private:
    void addSocketHardware(const IWrexaPort &port, const ISocketInfo &info);

    std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    HardwareList m_devices;
};

} // namespace Orvenna::Core
