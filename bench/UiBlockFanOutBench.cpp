// A recall's writes into the blocks of every input channel, with the user-interface block wrappers
// over them and a counting slot on every wrapper signal, against the same writes into a console
// that no wrapper watches.

#include "BenchSmoke.h"

#include "tests/ui/BlockTestSupport.h"

#include "channels/ChannelBusSend.h"
#include "channels/ChannelBusSends.h"
#include "channels/DynamicsProcessor.h"
#include "channels/Equaliser.h"
#include "channels/EqualiserBand.h"
#include "channels/EqualiserBands.h"
#include "channels/Input.h"
#include "channels/Insert.h"
#include "channels/KeyedDynamics.h"
#include "channels/MultiDynamics.h"
#include "channels/Output.h"
#include "channels/Pan.h"
#include "channels/Valvix.h"

#include "model/IChannelBusSend.h"
#include "model/IChannelBusSends.h"
#include "model/IDynamicsProcessor.h"
#include "model/IEqualiser.h"
#include "model/IEqualiserBand.h"
#include "model/IInput.h"
#include "model/IInsert.h"
#include "model/IKeyedDynamics.h"
#include "model/IMultiBandDynamics.h"
#include "model/IOutput.h"
#include "model/IPanner.h"
#include "model/IValvix.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <memory>

namespace {

using Orvenna::Common::LoadedOrigin;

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
    const QMetaMethod hit = counter->metaObject()->method(counter->metaObject()->indexOfSlot("hit()"));
    const QMetaObject *meta = wrapper->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            QObject::connect(wrapper, method, counter, hit);
    }
}

struct Console
{
    Console() { assembly.state.applySessionDefaults(); }

    QVector<OrvennaCore::IInputChannel *> inputs() const
    {
        const auto &all = console->session()->inputChannels();
        return all.mid(0, Bench::sized(int(all.size()), 1));
    }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
};

// Every block wrapper of a channel, as the channel factory builds them.
void wrap(OrvennaCore::IInputChannel *channel, UiBlocksTest::BlockFactories &factories, Counter *counter)
{
    QList<QObject *> wrappers;
    wrappers << factories.inputs.create(channel->input(), channel)
             << factories.valvixes.create(channel->valvix(), channel)
             << factories.inserts.create(channel->preInsert(), channel)
             << factories.inserts.create(channel->postInsert(), channel);
    auto *output = factories.outputs.create(channel->output(), channel->panner(), channel);
    wrappers << output << output->pan();
    auto *equaliser = factories.equalisers.create(channel->equaliser(), channel);
    wrappers << equaliser << equaliser->bands();
    for (int i = 0; i < equaliser->bands()->count(); ++i)
        wrappers << equaliser->bands()->at(i);
    auto *keyed = factories.dynamics.createKeyedDynamics(channel->keyedDynamics(), channel);
    auto *multi = factories.dynamics.createMultiDynamics(channel->multiBandDynamics(), channel);
    wrappers << keyed << keyed->processor() << multi;
    for (QObject *band : multi->multiBandProcessors())
        wrappers << band;
    auto *sends = factories.sendLists.create(channel->busSends(), channel);
    wrappers << sends;
    for (int i = 0; i < sends->rowCount(); ++i)
        wrappers << sends->itemAt(i);
    for (QObject *wrapper : wrappers)
        countSignals(wrapper, counter);
}

// One recalled value into each forwarded property; returns the number of writes.
long long recall(const QVector<OrvennaCore::IInputChannel *> &channels, bool odd)
{
    const float step = odd ? 1.0f : 0.0f;
    long long writes = 0;
    for (OrvennaCore::IInputChannel *channel : channels) {
        OrvennaCore::IInput *input = channel->input();
        input->trimProperty.set(2.0f + step, false, LoadedOrigin);
        input->delayProperty.set(0.01f + step * 0.01f, false, LoadedOrigin);
        input->balanceProperty.set(0.1f + step * 0.1f, false, LoadedOrigin);
        input->widthProperty.set(0.2f + step * 0.1f, false, LoadedOrigin);
        channel->valvix()->driveProperty.set(2.0f + step, false, LoadedOrigin);
        channel->preInsert()->sendTrimProperty.set(1.0f + step, false, LoadedOrigin);
        channel->postInsert()->returnTrimProperty.set(1.0f + step, false, LoadedOrigin);
        channel->output()->trimProperty.set(-2.0f - step, false, LoadedOrigin);
        channel->panner()->balanceProperty.set(0.3f + step * 0.1f, false, LoadedOrigin);
        writes += 9;
        for (OrvennaCore::IEqualiserBand *band : channel->equaliser()->bands()) {
            band->gainProperty.set(3.0f + step, false, LoadedOrigin);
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
    return writes;
}

void BM_RecallFanOut_Baseline(benchmark::State &state)
{
    Console console;
    const auto channels = console.inputs();
    long long writes = 0;
    bool odd = false;
    for (auto _ : state)
        writes += recall(channels, odd = !odd);
    state.counters["writes"] = benchmark::Counter(double(writes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecallFanOut_Baseline)->Unit(benchmark::kMillisecond);

void BM_RecallFanOut_Wrapped(benchmark::State &state)
{
    Console console;
    UiBlocksTest::BlockFactories factories(&console.assembly.state);
    Counter counter;
    const auto channels = console.inputs();
    for (OrvennaCore::IInputChannel *channel : channels)
        wrap(channel, factories, &counter);
    long long writes = 0;
    bool odd = false;
    for (auto _ : state)
        writes += recall(channels, odd = !odd);
    state.counters["writes"] = benchmark::Counter(double(writes), benchmark::Counter::kAvgIterations);
    state.counters["signalsPerWrite"] = writes ? double(counter.count) / double(writes) : 0.0;
}
BENCHMARK(BM_RecallFanOut_Wrapped)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return Bench::runBenchmarks(argc, argv);
}

#include "UiBlockFanOutBench.moc"
