#pragma once

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/IWrexaSlot.h"
#include "cardslot/updaters/IWrexaCardUpdaterListener.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Tervane::Wrexa {

class ILibraryWrexaCard;
class IWrexaCardFactory;
class IWrexaCardFpgaUpdater;
class IWrexaCardTivaUpdater;
class IWrexaCardUpdaterFactory;
class IWrexaConnection;
class IWrexaMessageQueue;
class IWrexaSettings;
class IWrexaSlotListener;
class WrexaMessage;
class WrexaSlotLogger;

// Runs one card slot: reads and parses the link, pings every second, detects the card from its status
// replies, hands messages to the card object, and installs the updater that owns the link while the
// boot loader is probed or firmware is loaded.
class WrexaSlot : public ILibraryWrexaSlot, public IWrexaCardUpdaterListener, public IWrexaMessageHandler
{
public:
    WrexaSlot(std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<WrexaSlotLogger> logger,
              std::shared_ptr<IWrexaConnection> connection, std::shared_ptr<IWrexaSlotListener> listener,
              std::shared_ptr<IWrexaMessageQueue> queue, std::shared_ptr<IWrexaCardFactory> cardFactory,
              std::shared_ptr<IWrexaCardUpdaterFactory> updaterFactory);
    ~WrexaSlot() override;

    bool isReadyForUpdate() const override;
    void disconnectCard() override;
    void restartCard() override;
    void sendEcho(const uint8_t *data, size_t size) override;
    void setHostEngineType(int type) override;
    void requestHostEngineType() override;
    void suppressCardTimeout(bool suppress) override;
    bool isUpdateAvailable(int target) const override;
    bool startUpdate(std::shared_ptr<IWrexaCardUpdateListener> updateListener, int target) override;
    bool startUpdate(int target) override;
    void process() override;

    void handleMessage(const WrexaMessage &message) override;
    void handleInvalidData(const std::vector<uint8_t> &bytes) override;

    void onCardReady() override;
    void onUpdateAborted() override;
    void onUpdateStarted() override;
    void onUpdateFinished(bool success) override;
    void onUpdateProgress(uint8_t percent) override;
    void onUpdateError(UpdaterErrorReason reason) override;

    // A family factory's create installs the card it made as the slot's card object.
    void installCard(std::shared_ptr<ILibraryWrexaCard> card);

private:
    void startProbeOrUpdate(bool update);
    void reset();
    void handleStatus(const WrexaMessage &message);
    void detectFamilyCard(int cardType, int32_t firmwareVersion, const std::string &fpgaDate);
    template <typename Factory, typename Callback>
    void detect(int cardType, int32_t firmwareVersion, const std::string &fpgaDate, Callback callback);
    void offerChatServer();
    IWrexaCardUpdateListener &updateListener() const;
    uint8_t runningTarget() const;
    // Restarts the card's application, the flow-control window opened first.
    void writeRestart();

    std::shared_ptr<IWrexaSettings> m_settings;
    std::shared_ptr<WrexaSlotLogger> m_logger;
    std::shared_ptr<IWrexaConnection> m_connection;
    std::shared_ptr<IWrexaSlotListener> m_listener;
    std::shared_ptr<IWrexaMessageQueue> m_queue;
    std::shared_ptr<IWrexaCardFactory> m_cardFactory;
    std::shared_ptr<IWrexaCardUpdaterFactory> m_updaterFactory;
    std::shared_ptr<IWrexaCardUpdateListener> m_updateListener;
    std::mutex m_mutex;
    std::shared_ptr<IWrexaCardTivaUpdater> m_tivaUpdater;
    std::shared_ptr<IWrexaCardFpgaUpdater> m_fpgaUpdater;
    std::vector<uint8_t> m_receiveBuffer;
    std::shared_ptr<ILibraryWrexaCard> m_card;
    int32_t m_cardType = 0;
    int64_t m_lastPingTime = 0;
    int64_t m_lastReceiveTime = 0;
    bool m_cardTimeoutSuppressed = false;
};

} // namespace Tervane::Wrexa
