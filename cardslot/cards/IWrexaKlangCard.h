#pragma once

#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

#include <string>

namespace Tervane::Wrexa {

// The card bridging the console to a KLANG personal-monitoring network. Addresses are IPv4 values
// with the first octet in the most significant byte.
class IWrexaKlangCard : public IWrexaCard
{
public:
    virtual void writeLogToUsb() = 0;
    virtual void sendDeviceName(const std::string &name) = 0;
    virtual void sendExternalPorts(uint16_t receivePort, uint16_t sendPort) = 0;
    virtual void sendStaticIpConfig(uint32_t ipAddress, uint32_t netmask, uint32_t gateway,
                                    bool dhcpEnabled) = 0;
};

class IWrexaKlangCardListener : public IWrexaCardListener
{
public:
    virtual void onKlangSerialNumberChanged(const std::string &serialNumber) = 0;
    virtual void onKlangDeviceNameChanged(const std::string &deviceName) = 0;
    virtual void onKlangVersionChanged(uint8_t major, uint8_t minor, uint8_t patch) = 0;
    // 0, 1, 2, or 3 for any higher value.
    virtual void onKlangUsbLogWriteResult(uint8_t result) = 0;
    virtual void onKlangPortsChanged(uint16_t receivePort, uint16_t sendPort) = 0;
    virtual void onKlangStaticIpConfigChanged(uint32_t ipAddress, uint32_t netmask, uint32_t gateway,
                                              bool dhcpEnabled) = 0;
    virtual void onKlangDynamicIpConfigChanged(uint32_t ipAddress, uint32_t netmask, uint32_t gateway) = 0;
};

} // namespace Tervane::Wrexa
