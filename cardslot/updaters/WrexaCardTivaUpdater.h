#pragma once

#include "cardslot/updaters/IWrexaCardTivaUpdater.h"
#include "cardslot/updaters/TivaBootloaderPacket.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tervane::Wrexa {

class IWrexaCardUpdaterListener;
class IWrexaConnection;
class IWrexaFirmwareFile;
class IWrexaSettings;
class WrexaSlotLogger;

enum class TivaUpdaterState : int
{
    BootLoader = 0,
    UpdateRequested = 1,
    WaitingForAck = 2,
    WaitingForStatus = 3,
    Restarting = 4,
    Failed = 6,
    CardReady = 7,
};

// Speaks the Tiva serial boot loader raw over the slot's connection: probes whether the card's
// application runs (BootLoader) or updates the card's microcontroller (UpdateRequested).
class WrexaCardTivaUpdater : public IWrexaCardTivaUpdater
{
public:
    WrexaCardTivaUpdater(std::shared_ptr<IWrexaSettings> settings,
                         std::shared_ptr<IWrexaConnection> connection,
                         std::shared_ptr<WrexaSlotLogger> logger, IWrexaCardUpdaterListener *listener,
                         int cardType, TivaUpdaterState initialState);

    void process() override;

    TivaUpdaterState state() const { return m_state; }

private:
    enum class Consumed
    {
        Continue,
        StopConsuming,
        EndPass,
    };

    Consumed consumeByte();
    bool parsePacket(size_t length);
    void handleReply(uint8_t value);
    void handleAcknowledge();
    void handleNegativeAcknowledge();
    void runTimers(int64_t now);
    void send(const TivaBootloaderPacket &packet);
    void startUpdate();
    void sendNextBlock();
    void finish(bool success);

    std::shared_ptr<IWrexaSettings> m_settings;
    std::shared_ptr<IWrexaConnection> m_connection;
    std::shared_ptr<WrexaSlotLogger> m_logger;
    IWrexaCardUpdaterListener *m_listener;
    std::shared_ptr<IWrexaFirmwareFile> m_firmware;
    int m_cardType;
    int64_t m_partialPacketSince;
    int64_t m_createdAt;
    int64_t m_lastSendAt;
    int64_t m_lastAutoBaudAt = 0;
    int64_t m_resetAckAt = 0;
    // When the first of a run of unanswered Pings went out; the update times out counted from it.
    int64_t m_firstPingAt;
    TivaUpdaterState m_state;
    TivaBootloaderPacket m_lastSent{TivaBootloaderCommand::Nothing};
    std::vector<uint8_t> m_receiveBuffer;
    uint8_t m_resendCount = 0;
    uint8_t m_autoBaudFailures = 0;
};

} // namespace Tervane::Wrexa
