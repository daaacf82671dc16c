#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "assembly/IConsole.h"
#include "assembly/ISession.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/QuickItemSearch.h"
#include "tests/database/WorkerTestSupport.h"
#include "ui/io/DesktopSettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <functional>

#include <gmock/gmock.h>

namespace {

using AppTest::itemNamed;

QQuickItem *consoleWindow(QQuickItem *root)
{
    if (QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String("Window_QMLTYPE")))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = consoleWindow(child))
            return found;
    return nullptr;
}

// How many colours an image holds, up to two: one colour means nothing was drawn.
bool holdsSeveralColours(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

struct Stop
{
    const char *name;
    std::function<void()> bringUp;
};

// The program as a user sees it on a real X display, one picture of the whole screen per main view:
// each picture is saved under PELMORA_SCREENSHOT_DIR and must show more than one colour.
TEST(ScreenshotTour, EveryMainViewDrawsOnTheScreen)
{
    const QString folder = qEnvironmentVariable("PELMORA_SCREENSHOT_DIR");
    if (QGuiApplication::platformName() != QLatin1String("xcb") || folder.isEmpty())
        GTEST_SKIP() << "needs a real X display and PELMORA_SCREENSHOT_DIR (scripts/screenshots)";
    ASSERT_TRUE(QDir().mkpath(folder));
    DatabaseTest::TemporarySessionDirectory home;
    auto &application = *static_cast<UserInterface::ConsoleApplication *>(QCoreApplication::instance());
    UserInterface::Program program(application, {});
    ASSERT_TRUE(program.start());
    qSetMessagePattern(QString());
    UserInterface::DependencyResolver &root = program.resolver();
    OrvennaCore::ISession *session = root.coreConsole(&application)->session();
    ASSERT_TRUE(AppTest::settleUntil([&] { return !session->isSessionLoading(); }));
    auto *window = qobject_cast<QQuickWindow *>(program.qmlEngine()->rootObjects().first());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem *console = consoleWindow(window->contentItem());
    ASSERT_TRUE(console);
    QQuickItem *stack = itemNamed(console, QStringLiteral("viewStack"));
    ASSERT_TRUE(stack);

    const auto call = [](QObject *target, const char *function, QVariantList arguments = {}) {
        QVariant result;
        switch (arguments.size()) {
        case 0:
            QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result));
            break;
        default:
            QMetaObject::invokeMethod(
                target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arguments.value(0)),
                Q_ARG(QVariant, arguments.value(1)), Q_ARG(QVariant, arguments.value(2)),
                Q_ARG(QVariant, arguments.value(3)));
        }
        return result;
    };
    const auto openOnStack = [&](const char *file, const char *name) {
        call(stack, "popAll");
        QTest::qWait(100);
        call(stack, "openView", {QString::fromLatin1(file), QString::fromLatin1(name), QVariantMap(), false});
    };
    const Stop stops[] = {
        {"start", [] {}},
        {"main-menu", [&] { call(console, "openMainMenu"); }},
        {"system-menu", [&] { openOnStack("SystemMenu.qml", "System Menu"); }},
        {"developer-menu", [&] { openOnStack("DeveloperMenu.qml", "Developer Menu"); }},
        {"diagnostics", [&] { openOnStack("DiagnosticsMenu.qml", "Diagnostics"); }},
        {"text-dialog", [&] { openOnStack("TextInputDialog.qml", "Text Input"); }},
        {"file-browser", [&] { openOnStack("FileBrowser.qml", "File Browser"); }},
        {"lock-screen",
         [&] {
             call(stack, "popAll");
             call(console, "lockConsole");
         }},
        {"tool-window",
         [&] {
             call(console, "lockConsole");
             window->requestActivate();
             QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
             // Without a window manager the tool window would cover the main one.
             for (QWindow *tools : QGuiApplication::topLevelWindows())
                 if (tools->title() == QLatin1String("Worksurface controls"))
                     tools->setPosition(0, window->y() + window->frameGeometry().height() + 20);
         }},
        {"qesk-mode",
         [&] {
             QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
             root.desktopSettings(&application)->setConsoleType(Orvenna::UI::IConsoleSettings::TervaneQesk);
         }},
    };
    QScreen *screen = QGuiApplication::primaryScreen();
    for (const Stop &stop : stops) {
        stop.bringUp();
        // Time for opening animations, then one more frame.
        QTest::qWait(1200);
        const QImage picture = screen->grabWindow(0).toImage();
        const QString file = QDir(folder).filePath(QString::fromLatin1(stop.name) + QLatin1String(".png"));
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        EXPECT_TRUE(holdsSeveralColours(picture)) << stop.name;
    }
}

} // namespace
