#pragma once

#include "io/cardslots/IWrexaCardUpgradeFinishedListener.h"
#include "io/cardslots/IWrexaPortScannerFactory.h"

#include "io/common/IWrexaController.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace Tervane::Wrexa {
class IWrexaLogger;
class IWrexaSlot;
class WrexaInterface;
} // namespace Tervane::Wrexa

namespace Orvenna::Core {

class CardUpgradeContext;
class IAutomixer;
class IIOHardwareFactory;
class IMeterStore;
class IPortDataLoader;
class IPortStructureConformer;
class ISamplerateSource;
class IWrexaConnection;
class IWrexaConnectionFactory;
class IWrexaPortFactory;
class IWrexaSettings;
class WrexaCardUpgrader;
class WrexaPortScanner;

// Owns the console's two card slots on the engine thread: the card-slot library, each slot's card state,
// card controller, port, scanner, connection and library slot. It polls the library with a task timer
// restarted after each run and turns the requests of other threads into queued work on its own.
class WrexaController : public QObject,
                        public Orvenna::IWrexaController,
                        public IWrexaPortScannerFactory,
                        public IWrexaCardUpgradeFinishedListener
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultTaskInterval{50};
    static constexpr std::chrono::milliseconds DefaultUpgradeRetryInterval{5000};

    WrexaController(
        std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger,
        std::shared_ptr<IWrexaConnectionFactory> connectionFactory, std::shared_ptr<IAutomixer> automixer,
        std::shared_ptr<IWrexaPortFactory> portFactory, std::shared_ptr<IIOHardwareFactory> hardwareFactory,
        std::shared_ptr<ISamplerateSource> sampleRateSource, std::shared_ptr<IPortDataLoader> portDataLoader,
        std::shared_ptr<IPortStructureConformer> structureConformer, std::shared_ptr<IMeterStore> meterStore,
        std::chrono::milliseconds taskInterval = DefaultTaskInterval,
        std::chrono::milliseconds upgradeRetryInterval = DefaultUpgradeRetryInterval);
    ~WrexaController() override;

    void start() override;
    void stop() override;
    bool isSyncSourceAvailable(Orvenna::SyncSourceOption option) override;
    void setSyncSource(Orvenna::SyncSourceOption option) override;
    void disconnectCard(quint16 slotIndex) override;
    void appendReceivedData(quint8 slotIndex, const QByteArray &data) override;
    void requestCardStatus(quint16 slotIndex) override;
    void startFullCardUpdate(quint16 slotIndex) override;
    void startTivaFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile) override;
    void startFpgaFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile) override;
    void conformSlotToHardware(quint16 slotIndex) override;
    void resetPortData(quint16 slotIndex) override;
    void addStatusListener(const std::shared_ptr<Orvenna::IWrexaStatusListener> &listener) override;

    QVector<std::shared_ptr<IWrexaPortScanner>> createPortScanners() override;
    void cardUpgradeFinished(int slotIndex, const WrexaCardUpgrader *upgrader) override;

signals:
    void triggerSetWrexaCardSyncSource(Orvenna::SyncSourceOption option);
    void triggerRequestCardStatus(quint16 slot_id);
    void triggerDisconnectCard(quint16 slot_id);
    void triggerConformSlotToHardware(quint16 slot_id);
    void triggerFullWrexaCardUpdate(quint16 slot_id);
    void triggerTivaFirmwareUpdate(quint16 slot_id, QString firmware_file);
    void triggerFpgaFirmwareUpdate(quint16 slot_id, QString firmware_file);

public slots:
    void runWrexaControllerTasks();
    void wrexaPortCardTypeChanged(quint8 port_nr);
    void onTriggerSetWrexaCardSyncSource(Orvenna::SyncSourceOption option);
    void onTriggerCardStatus(quint16 slot_id);
    void onTriggerDisconnectCard(quint16 slot_id);
    void onTriggerConformSlotToHardware(quint16 slot_id);
    void onTriggerFullWrexaCardUpdate(quint16 slot_id);
    void onTriggerTivaFirmwareUpdate(quint16 slot_id, const QString &firmware_file);
    void onTriggerFpgaFirmwareUpdate(quint16 slot_id, const QString &firmware_file);

private:
    static constexpr int SlotCount = 2;

    std::shared_ptr<WrexaPortScanner> scanner(int slotIndex) const;
    std::shared_ptr<Tervane::Wrexa::IWrexaSlot> slot(int slotIndex) const;
    int cardType(int slotIndex) const;
    void startFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile, int target);
    void startUpgrader(int slotIndex, int kind, std::shared_ptr<CardUpgradeContext> context);

    QTimer m_taskTimer;
    std::atomic<bool> m_running{false};
    std::unique_ptr<Tervane::Wrexa::WrexaInterface> m_library;
    std::shared_ptr<IWrexaSettings> m_settings;
    std::shared_ptr<Tervane::Wrexa::IWrexaLogger> m_logger;
    std::shared_ptr<IWrexaConnectionFactory> m_connectionFactory;
    std::shared_ptr<IAutomixer> m_automixer;
    std::shared_ptr<IWrexaPortFactory> m_portFactory;
    std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    std::shared_ptr<ISamplerateSource> m_sampleRateSource;
    std::shared_ptr<IPortDataLoader> m_portDataLoader;
    std::shared_ptr<IPortStructureConformer> m_structureConformer;
    std::shared_ptr<IMeterStore> m_meterStore;
    std::chrono::milliseconds m_taskInterval;
    std::chrono::milliseconds m_upgradeRetryInterval;
    // Written by start on the engine thread; read there and by the callers that run in their own thread.
    mutable std::mutex m_slotsMutex;
    std::array<std::shared_ptr<IWrexaConnection>, SlotCount> m_connections;
    std::array<std::shared_ptr<Tervane::Wrexa::IWrexaSlot>, SlotCount> m_slots;
    std::array<std::shared_ptr<WrexaPortScanner>, SlotCount> m_scanners;
    std::array<std::shared_ptr<WrexaCardUpgrader>, SlotCount> m_upgraders;
    mutable std::mutex m_listenersMutex;
    std::vector<std::weak_ptr<Orvenna::IWrexaStatusListener>> m_statusListeners;
};

} // namespace Orvenna::Core
