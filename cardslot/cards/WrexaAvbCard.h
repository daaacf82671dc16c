/*
 * Declares the card of type 37 with a single port, so the base class accepts port rate and clock
 * lock reports for port 0 only. The handler header is included because the constructor creates the
 * shared handler for this card's listener type.
 */
#pragma once

#include "cardslot/cards/AutoSrcMessageHandler.h"
#include "cardslot/cards/IWrexaAvbCard.h"
#include "cardslot/cards/WrexaCardBase.h"

namespace Tervane::Wrexa {

class WrexaAvbCard : public WrexaCardBase<IWrexaAvbCard, IWrexaAvbCardListener, 1>
{
public:
    WrexaAvbCard(int32_t firmwareVersion, std::string fpgaDate,
                 std::shared_ptr<IWrexaAvbCardListener> listener, std::shared_ptr<IWrexaSettings> settings,
                 std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                 uint8_t slotNumber);

    void avbCommand79(uint8_t index) override;
    void avbCommand80(uint8_t index) override;
    void avbCommand81(uint8_t index) override;
    void avbCommand82(uint8_t index) override;

protected:
    bool handleCardMessage(const WrexaMessage &message) override;
};

} // namespace Tervane::Wrexa
