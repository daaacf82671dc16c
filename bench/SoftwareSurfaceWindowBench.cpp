// The software surface window following the surface: on a Zorlo software surface of the started
// program, 11 fader bindings (section 0's strips and the master fader) get new values each round until
// the window has drawn them; GUI-thread CPU per round, beside the same bindings driving bare fader
// controls without drawn items.
#include "bench/BenchSmoke.h"
#include "bench/ShownViewLeaks.h"

#include "bench/StartedProgram.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Measures the GUI thread's CPU time for carrying new fader values from the bindings to what shows
// them. main starts the program once in a StartedRoot and publishes it through root, which both
// benchmarks need before they run. Each benchmark collects its targets, bare controls or items of
// the real window, and hands them to runRounds. That sets a new level per iteration through
// runRound, which spins the event loop until the targets have caught up, and reports the CPU
// seconds as manual time.
constexpr int faderCount = 11;
constexpr int roundTimeoutMs = 5000;

// Counts CPU time of the calling thread alone, so sleeping in the event loop and work on other
// threads add nothing.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Section 0's ten strips and the master fader, as bindings or as bare controls.
QByteArray faders(const QByteArray &type, const QByteArray &extra)
{
    QByteArrayList entries;
    // With faderCount at 11 this writes strips 0 to 9; the eleventh entry is the master fader
    // added after the loop.
    for (int strip = 0; strip < faderCount - 1; ++strip)
        entries << type + " { connection: Surface.connection; " + extra +
                       " type: FaderBinding.Fader; sectionIndex: 0; index: " + QByteArray::number(strip) +
                       " }";
    entries << type + " { connection: Surface.connection; " + extra +
                   " type: FaderBinding.MasterFader; sectionIndex: Surface.masterSectionIndex }";
    // The position function sits beside the list so that C++ can ask the same ResponseCurve for
    // the value a level should produce.
    return "import QtQml 2.15\nimport Tervane.Worksurface 1.0\nQtObject {\n"
           "function position(dB) { return ResponseCurve.dBtoLinearConversion(dB, ResponseCurve.Default) }\n"
           "property list<QtObject> faders: [\n" +
           entries.join(",\n") + "\n]\n}\n";
}

// The handler runs while create() builds the object, and it picks type and mode before it
// connects.
const QByteArray softwareZorlo = R"(
import QtQml 2.15
import Tervane.Worksurface 1.0
QtObject {
    Component.onCompleted: {
        Surface.settings.type = SurfaceSettings.Software
        Surface.settings.mode = SurfaceSettings.Zorlo
        Surface.connect()
    }
}
)";

// The started program's engine with the Zorlo software surface and the fader bindings.
struct StartedRoot
{
    explicit StartedRoot(char *name) : program(name)
    {
        // On a failed start surface and bindings stay null, which main checks before it runs a
        // benchmark.
        if (!program.started())
            return;
        program.prepare(engine);
        // The surface comes first because the faders' QML reads Surface.connection and
        // Surface.masterSectionIndex.
        surface = create(softwareZorlo);
        bindings = create(faders("FaderBinding", "active: true;"));
    }

    // Returns null after logging the QML errors if the text does not load; otherwise the caller
    // owns the object.
    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning("%s", qPrintable(component.errorString()));
        return object;
    }

    // The pointers are borrowed from the holder, which must outlive their use.
    std::vector<QObject *> list(QObject *holder)
    {
        const QQmlListReference faders(holder, "faders");
        std::vector<QObject *> all;
        for (int index = 0; index < faders.count(); ++index)
            all.push_back(faders.at(index));
        return all;
    }

    // Turns a level into the integer the targets should hold. runRound reads the targets with the
    // same toInt conversion, so the two can be compared exactly.
    int position(float dB)
    {
        QVariant result;
        QMetaObject::invokeMethod(bindings.get(), "position", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, dB));
        return result.toInt();
    }

    // Members are destroyed in reverse order: the QML objects go before their engine, and the
    // engine before the program whose context properties it uses.
    Bench::StartedProgram program;
    QQmlEngine engine;
    std::unique_ptr<QObject> surface;
    std::unique_ptr<QObject> bindings;
};

// Not owning: it points at main's local object while the benchmarks run and is null otherwise.
StartedRoot *root = nullptr;

// Gives every binding the next value and runs the event loop until every target shows it and, with
// a window, until the window has drawn a frame that shows it. Returns the GUI thread's CPU seconds.
double runRound(const std::vector<QObject *> &bindings, const std::vector<QObject *> &targets, float dB,
                QQuickWindow *window, bool &timedOut)
{
    // Worked out before the clock is read, so the call into QML is not timed.
    const int expected = root->position(dB);
    const auto shown = [&] {
        for (QObject *target : targets)
            if (target->property("value").toInt() != expected)
                return false;
        return true;
    };
    bool drawn = false;
    QMetaObject::Connection frames;
    // A frame counts only if all targets hold the new value when it is swapped; an earlier frame,
    // or one with half the faders moved, leaves drawn false. Once set, drawn stays true.
    if (window)
        frames = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = drawn || shown(); });
    const auto done = [&] { return window ? drawn : shown(); };

    const double start = threadCpuSeconds();
    for (QObject *binding : bindings)
        binding->setProperty("value", dB);
    QElapsedTimer timer;
    timer.start();
    // done() is asked first, so a round that has finished is not marked as timed out.
    // WaitForMoreEvents sleeps between events, which costs no CPU time.
    while (!done() && !(timedOut = timer.elapsed() > roundTimeoutMs))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = threadCpuSeconds() - start;
    // The slot refers to locals of this call, so it must be gone before they are.
    QObject::disconnect(frames);
    return seconds;
}

void runRounds(benchmark::State &state, const std::vector<QObject *> &targets, QQuickWindow *window)
{
    const std::vector<QObject *> bindings = root->list(root->bindings.get());
    // A missing fader would make a round cheaper and the two variants no longer comparable, so
    // both lists must hold all 11.
    if (targets.size() != size_t(faderCount) || bindings.size() != size_t(faderCount)) {
        state.SkipWithError("the faders are not all there");
        return;
    }
    // An untimed round first, at a level the timed rounds never take: the new targets settle.
    bool timedOut = false;
    runRound(bindings, targets, -30.0f, window, timedOut);
    float dB = -20.0f;
    for (auto _ : state) {
        // The first timed round goes from -30 to -10, the next to -20, then -10 again, so no round
        // asks for the level already shown.
        dB = dB == -10.0f ? -20.0f : -10.0f;
        state.SetIterationTime(runRound(bindings, targets, dB, window, timedOut));
        if (timedOut) {
            state.SkipWithError("the faders did not follow within the round's time");
            break;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * faderCount);
}

void FollowFaders_Baseline(benchmark::State &state)
{
    // Bare controls take no extra property. They stay owned here because runRounds only gets
    // pointers to them.
    std::unique_ptr<QObject> controls = root->create(faders("FaderControl", ""));
    if (!controls) {
        state.SkipWithError("no fader controls");
        return;
    }
    // Without a window a round ends as soon as the controls hold the value, with no frame to wait
    // for.
    runRounds(state, root->list(controls.get()), nullptr);
}

void FollowFaders_ToolWindow(benchmark::State &state)
{
    QQmlComponent component(&root->engine, QUrl(QStringLiteral("qrc:/WorksurfaceControls.qml")));
    std::unique_ptr<QObject> object(component.create());
    // Null both when the QML failed to load and when its root is not a window.
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    window->setVisible(true);
    std::vector<QObject *> targets;
    // Each strip's fader is looked up inside its own strip item, since the strips' faders share
    // one name.
    for (int strip = 0; strip < faderCount - 1; ++strip)
        if (QQuickItem *stripItem =
                AppTest::itemNamed(window->contentItem(), QStringLiteral("strip%1").arg(strip)))
            targets.push_back(AppTest::itemNamed(stripItem, QStringLiteral("fader")));
    targets.push_back(AppTest::itemNamed(window->contentItem(), QStringLiteral("masterFader")));
    // Faders that were not found are dropped here, so that runRounds sees a short list and skips
    // with an error instead of reading through null.
    targets.erase(std::remove(targets.begin(), targets.end(), nullptr), targets.end());
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    runRounds(state, targets, window);
    // The untimed first round's frames are in the count too, and the divisor is at least 1 so that
    // a skipped run does not divide by zero.
    state.counters["frames_per_round"] = double(frames) / double(std::max<int64_t>(1, state.iterations()));
}

} // namespace

BENCHMARK(FollowFaders_Baseline)
    ->Name("FollowFaders/Baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FollowFaders_ToolWindow)
    ->Name("FollowFaders/ToolWindow")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Lives until main returns, so it outlasts the benchmarks that reach it through root.
    StartedRoot started(argv[0]);
    if (!started.program.started() || !started.surface || !started.bindings)
        return 1;
    root = &started;
    const int result = Bench::runBenchmarks(argc, argv);
    root = nullptr;
    return result;
}
