#pragma once

#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "tests/app/QuickItemSearch.h"
#include "tests/support/PrivateHome.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace Bench {

// The program's own start-up without its window, offscreen in Qt Quick's software scene, in a home
// folder of its own; each engine it prepares gets the program's context properties and the folder
// of the two QML plug-ins.
class StartedProgram
{
public:
    // The program takes no benchmark options: it is started with the benchmark's name alone.
    explicit StartedProgram(char *name)
        : m_arguments{name}, m_application(m_argumentCount, m_arguments), m_program(m_application, {})
    {
        m_started = m_program.startWithoutWindow();
    }

    bool started() const { return m_started; }
    UserInterface::Program &program() { return m_program; }

    void prepare(QQmlEngine &engine)
    {
        engine.addImportPath(QStringLiteral(PELMORA_QML_IMPORT_DIR));
        m_program.applyContextProperties(engine.rootContext());
    }

private:
    // Set up before the application object exists.
    struct OffscreenScene
    {
        OffscreenScene()
        {
            qputenv("QT_QPA_PLATFORM",
                    qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
            qputenv("QT_QUICK_BACKEND",
                    qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("software")).toUtf8());
            qputenv("QT_LOGGING_RULES", "*.debug=false");
            QStandardPaths::setTestModeEnabled(true);
            usePrivateHome();
        }
    };

    OffscreenScene m_scene;
    int m_argumentCount = 1;
    char *m_arguments[1];
    UserInterface::ConsoleApplication m_application;
    UserInterface::Program m_program;
    bool m_started = false;
};

// Runs the event loop until the condition holds; false once timeoutMs have passed without it.
// It sleeps while no event is due (a 1 ms timer wakes it), so that the GUI thread's CPU time
// counts the work, not the waiting.
inline bool runUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QTimer wake;
    wake.start(1);
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace Bench
