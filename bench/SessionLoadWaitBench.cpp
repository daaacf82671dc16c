// The GUI thread's processor time while the session manager waits for a database job that is held,
// against the job's wall time. Baseline: the same held job waited for by a plain blocking get, which
// costs no processor time. The manager serves events between short waits; it must not spin.

#include "bench/BenchCounters.h"
#include "bench/BenchSmoke.h"

#include "tests/support/ConsoleAssembly.h"

#include "ui/channels/console/IChannelAssigner.h"
#include "ui/channels/session/SessionManager.h"

#include "assembly/console/IConsole.h"
#include "database/ISessionFileManager.h"
#include "recall/loaders/IConsoleDataLoader.h"

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

std::chrono::milliseconds holdTime()
{
    return std::chrono::milliseconds(Bench::sized(500, 5));
}

// A database job held on another thread for that long.
std::future<void> heldJob(std::chrono::milliseconds hold)
{
    return std::async(std::launch::async, [hold] { std::this_thread::sleep_for(hold); });
}

// Every file job is held; nothing is stored.
class HeldFileManager : public Orvenna::Database::ISessionFileManager
{
public:
    bool isInvalidSessionFile(const QUrl &) override { return false; }
    std::future<void> saveSession(const QUrl &) override { return heldJob(hold); }
    std::future<void> loadSessionFile(const std::string &) override { return heldJob(hold); }
    std::future<void> openSession(bool) override { return heldJob(hold); }
    std::future<std::string> keepAutosave() override
    {
        std::promise<std::string> none;
        none.set_value(std::string());
        return none.get_future();
    }

    std::chrono::milliseconds hold{0};
};

class IdleDataLoader : public Orvenna::Core::IConsoleDataLoader
{
public:
    void load(OrvennaCore::IConsole &, std::shared_ptr<Orvenna::Core::SessionLoadContext>) override {}
    void prepare(OrvennaCore::IConsole &) override {}
};

class IdleAssigner : public UserInterface::IChannelAssigner
{
public:
    void assignChannels() override { emit channelLoadingFinished(); }
};

const std::initializer_list<const char *> counters{"cpu_share_percent", "wall_ms"};

void report(benchmark::State &state, double cpuMs, double wallMs)
{
    Bench::setCounters(state, counters, {{"cpu_share_percent", 100.0 * cpuMs / wallMs}, {"wall_ms", wallMs}});
}

void HeldJob_Baseline(benchmark::State &state)
{
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuStart = threadCpuMs();
        const auto wallStart = Clock::now();
        heldJob(holdTime()).get();
        cpu += threadCpuMs() - cpuStart;
        wall += std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
    }
    report(state, cpu, wall);
}

// Each iteration loads twice: with the job answered at once, then held. The difference is what the
// wait itself costs the GUI thread, against the time the job was held.
void HeldJob_SessionManager(benchmark::State &state)
{
    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&owner);
    HeldFileManager files;
    IdleAssigner assigner;
    const auto load = [&](std::chrono::milliseconds hold, double &cpu, double &wall) {
        files.hold = hold;
        // A first load runs whole within the call.
        UserInterface::SessionManager manager(console, &files, std::make_shared<IdleDataLoader>(), &assigner,
                                              nullptr);
        const double cpuStart = threadCpuMs();
        const auto wallStart = Clock::now();
        manager.loadAutosaveSession();
        cpu += threadCpuMs() - cpuStart;
        wall += std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
    };
    double cpuAnswered = 0;
    double wallAnswered = 0;
    double cpuHeld = 0;
    double wallHeld = 0;
    for (auto _ : state) {
        load(std::chrono::milliseconds(0), cpuAnswered, wallAnswered);
        load(holdTime(), cpuHeld, wallHeld);
    }
    report(state, cpuHeld - cpuAnswered, wallHeld - wallAnswered);
}

BENCHMARK(HeldJob_Baseline)->Name("HeldJob/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HeldJob_SessionManager)
    ->Name("HeldJob/SessionManager")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return Bench::runBenchmarks(argc, argv);
}
