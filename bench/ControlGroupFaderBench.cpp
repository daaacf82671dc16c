// One fader step of a control group with 93 members against plain Qt objects doing
// the members' share of the work: one signal in, a sum under a mutex, two signals out.

#include "tests/model/TestChannelKinds.h"

#include "model/ConsoleState.h"
#include "model/channels/ControlGroupChannel.h"

#include <QObject>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

// Measures how long one gain step takes to travel from a group to its 93 members and out again as
// signals. The baseline wires PlainGroup to PlainMember slots, while the other case joins
// TestStrip channels to a ControlGroupChannel. In both, the members' two gain signals end in one
// Counter, whose total is checked after the timed loop, so a run with lost or extra signals is
// reported as an error instead of a time.
constexpr int Members = 93;

class Counter : public QObject
{
    Q_OBJECT
public:
    long long count = 0;

public slots:
    void onGain(float) { ++count; }
};

class PlainGroup : public QObject
{
    Q_OBJECT
public:
    void set(float gain) { emit faderGainChanged(gain); }

signals:
    void faderGainChanged(float gain);
};

class PlainMember : public QObject
{
    Q_OBJECT
public:
    float fader = 0.0f;

public slots:
    void onGroupGain(float gain)
    {
        float sum = 0.0f;
        {
            // The lock covers just the addition and is released before the signals go out, so
            // directly connected slots run without the mutex held.
            std::lock_guard<std::mutex> lock(m_mutex);
            sum += gain;
        }
        emit controlGroupGainChanged(sum);
        emit totalGainChanged(fader + sum);
    }

signals:
    void controlGroupGainChanged(float gain);
    void totalGainChanged(float total);

private:
    std::mutex m_mutex;
};

void ControlGroupFader_Baseline(benchmark::State &state)
{
    PlainGroup group;
    Counter counter;
    std::vector<std::unique_ptr<PlainMember>> members;
    for (int i = 0; i < Members; ++i) {
        members.push_back(std::make_unique<PlainMember>());
        QObject::connect(&group, &PlainGroup::faderGainChanged, members.back().get(),
                         &PlainMember::onGroupGain);
        QObject::connect(members.back().get(), &PlainMember::controlGroupGainChanged, &counter,
                         &Counter::onGain);
        QObject::connect(members.back().get(), &PlainMember::totalGainChanged, &counter, &Counter::onGain);
    }
    bool up = false;
    for (auto _ : state) {
        // Alternating -1 and 1 gives each step a value that differs from the one before.
        group.set(up ? 1.0f : -1.0f);
        up = !up;
    }
    benchmark::DoNotOptimize(counter.count);
    // Two signals per member per step: 10 iterations need exactly 2 * 93 * 10 = 1860 calls.
    if (counter.count != 2LL * Members * state.iterations())
        state.SkipWithError("missed signals");
}
BENCHMARK(ControlGroupFader_Baseline)->Name("ControlGroupFader/Baseline");

void ControlGroupFader_ControlGroup(benchmark::State &state)
{
    OrvennaCore::ConsoleState console(nullptr);
    auto factory = std::make_shared<TestKinds::FakeGangControllerFactory>();
    std::vector<std::unique_ptr<TestKinds::TestStrip>> strips;
    for (int i = 0; i < Members; ++i)
        strips.push_back(std::make_unique<TestKinds::TestStrip>(&console, OrvennaCore::InputChannelType,
                                                                ushort(i + 1), factory));
    Orvenna::Core::ControlGroupChannel group(&console, 0, nullptr);
    console.applySessionDefaults();
    Counter counter;
    for (auto &strip : strips) {
        strip->setFaderGain(0.0f);
        strip->joinControlGroup(&group);
        // Connected after this strip has joined, so signals from its own join do not reach the
        // counter and upset the exact total checked below.
        QObject::connect(strip.get(), &OrvennaCore::IChannel::controlGroupGainChanged, &counter,
                         &Counter::onGain);
        QObject::connect(strip.get(), &OrvennaCore::IChannel::totalGainChanged, &counter, &Counter::onGain);
    }
    bool up = false;
    for (auto _ : state) {
        group.setFaderGain(up ? 1.0f : -1.0f);
        up = !up;
    }
    benchmark::DoNotOptimize(counter.count);
    if (counter.count != 2LL * Members * state.iterations())
        state.SkipWithError("missed signals");
    // The group is declared after the strips and so is destroyed first; each strip leaves it while
    // both still exist.
    for (auto &strip : strips)
        strip->leaveControlGroup(&group);
}
BENCHMARK(ControlGroupFader_ControlGroup)->Name("ControlGroupFader/ControlGroup");

} // namespace

PELMORA_BENCHMARK_MAIN()

#include "ControlGroupFaderBench.moc"
