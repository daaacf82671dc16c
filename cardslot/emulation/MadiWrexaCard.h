#pragma once

#include "cardslot/emulation/WrexaCardBase.h"

#include <array>

namespace Tervane::Wrexa::Emulation {

// An emulated MADI card with an optional stage rack behind it.
class MadiWrexaCard : public WrexaCardBase
{
public:
    static constexpr size_t RackSlotCount = 14;

    MadiWrexaCard(int slotNumber, IEmulationMessageSender *sender, int cardType, int hostEngineType,
                  std::shared_ptr<IWrexaLogger> logger);

    void setRackType(int rackType);
    void setRackCardType(int cardType, int slot);

protected:
    std::string statusText() const override;
    void handleCardMessage(const WrexaMessage &message) override;
    void onStatusReported() override;

private:
    void handleTransmitMode(const WrexaMessage &message);
    void handleSmux(const WrexaMessage &message);
    void sendOnBothPorts(int type, std::initializer_list<uint8_t> data);
    void sendRackConnection();
    uint8_t channelByte() const;

    int m_hostEngineType;
    int m_transmitMode = 0;
    bool m_passthrough = false;
    int m_rackType = 0;
    std::array<int, RackSlotCount> m_rackCardTypes{};
};

} // namespace Tervane::Wrexa::Emulation
