#pragma once

#include "DependencyResolverOptions.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <chrono>
#include <memory>

namespace Orvenna::Core {
class ConsoleSettings;
class DependencyResolver;
class Engine;
class IConsoleInfo;
class MeterStore;
} // namespace Orvenna::Core

namespace Orvenna::Database {
class SqlWorker;
}

namespace UserInterface {

class CoreEngineConnector;

// Brings up the program's worker threads and takes them down: the crossfade manager on
// "CoreThread", the session database as "DatabaseThread" and the engine side on "EngineThread",
// which the core-to-engine connector reaches through queued connections.
class WorkerThreads
{
public:
    static constexpr std::chrono::milliseconds DefaultBuildBound{60000};

    explicit WorkerThreads(const QStringList &arguments, int crossfadePollLimit = 10000,
                           std::chrono::milliseconds buildBound = DefaultBuildBound);
    // Stops every thread and waits for them; a thread that does not end is kept, not destroyed.
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads &) = delete;
    WorkerThreads &operator=(const WorkerThreads &) = delete;

    // False, after a critical line naming the thread, when the engine side was not built in time.
    bool initialise(QObject *application, bool developerMode, bool cleanStart);
    // Tells every thread to end and returns at once; harmless when repeated.
    void quitThreads();

    const IDependencyResolverOptions &options() const { return m_options; }
    Orvenna::Database::SqlWorker *database() const { return m_database.get(); }
    std::shared_ptr<Orvenna::Core::Engine> engine() const;
    CoreEngineConnector *engineConnector() const { return m_engineConnector; }
    Orvenna::Core::DependencyResolver &coreResolver() const { return *m_coreResolver; }
    std::shared_ptr<Orvenna::Core::ConsoleSettings> consoleSettings() const { return m_consoleSettings; }
    std::shared_ptr<Orvenna::Core::MeterStore> meterStore() const { return m_meterStore; }
    QThread &engineThread() { return *m_engineThread; }
    QThread &coreThread() { return *m_coreThread; }

private:
    // Runs on "EngineThread" as its first act.
    void buildEngine();
    void connectEngine();
    void waitForThreads();

    const DependencyResolverOptions m_options;
    const std::chrono::milliseconds m_buildBound;
    std::unique_ptr<Orvenna::Core::DependencyResolver> m_coreResolver;
    std::unique_ptr<QThread> m_engineThread;
    std::unique_ptr<QThread> m_pluginThread;
    std::unique_ptr<QThread> m_coreThread;

    std::shared_ptr<Orvenna::Core::IConsoleInfo> m_consoleInfo;
    std::shared_ptr<Orvenna::Core::ConsoleSettings> m_consoleSettings;
    std::shared_ptr<Orvenna::Core::MeterStore> m_meterStore;
    CoreEngineConnector *m_engineConnector = nullptr;
    std::unique_ptr<Orvenna::Database::SqlWorker> m_database;

    // The engine slot is stored and woken under this mutex, which the waiting GUI thread holds.
    mutable QMutex m_engineMutex;
    QWaitCondition m_engineBuilt;
    std::shared_ptr<Orvenna::Core::Engine> m_engine;
};

} // namespace UserInterface
