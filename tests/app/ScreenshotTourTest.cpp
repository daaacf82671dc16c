#include "tests/app/ShownProgram.h"
#include "tests/app/SweepSupport.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/theme/ConsoleMetrics.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <functional>

#include <gmock/gmock.h>

namespace {

using AppTest::itemNamed;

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

// Runs a QML expression in the console window's own context (that of its ids), as its files run theirs.
QVariant evaluate(QQuickItem *console, const QString &expression)
{
    QQmlExpression run(qmlContext(itemNamed(console, QStringLiteral("viewStack"))), console, expression);
    const QVariant result = run.evaluate();
    if (run.hasError())
        ADD_FAILURE() << run.error().toString().toStdString();
    return result;
}

// A stop of the tour: a picture of the whole screen, or of the console screens in the window.
struct Stop
{
    const char *name;
    std::function<void()> bringUp;
    // The view on top of the stack once it is up; none for the shell's own stops.
    const char *viewName = nullptr;
};

// The program as a user sees it on a real X display, in the default window (one console screen and the
// control strip) and in the largest window the console model allows: the shell's stops as pictures
// of the whole screen, each main view as a picture of the window after the scroll its opening causes.
// Pictures are saved under PELMORA_SCREENSHOT_DIR, those of the large window with "-maximised", and
// must show more than one colour.
class ScreenshotTour : public AppTest::ShownProgram
{
};

TEST_F(ScreenshotTour, EveryMainViewDrawsOnTheScreen)
{
    const QString folder = qEnvironmentVariable("PELMORA_SCREENSHOT_DIR");
    if (!AppTest::onRealDisplay() || folder.isEmpty())
        GTEST_SKIP() << "needs a real X display and PELMORA_SCREENSHOT_DIR (scripts/screenshots)";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_NO_FATAL_FAILURE(startProgram());
    QQuickWindow *window = m_window;
    QQuickItem *console = m_console;
    Orvenna::UI::DesktopSettings &settings = *root().desktopSettings(&application());
    const int stripWidth = ConsoleMetrics::instance()->property("stripWidth").toInt();
    // The default window, one screen and the control strip, and the largest the console model allows.
    const auto defaultSize = [&] {
        window->resize(settings.screenWidth() + stripWidth, settings.screenHeight());
    };
    const auto maximised = [&] { window->resize(window->maximumSize()); };

    const auto run = [console](const char *expression) {
        evaluate(console, QString::fromLatin1(expression));
    };
    const auto topViewName = [console] { return evaluate(console, "viewStack.topViewName()").toString(); };
    const auto openOnStack = [&](const char *opening) {
        run("viewStack.popAll()");
        QTest::qWait(100);
        run(opening);
    };
    // Views of a channel open for input 1, as a click on one of its blocks opens them.
    const auto openForInputOne = [&](const char *opening) {
        openOnStack("uiModel.selectChannel(uiModel.session.channels.firstInputChannel())");
        run(opening);
    };
    // Views the channel setup opens from its top bar or its blocks.
    const auto openFromChannelSetup = [&](const std::function<void(QQuickItem *)> &opening) {
        openForInputOne("window.openChannelSetupView()");
        ASSERT_TRUE(AppTest::settleUntil([&] { return topViewName() == QLatin1String("Channel Setup"); }));
        opening(evaluate(console, "viewStack.topView()").value<QQuickItem *>());
    };
    // As its top bar does when the action's button is clicked.
    const auto triggerAction = [&](const char *text) {
        openFromChannelSetup([&](QQuickItem *) {
            const QVariant index =
                evaluate(console, QStringLiteral("(function() {"
                                                 "    const actions = viewStack.topBarItem.topBarActions;"
                                                 "    for (let i = 0; i < actions.length; ++i) {"
                                                 "        if (actions[i].text === \"%1\") {"
                                                 "            actions[i].trigger();"
                                                 "            return i;"
                                                 "        }"
                                                 "    }"
                                                 "    return -1;"
                                                 "})()")
                                      .arg(QLatin1String(text)));
            EXPECT_GE(index.toInt(), 0) << "no top-bar action " << text;
        });
    };
    const auto topView = [console] { return evaluate(console, "viewStack.topView()").value<QQuickItem *>(); };
    const auto clickOn = [window, console](QQuickItem *item) {
        AppTest::scrollIntoSight(window, console, item);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    };
    // The port of card slot 1 and whether it holds a connected card with its devices.
    const char *slotOnePort = "wrexaController.data(wrexaController.index(0, 0), 257)";
    const auto slotOneConnected = [&] {
        return evaluate(console,
                        QStringLiteral(
                            "(function(port) { return port.isConnected && port.devices.count > 0 })(%1)")
                            .arg(QLatin1String(slotOnePort)))
            .toBool();
    };
    const Stop stops[] = {
        {"start", [] {}},
        {"main-menu", [&] { run("window.openMainMenu()"); }},
        {"system-menu", [&] { openOnStack("viewStack.openView(\"SystemMenu.qml\", \"System\", {})"); }},
        {"developer-menu", [&] { openOnStack("window.openDeveloperMenu()"); }},
        {"diagnostics",
         [&] { openOnStack("viewStack.openView(\"DiagnosticsMenu.qml\", \"Diagnostics\", {})"); }},
        {"text-dialog",
         [&] { openOnStack("viewStack.openView(\"TextInputDialog.qml\", \"Text Input\", {}, false)"); }},
        {"file-browser",
         [&] { openOnStack("viewStack.openView(\"FileBrowser.qml\", \"File Browser\", {}, false)"); }},
        {"channel-setup", [&] { openForInputOne("window.openChannelSetupView()"); }, "Channel Setup"},
        {"overview", [&] { openOnStack("window.toggleOverview()"); }, "Overview"},
        {"equaliser", [&] { openForInputOne("window.openEqView()"); }, "Equaliser"},
        // Input 1's compressor, single-band and then in three bands, with their meters.
        {"dynamics",
         [&] {
             run("uiModel.session.channels.firstInputChannel().multiDynamics.mode = "
                 "MultiDynamics.SingleBandCompressor");
             openForInputOne("window.openMultiDynamicsView()");
         },
         "Dynamics 1"},
        {"multiband",
         [&] {
             run("uiModel.session.channels.firstInputChannel().multiDynamics.mode = "
                 "MultiDynamics.MultiBandCompressor");
             openForInputOne("window.openMultiDynamicsView()");
         },
         "Dynamics 1"},
        {"fx-rack", [&] { openOnStack("window.openFXView()"); }, "FX Rack"},
        // The reverbs to pick from for an empty slot, as its tile and the "Reverb..." choice open them.
        {"reverb-picker",
         [&] {
             openOnStack("window.openFXView()");
             ASSERT_TRUE(AppTest::settleUntil([&] { return topViewName() == QLatin1String("FX Rack"); }));
             QQuickItem *emptySlot = nullptr;
             ASSERT_TRUE(AppTest::settleUntil([&] {
                 return (emptySlot = SweepTest::itemOfType(topView(), "FXEmptyDelegate_QMLTYPE")) != nullptr;
             }));
             clickOn(emptySlot);
             ASSERT_TRUE(
                 AppTest::settleUntil([&] { return topViewName() == QLatin1String("FXTypePicker"); }));
             QQuickItem *reverb = nullptr;
             ASSERT_TRUE(AppTest::settleUntil([&] {
                 return (reverb = SweepTest::textItem(topView(), QStringLiteral("Reverb..."))) != nullptr;
             }));
             clickOn(reverb);
         },
         "FXTypePicker"},
        {"session", [&] { openOnStack("window.openSessionMenu()"); }, "Session"},
        {"presets", [&] { triggerAction("Presets"); }, "Presets"},
        {"copy", [&] { triggerAction("Copy Channel"); }, "Copy Channel"},
        {"safes", [&] { triggerAction("Safes"); }, "Channel Safe Setup"},
        {"io-editor", [&] { openOnStack("window.openIOSetupMenu()"); }, "I/O Editor"},
        {"routing-input-selection",
         [&] {
             openFromChannelSetup([](QQuickItem *setup) {
                 QQuickItem *source = itemNamed(setup, QStringLiteral("inputSourceBlock"));
                 ASSERT_TRUE(source);
                 QMetaObject::invokeMethod(source, "clicked", Q_ARG(QVariant, QVariant()));
             });
         },
         "Input Selection"},
        // The routing view of a source on a card port whose card was taken out: its warning panel.
        {"routing-disconnected",
         [&] {
             run("wrexaController.connectWrexaCard(0, Port.Madi)");
             ASSERT_TRUE(QTest::qWaitFor(slotOneConnected, 20000))
                 << "the MADI card in slot 1 does not connect";
             run("wrexaController.disconnectWrexaCard(0)");
             ASSERT_TRUE(QTest::qWaitFor([&] { return !slotOneConnected(); }, 20000));
             openFromChannelSetup([&](QQuickItem *setup) {
                 QQuickItem *source = itemNamed(setup, QStringLiteral("inputSourceBlock"));
                 ASSERT_TRUE(source);
                 clickOn(source);
             });
             ASSERT_TRUE(
                 AppTest::settleUntil([&] { return topViewName() == QLatin1String("Input Selection"); }));
             const QString portName =
                 evaluate(console, QString::fromLatin1(slotOnePort) + QStringLiteral(".name")).toString();
             QQuickItem *port = itemNamed(topView(), QStringLiteral("port_") + portName);
             QQuickItem *title = port ? itemNamed(port, QStringLiteral("portTitle")) : nullptr;
             ASSERT_TRUE(title) << "no port " << portName.toStdString() << " in the port list";
             clickOn(title);
         },
         "Input Selection"},
        {"preferences", [&] { openOnStack("viewStack.openView(\"PreferencesMenu.qml\", \"Preferences\")"); },
         "Preferences"},
        {"amm", [&] { openOnStack("window.openAutoMixerView()"); }, "AMM"},
        {"wrexa-slots", [&] { openOnStack("viewStack.openView(\"WrexaMenu.qml\", \"Wrexa Slots\", {})"); },
         "Wrexa Slots"},
        {"graphic-eq", [&] { openOnStack("window.openGEQView()"); }, "Graphic EQs"},
        {"matrix", [&] { openOnStack("window.openMatrixView()"); }, "Matrix"},
        {"macros", [&] { openOnStack("window.openMacroView()"); }, "Macros"},
        {"lock-screen", [&] { openOnStack("window.lockConsole()"); }},
        {"tool-window",
         [&] {
             run("window.lockConsole()");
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
             settings.setConsoleType(Orvenna::UI::IConsoleSettings::TervaneQesk);
         }},
        {"qesk-overview", [&] { openOnStack("window.toggleOverview()"); }, "Overview"},
        {"qesk-channel-setup", [&] { openForInputOne("window.openChannelSetupView()"); }, "Channel Setup"},
        {"qesk-main-menu", [&] { openOnStack("window.openMainMenu()"); }, "Main Menu"},
    };
    QScreen *screen = QGuiApplication::primaryScreen();
    // Each view as the user sees it in the window after the scroll its opening causes; the shell's
    // stops as the whole screen.
    const auto tour = [&](const QString &suffix, const std::function<void()> &size) {
        settings.setConsoleType(Orvenna::UI::IConsoleSettings::TervaneZorlo);
        run("viewStack.popAll()");
        size();
        for (const Stop &stop : stops) {
            stop.bringUp();
            if (QLatin1String(stop.name) == QLatin1String("qesk-mode"))
                size();
            if (stop.viewName) {
                EXPECT_TRUE(AppTest::settleUntil([&] {
                    return topViewName() == QLatin1String(stop.viewName);
                })) << stop.name
                    << ": " << topViewName().toStdString() << " on top";
            }
            // Time for opening animations, then one more frame.
            QTest::qWait(1200);
            const QRect area =
                stop.viewName ? QRect(window->position(), window->size()) : QRect(0, 0, -1, -1);
            const QImage picture =
                screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
            const QString file =
                QDir(folder).filePath(QString::fromLatin1(stop.name) + suffix + QLatin1String(".png"));
            EXPECT_TRUE(picture.save(file)) << file.toStdString();
            EXPECT_TRUE(holdsSeveralColours(picture)) << stop.name;
        }
    };
    tour(QString(), defaultSize);
    tour(QStringLiteral("-maximised"), maximised);
}

} // namespace
