#pragma once

#include "cardslot/cards/ILibraryWrexaCard.h"
#include "cardslot/cards/IWrexaOptocoreCardBase.h"
#include "cardslot/cards/OptocoreChat.h"

#include <functional>
#include <memory>
#include <string>

namespace Tervane::Wrexa {

class IWrexaMessageQueue;
class WrexaSlotLogger;

// Stands in the slot for an Optocore card while the handshake with its module sets the mode "2";
// the slot then completes it and the completion has the real card made.
class WrexaOptocoreCardInitializer : public IInitializingLibraryWrexaCard, public IWrexaOptocoreCardBase
{
public:
    WrexaOptocoreCardInitializer(int32_t firmwareVersion, std::string fpgaDate,
                                 std::shared_ptr<IWrexaMessageQueue> queue,
                                 std::shared_ptr<WrexaSlotLogger> logger, std::function<void()> completion);

    uint32_t cardType() const override;
    int32_t firmwareVersion() const override { return m_firmwareVersion; }
    std::string fpgaDate() const override { return m_fpgaDate; }
    void requestCardStatus() override {}
    void updateStatus(int32_t firmwareVersion, const std::string &fpgaDate, uint32_t sampleRate) override;
    void handleMessage(const WrexaMessage &message) override;
    void handleCardStatus(const uint8_t *, size_t) override {}
    void process() override;
    int initialisedCardType() const override;
    void complete() override;

    void sendMessage(const WrexaMessage &message) override;
    void onNetworkId(uint8_t value) override;
    void onSettingsByte0(uint8_t) override {}
    void onSettingsByte1(uint8_t) override {}
    void onModeConfirmed() override;

private:
    int32_t m_firmwareVersion;
    std::string m_fpgaDate;
    OptocoreChat m_chat{*this};
    bool m_modeConfirmed = false;
    std::shared_ptr<IWrexaMessageQueue> m_queue;
    std::shared_ptr<WrexaSlotLogger> m_logger;
    std::function<void()> m_completion;
};

} // namespace Tervane::Wrexa
