// Meter frames of the started program's channel view on a two-screen console at layer 0: every core
// meter steps through the levels 135 .. 255, one step a frame, beside bare meters at the places of
// the shown ones, fed by the same meter wrappers. Times are GUI-thread CPU; "x_baseline" is the
// ratio of the channel view's frames to the bare meters' frames drawn just before them.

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

// The frames of one iteration.
int frameCount()
{
    return Bench::sized(200, 2);
}

// One level into every core meter per frame, for frameCount() frames, the time added to spent.
bool runFrames(const std::vector<std::shared_ptr<OrvennaCore::IMeter>> &meters, QQuickWindow *window,
               Bench::Spent &spent)
{
    for (int frame = 0; frame < frameCount(); ++frame) {
        const quint32 level = quint32(lowestLevel + frame % (highestLevel - lowestLevel + 1));
        const bool drawn = Bench::ChannelViewScene::measure(window, spent, [&] {
            for (const auto &meter : meters)
                meter->setLevel(level);
            return true;
        });
        if (!drawn)
            return false;
    }
    return true;
}

void setFrameCounters(benchmark::State &state, const Bench::Spent &spent, std::size_t shownCount,
                      std::size_t coreCount)
{
    const double frames = double(std::max<int64_t>(1, state.iterations())) * frameCount();
    double load = 0;
    getloadavg(&load, 1);
    Bench::setCounters(state, {"x_baseline"},
                       {{"cpu_ms_per_frame", spent.cpu / frames * 1e3},
                        {"wall_ms_per_frame", spent.wall / frames * 1e3},
                        {"shown_meters", double(shownCount)},
                        {"core_meters", double(coreCount)},
                        {"load1", load}});
}

int stripCount()
{
    return scene->evaluate("bankManager.bankCount * settings.channelsPerBank").toInt();
}

// The bare meters at the places of the meters the channel view shows; the channel view is closed
// while they draw. Null when a scene was not drawn.
std::unique_ptr<QQuickItem> openBareMeters(int &kept)
{
    Bench::Spent built;
    if (!scene->openChannelView(stripCount(), built))
        return nullptr;
    const std::vector<ShownMeter> shown = shownMeters(scene->channelView());
    scene->closeChannelView();
    const QVariantMap entries = meterEntries(shown);
    kept = entries.value("meters").toList().size();
    return scene->openBaseline(QUrl(QStringLiteral("qrc:/bench/PlainMeterScene.qml")), entries, "plainMeter",
                               kept, built);
}

// The frames of one timed iteration: the iteration's time, added to the run's; false (the run
// skipped) when a frame did not come.
bool timeFrames(benchmark::State &state, const std::vector<std::shared_ptr<OrvennaCore::IMeter>> &meters,
                QQuickWindow *window, Bench::Spent &spent)
{
    Bench::Spent once;
    if (!runFrames(meters, window, once)) {
        state.SkipWithError("no frame after the meter levels");
        return false;
    }
    state.SetIterationTime(once.cpu);
    spent.cpu += once.cpu;
    spent.wall += once.wall;
    return true;
}

void MeterFrames_BareMeters(benchmark::State &state)
{
    int kept = 0;
    std::unique_ptr<QQuickItem> bare = openBareMeters(kept);
    if (!bare) {
        state.SkipWithError("the bare meters were not drawn");
        return;
    }
    const std::vector<std::shared_ptr<OrvennaCore::IMeter>> meters = coreMeters();
    Bench::Spent spent;
    for (auto _ : state) {
        if (!timeFrames(state, meters, scene->baselineWindow(), spent))
            return;
    }
    setFrameCounters(state, spent, std::size_t(kept), meters.size());
}

// Each iteration first draws the same frames in the bare meters, uncounted, then in the channel
// view: "x_baseline" sets the view's frames against the bare meters' of the same iterations, so
// that both see the same state of a shared machine.
void MeterFrames_ChannelView(benchmark::State &state)
{
    const std::vector<std::shared_ptr<OrvennaCore::IMeter>> meters = coreMeters();
    Bench::Spent spent;
    Bench::Spent bareSpent;
    std::size_t shownCount = 0;
    for (auto _ : state) {
        int kept = 0;
        std::unique_ptr<QQuickItem> bare = openBareMeters(kept);
        if (!bare) {
            state.SkipWithError("the bare meters were not drawn");
            return;
        }
        if (!runFrames(meters, scene->baselineWindow(), bareSpent)) {
            state.SkipWithError("no frame after the bare meters' levels");
            return;
        }
        bare.reset();
        Bench::Spent built;
        if (!scene->openChannelView(stripCount(), built)) {
            state.SkipWithError("the channel view was not built and drawn");
            return;
        }
        shownCount = shownMeters(scene->channelView()).size();
        if (!timeFrames(state, meters, scene->consoleWindow(), spent))
            return;
    }
    setFrameCounters(state, spent, shownCount, meters.size());
    if (bareSpent.cpu > 0)
        state.counters["x_baseline"] = spent.cpu / bareSpent.cpu;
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
