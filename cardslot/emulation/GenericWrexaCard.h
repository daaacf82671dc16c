#pragma once

#include "cardslot/emulation/WrexaCardBase.h"

namespace Tervane::Wrexa::Emulation {

// An emulated card of any type without an emulation of its own.
class GenericWrexaCard : public WrexaCardBase
{
public:
    GenericWrexaCard(int slotNumber, IEmulationMessageSender *sender, int cardType,
                     std::shared_ptr<IWrexaLogger> logger);

protected:
    std::string statusText() const override;
    void handleCardMessage(const WrexaMessage &message) override;
    void onStatusReported() override {}

private:
    uint8_t m_networkId = 123;
};

} // namespace Tervane::Wrexa::Emulation
