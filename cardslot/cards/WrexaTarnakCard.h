#pragma once

#include "cardslot/cards/IWrexaTarnakCard.h"
#include "cardslot/cards/WrexaCardBase.h"

#include <atomic>
#include <memory>

namespace Tervane::Wrexa {

class IWrexaSlotListener;
class TarnakRack;
class TarnakRackLink;

class WrexaTarnakCard : public WrexaCardBase<IWrexaTarnakCard, IWrexaTarnakCardListener, 1>
{
public:
    WrexaTarnakCard(int32_t firmwareVersion, std::string fpgaDate,
                    std::shared_ptr<IWrexaTarnakCardListener> listener,
                    std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<IWrexaSettings> settings,
                    std::shared_ptr<IWrexaSlotListener> slotListener, std::shared_ptr<WrexaSlotLogger> logger,
                    uint8_t slotNumber);
    ~WrexaTarnakCard() override;

    void resetRack(uint8_t rackId) override;
    void setOperationMode(bool redundant) override;
    void setSocketLabel(uint8_t socket, uint8_t direction, std::string text, int32_t value) override;
    void setSocketSecondLabel(uint8_t socket, uint8_t direction, std::string text, int32_t value) override;
    void setRackOptionA(uint8_t rackId, uint8_t value) override;
    void setRackOptionB(uint8_t rackId, uint8_t value) override;
    uint16_t rackFirmwareVersion(uint8_t rackId) const override;
    void setSocketGain(uint16_t socket, float gain) override;
    void setSocketPhantomPower(uint16_t socket, bool on) override;
    void setSocketPad(uint16_t socket, bool on) override;

    // The read cycle, the update upkeep, the presence sweep and the group settings, each on its period.
    void process() override;

protected:
    void onCardStatusRequested() override;
    bool handleCardMessage(const WrexaMessage &message) override;

private:
    using LabelSetter = void (TarnakRack::*)(uint8_t, uint8_t, const std::string &, int32_t);
    using OptionSetter = void (TarnakRack::*)(uint8_t);

    // Stores the label on the rack channel holding the socket and sends the channel's labels.
    void applyLabel(LabelSetter setter, uint8_t socket, uint8_t direction, const std::string &text,
                    int32_t value);
    void applyOption(OptionSetter setter, uint8_t rackId, uint8_t value);
    // The live rack holding the socket, unless it is being updated.
    std::shared_ptr<TarnakRack> settableRack(uint8_t socket, uint8_t direction) const;

    std::unique_ptr<TarnakRackLink> m_link;
    int64_t m_lastPoll = 0;
    int64_t m_lastSweep = 0;
    int64_t m_lastGroupSend = 0;
    int64_t m_lastUpkeep = 0;
    std::atomic<uint8_t> m_reportRacks{0};
};

} // namespace Tervane::Wrexa
