// Meter frames of the started program's channel view on a two-screen console at layer 0: every core
// meter steps through the levels 135 .. 255, one step a frame, beside bare meters at the places of
// the shown ones, fed by the same meter wrappers. Times are GUI-thread CPU; "x_baseline" is the
// ratio to the median of the bare meters' repetitions.

#include "bench/BenchCounters.h"
#include "bench/BenchSmoke.h"
#include "bench/ShownViewLeaks.h"

#include "bench/ChannelViewScene.h"

#include "model/meters/IMeter.h"
#include "model/meters/MeterStore.h"

#include <QPointer>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int lowestLevel = 135;
constexpr int highestLevel = 255;

Bench::StartedProgram *program = nullptr;
Bench::ChannelViewScene *scene = nullptr;
// The bare meters' GUI-thread seconds of each repetition; a channel-view repetition is set against
// their median, so that no single repetition of a shared machine decides every ratio.
std::vector<double> framesBaselines;

double framesBaseline()
{
    if (framesBaselines.empty())
        return 0;
    std::vector<double> sorted = framesBaselines;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Every meter the console made, in the order of their ids.
std::vector<std::shared_ptr<OrvennaCore::IMeter>> coreMeters()
{
    const std::shared_ptr<Orvenna::Core::MeterStore> store = program->program().resolver().meterStore();
    std::vector<std::shared_ptr<OrvennaCore::IMeter>> meters;
    for (quint64 id = 1, misses = 0; misses < 64; ++id) {
        if (auto meter = store->findById(id).lock()) {
            meters.push_back(std::move(meter));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return meters;
}

// A meter item the channel view shows: its wrapper and its place in the window.
struct ShownMeter
{
    QPointer<QObject> model;
    QRectF place;
};

std::vector<ShownMeter> shownMeters(QQuickItem *view)
{
    const QRectF window(QPointF(0, 0), view->window()->size());
    QList<QQuickItem *> items;
    Bench::collectItems(
        view,
        [](QQuickItem *item) {
            return item->inherits("UserInterface::QuickMeter") && item->isVisible() &&
                   item->property("model").value<QObject *>() != nullptr;
        },
        items);
    std::vector<ShownMeter> shown;
    for (QQuickItem *item : items) {
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (window.intersects(place))
            shown.push_back({item->property("model").value<QObject *>(), place});
    }
    return shown;
}

QVariantMap meterEntries(const std::vector<ShownMeter> &shown)
{
    QVariantList entries;
    for (const ShownMeter &meter : shown)
        if (meter.model)
            entries << QVariantMap{{"model", QVariant::fromValue(meter.model.data())},
                                   {"x", meter.place.x()},
                                   {"y", meter.place.y()},
                                   {"width", meter.place.width()},
                                   {"height", meter.place.height()}};
    return {{"meters", entries}};
}

// One level into every core meter per frame, for frameCount frames.
void runFrames(benchmark::State &state, QQuickWindow *window, std::size_t shownCount, bool isBaseline)
{
    const std::vector<std::shared_ptr<OrvennaCore::IMeter>> meters = coreMeters();
    const int frameCount = Bench::sized(200, 2);
    Bench::Spent spent;
    for (auto _ : state) {
        Bench::Spent once;
        for (int frame = 0; frame < frameCount; ++frame) {
            const quint32 level = quint32(lowestLevel + frame % (highestLevel - lowestLevel + 1));
            const bool drawn = Bench::ChannelViewScene::measure(window, once, [&] {
                for (const auto &meter : meters)
                    meter->setLevel(level);
                return true;
            });
            if (!drawn) {
                state.SkipWithError("no frame after the meter levels");
                return;
            }
        }
        state.SetIterationTime(once.cpu);
        spent.cpu += once.cpu;
        spent.wall += once.wall;
    }
    const double frames = double(std::max<int64_t>(1, state.iterations())) * frameCount;
    double load = 0;
    getloadavg(&load, 1);
    Bench::setCounters(state, {"x_baseline"},
                       {{"cpu_ms_per_frame", spent.cpu / frames * 1e3},
                        {"wall_ms_per_frame", spent.wall / frames * 1e3},
                        {"shown_meters", double(shownCount)},
                        {"core_meters", double(meters.size())},
                        {"load1", load}});
    const double perIteration = spent.cpu / double(std::max<int64_t>(1, state.iterations()));
    if (isBaseline)
        framesBaselines.push_back(perIteration);
    else if (framesBaseline() > 0)
        state.counters["x_baseline"] = perIteration / framesBaseline();
}

int stripCount()
{
    return scene->evaluate("bankManager.bankCount * settings.channelsPerBank").toInt();
}

void MeterFrames_BareMeters(benchmark::State &state)
{
    Bench::Spent built;
    if (!scene->openChannelView(stripCount(), built)) {
        state.SkipWithError("the channel view was not built and drawn");
        return;
    }
    const std::vector<ShownMeter> shown = shownMeters(scene->channelView());
    scene->closeChannelView();
    const QVariantMap entries = meterEntries(shown);
    const int kept = entries.value("meters").toList().size();
    std::unique_ptr<QQuickItem> bare = scene->openBaseline(
        QUrl(QStringLiteral("qrc:/bench/PlainMeterScene.qml")), entries, "plainMeter", kept, built);
    if (!bare) {
        state.SkipWithError("the bare meters were not drawn");
        return;
    }
    runFrames(state, scene->baselineWindow(), std::size_t(kept), true);
}

void MeterFrames_ChannelView(benchmark::State &state)
{
    Bench::Spent built;
    if (!scene->openChannelView(stripCount(), built)) {
        state.SkipWithError("the channel view was not built and drawn");
        return;
    }
    runFrames(state, scene->consoleWindow(), shownMeters(scene->channelView()).size(), false);
}

} // namespace

BENCHMARK(MeterFrames_BareMeters)
    ->Name("MeterFrames/BareMeters")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MeterFrames_ChannelView)
    ->Name("MeterFrames/ChannelView")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return Bench::runChannelViewBenchmarks(argc, argv, Orvenna::UI::IConsoleSettings::TervaneZorlo, program,
                                           scene);
}
