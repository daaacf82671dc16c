#pragma once

// One run of the program's persistence: the real database thread on a session folder, the console
// from the console factory, the crossfade manager on "CoreThread" and the persistence graph of the
// composition root. The test plays the session manager. Port scanners and presets are recording
// stand-ins; the GPIO controller is the root's own; the socket registry is empty unless the test
// brings one.

#include "ConsoleAssembly.h"
#include "ScannedConsole.h"
#include "io/SocketRegistry.h"
#include "model/IGpioController.h"
#include "tests/database/WorkerTestSupport.h"
#include "tests/recall/SocketStandIns.h"

#include "app/DependencyResolver.h"
#include "assembly/CrossfadeManager.h"
#include "assembly/GangManager.h"
#include "assembly/IConsole.h"
#include "assembly/ISession.h"
#include "assembly/SessionLoadContext.h"
#include "database/SqlGangRepository.h"
#include "model/IConsoleState.h"
#include "model/IGpioController.h"
#include "model/IPortScanner.h"
#include "model/IPresetManager.h"
#include "model/ISocketRegistry.h"
#include "recall/IConsoleDataLoader.h"
#include "recall/RecallMakers.h"
#include "recall/SnapshotManager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace AppTest {

// What the session load told its neighbours, in order, from any thread.
class Notices
{
public:
    void add(const QString &notice)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices << notice;
    }
    QStringList all() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notices;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices.clear();
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_notices;
};

class RecordingPresets : public Orvenna::Core::IPresetManager
{
public:
    explicit RecordingPresets(Notices &notices) : m_notices(notices) {}
    void reload() override { m_notices.add("preset reload"); }
    bool savePresets(Orvenna::Core::IFileProgressNotifier *, const QString &,
                     const QList<Orvenna::Core::IPreset *> &) override
    {
        return false;
    }
    bool loadPresets(Orvenna::Core::IFileProgressNotifier *, const QString &) override { return false; }
    void create(const QString &, const QString &, const QString &, quint32,
                const Orvenna::Core::ICopyableChannel *) override
    {}
    void remove(Orvenna::Core::IPreset *) override {}
    void renamePreset(Orvenna::Core::IPreset *, const QString &) override {}
    void update(Orvenna::Core::IPreset *, quint32, const Orvenna::Core::ICopyableChannel *) override {}
    void renamePresetGroup(const QString &, const QString &) override {}

private:
    Notices &m_notices;
};

// The real gang manager, noting its reloads.
class NotingGangManager : public OrvennaCore::GangManager
{
public:
    NotingGangManager(std::shared_ptr<OrvennaCore::IGangRepository> repository,
                      OrvennaCore::IConsoleState *state, Notices &notices)
        : GangManager(std::move(repository), state), m_notices(notices)
    {}
    void reloadGangs() override
    {
        m_notices.add("gang reload");
        GangManager::reloadGangs();
    }

private:
    Notices &m_notices;
};

class RecordingPortScanner : public Orvenna::Core::IPortScanner
{
public:
    void start() override {}
    explicit RecordingPortScanner(Notices &notices) : m_notices(notices) {}
    std::shared_ptr<Orvenna::Core::IPort> port() const override { return nullptr; }
    void prepareSessionLoad() override { m_notices.add("scanner prepare"); }
    void applySessionData(std::weak_ptr<Orvenna::Core::ISessionData> data) override
    {
        m_notices.add(data.lock() ? "scanner session data" : "scanner no session data");
    }
    void sessionLoaded() override { m_notices.add("scanner loaded"); }

private:
    Notices &m_notices;
};

// Polls with the event loop running; false after ten seconds.
inline bool settleUntil(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

struct ProgramRun
{
    explicit ProgramRun(Notices &notices, std::shared_ptr<Orvenna::Core::ISocketRegistry> sockets =
                                              std::make_shared<Orvenna::Core::SocketRegistry>())
        : assembly(OrvennaCore::snapshotDataListConstructor())
    {
        worker.start();
        coreThread.setObjectName(QStringLiteral("CoreThread"));
        crossfades->moveToThread(&coreThread);
        coreThread.start();

        console = assembly.consoleFactory.createConsole(&application);
        scanned = std::make_unique<TestSupport::ScannedConsole>(
            console, OrvennaCore::IConsole::PortScanners{std::make_shared<RecordingPortScanner>(notices)});

        resolver = std::make_unique<UserInterface::DependencyResolver>(worker, &application);
        UserInterface::DependencyResolver::CoreServices core;
        core.console = console;
        core.soloController = &assembly.channels.soloController;
        core.scopeManager = assembly.channels.scopeManager;
        core.gangManager = std::make_shared<NotingGangManager>(resolver->sessionRepositories().gangs,
                                                               &assembly.state, notices);
        core.socketRegistry = std::move(sockets);
        core.meterStore = assembly.channels.meterStore;
        core.crossfadeManager = crossfades;
        core.presetManager = std::make_shared<RecordingPresets>(notices);
        resolver->setCoreServices(std::move(core));
        resolver->createPersistence(&application);
        manager = resolver->snapshotManager();
        QObject::connect(resolver->coreGpioController().get(), &Orvenna::Core::IGpioController::outputChanged,
                         [&notices] { notices.add("gpio reset"); });
    }

    ~ProgramRun()
    {
        manager->waitForLoadFinished();
        // The database thread tells the repositories that the file closes: it stops while they live.
        worker.stop();
        worker.wait();
        resolver.reset();
        crossfades.reset();
        coreThread.quit();
        coreThread.wait();
    }

    // The session manager's part: prepare, open the file, load, and wait while the first recall runs.
    void openSession(const std::function<void()> &open)
    {
        const auto loader = resolver->consoleDataLoader();
        loader->prepare(*scanned);
        open();
        auto loadContext = std::make_shared<Orvenna::Core::SessionLoadContext>();
        QSignalSpy finished(loadContext.get(),
                            &Orvenna::Core::SessionLoadContext::snapshotPreLoadingFinished);
        QSignalSpy progress(loadContext.get(),
                            &Orvenna::Core::SessionLoadContext::snapshotPreLoadingProgress);
        loader->load(*scanned, loadContext);
        preLoadingFinished = finished.count();
        for (const QList<QVariant> &step : progress)
            preLoadingProgress.push_back({step.at(0).toInt(), step.at(1).toInt()});
        loadContext.reset();
        settle();
    }

    // Recalls and waits for the recall and its fades to end.
    void recall(ushort number)
    {
        manager->loadSnapshot(number);
        settle();
    }

    void settle()
    {
        settleUntil([this] { return !console->consoleState()->snapshotLoading() && !manager->loading(); });
        manager->waitForLoadFinished();
        QCoreApplication::processEvents();
    }

    OrvennaCore::ISession &session() const { return *console->session(); }

    DatabaseTest::TestWorker worker{false};
    QThread coreThread;
    std::shared_ptr<Orvenna::Core::CrossfadeManager> crossfades{
        new Orvenna::Core::CrossfadeManager, [](QObject *object) { object->deleteLater(); }};
    TestSupport::ConsoleAssembly assembly;
    QObject application;
    OrvennaCore::IConsole *console = nullptr;
    std::unique_ptr<TestSupport::ScannedConsole> scanned;
    std::unique_ptr<UserInterface::DependencyResolver> resolver;
    OrvennaCore::SnapshotManager *manager = nullptr;
    int preLoadingFinished = 0;
    // (current, total) of each pre-loading step.
    std::vector<std::pair<int, int>> preLoadingProgress;
};

} // namespace AppTest
