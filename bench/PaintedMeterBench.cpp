// 200 meters of the components plug-in changing every frame, rendered offscreen, beside 200 rectangles
// whose heights follow the same values.
#include "bench/BenchSmoke.h"

#include "components/QuickMeter.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

constexpr int meterCount = 200;

// A window of columns whose value property is driven from C++; item is "Rectangle" or "Meter".
class MeterWindow
{
public:
    MeterWindow(const QByteArray &item, const QByteArray &valueBinding)
    {
        window.resize(meterCount * 5, 120);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport Bench 1.0\nRow { property int level: 135\n"
                          "Repeater { model: " +
                              QByteArray::number(meterCount) + "; " + item + " { width: 5; " + valueBinding +
                              " } } }",
                          QUrl());
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        error = component.errorString().toStdString();
        if (!root)
            return;
        root->setParentItem(window.contentItem());
        window.show();
        window.grabWindow();
    }

    void frame(int level, bool held)
    {
        root->setProperty("level", held ? 100 + level % 30 : 135 + level % 120);
        window.grabWindow();
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    std::string error;
};

void run(benchmark::State &state, MeterWindow &meters, bool held)
{
    // Without the QtQuick module (qml-module-qtquick2) there is nothing to measure.
    if (!meters.root) {
        state.SkipWithError(meters.error.c_str());
        return;
    }
    int level = 0;
    for (auto _ : state)
        meters.frame(++level, held);
    state.SetItemsProcessed(int64_t(state.iterations()) * meterCount);
}

void Meters_Baseline(benchmark::State &state)
{
    MeterWindow rectangles("Rectangle", "color: \"green\"; y: 120 - height; height: parent.level - 135");
    run(state, rectangles, false);
}

void Meters_Meter(benchmark::State &state)
{
    MeterWindow meters("Meter", "height: 120; value: parent.level");
    run(state, meters, false);
}

void Meters_HeldBelowFloor(benchmark::State &state)
{
    MeterWindow meters("Meter", "height: 120; value: parent.level");
    run(state, meters, true);
}

} // namespace

BENCHMARK(Meters_Baseline)->Name("Meters/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(Meters_Meter)->Name("Meters/Meter")->Unit(benchmark::kMicrosecond);
BENCHMARK(Meters_HeldBelowFloor)->Name("Meters/HeldBelowFloor")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The minimal platform: the offscreen one leaks its screen at exit, which LeakSanitizer reports.
    qputenv("QT_QPA_PLATFORM", "minimal");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    qmlRegisterType<Tervane::QuickMeter>("Bench", 1, 0, "Meter");
    return Bench::runBenchmarks(argc, argv);
}
