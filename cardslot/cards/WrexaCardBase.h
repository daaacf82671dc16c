/*
 * Gives card classes their two-way message path. Outgoing calls become a WrexaMessage and end in
 * the queue's enqueue(); incoming ones enter through handleMessage(), update the remembered sync
 * source or port state and come out as listener calls. The sync state is written by the setters
 * and by reports from the card, so it holds whichever came last. Derived cards extend this with
 * handlers given to the constructor and by overriding the virtual hooks. Settings, listener, queue
 * and logger are used without a null check, so they must be set.
 */
#pragma once

#include "cardslot/cards/ILibraryWrexaCard.h"
#include "cardslot/cards/IMessageHandlerContext.h"
#include "cardslot/cards/WrexaCardPort.h"
#include "cardslot/cards/WrexaSyncSource.h"

#include "cardslot/IWrexaMessageQueue.h"
#include "cardslot/IWrexaSettings.h"
#include "cardslot/WrexaClock.h"
#include "cardslot/WrexaLogLine.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/WrexaSlotLogger.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tervane::Wrexa {

// What every card family shares: identity, collaborators, sync source, port rates and clock lock,
// and the order in which a received message is offered to the common code, the shared handlers and
// the family.
template <typename ICard, typename IListener, unsigned PortCount>
class WrexaCardBase : public ICard, public ILibraryWrexaCard, public IMessageHandlerContext<IListener>
{
public:
    using Handlers = std::vector<std::shared_ptr<IWrexaCommonMessageHandler<IListener>>>;

    // Handlers are asked in the order given here, and the list is fixed afterwards. A card without
    // shared handlers leaves the argument out.
    WrexaCardBase(int32_t cardType, int32_t firmwareVersion, std::string fpgaDate,
                  std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<IListener> listener,
                  std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<WrexaSlotLogger> logger,
                  uint8_t slotNumber, Handlers handlers = {})
        : m_cardType(cardType), m_firmwareVersion(firmwareVersion), m_fpgaDate(std::move(fpgaDate)),
          m_settings(std::move(settings)), m_listener(std::move(listener)), m_queue(std::move(queue)),
          m_logger(std::move(logger)), m_slotNumber(slotNumber), m_handlers(std::move(handlers))
    {}

    uint32_t cardType() const override { return uint32_t(m_cardType); }
    int32_t firmwareVersion() const override { return m_firmwareVersion; }
    std::string fpgaDate() const override { return m_fpgaDate; }

    void requestCardStatus() override
    {
        sendMessage(WrexaMessage(WrexaMessageType::CardStatus, 0, {}));
        // Runs as soon as the request is queued, not when an answer arrives, so an override can
        // only work with what the card object already knows.
        onCardStatusRequested();
    }

    // Sends the last known source again with the mode switched to automatic; before any change
    // that source is SyncToHost.
    void setAutoSyncSource() override { applySyncSource(m_syncSource, true); }

    void setSyncSource(uint8_t source) override
    {
        if (WrexaSyncSource::isAllowed(cardType(), source)) {
            applySyncSource(source, false);
            return;
        }
        // A refused source still changes the card: it is set to SyncToHost in fixed mode, even if
        // it was in automatic mode before.
        applySyncSource(WrexaSyncSource::SyncToHost, false);
        log(3) << "Invalid sync source option (" << source << ") set for card with type (" << m_cardType
               << "). Defaulting to Sync to Host.";
    }

    void setBackplaneRate(uint8_t rate) override
    {
        sendMessage(WrexaMessage(WrexaMessageType::BackplaneRate, 0, {rate}));
    }

    void sendMessage(uint8_t type, uint8_t deviceId, const uint8_t *data, size_t size) override
    {
        sendMessage(makeMessage(WrexaMessageType(type), deviceId, data, size));
    }

    // Replaces the identity values given at construction; the third argument is ignored.
    void updateStatus(int32_t firmwareVersion, const std::string &fpgaDate, uint32_t) override
    {
        m_firmwareVersion = firmwareVersion;
        m_fpgaDate = fpgaDate;
    }

    void handleMessage(const WrexaMessage &message) override
    {
        // The common types come first, so handlers and derived cards never see them. After that
        // the first handler to return true ends the search.
        if (handleCommonMessage(message))
            return;
        for (const auto &handler : m_handlers) {
            if (handler->handleMessage(message, this))
                return;
        }
        if (!handleCardMessage(message))
            log(3) << "Unable to handle received message with type: " << int(message.type())
                   << " Card type: " << m_cardType;
    }

    void handleCardStatus(const uint8_t *, size_t) override {}
    // Empty by default, so only cards with periodic work need to override it.
    void process() override {}

    std::shared_ptr<WrexaSlotLogger> logger() const override { return m_logger; }
    std::shared_ptr<IListener> listener() const override { return m_listener; }
    std::shared_ptr<IWrexaSettings> settings() const override { return m_settings; }
    void sendMessage(const WrexaMessage &message) override { m_queue->enqueue(message); }

protected:
    virtual void onCardStatusRequested() {}
    // The family's own messages; false when it does not take the message.
    virtual bool handleCardMessage(const WrexaMessage &message) = 0;

    Orvenna::Core::WrexaLogLine log(int level) const { return m_logger->line(level); }

    static WrexaMessage makeMessage(WrexaMessageType type, uint8_t deviceId, const uint8_t *data, size_t size)
    {
        // With size 0 the data pointer is not used, so it may be null.
        if (size == 0)
            return WrexaMessage(type, deviceId, {});
        return WrexaMessage(type, deviceId, data, size);
    }

    uint8_t slotNumber() const { return m_slotNumber; }
    const std::shared_ptr<IWrexaMessageQueue> &queue() const { return m_queue; }

private:
    void applySyncSource(uint8_t source, bool automatic)
    {
        // The state is stored before the message is queued, so a report that confirms the same
        // source and mode is not logged as a change.
        m_syncSource = source;
        m_syncSourceAuto = automatic;
        // The device ID carries the mode, 1 for automatic and 0 for fixed, and the data byte
        // carries the source. handleSyncSource() reads the same layout and takes any nonzero ID as
        // automatic.
        sendMessage(WrexaMessage(WrexaMessageType::SyncSource, automatic ? 1 : 0, {source}));
        log(2) << "Setting card sync source to " << WrexaSyncSource::text(source)
               << " With mode: " << (automatic ? "Auto" : "Fixed");
    }

    // True means that the type belongs here, not that the content was usable: a port report that
    // is dropped for a bad port number is still taken and goes no further.
    bool handleCommonMessage(const WrexaMessage &message)
    {
        switch (int(message.type())) {
        case int(WrexaMessageType::SyncSource):
            handleSyncSource(message);
            return true;
        case int(WrexaMessageType::PortSamplerate):
            handlePortSamplerate(message);
            return true;
        case int(WrexaMessageType::ClockLock):
            handleClockLock(message);
            return true;
        case int(WrexaMessageType::BackplaneRate):
            m_listener->backplaneRateChanged(message.dataByte(0));
            return true;
        default:
            return false;
        }
    }

    void handleSyncSource(const WrexaMessage &message)
    {
        const bool automatic = message.deviceId() != 0;
        const uint8_t source = message.dataByte(0);
        if (automatic != m_syncSourceAuto || source != m_syncSource) {
            log(1) << "Sync source changed to " << (automatic ? "Auto" : "Fixed") << " with type "
                   << WrexaSyncSource::text(source);
            m_syncSourceAuto = automatic;
            m_syncSource = source;
        }
        // Called for each report, changed or not; only the log line and the stored values depend
        // on a difference.
        m_listener->syncSourceChanged(source, automatic);
    }

    void handlePortSamplerate(const WrexaMessage &message)
    {
        const uint8_t port = message.deviceId();
        // The port must be checked before it is used as an index into m_ports.
        if (message.dataSize() != 4 || port >= PortCount)
            return;
        // The rate arrives with its lowest byte first: 80 BB 00 00 is 0xBB80, or 48000.
        const uint32_t rate = uint32_t(message.dataByte(0)) | uint32_t(message.dataByte(1)) << 8 |
                              uint32_t(message.dataByte(2)) << 16 | uint32_t(message.dataByte(3)) << 24;
        WrexaCardPort &state = m_ports[port];
        if (m_settings->acceptsPortSamplerate(message) && rate != state.inputSamplerate) {
            // Subtracting the smaller from the larger keeps the unsigned result from wrapping.
            const uint32_t difference =
                rate > state.inputSamplerate ? rate - state.inputSamplerate : state.inputSamplerate - rate;
            // Small drifts stay out of the log: 48000 to 48002 is stored and reported to the
            // listener but not logged.
            if (difference > 3)
                log(1) << "Input samplerate changed for port " << port << " to: " << int64_t(rate);
            state.inputSamplerate = rate;
            m_listener->portInputSamplerateChanged(port, rate);
        }
        // An accepted rate equals the stored one by now, so the check finds no difference and
        // returns false. A warning can therefore only come from a report that the settings did not
        // accept.
        if (state.checkReportedRate(rate, monotonicNanoseconds())) {
            log(3) << "Input samplerate is not valid for port " << port
                   << " Samplerate was reported as: " << int64_t(rate);
            m_listener->inputSamplerateWarning(port, rate);
        }
    }

    void handleClockLock(const WrexaMessage &message)
    {
        const uint8_t port = message.deviceId();
        if (port >= PortCount)
            return;
        const bool locked = message.dataByte(0) != 0;
        WrexaCardPort &state = m_ports[port];
        // Only changes are passed on. As ports start out unlocked, a first report of unlocked
        // causes no listener call.
        if (locked == state.lockedToFrame)
            return;
        log(1) << "Port " << port << " clock is locked to frame: " << locked;
        state.lockedToFrame = locked;
        m_listener->portLockedToFrameChanged(port, locked);
    }

    const int32_t m_cardType;
    int32_t m_firmwareVersion;
    std::string m_fpgaDate;
    const std::shared_ptr<IWrexaSettings> m_settings;
    const std::shared_ptr<IListener> m_listener;
    const std::shared_ptr<IWrexaMessageQueue> m_queue;
    const std::shared_ptr<WrexaSlotLogger> m_logger;
    const uint8_t m_slotNumber;
    bool m_syncSourceAuto = true;
    uint8_t m_syncSource = WrexaSyncSource::SyncToHost;
    std::array<WrexaCardPort, PortCount> m_ports{};
    const Handlers m_handlers;
};

} // namespace Tervane::Wrexa
