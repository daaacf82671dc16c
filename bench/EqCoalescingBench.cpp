// EQ graph models under a burst of band edits: every band of every model changed ten times within
// one 5 ms window, against each band changed once. Both wait until every model has redrawn.

#include "bench/BenchSmoke.h"

#include "tests/ui/BlockTestSupport.h"

#include "ui/channels/equalisers/EqGraphModel.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/equalisers/EqualiserBand.h"
#include "ui/channels/equalisers/EqualiserBands.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <memory>
#include <vector>

namespace {

struct Graphs
{
    Graphs()
    {
        assembly.state.applySessionDefaults();
        const auto &inputs = console->session()->inputChannels();
        const int models = Bench::sized(120, 2);
        for (int i = 0; i < models; ++i) {
            OrvennaCore::IInputChannel *channel = inputs.at((i / 2) % inputs.size());
            if (i % 2 == 0)
                equalisers.push_back(factories.equalisers.create(channel->equaliser(), channel));
            auto model = std::make_unique<UserInterface::EqGraphModel>();
            model->setWidth(128.0f);
            model->setHeight(64.0f);
            model->setEqModel(equalisers.back());
            QObject::connect(model.get(), &UserInterface::EqGraphModel::graphChanged, [this] { ++redrawn; });
            graphs.push_back(std::move(model));
        }
        settle();
    }

    // The last change of a burst sets the value a single change sets, so both cases draw alike.
    void edit(int changes, bool odd)
    {
        const double last = odd ? 1.25 : 1.0;
        for (int round = 0; round < changes; ++round) {
            for (UserInterface::Equaliser *equaliser : equalisers) {
                UserInterface::EqualiserBands *bands = equaliser->bands();
                for (int b = 0; b < bands->count(); ++b)
                    bands->at(b)->setGain(last - 0.05 * (changes - 1 - round));
            }
        }
    }

    // Runs the event loop until every model has redrawn once more.
    void settle()
    {
        redrawn = 0;
        while (redrawn < graphs.size())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
    UiBlocksTest::BlockFactories factories{&assembly.state};
    std::vector<UserInterface::Equaliser *> equalisers;
    std::vector<std::unique_ptr<UserInterface::EqGraphModel>> graphs;
    std::size_t redrawn = 0;
};

void runEdits(benchmark::State &state, int changes)
{
    Graphs graphs;
    bool odd = false;
    std::size_t updates = 0;
    for (auto _ : state) {
        graphs.edit(changes, odd = !odd);
        graphs.settle();
        updates += graphs.redrawn;
    }
    state.counters["updateGraphPerModel"] =
        double(updates) / double(state.iterations()) / double(graphs.graphs.size());
}

void BM_EqCoalescing_Baseline(benchmark::State &state)
{
    runEdits(state, 1);
}
BENCHMARK(BM_EqCoalescing_Baseline)->Unit(benchmark::kMillisecond);

void BM_EqCoalescing_TenChanges(benchmark::State &state)
{
    runEdits(state, 10);
}
BENCHMARK(BM_EqCoalescing_TenChanges)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return Bench::runBenchmarks(argc, argv);
}
