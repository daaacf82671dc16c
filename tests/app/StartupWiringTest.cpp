/*
 * Builds the program's dependency root and takes it down again, checking which thread each worker
 * lives on, how messages cross between threads and what teardown does with threads that are still
 * busy. The fixture points the data folder at a temporary directory before a root is built. Tests
 * keep a thread busy with hold or a slow database load, let the root go out of scope and then read
 * the captured log. A LogLines is therefore declared ahead of the root, so that it outlives the
 * root and catches its teardown messages.
 */
#include "app/CoreThreadResolver.h"
#include "app/DependencyResolver.h"

#include "assembly/console/ConsoleSettings.h"
#include "assembly/session/CrossfadeManager.h"
#include "database/worker/SqlWorker.h"
#include "engine/CoreEngineConnector.h"
#include "engine/link/Engine.h"
#include "pluginhost/CorePluginManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Collects the debug and warning lines of the running test.
class LogLines
{
public:
    // Lines and previous handler are static because Qt takes a plain function as handler. One
    // instance may be alive at a time: a second would store record itself as the previous handler
    // and clear the first one's lines.
    LogLines()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines.clear();
        s_previous = qInstallMessageHandler(&LogLines::record);
    }
    ~LogLines() { qInstallMessageHandler(s_previous); }

    static QStringList lines()
    {
        // Returns a copy taken under the lock, so a caller can walk the lines while other threads
        // go on logging.
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

    static bool anyContains(const char *text)
    {
        const QStringList all = lines();
        return std::any_of(all.begin(), all.end(),
                           [text](const QString &line) { return line.contains(text); });
    }

    static std::vector<std::string> startingWith(const char *prefix)
    {
        // Keeps the order in which the lines were logged, which the teardown tests compare with
        // the order of the waits.
        std::vector<std::string> found;
        for (const QString &line : lines())
            if (line.startsWith(prefix))
                found.push_back(line.toStdString());
        return found;
    }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // Runs on whichever thread logs, hence the lock. The message is not passed on to the
        // previous handler.
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines << message;
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
};

class StartupWiringTest : public testing::Test
{
protected:
    StartupWiringTest()
    {
        // In test mode QStandardPaths uses a test directory of its own and ignores XDG_DATA_HOME,
        // so the mode has to be off for the temporary folder to take effect.
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        QStandardPaths::setTestModeEnabled(false);
    }
    ~StartupWiringTest() override { QStandardPaths::setTestModeEnabled(true); }

    // Blocks the object's thread for the given time, then runs the follow-up there; returns once the
    // thread is held, so that a quit cannot end its loop first.
    static void hold(QObject *object, unsigned long milliseconds, std::function<void()> then = {})
    {
        // Must be called from another thread than the object's, and that thread's event loop has
        // to run: otherwise the queued call never starts and the wait below never ends. The
        // promise is shared because the queued call owns it together with this function.
        auto held = std::make_shared<std::promise<void>>();
        std::future<void> started = held->get_future();
        QMetaObject::invokeMethod(
            object,
            [held, milliseconds, then = std::move(then)] {
                // Reported before the sleep, so the caller goes on while the thread is still held.
                held->set_value();
                QThread::msleep(milliseconds);
                if (then)
                    then();
            },
            Qt::QueuedConnection);
        started.wait();
    }

    QTemporaryDir folder;
    QObject application;
};

TEST_F(StartupWiringTest, BeforeInitialiseNothingIsBuiltAndTeardownIsSilent)
{
    LogLines log;
    {
        UserInterface::DependencyResolver threads({"pelmora"}, &application, {1, {}, {}});
        EXPECT_FALSE(threads.engine());
        EXPECT_FALSE(threads.database());
        EXPECT_FALSE(threads.engineConnector());
        EXPECT_FALSE(threads.coreResolver().crossfadeManager());
        threads.quitThreads();
    }
    // Read after the inner block, so the lines of the destructor count as well as those of
    // quitThreads.
    EXPECT_TRUE(LogLines::lines().isEmpty()) << LogLines::lines().join('\n').toStdString();
}

TEST_F(StartupWiringTest, InitialisePutsEachWorkerOnItsNamedThread)
{
    UserInterface::DependencyResolver threads({"pelmora", "--warm-boot"}, &application);
    ASSERT_TRUE(threads.initialise(&application, false, false));

    EXPECT_TRUE(threads.options().warmBoot());
    const auto engine = threads.engine();
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->thread()->objectName(), "EngineThread");
    EXPECT_EQ(threads.database()->objectName(), "DatabaseThread");
    EXPECT_TRUE(threads.database()->isRunning());
    const auto crossfades = threads.coreResolver().crossfadeManager();
    ASSERT_TRUE(crossfades);
    EXPECT_EQ(crossfades->thread()->objectName(), "CoreThread");
    // The connector stays on the calling thread while the engine has its own, so signals between
    // the two have to be queued.
    EXPECT_EQ(threads.engineConnector()->thread(), QThread::currentThread());
}

// Work handed to initialise runs once on the GUI thread, after the engine side exists, inside the
// pause: the console still comes no sooner than the pause's full time after the work began.
TEST_F(StartupWiringTest, WorkInTheEnginePauseRunsOnceTheEngineSideExistsAndThePauseKeepsItsLength)
{
    for (const unsigned long workMs : {0ul, 120ul}) {
        UserInterface::DependencyResolver threads({"pelmora"}, &application);
        int runs = 0;
        bool engineBuilt = false;
        bool onGuiThread = false;
        QElapsedTimer sinceWork;
        ASSERT_TRUE(threads.initialise(&application, false, false, [&] {
            ++runs;
            engineBuilt = threads.engine() != nullptr;
            onGuiThread = QThread::currentThread() == application.thread();
            // Started before the sleep, so the work counts towards the 300 ms: with 120 ms of
            // work, initialise has to take at least 180 ms more after it, and with none the full
            // 300.
            sinceWork.start();
            QThread::msleep(workMs);
        }));
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(engineBuilt);
        EXPECT_TRUE(onGuiThread);
        EXPECT_GE(sinceWork.elapsed(), 300) << workMs;
    }
}

TEST_F(StartupWiringTest, ConnectorMessagesCrossToTheEngineThreadQueued)
{
    LogLines log;
    UserInterface::DependencyResolver threads({"pelmora"}, &application);
    ASSERT_TRUE(threads.initialise(&application, false, false));
    const auto engine = threads.engine();

    emit threads.engineConnector()->consoleMessagePending(EMS::ConsoleMessage(1, 1, 0, 0, 0, QVariant(0.5f)));
    emit threads.engineConnector()->meterMessagePending(EMS::MeterMessageType(2), 0.25f);
    // Both were queued: the engine thread runs them before this blocking call returns.
    std::atomic_bool reached = false;
    QMetaObject::invokeMethod(
        engine.get(), [&] { reached = true; }, Qt::BlockingQueuedConnection);
    EXPECT_TRUE(reached.load());
    // Qt logs this warning and drops the call when a queued signal has an argument type it does
    // not know.
    for (const QString &line : LogLines::lines())
        EXPECT_FALSE(line.contains("Cannot queue arguments")) << line.toStdString();
}

TEST_F(StartupWiringTest, TeardownWaitsForEachRunningThreadInOrderAndSkipsTheUnstartedOne)
{
    LogLines log;
    {
        UserInterface::DependencyResolver threads({"pelmora"}, &application);
        ASSERT_TRUE(threads.initialise(&application, false, false));
        threads.database()->openSession(false).wait();
        // Busy until well after the engine thread has ended, however slow its teardown.
        QThread *const engine = &threads.engineThread();
        // The load depends on the engine thread's end instead of a fixed time, so the database is
        // still running when its turn to be waited for comes.
        threads.database()->load(
            "SELECT 1", [](const Orvenna::Database::SqLiteRow &) {},
            [engine] {
                engine->wait(30000);
                QThread::msleep(1000);
            });
        // The holds overlap, as each returns once its thread is held: the core is free after about
        // 200 ms and the engine after about 600, leaving the engine busy for some 400 ms when the
        // core ends.
        hold(&threads.coreResolver(), 200);
        hold(threads.engine().get(), 600);
        QThread::msleep(20);
    }
    const std::vector<std::string> waits = LogLines::startingWith("Waiting ");
    // ElementsAre allows no further lines, so a wait for the plugin thread, which this test never
    // asks for, would fail here.
    EXPECT_THAT(waits,
                testing::ElementsAre("Waiting core thread to finish...", "Waiting engine thread to finish...",
                                     "Waiting session thread to finish..."));
}

TEST_F(StartupWiringTest, AStartedPluginThreadIsWaitedForAfterTheEngineThread)
{
    LogLines log;
    {
        UserInterface::DependencyResolver threads({"pelmora"}, &application);
        ASSERT_TRUE(threads.initialise(&application, false, false));
        threads.database()->openSession(false).wait();
        // Unlike the test above, this one asks for the plugin manager, and the plugin thread joins
        // the expected waits.
        const auto host = threads.corePluginManager();
        ASSERT_TRUE(host);
        EXPECT_EQ(host->thread(), &threads.pluginThread());
        EXPECT_EQ(threads.pluginThread().objectName(), "PluginThread");
        threads.database()->load(
            "SELECT 1", [](const Orvenna::Database::SqLiteRow &) {}, [] { QThread::msleep(2500); });
        // The busy times rise in the order of the waits, 200, 400, 1200 and 2500 ms, so each
        // thread is still running when its turn comes.
        hold(&threads.coreResolver(), 200);
        hold(threads.engine().get(), 400);
        hold(host.get(), 1200);
        QThread::msleep(20);
    }
    const std::vector<std::string> waits = LogLines::startingWith("Waiting ");
    EXPECT_THAT(waits, testing::ElementsAre(
                           "Waiting core thread to finish...", "Waiting engine thread to finish...",
                           "Waiting plugin thread to finish...", "Waiting session thread to finish..."));
}

TEST_F(StartupWiringTest, QuitThreadsTwiceIsHarmlessAndStopsTheDatabaseOnce)
{
    UserInterface::DependencyResolver threads({"pelmora"}, &application);
    ASSERT_TRUE(threads.initialise(&application, false, false));
    threads.quitThreads();
    // Makes sure the second quitThreads meets a database thread that has already ended.
    ASSERT_TRUE(threads.database()->wait(10000));
    threads.quitThreads();
    EXPECT_TRUE(threads.engineThread().wait(10000));
    EXPECT_TRUE(threads.coreThread().wait(10000));
    EXPECT_FALSE(threads.coreResolver().crossfadeManager());
}

TEST_F(StartupWiringTest, AThreadBusyPastItsWaitIsKeptNotDestroyed)
{
    LogLines log;
    QThread *core = nullptr;
    {
        UserInterface::DependencyResolver threads({"pelmora"}, &application);
        ASSERT_TRUE(threads.initialise(&application, false, false));
        // Taken while the root exists and used after it is gone, which works because the busy
        // thread is kept. Qt aborts the program when a QThread is destroyed while running.
        core = &threads.coreThread();
        hold(&threads.coreResolver(), 1500);
        QThread::msleep(20);
    }
    EXPECT_TRUE(core->wait(10000));
    EXPECT_TRUE(LogLines::anyContains("CoreThread\" did not finish"));
}

// A kept engine thread goes on running after the root and the application object are gone; its
// card-slot logger asks the settings for the logging level on every line.
TEST_F(StartupWiringTest, AnEngineThreadKeptPastItsWaitStillReadsItsSettings)
{
    LogLines log;
    QThread *engine = nullptr;
    // Declared outside the block because the engine thread writes it after the block has ended; -1
    // shows that the follow-up did not run.
    std::atomic<int> level{-1};
    {
        // Declared before the root, so it is destroyed after it, yet still before the engine
        // thread's follow-up runs.
        QObject ownApplication;
        UserInterface::DependencyResolver threads({"pelmora"}, &ownApplication);
        ASSERT_TRUE(threads.initialise(&ownApplication, false, false));
        engine = &threads.engineThread();
        const std::shared_ptr<Orvenna::Core::ConsoleSettings> settings = threads.consoleSettings();
        // The follow-up holds the settings by its own shared pointer, so they live on until the
        // held thread has read the level.
        hold(threads.engine().get(), 1500, [settings, &level] { level = settings->cardSlotLoggingLevel(); });
        QThread::msleep(20);
    }
    // The thread has to end before the level is read and before the local variable it writes to
    // goes away.
    ASSERT_TRUE(engine->wait(10000));
    EXPECT_EQ(level.load(), 1);
    EXPECT_TRUE(LogLines::anyContains("EngineThread\" did not finish"));
}

TEST_F(StartupWiringTest, AnEngineSideNotBuiltInTimeFailsStartUp)
{
    LogLines log;
    // With zero milliseconds allowed, the engine side cannot be ready in time: initialise has to
    // return false and name the thread in the log.
    UserInterface::DependencyResolver threads({"pelmora"}, &application,
                                              {10000, std::chrono::milliseconds(0), {}});
    EXPECT_FALSE(threads.initialise(&application, false, false));
    EXPECT_TRUE(LogLines::anyContains("EngineThread did not build"));
}

} // namespace
