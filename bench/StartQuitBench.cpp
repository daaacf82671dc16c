// Start and quit of the program: from spawning it to the first recall of the start-up session, and
// from SIGTERM to its exit, against a Qt Quick program with the same imports and a SQLite file with
// the same pragmas. The program's start includes its fixed 300 ms pause after the engine side.

#include "BenchSmoke.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <csignal>

namespace {

struct Timings
{
    double start = 0;
    double quit = 0;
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
    clock.restart();
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(60000);
    timings.quit = double(clock.nsecsElapsed()) / 1e9;
    return timings;
}

void report(benchmark::State &state, const Timings &total, int runs)
{
    state.counters["start_ms"] = total.start * 1000 / runs;
    state.counters["quit_ms"] = total.quit * 1000 / runs;
}

void run(benchmark::State &state, const QString &binary, bool existingAutosave, const QByteArray &ready)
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
        state.SetIterationTime(timings.start);
        total.start += timings.start;
        total.quit += timings.quit;
        ++runs;
    }
    report(state, total, runs);
}

// The program reads no file argument; the baseline takes its session file.
void StartQuit_Baseline(benchmark::State &state)
{
    run(state, QStringLiteral(PELMORA_STARTUP_BASELINE), false, "ready");
}

void StartQuit_Program(benchmark::State &state)
{
    run(state, QStringLiteral(PELMORA_BINARY), false, "Session has number of snapshots:");
}

void StartQuit_ProgramExistingAutosave(benchmark::State &state)
{
    run(state, QStringLiteral(PELMORA_BINARY), true, "Session has number of snapshots:");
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
