#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "app/services/ConsoleStatus.h"
#include "assembly/IConsole.h"
#include "assembly/ISession.h"
#include "database/SqlWorker.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/QuickItemSearch.h"
#include "tests/database/WorkerTestSupport.h"
#include "ui/channels/Channel.h"
#include "ui/channels/Console.h"
#include "ui/channels/Session.h"
#include "ui/io/Preferences.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <gmock/gmock.h>

namespace {

using AppTest::itemNamed;

QQuickWindow *visibleWindowTitled(const QString &title)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->title() == title && window->isVisible())
            return qobject_cast<QQuickWindow *>(window);
    return nullptr;
}

double storedDouble(const QString &file, const char *query)
{
    sqlite3 *handle = nullptr;
    double value = -1000;
    if (sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle, query, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_double(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return value;
}

// Drags an item by its centre to the top edge of another, in small moves as a hand does.
void dragToTopOf(QQuickWindow *window, QQuickItem *grip, QQuickItem *track)
{
    const QPoint start = grip->mapToScene(QPointF(grip->width() / 2, grip->height() / 2)).toPoint();
    const int top = int(track->mapToScene(QPointF(0, 0)).y()) - 10;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int y = start.y(); y > top; y -= 8)
        QTest::mouseMove(window, QPoint(start.x(), y), 5);
    QTest::mouseMove(window, QPoint(start.x(), top), 5);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(start.x(), top), 5);
}

// The program as a user runs it, on a real X display: the menu shortcut shows the software
// surface, its master fader moves the master channel, and the quit shortcut stores the move.
TEST(EndToEnd, TheToolWindowsMasterFaderSetsTheMasterAndQuitStoresIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a real X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
    DatabaseTest::TemporarySessionDirectory folder;
    QString autosave;
    {
        auto &application = *static_cast<UserInterface::ConsoleApplication *>(QCoreApplication::instance());
        UserInterface::Program program(application, {});
        ASSERT_TRUE(program.start());
        qSetMessagePattern(QString());
        autosave = Orvenna::Database::SqlWorker::autosaveFilePath();
        UserInterface::DependencyResolver &root = program.resolver();
        ASSERT_TRUE(root.consoleStatus()->inDeveloperMode()) << "start the test with --developer";
        OrvennaCore::ISession *session = root.coreConsole(&application)->session();
        ASSERT_TRUE(AppTest::settleUntil([&] { return !session->isSessionLoading(); }));

        auto *window = qobject_cast<QQuickWindow *>(program.qmlEngine()->rootObjects().first());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QQuickWindow *tools = nullptr;
        ASSERT_TRUE(
            AppTest::settleUntil([&] { return (tools = visibleWindowTitled("Worksurface controls")); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));

        auto *fader = itemNamed(tools->contentItem(), QStringLiteral("masterFader"));
        ASSERT_TRUE(fader);
        auto *grip = itemNamed(fader, QStringLiteral("handle"));
        ASSERT_TRUE(grip);
        dragToTopOf(tools, grip, fader);

        auto *uiSession = qobject_cast<UserInterface::Session *>(root.uiConsole(&application)->session());
        ASSERT_TRUE(uiSession);
        UserInterface::Channel *master = uiSession->preferences()->masterFaderChannel();
        ASSERT_TRUE(master);
        EXPECT_TRUE(AppTest::settleUntil([&] { return qFuzzyCompare(master->faderGain(), 10.0f); }))
            << master->faderGain();

        QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
        EXPECT_EQ(program.exec(), 0);
    }
    EXPECT_DOUBLE_EQ(storedDouble(autosave, "SELECT gain FROM Channel WHERE type = 3 AND snapshotId = "
                                            "(SELECT id FROM Snapshot WHERE number = 1)"),
                     10.0);
    EXPECT_DOUBLE_EQ(storedDouble(autosave, "SELECT crashRecovery FROM Session"), 0.0);
}

} // namespace
