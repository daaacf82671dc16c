/*
 * Starts the core, database and engine threads in the order their shared objects need, and takes
 * them down again. The caller of initialise prepares what the engine build reads, starts the
 * engine thread and sleeps until buildEngine, running there, has stored the engine under the
 * mutex; only then are the connector's signals attached. On the way down the threads are first
 * told to end and then waited for. One that overruns its bound goes, with the objects it may still
 * use, into a list that is never freed.
 */
#include "WorkerThreads.h"

#include "CoreThreadResolver.h"
#include "app/services/ConsoleStatus.h"

#include "assembly/ConsoleSettings.h"
#include "assembly/CoreMetaTypes.h"
#include "database/SqlWorker.h"
#include "engine/CoreEngineConnector.h"
#include "engine/CoreEngineTypeConvertor.h"
#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "engine/EngineMessenger.h"
#include "model/MeterStore.h"
#include "model/NullLogger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>

#include <vector>

namespace UserInterface {

namespace {

// What must outlive a thread that did not end; reachable until the process exits.
void keepUntilExit(std::shared_ptr<void> object)
{
    // The vector itself is never deleted: a plain static one would be destroyed at exit, and the
    // kept threads with it.
    static auto *const kept = new std::vector<std::shared_ptr<void>>;
    kept->push_back(std::move(object));
}

// Waits for the thread up to the bound; a thread still running then is kept alive until the
// process ends, since destroying a running QThread aborts the program.
void waitOrKeep(std::unique_ptr<QThread> &thread, const char *waitingLine, unsigned long bound)
{
    if (thread->isRunning())
        qDebug() << waitingLine;
    // Also waits for a thread that is still in its finished handlers, which isRunning no longer shows.
    if (!thread->wait(bound)) {
        qWarning() << thread->objectName() << "did not finish; it is left running until the process ends";
        // release leaves the caller's pointer null, which the destructor and quitThreads take as
        // the mark of a kept thread.
        keepUntilExit(std::shared_ptr<QThread>(thread.release()));
    }
}

} // namespace

// Only creates the objects; no thread runs yet. The resolver belongs to the constructing thread,
// and moveToThread must be called from there, so call initialise on the same thread.
WorkerThreads::WorkerThreads(const QStringList &arguments, int crossfadePollLimit,
                             std::chrono::milliseconds buildBound)
    : m_options(arguments), m_buildBound(buildBound),
      m_coreResolver(std::make_unique<Orvenna::Core::DependencyResolver>(crossfadePollLimit)),
      m_engineThread(std::make_unique<QThread>()), m_pluginThread(std::make_unique<QThread>()),
      m_coreThread(std::make_unique<QThread>())
{}

WorkerThreads::~WorkerThreads()
{
    quitThreads();
    waitForThreads();
    {
        QMutexLocker lock(&m_engineMutex);
        // A kept thread may still be running engine code, so its engine is kept too. Otherwise the
        // thread has ended and the engine can be released.
        if (!m_engineThread)
            keepUntilExit(std::move(m_engine));
        m_engine.reset();
    }
    if (!m_coreThread)
        keepUntilExit(std::shared_ptr<Orvenna::Core::DependencyResolver>(std::move(m_coreResolver)));
}

bool WorkerThreads::initialise(QObject *application, bool developerMode, bool cleanStart)
{
    // Before the first queued connection; it registers the engine messages and the session pointer.
    OrvennaCore::registerCoreMetaTypes();

    m_consoleInfo = std::make_shared<Orvenna::UI::ConsoleStatus>(developerMode);
    auto *convertor = new CoreEngineTypeConvertor(application);
    m_engineConnector = new CoreEngineConnector(convertor, application);

    m_coreThread->setObjectName(QStringLiteral("CoreThread"));
    m_coreResolver->moveToThread(m_coreThread.get());
    QObject::connect(m_coreThread.get(), &QThread::started, m_coreResolver.get(),
                     &Orvenna::DependencyResolver::start);
    // finished is emitted by the ending thread itself, where the resolver lives, so shutdown runs
    // there directly, before a wait for the thread returns.
    QObject::connect(m_coreThread.get(), &QThread::finished, m_coreResolver.get(),
                     &Orvenna::DependencyResolver::shutdown);
    m_coreThread->start();

    m_database = std::make_unique<Orvenna::Database::SqlWorker>(cleanStart);
    m_database->setObjectName(QStringLiteral("DatabaseThread"));
    m_database->start();

    // The store and the loaded settings must be in place before the engine thread starts, because
    // buildEngine reads both members there without a lock.
    m_meterStore = std::make_shared<Orvenna::Core::MeterStore>();
    m_consoleSettings = std::make_shared<Orvenna::Core::ConsoleSettings>(m_consoleInfo);
    m_consoleSettings->load();

    // The QThread object lives on the thread that created it, so an automatic connection would
    // queue buildEngine there; the direct one runs it on the new thread.
    QObject::connect(
        m_engineThread.get(), &QThread::started, m_engineThread.get(), [this] { buildEngine(); },
        Qt::DirectConnection);
    m_engineThread->setObjectName(QStringLiteral("EngineThread"));
    m_engineThread->start();

    {
        QMutexLocker lock(&m_engineMutex);
        // Sleeps at most 10 ms at a time, or less near the end: with 4 ms left it waits 4 ms. The
        // engine is tested again after each sleep, so a wake-up without an engine does no harm.
        // wait gives up the mutex meanwhile, which lets buildEngine store its result.
        QDeadlineTimer deadline(m_buildBound.count());
        while (!m_engine && !deadline.hasExpired())
            m_engineBuilt.wait(&m_engineMutex,
                               QDeadlineTimer(std::min<qint64>(10, deadline.remainingTime())));
        // The threads already started go on running after this return; the destructor ends them.
        if (!m_engine) {
            qCritical() << "EngineThread did not build the engine side in time; quitting";
            return false;
        }
    }
    // Has to stay outside the locked block, since engine() takes the same mutex and that is not
    // recursive.
    connectEngine();
    QThread::msleep(300);
    return true;
}

void WorkerThreads::buildEngine()
{
    auto logger = std::make_shared<Common::NullLogger>();
    auto messenger = std::make_shared<EMS::EngineMessenger>(m_options.warmBoot(), logger);
    auto manager = std::make_shared<EMS::EngineManager>(m_options.warmBoot(), logger, *m_consoleSettings,
                                                        nullptr, messenger);
    // Created on this thread, so the engine lives here and its queued messages are handled by this
    // thread's event loop.
    auto engine = std::make_shared<Orvenna::Core::Engine>(std::move(manager), m_meterStore, nullptr, nullptr);
    engine->start();

    // Taken down on its own thread as the thread ends, then handed to the GUI thread to be deleted.
    QObject *const guiThreadObject = QCoreApplication::instance();
    QObject::connect(
        m_engineThread.get(), &QThread::finished, engine.get(),
        [adapter = engine.get(), guiThreadObject] {
            // Stopped before it is moved, and moved from here because an object can only be sent
            // away by the thread it lives on.
            adapter->stopEngine();
            if (guiThreadObject)
                adapter->moveToThread(guiThreadObject->thread());
        },
        Qt::DirectConnection);

    // Locked for the hand-over alone, so callers of engine() are not held up during the build.
    QMutexLocker lock(&m_engineMutex);
    m_engine = std::move(engine);
    m_engineBuilt.wakeAll();
}

void WorkerThreads::connectEngine()
{
    using Orvenna::Core::Engine;
    const std::shared_ptr<Engine> adapter = engine();
    QObject::connect(m_engineConnector, &CoreEngineConnector::consoleMessagePending, adapter.get(),
                     &Engine::processConsoleMessage, Qt::QueuedConnection);
    QObject::connect(m_engineConnector, &CoreEngineConnector::meterMessagePending, adapter.get(),
                     &Engine::processMeterMessage, Qt::QueuedConnection);
}

std::shared_ptr<Orvenna::Core::Engine> WorkerThreads::engine() const
{
    // The result is null until buildEngine has stored the engine; the copy keeps the engine alive
    // after the lock is gone.
    QMutexLocker lock(&m_engineMutex);
    return m_engine;
}

void WorkerThreads::quitThreads()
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

void WorkerThreads::waitForThreads()
{
    // quitThreads must have run first. The waits follow one another, so three threads that hang
    // cost about 3 s in all; the wait for the database has no bound.
    waitOrKeep(m_coreThread, "Waiting core thread to finish...", 1000);
    waitOrKeep(m_engineThread, "Waiting engine thread to finish...", 1000);
    waitOrKeep(m_pluginThread, "Waiting plugin thread to finish...", 1000);
    if (m_database && m_database->isRunning()) {
        qDebug() << "Waiting session thread to finish...";
        // Every accepted write reaches the file before the program ends.
        m_database->wait();
    }
}

} // namespace UserInterface
