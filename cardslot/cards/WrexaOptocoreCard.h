#pragma once

#include "cardslot/cards/IChatServer.h"
#include "cardslot/cards/IQuennetControlMessageParser.h"
#include "cardslot/cards/IWrexaOptocoreCard.h"
#include "cardslot/cards/IWrexaOptocoreCardBase.h"
#include "cardslot/cards/OptocoreChat.h"
#include "cardslot/cards/WrexaCardBase.h"

#include <array>
#include <vector>

namespace Tervane::Wrexa {

class IWrexaSlotListener;
class OptocoreUpdater;

class WrexaOptocoreCard : public WrexaCardBase<IWrexaOptocoreCard, IWrexaOptocoreCardListener, 2>,
                          public IWrexaOptocoreCardBase,
                          public IChatServer
{
public:
    WrexaOptocoreCard(int32_t firmwareVersion, std::string fpgaDate,
                      std::shared_ptr<IWrexaOptocoreCardListener> listener,
                      std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IWrexaMessageQueue> queue,
                      std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber,
                      std::shared_ptr<IWrexaSlotListener> slotListener,
                      std::shared_ptr<IQuennetControlMessageParser> parser);
    ~WrexaOptocoreCard() override;

    void requestModuleVersion() override;
    void setNetworkId(uint8_t networkId) override;
    void writeSettingsMode(uint8_t mode) override;
    void setFirstChannelCount(uint8_t port, uint8_t count) override;
    void setSecondChannelCount(uint8_t port, uint8_t count) override;
    void sendChatQuery(uint8_t command) override;

    void process() override;

    using WrexaCardBase::sendMessage;
    void sendMessage(const WrexaMessage &message) override;
    void onNetworkId(uint8_t value) override;
    void onSettingsByte0(uint8_t value) override;
    void onSettingsByte1(uint8_t value) override;
    void onModeConfirmed() override {}

    void addChatClient(std::shared_ptr<IChatClient> client) override;
    void sendChatMessage(const QuennetControlMessage &message) override;

protected:
    void onCardStatusRequested() override;
    bool handleCardMessage(const WrexaMessage &message) override;

private:
    bool handleQuennetControl(const WrexaMessage &message);
    void sendChannelCounts(uint8_t port);

    std::shared_ptr<IQuennetControlMessageParser> m_parser;
    OptocoreChat m_chat{*this};
    std::shared_ptr<OptocoreUpdater> m_moduleUpdater;
    std::array<uint8_t, 2> m_firstChannelCount{};
    std::array<uint8_t, 2> m_secondChannelCount{};
    std::vector<std::shared_ptr<IChatClient>> m_chatClients;
    int64_t m_lastSettingsQueryAt = 0;
};

} // namespace Tervane::Wrexa
