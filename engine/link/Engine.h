#pragma once

#include "engine/link/IEngine.h"
#include "model/QueuedCallBatch.h"

#include "io/common/IWrexaStatusListener.h"
#include "model/io/SyncSourceOption.h"

#include <QDate>

#include <atomic>
#include <mutex>

namespace Orvenna {
class IWrexaController;
}

namespace Orvenna::Core {

class IMeterStore;

// Forwards console and meter messages to the engine manager, publishes its reports through the meter
// store and the engine information, and chooses the clock the engine follows.
class Engine : public IEngine,
               public std::enable_shared_from_this<Engine>,
               public Orvenna::IWrexaStatusListener
{
    Q_OBJECT
public:
    Engine(std::shared_ptr<EMS::IEngineManager> engineManager, std::shared_ptr<IMeterStore> meterStore,
           std::shared_ptr<Orvenna::IWrexaController> cardSlotController,
           std::shared_ptr<Orvenna::IAudioSocketController> audioSocketController);
    ~Engine() override;

    // Needs the object to be owned by a shared pointer.
    void start() override;
    EngineInfo *engineInfo() const override;
    EMS::IEngineManager *engineManager() const override;
    void dataLoadStart(bool first_load) override;
    void dataLoadEnd() override;
    std::shared_ptr<Orvenna::IAudioSocketController> audioSocketController() const override;
    void wrexaCardChanged(quint8 slotNumber) override;
    // Console and meter messages bound for this object, delivered on its thread in the order sent.
    QueuedCallBatch &messages() { return m_messages; }

public slots:
    void processConsoleMessage(EMS::ConsoleMessage message) override;
    void processMeterMessage(EMS::MeterMessageType message_type, float value) override;
    void registerSession(OrvennaCore::ISession *session) override;
    void stopEngine() override;

    void receiveEngineCodeDates(QDate sharcDate, QDate fpgaDate);
    void receiveEngineMeterMessage(uint meter_hash_id, uchar value, uchar peak);
    void receiveResetEngineMeter(uint meter_hash_id);
    void receiveResetAllMeters();
    void receiveSampleRateChange(EMS::ConsoleMessage::AudioPort audioPort, float sampleRate);
    void switchToSyncSource(Orvenna::SyncSourceOption new_sync_source);
    void updateWrexaPortConnectedState();
    void sendCurrentSyncSourceToEngine();
    void onDataLoadStart(bool first_load);
    void onDataLoadEnd();

signals:
    void signalDataLoadStart(bool first_load);
    void signalDataLoadEnd();

private:
    std::shared_ptr<EMS::IEngineManager> m_engineManager;
    const std::shared_ptr<IMeterStore> m_meterStore;
    const std::shared_ptr<Orvenna::IWrexaController> m_cardSlotController;
    const std::shared_ptr<Orvenna::IAudioSocketController> m_audioSocketController;
    std::atomic<OrvennaCore::ISession *> m_session{nullptr};
    EngineInfo *const m_engineInfo;
    Orvenna::SyncSourceOption m_syncSourceOption = Orvenna::SyncSourceInternal;
    std::mutex m_syncMutex;
    std::mutex m_startMutex;
    QueuedCallBatch m_messages{this};
};

} // namespace Orvenna::Core
