// The main menu: in the console window of the started program, a click on the top bar's menu button
// until the first frame that shows "Main Menu" active; beside MainMenu created visible in that
// window, until its first frame.
#include "bench/BenchSmoke.h"
#include "bench/ShownViewLeaks.h"

#include "bench/StartedProgram.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <functional>
#include <memory>

namespace {

constexpr int roundTimeoutMs = 5000;

// The console window filling a window of its own, as the root window shows it.
const QByteArray consoleWindow = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    property alias consoleWindow: consoleLoader.item
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight
    visible: true
    Loader {
        id: consoleLoader
        anchors.fill: parent
        source: "qrc:/Window.qml"
    }
}
)";

// The started program's engine with the console window in a window of its own.
struct StartedRoot
{
    explicit StartedRoot(char *name) : program(name)
    {
        if (!program.started())
            return;
        program.prepare(engine);
        QQmlComponent component(&engine);
        component.setData(consoleWindow, QUrl(QStringLiteral("qrc:/bench.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!window) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        console = window->property("consoleWindow").value<QQuickItem *>();
        if (console) {
            viewStack = findStack(console);
            menuButton = AppTest::itemNamed(console, QStringLiteral("menuButton"));
        }
    }

    // The stack is the console window's child that opens views.
    static QQuickItem *findStack(QQuickItem *item)
    {
        for (QQuickItem *child : item->childItems())
            if (child->metaObject()->indexOfMethod("openView(QVariant,QVariant,QVariant,QVariant)") >= 0)
                return child;
        return nullptr;
    }

    bool ready() const { return program.started() && window && console && viewStack && menuButton; }

    Bench::StartedProgram program;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *console = nullptr;
    QQuickItem *viewStack = nullptr;
    QQuickItem *menuButton = nullptr;
};

StartedRoot *root = nullptr;

bool runUntil(const std::function<bool()> &condition)
{
    return Bench::runUntil(condition, roundTimeoutMs);
}

// Runs the event loop until the window has drawn a frame after the condition holds.
bool untilDrawn(const std::function<bool()> &condition)
{
    bool drawn = false;
    if (!runUntil(condition))
        return false;
    const QMetaObject::Connection frames =
        QObject::connect(root->window.get(), &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    root->window->update();
    const bool ok = runUntil([&drawn] { return drawn; });
    QObject::disconnect(frames);
    return ok;
}

int stackSize()
{
    return root->viewStack->property("stackSize").toInt();
}

void click(QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, centre, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(root->window.get(), &event);
    }
}

// The stack's size before a round: 1 over the channel view, 0 while the program lacks that view.
int baseStackSize = 0;

// Closes what a round opened, outside the measured time, and lets the deferred deletions run.
void closeMenu(benchmark::State &state)
{
    state.PauseTiming();
    QMetaObject::invokeMethod(root->viewStack, baseStackSize == 0 ? "resetStack" : "popAll");
    runUntil([] { return stackSize() == baseStackSize; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

void MainMenu_Baseline(benchmark::State &state)
{
    QQmlComponent component(&root->engine, QUrl(QStringLiteral("qrc:/MainMenu.qml")));
    if (!component.isReady()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    // Made where the stack makes its views, so that it reaches the console window's ids.
    QQmlContext *context = qmlContext(root->viewStack);
    const qreal screenWidth = root->engine.rootContext()
                                  ->contextProperty(QStringLiteral("settings"))
                                  .value<QObject *>()
                                  ->property("screenWidth")
                                  .toReal();
    for (auto _ : state) {
        QObject *object = component.beginCreate(context);
        auto *menu = qobject_cast<QQuickItem *>(object);
        if (!menu) {
            state.SkipWithError("no main menu");
            delete object;
            break;
        }
        // Placed as the stack places a floating view: one screen wide at its right edge.
        menu->setParentItem(root->viewStack);
        menu->setSize(QSizeF(screenWidth, root->viewStack->height()));
        menu->setX(root->viewStack->width() - screenWidth);
        menu->setVisible(true);
        component.completeCreate();
        const bool drawn = untilDrawn([] { return true; });
        state.PauseTiming();
        delete menu;
        state.ResumeTiming();
        if (!drawn) {
            state.SkipWithError("no frame within the round's time");
            break;
        }
    }
}

void MainMenu_MenuButton(benchmark::State &state)
{
    for (auto _ : state) {
        click(root->menuButton);
        const bool shown = untilDrawn([] {
            QVariant name;
            QMetaObject::invokeMethod(root->viewStack, "topViewName", Q_RETURN_ARG(QVariant, name),
                                      Q_ARG(QVariant, QVariant()));
            QVariant top;
            QMetaObject::invokeMethod(root->viewStack, "topView", Q_RETURN_ARG(QVariant, top),
                                      Q_ARG(QVariant, QVariant()));
            auto *view = top.value<QObject *>();
            // ViewStatus.Active
            return name.toString() == QLatin1String("Main Menu") && view &&
                   view->property("viewStatus").toInt() == 2;
        });
        if (!shown) {
            state.SkipWithError("the main menu did not show within the round's time");
            break;
        }
        closeMenu(state);
    }
}

} // namespace

BENCHMARK(MainMenu_Baseline)->Name("MainMenu/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(MainMenu_MenuButton)->Name("MainMenu/MenuButton")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    StartedRoot started(argv[0]);
    if (!started.ready())
        return 1;
    root = &started;
    // The console window opens its channel view, where the program has one, once the first session
    // load has ended.
    runUntil([] { return stackSize() == 1; });
    baseStackSize = stackSize();
    qInfo("Bottom view: %s", baseStackSize == 1 ? "ChannelView" : "none (ChannelView.qml is not there)");
    const int result = Bench::runBenchmarks(argc, argv);
    root = nullptr;
    return result;
}
