// The channel assignment after a load: 105 channels and 12 banks stored, assigned over the real
// session tables against the same run over records kept in memory.

#include "BenchSmoke.h"
#include "OffscreenPlatformLeaks.h"
#include "WorkerBenchSupport.h"

#include "ConsoleAssembly.h"
#include "tests/ui/InMemoryLayout.h"

#include "channels/ChannelAssigner.h"
#include "channels/ChannelBusSendFactory.h"
#include "channels/ChannelBusSendsFactory.h"
#include "channels/ChannelFactory.h"
#include "channels/ChannelList.h"
#include "channels/ChannelModel.h"
#include "channels/ChannelScopeFactory.h"
#include "channels/Console.h"
#include "channels/ConsoleBanks.h"
#include "channels/DynamicsFactory.h"
#include "channels/DynamicsProcessorFactory.h"
#include "channels/EqualiserBandFactory.h"
#include "channels/EqualiserBandsFactory.h"
#include "channels/EqualiserFactory.h"
#include "channels/GroupMember.h"
#include "channels/GroupMembersModel.h"
#include "channels/InputFactory.h"
#include "channels/InsertFactory.h"
#include "channels/MeterFactory.h"
#include "channels/OutputFactory.h"
#include "channels/PanFactory.h"
#include "channels/PassbandFactory.h"
#include "channels/UiChannelDataProvider.h"
#include "channels/UiChannelResolver.h"
#include "channels/ValvixFactory.h"
#include "io/DesktopSettings.h"
#include "io/sockets/AudioReceiverFactory.h"
#include "io/sockets/AudioSourceFactory.h"
#include "io/sockets/SocketFactory.h"
#include "io/sockets/SocketStore.h"

#include "assembly/IConsole.h"
#include "database/SessionRepositories.h"
#include "database/SqlBankRepository.h"
#include "database/SqlUiChannelRepository.h"

#include <QGuiApplication>
#include <QSettings>

#include <memory>

namespace {

// The whole console wrapped once, with its root and banks; the assigner is made per case.
struct WrappedConsole
{
    WrappedConsole()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        core = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
        channels = listFactory.create(core->session(), &owner);
        console = new UserInterface::Console(core, nullptr, banks, nullptr, nullptr, &settings, &owner);
    }

    std::unique_ptr<UserInterface::ChannelAssigner>
    assigner(std::shared_ptr<OrvennaDatabase::IUiBankRepository> bankRecords,
             std::shared_ptr<OrvennaDatabase::IUiChannelRepository> records)
    {
        return std::make_unique<UserInterface::ChannelAssigner>(
            bankFactory, console, channels, banks, console->unusedChannels(), console->pinnedChannels(),
            std::move(bankRecords), std::move(records), dataProvider, &settings, &owner);
    }

    QTemporaryDir settingsFolder;
    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *core = nullptr;
    UserInterface::MeterFactory meters;
    UserInterface::SocketStore store;
    UserInterface::SocketFactory sockets{&meters, &store};
    UserInterface::AudioReceiverFactory receivers{&sockets};
    UserInterface::AudioSourceFactory sources{&sockets};
    UserInterface::PanFactory pans;
    UserInterface::PassbandFactory passbands;
    UserInterface::InputFactory inputs{&meters};
    UserInterface::ValvixFactory valvixes{&meters};
    UserInterface::InsertFactory inserts{&receivers, &sources};
    UserInterface::OutputFactory outputs{&pans, &sources, &meters};
    UserInterface::DynamicsProcessorFactory processors{&meters};
    UserInterface::DynamicsFactory dynamics{&processors, &passbands, &sockets, &meters};
    UserInterface::EqualiserBandFactory bands{&meters};
    UserInterface::EqualiserBandsFactory bandLists{&bands};
    UserInterface::EqualiserFactory equalisers{&passbands, &bandLists, &sources};
    UserInterface::ChannelBusSendFactory sends{&pans};
    UserInterface::ChannelBusSendsFactory sendLists{&sends, &assembly.state};
    UserInterface::GroupMemberFactory memberFactory;
    UserInterface::GroupMembersModelFactory membersFactory{&memberFactory};
    std::shared_ptr<UserInterface::UiChannelResolver> resolver =
        std::make_shared<UserInterface::UiChannelResolver>();
    UserInterface::ChannelFactory channelFactory{
        &inputs,     &valvixes,
        &outputs,    &inserts,
        &equalisers, &dynamics,
        &sendLists,  &membersFactory,
        resolver,    std::make_shared<UserInterface::ChannelScopeFactory>(),
        &receivers,  &meters};
    UserInterface::ChannelListFactory listFactory{&channelFactory};
    UserInterface::ChannelList *channels = nullptr;
    Orvenna::UI::DesktopSettings settings{assembly.channels.settings};
    UserInterface::ConsoleBanks *banks = new UserInterface::ConsoleBanks(&owner);
    UserInterface::Console *console = nullptr;
    std::shared_ptr<UserInterface::ChannelBankFactory> bankFactory =
        std::make_shared<UserInterface::ChannelBankFactory>(&settings);
    std::shared_ptr<UserInterface::UiChannelDataProvider> dataProvider =
        std::make_shared<UserInterface::UiChannelDataProvider>(&settings);
};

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
    const int writesBefore = banks->writes.updates + records->writes.updates;
    for (auto _ : state)
        assigner->assignChannels();
    state.counters["updates/run"] =
        double(banks->writes.updates + records->writes.updates - writesBefore) / double(state.iterations());
}

void AssignChannels_SessionTables(benchmark::State &state)
{
    WorkerBench::SessionFolder folder;
    WorkerBench::BenchWorker worker;
    const auto tables = Orvenna::Database::buildSessionRepositories(worker, {});
    worker.start();
    worker.openSession(true).get();
    auto assigner = wrapped().assigner(tables.banks, tables.uiChannels);
    assigner->assignChannels();
    for (auto _ : state)
        assigner->assignChannels();
    worker.stop();
    worker.wait();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(WorkerBench::quietMessages);
    const int iterations = Bench::sized(200, 1);
    benchmark::RegisterBenchmark("AssignChannels/Baseline", AssignChannels_Baseline)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations);
    benchmark::RegisterBenchmark("AssignChannels/SessionTables", AssignChannels_SessionTables)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations);
    return Bench::runBenchmarks(argc, argv);
}
