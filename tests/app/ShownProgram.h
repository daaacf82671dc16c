#pragma once

// The program as a user starts it, in the temporary folders of the test: its start-up session
// loaded, its window shown with the channel view in it, and the ways a user ends it.

#include "app/ConsoleApplication.h"
#include "app/DependencyResolver.h"
#include "app/Program.h"
#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "database/worker/SqlWorker.h"
#include "tests/app/ConsoleScrolling.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/QuickItemSearch.h"
#include "tests/database/WorkerTestSupport.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <memory>

namespace AppTest {

// The cases that need a real X display skip themselves elsewhere with this reason.
inline bool onRealDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
inline constexpr const char *realDisplayNeeded =
    "needs a real X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)";

// Escape in a window that the press may close and delete at once (a menu's pop-up, a file
// dialog): the release reaches it only while it is there, as it does from the display.
inline void pressEscapeIn(QWindow *window)
{
    const QPointer<QWindow> target(window);
    QTest::keyPress(target, Qt::Key_Escape);
    if (target)
        QTest::keyRelease(target, Qt::Key_Escape);
}

class ShownProgram : public testing::Test
{
protected:
    static UserInterface::ConsoleApplication &application()
    {
        return *static_cast<UserInterface::ConsoleApplication *>(QCoreApplication::instance());
    }
    UserInterface::DependencyResolver &root() const { return m_program->resolver(); }
    OrvennaCore::ISession &session() const { return *root().coreConsole(&application())->session(); }

    // Starts the program and waits until its window shows the channel view of the loaded session;
    // a fatal failure otherwise (call it inside ASSERT_NO_FATAL_FAILURE).
    void startProgram()
    {
        m_program = std::make_unique<UserInterface::Program>(application(), UserInterface::Program::Seams{});
        ASSERT_TRUE(m_program->start());
        qSetMessagePattern(QString());
        // Named once the program has named itself.
        m_autosave = Orvenna::Database::SqlWorker::autosaveFilePath();
        ASSERT_TRUE(settleUntil([&] { return !session().isSessionLoading(); }));
        m_window = qobject_cast<QQuickWindow *>(m_program->qmlEngine()->rootObjects().first());
        ASSERT_TRUE(m_window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_console = consoleWindow(m_window->contentItem());
        ASSERT_TRUE(m_console);
        m_stack = itemNamed(m_console, QStringLiteral("viewStack"));
        ASSERT_TRUE(m_stack);
        ASSERT_TRUE(settleUntil([&] { return m_stack->property("channelViewLoaded").toBool(); }));
    }

    // Runs the event loop until the program quits, then takes the program down; its exit code.
    int runUntilQuit()
    {
        const int code = m_program->exec();
        m_program.reset();
        return code;
    }

    // Session > Quit by its shortcut, typed into the window once it takes the keyboard; the exit code.
    int quitByShortcut()
    {
        m_window->requestActivate();
        if (!settleUntil([&] { return m_window->isActive(); }))
            ADD_FAILURE() << "the window does not take the keyboard";
        QQuickWindow *window = m_window;
        QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
        return runUntilQuit();
    }

    DatabaseTest::TemporarySessionDirectory m_folder;
    std::unique_ptr<UserInterface::Program> m_program;
    QString m_autosave;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_console = nullptr;
    QQuickItem *m_stack = nullptr;
};

// The program started before each case on a real X display; elsewhere the case skips itself.
class ShownProgramOnDisplay : public ShownProgram
{
protected:
    void SetUp() override
    {
        if (!onRealDisplay())
            GTEST_SKIP() << realDisplayNeeded;
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }
};

} // namespace AppTest
