// Start and quit of the program: from spawning it to the first recall of the start-up session, and
// from SIGTERM to its exit, against a Qt Quick program with the same imports and a SQLite file with
// the same pragmas. The program's iteration time is its start less the two pauses it must take,
// which no start-up work can shorten: the GUI thread's 300 ms after the engine side exists, and the
// engine thread's 100 ms after a cold boot, which the GUI thread waits out for the engine side. The
// counter start_ms keeps the whole start. The program loads its window from the two QML plug-ins
// built beside it.

#include "BenchSmoke.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <csignal>

namespace {

// DependencyResolver::initialise: the engine side's time to start before the console is made.
constexpr double engineStartPauseSeconds = 0.300;
// EngineManager::boot: the engine's time after a cold boot before its I/O module is reset.
constexpr double coldBootPauseSeconds = 0.100;

struct Timings
{
    double start = 0;
    double quit = 0;
    // What the binary wrote to stderr up to its ready line.
    QByteArray log;
};

// Runs the binary until a stderr line holds `ready`, then asks it to quit; seconds of each part.
Timings startAndQuit(const QString &binary, const QStringList &arguments, const QString &home,
                     const QByteArray &ready)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(variable), home + "/" + QString::fromLatin1(variable));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Leaks are the binary test's concern; here only the time counts.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    QByteArray error;
    QElapsedTimer clock;
    clock.start();
    process.start(binary, arguments);
    Timings timings;
    while (!error.contains(ready) && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        error += process.readAllStandardError();
    }
    timings.start = double(clock.nsecsElapsed()) / 1e9;
    timings.log = error;
    clock.restart();
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(60000);
    timings.quit = double(clock.nsecsElapsed()) / 1e9;
    return timings;
}

void report(benchmark::State &state, const Timings &total, int runs)
{
    if (runs == 0)
        return;
    state.counters["start_ms"] = total.start * 1000 / runs;
    state.counters["quit_ms"] = total.quit * 1000 / runs;
}

// pauses: the part of the start that is fixed waiting, taken out of the iteration time.
void run(benchmark::State &state, const QString &binary, bool existingAutosave, const QByteArray &ready,
         double pauses)
{
    QTemporaryDir home;
    const QString session = home.filePath(QStringLiteral("baseline.session"));
    Timings total;
    int runs = 0;
    if (existingAutosave)
        startAndQuit(binary, {session}, home.path(), ready);
    for (auto _ : state) {
        QTemporaryDir fresh;
        const QString folder = existingAutosave ? home.path() : fresh.path();
        const QString file = existingAutosave ? session : fresh.filePath(QStringLiteral("baseline.session"));
        const Timings timings = startAndQuit(binary, {file}, folder, ready);
        // A QML warning names its file: the window that was timed is not the program's.
        if (!timings.log.contains(ready) || timings.log.contains("qrc:/")) {
            state.SkipWithError(
                ("no ready line or a window that failed to load: " + timings.log.right(2000)).constData());
            break;
        }
        state.SetIterationTime(timings.start - pauses);
        total.start += timings.start;
        total.quit += timings.quit;
        ++runs;
    }
    report(state, total, runs);
}

// The program reads no file argument; the baseline takes its session file.
void StartQuit_Baseline(benchmark::State &state)
{
    run(state, QStringLiteral(PELMORA_STARTUP_BASELINE), false, "ready", 0);
}

void StartQuit_Program(benchmark::State &state)
{
    run(state, QStringLiteral(PELMORA_BINARY), false,
        "Session has number of snapshots:", engineStartPauseSeconds + coldBootPauseSeconds);
}

void StartQuit_ProgramExistingAutosave(benchmark::State &state)
{
    run(state, QStringLiteral(PELMORA_BINARY), true,
        "Session has number of snapshots:", engineStartPauseSeconds + coldBootPauseSeconds);
}

} // namespace

BENCHMARK(StartQuit_Baseline)
    ->Name("StartQuit/Baseline")
    ->UseManualTime()
    ->Iterations(Bench::sized(5, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartQuit_Program)
    ->Name("StartQuit/Program")
    ->UseManualTime()
    ->Iterations(Bench::sized(5, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartQuit_ProgramExistingAutosave)
    ->Name("StartQuit/ProgramExistingAutosave")
    ->UseManualTime()
    ->Iterations(Bench::sized(5, 1))
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}
