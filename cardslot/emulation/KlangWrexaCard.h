#pragma once

#include "cardslot/emulation/WrexaCardBase.h"

#include <array>

namespace Tervane::Wrexa::Emulation {

// An emulated KLANG card: device identity, network set-ups and external ports.
class KlangWrexaCard : public WrexaCardBase
{
public:
    KlangWrexaCard(int slotNumber, IEmulationMessageSender *sender, std::shared_ptr<IWrexaLogger> logger);

protected:
    std::string statusText() const override { return {}; }
    void handleCardMessage(const WrexaMessage &message) override;
    void onStatusReported() override;

private:
    struct IpSetup
    {
        uint32_t address;
        uint32_t netmask;
        uint32_t gateway;
        bool dhcp;
    };

    void handleNetworkSetup(const WrexaMessage &message);
    void handleExternalPorts(const WrexaMessage &message);
    void sendSerialNumber();
    void sendDeviceName();
    void sendVersion();
    void sendPorts();
    void sendIpSetups();

    std::string m_deviceName = "Emulated card";
    uint16_t m_receivePort = 38691;
    uint16_t m_sendPort = 2080;
    std::array<IpSetup, 2> m_ipSetups{
        {{0xC0A8010A, 0xFFFFFF00, 0, false}, {0xA9FE0A00, 0xFFFFFF00, 0, true}}};
};

} // namespace Tervane::Wrexa::Emulation
