// Cost of building the whole console: createConsole and the first session defaults over the
// in-memory stand-ins, against as many plain QObjects as the console holds, each with one
// connection and one emission.

#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"

#include <QCoreApplication>
#include <QObject>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Expects a paused timer when state is given and returns with it paused again, so only
// createConsole and applySessionDefaults are timed. The result counts owner's descendants at every
// depth, without owner itself.
int buildOnce(benchmark::State *state)
{
    auto assembly = std::make_unique<TestSupport::ConsoleAssembly>();
    auto owner = std::make_unique<QObject>();
    if (state)
        state->ResumeTiming();
    assembly->consoleFactory.createConsole(owner.get());
    assembly->state.applySessionDefaults();
    if (state)
        state->PauseTiming();
    const int objects = owner->findChildren<QObject *>().size();
    // The console's objects go first, while the assembly whose factory built them still exists.
    owner.reset();
    assembly.reset();
    return objects;
}

int consoleObjectCount()
{
    // Built once per process and asked for ahead of the timed loop, so this extra console counts
    // towards no measurement.
    static const int count = buildOnce(nullptr);
    return count;
}

void ConsoleBuildConsole(benchmark::State &state)
{
    int objects = 0;
    for (auto _ : state) {
        // buildOnce resumes and pauses the timer itself, so the loop hands it over paused and
        // resumes it afterwards.
        state.PauseTiming();
        objects = buildOnce(&state);
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}

void ConsoleBuildBaseline(benchmark::State &state)
{
    const int count = consoleObjectCount();
    int emitted = 0;
    for (auto _ : state) {
        auto owner = std::make_unique<QObject>();
        for (int i = 0; i < count; ++i) {
            auto *object = new QObject(owner.get());
            // The name goes from empty to "o", so each object emits exactly once per pass.
            QObject::connect(object, &QObject::objectNameChanged, [&emitted](const QString &) { ++emitted; });
            object->setObjectName(QStringLiteral("o"));
        }
        state.PauseTiming();
        owner.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(emitted);
    state.counters["objects"] = count;
}

} // namespace

BENCHMARK(ConsoleBuildBaseline)->Name("ConsoleBuild/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(ConsoleBuildConsole)->Name("ConsoleBuild/Console")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}
