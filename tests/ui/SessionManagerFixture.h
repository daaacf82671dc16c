#pragma once

// The session manager over the program's real persistence: the real database thread, console and
// console data loader of a ProgramRun. Its neighbours are noted in order; the file manager forwards
// to the real worker unless a test makes one of its jobs fail, answer late or answer no state.

#include "tests/app/ProgramRun.h"
#include "tests/database/WorkerTestSupport.h"

#include "ui/channels/console/IChannelAssigner.h"
#include "ui/channels/session/SessionManager.h"

#include "database/ISessionFileManager.h"
#include "database/SessionFileException.h"
#include "engine/link/IEngine.h"
#include "recall/loaders/IConsoleDataLoader.h"

#include <QDir>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace UiTest {

// A job of the file manager as a test wants it.
struct Fault
{
    enum Kind
    {
        None,
        Throw,
        NoState,
        Late,
    };
    Kind kind = None;
    std::string message;
    int lateMs = 0;
};

class NotingFileManager : public Orvenna::Database::ISessionFileManager
{
public:
    NotingFileManager(Orvenna::Database::SqlWorker &worker, AppTest::Notices &notices)
        : m_worker(worker), m_notices(notices)
    {}

    bool isInvalidSessionFile(const QUrl &url) override
    {
        m_notices.add("check " + url.fileName());
        return m_worker.isInvalidSessionFile(url);
    }
    std::future<void> saveSession(const QUrl &target) override
    {
        m_notices.add("save " + target.fileName());
        return run("save", [&] { return m_worker.saveSession(target); });
    }
    std::future<void> loadSessionFile(const std::string &localPath) override
    {
        m_notices.add("load file " + QString::fromStdString(localPath));
        return run("load file", [&] { return m_worker.loadSessionFile(localPath); });
    }
    std::future<void> openSession(bool clean) override
    {
        const QString job = clean ? "open clean" : "open autosave";
        m_notices.add(job);
        return run(job, [&] { return m_worker.openSession(clean); });
    }
    std::future<std::string> keepAutosave() override
    {
        m_notices.add("keep autosave");
        return run("keep autosave", [&] { return m_worker.keepAutosave(); });
    }

    std::map<QString, Fault> faults;
    // Called as a job is asked for, before it runs.
    std::function<void(const QString &job)> asked;

private:
    template <typename Job> auto run(const QString &job, Job forward) -> decltype(forward())
    {
        if (asked)
            asked(job);
        using Future = decltype(forward());
        using Value = decltype(std::declval<Future>().get());
        const Fault fault = faults.count(job) ? faults.at(job) : Fault();
        switch (fault.kind) {
        case Fault::Throw: {
            std::promise<Value> failed;
            failed.set_exception(
                std::make_exception_ptr(Orvenna::Database::SessionFileException(fault.message)));
            return failed.get_future();
        }
        case Fault::NoState:
            return Future();
        case Fault::Late: {
            // The real job, answered once the delay has passed.
            auto real = std::make_shared<Future>(forward());
            const int delay = fault.lateMs;
            return std::async(std::launch::async, [real, delay] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                return real->get();
            });
        }
        case Fault::None:
            break;
        }
        return forward();
    }

    Orvenna::Database::SqlWorker &m_worker;
    AppTest::Notices &m_notices;
};

class NotingDataLoader : public Orvenna::Core::IConsoleDataLoader
{
public:
    NotingDataLoader(std::shared_ptr<Orvenna::Core::IConsoleDataLoader> loader, AppTest::Notices &notices)
        : m_loader(std::move(loader)), m_notices(notices)
    {}
    void load(OrvennaCore::IConsole &console,
              std::shared_ptr<Orvenna::Core::SessionLoadContext> loadContext) override
    {
        m_notices.add("data load");
        if (beforeLoad)
            beforeLoad();
        m_loader->load(console, std::move(loadContext));
    }
    void prepare(OrvennaCore::IConsole &console) override
    {
        m_notices.add("data prepare");
        m_loader->prepare(console);
    }

    // Runs as a load starts; a test makes the load fail with it.
    std::function<void()> beforeLoad;

private:
    const std::shared_ptr<Orvenna::Core::IConsoleDataLoader> m_loader;
    AppTest::Notices &m_notices;
};

// The engine side is not on this machine: the adapter's two load notices are noted.
class NotingEngine : public Orvenna::Core::IEngine
{
public:
    explicit NotingEngine(AppTest::Notices &notices) : m_notices(notices) {}
    void start() override {}
    Orvenna::Core::EngineInfo *engineInfo() const override { return nullptr; }
    EMS::IEngineManager *engineManager() const override { return nullptr; }
    void dataLoadStart(bool first_load) override
    {
        m_notices.add(first_load ? "engine start first" : "engine start");
    }
    void dataLoadEnd() override { m_notices.add("engine end"); }
    std::shared_ptr<Orvenna::IAudioSocketController> audioSocketController() const override
    {
        return nullptr;
    }
    void processConsoleMessage(EMS::ConsoleMessage) override {}
    void processMeterMessage(EMS::MeterMessageType, float) override {}
    void registerSession(OrvennaCore::ISession *) override {}
    void stopEngine() override {}

private:
    AppTest::Notices &m_notices;
};

class NotingAssigner : public UserInterface::IChannelAssigner
{
public:
    explicit NotingAssigner(AppTest::Notices &notices) : m_notices(notices) {}
    void assignChannels() override
    {
        m_notices.add("assign");
        emit channelLoadingFinished();
    }
    std::function<void()> duringAssignment;

private:
    AppTest::Notices &m_notices;
};

struct SessionManagerRun
{
    // In a fresh session folder, or in the one the test has prepared.
    explicit SessionManagerRun(bool freshFolder = true)
        : folder(freshFolder ? std::make_unique<DatabaseTest::TemporarySessionDirectory>() : nullptr)
    {
        QObject::connect(&run.session(), &OrvennaCore::ISession::sessionLoadingStateChanged,
                         [this](bool loading) { notices.add(loading ? "loading" : "loaded"); });
    }

    // The load context of the last load goes later; its deferred actions reach this run's console.
    ~SessionManagerRun()
    {
        // The snapshot recall lets go of it on its pool thread.
        run.manager->waitForLoadFinished();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QString localFile(const QString &name) const { return QDir::home().filePath(name); }

    std::unique_ptr<DatabaseTest::TemporarySessionDirectory> folder;
    DatabaseTest::LogCapture log;
    AppTest::Notices notices;
    AppTest::ProgramRun run{notices};
    NotingFileManager files{run.worker, notices};
    NotingAssigner assigner{notices};
    std::shared_ptr<NotingDataLoader> dataLoader =
        std::make_shared<NotingDataLoader>(run.resolver->consoleDataLoader(), notices);
    UserInterface::SessionManager manager{run.console, &files, dataLoader, &assigner,
                                          std::make_shared<NotingEngine>(notices)};
};

} // namespace UiTest
