/*
 * Declares the card of type 23 with 8 ports, the count against which the base class checks port
 * rate and clock lock reports. AutoSrc messages are handled in the class itself, so it passes no
 * shared handlers.
 */
#pragma once

#include "cardslot/cards/IWrexaAesCard.h"
#include "cardslot/cards/WrexaCardBase.h"

namespace Tervane::Wrexa {

class WrexaAesCard : public WrexaCardBase<IWrexaAesCard, IWrexaAesCardListener, 8>
{
public:
    WrexaAesCard(int32_t firmwareVersion, std::string fpgaDate,
                 std::shared_ptr<IWrexaAesCardListener> listener, std::shared_ptr<IWrexaSettings> settings,
                 std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                 uint8_t slotNumber);

    void setSampleRateConverter(uint8_t port, uint8_t value) override;

protected:
    bool handleCardMessage(const WrexaMessage &message) override;
};

} // namespace Tervane::Wrexa
