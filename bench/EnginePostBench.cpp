// Post and drain: replaceable frames over a few thousand headers plus effect-control frames are posted
// to the engine messenger, which then writes everything into a link that discards it.
#include "bench/BenchSmoke.h"

#include "engine/link/EngineConnection.h"
#include "engine/link/EngineMessenger.h"
#include "engine/messages/EngineMessage.h"
#include "model/NullLogger.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

using EMS::EngineMessage;

namespace {

// Times posting a large set of engine messages and turning them all into bytes that go nowhere.
// The workload is built once and read by both cases. The baseline keeps the newest message per key
// in a map, keeps effect messages in order and serialises both groups. The other case posts the
// same messages to an EngineMessenger and drains it into DiscardingConnection, whose byte count
// tells the loop when nothing more is coming out.
class DiscardingConnection : public EMS::EngineConnection
{
public:
    void send(const QByteArray &data) override { written += data.size(); }
    void open() override {}
    void close() override {}
    qint64 written = 0;
};

struct Workload
{
    Workload()
    {
        const int replaceable = Bench::sized(200000, 2000);
        const int headers = Bench::sized(2000, 20);
        const int effects = Bench::sized(20000, 200);
        messages.reserve(size_t(replaceable + effects));
        for (int i = 0; i < replaceable; ++i) {
            // At full size each of the 2000 headers comes round 100 times. Header 7 becomes the
            // pair 1 and 3, so no two headers share a pair.
            const int header = i % headers;
            EngineMessage message(quint16(header / 4), quint16(header % 4), EngineMessage::Fader,
                                  EngineMessage::FaderGain, true);
            message.setPayload(float(i));
            messages.push_back(message);
            // At both sizes the ratio is 10, so one effect message follows each tenth fader
            // message. There must not be more effects than faders, or the ratio becomes zero and
            // the remainder divides by it.
            if (i % (replaceable / effects) == 0) {
                EngineMessage effect(quint16(i % 8), 0, EngineMessage::FXcontrol, quint8(i % 50), true);
                effect.setPayload(quint32(i));
                messages.push_back(effect);
            }
        }
    }

    std::vector<EngineMessage> messages;
};

const Workload &workload()
{
    static const Workload made;
    return made;
}

void PostAndDrain_Baseline(benchmark::State &state)
{
    const Workload &load = workload();
    for (auto _ : state) {
        std::unordered_map<quint64, EngineMessage> latest;
        // Pointers suffice because the shared workload is const and outlives the loop.
        std::vector<const EngineMessage *> ordered;
        for (const EngineMessage &message : load.messages) {
            if (message.module() == EngineMessage::FXcontrol)
                ordered.push_back(&message);
            else
                latest.insert_or_assign(message.key(), message);
        }
        QByteArray out;
        quint16 sequence = 0;
        for (const EngineMessage *message : ordered)
            out += message->toFrame(++sequence);
        for (const auto &entry : latest)
            out += entry.second.toFrame(++sequence);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * qint64(load.messages.size()));
}

void PostAndDrain_Messenger(benchmark::State &state)
{
    const Workload &load = workload();
    int rounds = 0;
    for (auto _ : state) {
        // Each iteration starts with a new messenger, and building it is kept out of the time.
        state.PauseTiming();
        auto connection = std::make_shared<DiscardingConnection>();
        auto messenger =
            std::make_unique<EMS::EngineMessenger>(true, std::make_shared<Common::NullLogger>(), connection);
        messenger->enableSending();
        state.ResumeTiming();
        for (const EngineMessage &message : load.messages)
            messenger->post(message);
        rounds = 0;
        // Starting from -1 forces a first round even though nothing is written yet. The loop stops
        // after a round that adds no bytes.
        for (qint64 before = -1; before != connection->written; ++rounds) {
            before = connection->written;
            messenger->sendMessagesToEngine();
        }
        benchmark::DoNotOptimize(connection->written);
        state.PauseTiming();
        messenger.reset();
        state.ResumeTiming();
    }
    // Leaves out the final empty round: three writing rounds make rounds 4 and report 3. The
    // figure comes from the last iteration.
    state.counters["rounds"] = rounds - 1;
    // Inverting the rate gives seconds per message, with posting and draining together: 220000
    // messages in 22 ms come to 100 ns each.
    state.counters["ns_per_post"] =
        benchmark::Counter(double(load.messages.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * qint64(load.messages.size()));
}

} // namespace

BENCHMARK(PostAndDrain_Baseline)->Name("PostAndDrain/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(PostAndDrain_Messenger)->Name("PostAndDrain/Messenger")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}
