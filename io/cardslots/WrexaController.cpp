#include "io/cardslots/WrexaController.h"

#include "io/cardslots/CardUpgradeContext.h"
#include "io/cardslots/IWrexaConnectionFactory.h"
#include "io/cardslots/IWrexaSettings.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/cardslots/WrexaCardUpgrader.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaPortScanner.h"

#include "cardslot/IWrexaLogger.h"
#include "cardslot/IWrexaSlot.h"
#include "cardslot/WrexaInterface.h"
#include "io/common/IWrexaStatusListener.h"
#include "model/ThreadAwareDelete.h"
#include "model/blocks/IAutomixer.h"
#include "model/io/IWrexaPort.h"

#include <QThread>

#include <algorithm>

namespace Orvenna::Core {

namespace {

constexpr int ThisHostEngineType = 2;
constexpr quint8 FollowHost = 255;
constexpr quint8 OwnPort = 0;
constexpr int MicrocontrollerTarget = 0;
constexpr int FpgaTarget = 1;

bool isSyncCapable(int cardType)
{
    switch (cardType) {
    case 20:
    case 23:
    case 24:
    case 25:
    case 27:
    case 28:
    case 29:
    case 31:
        return true;
    default:
        return false;
    }
}

} // namespace

WrexaController::WrexaController(
    std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger,
    std::shared_ptr<IWrexaConnectionFactory> connectionFactory, std::shared_ptr<IAutomixer> automixer,
    std::shared_ptr<IWrexaPortFactory> portFactory, std::shared_ptr<IIOHardwareFactory> hardwareFactory,
    std::shared_ptr<ISamplerateSource> sampleRateSource, std::shared_ptr<IPortDataLoader> portDataLoader,
    std::shared_ptr<IPortStructureConformer> structureConformer, std::shared_ptr<IMeterStore> meterStore,
    std::chrono::milliseconds taskInterval, std::chrono::milliseconds upgradeRetryInterval)
    : m_settings(std::move(settings)), m_logger(std::move(logger)),
      m_connectionFactory(std::move(connectionFactory)), m_automixer(std::move(automixer)),
      m_portFactory(std::move(portFactory)), m_hardwareFactory(std::move(hardwareFactory)),
      m_sampleRateSource(std::move(sampleRateSource)), m_portDataLoader(std::move(portDataLoader)),
      m_structureConformer(std::move(structureConformer)), m_meterStore(std::move(meterStore)),
      m_taskInterval(taskInterval), m_upgradeRetryInterval(upgradeRetryInterval)
{
    qRegisterMetaType<Orvenna::SyncSourceOption>("Orvenna::SyncSourceOption");
    m_taskTimer.setSingleShot(true);
    connect(&m_taskTimer, &QTimer::timeout, this, &WrexaController::runWrexaControllerTasks);
    connect(this, &WrexaController::triggerRequestCardStatus, this, &WrexaController::onTriggerCardStatus,
            Qt::QueuedConnection);
    connect(this, &WrexaController::triggerDisconnectCard, this, &WrexaController::onTriggerDisconnectCard,
            Qt::QueuedConnection);
    connect(this, &WrexaController::triggerSetWrexaCardSyncSource, this,
            &WrexaController::onTriggerSetWrexaCardSyncSource, Qt::QueuedConnection);
    connect(this, &WrexaController::triggerConformSlotToHardware, this,
            &WrexaController::onTriggerConformSlotToHardware, Qt::QueuedConnection);
    connect(this, &WrexaController::triggerFullWrexaCardUpdate, this,
            &WrexaController::onTriggerFullWrexaCardUpdate, Qt::QueuedConnection);
    connect(this, &WrexaController::triggerTivaFirmwareUpdate, this,
            &WrexaController::onTriggerTivaFirmwareUpdate, Qt::QueuedConnection);
    connect(this, &WrexaController::triggerFpgaFirmwareUpdate, this,
            &WrexaController::onTriggerFpgaFirmwareUpdate, Qt::QueuedConnection);
}

WrexaController::~WrexaController()
{
    m_taskTimer.stop();
    {
        std::lock_guard<std::mutex> lock(m_listenersMutex);
        m_statusListeners.clear();
    }
    std::lock_guard<std::mutex> lock(m_slotsMutex);
    for (auto &upgrader : m_upgraders) {
        if (upgrader)
            upgrader->release();
        upgrader.reset();
    }
    for (auto &scanner : m_scanners)
        scanner.reset();
    for (auto &slot : m_slots)
        slot.reset();
    for (auto &connection : m_connections)
        connection.reset();
}

void WrexaController::start()
{
    auto library = std::make_unique<Tervane::Wrexa::WrexaInterface>(m_settings, m_logger);
    std::array<std::shared_ptr<IWrexaConnection>, SlotCount> connections;
    std::array<std::shared_ptr<Tervane::Wrexa::IWrexaSlot>, SlotCount> librarySlots;
    std::array<std::shared_ptr<WrexaPortScanner>, SlotCount> scanners;
    for (int index = 0; index < SlotCount; ++index) {
        const quint8 number = quint8(index + 1);
        const auto card = std::make_shared<WrexaCard>(m_settings, m_logger, number);
        const auto cardController = std::make_shared<WrexaCardController>(m_logger, number);
        const std::shared_ptr<Orvenna::IAudioSocketController> socketController = cardController;
        const auto port = m_portFactory->create(number, card, cardController, socketController);
        const std::shared_ptr<WrexaPortScanner> scanner(
            new WrexaPortScanner(port, card, cardController, m_hardwareFactory, m_sampleRateSource,
                                 m_portDataLoader, m_structureConformer, m_meterStore),
            OrvennaCore::deleteOnItsThread);
        if (m_automixer)
            m_automixer->addPortScanner(scanner);
        connections[std::size_t(index)] = m_connectionFactory->createConnection(index);
        librarySlots[std::size_t(index)] =
            library->createWrexaSlot(connections[std::size_t(index)], scanner, number);
        scanners[std::size_t(index)] = scanner;
        const std::weak_ptr<Tervane::Wrexa::IWrexaSlot> weakSlot = librarySlots[std::size_t(index)];
        connect(scanner.get(), &WrexaPortScanner::notifyHostEngineType, this, [weakSlot](bool forceType) {
            const auto librarySlot = weakSlot.lock();
            if (!librarySlot)
                return;
            if (forceType)
                librarySlot->setHostEngineType(ThisHostEngineType);
            else
                librarySlot->requestHostEngineType();
        });
        connect(card.get(), &IWrexaCardState::connectedCardChanged, this,
                [this, number] { wrexaPortCardTypeChanged(number); });
    }
    {
        std::lock_guard<std::mutex> lock(m_slotsMutex);
        m_connections = connections;
        m_slots = librarySlots;
        m_scanners = scanners;
    }
    m_library = std::move(library);
    m_running = true;
    m_taskTimer.start(m_taskInterval);
}

void WrexaController::stop()
{
    m_running = false;
    QMetaObject::invokeMethod(&m_taskTimer, &QTimer::stop);
}

bool WrexaController::isSyncSourceAvailable(Orvenna::SyncSourceOption option)
{
    switch (option) {
    case Orvenna::SyncSourceWrexa1:
        return isSyncCapable(cardType(0));
    case Orvenna::SyncSourceWrexa2:
        return isSyncCapable(cardType(1));
    default:
        return true;
    }
}

void WrexaController::setSyncSource(Orvenna::SyncSourceOption option)
{
    emit triggerSetWrexaCardSyncSource(option);
}

void WrexaController::disconnectCard(quint16 slotIndex)
{
    emit triggerDisconnectCard(slotIndex);
}

void WrexaController::appendReceivedData(quint8 slotIndex, const QByteArray &data)
{
    if (slotIndex >= SlotCount)
        return;
    std::shared_ptr<IWrexaConnection> connection;
    {
        std::lock_guard<std::mutex> lock(m_slotsMutex);
        connection = m_connections[slotIndex];
    }
    if (connection)
        connection->appendReceivedData(data);
}

void WrexaController::requestCardStatus(quint16 slotIndex)
{
    emit triggerRequestCardStatus(slotIndex);
}

void WrexaController::startFullCardUpdate(quint16 slotIndex)
{
    emit triggerFullWrexaCardUpdate(slotIndex);
}

void WrexaController::startTivaFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile)
{
    emit triggerTivaFirmwareUpdate(slotIndex, firmwareFile);
}

void WrexaController::startFpgaFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile)
{
    emit triggerFpgaFirmwareUpdate(slotIndex, firmwareFile);
}

void WrexaController::conformSlotToHardware(quint16 slotIndex)
{
    emit triggerConformSlotToHardware(slotIndex);
}

void WrexaController::resetPortData(quint16 slotIndex)
{
    QMetaObject::invokeMethod(
        this,
        [this, slotIndex] {
            if (const auto slotScanner = scanner(slotIndex))
                slotScanner->resetPortData();
        },
        QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

void WrexaController::addStatusListener(const std::shared_ptr<Orvenna::IWrexaStatusListener> &listener)
{
    std::lock_guard<std::mutex> lock(m_listenersMutex);
    m_statusListeners.push_back(listener);
}

QVector<std::shared_ptr<IWrexaPortScanner>> WrexaController::createPortScanners()
{
    std::lock_guard<std::mutex> lock(m_slotsMutex);
    return {m_scanners[0], m_scanners[1]};
}

void WrexaController::cardUpgradeFinished(int slotIndex, const WrexaCardUpgrader *upgrader)
{
    if (slotIndex < 0 || slotIndex >= SlotCount || !m_upgraders[std::size_t(slotIndex)] ||
        m_upgraders[std::size_t(slotIndex)].get() != upgrader)
        return;
    if (m_logger)
        m_logger->log(2, quint8(slotIndex + 1), "Card upgrade done.");
    m_upgraders[std::size_t(slotIndex)].reset();
}

void WrexaController::runWrexaControllerTasks()
{
    m_taskTimer.stop();
    if (m_library)
        m_library->processWrexaEvents();
    if (m_running)
        m_taskTimer.start(m_taskInterval);
}

void WrexaController::wrexaPortCardTypeChanged(quint8 port_nr)
{
    std::vector<std::shared_ptr<Orvenna::IWrexaStatusListener>> listeners;
    {
        std::lock_guard<std::mutex> lock(m_listenersMutex);
        for (const auto &entry : m_statusListeners) {
            if (auto listener = entry.lock())
                listeners.push_back(std::move(listener));
        }
    }
    for (const auto &listener : listeners)
        listener->wrexaCardChanged(port_nr);
}

void WrexaController::onTriggerSetWrexaCardSyncSource(Orvenna::SyncSourceOption option)
{
    const auto first = scanner(0);
    const auto second = scanner(1);
    const quint8 firstCode =
        option == Orvenna::SyncSourceWrexa1 && isSyncCapable(cardType(0)) ? OwnPort : FollowHost;
    const quint8 secondCode =
        option == Orvenna::SyncSourceWrexa2 && isSyncCapable(cardType(1)) ? OwnPort : FollowHost;
    if (first)
        first->setCurrentSyncSource(firstCode);
    if (second)
        second->setCurrentSyncSource(secondCode);
}

void WrexaController::onTriggerCardStatus(quint16 slot_id)
{
    if (const auto slotScanner = scanner(slot_id))
        slotScanner->requestCardStatus();
}

void WrexaController::onTriggerDisconnectCard(quint16 slot_id)
{
    if (const auto librarySlot = slot(slot_id))
        librarySlot->disconnectCard();
}

void WrexaController::onTriggerConformSlotToHardware(quint16 slot_id)
{
    if (const auto slotScanner = scanner(slot_id))
        slotScanner->conformToHardware();
}

void WrexaController::onTriggerFullWrexaCardUpdate(quint16 slot_id)
{
    if (!slot(slot_id))
        return;
    scanner(slot_id)->cardState()->logLine(2) << "Start full WREXA card update";
    startUpgrader(slot_id, WrexaCardUpgrader::Both, nullptr);
}

void WrexaController::onTriggerTivaFirmwareUpdate(quint16 slot_id, const QString &firmware_file)
{
    startFirmwareUpdate(slot_id, firmware_file, MicrocontrollerTarget);
}

void WrexaController::onTriggerFpgaFirmwareUpdate(quint16 slot_id, const QString &firmware_file)
{
    startFirmwareUpdate(slot_id, firmware_file, FpgaTarget);
}

void WrexaController::startFirmwareUpdate(quint16 slotIndex, const QString &firmwareFile, int target)
{
    const int type = cardType(slotIndex);
    if (!slot(slotIndex) || type == 0)
        return;
    const auto card = scanner(slotIndex)->cardState();
    if (target == MicrocontrollerTarget)
        card->logLine(2) << "Start TIVA update with firmware file: " << firmwareFile.toStdString();
    else
        card->logLine(2) << "Start FPGA update";
    auto context = std::make_shared<CardUpgradeContext>(m_settings, type, target, firmwareFile);
    if (!context->isActive()) {
        card->logLine(3) << "Unable to use firmware file: " << firmwareFile.toStdString()
                         << ". Update not started.";
        return;
    }
    startUpgrader(slotIndex,
                  target == MicrocontrollerTarget ? WrexaCardUpgrader::Microcontroller
                                                  : WrexaCardUpgrader::Fpga,
                  std::move(context));
}

void WrexaController::startUpgrader(int slotIndex, int kind, std::shared_ptr<CardUpgradeContext> context)
{
    const std::shared_ptr<WrexaCardUpgrader> upgrader(
        new WrexaCardUpgrader(slotIndex, WrexaCardUpgrader::UpdateKind(kind), slot(slotIndex),
                              scanner(slotIndex)->cardState(), this, std::move(context),
                              m_upgradeRetryInterval),
        OrvennaCore::deleteOnItsThread);
    if (const auto &replaced = m_upgraders[std::size_t(slotIndex)])
        replaced->release();
    m_upgraders[std::size_t(slotIndex)] = upgrader;
    upgrader->startUpdate();
}

std::shared_ptr<WrexaPortScanner> WrexaController::scanner(int slotIndex) const
{
    if (slotIndex < 0 || slotIndex >= SlotCount)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_slotsMutex);
    return m_scanners[std::size_t(slotIndex)];
}

std::shared_ptr<Tervane::Wrexa::IWrexaSlot> WrexaController::slot(int slotIndex) const
{
    if (slotIndex < 0 || slotIndex >= SlotCount)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_slotsMutex);
    return m_slots[std::size_t(slotIndex)];
}

int WrexaController::cardType(int slotIndex) const
{
    const auto slotScanner = scanner(slotIndex);
    return slotScanner ? slotScanner->cardState()->cardType() : 0;
}

} // namespace Orvenna::Core
