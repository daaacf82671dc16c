/*
 * Declares the card of type 33, whose port count is 0. With that count the base class drops each
 * port rate and clock lock report, since no port number is below 0. The channel and group numbers
 * used here are message device IDs and have no link to that count.
 */
#pragma once

#include "cardslot/cards/IWrexaAmmCard.h"
#include "cardslot/cards/WrexaCardBase.h"

namespace Tervane::Wrexa {

class WrexaAmmCard : public WrexaCardBase<IWrexaAmmCard, IWrexaAmmCardListener, 0>
{
public:
    WrexaAmmCard(int32_t firmwareVersion, std::string fpgaDate,
                 std::shared_ptr<IWrexaAmmCardListener> listener, std::shared_ptr<IWrexaSettings> settings,
                 std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                 uint8_t slotNumber);

    void setChannelGain(uint8_t channel, int gain) override;
    void setChannelValue71(uint8_t channel, uint8_t value) override;
    void setChannelFlag74(uint8_t channel, uint8_t value) override;
    void setChannelLevel(uint8_t channel, int level) override;
    void setGroupMixOutput(uint8_t group, uint8_t value) override;

protected:
    bool handleCardMessage(const WrexaMessage &message) override;
};

} // namespace Tervane::Wrexa
