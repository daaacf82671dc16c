// The channel assignment after a load: 105 channels and 12 banks stored, assigned over the real
// session tables against the same run over records kept in memory.

#include "bench/BenchSmoke.h"
#include "bench/OffscreenPlatformLeaks.h"
#include "bench/WorkerBenchSupport.h"

#include "tests/ui/ChannelLayerFixture.h"
#include "tests/ui/InMemoryLayout.h"

#include "ui/channels/console/ChannelAssigner.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/console/UiChannelDataProvider.h"
#include "ui/io/settings/DesktopSettings.h"

#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlBankRepository.h"
#include "database/tables/SqlUiChannelRepository.h"

#include <QGuiApplication>

#include <memory>

namespace {

// The whole console wrapped once, with its root and banks; the assigner is made per case.
struct WrappedConsole
{
    // Only the two repositories differ between the cases. Each call makes a new assigner, owned by
    // the caller, but all of them work on the same console, banks and channels of this struct.
    std::unique_ptr<UserInterface::ChannelAssigner>
    assigner(std::shared_ptr<OrvennaDatabase::IUiBankRepository> bankRecords,
             std::shared_ptr<OrvennaDatabase::IUiChannelRepository> records)
    {
        return std::make_unique<UserInterface::ChannelAssigner>(
            bankFactory, console, layer.channels, banks, console->unusedChannels(), console->pinnedChannels(),
            std::move(bankRecords), std::move(records), dataProvider, &settings, &layer.owner);
    }

    // Members are initialised in the order of declaration, and later ones use earlier ones:
    // settings reads layer, and console takes banks and the address of settings. Keep that order
    // when adding or moving a member.
    UiTest::SettingsSandbox settingsFolder;
    UiTest::ChannelLayer layer;
    Orvenna::UI::DesktopSettings settings{layer.assembly.channels.settings};
    UserInterface::ConsoleBanks *banks = new UserInterface::ConsoleBanks(&layer.owner);
    UserInterface::Console *console =
        new UserInterface::Console(layer.console, nullptr, banks, nullptr, nullptr, &settings, &layer.owner);
    std::shared_ptr<UserInterface::ChannelBankFactory> bankFactory =
        std::make_shared<UserInterface::ChannelBankFactory>(&settings);
    std::shared_ptr<UserInterface::UiChannelDataProvider> dataProvider =
        std::make_shared<UserInterface::UiChannelDataProvider>(&settings);
};

// The console is made on the first call, from inside a case, when main has already created the
// QGuiApplication. A global object would be built before main.
WrappedConsole &wrapped()
{
    static WrappedConsole console;
    return console;
}

// The default layout stored once: every later run finds 12 banks and 105 placements.
void AssignChannels_Baseline(benchmark::State &state)
{
    auto banks = std::make_shared<UiTest::InMemoryBankRepository>();
    auto records = std::make_shared<UiTest::InMemoryChannelRepository>();
    auto assigner = wrapped().assigner(banks, records);
    assigner->assignChannels();
    // Read after the first assignment, so that the updates of storing the layout are left out: 400
    // further updates over 200 iterations would be reported as 2 per run.
    const int writesBefore = banks->writes.updates + records->writes.updates;
    for (auto _ : state)
        assigner->assignChannels();
    state.counters["updates/run"] =
        double(banks->writes.updates + records->writes.updates - writesBefore) / double(state.iterations());
}

// Follows the baseline's sequence, one untimed assignment and then the timed ones, with
// repositories that work through a running worker.
void AssignChannels_SessionTables(benchmark::State &state)
{
    WorkerBench::SessionFolder folder;
    WorkerBench::BenchWorker worker;
    const auto tables = Orvenna::Database::buildSessionRepositories(worker, {});
    worker.start();
    // Waits for the session to be open before the first assignment uses the tables.
    worker.openSession(true).get();
    auto assigner = wrapped().assigner(tables.banks, tables.uiChannels);
    assigner->assignChannels();
    for (auto _ : state)
        assigner->assignChannels();
    // The worker is stopped and waited for while the assigner and the tables still exist. The
    // locals then go in reverse order, the session folder last.
    worker.stop();
    worker.wait();
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application is constructed, because Qt chooses its platform plug-in
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(WorkerBench::quietMessages);
    // A fixed iteration count takes precedence over the minimum time, so smoke mode shortens these
    // cases through this 1 and not through the argument that runBenchmarks adds.
    const int iterations = Bench::sized(200, 1);
    benchmark::RegisterBenchmark("AssignChannels/Baseline", AssignChannels_Baseline)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations);
    benchmark::RegisterBenchmark("AssignChannels/SessionTables", AssignChannels_SessionTables)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations);
    // QGuiApplication has already removed the Qt options it recognises from argc and argv, so they
    // are not reported as unrecognised here.
    return Bench::runBenchmarks(argc, argv);
}
