// The first session defaults over the blocks of 60 strips, against as many freshly built
// plain QObjects emitting as many signals.
#include "model/ConsoleState.h"
#include "model/blocks/DynamicsProcessor.h"
#include "model/blocks/Equaliser.h"
#include "model/blocks/EqualiserBand.h"
#include "model/blocks/Input.h"
#include "model/blocks/Insert.h"
#include "model/blocks/KeyedDynamics.h"
#include "model/blocks/MultiBandDynamics.h"
#include "model/blocks/Output.h"
#include "model/blocks/Panner.h"
#include "model/blocks/Passband.h"
#include "model/blocks/Valvix.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace OrvennaCore;

namespace {

// Times applySessionDefaults() on a console of 60 strips and sets it beside bare QObjects.
// buildStrip() creates the blocks of one strip under a common root, Console repeats that for all
// strips and then hooks the blocks' signals to one SignalCounter, and census() runs the defaults
// once to learn how many objects and signals take part. The baseline emits that same number of
// signals from that same number of objects, so the gap between the two is the work beyond plain
// signal delivery. Both take their own time with steady_clock, because each iteration needs fresh
// objects whose construction must stay out of the result.
constexpr int stripCount = 60;

class SignalCounter : public QObject
{
    Q_OBJECT
public:
    long count = 0;
public slots:
    // Takes no arguments, so Qt can connect it to a signal of any signature; the signal's
    // arguments are dropped.
    void record() { ++count; }
};

// Connects every signal of every object under the root to the counter.
int connectAllSignals(QObject &root, SignalCounter &counter)
{
    // The signals are found at run time, and the connect() overload that takes a QMetaMethod
    // signal needs the slot as a QMetaMethod too. The text must match the slot's signature
    // exactly, or the index is -1 and nothing gets connected.
    const QMetaMethod record = counter.metaObject()->method(counter.metaObject()->indexOfSlot("record()"));
    // The search is recursive, so objects nested inside blocks are included; the root itself is
    // not.
    const QList<QObject *> objects = root.findChildren<QObject *>();
    for (QObject *object : objects) {
        const QMetaObject *meta = object->metaObject();
        // Counting from 0 and not from methodOffset() takes in signals inherited from base
        // classes. That also brings in QObject's own signals, which the name test below leaves
        // out.
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed" &&
                method.name() != "objectNameChanged")
                QObject::connect(object, method, &counter, record);
        }
    }
    return objects.size();
}

DynamicsProcessor *processor(ConsoleState &state, MeterFactory &meters, quint16 n, DynamicsType type,
                             quint16 band, const QString &address)
{
    return new DynamicsProcessor(&state, n, n + 1, InputChannelType, type, band, address,
                                 meters.createMeter(address), nullptr);
}

void buildStrip(ConsoleState &state, MeterFactory &meters, quint16 n, QObject &root)
{
    const QString base = QStringLiteral("/channel/%1").arg(n);
    // Addresses count from 0 and channel numbers from 1: n = 0 gives "/channel/0" with number 1,
    // and n = 59 gives number 60.
    const quint16 number = n + 1;
    new Input(&state, base + "/input", n, number, InputChannelType, meters.createStereoMeter(base + "/input"),
              &root);
    new Valvix(&state, n, number, InputChannelType, meters.createStereoMeter(base + "/valvix"), &root);
    new Output(&state, base + "/output", n, number, InputChannelType, nullptr,
               meters.createStereoMeter(base + "/output"), &root);
    new Insert(&state, base + "/insert/0", n, number, InputChannelType, 0, 0, PerSnapshot, nullptr, nullptr,
               &root);
    new Insert(&state, base + "/insert/1", n, number, InputChannelType, 1, 1, PerSnapshot, nullptr, nullptr,
               &root);

    // The equaliser takes its bands and filters as finished objects, so both are built before it.
    QVector<IEqualiserBand *> bands;
    for (quint8 b = 0; b < 4; ++b) {
        const QString address = base + QStringLiteral("/eq/band/%1").arg(b);
        bands.append(new EqualiserBand(address, n, number, InputChannelType, b,
                                       EqualiserBand::allowedTypesFor(b), meters.createMeter(address), &state,
                                       &root));
    }
    auto *filters = new Passband(ChannelFiltersPassband, number, InputChannelType, base + "/filter", 20.0f,
                                 20000.0f, &state, &root);
    new Equaliser(n, number, InputChannelType, bands, filters, nullptr, &state, &root);

    const QString dynamics = base + "/dynamics";
    // The processors go in as bands 0, 2, 1. Each band number agrees with the end of its address,
    // so move the two together. C++ leaves the evaluation order of arguments open, so the meters
    // may be created in another order than written.
    new MultiBandDynamics(&state, dynamics, n, number, InputChannelType,
                          processor(state, meters, n, MultiBandDynamicsType, 0, dynamics + "/band/0"),
                          processor(state, meters, n, MultiBandDynamicsType, 2, dynamics + "/band/2"),
                          processor(state, meters, n, MultiBandDynamicsType, 1, dynamics + "/band/1"),
                          new Passband(MultiBandFiltersPassband, number, InputChannelType,
                                       dynamics + "/filter", 20.0f, 20000.0f, &state, nullptr),
                          meters.createMeter(dynamics), &root);
    // The single processor shares the address of its block, unlike the "/band/N" addresses above.
    const QString keyed = base + "/gate";
    new KeyedDynamics(&state, keyed, n, number, InputChannelType,
                      processor(state, meters, n, KeyedDynamicsType, 0, keyed),
                      new Passband(KeyFiltersPassband, number, InputChannelType, keyed + "/filter", 20.0f,
                                   20000.0f, &state, nullptr),
                      nullptr, &root);
    new Orvenna::Core::Panner(&state, n, n, number, InputChannelType, 0, &root);
}

struct Console
{
    Console() : meters(std::make_shared<Orvenna::Core::MeterStore>(), true), state(nullptr)
    {
        for (quint16 n = 0; n < stripCount; ++n)
            buildStrip(state, meters, n, root);
        // Connected after the last strip is built, so signals sent during construction are not
        // counted.
        objects = connectAllSignals(root, counter);
    }

    // The order of these members matters. They are destroyed from the bottom up: the counter goes
    // first and drops its connections, then the root deletes its children while the state and the
    // meter factory still exist.
    MeterFactory meters;
    ConsoleState state;
    QObject root;
    SignalCounter counter;
    int objects = 0;
};

// Counted once: the objects and the signals of one first defaults.
struct Census
{
    int objects = 0;
    long signalCount = 0;
};

Census census()
{
    // Initialised on the first call only. The temporary console is gone before the numbers are
    // returned, and later calls, including repeated runs of the benchmarks, reuse them.
    static const Census counted = [] {
        Console console;
        console.state.applySessionDefaults();
        return Census{console.objects, console.counter.count};
    }();
    return counted;
}

// Building and tearing down a console is not part of the measurement.
void FirstDefaults_Strips(benchmark::State &state)
{
    for (auto _ : state) {
        // A console is used for one iteration only, since a second call would meet values that the
        // first one has already set.
        auto console = std::make_unique<Console>();
        const auto start = std::chrono::steady_clock::now();
        console->state.applySessionDefaults();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        benchmark::DoNotOptimize(console->counter.count);
        console.reset();
        // No event loop runs here, so objects released with deleteLater() would pile up from one
        // iteration to the next unless their deletion is delivered by hand. The nullptr means all
        // receivers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["objects"] = census().objects;
    state.counters["signals"] = census().signalCount;
}

// Q_OBJECT in a .cpp file needs the .moc include at the end of that file.
class PlainEmitter : public QObject
{
    Q_OBJECT
signals:
    void changed(float value);
};

// Fresh objects each time, as the first defaults always meet a freshly built console.
void FirstDefaults_Baseline(benchmark::State &state)
{
    const Census counted = census();
    for (auto _ : state) {
        auto root = std::make_unique<QObject>();
        // Declared after the root, so it is destroyed first and the emitters are deleted with no
        // connection left.
        SignalCounter counter;
        std::vector<PlainEmitter *> emitters;
        for (int i = 0; i < counted.objects; ++i) {
            auto *emitter = new PlainEmitter;
            emitter->setParent(root.get());
            QObject::connect(emitter, &PlainEmitter::changed, &counter, &SignalCounter::record);
            emitters.push_back(emitter);
        }
        const auto start = std::chrono::steady_clock::now();
        // Spreads the signals round robin: 7 signals over 3 emitters would give them 3, 2 and 2.
        for (long i = 0; i < counted.signalCount; ++i)
            emit emitters[i % emitters.size()]->changed(float(i));
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        benchmark::DoNotOptimize(counter.count);
    }
    state.counters["objects"] = counted.objects;
    state.counters["signals"] = counted.signalCount;
}

} // namespace

// UseManualTime() makes the report use the values given to SetIterationTime() and not the length
// of the whole loop body.
BENCHMARK(FirstDefaults_Baseline)
    ->Name("FirstDefaults/Baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstDefaults_Strips)->Name("FirstDefaults/Strips")->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}

#include "FirstDefaultsBench.moc"
