#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IWrexaKlangCard.h"

namespace Orvenna::Core {

// The KLANG card: mirrors its identity, network ports and IP set-ups into the card state and passes
// its USB log results to the notification centre.
class WrexaKlangCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaKlangCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void onKlangSerialNumberChanged(const std::string &serialNumber) override;
    void onKlangDeviceNameChanged(const std::string &deviceName) override;
    void onKlangVersionChanged(uint8_t major, uint8_t minor, uint8_t patch) override;
    void onKlangUsbLogWriteResult(uint8_t result) override;
    void onKlangPortsChanged(uint16_t receivePort, uint16_t sendPort) override;
    // Set-up 0: the configured one.
    void onKlangStaticIpConfigChanged(uint32_t ipAddress, uint32_t netmask, uint32_t gateway,
                                      bool dhcpEnabled) override;
    // Set-up 1: the one in use.
    void onKlangDynamicIpConfigChanged(uint32_t ipAddress, uint32_t netmask, uint32_t gateway) override;
};

} // namespace Orvenna::Core
