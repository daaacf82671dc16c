#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "database/worker/SqlWorker.h"
#include "recall/snapshots/SnapshotManager.h"
#include "tests/app/QuickItemSearch.h"
#include "tests/database/WorkerTestSupport.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/theme/ConsoleMetrics.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

const char *const geometryKeys[] = {"x", "y", "width", "height", "showControlStrip", "autoScroll"};

using AppTest::menuItem;

void clearStore()
{
    QSettings settings(QStringLiteral("Tervane"), QStringLiteral("Pelmora"));
    for (const char *key : geometryKeys)
        settings.remove(QString::fromLatin1(key));
    settings.sync();
}

// The program with its root window, in a session folder of its own.
class RootWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("QT_QUICK_BACKEND", "software");
        clearStore();
    }
    void TearDown() override
    {
        m_program.reset();
        clearStore();
    }

    QQuickWindow *start()
    {
        m_program.reset();
        m_program = std::make_unique<UserInterface::Program>(
            *static_cast<UserInterface::ConsoleApplication *>(QCoreApplication::instance()),
            UserInterface::Program::Seams());
        if (!m_program->start())
            return nullptr;
        qSetMessagePattern(QString());
        const QList<QObject *> roots = m_program->qmlEngine()->rootObjects();
        return roots.size() == 1 ? qobject_cast<QQuickWindow *>(roots.first()) : nullptr;
    }

    // Ends the program; its engine writes the window's settings as it goes.
    void stop() { m_program.reset(); }

    QSize defaultSize() const
    {
        const Orvenna::UI::DesktopSettings &settings =
            *m_program->resolver().desktopSettings(&m_program->application());
        return {settings.screenWidth() + ConsoleMetrics::instance()->property("stripWidth").toInt(),
                settings.screenHeight()};
    }

    DatabaseTest::TemporarySessionDirectory m_folder;
    std::unique_ptr<UserInterface::Program> m_program;
};

// The state changed just before the quit, as a user resizes the window and quits at once.
TEST_F(RootWindowTest, TheNextStartRestoresTheGeometryTheStripAndAutoScroll)
{
    QQuickWindow *window = start();
    ASSERT_TRUE(window);
    QObject *quit = menuItem(window, QStringLiteral("Quit"));
    ASSERT_TRUE(quit);
    const QRect geometry(QPoint(30, 20), defaultSize() - QSize(60, 40));
    window->setProperty("showControlStrip", false);
    window->setProperty("autoScroll", false);
    window->setGeometry(geometry);
    // The platform reports the new geometry through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == geometry; }));
    QTimer::singleShot(0, quit, [quit] { QMetaObject::invokeMethod(quit, "trigger"); });
    EXPECT_EQ(m_program->exec(), 0);
    stop();

    window = start();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->property("showControlStrip").toBool());
    EXPECT_FALSE(window->property("autoScroll").toBool());
    EXPECT_EQ(window->geometry(), geometry);
}

TEST_F(RootWindowTest, TheFirstStartShowsTheStripAutoScrollsAndHasTheDefaultSize)
{
    QQuickWindow *window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->property("showControlStrip").toBool());
    EXPECT_TRUE(window->property("autoScroll").toBool());
    EXPECT_EQ(window->size(), defaultSize());
    // Through the quit path, which lets the first session's load end before the threads stop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    EXPECT_EQ(m_program->exec(), 0);
}

// Tests run programs one after another over one application: each takes what it made under the
// application with it, as the program's own application would.
TEST_F(RootWindowTest, AProgramLeavesNothingUnderAnApplicationMadeElsewhere)
{
    const QObjectList before = QCoreApplication::instance()->children();
    ASSERT_TRUE(start());
    EXPECT_GT(QCoreApplication::instance()->children().size(), before.size());
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    EXPECT_EQ(m_program->exec(), 0);
    stop();
    EXPECT_EQ(QCoreApplication::instance()->children(), before);
}

// The crash-recovery flag of the autosave session's record, -1 when it cannot be read.
int crashRecoveryFlag(const QString &autosave)
{
    sqlite3 *handle = nullptr;
    int flag = -1;
    if (sqlite3_open_v2(autosave.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(handle, "SELECT crashRecovery FROM Session", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW)
            flag = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return flag;
}

// Calls back when the first Qt Quick window shows, wherever in start-up it comes. Only the show is
// looked at: a window that an earlier run leaves behind still gets events while it is destroyed.
class FirstWindowEvent : public QObject
{
public:
    explicit FirstWindowEvent(std::function<void(QQuickWindow *)> made) : m_made(std::move(made))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return QObject::eventFilter(watched, event);
        auto *const window = qobject_cast<QQuickWindow *>(watched);
        if (window && !m_seen) {
            m_seen = true;
            m_made(window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const std::function<void(QQuickWindow *)> m_made;
    bool m_seen = false;
};

// The window's view is compiled while the engine side starts and made once the models exist: it
// shows the loaded session, and a quit asked for while it is made ends the program after the load.
class WindowAtStartTest : public RootWindowTest
{
protected:
    OrvennaCore::ISession &session() const
    {
        return *m_program->resolver().coreConsole(&m_program->application())->session();
    }

    // A first run leaves an autosave whose first snapshot has the name.
    void leaveAutosaveWithSnapshotNamed(const QString &name)
    {
        ASSERT_TRUE(start());
        m_program->resolver().snapshotManager(&m_program->application())->renameSnapshot(1, name);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        ASSERT_EQ(m_program->exec(), 0);
        stop();
    }
};

TEST_F(WindowAtStartTest, TheWindowShowsTheLoadedSession)
{
    leaveAutosaveWithSnapshotNamed(QStringLiteral("Loaded name"));

    QQuickWindow *const window = start();
    ASSERT_TRUE(window);
    EXPECT_FALSE(session().isSessionLoading());
    EXPECT_TRUE(menuItem(window, QStringLiteral("1: Loaded name")));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    EXPECT_EQ(m_program->exec(), 0);
}

TEST_F(WindowAtStartTest, AQuitAskedForWhileTheWindowIsMadeEndsTheProgramAfterTheLoad)
{
    leaveAutosaveWithSnapshotNamed(QStringLiteral("Kept name"));
    const QString autosave = Orvenna::Database::SqlWorker::autosaveFilePath();

    FirstWindowEvent made([](QQuickWindow *) { std::raise(SIGTERM); });
    QQuickWindow *const window = start();
    ASSERT_TRUE(window);
    EXPECT_FALSE(session().isSessionLoading());
    EXPECT_TRUE(menuItem(window, QStringLiteral("1: Kept name")));
    // The quit waited for the event loop: it runs the quit path once, over the loaded session.
    EXPECT_EQ(m_program->exec(), 0);
    stop();
    EXPECT_EQ(crashRecoveryFlag(autosave), 0);
}

// Closing the window and the menu's Quit both end the program through its quit path, which marks
// the autosave session as ended cleanly.
class QuitPathTest : public RootWindowTest, public testing::WithParamInterface<bool>
{
};

TEST_P(QuitPathTest, EndsTheProgramAndClearsCrashRecovery)
{
    const bool closeWindow = GetParam();
    QQuickWindow *window = start();
    ASSERT_TRUE(window);
    QObject *quit = menuItem(window, QStringLiteral("Quit"));
    ASSERT_TRUE(quit);
    const QString autosave = Orvenna::Database::SqlWorker::autosaveFilePath();
    QTimer::singleShot(0, window, [window, quit, closeWindow] {
        if (closeWindow)
            window->close();
        else
            QMetaObject::invokeMethod(quit, "trigger");
    });
    EXPECT_EQ(m_program->exec(), 0);
    stop();
    EXPECT_EQ(crashRecoveryFlag(autosave), 0);
}

INSTANTIATE_TEST_SUITE_P(RootWindow, QuitPathTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "ClosingTheWindow" : "SessionQuit");
                         });

} // namespace
