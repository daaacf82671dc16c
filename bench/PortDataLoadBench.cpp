// Loading the socket information of the local port, alone and with both card-slot ports (394 sockets),
// into a fresh session file, until the rows are written, beside one transaction of prepared INSERTs of
// the same rows.

#include "bench/WorkerBenchSupport.h"

#include "assembly/console/ConsoleSettings.h"
#include "assembly/scopes/ScopeManager.h"
#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaPortFactory.h"
#include "io/cardslots/WrexaSocketFactory.h"
#include "io/ports/CardConfigurationFactory.h"
#include "io/ports/InternalPort.h"
#include "io/ports/LocalPortFactories.h"
#include "io/ports/Port.h"
#include "io/ports/PortConfigurationFactory.h"
#include "io/ports/PortDataLoader.h"
#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/LocalSocketFactory.h"
#include "io/sockets/SocketConfigurationFactory.h"
#include "io/sockets/SocketInfoLoader.h"
#include "io/sockets/SocketRegistry.h"
#include "model/ConsoleState.h"
#include "model/io/HeadphoneController.h"
#include "model/io/ICard.h"
#include "model/io/IIODevice.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/IWrexaPort.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/ScopeTestDoubles.h"

#include <sqlite3.h>

#include <benchmark/benchmark.h>

namespace {

using namespace Orvenna::Core;

// A running worker with an open session file, and the ports whose sockets are loaded. Members are
// destroyed in reverse order of declaration, so the ports go before the state, controller and
// headphones they were built with, and the session folder goes last, after the worker that has its
// file open.
struct Fixture
{
    Fixture()
    {
        // The thread runs before the session is requested, since get() blocks here until the
        // worker has answered.
        worker.start();
        worker.openSession(true).get();
        // The one controller fills two parameters of the factory. The state is passed as a plain
        // pointer, as are the headphones below, so both have to stay declared ahead of the ports.
        auto sockets = std::make_shared<LocalSocketFactory>(
            std::make_shared<OrvennaCore::MeterFactory>(std::make_shared<MeterStore>(), true),
            std::make_shared<InternalPort>(), std::make_shared<SocketRegistry>(), controller, controller,
            &state,
            std::make_shared<OrvennaCore::ScopeManager>(std::make_shared<InMemoryChannelScopeRepository>(),
                                                        std::make_shared<InMemoryScopeRepository>()));
        PortConfigurationFactory configurations(std::make_shared<CardConfigurationFactory>(
            std::make_shared<OrvennaCore::SocketConfigurationFactory>()));
        LocalPortFactory ports(
            std::make_shared<IODeviceFactory>(std::make_shared<CardFactory>(sockets, &headphones)));
        port = ports.createPort(configurations.createPortConfiguration());
        // The slot ports get a meter store and a socket registry of their own, so their sockets
        // are not registered with those of the local port.
        WrexaPortFactory slotPorts(
            std::make_shared<ConsoleSettings>(std::make_shared<DesktopConsoleInfo>()),
            std::make_shared<WrexaSocketFactory>(
                &state, nullptr,
                std::make_shared<OrvennaCore::MeterFactory>(std::make_shared<MeterStore>(), true),
                std::make_shared<SocketRegistry>(), nullptr));
        for (quint8 slot : {1, 2})
            cardSlotPorts.push_back(slotPorts.create(
                slot, std::make_shared<WrexaCard>(nullptr, nullptr, slot), nullptr, nullptr));
    }

    // The repositories hear the file close: the worker stops while they live.
    ~Fixture()
    {
        worker.stop();
        worker.wait();
    }

    // A fresh file, then every queued write in it.
    void freshFile() { worker.openSession(true).get(); }
    void drain()
    {
        // get() returns once the empty task has run, and with it the tasks queued ahead of it. The
        // second round covers work that those tasks queued in turn while they ran.
        worker.onDatabaseThread([] {}).get();
        worker.onDatabaseThread([] {}).get();
    }

    WorkerBench::SessionFolder folder;
    WorkerBench::BenchWorker worker;
    // Built from the worker, so it must stay declared after it. This initializer runs before the
    // constructor body, so the repositories exist before the first session file is opened.
    Orvenna::Database::SessionRepositories repositories =
        Orvenna::Database::buildSessionRepositories(worker, {});
    OrvennaCore::ConsoleState state{nullptr};
    std::shared_ptr<LocalAudioSocketController> controller = std::make_shared<LocalAudioSocketController>();
    OrvennaCore::HeadphoneController headphones;
    std::shared_ptr<Port> port;
    std::vector<std::shared_ptr<IWrexaPort>> cardSlotPorts;
};

// The rows of the local port, and of the card-slot ports when asked, in one transaction of prepared INSERTs.
void insertRows(Fixture &f, bool withCardSlots)
{
    // The task uses f by reference on another thread. The get() at the end keeps the caller here
    // until the task is done, which also puts the whole transaction inside the timed section.
    f.worker
        .onDatabaseThread([&f, withCardSlots] {
            sqlite3 *handle = f.worker.connection().handle().get();
            sqlite3_stmt *insert = nullptr;
            // Prepared once and reused for all rows, so the SQL is parsed a single time. Of the
            // twelve columns eleven are bound; the last one, socketControlMode, is the constant 0
            // in the text.
            sqlite3_prepare_v2(
                handle,
                "INSERT INTO SocketInfo (socketInfoType, portType, portNumber, portDeviceType,"
                " deviceType, deviceNumber, cardType, cardNumber, socketType, socketHWNumber,"
                " socketNumber, socketControlMode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                -1, &insert, nullptr);
            // The socket parameter is generic because senders and receivers come as pointers of
            // different types. The info type tells their rows apart: 1 for a sender, 2 for a
            // receiver.
            const auto write = [insert](int infoType, const IPort &port, int deviceType, int deviceNumber,
                                        int cardType, int cardNumber, const auto &socket) {
                // The order must follow the column list of the INSERT, because the values are
                // bound by position alone.
                const int values[] = {infoType,
                                      port.portType(),
                                      port.number(),
                                      port.portDeviceType(),
                                      deviceType,
                                      deviceNumber,
                                      cardType,
                                      cardNumber,
                                      socket->socketType(),
                                      socket->hardwareNumber(),
                                      socket->socketNumber()};
                // SQLite numbers its parameters from 1, so values[0] goes to the first placeholder
                // and values[10] to the eleventh.
                for (int i = 0; i < int(std::size(values)); ++i)
                    sqlite3_bind_int(insert, i + 1, values[i]);
                sqlite3_step(insert);
                // A statement that has been stepped must be reset before it takes new bindings.
                // Reset keeps the old values, but the next row overwrites all eleven.
                sqlite3_reset(insert);
            };
            // Without an explicit transaction SQLite would commit after each INSERT, and the
            // baseline would measure those commits instead of the rows.
            sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
            const IPort &local = *f.port;
            for (int d = 0; d < local.deviceCount(); ++d) {
                const auto device = local.device(d);
                for (int c = 0; c < device->cardCount(); ++c) {
                    // The device hands out a weak pointer; the locked copy keeps the card alive
                    // while its sockets are walked.
                    const auto card = device->card(c).lock();
                    for (const auto &sender : card->senderSockets())
                        write(1, local, device->deviceType(), device->number(), card->cardType(),
                              card->number(), sender);
                    for (const auto &receiver : card->receiverSockets())
                        write(2, local, device->deviceType(), device->number(), card->cardType(),
                              card->number(), receiver);
                }
            }
            // Without card slots the loop runs over an empty vector, so only the local rows are
            // written. The chosen vector is a temporary that lives until the loop ends.
            for (const auto &slot :
                 withCardSlots ? f.cardSlotPorts : std::vector<std::shared_ptr<IWrexaPort>>{}) {
                // These sockets hang directly on the port, so the device and card columns are
                // written as 0.
                for (const auto &sender : slot->senderSockets())
                    write(1, *slot, 0, 0, 0, 0, sender);
                for (const auto &receiver : slot->receiverSockets())
                    write(2, *slot, 0, 0, 0, 0, receiver);
            }
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
            // Finalized on the database thread before the task ends: an open statement would keep
            // SQLite from closing the connection when the next fresh file replaces this one.
            sqlite3_finalize(insert);
        })
        .get();
}

void PortDataLoad_Baseline(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, and needed in each round: otherwise the rows of the round before would still be
        // in the file. No drain follows in the baselines, as insertRows returns after its commit.
        f.freshFile();
        state.ResumeTiming();
        insertRows(f, false);
    }
}

void PortDataLoad_LocalPort(benchmark::State &state)
{
    Fixture f;
    PortDataLoader loader(std::make_shared<SocketInfoLoader>(f.repositories.socketInfos));
    for (auto _ : state) {
        state.PauseTiming();
        f.freshFile();
        state.ResumeTiming();
        loader.loadPort(f.port.get());
        // Part of the timed section: loadPort may return while writes are still queued, and the
        // baseline it is compared with includes its commit.
        f.drain();
    }
}

void PortDataLoadWithCardSlots_Baseline(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.freshFile();
        state.ResumeTiming();
        insertRows(f, true);
    }
}

void PortDataLoadWithCardSlots_AllPorts(benchmark::State &state)
{
    Fixture f;
    PortDataLoader loader(std::make_shared<SocketInfoLoader>(f.repositories.socketInfos));
    for (auto _ : state) {
        state.PauseTiming();
        f.freshFile();
        state.ResumeTiming();
        loader.loadPort(f.port.get());
        for (const auto &slot : f.cardSlotPorts)
            loader.loadWrexaPort(slot.get(), slot->senderSockets(), slot->receiverSockets());
        // One drain after all three ports, matching the single transaction of the baseline.
        f.drain();
    }
}

// Each iteration opens a fresh session file outside the timing, which costs far more than the
// timed load: a fixed count keeps the run short.
const int iterations = Bench::sized(20, 1);

// The count is a constant defined above these registrations because statics of one file are
// initialized in order; placed below, it could still be 0 when read here.
BENCHMARK(PortDataLoad_Baseline)
    ->Name("PortDataLoad/Baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations);
BENCHMARK(PortDataLoad_LocalPort)
    ->Name("PortDataLoad/LocalPort")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations);
BENCHMARK(PortDataLoadWithCardSlots_Baseline)
    ->Name("PortDataLoadWithCardSlots/Baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations);
BENCHMARK(PortDataLoadWithCardSlots_AllPorts)
    ->Name("PortDataLoadWithCardSlots/AllPorts")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations);

} // namespace

int main(int argc, char **argv)
{
    return WorkerBench::runBenchmarks(argc, argv);
}
