#pragma once

#include "app/DependencyResolver.h"

#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <memory>

class QQmlApplicationEngine;
class QQmlComponent;
class QQmlContext;

namespace Orvenna::Core {
class Engine;
}

class EngineStatus;
class FileSystemMonitor;

namespace UserInterface {

class CombinedMeter;
class ConsoleApplication;
class ConsoleLimitMonitor;
class QuitSignalPipe;

// The program from its application object to its teardown. start runs the start-up steps up to the
// event loop, exec runs the loop, and the destructor takes everything down in order, so tests can
// start the whole program without running the loop.
class Program
{
public:
    using Seams = DependencyResolver::Seams;

    Program(int &argc, char **argv);
    Program(int &argc, char **argv, Seams seams);
    // Over an application object made elsewhere, which outlives the program (tests run the program
    // in their own process). What the program makes under the application goes with the program.
    Program(ConsoleApplication &application, Seams seams);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // False when start-up could not complete; the program then ends with a non-zero code.
    bool start();
    // The same start-up without the root window, for an engine made elsewhere (the QML tests),
    // which takes the program's context properties from applyContextProperties.
    bool startWithoutWindow();
    void applyContextProperties(QQmlContext *context);
    int exec();

    ConsoleApplication &application() const { return *m_application; }
    DependencyResolver &resolver() const { return *m_resolver; }
    QQmlApplicationEngine *qmlEngine() const { return m_qmlEngine.get(); }

    // "[hh:mm:ss] " and the level for warnings and worse before every message.
    static QString messagePattern();

private:
    enum class WindowLoad
    {
        Load,
        Skip
    };

    bool start(WindowLoad window);
    // The QML engine with the root view compiled: its files, imports and plug-ins, no object yet.
    void compileRootView();
    void writeStartupLog() const;
    // The solo channels' input meters joined; null when a solo channel lacks one.
    CombinedMeter *soloMeter() const;
    void onAboutToQuit();
    // The application's children made since the program began, in the order the application's
    // own end would delete them.
    void deleteWhatTheProgramMadeUnderTheApplication();

    const Seams m_seams;
    std::unique_ptr<ConsoleApplication> m_ownedApplication;
    ConsoleApplication *const m_application;
    const QObjectList m_applicationChildrenBefore;
    std::unique_ptr<QuitSignalPipe> m_quitSignals;
    std::unique_ptr<DependencyResolver> m_resolver;
    std::shared_ptr<Orvenna::Core::Engine> m_engine;
    std::unique_ptr<EngineStatus> m_engineStatus;
    ConsoleLimitMonitor *m_limitMonitor = nullptr;
    CombinedMeter *m_soloMeter = nullptr;
    std::unique_ptr<FileSystemMonitor> m_storage;
    std::unique_ptr<QQmlApplicationEngine> m_qmlEngine;
    // Holds the compiled root view in the engine's type cache until the window is made from it.
    std::unique_ptr<QQmlComponent> m_compiledRootView;
    QMetaObject::Connection m_aboutToQuit;
    QTimer m_pluginStart;
};

} // namespace UserInterface
