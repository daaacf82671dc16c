// Route lookup and gain relay of the I/O model's sockets, each beside its baseline.

#include "bench/BenchSmoke.h"

#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "io/sockets/SocketRegistry.h"
#include "model/ConsoleState.h"
#include "model/io/ISocketInfo.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using OrvennaCore::ReceiverSocket;
using OrvennaCore::SenderSocket;

// Compares two socket operations with plain Qt equivalents. For route lookup, Senders puts the
// same sockets into the registry and into a QHash, and both benchmarks look up an identical list
// of ids; BenchRecord supplies the id and otherwise fixed values. For gain relay, one sender
// drives three routed receivers, against bare objects joined by direct signal connections.
class BenchRecord : public Orvenna::Core::ISocketInfo
{
public:
    explicit BenchRecord(quint64 id) : m_id(id) {}
    quint64 id() const override { return m_id; }
    int socketInfoType() const override { return 1; }
    int socketType() const override { return 2; }
    quint16 socketHWNumber() const override { return 0; }
    quint16 socketNumber() const override { return 1; }
    int socketControlMode() const override { return 0; }
    int portType() const override { return 1; }
    quint16 portNumber() const override { return 1; }
    int portDeviceType() const override { return 2; }
    int deviceType() const override { return 1; }
    quint16 deviceNumber() const override { return 0; }
    int cardType() const override { return 4; }
    quint16 cardNumber() const override { return 0; }
    void setSocketControlMode(int) override {}

private:
    quint64 m_id;
};

struct Senders
{
    explicit Senders(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto socket =
                std::make_shared<SenderSocket>(&state, nullptr, QStringLiteral("/s"), i, 2, 1, nullptr, 0, 3);
            records.push_back(std::make_shared<BenchRecord>(quint64(i + 1)));
            // Comes before registration, so the socket already carries its id when the registry
            // receives it.
            socket->setSocketInfo(records.back());
            registry.addSenderSocket(socket);
            index.insert(quint64(i + 1), socket);
            // The move empties the local pointer, so it has to stay the last use of it.
            sockets.push_back(std::move(socket));
        }
    }
    // The looked-up ids: a share of them belongs to no sender.
    std::vector<quint64> lookups(int count, int stalePercent) const
    {
        // With 1000 lookups and 20 percent, i from 0 to 19, 100 to 119 and so on give 200 ids from
        // 100000 up, beyond the 600 senders. The others wrap round the senders: 20 and 620 both
        // give id 21. A run of only 10 lookups at 20 percent is stale throughout, and there must
        // be at least one sender, or the remainder divides by zero.
        std::vector<quint64> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(i % 100 < stalePercent ? quint64(100000 + i) : quint64(i % sockets.size() + 1));
        return ids;
    }

    // The sockets are given this object's address, so it is declared first and destroyed last.
    OrvennaCore::ConsoleState state{nullptr};
    std::vector<std::shared_ptr<BenchRecord>> records;
    std::vector<std::shared_ptr<SenderSocket>> sockets;
    Orvenna::Core::SocketRegistry registry;
    // Weak pointers, so that the baseline pays for a lock just as the registry lookup does.
    QHash<quint64, std::weak_ptr<OrvennaCore::ISenderSocket>> index;
};

int senderCount()
{
    return Bench::sized(600, 4);
}

int lookupCount()
{
    return Bench::sized(1000, 10);
}

void RouteLookup_Baseline(benchmark::State &state)
{
    Senders senders(senderCount());
    // range(0) is the stale percentage given by Arg: 0 or 20.
    const auto ids = senders.lookups(lookupCount(), int(state.range(0)));
    for (auto _ : state) {
        // For an unknown id QHash::value returns an empty weak pointer, whose lock is null, so a
        // stale id pays for the search but takes no share in a socket.
        for (const quint64 id : ids)
            benchmark::DoNotOptimize(senders.index.value(id).lock());
    }
}

void RouteLookup_Registry(benchmark::State &state)
{
    Senders senders(senderCount());
    const auto ids = senders.lookups(lookupCount(), int(state.range(0)));
    for (auto _ : state) {
        for (const quint64 id : ids)
            benchmark::DoNotOptimize(senders.registry.senderSocketBySocketInfoId(id).lock());
    }
}

BENCHMARK(RouteLookup_Baseline)->Name("RouteLookup/Baseline")->Arg(0)->Arg(20);
BENCHMARK(RouteLookup_Registry)->Name("RouteLookup/Registry")->Arg(0)->Arg(20);

int relayCount()
{
    return Bench::sized(100000, 10);
}

// A plain sender whose two change signals (the socket's gain delta and gain) reach three plain
// receivers, each re-emitting once.
class PlainSender : public QObject
{
    Q_OBJECT
signals:
    void gainChangeDelta(float delta);
    void gainChanged(float gain);
};

// Q_OBJECT classes declared in a .cpp file need its .moc included at the end; without it their
// signals have no definition and the program does not link.
class PlainReceiver : public QObject
{
    Q_OBJECT
public:
    // Takes no argument although both signals carry a float: Qt lets a slot accept fewer arguments
    // than the signal sends.
    void relay() { emit routedGainChanged(); }
signals:
    void routedGainChanged();
};

void GainRelay_Baseline(benchmark::State &state)
{
    PlainSender sender;
    PlainReceiver receivers[3];
    // Two connections for each of three receivers make six relay calls per gain step, or 600,000
    // per iteration at the full count of 100,000.
    for (auto &receiver : receivers) {
        QObject::connect(&sender, &PlainSender::gainChangeDelta, &receiver, &PlainReceiver::relay);
        QObject::connect(&sender, &PlainSender::gainChanged, &receiver, &PlainReceiver::relay);
    }
    const int count = relayCount();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            emit sender.gainChangeDelta(1.0f);
            emit sender.gainChanged(float(i % 40));
        }
    }
}

void GainRelay_Sockets(benchmark::State &state)
{
    // Declared before the sockets that hold its address, so it outlives them.
    OrvennaCore::ConsoleState consoleState{nullptr};
    auto sender =
        std::make_shared<SenderSocket>(&consoleState, nullptr, QStringLiteral("/in"), 0, 2, 1, nullptr, 0, 3);
    std::vector<std::shared_ptr<ReceiverSocket>> receivers;
    for (int i = 0; i < 3; ++i) {
        receivers.push_back(std::make_shared<ReceiverSocket>(&consoleState, nullptr, nullptr,
                                                             QStringLiteral("/out"), i, 3, 1, nullptr, 0, 3));
        receivers.back()->routeTo(sender);
    }
    const int count = relayCount();
    for (auto _ : state) {
        // The gain runs from 0 to 39 and starts again, so successive calls never repeat a value
        // and each is a real change. That also holds between iterations: 100,000 steps end on 39
        // and the next begins with 0.
        for (int i = 0; i < count; ++i)
            sender->setGain(float(i % 40));
    }
}

BENCHMARK(GainRelay_Baseline)->Name("GainRelay/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(GainRelay_Sockets)->Name("GainRelay/Sockets")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}

#include "SocketBench.moc"
