// The channel view of the started program on a three-screen console with twelve banks, each case
// beside a plain scene of the same strips (one rectangle and text per block, bound to the same
// channel wrappers): the view built until every strip is drawn, the same build to the first frame
// that shows the current layer, a layer change without animation, and a recall of fader gain, mute,
// name and one EQ band gain into every channel, to the frame after the EQ curves were redrawn.
// Times are GUI-thread CPU; "x_baseline" is the ratio to the plain scene.

#include "bench/BenchCounters.h"
#include "bench/BenchSmoke.h"
#include "bench/ShownViewLeaks.h"

#include "bench/ChannelViewScene.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"
#include "ui/channels/equalisers/IEqGraphPoints.h"

#include <cstdlib>
#include <vector>

namespace {

using Orvenna::Common::LoadedOrigin;

// Far past the curves' 5 ms timers.
constexpr int curveWaitMs = 500;

const QUrl plainScene(QStringLiteral("qrc:/bench/PlainChannelScene.qml"));
const char *const plainStrip = "plainStrip";
const char *const viewStrip = "stripLoader";

Bench::StartedProgram *program = nullptr;
Bench::ChannelViewScene *scene = nullptr;

// The GUI-thread CPU seconds per iteration of each baseline, for the ratio of the case after it.
double creationBaseline = 0;
double shownLayerBaseline = 0;
double layerBaseline = 0;
double recallBaseline = 0;

int stripCount()
{
    return scene->evaluate("bankManager.bankCount * settings.channelsPerBank").toInt();
}

void report(benchmark::State &state, const Bench::Spent &spent, double &baseline, bool isBaseline,
            std::initializer_list<std::pair<const char *, double>> measured = {})
{
    const double iterations = double(std::max<int64_t>(1, int64_t(state.iterations())));
    const double cpu = spent.cpu / iterations;
    if (isBaseline)
        baseline = cpu;
    double load = 0;
    getloadavg(&load, 1);
    Bench::setCounters(state, {"x_baseline", "items_per_strip", "eq_repaints_per_shown_block"},
                       {{"cpu_ms", cpu * 1e3}, {"wall_ms", spent.wall / iterations * 1e3}, {"load1", load}});
    if (!isBaseline && baseline > 0)
        state.counters["x_baseline"] = cpu / baseline;
    for (const auto &[name, value] : measured)
        state.counters[name] = value;
}

// The strips of the layer shown first.
int shownLayerStrips()
{
    return scene->evaluate("window.visibleBankCount * settings.channelsPerBank").toInt();
}

// The plain scene built and drawn on every iteration; with shown, timed to the first frame that shows
// that many strips.
void runPlainBuilds(benchmark::State &state, int shown, double &baseline)
{
    const int strips = stripCount();
    scene->closeChannelView();
    Bench::Spent spent;
    double items = 0;
    for (auto _ : state) {
        Bench::Spent once;
        std::unique_ptr<QQuickItem> plain =
            scene->openBaseline(plainScene, {}, plainStrip, strips, once, shown);
        if (!plain) {
            state.SkipWithError("the plain scene was not drawn");
            return;
        }
        state.SetIterationTime(once.cpu);
        spent.cpu += once.cpu;
        spent.wall += once.wall;
        items = Bench::ChannelViewScene::itemsPerStrip(plain.get(), plainStrip);
        plain.reset();
        Bench::ChannelViewScene::nextFrame(scene->baselineWindow());
    }
    if (shown > 0)
        state.SetLabel(std::to_string(shown) + " shown strips");
    report(state, spent, baseline, true, {{"items_per_strip", items}});
}

// The console's channel view rebuilt and drawn on every iteration, timed as runPlainBuilds.
void runViewBuilds(benchmark::State &state, int shown, double &baseline)
{
    const int strips = stripCount();
    Bench::Spent spent;
    double items = 0;
    for (auto _ : state) {
        Bench::Spent once;
        if (!scene->openChannelView(strips, once, shown)) {
            state.SkipWithError("the channel view was not built and drawn");
            return;
        }
        state.SetIterationTime(once.cpu);
        spent.cpu += once.cpu;
        spent.wall += once.wall;
        items = Bench::ChannelViewScene::itemsPerStrip(scene->channelView(), viewStrip);
    }
    state.SetLabel(shown > 0 ? std::to_string(shown) + " shown strips" : std::to_string(strips) + " strips");
    report(state, spent, baseline, false, {{"items_per_strip", items}});
}

void Creation_PlainScene(benchmark::State &state)
{
    runPlainBuilds(state, 0, creationBaseline);
}

void Creation_ChannelView(benchmark::State &state)
{
    runViewBuilds(state, 0, creationBaseline);
}

// The same builds as Creation/*, timed only to the first frame that shows the current layer.
void ShownLayer_PlainScene(benchmark::State &state)
{
    runPlainBuilds(state, shownLayerStrips(), shownLayerBaseline);
}

void ShownLayer_ChannelView(benchmark::State &state)
{
    runViewBuilds(state, shownLayerStrips(), shownLayerBaseline);
}

// Layer 0 to 1 timed, the way back not.
void runLayerChanges(benchmark::State &state, QQuickWindow *window, QObject *target, const char *property,
                     double &baseline, bool isBaseline)
{
    Bench::Spent spent;
    for (auto _ : state) {
        Bench::Spent once;
        if (!Bench::ChannelViewScene::measure(window, once,
                                              [&] { return target->setProperty(property, 1); })) {
            state.SkipWithError("no frame after the layer change");
            return;
        }
        state.SetIterationTime(once.cpu);
        spent.cpu += once.cpu;
        spent.wall += once.wall;
        target->setProperty(property, 0);
        Bench::ChannelViewScene::nextFrame(window);
    }
    report(state, spent, baseline, isBaseline);
}

// The plain scene in place of the channel view; null, with the case skipped, when it was not drawn.
std::unique_ptr<QQuickItem> openPlainScene(benchmark::State &state)
{
    scene->closeChannelView();
    Bench::Spent built;
    std::unique_ptr<QQuickItem> plain = scene->openBaseline(plainScene, {}, plainStrip, stripCount(), built);
    if (!plain)
        state.SkipWithError("the plain scene was not drawn");
    return plain;
}

void LayerChange_PlainScene(benchmark::State &state)
{
    std::unique_ptr<QQuickItem> plain = openPlainScene(state);
    if (!plain)
        return;
    runLayerChanges(state, scene->baselineWindow(), plain.get(), "currentLayerIndex", layerBaseline, true);
}

void LayerChange_ChannelView(benchmark::State &state)
{
    Bench::Spent built;
    if (!scene->openChannelView(stripCount(), built)) {
        state.SkipWithError("the channel view was not built and drawn");
        return;
    }
    runLayerChanges(state, scene->consoleWindow(), scene->consoleRoot(), "currentLayer", layerBaseline,
                    false);
}

// A recalled channel: the channel and the EQ band whose gain is recalled.
struct Recalled
{
    OrvennaCore::IChannel *channel;
    OrvennaCore::IEqualiserBand *band;
};

std::vector<Recalled> recalledChannels()
{
    OrvennaCore::ISession *session = program->program().resolver().coreConsole(nullptr)->session();
    std::vector<OrvennaCore::IAudioChannel *> channels;
    for (OrvennaCore::IInputChannel *channel : session->inputChannels())
        channels.push_back(channel);
    for (OrvennaCore::IBusChannel *channel : session->busChannels())
        channels.push_back(channel);
    for (OrvennaCore::IBusChannel *channel : session->matrixChannels())
        channels.push_back(channel);
    channels.push_back(session->masterChannel());
    std::vector<Recalled> recalled;
    for (OrvennaCore::IAudioChannel *channel : channels)
        if (channel && channel->equaliser() && !channel->equaliser()->bands().isEmpty())
            recalled.push_back({channel, channel->equaliser()->bands().first()});
    return recalled;
}

// Every recall writes other values than the one before, in whichever case it ran.
bool oddRecall = false;

// The writes of a recall, with the loaded origin.
void recall(const std::vector<Recalled> &channels)
{
    const bool odd = oddRecall = !oddRecall;
    int number = 0;
    for (const Recalled &recalled : channels) {
        recalled.channel->faderGainProperty.set(odd ? -12.0f : -10.0f, false, LoadedOrigin);
        recalled.channel->setMuted(odd);
        recalled.channel->setName(QStringLiteral("Recall %1%2").arg(++number).arg(odd ? 'b' : 'a'));
        recalled.band->gainProperty.set(odd ? 4.0f : 2.0f, false, LoadedOrigin);
    }
}

void Recall_PlainScene(benchmark::State &state)
{
    std::unique_ptr<QQuickItem> plain = openPlainScene(state);
    if (!plain)
        return;
    const std::vector<Recalled> channels = recalledChannels();
    Bench::Spent spent;
    for (auto _ : state) {
        Bench::Spent once;
        if (!Bench::ChannelViewScene::measure(scene->baselineWindow(), once, [&] {
                recall(channels);
                return true;
            })) {
            state.SkipWithError("no frame after the recall");
            return;
        }
        state.SetIterationTime(once.cpu);
        spent.cpu += once.cpu;
        spent.wall += once.wall;
    }
    state.SetLabel(std::to_string(channels.size()) + " channels");
    report(state, spent, recallBaseline, true);
}

// The curve models of the EQ blocks the current layer shows, each with its count of redraws.
struct ShownCurves
{
    explicit ShownCurves(QQuickItem *view)
    {
        for (QQuickItem *graph : Bench::itemsNamed(view, QStringLiteral("eqGraph"))) {
            auto *points = graph->property("graphModel").value<UserInterface::IEqGraphPoints *>();
            if (!graph->isVisible() || !points)
                continue;
            const std::size_t index = redraws.size();
            redraws.push_back(0);
            QObject::connect(points, &UserInterface::IEqGraphPoints::graphChanged, &receiver,
                             [this, index] { ++redraws[index]; });
        }
    }

    bool allRedrawnSince(const std::vector<long> &before) const
    {
        for (std::size_t index = 0; index < redraws.size(); ++index)
            if (redraws[index] <= before[index])
                return false;
        return true;
    }

    long total() const
    {
        long sum = 0;
        for (long count : redraws)
            sum += count;
        return sum;
    }

    QObject receiver;
    std::vector<long> redraws;
};

void Recall_ChannelView(benchmark::State &state)
{
    Bench::Spent built;
    if (!scene->openChannelView(stripCount(), built)) {
        state.SkipWithError("the channel view was not built and drawn");
        return;
    }
    const std::vector<Recalled> channels = recalledChannels();
    ShownCurves curves(scene->channelView());
    Bench::Spent spent;
    for (auto _ : state) {
        const std::vector<long> before = curves.redraws;
        Bench::Spent once;
        const bool drawn = Bench::ChannelViewScene::measure(scene->consoleWindow(), once, [&] {
            recall(channels);
            // A curve the recall left unchanged is not redrawn: the counter tells.
            Bench::runUntil([&] { return curves.allRedrawnSince(before); }, curveWaitMs);
            return true;
        });
        if (!drawn) {
            state.SkipWithError("no frame after the recall");
            return;
        }
        state.SetIterationTime(once.cpu);
        spent.cpu += once.cpu;
        spent.wall += once.wall;
    }
    const double shown = double(curves.redraws.size());
    const double perBlock =
        shown > 0 ? double(curves.total()) / shown / double(std::max<int64_t>(1, state.iterations())) : 0;
    state.SetLabel(std::to_string(channels.size()) + " channels, " + std::to_string(curves.redraws.size()) +
                   " shown EQ blocks");
    report(state, spent, recallBaseline, false, {{"eq_repaints_per_shown_block", perBlock}});
}

} // namespace

BENCHMARK(Creation_PlainScene)->Name("Creation/PlainScene")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Creation_ChannelView)->Name("Creation/ChannelView")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ShownLayer_PlainScene)
    ->Name("CreationToShownLayer/PlainScene")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ShownLayer_ChannelView)
    ->Name("CreationToShownLayer/ChannelView")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LayerChange_PlainScene)
    ->Name("LayerChange/PlainScene")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LayerChange_ChannelView)
    ->Name("LayerChange/ChannelView")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Recall_PlainScene)->Name("Recall/PlainScene")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Recall_ChannelView)->Name("Recall/ChannelView")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return Bench::runChannelViewBenchmarks(argc, argv, Orvenna::UI::IConsoleSettings::TervaneQesk, program,
                                           scene);
}
