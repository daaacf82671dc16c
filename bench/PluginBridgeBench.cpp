// Fader changes on input 1 with the plug-in bridge registered to the session: without listeners the
// bridge must post nothing, so the cost stays close to the same changes with the bridge unregistered.
// With one listener, each change also travels to "PluginThread" and is delivered there.

#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "model/channels/IInputChannel.h"
#include "pluginhost/CommunicationBridge.h"

#include <QCoreApplication>
#include <QThread>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace {

// A channel listener that counts the fader changes it is told.
class CountingListener : public Orvenna::IChannelListener
{
public:
    using T = Orvenna::InterfaceChannelType;
    std::atomic<long long> gains{0};

    bool isListening() const override { return true; }
    void channelGainChanged(T, ushort, float) override { ++gains; }
    void channelTotalGainChanged(T, ushort, float) override {}
    void channelMuteChanged(T, ushort, bool) override {}
    void channelSoloChanged(T, ushort, bool) override {}
    void channelStereoChanged(T, ushort, bool) override {}
    void channelNameChanged(T, ushort, const QString &) override {}
    void channelPanBalanceChanged(T, ushort, float) override {}
    void channelControlGroupMuteChanged(T, ushort, bool) override {}
    void channelControlGroupGainChanged(T, ushort, float) override {}
    void controlGroupChannelModeChanged(ushort, Orvenna::InterfaceControlGroupMode) override {}
};

struct BenchConsole
{
    BenchConsole()
    {
        console = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
    }
    OrvennaCore::IInputChannel *input() const { return console->session()->inputChannels().first(); }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = nullptr;
};

// The bridge on its own thread, registered to the session.
struct BridgeOnThread
{
    explicit BridgeOnThread(OrvennaCore::ISession *session)
    {
        thread.setObjectName(QStringLiteral("PluginThread"));
        bridge.moveToThread(&thread);
        thread.start();
        run([&] { bridge.registerSession(session); });
    }
    ~BridgeOnThread()
    {
        run([this] { bridge.moveToThread(QCoreApplication::instance()->thread()); });
        thread.quit();
        thread.wait();
    }
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&bridge, work, Qt::BlockingQueuedConnection);
    }

    QThread thread;
    Orvenna::Core::CommunicationBridge bridge;
};

int changesPerIteration()
{
    return Bench::sized(10000, 2);
}

void moveFader(OrvennaCore::IInputChannel *input, int changes)
{
    for (int change = 0; change < changes; ++change)
        input->setFaderGain(change % 2 == 0 ? -10.0f : -20.0f);
}

// The bridge exists on its running thread but is not registered: like the program, the process
// runs more than one thread (which alone makes the C++ runtime's reference counts atomic).
void BM_FaderChanges_Baseline(benchmark::State &state)
{
    BenchConsole console;
    BridgeOnThread bridge(nullptr);
    const int changes = changesPerIteration();
    for (auto _ : state)
        moveFader(console.input(), changes);
    state.SetItemsProcessed(state.iterations() * changes);
}

void BM_FaderChanges_BridgeWithoutListener(benchmark::State &state)
{
    BenchConsole console;
    BridgeOnThread bridge(console.console->session());
    const int changes = changesPerIteration();
    for (auto _ : state)
        moveFader(console.input(), changes);
    state.SetItemsProcessed(state.iterations() * changes);
}

void BM_FaderChanges_BridgeWithOneListener(benchmark::State &state)
{
    BenchConsole console;
    BridgeOnThread bridge(console.console->session());
    auto listener = std::make_shared<CountingListener>();
    bridge.run([&] { bridge.bridge.addListener(std::shared_ptr<Orvenna::IChannelListener>(listener)); });
    const int changes = changesPerIteration();
    for (auto _ : state) {
        moveFader(console.input(), changes);
        // Until every change has been delivered on "PluginThread".
        bridge.run([] {});
    }
    state.SetItemsProcessed(state.iterations() * changes);
    if (listener->gains.load() != state.iterations() * changes)
        state.SkipWithError("a change was not delivered");
}

} // namespace

BENCHMARK(BM_FaderChanges_Baseline)->Name("FaderChanges/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaderChanges_BridgeWithoutListener)
    ->Name("FaderChanges/BridgeWithoutListener")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaderChanges_BridgeWithOneListener)
    ->Name("FaderChanges/BridgeWithOneListener")
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}
