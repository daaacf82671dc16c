// Flattening and copying across the console's graphic equalisers, with the user-interface items
// and band lists over them and a counter on every band list's dataChanged, against the same core
// calls into a console that no wrapper watches.

#include "bench/BenchSmoke.h"

#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/equalisers/GraphicEqBandModel.h"
#include "ui/channels/equalisers/GraphicEqItem.h"
#include "ui/channels/equalisers/GraphicEqItemFactory.h"
#include "ui/channels/equalisers/GraphicEqModel.h"
#include "ui/channels/equalisers/GraphicEqModelFactory.h"

#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"

#include <QCoreApplication>

namespace {

// Measures rounds of shaping one graphic equaliser, copying it to the others and flattening them
// all, once through the core objects and once through the user-interface items over them. Both
// benchmarks build their own Console and run the same fanOut() with different callables, so the
// sequence of edits is identical. The wrapped run also counts the dataChanged signals of the band
// lists, which shows how much notification the same edits cause.
struct Console
{
    Console() { assembly.state.applySessionDefaults(); }

    QVector<OrvennaCore::IGraphicEqualiser *> equalisers() const
    {
        OrvennaCore::IGraphicEqualiserModel *model = console->session()->graphicEqualiserModel();
        QVector<OrvennaCore::IGraphicEqualiser *> result;
        // With 2 equalisers the copy loop in fanOut() still has one target; with 1 it would have
        // none.
        for (int i = 0; i < Bench::sized(model->equaliserCount(), 2); ++i)
            result << model->equaliserAt(i);
        return result;
    }

    // Must stay above the console, whose initialiser uses both the assembly's factory and the
    // owner. The constructor body runs after all three are ready.
    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
};

const int rounds = Bench::sized(100, 1);

// One round: shape the first equaliser, copy it into every other one, then flatten them all.
template <typename Shape, typename Copy, typename Flatten>
void fanOut(int count, Shape shape, Copy copy, Flatten flatten)
{
    for (int round = 0; round < rounds; ++round) {
        // Needed in every round: the round before ended with all equalisers flat, so without a new
        // shape the copies would only carry flat bands.
        shape(round);
        // Starts at 1 because equaliser 0 is the source of the copies.
        for (int i = 1; i < count; ++i)
            copy(i);
        for (int i = 0; i < count; ++i)
            flatten(i);
    }
}

void shapeCore(OrvennaCore::IGraphicEqualiser *equaliser, int round)
{
    const auto bands = equaliser->bands();
    // Gains run from -12 to 11 and move one step per round: band 5 in round 20 gets 25 % 24 - 12 =
    // -11, and -10 in round 21.
    for (int band = 0; band < bands.size(); ++band)
        bands.at(band)->setGain(float((band + round) % 24 - 12));
}

void BM_GraphicEqFanOut_Baseline(benchmark::State &state)
{
    Console console;
    const auto equalisers = console.equalisers();
    for (auto _ : state)
        fanOut(
            equalisers.size(), [&](int round) { shapeCore(equalisers.first(), round); },
            [&](int i) { equalisers.at(i)->copyFrom(equalisers.first()); },
            [&](int i) { equalisers.at(i)->flatten(); });
}
BENCHMARK(BM_GraphicEqFanOut_Baseline)->Unit(benchmark::kMillisecond);

void BM_GraphicEqFanOut_Wrapped(benchmark::State &state)
{
    Console console;
    UiBlocksTest::BlockFactories factories(&console.assembly.state);
    UserInterface::GraphicEqItemFactory itemFactory(&factories.sockets, &factories.meters);
    UserInterface::GraphicEqModelFactory modelFactory(&itemFactory);
    UserInterface::GraphicEqModel *model =
        modelFactory.create(console.console->session()->graphicEqualiserModel(), &console.owner);
    const auto equalisers = console.equalisers();
    QVector<UserInterface::GraphicEqItem *> items;
    long long changes = 0;
    for (int i = 0; i < equalisers.size(); ++i) {
        // Items are stored under the same index as their equalisers, so index 0 is the copy source
        // in both benchmarks.
        items << qobject_cast<UserInterface::GraphicEqItem *>(model->itemAt(i));
        QObject::connect(items.last()->bands(), &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    }
    // Shaping goes through the core object as in the baseline; copying and flattening go through
    // the items.
    for (auto _ : state)
        fanOut(
            items.size(), [&](int round) { shapeCore(equalisers.first(), round); },
            [&](int i) { items.at(i)->copyFrom(items.first()); }, [&](int i) { items.at(i)->flatten(); });
    // kAvgIterations divides the total by the iterations, so the figure covers all rounds of one
    // iteration.
    state.counters["dataChanged"] = benchmark::Counter(double(changes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GraphicEqFanOut_Wrapped)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Discards every Qt message, so log output neither mixes with the report nor adds printing to
    // the timings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return Bench::runBenchmarks(argc, argv);
}
