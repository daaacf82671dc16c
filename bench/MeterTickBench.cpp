// One meter tick: every desktop meter of a console gets a new level.
#include "model/meters/IMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QHash>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Measures one pass that gives all 1700 meters a new level, reaching them in three ways: through
// held pointers, by address hash in the store, and by id in the store. The three benchmarks share
// one console, whose slot per meter adds the value to a sum, so signal delivery is part of each
// result. The difference from the baseline is therefore the lookup and the locking of the weak
// pointer it returns.
constexpr int MeterCount = 1700;

struct Console
{
    Console() : store(std::make_shared<Orvenna::Core::MeterStore>()), factory(store, true)
    {
        meters.reserve(MeterCount);
        keys.reserve(MeterCount);
        for (int i = 0; meters.size() < size_t(MeterCount); ++i) {
            // Sixteen blocks per channel keep the addresses distinct: i = 37 gives
            // "/channel/2/block/5" and, being odd, an input meter.
            const QString owner = QStringLiteral("/channel/%1/block/%2").arg(i / 16).arg(i % 16);
            const QString word = (i % 2) ? QStringLiteral("inputmeter") : QStringLiteral("outputmeter");
            meters.push_back(i % 2 ? factory.createInputMeter(owner) : factory.createOutputMeter(owner));
            // The word has to fit the kind of meter created above, and the seed is fixed at 0 so
            // the hash does not vary between runs. A key that matched nothing would make
            // MeterTickByKey skip that meter silently and look faster.
            keys.push_back(qHash(OrvennaCore::MeterFactory::meterAddress(owner, word), 0));
            ids.push_back(meters.back()->id());
            // A slot per meter, as the views connect one.
            QObject::connect(meters.back().get(), &OrvennaCore::IMeter::meterStateChanged, &receiver,
                             [this](uchar value, uchar) { sum += value; });
        }
    }

    std::shared_ptr<Orvenna::Core::MeterStore> store;
    OrvennaCore::MeterFactory factory;
    std::vector<std::shared_ptr<OrvennaCore::IMeter>> meters;
    std::vector<uint> keys;
    std::vector<quint64> ids;
    QObject receiver;
    quint64 sum = 0;
};

Console &console()
{
    // Built on the first call, before the measured loop starts, and reused by later runs.
    static Console instance;
    return instance;
}

void MeterTickBaseline(benchmark::State &state)
{
    Console &c = console();
    quint32 level = 0;
    for (auto _ : state) {
        ++level;
        for (const auto &meter : c.meters)
            meter->setLevel(level & 0xFF);
    }
    benchmark::DoNotOptimize(c.sum);
    state.SetItemsProcessed(state.iterations() * MeterCount);
}

void MeterTickByKey(benchmark::State &state)
{
    Console &c = console();
    quint32 level = 0;
    for (auto _ : state) {
        ++level;
        for (uint key : c.keys) {
            // lock() keeps the meter alive during the call and gives null if the key is unknown or
            // the meter is gone.
            if (const auto meter = c.store->find(key).lock())
                meter->setLevel(level & 0xFF);
        }
    }
    benchmark::DoNotOptimize(c.sum);
    state.SetItemsProcessed(state.iterations() * MeterCount);
}

void MeterTickById(benchmark::State &state)
{
    Console &c = console();
    quint32 level = 0;
    for (auto _ : state) {
        ++level;
        for (quint64 id : c.ids) {
            if (const auto meter = c.store->findById(id).lock())
                meter->setLevel(level & 0xFF);
        }
    }
    benchmark::DoNotOptimize(c.sum);
    state.SetItemsProcessed(state.iterations() * MeterCount);
}

} // namespace

BENCHMARK(MeterTickBaseline)->Name("MeterTick/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(MeterTickByKey)->Name("MeterTick/ByKey")->Unit(benchmark::kMicrosecond);
BENCHMARK(MeterTickById)->Name("MeterTick/ById")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Created before any benchmark runs, so the shared console is built with an application in
    // place.
    QCoreApplication app(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}
