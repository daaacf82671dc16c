// Node update of the equaliser curve item (512 points changing every frame, analyser on) against
// one line-strip node of the same points.

#include "bench/BenchSmoke.h"
#include "bench/OffscreenPlatformLeaks.h"

#include "app/services/painted/ParametricEqItem.h"
#include "ui/channels/equalisers/IEqGraphPoints.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>

#include <cmath>
#include <memory>

namespace {

// The curve frames are made beforehand so that neither case pays for them.
class MovingCurve : public UserInterface::IEqGraphPoints
{
public:
    // Each frame is the same sine wave moved along by one point, so every frame changes the
    // geometry. Heights stay between 40 and 160.
    MovingCurve()
    {
        const int count = Bench::sized(512, 4);
        for (int frame = 0; frame < 64; ++frame) {
            QVector<QPointF> points(count);
            for (int i = 0; i < count; ++i)
                points[i] = QPointF(i, 100 + 60 * std::sin((i + frame) * 0.05));
            frames.append(points);
        }
    }
    QVector<QVector<QPointF>> frames;
    int current = 0;
    // Wraps round the 64 prepared frames, so frame 65 shows frame 1 again.
    void advance(int frame) { current = frame % frames.size(); }
    // QVector is implicitly shared, so returning it by value copies no points.
    QVector<QPointF> curvePoints() const override { return frames[current]; }
    QVector<QPointF> passbandCurvePoints() const override { return frames[current]; }
    QVector<QPointF> passbandFillPoints() const override { return frames[current]; }
};

class Rta : public QObject
{
    Q_OBJECT
public:
    int frame = 0;
    // Values run from 135 to 254 and shift with the frame: index 0 gives 135 at frame 0, 136 at
    // frame 1 and 135 again at frame 120.
    Q_INVOKABLE float valueAt(int index) const { return float(135 + (index + frame) % 120); }
};

// Calls the protected updatePaintNode directly and hands back the node from the previous call, as
// the scene graph would between frames. The node is never given to a scene graph, so this class
// deletes it.
class PaintedCurve : public UserInterface::ParametricEqItem
{
public:
    using ParametricEqItem::ParametricEqItem;
    ~PaintedCurve() override { delete node; }
    void paint() { node = updatePaintNode(node, nullptr); }
    QSGNode *node = nullptr;
};

void EqCurveUpdate_Baseline(benchmark::State &state)
{
    MovingCurve curve;
    QSGGeometryNode node;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
    node.setGeometry(geometry);
    // The node deletes the heap-allocated geometry through this flag; the material stays on the
    // stack and gets no such flag.
    node.setFlag(QSGNode::OwnsGeometry);
    QSGFlatColorMaterial material;
    node.setMaterial(&material);
    int frame = 0;
    for (auto _ : state) {
        curve.advance(++frame);
        const QVector<QPointF> points = curve.curvePoints();
        // Allocation comes before fetching the vertex pointer, since it can replace the buffer.
        geometry->allocate(points.size());
        QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
        for (int i = 0; i < points.size(); ++i)
            v[i].set(float(points[i].x()), float(points[i].y()));
        node.markDirty(QSGNode::DirtyGeometry);
        benchmark::DoNotOptimize(v);
    }
}

void EqCurveUpdate_EqGraph(benchmark::State &state)
{
    QQuickWindow window;
    MovingCurve curve;
    Rta rta;
    // Declared after the window, curve and analyser, so the item is destroyed while the objects it
    // was given still exist.
    PaintedCurve item(window.contentItem());
    item.setSize(QSizeF(512, 200));
    item.setGraphModel(&curve);
    item.setRtaModel(&rta);
    item.setDrawRta(true);
    int frame = 0;
    for (auto _ : state) {
        curve.advance(++frame);
        rta.frame = frame;
        item.paint();
        benchmark::DoNotOptimize(item.node);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is read when QGuiApplication is constructed, and the scene graph backend must
    // be chosen before the first window, so both come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("EqCurveUpdate/Baseline", EqCurveUpdate_Baseline)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("EqCurveUpdate/EqGraph", EqCurveUpdate_EqGraph)
        ->Unit(benchmark::kMicrosecond);
    return Bench::runBenchmarks(argc, argv);
}

#include "EqCurveBench.moc"
