// Loading the socket information of the local port into a fresh session file, until the rows are
// written, beside one transaction of prepared INSERTs of the same rows.

#include "WorkerBenchSupport.h"

#include "assembly/ScopeManager.h"
#include "database/SessionRepositories.h"
#include "database/SqlSocketInfoRepository.h"
#include "io/CardConfigurationFactory.h"
#include "io/InternalPort.h"
#include "io/LocalAudioSocketController.h"
#include "io/LocalPortFactories.h"
#include "io/LocalSocketFactory.h"
#include "io/Port.h"
#include "io/PortConfigurationFactory.h"
#include "io/PortDataLoader.h"
#include "io/SocketConfigurationFactory.h"
#include "io/SocketInfoLoader.h"
#include "io/SocketRegistry.h"
#include "model/ConsoleState.h"
#include "model/HeadphoneController.h"
#include "model/ICard.h"
#include "model/IIODevice.h"
#include "model/IReceiverSocket.h"
#include "model/ISenderSocket.h"
#include "model/MeterFactory.h"
#include "model/MeterStore.h"
#include "tests/support/ScopeTestDoubles.h"

#include <sqlite3.h>

#include <benchmark/benchmark.h>

namespace {

using namespace Orvenna::Core;

struct Fixture
{
    Fixture()
    {
        worker.start();
        worker.openSession(true).get();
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
        worker.onDatabaseThread([] {}).get();
        worker.onDatabaseThread([] {}).get();
    }

    WorkerBench::SessionFolder folder;
    WorkerBench::BenchWorker worker;
    Orvenna::Database::SessionRepositories repositories =
        Orvenna::Database::buildSessionRepositories(worker, {});
    OrvennaCore::ConsoleState state{nullptr};
    std::shared_ptr<LocalAudioSocketController> controller = std::make_shared<LocalAudioSocketController>();
    OrvennaCore::HeadphoneController headphones;
    std::shared_ptr<Port> port;
};

void PortDataLoad_Baseline(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.freshFile();
        state.ResumeTiming();
        f.worker
            .onDatabaseThread([&f] {
                sqlite3 *handle = f.worker.connection().handle().get();
                sqlite3_stmt *insert = nullptr;
                sqlite3_prepare_v2(
                    handle,
                    "INSERT INTO SocketInfo (socketInfoType, portType, portNumber, portDeviceType,"
                    " deviceType, deviceNumber, cardType, cardNumber, socketType, socketHWNumber,"
                    " socketNumber, socketControlMode) VALUES (?, 1, 1, 2, ?, ?, ?, ?, ?, ?, ?, 0)",
                    -1, &insert, nullptr);
                sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
                for (int d = 0; d < f.port->deviceCount(); ++d) {
                    const auto device = f.port->device(d);
                    for (int c = 0; c < device->cardCount(); ++c) {
                        const auto card = device->card(c).lock();
                        const auto write = [&](int infoType, const auto &socket) {
                            sqlite3_bind_int(insert, 1, infoType);
                            sqlite3_bind_int(insert, 2, device->deviceType());
                            sqlite3_bind_int(insert, 3, device->number());
                            sqlite3_bind_int(insert, 4, card->cardType());
                            sqlite3_bind_int(insert, 5, card->number());
                            sqlite3_bind_int(insert, 6, socket->socketType());
                            sqlite3_bind_int(insert, 7, socket->hardwareNumber());
                            sqlite3_bind_int(insert, 8, socket->socketNumber());
                            sqlite3_step(insert);
                            sqlite3_reset(insert);
                        };
                        for (const auto &sender : card->senderSockets())
                            write(1, sender);
                        for (const auto &receiver : card->receiverSockets())
                            write(2, receiver);
                    }
                }
                sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
                sqlite3_finalize(insert);
            })
            .get();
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
        f.drain();
    }
}

BENCHMARK(PortDataLoad_Baseline)->Name("PortDataLoad/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(PortDataLoad_LocalPort)->Name("PortDataLoad/LocalPort")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return WorkerBench::runBenchmarks(argc, argv);
}
