// Cost of a ganged trim edit: one edit on input 1 of a 10-input gang against the same
// ten sets made one by one on inputs that are in no gang.

#include "tests/assembly/GangTestMembers.h"
#include "tests/assembly/InMemoryGangRepository.h"

#include "assembly/gangs/GangControllerFactory.h"
#include "assembly/gangs/GangManager.h"
#include "model/ConsoleState.h"

#include <QObject>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

namespace {

using namespace OrvennaCore;

constexpr int Inputs = 10;

// Ten inputs with their gang controllers and a counting slot on every trim change.
struct Inputs10
{
    Inputs10()
    {
        for (ushort number = 1; number <= Inputs; ++number) {
            strips.emplace_back(&state, number, factory);
            QObject::connect(&strips.back().input, &IInput::trimChanged, [this](float, float) { ++changes; });
        }
        state.applySessionDefaults();
    }

    ConsoleState state{nullptr};
    std::shared_ptr<GangTesting::InMemoryGangRepository> repository =
        std::make_shared<GangTesting::InMemoryGangRepository>();
    GangManager manager{repository, &state};
    std::shared_ptr<GangControllerFactory> factory = std::make_shared<GangControllerFactory>();
    std::deque<GangTesting::InputStrip> strips;
    long long changes = 0;
};

void finish(benchmark::State &run, const Inputs10 &inputs)
{
    if (inputs.changes != static_cast<long long>(run.iterations()) * Inputs)
        run.SkipWithError("not every input changed");
    run.counters["changes"] = benchmark::Counter(double(inputs.changes), benchmark::Counter::kIsRate);
}

void GangedEditBaseline(benchmark::State &run)
{
    Inputs10 inputs;
    float trim = 1.0f;
    inputs.changes = 0;
    for (auto _ : run) {
        for (auto &strip : inputs.strips)
            strip.input.setTrim(trim);
        trim = -trim;
    }
    finish(run, inputs);
}

void GangedEditGang(benchmark::State &run)
{
    Inputs10 inputs;
    const auto gang = inputs.manager.makeChannelGang(QStringLiteral("red"));
    for (auto &strip : inputs.strips)
        strip.controller().joinGang(gang);
    IInput &first = inputs.strips.front().input;
    float trim = 1.0f;
    inputs.changes = 0;
    for (auto _ : run) {
        first.setTrim(trim);
        trim = -trim;
    }
    finish(run, inputs);
}

} // namespace

BENCHMARK(GangedEditBaseline)->Name("GangedEdit/Baseline");
BENCHMARK(GangedEditGang)->Name("GangedEdit/Gang");

PELMORA_BENCHMARK_MAIN()
