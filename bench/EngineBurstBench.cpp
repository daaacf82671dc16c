// A burst of console messages from the GUI thread through the real queued connection into the engine
// adapter on "EngineThread", sending enabled, against the same messages into an empty slot there; and
// the same burst through the adapter's message batch, as the program wires it.

#include "bench/BenchSmoke.h"

#include "tests/engine/ConsoleMessageSource.h"
#include "tests/engine/EngineTestDoubles.h"

#include "engine/EngineManager.h"
#include "engine/link/Engine.h"
#include "engine/link/EngineMessenger.h"
#include "engine/messages/EngineMessageMetaTypes.h"
#include "model/NullLogger.h"
#include "model/meters/MeterStore.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Sends bursts of console messages from the main thread to a receiver on a worker thread and times
// them until the worker has caught up. EngineThread owns the worker and runs setup, teardown and
// the final wait on it, and sendBurst holds the timed loop shared by the three cases. They differ
// in the receiver, an empty slot or the real engine adapter, and in the wiring, one queued call
// per message or the adapter's relay. Receivers are built and released on the worker, and the
// message source is gone before they are.
class EmptyReceiver : public QObject
{
    Q_OBJECT
public slots:
    void processConsoleMessage(EMS::ConsoleMessage) {}
};

// Faders, equaliser gains, bus sends, pans and routing sources over the 48 inputs.
std::vector<EMS::ConsoleMessage> mixedMessages(int count)
{
    std::vector<EMS::ConsoleMessage> messages;
    messages.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // 48 and 5 share no factor, so each input meets each of the five message kinds once in 240
        // messages.
        const auto input = quint16(i % 48);
        const float value = float(i % 100) * -0.5f;
        switch (i % 5) {
        case 0:
            messages.emplace_back(1, input, 10, 0, 33, value);
            break;
        case 1:
            messages.emplace_back(1, input, 5, quint8(i % 4), 7, value / 10.0f);
            break;
        case 2:
            messages.emplace_back(1, input, 8, quint8(i % 16), 36, value);
            break;
        case 3:
            // Steps through -1.0 to 1.0 in tenths: i = 13 gives (13 - 10) / 10 = 0.3.
            messages.emplace_back(1, input, 9, 0, 35, float(i % 21 - 10) / 10.0f);
            break;
        default:
            // Inputs 24 apart share a path: i = 29 goes to input 29 with
            // "/io/local/input/5/signal".
            messages.emplace_back(1, input, 1, 0, 0,
                                  QByteArray("/io/local/input/") + QByteArray::number(i % 24) + "/signal");
            break;
        }
    }
    return messages;
}

class EngineThread
{
public:
    EngineThread()
    {
        m_thread.setObjectName("EngineThread");
        // The context object lives on the worker, so calls invoked on it run there.
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~EngineThread()
    {
        // The thread has to finish before its QThread is destroyed, as Qt aborts on destroying a
        // running one.
        m_thread.quit();
        m_thread.wait();
    }

    // Blocks until the work has run on the worker, so lambdas may capture the caller's locals by
    // reference. Calling it from the worker itself would deadlock.
    template <class Work> void run(Work work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

// Each iteration sends the burst from this thread over the connection `connect` makes.
template <class Connect> void sendBurst(benchmark::State &state, EngineThread &thread, Connect connect)
{
    EngineTesting::ConsoleMessageSource source;
    connect(source);
    const auto messages = mixedMessages(Bench::sized(50000, 500));
    for (auto _ : state) {
        for (const EMS::ConsoleMessage &message : messages)
            source.send(message);
        // Posted behind the burst on the same event queue, this empty call returns only once the
        // queued calls ahead of it have run, which puts the receiver's work inside the measured
        // time.
        thread.run([] {});
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(messages.size()));
}

void connectQueued(EngineTesting::ConsoleMessageSource &source, QObject *receiver)
{
    // Matched by text at run time, so a receiver needs a slot with exactly this signature, and a
    // mismatch shows up only as a failed connect.
    QObject::connect(&source, SIGNAL(consoleMessagePending(EMS::ConsoleMessage)), receiver,
                     SLOT(processConsoleMessage(EMS::ConsoleMessage)), Qt::QueuedConnection);
}

void EngineBurst_Baseline(benchmark::State &state)
{
    EngineThread thread;
    std::unique_ptr<EmptyReceiver> receiver;
    // Creating the receiver on the worker gives it that thread's affinity, and so its queued slot
    // runs there.
    thread.run([&] { receiver = std::make_unique<EmptyReceiver>(); });
    sendBurst(state, thread,
              [&](EngineTesting::ConsoleMessageSource &source) { connectQueued(source, receiver.get()); });
    thread.run([&] { receiver.reset(); });
}

// The adapter on "EngineThread" with sending enabled, fed as `connect` wires it.
template <class Connect> void burstIntoAdapter(benchmark::State &state, Connect connect)
{
    EngineThread thread;
    EngineTesting::SmallConsoleSettings settings;
    std::shared_ptr<Orvenna::Core::Engine> engine;
    thread.run([&] {
        auto messenger = std::make_shared<EMS::EngineMessenger>(true, std::make_shared<Common::NullLogger>());
        // The deleter posts a deferred delete instead of destroying the manager at the moment its
        // last owner lets go.
        auto manager = std::shared_ptr<EMS::EngineManager>(
            new EMS::EngineManager(true, std::make_shared<Common::NullLogger>(), settings,
                                   std::make_shared<EngineTesting::RecordingWrexaController>(), messenger),
            [](EMS::EngineManager *manager) { manager->deleteLater(); });
        engine = std::make_shared<Orvenna::Core::Engine>(
            manager, std::make_shared<Orvenna::Core::MeterStore>(),
            std::make_shared<EngineTesting::RecordingWrexaController>(), nullptr);
        engine->start();
        engine->onDataLoadEnd();
    });
    sendBurst(state, thread, [&](EngineTesting::ConsoleMessageSource &source) { connect(source, *engine); });
    thread.run([&] {
        engine.reset();
        // Carries out deferred deletes pending on this thread now, including the manager's if the
        // reset released its last owner.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

// One queued event per message.
void EngineBurst_Adapter(benchmark::State &state)
{
    burstIntoAdapter(state, [](EngineTesting::ConsoleMessageSource &source, Orvenna::Core::Engine &engine) {
        connectQueued(source, &engine);
    });
}

// As the program wires it: the messages of one pass in one event.
void EngineBurst_AdapterBatched(benchmark::State &state)
{
    burstIntoAdapter(state, [](EngineTesting::ConsoleMessageSource &source, Orvenna::Core::Engine &engine) {
        engine.messages().relay(&source, &EngineTesting::ConsoleMessageSource::consoleMessagePending,
                                [adapter = &engine](const EMS::ConsoleMessage &message) {
                                    // The raw pointer holds because sendBurst destroys the source
                                    // before the engine is reset.
                                    adapter->processConsoleMessage(message);
                                });
    });
}

// Wall time counts because the work runs on another thread while this one waits, and this thread's
// CPU time would leave it out.
BENCHMARK(EngineBurst_Baseline)->Name("EngineBurst/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineBurst_Adapter)->Name("EngineBurst/Adapter")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineBurst_AdapterBatched)
    ->Name("EngineBurst/AdapterBatched")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Queued connections copy their arguments through the meta-type system, so the message type
    // must be known before a case connects.
    EMS::registerEngineMessageMetaTypes();
    return Bench::runBenchmarks(argc, argv);
}

#include "EngineBurstBench.moc"
