// Ripple-routing and then unrouting 64 receivers among 1,000 registered ones, with 50 route listing
// models watching the store, against the same routing with no listing model.

#include "bench/BenchSmoke.h"

#include "tests/support/RealSockets.h"

#include "ui/channels/meters/MeterFactory.h"
#include "ui/io/routing/Route.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RouteModel.h"
#include "ui/io/routing/RoutingManager.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"
#include "ui/io/sockets/SocketFactory.h"
#include "ui/io/sockets/SocketStore.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

// Measures what live route listings add to routing. RoutingScene builds sockets, wrappers and
// planned routes once, before the timed loop, and routeAndUnroute is the body that both benchmarks
// time. The baseline runs it with no listing attached. The other benchmark first attaches listing
// models to the same store the socket factory was given, so the difference between the two times
// is the cost of keeping the listings up to date.
const int receiverCount = Bench::sized(1000, 2);
// Must not exceed receiverCount: route i takes receiverWrappers.at(i), and QList::at needs an
// index inside the list.
const int routedCount = Bench::sized(64, 2);
const int listingCount = Bench::sized(50, 1);

// Receivers and senders of the I/O model with their wrappers, and one planned route per routed
// receiver: receiver i from sender i.
struct RoutingScene
{
    RoutingScene()
    {
        for (int i = 0; i < receiverCount; ++i) {
            receivers.push_back(sockets.receiver(i, quint16(i + 1)));
            receiverWrappers << factory.createReceiverSocket(receivers.back(), &owner);
        }
        for (int i = 0; i < routedCount; ++i) {
            // Sender ids start at 10000, clear of the receivers' 0 to 999.
            senders.push_back(sockets.sender(10000 + i, quint16(i + 1)));
            senderWrappers << factory.createSenderSocket(senders.back(), &owner);
            auto *route = new Orvenna::UI::Route(&owner);
            route->setChannelSocket(receiverWrappers.at(i));
            route->setSocketSelection(senderWrappers.at(i));
            route->setRouteType(Orvenna::UI::RouteSelectionTypeClass::InputRoute);
            route->setSelectionMode(Orvenna::UI::RouteSelectionModeClass::SelectSender);
            routes.append(route);
        }
    }

    // Unrouting the same model straight after routing it lets the next iteration route again
    // instead of finding its routes already made.
    void routeAndUnroute()
    {
        manager.rippleRoute(&routes);
        manager.rippleUnroute(&routes, false);
    }

    TestSupport::RealSockets sockets;
    // Parent of the wrappers and routes. Members are destroyed in reverse order, so the manager
    // and the routes model go before the Route objects they were given.
    QObject owner;
    UserInterface::MeterFactory meters;
    UserInterface::SocketStore store;
    // Takes the addresses of the two members above, which therefore have to be declared first.
    UserInterface::SocketFactory factory{&meters, &store};
    std::vector<std::shared_ptr<OrvennaCore::ReceiverSocket>> receivers;
    std::vector<std::shared_ptr<OrvennaCore::SenderSocket>> senders;
    QList<UserInterface::ReceiverSocket *> receiverWrappers;
    QList<UserInterface::SenderSocket *> senderWrappers;
    Orvenna::UI::RoutingModel routes;
    Orvenna::UI::RoutingManager manager{{}};
};

void BM_RouteListing_Baseline(benchmark::State &state)
{
    RoutingScene scene;
    for (auto _ : state)
        scene.routeAndUnroute();
}
BENCHMARK(BM_RouteListing_Baseline)->Unit(benchmark::kMillisecond);

void BM_RouteListing_Listed(benchmark::State &state)
{
    RoutingScene scene;
    // Declared after the scene, so the models are destroyed while the store they watch still
    // exists.
    std::vector<std::unique_ptr<UserInterface::RouteModel>> listings;
    long long rowChanges = 0;
    for (int i = 0; i < listingCount; ++i) {
        listings.push_back(std::make_unique<UserInterface::RouteModel>());
        listings.back()->setSocketStore(&scene.store);
        // With 50 listings and 64 senders each listing gets a sender of its own; the remainder
        // only matters if there are more listings than senders.
        listings.back()->setSenderSocket(scene.senderWrappers.at(i % scene.senderWrappers.size()));
        // Connected after the store and sender are set, so rows from the first filling are not
        // counted. It counts signals, not rows: one insertion of five rows adds 1.
        QObject::connect(listings.back().get(), &QAbstractItemModel::rowsInserted,
                         [&rowChanges] { ++rowChanges; });
        QObject::connect(listings.back().get(), &QAbstractItemModel::rowsRemoved,
                         [&rowChanges] { ++rowChanges; });
    }
    for (auto _ : state)
        scene.routeAndUnroute();
    // kAvgIterations divides the total by the iterations: 200 signals over 10 iterations show as
    // 20.
    state.counters["rowChanges"] = benchmark::Counter(double(rowChanges), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RouteListing_Listed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Drops Qt's log text, so that printing neither adds to the times nor mixes with the results.
    // A fatal message still ends the program, but without its text.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return Bench::runBenchmarks(argc, argv);
}
