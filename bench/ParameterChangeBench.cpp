// Cost of one parameter change through the model against plain Qt signals.

#include "bench/BenchSmoke.h"

#include "tests/model/TestChannelKinds.h"

#include "model/ConsoleState.h"
#include "model/blocks/Input.h"

#include <QObject>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Setter calls in one benchmark iteration. The same number goes into SetItemsProcessed, so the
// reported rate is per change, not per iteration. Both sizes given here are even, which lets the
// alternating loops below run on from one iteration to the next without repeating a value.
const int Changes = Bench::sized(1000000, 10);

// The slots do next to nothing, so what is timed is the setter, the emit and the delivery. Both
// add to one count: a fader change that emits both signals raises it by 2. onFaderGain also takes
// the trim signals, since they carry the same two floats.
class Counter : public QObject
{
    Q_OBJECT
public:
    long long count = 0;

public slots:
    void onTotalGain(float) { ++count; }
    void onFaderGain(float, float) { ++count; }
};

// The input's one trim signal, emitted without any model behind it.
class PlainTrim : public QObject
{
    Q_OBJECT
public:
    void set(float trim)
    {
        // Read before the member is overwritten, because the signal carries the difference: going
        // from -6 to 6 emits (6, 12).
        const float old = m_trim;
        m_trim = trim;
        emit trimChanged(trim, trim - old);
    }

signals:
    void trimChanged(float trim, float delta);

private:
    float m_trim = 0.0f;
};

// The same two signals, emitted without any model behind them.
class PlainFader : public QObject
{
    Q_OBJECT
public:
    void set(float gain)
    {
        // There is no test for an unchanged value: a call emits both signals whatever it is given.
        // The first call goes from -150 to -20, a delta of 130; after that the deltas alternate
        // between 10 and -10.
        const float old = m_gain;
        m_gain = gain;
        emit totalGainChanged(gain);
        emit faderGainChanged(gain, gain - old);
    }

signals:
    void totalGainChanged(float total);
    void faderGainChanged(float gain, float delta);

private:
    float m_gain = -150.0f;
};

void FaderGain_Baseline(benchmark::State &state)
{
    PlainFader fader;
    Counter counter;
    QObject::connect(&fader, &PlainFader::totalGainChanged, &counter, &Counter::onTotalGain);
    QObject::connect(&fader, &PlainFader::faderGainChanged, &counter, &Counter::onFaderGain);
    for (auto _ : state) {
        // Even i sets -20 and odd i sets -10, so an iteration ends on -10 and the next starts on
        // -20: no call repeats the value already set.
        for (int i = 0; i < Changes; ++i)
            fader.set((i & 1) ? -10.0f : -20.0f);
    }
    benchmark::DoNotOptimize(counter.count);
    state.SetItemsProcessed(state.iterations() * Changes);
}

void FaderGain_Set(benchmark::State &state)
{
    OrvennaCore::ConsoleState consoleState(nullptr);
    auto factory = std::make_shared<TestKinds::FakeGangControllerFactory>();
    TestKinds::TestStrip strip(&consoleState, OrvennaCore::InputChannelType, 1, factory);
    // Applied before the counter is connected, so no signal the defaults cause is counted.
    consoleState.applySessionDefaults();
    Counter counter;
    QObject::connect(&strip, &OrvennaCore::IChannel::totalGainChanged, &counter, &Counter::onTotalGain);
    QObject::connect(&strip, &OrvennaCore::IChannel::faderGainChanged, &counter, &Counter::onFaderGain);
    for (auto _ : state) {
        for (int i = 0; i < Changes; ++i)
            strip.setFaderGain((i & 1) ? -10.0f : -20.0f);
    }
    benchmark::DoNotOptimize(counter.count);
    state.SetItemsProcessed(state.iterations() * Changes);
}

void Trim_Baseline(benchmark::State &state)
{
    PlainTrim trim;
    Counter counter;
    QObject::connect(&trim, &PlainTrim::trimChanged, &counter, &Counter::onFaderGain);
    for (auto _ : state) {
        for (int i = 0; i < Changes; ++i)
            trim.set((i & 1) ? 6.0f : -6.0f);
    }
    benchmark::DoNotOptimize(counter.count);
    state.SetItemsProcessed(state.iterations() * Changes);
}

void Trim_Set(benchmark::State &state)
{
    OrvennaCore::ConsoleState consoleState(nullptr);
    OrvennaCore::Input input(&consoleState, QStringLiteral("/channel/1/input"), 0, 1,
                             OrvennaCore::InputChannelType, nullptr);
    consoleState.applySessionDefaults();
    Counter counter;
    QObject::connect(&input, &OrvennaCore::IInput::trimChanged, &counter, &Counter::onFaderGain);
    for (auto _ : state) {
        for (int i = 0; i < Changes; ++i)
            input.setTrim((i & 1) ? 6.0f : -6.0f);
    }
    benchmark::DoNotOptimize(counter.count);
    state.SetItemsProcessed(state.iterations() * Changes);
}

} // namespace

BENCHMARK(FaderGain_Baseline)->Name("FaderGain/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(FaderGain_Set)->Name("FaderGain/Set")->Unit(benchmark::kMillisecond);
BENCHMARK(Trim_Baseline)->Name("Trim/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Trim_Set)->Name("Trim/Set")->Unit(benchmark::kMillisecond);

PELMORA_BENCHMARK_MAIN();

#include "ParameterChangeBench.moc"
