#pragma once

#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/WrexaCardBase.h"

namespace Tervane::Wrexa {

class WrexaKlangCard : public WrexaCardBase<IWrexaKlangCard, IWrexaKlangCardListener, 1>
{
public:
    WrexaKlangCard(int32_t firmwareVersion, std::string fpgaDate,
                   std::shared_ptr<IWrexaKlangCardListener> listener,
                   std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IWrexaMessageQueue> queue,
                   std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber);

    void writeLogToUsb() override;
    void sendDeviceName(const std::string &name) override;
    void sendExternalPorts(uint16_t receivePort, uint16_t sendPort) override;
    void sendStaticIpConfig(uint32_t ipAddress, uint32_t netmask, uint32_t gateway,
                            bool dhcpEnabled) override;

    // Asks for the card status after a set-up was sent, until its echo arrives or ten asks are spent.
    void process() override;

protected:
    void onCardStatusRequested() override;
    bool handleCardMessage(const WrexaMessage &message) override;

private:
    void handleNetworkSetup(const WrexaMessage &message);
    void handlePortSetup(const WrexaMessage &message);

    int64_t m_lastRefreshAt = 0;
    uint16_t m_refreshCountdown = 0;
    bool m_networkSetupPending = false;
    bool m_portSetupPending = false;
};

} // namespace Tervane::Wrexa
