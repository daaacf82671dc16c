#pragma once

#include <QString>

#include <chrono>
#include <memory>

class QQmlApplicationEngine;
class QQmlContext;

namespace UserInterface {

class ConsoleApplication;
class QuitSignalPipe;
class WorkerThreads;

// The program from its application object to its teardown. start runs the start-up steps up to the
// event loop, exec runs the loop, and the destructor takes everything down in order, so tests can
// start the whole program without running the loop.
class Program
{
public:
    struct Seams
    {
        int crossfadePollLimit = 10000;
        std::chrono::milliseconds buildBound{60000};
    };

    Program(int &argc, char **argv);
    Program(int &argc, char **argv, Seams seams);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // False when start-up could not complete; the program then ends with a non-zero code.
    bool start();
    int exec();

    ConsoleApplication &application() const { return *m_application; }
    WorkerThreads &threads() const { return *m_threads; }
    QQmlApplicationEngine *qmlEngine() const { return m_qmlEngine.get(); }

    // "[hh:mm:ss] " and the level for warnings and worse before every message.
    static QString messagePattern();
    // What the window frame reads: "guiApp" and the few values of "settings", "metrics" and "colors".
    static void setContextProperties(QQmlContext *context, ConsoleApplication *application);

private:
    void writeStartupLog() const;

    const Seams m_seams;
    std::unique_ptr<ConsoleApplication> m_application;
    QuitSignalPipe *m_quitSignals = nullptr;
    std::unique_ptr<WorkerThreads> m_threads;
    std::unique_ptr<QQmlApplicationEngine> m_qmlEngine;
};

} // namespace UserInterface
