// 200 painted meters changing every frame against 200 QML rectangles with bound heights, both
// rendered offscreen with the software scene graph; and 200 idle meters, which ask for no frame.

#include "bench/BenchSmoke.h"
#include "bench/OffscreenPlatformLeaks.h"

#include "app/services/painted/MeterTextureProvider.h"
#include "app/services/painted/QuickMeter.h"
#include "ui/channels/meters/IMeter.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>
#include <vector>

namespace {

// Compares the cost of a frame in which all meters move, drawn by QuickMeter items or by QML
// rectangles, and the cost of level updates on idle meters. The scenes share one offscreen window,
// and each benchmark puts its items under the window's content item and removes them when it ends.
// In the two changing cases a step sets new levels and then calls grabWindow(), which renders
// before it returns, so the frame falls inside the measured time. The idle case only runs the
// event loop, so a frame is not forced.
class BenchMeter : public UserInterface::IMeter
{
public:
    int level = 0;
    int value() const override { return level; }
    int peak() const override { return level; }
    void show(int value)
    {
        level = value;
        emit meterStateChanged();
    }
};

int meterCount()
{
    return Bench::sized(200, 4);
}

QQuickWindow &window()
{
    // Created on first use, which has to come after the QGuiApplication exists, and then kept for
    // all benchmarks.
    static QQuickWindow *shown = [] {
        auto *created = new QQuickWindow;
        created->resize(800, 260);
        created->show();
        // Exposure arrives as an event, so events are processed in waits of up to 10 ms until it
        // does.
        while (!created->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // Renders one frame now, so first-time rendering setup does not land in a measured
        // iteration.
        created->grabWindow();
        return created;
    }();
    return *shown;
}

struct MeterScene
{
    MeterScene()
    {
        UserInterface::MeterTextureProvider::instance()->createTextures();
        for (int i = 0; i < meterCount(); ++i) {
            models.push_back(std::make_unique<BenchMeter>());
            auto meter = std::make_unique<UserInterface::QuickMeter>(window().contentItem());
            // Meters are 3 wide at a step of 4: the last of 200 starts at 796 and ends at 799,
            // inside the window's 800.
            meter->setPosition(QPointF(i * 4, 0));
            meter->setSize(QSizeF(3, 240));
            meter->setPeakSize(2);
            meter->setModel(models.back().get());
            meters.push_back(std::move(meter));
        }
    }
    // Declared before the meters, so the meters, which point to these models, are destroyed first.
    std::vector<std::unique_ptr<BenchMeter>> models;
    std::vector<std::unique_ptr<UserInterface::QuickMeter>> meters;
};

void MetersChanging_Baseline(benchmark::State &state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Every height is bound to the frame number: for index 5 in frame 118 it is 135 + 123 % 120 =
    // 138. The range is 135 to 254.
    component.setData(QByteArrayLiteral("import QtQuick 2.0\n"
                                        "Item { property int frame: 0; property int meterCount: 200\n"
                                        "  Repeater { model: meterCount\n"
                                        "    Rectangle { x: index * 4; width: 3; color: 'green'\n"
                                        "      height: 135 + (frame + index) % 120 } } }"),
                      QUrl());
    // The caller owns what create() returns. It is declared after the engine and the component, so
    // it is deleted before them.
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    if (!scene) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    scene->setProperty("meterCount", meterCount());
    // Sets only the visual parent; the unique_ptr stays the owner and takes the item out of the
    // window at the end.
    scene->setParentItem(window().contentItem());
    int frame = 0;
    for (auto _ : state) {
        scene->setProperty("frame", ++frame);
        benchmark::DoNotOptimize(window().grabWindow());
    }
}

void MetersChanging_QuickMeter(benchmark::State &state)
{
    MeterScene scene;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < scene.models.size(); ++i)
            scene.models[i]->show(135 + int(frame + i) % 120);
        benchmark::DoNotOptimize(window().grabWindow());
    }
}

// Idle meters ask for no frame: what an update costs is the model's signal and the check.
void MetersIdle_QuickMeter(benchmark::State &state)
{
    MeterScene scene;
    for (auto &model : scene.models)
        model->show(100);
    // Draws the starting level before the loop, so no first paint is left for the measured part.
    window().grabWindow();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < scene.models.size(); ++i)
            scene.models[i]->show(100 + int(frame + i) % 30);
        // Gives any requested update its chance to run within the iteration. A grabWindow() here
        // would render whether or not a meter had asked for it.
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is read when the application object is created and the backend when the first
    // window is set up, so both are chosen before either exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("MetersChanging/Baseline", MetersChanging_Baseline)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MetersChanging/QuickMeter", MetersChanging_QuickMeter)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MetersIdle/QuickMeter", MetersIdle_QuickMeter)
        ->Unit(benchmark::kMicrosecond);
    return Bench::runBenchmarks(argc, argv);
}
