/*
 * Sits between the console and the engine manager: console and meter messages go down to the
 * manager, and its signals come back as meter updates, code dates and sample rates. The wanted
 * sync source is remembered apart from the one in use, so card changes can be answered by choosing
 * again. m_syncMutex guards that choice and the release of the manager. After stopEngine() the
 * manager pointer is null, and calls that need the manager do nothing.
 */
#include "engine/link/Engine.h"

#include "engine/IEngineManager.h"

#include "assembly/session/ISession.h"
#include "engine/messages/EngineLog.h"
#include "io/common/EngineInfo.h"
#include "io/common/IAudioSocketController.h"
#include "io/common/IWrexaController.h"
#include "model/ThreadAffinity.h"
#include "model/meters/IMeter.h"
#include "model/meters/IMeterStore.h"

#include <QCoreApplication>
#include <QDebug>

namespace Orvenna::Core {

namespace {

QString syncSourceName(int option)
{
    switch (option) {
    case Orvenna::SyncSourceInternal:
        return QStringLiteral("Internal");
    case Orvenna::SyncSourceWordClock:
        return QStringLiteral("Word Clock");
    case Orvenna::SyncSourceLocalAes:
        return QStringLiteral("Local AES");
    case Orvenna::SyncSourceWrexa1:
        return QStringLiteral("Wrexa 1");
    case Orvenna::SyncSourceWrexa2:
        return QStringLiteral("Wrexa 2");
    default:
        return QStringLiteral("Unknown");
    }
}

// Meters belong to the GUI thread: the call runs there, and only while the meter still exists.
template <class Call> void callOnMeterThread(const std::weak_ptr<OrvennaCore::IMeter> &weak, Call call)
{
    // The first lock supplies the target object for the call. The lambda captures only the weak
    // pointer, so a waiting call does not prolong the meter's life, and it locks again because the
    // meter may have gone by the time the call runs.
    const auto meter = weak.lock();
    if (!meter)
        return;
    QMetaObject::invokeMethod(meter.get(), [weak, call] {
        if (const auto alive = weak.lock())
            call(*alive);
    });
}

} // namespace

Engine::Engine(std::shared_ptr<EMS::IEngineManager> engineManager, std::shared_ptr<IMeterStore> meterStore,
               std::shared_ptr<Orvenna::IWrexaController> cardSlotController,
               std::shared_ptr<Orvenna::IAudioSocketController> audioSocketController)
    : m_engineManager(std::move(engineManager)), m_meterStore(std::move(meterStore)),
      m_cardSlotController(std::move(cardSlotController)),
      m_audioSocketController(std::move(audioSocketController)), m_engineInfo(new EngineInfo(this))
{
    // Queued even when the signal is emitted on this object's own thread: dataLoadStart() and
    // dataLoadEnd() return before the handlers run, and the handlers follow later from the event
    // loop in the order of emission.
    connect(this, &Engine::signalDataLoadStart, this, &Engine::onDataLoadStart, Qt::QueuedConnection);
    connect(this, &Engine::signalDataLoadEnd, this, &Engine::onDataLoadEnd, Qt::QueuedConnection);
}

Engine::~Engine()
{
    // The pointer is null if stopEngine() has already run, so the shutdown is not repeated.
    if (m_engineManager)
        stopEngine();
}

void Engine::start()
{
    qCDebug(engineLog) << "Engine start...";
    {
        std::lock_guard lock(m_startMutex);
        // The manager's signals are connected before the sync source is sent below, so reports
        // that follow from it find their receivers.
        if (m_engineManager) {
            EMS::IEngineManager *manager = m_engineManager.get();
            connect(manager, &EMS::IEngineManager::meterDataAvailable, this,
                    &Engine::receiveEngineMeterMessage);
            connect(manager, &EMS::IEngineManager::resetMeter, this, &Engine::receiveResetEngineMeter);
            connect(manager, &EMS::IEngineManager::resetAllMeters, this, &Engine::receiveResetAllMeters);
            connect(manager, &EMS::IEngineManager::codeDatesAvailable, this, &Engine::receiveEngineCodeDates);
            connect(manager, &EMS::IEngineManager::sampleRateChanged, this, &Engine::receiveSampleRateChange);
        }
    }
    if (m_cardSlotController) {
        // shared_from_this() throws if no shared pointer owns this object, so start() cannot be
        // called from the constructor.
        m_cardSlotController->addStatusListener(shared_from_this());
        m_cardSlotController->start();
    }
    // Locked only after the controller has started. wrexaCardChanged() takes the same
    // non-recursive mutex, so a card report made from within the controller's start() would
    // deadlock if it were already held.
    std::lock_guard lock(m_syncMutex);
    sendCurrentSyncSourceToEngine();
}

EngineInfo *Engine::engineInfo() const
{
    return m_engineInfo;
}

EMS::IEngineManager *Engine::engineManager() const
{
    return m_engineManager.get();
}

std::shared_ptr<Orvenna::IAudioSocketController> Engine::audioSocketController() const
{
    return m_audioSocketController;
}

void Engine::dataLoadStart(bool first_load)
{
    emit signalDataLoadStart(first_load);
}

void Engine::dataLoadEnd()
{
    emit signalDataLoadEnd();
}

void Engine::onDataLoadStart(bool first_load)
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    // A load may still be announced after the manager was released; it is then ignored.
    if (!m_engineManager)
        return;
    // Sending is disabled before beforeReload() runs. The first load skips that step, and the
    // manager is told which case it is; onDataLoadEnd() enables sending again.
    m_engineManager->disableSending(first_load);
    if (!first_load)
        m_engineManager->beforeReload();
}

void Engine::onDataLoadEnd()
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    if (m_engineManager)
        m_engineManager->enableSending();
}

void Engine::processConsoleMessage(EMS::ConsoleMessage message)
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    if (m_engineManager)
        m_engineManager->processConsoleMessage(message);
}

void Engine::processMeterMessage(EMS::MeterMessageType message_type, float value)
{
    Q_ASSERT(OrvennaCore::runsOn(thread()));
    if (m_engineManager)
        m_engineManager->processMeterMessage(message_type, value);
}

void Engine::registerSession(OrvennaCore::ISession *session)
{
    // A null session clears the stored pointer and makes no connection.
    m_session.store(session);
    if (session)
        connect(session, &OrvennaCore::ISession::syncSourceChanged, this, &Engine::switchToSyncSource);
}

void Engine::switchToSyncSource(Orvenna::SyncSourceOption new_sync_source)
{
    std::lock_guard lock(m_syncMutex);
    // Keeps the request even if the source is not available now; the fallback is chosen on each
    // send.
    m_syncSourceOption = new_sync_source;
    sendCurrentSyncSourceToEngine();
}

void Engine::updateWrexaPortConnectedState()
{
    std::lock_guard lock(m_syncMutex);
    sendCurrentSyncSourceToEngine();
}

// The slot number is not needed, because the wanted source is checked afresh whichever card
// changed.
void Engine::wrexaCardChanged(quint8)
{
    std::lock_guard lock(m_syncMutex);
    sendCurrentSyncSourceToEngine();
}

// Called with the sync mutex held.
void Engine::sendCurrentSyncSourceToEngine()
{
    if (!m_engineManager)
        return;
    // Without a controller, the wanted source counts as available. The fallback to internal leaves
    // m_syncSourceOption alone: if Wrexa 1 is wanted and becomes unavailable, internal is sent,
    // and a later card change that finds it available sends Wrexa 1 again.
    const bool available =
        !m_cardSlotController || m_cardSlotController->isSyncSourceAvailable(m_syncSourceOption);
    const Orvenna::SyncSourceOption option = available ? m_syncSourceOption : Orvenna::SyncSourceInternal;
    qCDebug(engineLog).noquote() << "Switch sync source to:" << syncSourceName(option);
    m_engineManager->setSyncSource(option);
    if (m_cardSlotController)
        m_cardSlotController->setSyncSource(option);
    // Publishes the source actually in use, which may differ from the wanted one.
    m_engineInfo->setSyncSourceOption(option);
}

void Engine::receiveEngineMeterMessage(uint meter_hash_id, uchar value, uchar peak)
{
    // Value and peak are captured by copy because the call may run after this function has
    // returned. An id without a live meter is ignored.
    callOnMeterThread(m_meterStore->find(meter_hash_id),
                      [value, peak](OrvennaCore::IMeter &meter) { meter.setValueAndPeak(value, peak); });
}

void Engine::receiveResetEngineMeter(uint meter_hash_id)
{
    callOnMeterThread(m_meterStore->find(meter_hash_id), [](OrvennaCore::IMeter &meter) { meter.refresh(); });
}

void Engine::receiveResetAllMeters()
{
    QCoreApplication *application = QCoreApplication::instance();
    // Without an application object there is no thread to hand the refresh to, so it runs here at
    // once. Otherwise it runs on the application's thread, and the weak pointer lets the store go
    // away while the call waits.
    if (!application) {
        m_meterStore->refreshAll();
        return;
    }
    std::weak_ptr<IMeterStore> store = m_meterStore;
    QMetaObject::invokeMethod(application, [store] {
        if (const auto alive = store.lock())
            alive->refreshAll();
    });
}

void Engine::receiveEngineCodeDates(QDate sharcDate, QDate fpgaDate)
{
    m_engineInfo->setFpgaCodeDate(fpgaDate);
    m_engineInfo->setSharcCodeDate(sharcDate);
}

void Engine::receiveSampleRateChange(EMS::ConsoleMessage::AudioPort audioPort, float sampleRate)
{
    // Each known port has its own field in the engine information; a rate for another port is
    // dropped.
    switch (audioPort) {
    case EMS::ConsoleMessage::MasterPort:
        m_engineInfo->setMasterSampleRate(sampleRate);
        break;
    case EMS::ConsoleMessage::WordClockPort:
        m_engineInfo->setWordClockSampleRate(sampleRate);
        break;
    case EMS::ConsoleMessage::LocalAesPort:
        m_engineInfo->setLocalAesSampleRate(sampleRate);
        break;
    case EMS::ConsoleMessage::HostPort:
        m_engineInfo->setHostSampleRate(sampleRate);
        break;
    case EMS::ConsoleMessage::Wrexa1Port:
        m_engineInfo->setWrexa1SampleRate(sampleRate);
        break;
    case EMS::ConsoleMessage::Wrexa2Port:
        m_engineInfo->setWrexa2SampleRate(sampleRate);
        break;
    default:
        break;
    }
}

void Engine::stopEngine()
{
    // The controller stops first, while the manager still exists to take a last sync source
    // change. The manager's signals are then disconnected before it stops, so reports made during
    // its shutdown no longer arrive here.
    if (m_cardSlotController)
        m_cardSlotController->stop();
    if (!m_engineManager)
        return;
    m_engineManager->disconnect();
    m_engineManager->stop();
    // The holder's deleter schedules the manager's deletion on its thread.
    std::lock_guard lock(m_syncMutex);
    // Released under the mutex because sendCurrentSyncSourceToEngine() uses the pointer with that
    // mutex held, and must not lose the manager halfway through.
    m_engineManager.reset();
}

} // namespace Orvenna::Core
