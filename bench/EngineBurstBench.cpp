// A burst of console messages from the GUI thread through the real queued connection into the engine
// adapter on "EngineThread", sending enabled, against the same messages into an empty slot there.

#include "BenchSmoke.h"

#include "tests/engine/ConsoleMessageSource.h"
#include "tests/engine/EngineTestDoubles.h"

#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "engine/EngineMessenger.h"
#include "engine/messages/EngineMessageMetaTypes.h"
#include "model/MeterStore.h"
#include "model/NullLogger.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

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
            messages.emplace_back(1, input, 9, 0, 35, float(i % 21 - 10) / 10.0f);
            break;
        default:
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
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~EngineThread()
    {
        m_thread.quit();
        m_thread.wait();
    }

    template <class Work> void run(Work work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

void sendBurst(benchmark::State &state, QObject *receiver, const char *slot, EngineThread &thread)
{
    EngineTesting::ConsoleMessageSource source;
    QObject::connect(&source, SIGNAL(consoleMessagePending(EMS::ConsoleMessage)), receiver, slot,
                     Qt::QueuedConnection);
    const auto messages = mixedMessages(Bench::sized(50000, 500));
    for (auto _ : state) {
        for (const EMS::ConsoleMessage &message : messages)
            source.send(message);
        thread.run([] {});
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(messages.size()));
}

void EngineBurst_Baseline(benchmark::State &state)
{
    EngineThread thread;
    std::unique_ptr<EmptyReceiver> receiver;
    thread.run([&] { receiver = std::make_unique<EmptyReceiver>(); });
    sendBurst(state, receiver.get(), SLOT(processConsoleMessage(EMS::ConsoleMessage)), thread);
    thread.run([&] { receiver.reset(); });
}

void EngineBurst_Adapter(benchmark::State &state)
{
    EngineThread thread;
    EngineTesting::SmallConsoleSettings settings;
    std::shared_ptr<Orvenna::Core::Engine> engine;
    thread.run([&] {
        auto messenger = std::make_shared<EMS::EngineMessenger>(true, std::make_shared<Common::NullLogger>());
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
    sendBurst(state, engine.get(), SLOT(processConsoleMessage(EMS::ConsoleMessage)), thread);
    thread.run([&] {
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

BENCHMARK(EngineBurst_Baseline)->Name("EngineBurst/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineBurst_Adapter)->Name("EngineBurst/Adapter")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    EMS::registerEngineMessageMetaTypes();
    return Bench::runBenchmarks(argc, argv);
}

#include "EngineBurstBench.moc"
