#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Tervane::Wrexa {

class IWrexaDante6496CardListener;
template <typename IListener> class IMessageHandlerContext;
class WrexaMessage;
class WrexaSlotLogger;

// Channel state and the "DNTE" channel protocol of the Dante6496 card.
class Dante6496
{
public:
    static constexpr size_t ChannelCount = 64;
    static constexpr uint32_t UnknownSocketType = 47;

    using Card = IMessageHandlerContext<IWrexaDante6496CardListener>;

    // The card queues the messages; it outlives the protocol it owns.
    Dante6496(Card &card, std::shared_ptr<WrexaSlotLogger> logger,
              std::shared_ptr<IWrexaDante6496CardListener> listener);

    void setReceiveOnly(bool receiveOnly);
    void setReportChanges(bool reportChanges) { m_reportChanges = reportChanges; }
    void reportChannel(uint8_t channel);
    void requestSocketParameters();
    void setRawGain(uint8_t channel, uint16_t raw);
    void setGain(uint8_t channel, float gain);
    void setPhantomPower(uint8_t channel, bool on);
    void setPad(uint8_t channel, bool on);
    uint32_t socketType(uint8_t channel) const;
    const std::string &version() const { return m_version; }

    // Sends at most eight dirty channels.
    void flush();
    void handleMessage(const WrexaMessage &message);

private:
    struct Channel
    {
        uint32_t socketType = UnknownSocketType;
        uint16_t gain = 0;
        bool phantomPower = false;
        bool pad = false;
        bool srcBypass = false;
    };

    void handleSocketReport(const WrexaMessage &message, uint16_t payloadLength);
    void applyPayload(uint8_t channel, const uint8_t *payload, bool report);
    void reportGain(uint8_t channel);
    void markDirty(uint8_t channel);

    Card &m_card;
    std::shared_ptr<WrexaSlotLogger> m_logger;
    std::shared_ptr<IWrexaDante6496CardListener> m_listener;
    bool m_receiveOnly = true;
    bool m_reportChanges = false;
    std::string m_version = "No Version";
    std::array<Channel, ChannelCount> m_channels{};
    std::array<bool, ChannelCount> m_dirty{};
};

} // namespace Tervane::Wrexa
