#pragma once

#include "cardslot/cards/IChatServer.h"
#include "cardslot/cards/IQuennetControlMessageParser.h"
#include "cardslot/cards/IWrexaMadiCard.h"
#include "cardslot/cards/MadiPortState.h"
#include "cardslot/cards/WrexaCardBase.h"

#include <array>
#include <vector>

namespace Tervane::Wrexa {

// The MADI card with its two ports, the stage racks behind them and the per-socket values of the
// rack inputs, relayed as QuennetControl messages.
class WrexaMadiCard : public WrexaCardBase<IWrexaMadiCard, IWrexaMadiCardListener, 4>, public IChatServer
{
public:
    static constexpr size_t SocketCount = 64;
    static constexpr size_t RackSlotCount = 14;

    WrexaMadiCard(int32_t cardType, int32_t firmwareVersion, std::string fpgaDate,
                  std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IWrexaMadiCardListener> listener,
                  std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                  uint8_t slotNumber, std::shared_ptr<IQuennetControlMessageParser> parser);

    bool isRackConnected() const override;
    void requestRackInfo() override;
    void setConsoleSamplerate(int32_t code) override;
    void setTransmitMode(uint32_t port, int32_t mode) override;
    void setTransmitModeBoth(int32_t mode) override;
    void setPortMode(uint8_t mode) override;
    void setAutoSrc(int32_t on) override;
    void setSocketParameter4700(uint16_t socket, uint8_t value) override;
    void setSocketParameter6200(uint16_t socket, uint32_t value) override;
    void setSocketParameter4600(uint16_t socket, uint8_t value) override;
    void setSocketGain(uint16_t socket, float gain) override;
    void setSocketPhantomPower(uint16_t socket, bool on) override;
    void setSocketPad(uint16_t socket, bool on) override;

    void updateStatus(int32_t firmwareVersion, const std::string &fpgaDate, uint32_t sampleRate) override;
    void handleCardStatus(const uint8_t *data, size_t size) override;

    void addChatClient(std::shared_ptr<IChatClient> client) override;
    void sendChatMessage(const QuennetControlMessage &message) override;

protected:
    void onCardStatusRequested() override;
    bool handleCardMessage(const WrexaMessage &message) override;

private:
    template <typename T> struct TimedValue
    {
        int64_t time = NoTime;
        T value{};
    };

    struct SocketState
    {
        TimedValue<bool> phantomPower;
        TimedValue<bool> pad;
        TimedValue<float> gain{NoTime, -20.0f};
        TimedValue<uint8_t> parameter4700;
    };

    struct SocketParameters
    {
        uint32_t parameter6200 = 0;
        bool parameter4600 = false;
    };

    struct RackInfo
    {
        uint8_t rackId = 0;
        uint32_t rackType = 0;
        MadiRackDetails details;
        std::array<uint32_t, RackSlotCount> cardTypes{};
    };

    void sendTransmitMode(uint8_t port);
    void reportTransmitMode(uint8_t port);
    void sendSocketValue(uint32_t type, uint16_t socket, uint32_t value);
    void sendSocketValue(uint32_t type, uint16_t socket, float value);
    void sendQuennetControl(const QuennetControlMessage &message);
    void setRackType(uint8_t port, uint32_t rackType);
    void reportRack(uint8_t port);

    void handleTransmitModeReport(const WrexaMessage &message);
    void handleSmuxReport(const WrexaMessage &message);
    void handlePassthroughReport(const WrexaMessage &message);
    void handlePortModeReport(const WrexaMessage &message);
    void handleAutoSrcReport(const WrexaMessage &message);
    void handleDeviceTypeReport(const WrexaMessage &message);
    void handleRackCardType(const WrexaMessage &message);
    void handleRackCodeDate(const WrexaMessage &message);
    void handleRackPsuVoltage(const WrexaMessage &message);
    void handleQuennetControl(const WrexaMessage &message);
    void handleSocketValue(const QuennetControlMessage &message);
    template <typename T> bool acceptReported(TimedValue<T> &value, T reported, int64_t now);

    std::shared_ptr<IQuennetControlMessageParser> m_parser;
    int32_t m_cardSamplerate = 0;
    int32_t m_autoSrc = 0;
    uint8_t m_portMode = 0;
    int32_t m_consoleSamplerate = 0;
    std::array<MadiPortState, 2> m_madiPorts{MadiPortState(0), MadiPortState(1)};
    std::array<RackInfo, 2> m_racks{};
    std::array<SocketState, SocketCount> m_sockets{};
    std::array<SocketParameters, SocketCount> m_socketParameters{};
    std::vector<std::shared_ptr<IChatClient>> m_chatClients;
};

} // namespace Tervane::Wrexa
