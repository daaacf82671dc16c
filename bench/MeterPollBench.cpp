// One plug-in polling 256 meters while a tenth of them change before every poll, against the
// same states read from a vector under one std::mutex.

#include "pluginhost/MeterController.h"

#include "model/meters/IMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

// Measures how long it takes to find the changed meters among many. Before each poll change()
// moves a tenth of the levels; the baseline then compares every state with the last one seen,
// while the other benchmark asks a MeterController that works on the same kind of store. Both add
// up the reported changes, so the result of each poll is used.
struct Meters
{
    Meters()
    {
        for (int index = 0; index < count; ++index)
            meters.push_back(factory.createMeter(QStringLiteral("/bench/meter/%1").arg(index)));
    }
    // A tenth of the meters take a new level.
    void change(int poll)
    {
        // Poll 3 touches meters 3, 13, 23 and so on; meter 13 gets level 16. Its next turn is poll
        // 13 with level 26, so within a run of polls each visit brings a different level.
        for (int index = poll % 10; index < count; index += 10)
            meters[std::size_t(index)]->setLevel(quint32((poll + index) % 255));
    }

    const int count = Bench::sized(256, 10);
    // Declared before the factory, whose initialiser uses it, and shared so that a controller can
    // read the same meters.
    std::shared_ptr<Orvenna::Core::MeterStore> store = std::make_shared<Orvenna::Core::MeterStore>();
    OrvennaCore::MeterFactory factory{store, true};
    std::vector<std::shared_ptr<OrvennaCore::IMeter>> meters;
};

int pollsPerIteration()
{
    return Bench::sized(10000, 2);
}

void BM_MeterPoll_Baseline(benchmark::State &state)
{
    Meters meters;
    std::mutex mutex;
    // Starts at 0, so a meter whose state is 0 at the first poll is not reported.
    std::vector<quint16> last(meters.meters.size(), 0);
    std::vector<Orvenna::InterfaceMeterState> due;
    std::size_t reported = 0;
    for (auto _ : state) {
        for (int poll = 0; poll < pollsPerIteration(); ++poll) {
            meters.change(poll);
            // Keeps the capacity, so later polls seldom need to allocate.
            due.clear();
            // Held to the end of this poll. No other thread competes for it here, so it adds the
            // price of an uncontended lock.
            std::lock_guard<std::mutex> lock(mutex);
            for (std::size_t index = 0; index < meters.meters.size(); ++index) {
                const quint16 current = meters.meters[index]->state();
                if (current != last[index]) {
                    last[index] = current;
                    due.push_back({quint16(index), current});
                }
            }
            reported += due.size();
        }
    }
    benchmark::DoNotOptimize(reported);
    state.SetItemsProcessed(state.iterations() * pollsPerIteration());
}

void BM_MeterPoll_Controller(benchmark::State &state)
{
    Meters meters;
    Orvenna::Core::MeterController controller(meters.store);
    // The last argument is the same 1 that pollMeters() gets below, and the index is the number
    // the baseline reports for that meter.
    for (std::size_t index = 0; index < meters.meters.size(); ++index)
        controller.registerMeter(meters.meters[index]->id(), quint16(index), 1);
    std::size_t reported = 0;
    for (auto _ : state) {
        for (int poll = 0; poll < pollsPerIteration(); ++poll) {
            meters.change(poll);
            reported += controller.pollMeters(1).size();
        }
    }
    benchmark::DoNotOptimize(reported);
    state.SetItemsProcessed(state.iterations() * pollsPerIteration());
}

} // namespace

BENCHMARK(BM_MeterPoll_Baseline)->Name("MeterPoll/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeterPoll_Controller)->Name("MeterPoll/Controller")->Unit(benchmark::kMicrosecond);

PELMORA_BENCHMARK_MAIN()
