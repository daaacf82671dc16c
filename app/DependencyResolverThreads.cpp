// The root's worker threads: start-up wiring, the engine-side builder and the shut-down.

#include "app/DependencyResolver.h"

#include "app/CoreThreadResolver.h"
#include "app/services/ConsoleStatus.h"
#include "ui/io/wrexa/WrexaConnectionFactory.h"
#include "ui/io/wrexa/WrexaEmulation.h"

#include "app/services/AppLog.h"
#include "assembly/CoreMetaTypes.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/scopes/ScopeManager.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "database/worker/SqlWorker.h"
#include "engine/CoreEngineConnector.h"
#include "engine/CoreEngineTypeConvertor.h"
#include "engine/EngineManager.h"
#include "engine/link/Engine.h"
#include "engine/link/EngineMessenger.h"
#include "io/cardslots/StructureConformers.h"
#include "io/cardslots/WrexaController.h"
#include "io/cardslots/WrexaLogger.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaSettings.h"
#include "io/cardslots/WrexaSocketFactory.h"
#include "io/common/SamplerateSource.h"
#include "io/ports/IOHardwareFactory.h"
#include "io/ports/PortDataLoader.h"
#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/SocketRegistry.h"
#include "model/ConsoleState.h"
#include "model/NullLogger.h"
#include "model/blocks/Automixer.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <vector>

namespace UserInterface {

namespace {

// The engine side's time to start before the sample-rate observer, and with it the console, is made.
constexpr unsigned long engineStartPauseMs = 300;
// Bounds the delay when a builder's wake-up comes between a test of its slot and the next wait.
constexpr auto builtWaitSlice = std::chrono::milliseconds(10);

// What must outlive a thread that did not end; reachable until the process exits.
void keepUntilExit(std::shared_ptr<void> object)
{
    static auto *const kept = new std::vector<std::shared_ptr<void>>;
    kept->push_back(std::move(object));
}

// Waits for the thread up to the bound; a thread still running then is kept alive until the
// process ends, since destroying a running QThread aborts the program.
void waitOrKeep(std::unique_ptr<QThread> &thread, const char *waitingLine, unsigned long bound)
{
    if (thread->isRunning())
        qCDebug(appLog) << waitingLine;
    // Also waits for a thread that is still in its finished handlers, which isRunning no longer shows.
    if (!thread->wait(bound)) {
        qCWarning(appLog) << thread->objectName()
                          << "did not finish; it is left running until the process ends";
        keepUntilExit(std::shared_ptr<QThread>(thread.release()));
    }
}

} // namespace

bool DependencyResolver::initialise(QObject *application, bool developerMode, bool cleanStart,
                                    const std::function<void()> &whileEngineStarts)
{
    // Before the first queued connection; it registers the engine messages and the session pointer.
    OrvennaCore::registerCoreMetaTypes();
    createShellServices(application, developerMode);
    startCoreThread();
    startDatabase(application, cleanStart);
    if (!createEngineSide(application))
        return false;
    connectEngine();
    QElapsedTimer pause;
    pause.start();
    if (whileEngineStarts)
        whileEngineStarts();
    const qint64 pauseLeftMs = qint64(engineStartPauseMs) - pause.elapsed();
    if (pauseLeftMs > 0)
        QThread::msleep(static_cast<unsigned long>(pauseLeftMs));
    // The sample-rate observer, and with it the console model.
    sampleRateObserver(application);
    return true;
}

void DependencyResolver::createShellServices(QObject *application, bool developerMode)
{
    m_consoleStatus = new Orvenna::UI::ConsoleStatus(developerMode, application);
    m_samplerateSource = std::make_shared<Orvenna::Core::SamplerateSource>();
    auto *convertor = new CoreEngineTypeConvertor(application);
    m_engineConnector = new CoreEngineConnector(convertor, application);
}

void DependencyResolver::startCoreThread()
{
    m_coreThread->setObjectName(QStringLiteral("CoreThread"));
    m_coreResolver->moveToThread(m_coreThread.get());
    QObject::connect(m_coreThread.get(), &QThread::started, m_coreResolver.get(),
                     &Orvenna::DependencyResolver::start);
    QObject::connect(m_coreThread.get(), &QThread::finished, m_coreResolver.get(),
                     &Orvenna::DependencyResolver::shutdown);
    m_coreThread->start();
}

void DependencyResolver::startDatabase(QObject *application, bool cleanStart)
{
    m_database = m_seams.database ? m_seams.database(cleanStart)
                                  : std::make_shared<Orvenna::Database::SqlWorker>(cleanStart);
    m_database->setObjectName(QStringLiteral("DatabaseThread"));
    m_database->start();
    // Built with the worker, so that no word of its storage trouble is lost.
    notificationCenter(application);
}

bool DependencyResolver::createEngineSide(QObject *application)
{
    m_localAudioSocketController = std::make_shared<Orvenna::Core::LocalAudioSocketController>();

    OrvennaCore::ConsoleState *const state = consoleState(application);
    const auto meters = coreMeterFactory();
    const auto registry = socketRegistry();
    const auto scopes = scopeManager();
    auto cardSlotSockets = std::make_shared<Orvenna::Core::WrexaSocketFactory>(
        state, m_localAudioSocketController, meters, registry, scopes);
    const auto store = meterStore();
    const auto settings = consoleSettings();
    const auto mixer = automixer();
    const auto portData = portDataLoader();
    const auto socketInfos = socketInfoRepository();

    QObject::connect(
        m_engineThread.get(), &QThread::started, m_engineThread.get(),
        [=] { buildEngine(settings, socketInfos, mixer, portData, store, cardSlotSockets); },
        Qt::DirectConnection);
    m_engineThread->setObjectName(QStringLiteral("EngineThread"));
    m_engineThread->start();
    return waitForBuilt([this] { return m_engine != nullptr; }, "EngineThread");
}

bool DependencyResolver::waitForBuilt(const std::function<bool()> &built, const char *threadName)
{
    std::unique_lock<std::mutex> lock(m_builtMutex);
    const auto deadline = std::chrono::steady_clock::now() + m_seams.buildBound;
    while (!built() && std::chrono::steady_clock::now() < deadline)
        m_built.wait_for(lock, std::min<std::chrono::steady_clock::duration>(
                                   builtWaitSlice, deadline - std::chrono::steady_clock::now()));
    if (built())
        return true;
    qCCritical(appLog) << threadName << "did not build its objects in time; quitting";
    return false;
}

void DependencyResolver::buildEngine(std::shared_ptr<Orvenna::Core::ConsoleSettings> settings,
                                     std::shared_ptr<OrvennaDatabase::SqlSocketInfoRepository> socketInfos,
                                     std::shared_ptr<Orvenna::Core::Automixer> automixer,
                                     std::shared_ptr<Orvenna::Core::PortDataLoader> portData,
                                     std::shared_ptr<Orvenna::Core::MeterStore> meters,
                                     std::shared_ptr<Orvenna::Core::WrexaSocketFactory> cardSlotSockets)
{
    using namespace Orvenna::Core;
    auto logger = std::make_shared<Common::NullLogger>();
    auto messenger = std::make_shared<EMS::EngineMessenger>(m_options.warmBoot(), logger);
    auto cardSlotLogger = std::make_shared<WrexaLogger>(settings);
    auto cardSlotSettings = std::make_shared<WrexaSettings>(settings, cardSlotLogger);
    auto hardware = std::make_shared<IOHardwareFactory>();
    auto cardConformer =
        std::make_shared<CardStructureConformer>(socketInfos, std::make_shared<WrexaCardFactory>());
    auto deviceConformer =
        std::make_shared<DeviceStructureConformer>(cardConformer, std::make_shared<WrexaIODeviceFactory>());
    auto portConformer = std::make_shared<PortStructureConformer>(socketInfos, deviceConformer);
    auto emulation = std::make_shared<Orvenna::UI::WrexaEmulation>(cardSlotLogger);
    auto connections = std::make_shared<Orvenna::UI::WrexaConnectionFactory>(messenger, emulation);
    auto cardSlots =
        std::make_shared<WrexaController>(cardSlotSettings, cardSlotLogger, connections, automixer,
                                          std::make_shared<WrexaPortFactory>(settings, cardSlotSockets),
                                          hardware, m_samplerateSource, portData, portConformer, meters);
    auto manager =
        std::make_shared<EMS::EngineManager>(m_options.warmBoot(), logger, *settings, cardSlots, messenger);
    auto engine =
        std::make_shared<Engine>(std::move(manager), meters, cardSlots, m_localAudioSocketController);
    engine->start();

    // Taken down on its own thread as the thread ends, then handed to the GUI thread to be deleted.
    // A thread kept past its wait may end after the application object is gone: asked for then.
    QObject::connect(
        m_engineThread.get(), &QThread::finished, engine.get(),
        [adapter = engine.get(), controller = cardSlots.get()] {
            adapter->stopEngine();
            if (QCoreApplication *const application = QCoreApplication::instance()) {
                adapter->moveToThread(application->thread());
                controller->moveToThread(application->thread());
            }
        },
        Qt::DirectConnection);

    std::lock_guard<std::mutex> lock(m_builtMutex);
    m_cardSlotEmulation = std::move(emulation);
    m_cardSlotController = std::move(cardSlots);
    m_engine = std::move(engine);
    m_built.notify_all();
}

void DependencyResolver::connectEngine()
{
    using Orvenna::Core::Engine;
    const std::shared_ptr<Engine> adapter = engine();
    // One queue for all three, so that the messages of one pass reach the engine in one event, in order.
    Engine *const receiver = adapter.get();
    const auto consoleMessage = [receiver](const EMS::ConsoleMessage &message) {
        receiver->processConsoleMessage(message);
    };
    adapter->messages().relay(m_localAudioSocketController.get(),
                              &Orvenna::Core::LocalAudioSocketController::consoleMessagePending,
                              consoleMessage);
    adapter->messages().relay(m_engineConnector, &CoreEngineConnector::consoleMessagePending, consoleMessage);
    adapter->messages().relay(
        m_engineConnector, &CoreEngineConnector::meterMessagePending,
        [receiver](EMS::MeterMessageType type, float value) { receiver->processMeterMessage(type, value); });
}

std::shared_ptr<Orvenna::Core::Engine> DependencyResolver::engine() const
{
    std::lock_guard<std::mutex> lock(m_builtMutex);
    return m_engine;
}

std::shared_ptr<Orvenna::Core::WrexaController> DependencyResolver::cardSlotController() const
{
    std::lock_guard<std::mutex> lock(m_builtMutex);
    return m_cardSlotController;
}

std::shared_ptr<Orvenna::UI::WrexaEmulation> DependencyResolver::cardSlotEmulation() const
{
    std::lock_guard<std::mutex> lock(m_builtMutex);
    return m_cardSlotEmulation;
}

void DependencyResolver::quitThreads()
{
    if (m_coreThread)
        m_coreThread->quit();
    if (m_engineThread)
        m_engineThread->quit();
    if (m_pluginThread)
        m_pluginThread->quit();
    if (m_database && m_database->isRunning())
        m_database->stop();
}

void DependencyResolver::waitForThreads()
{
    waitOrKeep(m_coreThread, "Waiting core thread to finish...", m_seams.threadWaitBound);
    waitOrKeep(m_engineThread, "Waiting engine thread to finish...", m_seams.threadWaitBound);
    waitOrKeep(m_pluginThread, "Waiting plugin thread to finish...", m_seams.threadWaitBound);
    if (m_database && m_database->isRunning()) {
        qCDebug(appLog) << "Waiting session thread to finish...";
        // Every accepted write reaches the file before the program ends.
        m_database->wait();
    }
}

void DependencyResolver::keepWhatRunningThreadsUse()
{
    if (!m_pluginThread) {
        std::lock_guard<std::mutex> lock(m_builtMutex);
        keepUntilExit(std::move(m_corePluginManager));
    }
    if (!m_engineThread) {
        std::lock_guard<std::mutex> lock(m_builtMutex);
        keepUntilExit(std::move(m_engine));
        keepUntilExit(std::move(m_cardSlotController));
        keepUntilExit(std::move(m_cardSlotEmulation));
        keepUntilExit(m_localAudioSocketController);
        // The card-slot logger asks the settings, and they the console status, on every line; the
        // status belongs to the application, which may go first.
        if (m_consoleStatus) {
            m_consoleStatus->setParent(nullptr);
            keepUntilExit(std::shared_ptr<QObject>(m_consoleStatus));
        }
    }
    if (!m_coreThread)
        keepUntilExit(std::shared_ptr<Orvenna::Core::DependencyResolver>(std::move(m_coreResolver)));
}

} // namespace UserInterface
