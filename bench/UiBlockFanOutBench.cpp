// A recall's writes into every input channel and its blocks and a level into every meter, with the
// whole console wrapped as the user interface wraps it and a counting slot on every wrapper
// signal, against the same writes into a console that no wrapper watches.

#include "bench/BenchSmoke.h"

#include "tests/ui/ChannelLayerFixture.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IValvix.h"
#include "model/meters/IMeter.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Orvenna::Common::LoadedOrigin;

// Measures what the wrappers' signals add to a recall. Both benchmarks build a console, pick its
// input channels and meters, and call recall once per iteration with odd flipped, so that the
// values change each time. The wrapped variant first connects one Counter to the signals of the
// wrappers, and afterwards divides its count by the number of writes. The class is declared in a
// source file, so its Q_OBJECT needs the .moc include at the end.
class Counter : public QObject
{
    Q_OBJECT
public:
    long long count = 0;
public slots:
    void hit() { ++count; }
};

// Connects the counter to every signal a wrapper declares beyond QObject's.
void countSignals(QObject *wrapper, Counter *counter)
{
    // The signals are known only at run time, so the connection is made with meta-methods. hit()
    // takes no arguments and therefore fits a signal with any parameters.
    const QMetaMethod hit = counter->metaObject()->method(counter->metaObject()->indexOfSlot("hit()"));
    const QMetaObject *meta = wrapper->metaObject();
    // Method indexes run from the base class up, so starting after QObject's own skips destroyed
    // and objectNameChanged but keeps signals inherited from classes in between.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            QObject::connect(wrapper, method, counter, hit);
    }
}

// The wrappers are owned by the core objects they wrap; their classes are the user interface's.
bool isWrapper(const QObject *object)
{
    // The class name includes its namespace, which is what tells a wrapper from the core objects
    // in the same tree.
    const QLatin1String name(object->metaObject()->className());
    return name.startsWith(QLatin1String("UserInterface::")) ||
           name.startsWith(QLatin1String("Orvenna::UI::"));
}

// Every meter the console made, in the order of their ids.
std::vector<std::shared_ptr<OrvennaCore::IMeter>> metersOf(const Orvenna::Core::MeterStore &store)
{
    std::vector<std::shared_ptr<OrvennaCore::IMeter>> meters;
    // The store is asked id by id from 1, and gaps are allowed: the search ends after 64 misses in
    // a row. If the last meter had id 40, it would stop after id 104.
    for (quint64 id = 1, misses = 0; misses < 64; ++id) {
        if (auto meter = store.findById(id).lock()) {
            // Holding the locked pointer keeps the meter alive for the whole benchmark, and a hit
            // starts the count of misses anew.
            meters.push_back(std::move(meter));
            misses = 0;
        } else {
            ++misses;
        }
    }
    meters.resize(Bench::sized(meters.size(), std::size_t(8)));
    return meters;
}

QVector<OrvennaCore::IInputChannel *> inputsOf(OrvennaCore::ISession *session)
{
    const auto &all = session->inputChannels();
    // A copy of the pointers, cut to the size of the run; the channels themselves are not copied.
    return all.mid(0, Bench::sized(int(all.size()), 1));
}

// A console that no wrapper watches.
struct Console
{
    // The members below are initialised before this body runs, so the session defaults are applied
    // after the console has been created.
    Console() { assembly.state.applySessionDefaults(); }

    // Declared first because the factory in it makes the console; it is also destroyed last, after
    // owner.
    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
};

// One recalled value into each forwarded property of the input channels and one level into
// every meter; returns the number of writes.
long long recall(const QVector<OrvennaCore::IInputChannel *> &channels,
                 const std::vector<std::shared_ptr<OrvennaCore::IMeter>> &meters, bool odd)
{
    // Moves each number between two values: the fader gain is -10 on even passes and -11 on odd
    // ones.
    const float step = odd ? 1.0f : 0.0f;
    long long writes = 0;
    for (OrvennaCore::IInputChannel *channel : channels) {
        channel->faderGainProperty.set(-10.0f - step, false, LoadedOrigin);
        channel->crossfadeTimeProperty.set(std::chrono::milliseconds(odd ? 200 : 100), false, LoadedOrigin);
        channel->eqDynamicsOrderProperty.set(
            odd ? Orvenna::Core::DynamicsFirst : Orvenna::Core::EqualiserFirst, false, LoadedOrigin);
        channel->automixWeightProperty.set(-2.0f - step, false, LoadedOrigin);
        // The four properties just set on the channel itself. The count is kept by hand, so a
        // write added to or removed from a group must change its number too.
        writes += 4;
        OrvennaCore::IInput *input = channel->input();
        input->trimProperty.set(2.0f + step, false, LoadedOrigin);
        input->delayProperty.set(0.01f + step * 0.01f, false, LoadedOrigin);
        input->delayEnabledProperty.set(odd, false, LoadedOrigin);
        input->balanceProperty.set(0.1f + step * 0.1f, false, LoadedOrigin);
        input->widthProperty.set(0.2f + step * 0.1f, false, LoadedOrigin);
        channel->valvix()->driveProperty.set(2.0f + step, false, LoadedOrigin);
        channel->preInsert()->sendTrimProperty.set(1.0f + step, false, LoadedOrigin);
        channel->postInsert()->returnTrimProperty.set(1.0f + step, false, LoadedOrigin);
        channel->output()->trimProperty.set(-2.0f - step, false, LoadedOrigin);
        channel->panner()->balanceProperty.set(0.3f + step * 0.1f, false, LoadedOrigin);
        // Five on the input, and one each on the valvix, the two inserts, the output and the
        // panner.
        writes += 10;
        for (OrvennaCore::IEqualiserBand *band : channel->equaliser()->bands()) {
            band->gainProperty.set(3.0f + step, false, LoadedOrigin);
            // Bands and sends are counted one by one, as their number comes from the console. A
            // channel with 4 bands and 10 sends would make 4 + 10 + 2 + 4 + 10 = 30 writes.
            ++writes;
        }
        channel->keyedDynamics()->processor()->thresholdProperty.set(-20.0f - step, false, LoadedOrigin);
        channel->multiBandDynamics()->firstProcessor()->thresholdProperty.set(-20.0f - step, false,
                                                                              LoadedOrigin);
        writes += 2;
        for (OrvennaCore::IChannelBusSend *send : channel->busSends()->sends()) {
            send->gainProperty.set(-10.0f - step, false, LoadedOrigin);
            ++writes;
        }
    }
    // The level alternates as well, so a meter does not get the same one in two passes running.
    const quint32 level = odd ? 180 : 120;
    for (const auto &meter : meters)
        meter->setLevel(level);
    return writes + static_cast<long long>(meters.size());
}

void BM_RecallFanOut_Baseline(benchmark::State &state)
{
    Console console;
    const auto channels = inputsOf(console.console->session());
    const auto meters = metersOf(*console.assembly.channels.meterStore);
    long long writes = 0;
    bool odd = false;
    // The assignment flips odd before the call, so the first pass writes the odd values and each
    // later pass differs from the one before.
    for (auto _ : state)
        writes += recall(channels, meters, odd = !odd);
    // kAvgIterations divides the total by the iterations, which gives the writes of one recall.
    state.counters["writes"] = benchmark::Counter(double(writes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecallFanOut_Baseline)->Unit(benchmark::kMillisecond);

void BM_RecallFanOut_Wrapped(benchmark::State &state)
{
    // Every channel wrapped with its blocks and meters, as the root builds the channel layer.
    UiTest::ChannelLayer layer;
    // Declared after the layer and so destroyed before it, which ends the connections while the
    // wrappers still exist.
    Counter counter;
    // Searches the whole tree below the owner. Connecting after the layer is built keeps the
    // signals of its construction out of the count.
    for (QObject *object : layer.owner.findChildren<QObject *>())
        if (isWrapper(object))
            countSignals(object, &counter);
    // The same selection as in the baseline, so both variants make the same kind of writes and
    // differ in the wrappers and the counting slot.
    const auto channels = inputsOf(layer.session);
    const auto meters = metersOf(*layer.assembly.channels.meterStore);
    long long writes = 0;
    bool odd = false;
    for (auto _ : state)
        writes += recall(channels, meters, odd = !odd);
    state.counters["writes"] = benchmark::Counter(double(writes), benchmark::Counter::kAvgIterations);
    // Both totals cover all iterations of this run, so their ratio needs no further averaging;
    // without writes it is 0.
    state.counters["signalsPerWrite"] = writes ? double(counter.count) / double(writes) : 0.0;
}
BENCHMARK(BM_RecallFanOut_Wrapped)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Drops all Qt messages, so that printing them neither takes time in the measured loops nor
    // mixes with the results. Remove it to see warnings while looking into a problem.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return Bench::runBenchmarks(argc, argv);
}

#include "UiBlockFanOutBench.moc"
