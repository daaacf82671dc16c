// The root window and the view stack of the started program: the root window from its load in a fresh
// engine to its first drawn frame, beside a window of the same imports with a menu bar and one
// rectangle; 1,000 openings and closings of the text input dialog through the view stack, beside
// creating and destroying the same dialog directly.
#include "bench/BenchSmoke.h"
#include "bench/ShownViewLeaks.h"

#include "bench/StartedProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

#include <functional>
#include <memory>

namespace {

// Longest wait for one window's first frame. When it runs out, loadToFirstFrame returns a negative
// value and the case ends with an error.
constexpr int frameTimeoutMs = 10000;

// The files of the views that the shell opens by name and another part of the program supplies.
const char *const embeddedViews[] = {
    "ChannelView",     "Overview", "SessionMenu",      "ChannelPicker",     "IOEditorView",
    "ControlStrip",    "MacroBar", "NotificationArea", "SessionSaveDialog", "SessionLoadIndicator",
    "PreferencesMenu", "WrexaMenu"};

// The imports are those of the real root window, so the cost of loading the modules falls on both
// cases. The names settings, metrics and colors are not declared here and must come from the
// prepared engine. The window has to be visible, because a hidden one swaps no frame and the wait
// would run to its limit.
const QByteArray baselineWindow = R"(
import QtQuick 2.5
import QtQml 2.2
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Controls.Styles 1.4
import Qt.labs.settings 1.0
import orvenna 1.0
import Tervane.Worksurface 1.0
import Orvenna.ResponseCurves 1.0
ApplicationWindow {
    visible: true
    width: settings.screenWidth + metrics.stripWidth
    height: settings.screenHeight
    color: colors.background
    menuBar: MenuBar {
        Menu {
            title: "Session"
            MenuItem { text: "New Session"; shortcut: StandardKey.New }
            MenuItem { text: "Load Session"; shortcut: StandardKey.Open }
            MenuItem { text: "Save Session"; shortcut: StandardKey.Save }
            MenuItem { text: "Save Session As"; shortcut: "Ctrl+Shift+S" }
            MenuSeparator {}
            MenuItem { text: "Quit"; shortcut: "Ctrl+Q" }
        }
        Menu {
            title: "Snapshot"
            MenuItem { text: "Auto Update"; shortcut: "Ctrl+U"; checkable: true }
            MenuItem { text: "Fire Next"; shortcut: StandardKey.Forward }
            MenuItem { text: "Fire Previous"; shortcut: StandardKey.Back }
        }
        Menu {
            title: "Interface"
            MenuItem { text: "Show Control Strip"; shortcut: "Backspace"; checkable: true }
            MenuItem { text: "Auto Scroll to View"; checkable: true }
            MenuItem { text: "Toggle Channel Overview"; shortcut: "Space" }
            MenuItem { text: "Toggle Spill Set"; shortcut: "0" }
            MenuItem { text: "Left Screen"; shortcut: "1" }
            MenuItem { text: "Master Screen"; shortcut: "2" }
        }
        Menu {
            title: "Help"
            MenuItem { text: "Keyboard Help" }
            MenuItem { text: "Mouse Control Help" }
        }
    }
    Rectangle { anchors.fill: parent; color: colors.background }
}
)";

// Both functions take a count and return a number that runCycles compares with 1. throughStack
// returns the size of the stack, which is 1 when only the bottom view opened in onCompleted is
// left; direct never touches the stack and returns a plain 1. The dialog component is created once
// with the scene, so compiling it is not part of a cycle.
const QByteArray stackScene = R"(
import QtQuick 2.5
import Tervane.Components 2.0
Item {
    id: scene
    width: settings.screenWidth * settings.numberOfScreens
    height: settings.screenHeight
    property Component dialog: Qt.createComponent("qrc:/TextInputDialog.qml")
    function throughStack(count) {
        for (var i = 0; i < count; ++i)
            viewStack.closeView(viewStack.openView(dialog, "Text Input", { title: "Name" }))
        return viewStack.stackSize
    }
    function direct(count) {
        for (var i = 0; i < count; ++i)
            dialog.createObject(scene, { title: "Name" }).destroy()
        return 1
    }
    StackView { id: viewStack; anchors.fill: parent }
    Component { id: bottomView; View { viewMode: ViewMode.ChannelView } }
    Component.onCompleted: viewStack.openView(bottomView, "ChannelView", {})
}
)";

// Set by main before the benchmarks run and cleared after them; preparedEngine uses it without a
// null check.
Bench::StartedProgram *root = nullptr;

// A fresh engine of the started program.
std::unique_ptr<QQmlApplicationEngine> preparedEngine()
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // Must come before any load, since the scenes use names such as settings that they do not
    // declare.
    root->prepare(*engine);
    return engine;
}

// Mean seconds of each baseline, for the ratio of the case measured after it.
double firstFrameBaseline = 0;
// Stays 0 until the baseline case has run.
double cyclesBaseline = 0;

// A baseline case stores its mean; the other case divides by it, so 0.05 s against a stored 0.02 s
// gives an x_baseline of 2.5. If the baseline did not run, for instance because a filter left it
// out, the stored value is still 0 and no counter is written.
void reportRatio(benchmark::State &state, double mean, double &baseline, bool isBaseline)
{
    if (isBaseline)
        baseline = mean;
    else if (baseline > 0)
        state.counters["x_baseline"] = mean / baseline;
}

// Looks up each name as a compiled-in resource, for example ":/Overview.qml", and joins those
// found with spaces.
QString presentViews()
{
    QStringList present;
    for (const char *name : embeddedViews)
        if (QFile::exists(QStringLiteral(":/%1.qml").arg(QLatin1String(name))))
            present << QLatin1String(name);
    return present.isEmpty() ? QStringLiteral("views present: none") : "views present: " + present.join(' ');
}

// Seconds from the load of the window to its first swapped frame, or a negative value on failure.
double loadToFirstFrame(QQmlApplicationEngine &engine, const std::function<void()> &load)
{
    bool swapped = false;
    QMetaObject::Connection frames;
    // Connected before the load, because the window is created during it and its first frame must
    // not be missed. A failed load hands over a null object, so no frame connection is made and
    // the wait below times out. The lambda refers to locals of this function and stays connected,
    // so an engine may be loaded only once.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [&](QObject *object) {
        if (auto *window = qobject_cast<QQuickWindow *>(object))
            frames = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    });
    // Started after the connections are made, so neither they nor the making of the engine count.
    QElapsedTimer timer;
    timer.start();
    load();
    Bench::runUntil([&swapped] { return swapped; }, frameTimeoutMs);
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    // The window lives on until its engine is deleted, while the lambda writes to a local of this
    // function, so the connection has to end here.
    QObject::disconnect(frames);
    return swapped ? seconds : -1;
}

// Each iteration gets its own engine, so no component loaded by an earlier one is reused. Only the
// seconds handed to SetIterationTime count; making and deleting the engine stay outside.
void runWindowLoads(benchmark::State &state, const std::function<void(QQmlApplicationEngine &)> &load,
                    bool isBaseline)
{
    double total = 0;
    for (auto _ : state) {
        std::unique_ptr<QQmlApplicationEngine> engine = preparedEngine();
        const double seconds = loadToFirstFrame(*engine, [&] { load(*engine); });
        // The engine and whatever it left for deferred deletion go before the next iteration, so
        // that no old window is alive during the next load.
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (seconds < 0) {
            state.SkipWithError("no frame was drawn");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // The lower bound of 1 keeps the division valid when no iteration was counted.
    reportRatio(state, total / double(std::max<int64_t>(1, int64_t(state.iterations()))), firstFrameBaseline,
                isBaseline);
}

void FirstFrame_Baseline(benchmark::State &state)
{
    runWindowLoads(
        state,
        [](QQmlApplicationEngine &engine) {
            // The text comes from memory; the URL only gives it a name and a base for relative
            // paths.
            engine.loadData(baselineWindow, QUrl(QStringLiteral("qrc:/baseline.qml")));
        },
        true);
}

void FirstFrame_DesktopMain(benchmark::State &state)
{
    runWindowLoads(
        state,
        [](QQmlApplicationEngine &engine) { engine.load(QUrl(QStringLiteral("qrc:/DesktopMain.qml"))); },
        false);
    // The views present can change what the window loads, so times are comparable only between
    // runs with the same label.
    state.SetLabel(presentViews().toStdString());
}

// The function argument names one of the two QML functions of stackScene. Engine and scene are
// made once, outside the measured time, and serve all iterations.
void runCycles(benchmark::State &state, const char *function, bool isBaseline)
{
    std::unique_ptr<QQmlApplicationEngine> engine = preparedEngine();
    QQmlComponent component(engine.get());
    component.setData(stackScene, QUrl(QStringLiteral("qrc:/stackbench.qml")));
    // Declared after the engine and the component, so it is destroyed before them.
    std::unique_ptr<QObject> scene(component.create());
    // A scene can load although its dialog did not, since createComponent returns a component in
    // an error state as well; hence the separate status check.
    if (!scene || scene->property("dialog").value<QQmlComponent *>()->status() != QQmlComponent::Ready) {
        state.SkipWithError("the scene or the dialog did not load");
        return;
    }
    const int cycles = Bench::sized(1000, 10);
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QVariant left;
        // QML functions take and return QVariant, so both arguments must be declared as such or
        // the call finds no match.
        QMetaObject::invokeMethod(scene.get(), function, Q_RETURN_ARG(QVariant, left),
                                  Q_ARG(QVariant, cycles));
        // Runs inside the measured time, so that deleting the closed dialogs counts as part of
        // their cycles and none pile up for the next iteration.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        if (left.toInt() != 1) {
            state.SkipWithError("a dialog stayed open");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // One item is one opening and closing: 3 iterations of 1,000 cycles give 3,000 items.
    state.SetItemsProcessed(int64_t(state.iterations()) * cycles);
    reportRatio(state, total / double(std::max<int64_t>(1, int64_t(state.iterations()))), cyclesBaseline,
                isBaseline);
}

void StackCycles_Baseline(benchmark::State &state)
{
    runCycles(state, "direct", true);
}

void StackCycles_ViewStack(benchmark::State &state)
{
    runCycles(state, "throughStack", false);
}

} // namespace

// Each baseline is registered ahead of its counterpart, because reportRatio needs the stored mean.
// Manual time is required for SetIterationTime to take effect.
BENCHMARK(FirstFrame_Baseline)->Name("FirstFrame/Baseline")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrame_DesktopMain)
    ->Name("FirstFrame/DesktopMain")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StackCycles_Baseline)->Name("StackCycles/Baseline")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StackCycles_ViewStack)
    ->Name("StackCycles/ViewStack")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Lives until main returns, and so outlasts every engine that the benchmarks prepare from it.
    Bench::StartedProgram started(argv[0]);
    if (!started.started())
        return 1;
    root = &started;
    const int result = Bench::runBenchmarks(argc, argv);
    root = nullptr;
    return result;
}
