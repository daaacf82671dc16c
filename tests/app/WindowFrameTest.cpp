/*
 * Starts the whole program twice in the test process, both times on a temporary session folder,
 * and checks what start-up shows and what a quit leaves on disk. The first test inspects the main
 * window, triggers its Quit item and compares the QML context properties with the objects that the
 * resolver hands out. The second quits in the middle of a snapshot recall and then reads the
 * autosave database directly through SQLite. Both use the application object that already exists
 * in the process, which must therefore be a ConsoleApplication, and call start() before touching
 * the engine, the resolver or exec().
 */
#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "app/services/ConsoleStatus.h"
#include "app/services/GpioController.h"
#include "app/services/RealTimeClock.h"
#include "assembly/macros/MacroManager.h"
#include "database/worker/SqlWorker.h"
#include "pluginhost/UiSharedViewState.h"
#include "recall/snapshots/SnapshotManager.h"
#include "tests/app/QuickItemSearch.h"
#include "tests/database/WorkerTestSupport.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/BankManager.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/presets/OrderedPresetGroupModel.h"
#include "ui/channels/presets/PresetManager.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/session/SessionManager.h"
#include "ui/io/GangManager.h"
#include "ui/io/automixer/AutomixerModel.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/routing/RoutingManager.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/settings/Preferences.h"
#include "ui/io/sockets/SocketStore.h"
#include "ui/io/theme/ConsoleColors.h"
#include "ui/io/theme/ConsoleMetrics.h"
#include "ui/io/wrexa/WrexaController.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <sqlite3.h>

#include <gmock/gmock.h>

namespace {

using AppTest::menuItem;

// The program's start-up in this process, up to the event loop, in a session folder of its own.
TEST(WindowFrame, ShowsTheTitledWindowWhoseQuitEndsTheProgram)
{
    // Qt Quick picks its renderer when the first window is set up, so this has to come before the
    // program exists. The software renderer needs no OpenGL.
    qputenv("QT_QUICK_BACKEND", "software");
    // Declared before the program so that it is destroyed after it; the folder has to outlast
    // whatever the program still writes while it shuts down.
    DatabaseTest::TemporarySessionDirectory folder;
    UserInterface::Program program(
        *static_cast<UserInterface::ConsoleApplication *>(QCoreApplication::instance()), {});
    ASSERT_TRUE(program.start());
    QQmlApplicationEngine &engine = *program.qmlEngine();
    // The rest of the tests read their log lines without the program's pattern.
    qSetMessagePattern(QString());
    // An assertion rather than an expectation, because first() below needs a non-empty list.
    ASSERT_EQ(engine.rootObjects().size(), 1);

    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Tervane Pelmora Editor");
    UserInterface::DependencyResolver &root = program.resolver();
    QObject *const application = &program.application();
    const Orvenna::UI::DesktopSettings &settings = *root.desktopSettings(application);
    // The window is wider than the configured screen by the stripWidth metric, while the height
    // below has no such addition.
    EXPECT_EQ(window->width(),
              settings.screenWidth() + ConsoleMetrics::instance()->property("stripWidth").toInt());
    EXPECT_EQ(window->height(), settings.screenHeight());
    EXPECT_EQ(window->color(), ConsoleColors::instance()->property("background").value<QColor>());

    QObject *quit = menuItem(window, "Quit");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->property("shortcut").toString(), "Ctrl+Q");
    // The event loop is not running yet, so the signal must be emitted synchronously by the
    // trigger for the count to be 1 on the next lines.
    QSignalSpy quitting(&engine, &QQmlEngine::quit);
    QMetaObject::invokeMethod(quit, "trigger");
    EXPECT_EQ(quitting.count(), 1);

    // The context properties of the services the program has, each the object its getter holds.
    QQmlContext *context = engine.rootContext();
    UserInterface::Console *const uiModel = root.uiConsole(application);
    const auto *session = qobject_cast<UserInterface::Session *>(uiModel->session());
    ASSERT_TRUE(session);
    const std::pair<const char *, QObject *> properties[] = {
        {"settings", root.desktopSettings(application)},
        {"colors", ConsoleColors::instance()},
        {"metrics", ConsoleMetrics::instance()},
        {"uiModel", uiModel},
        {"sessionManager", root.sessionManager(application)},
        {"bankManager", root.bankManager(application)},
        {"preferences", session->preferences()},
        {"automixer", session->automixer()},
        {"consoleStatus", root.consoleStatus()},
        {"snapshotManager", root.snapshotManager(&program.application())},
        {"gpio", root.uiGpioController(&program.application())},
        {"guiApp", &program.application()},
        {"clock", program.application().clock()},
        {"macroManagerHelper", OrvennaCore::MacroManager::instance()},
        {"presetGroupsModel", root.orderedPresetGroupModel(application)},
        {"presetManager", root.uiPresetManager(application)},
        {"gangManager", root.uiGangManager(application)},
        {"UIViewState", root.uiSharedViewState(application)},
        {"socketStorage", root.socketStore(application)},
        {"soloChannel", session->activeSoloChannel()},
        {"ioModel", root.ioModel(application)},
        {"wrexaController", root.uiWrexaController(application)},
        {"routingManager", root.routingManager(application)}};
    // A name that is not set yields an invalid variant and so a null pointer, which fails against
    // a real object; the streamed name tells which entry it was.
    for (const auto &[name, object] : properties)
        EXPECT_EQ(context->contextProperty(QString::fromLatin1(name)).value<QObject *>(), object) << name;
    // These have to be non-null, whatever the object. The solo channel is in both lists because
    // the comparison above would also pass with null on both sides.
    for (const char *name : {"screenShotter", "engineStatus", "storageModel", "phrase", "rtaSpectrumModel",
                             "cartesianLogarithmicProjection", "soloChannel", "soloMeter", "soloController",
                             "consoleLimitMonitor"})
        EXPECT_TRUE(context->contextProperty(QString::fromLatin1(name)).value<QObject *>()) << name;
    // The session of the start-up load is in the console.
    EXPECT_EQ(root.snapshotManager(&program.application())->snapshotCount(), 1);
    // Through the quit path, which lets the first session's load end before the threads stop.
    QTimer::singleShot(0, &program.application(), &QCoreApplication::quit);
    // The zero timer fires once exec() runs the loop; a quit() called directly before exec() would
    // have no effect.
    EXPECT_EQ(program.exec(), 0);
}

TEST(ProgramInProcess, AQuitDuringARecallLetsItEndThenMarksTheSessionEnded)
{
    qputenv("QT_QUICK_BACKEND", "software");
    DatabaseTest::TemporarySessionDirectory folder;
    // Kept outside the inner block because the path is needed after the program is gone.
    QString autosave;
    {
        // The block ends the program's life before the database is opened, so the check reads the
        // state left after destruction, while the folder still exists.
        UserInterface::Program program(
            *static_cast<UserInterface::ConsoleApplication *>(QCoreApplication::instance()), {});
        ASSERT_TRUE(program.start());
        qSetMessagePattern(QString());
        OrvennaCore::SnapshotManager *manager = program.resolver().snapshotManager(&program.application());
        autosave = Orvenna::Database::SqlWorker::autosaveFilePath();
        // Recall and quit are requested in one callback, so the loop handles no other event
        // between them and the quit arrives while the load may still be running.
        QTimer::singleShot(0, [manager] {
            manager->loadSnapshot(1);
            QCoreApplication::quit();
        });
        EXPECT_EQ(program.exec(), 0);
        // Shows that exec() did not return with the recall still in progress.
        EXPECT_FALSE(manager->loading());
    }
    sqlite3 *handle = nullptr;
    // Read-only mode neither creates nor changes the file, so a missing autosave fails here
    // instead of turning into an empty database.
    ASSERT_EQ(sqlite3_open_v2(autosave.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT crashRecovery FROM Session", -1, &statement, nullptr);
    // Also covers a failed prepare: the statement is then null, and stepping it returns an error
    // code, not SQLITE_ROW.
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    sqlite3_finalize(statement);
    sqlite3_close(handle);
}

} // namespace
