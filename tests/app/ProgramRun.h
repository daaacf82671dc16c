#pragma once

// One run of the program's core over the composition root: its worker threads, the database
// thread on the session folder of the test, the console from the root's factories, its
// persistence graph and the session manager, which opens the session.

#include "tests/database/WorkerTestSupport.h"

#include "app/CoreThreadResolver.h"
#include "app/DependencyResolver.h"
#include "assembly/console/IConsole.h"
#include "assembly/session/CrossfadeManager.h"
#include "assembly/session/ISession.h"
#include "database/worker/SqlWorker.h"
#include "model/IConsoleState.h"
#include "model/io/IGpioController.h"
#include "recall/snapshots/SnapshotManager.h"
#include "ui/channels/session/SessionManager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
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

// The root after its start-up wiring, over the application object of the run and the test worker.
inline std::unique_ptr<UserInterface::DependencyResolver> startedRoot(QObject &application)
{
    UserInterface::DependencyResolver::Seams seams;
    seams.database = [](bool cleanStart) { return std::make_shared<DatabaseTest::TestWorker>(cleanStart); };
    // A slow engine side, as under ThreadSanitizer, ends before the next root starts.
    seams.threadWaitBound = 60000;
    auto root =
        std::make_unique<UserInterface::DependencyResolver>(QStringList{"pelmora"}, &application, seams);
    if (!root->initialise(&application, false, false))
        ADD_FAILURE() << "the engine side was not built";
    return root;
}

struct ProgramRun
{
    explicit ProgramRun(Notices &notices)
    {
        QObject::connect(resolver->coreGpioController().get(), &Orvenna::Core::IGpioController::outputChanged,
                         [&notices] { notices.add("gpio reset"); });
    }

    ~ProgramRun() { manager->waitForLoadFinished(); }

    // The session manager's load of the autosave copy, or of the session file given, waiting
    // while the first recall runs.
    void loadSession(const QString &sessionFile = QString())
    {
        load([&](UserInterface::SessionManager &sessions) {
            if (sessionFile.isEmpty())
                sessions.loadAutosaveSession();
            else
                sessions.loadSessionFrom(QUrl::fromLocalFile(sessionFile));
        });
    }
    // The session manager's load of a new session in place of the autosave copy.
    void loadCleanSession()
    {
        load([](UserInterface::SessionManager &sessions) { sessions.loadCleanSession(); });
    }

    void load(const std::function<void(UserInterface::SessionManager &)> &start)
    {
        UserInterface::SessionManager &sessions = *resolver->sessionManager(&application);
        QSignalSpy finished(&sessions, &UserInterface::SessionManager::snapshotPreLoadingFinished);
        QSignalSpy progress(&sessions, &UserInterface::SessionManager::snapshotPreLoadingProgress);
        QSignalSpy ended(&sessions, &UserInterface::SessionManager::loadingSessionFilenameChanged);
        start(sessions);
        // The load starts and ends with a change of the name being loaded.
        if (!settleUntil([&] { return ended.count() >= 2; }))
            ADD_FAILURE() << "the session load did not end";
        preLoadingFinished = finished.count();
        for (const QList<QVariant> &step : progress)
            preLoadingProgress.push_back({step.at(0).toInt(), step.at(1).toInt()});
        settle();
    }

    // Recalls and waits for the recall and its fades to end. A fade's last step is handed to
    // the database on the crossfade clock's thread after its value shows, so a save must wait
    // for the clock to stop rather than for the values.
    void recall(ushort number)
    {
        manager->loadSnapshot(number);
        settle();
        if (!settleUntil([this] { return !fading(); }))
            ADD_FAILURE() << "the fades of snapshot " << number << " did not end";
    }

    // True while the crossfade clock still ticks for the fades of the last recall.
    bool fading()
    {
        const auto crossfades = resolver->coreResolver().crossfadeManager();
        bool ticking = false;
        QMetaObject::invokeMethod(
            crossfades.get(), [&] { ticking = crossfades->findChild<QTimer *>()->isActive(); },
            Qt::BlockingQueuedConnection);
        return ticking;
    }

    void settle()
    {
        settleUntil([this] { return !console->consoleState()->snapshotLoading() && !manager->loading(); });
        manager->waitForLoadFinished();
        QCoreApplication::processEvents();
    }

    OrvennaCore::ISession &session() const { return *console->session(); }

    // Destroyed last: it owns the console and what the root made with it as parent.
    QObject application;
    std::unique_ptr<UserInterface::DependencyResolver> resolver = startedRoot(application);
    // The real worker, with a way onto its thread.
    DatabaseTest::TestWorker &worker = static_cast<DatabaseTest::TestWorker &>(*resolver->database());
    OrvennaCore::IConsole *console = resolver->coreConsole(&application);
    OrvennaCore::SnapshotManager *manager = resolver->snapshotManager(&application);
    int preLoadingFinished = 0;
    // (current, total) of each pre-loading step.
    std::vector<std::pair<int, int>> preLoadingProgress;
};

} // namespace AppTest
