/*
 * Checks that a routed receiver repeats its sender's signals, that routes end cleanly, and that a
 * session's devices, cards and sockets can be rebuilt from stored socket records. The routing
 * tests connect senders and receivers and count signals with spies; no event loop runs, so a relay
 * that was merely queued would fail. The provider tests give a port's sockets to the provider and
 * compare the resulting tree as text. Between the two stands a table of values for the tolerance
 * used to compare floats.
 */
#include "io/sockets/SocketRoute.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaPort.h"
#include "io/cardslots/WrexaReceiverSocket.h"
#include "io/cardslots/WrexaSenderSocket.h"
#include "io/ports/IOHardwareFactory.h"
#include "io/ports/SessionHardwareProvider.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "io/sockets/SocketValues.h"

#include "tests/io/SocketTestSupport.h"

#include "database/tables/SqlSocketInfo.h"
#include "model/io/HardwareCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/HardwareSocket.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace IoTest;
using Orvenna::Core::SocketRoute;
using OrvennaCore::IReceiverSocket;
using OrvennaCore::ISenderSocket;

class SocketRouteTest : public testing::Test
{
protected:
    // Each call uses the same path, hardware number and record id 101, so two senders in one test
    // differ only as objects. The row is stored in the fixture to keep it alive.
    std::shared_ptr<OrvennaCore::SenderSocket> sender()
    {
        auto socket = std::make_shared<OrvennaCore::SenderSocket>(
            &state, controller, QStringLiteral("/io/local/input/1/signal"), 1, 2, 2, nullptr, 0, 3);
        rows.push_back(std::make_shared<SocketInfoRow>(101, 2, 1, 1));
        socket->setSocketInfo(rows.back());
        return socket;
    }
    std::shared_ptr<OrvennaCore::ReceiverSocket> receiver(int number)
    {
        return std::make_shared<OrvennaCore::ReceiverSocket>(
            &state, controller, routes, QStringLiteral("/io/local/output/%1/source").arg(number), number, 3,
            quint16(number + 1), nullptr, 0, 3);
    }

    FlagConsoleState state;
    std::shared_ptr<Orvenna::Core::LocalAudioSocketController> controller =
        std::make_shared<Orvenna::Core::LocalAudioSocketController>();
    std::shared_ptr<RecordingRouteController> routes = std::make_shared<RecordingRouteController>();
    std::vector<std::shared_ptr<SocketInfoRow>> rows;
};

TEST_F(SocketRouteTest, EachSenderSignalReachesTheReceiverAtOnce)
{
    // A spy stores signal arguments as variants, so the pointer type has to be registered before
    // the spies are made.
    qRegisterMetaType<ISenderSocket *>();
    const auto source = sender();
    const auto target = receiver(1);
    target->routeTo(source);
    struct Relay
    {
        const char *name;
        std::function<void()> emitOnSender;
        // Held by pointer because a QSignalSpy can be neither copied nor moved, while the vector
        // must move its elements.
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Relay> relays;
    // The signal parameter is generic because the member pointers passed in have different types.
    auto add = [&](const char *name, std::function<void()> emitOnSender, auto signal) {
        relays.push_back({name, std::move(emitOnSender), std::make_unique<QSignalSpy>(target.get(), signal)});
    };
    add(
        "enabled", [&] { emit source->enabledChanged(); }, &IReceiverSocket::socketRoutingChanged);
    add(
        "gain delta", [&] { emit source->gainChangeDelta(-4.5f); }, &IReceiverSocket::trackedGainChanged);
    add(
        "phantom power", [&] { emit source->phantomPowerChanged(true); },
        &IReceiverSocket::routedSocketPhantomPowerChanged);
    add(
        "gain", [&] { emit source->gainChanged(3.0f); }, &IReceiverSocket::routedSocketGainChanged);
    add(
        "pad", [&] { emit source->padEnabledChanged(true); },
        &IReceiverSocket::routedSocketPadEnabledChanged);
    add(
        "frequency", [&] { emit source->frequencyChanged(440); },
        &IReceiverSocket::routedSocketFrequencyChanged);
    add(
        "has property", [&] { emit source->hasPropertyChanged(); },
        &IReceiverSocket::routedSocketHasPropertyChanged);
    // Checks the full grid of seven signals against seven spies: emission i must raise spy i
    // exactly once and no other, which also catches a sender signal wired to the wrong receiver
    // signal. Clearing after each round keeps the counts from adding up.
    for (size_t i = 0; i < relays.size(); ++i) {
        relays[i].emitOnSender();
        for (size_t j = 0; j < relays.size(); ++j)
            EXPECT_EQ(relays[j].spy->count(), j == i ? 1 : 0) << relays[i].name << " -> " << relays[j].name;
        for (auto &relay : relays)
            relay.spy->clear();
    }
    // Index 1 is the gain delta because it was added second; changing the order of the add() calls
    // breaks this check. Its spy was cleared above, so the entry read next is from this emission.
    relays[1].emitOnSender();
    EXPECT_FLOAT_EQ(relays[1].spy->at(0).at(0).toFloat(), -4.5f);
    ASSERT_EQ(source->routedReceivers().size(), 1);
    EXPECT_EQ(source->routedReceivers().front().lock(), target);
}

TEST_F(SocketRouteTest, AGoneReceiverIsSkippedAndTheRouteClearsOnceWhenDestroyed)
{
    const auto source = sender();
    auto target = receiver(1);
    auto route = std::make_shared<SocketRoute>(source, target);
    QSignalSpy cleared(route.get(), &SocketRoute::routeCleared);
    // Drops the last owner. The route refers to the receiver weakly and does not keep it alive.
    target.reset();
    EXPECT_FALSE(route->receiverSocket().lock());
    // These three must cope with a missing receiver, and even the request to clear routings does
    // not make the route report itself cleared.
    emit source->gainChanged(1.0f);
    emit source->clearAllCurrentSocketRoutings();
    emit source->enabledChanged();
    EXPECT_EQ(cleared.count(), 0);
    // Destroying the route is what emits routeCleared, once.
    route.reset();
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(SocketRouteTest, ClearingTheSendersRoutingsUnroutesEveryReceiverAndClearsEachRouteOnce)
{
    const auto source = sender();
    const auto first = receiver(1);
    const auto second = receiver(2);
    // A second pair as a control: its sender has the same record id as source, so clearing must go
    // by the sender object to leave third routed.
    const auto other = sender();
    const auto third = receiver(3);
    first->routeTo(source);
    second->routeTo(source);
    third->routeTo(other);
    // Created after the routing, so the signals caused by routeTo() are not counted.
    QSignalSpy routesOfSource(source.get(), &ISenderSocket::routesChanged);
    QSignalSpy gains(first.get(), &IReceiverSocket::routedSocketGainChanged);
    source->setGain(12.0f);
    EXPECT_EQ(gains.count(), 1) << "synchronously, within the sender's change";

    source->clearAllRoutings();
    EXPECT_FALSE(first->routedSocket().lock());
    EXPECT_FALSE(second->routedSocket().lock());
    EXPECT_EQ(third->routedSocket().lock(), other);
    EXPECT_EQ(routesOfSource.count(), 2) << "one routeCleared per route";
    EXPECT_TRUE(source->routedReceivers().isEmpty());
    // The gain spy stood at 1 after the change to 12, and the unrouting made it 2. With the route
    // gone, -6 must not make it 3.
    source->setGain(-6.0f);
    EXPECT_EQ(gains.count(), 2) << "the unrouting told the receiver once, the new gain not at all";
}

TEST(ValuesDifferTest, ValuesWithinAThousandthAreEqual)
{
    struct Case
    {
        float a;
        float b;
        bool differ;
    };
    // Gaps of 0.0005 and 0.0009 count as equal, 0.0015 and 0.002 as different. The pair 1.0 and
    // 1.002 appears in both orders, and -20 against 20 has equal magnitudes, so neither order nor
    // a lost sign may decide the result.
    const Case cases[] = {{1.0f, 1.0005f, false}, {1.0f, 1.002f, true},    {-3.0f, -3.0009f, false},
                          {0.0f, 0.0015f, true},  {-20.0f, 20.0f, true},   {60.0f, 60.0f, false},
                          {1.002f, 1.0f, true},   {-150.0f, -149.9f, true}};
    for (const Case &c : cases)
        EXPECT_EQ(Orvenna::Core::valuesDiffer(c.a, c.b), c.differ) << c.a << " " << c.b;
}

class SessionHardwareProviderTest : public testing::Test
{
protected:
    // One socket record in the field order of the brace lists below: {12, 24, 3, 16, 1, 2, 3} is
    // socket type 12 with hardware number 24, port device type 3, device 16/1 and card 2/3.
    struct Stored
    {
        int socketType;
        quint16 hardwareNumber;
        int portDeviceType;
        int deviceType;
        quint16 deviceNumber;
        int cardType;
        quint16 cardNumber;
    };
    std::shared_ptr<OrvennaDatabase::SqlSocketInfo> info(const Stored &s)
    {
        // The id is taken from the size before the push, so ids run 1, 2, 3. Each record belongs
        // to port type 2, number 1, and its socket number is the hardware number plus one.
        infos.push_back(std::make_shared<OrvennaDatabase::SqlSocketInfo>(
            infos.size() + 1, 1, 2, 1, s.socketType, s.hardwareNumber, quint16(s.hardwareNumber + 1), 0,
            s.portDeviceType, s.deviceType, s.deviceNumber, s.cardType, s.cardNumber));
        return infos.back();
    }
    std::shared_ptr<Orvenna::Core::WrexaPort> portWith(const std::vector<Stored> &senders,
                                                       const std::vector<Stored> &receivers)
    {
        OrvennaCore::SenderSocketList senderSockets;
        for (const Stored &stored : senders) {
            auto socket = std::make_shared<OrvennaCore::WrexaSenderSocket>(
                nullptr, nullptr, QStringLiteral("/io/wrexa/1/%1/signal").arg(stored.hardwareNumber),
                stored.hardwareNumber, 0, quint16(stored.hardwareNumber + 1), nullptr, 0, false, 3);
            // A negative socket type leaves the sender without a record; receivers below have no
            // such case.
            if (stored.socketType >= 0)
                socket->setSocketInfo(info(stored));
            senderSockets.push_back(socket);
        }
        OrvennaCore::ReceiverSocketList receiverSockets;
        for (const Stored &stored : receivers) {
            auto socket = std::make_shared<OrvennaCore::WrexaReceiverSocket>(
                nullptr, nullptr, nullptr, QStringLiteral("/io/wrexa/1/%1/source").arg(stored.hardwareNumber),
                stored.hardwareNumber, 0, quint16(stored.hardwareNumber + 1), nullptr, 0, false, 3);
            socket->setSocketInfo(info(stored));
            receiverSockets.push_back(socket);
        }
        return std::make_shared<Orvenna::Core::WrexaPort>(1, false, QStringLiteral("WREXA 1"), senderSockets,
                                                          receiverSockets, card, nullptr);
    }
    // "device type/number: card type/number [socket type:hardware number …]" per device.
    static std::vector<std::string> layout(const Orvenna::Core::SessionHardwareProvider &provider)
    {
        std::vector<std::string> result;
        // Devices, cards and sockets are written in the order the provider holds them, so a
        // comparison checks order as well as content.
        for (const auto &device : provider.hardwareDevices()) {
            std::string line = std::to_string(device->portDeviceType()) + " " +
                               std::to_string(device->deviceType()) + "/" +
                               std::to_string(device->deviceNumber()) + ":";
            for (const auto &hardwareCard : device->cards()) {
                line += " " + std::to_string(hardwareCard->cardType()) + "/" +
                        std::to_string(hardwareCard->cardNumber()) + " [";
                for (const auto &socket : hardwareCard->sockets())
                    line += " " + std::to_string(socket->socketType()) + ":" +
                            std::to_string(socket->hardwareNumber());
                line += " ]";
            }
            result.push_back(line);
        }
        return result;
    }

    std::shared_ptr<Orvenna::Core::WrexaCard> card =
        std::make_shared<Orvenna::Core::WrexaCard>(nullptr, nullptr, 1);
    std::shared_ptr<Orvenna::Core::IOHardwareFactory> factory =
        std::make_shared<Orvenna::Core::IOHardwareFactory>();
    std::vector<std::shared_ptr<OrvennaDatabase::SqlSocketInfo>> infos;
};

TEST_F(SessionHardwareProviderTest, RoutedSocketsOfOneDeviceAndCardShareThem)
{
    // Three senders on card 2/3 and a receiver on card 3/0, all on device 16/1, give one device
    // with two cards. Hardware number 24 appears twice with the same type and is listed once.
    const auto port = portWith({{12, 24, 3, 16, 1, 2, 3}, {12, 25, 3, 16, 1, 2, 3}, {12, 24, 3, 16, 1, 2, 3}},
                               {{11, 0, 3, 16, 1, 3, 0}});
    Orvenna::Core::SessionHardwareProvider provider(factory);
    EXPECT_TRUE(provider.hardwareDevices().empty());
    provider.collectPortHardware(*port);
    EXPECT_EQ(layout(provider), std::vector<std::string>{"3 16/1: 2/3 [ 12:24 12:25 ] 3/0 [ 11:0 ]"});
    const auto &first = *provider.hardwareDevices().front()->cards().front();
    EXPECT_EQ(first.portType(), 2);
    EXPECT_EQ(first.portNumber(), 1);
    EXPECT_EQ(first.deviceType(), 16);
    // Hardware number 24 became socket number 25 in info(), and the provider carries it over.
    EXPECT_EQ(first.sockets().front()->socketNumber(), 25);
}

TEST_F(SessionHardwareProviderTest, SendersComeFirstAndSocketsWithoutDeviceOrRecordAreSkipped)
{
    // The first sender has no record and the second has device type 0, so both are skipped. The
    // third opens device 20/1, which therefore leads the list, and receiver 3 joins its card even
    // though receiver 5 comes earlier. Card type 0 is no reason to skip, as 14 26/1 shows, and
    // card 4/1 on device 13/2 stays apart from the one on 20/1.
    const auto port = portWith({{-1, 0, 0, 0, 0, 0, 0}, {10, 1, 0, 0, 0, 0, 0}, {10, 2, 17, 20, 1, 4, 1}},
                               {{11, 5, 14, 26, 1, 0, 0}, {11, 3, 17, 20, 1, 4, 1}, {11, 7, 3, 13, 2, 4, 1}});
    Orvenna::Core::SessionHardwareProvider provider(factory);
    provider.collectPortHardware(*port);
    EXPECT_EQ(layout(provider), (std::vector<std::string>{"17 20/1: 4/1 [ 10:2 11:3 ]",
                                                          "14 26/1: 0/0 [ 11:5 ]", "3 13/2: 4/1 [ 11:7 ]"}));

    // The pair 10:2 is already there and changes nothing; 12:2 has the same hardware number but
    // another type, so it is appended to the existing card.
    provider.addSocketHardware(*port, *info({10, 2, 17, 20, 1, 4, 1}));
    provider.addSocketHardware(*port, *info({12, 2, 17, 20, 1, 4, 1}));
    EXPECT_EQ(layout(provider).front(), "17 20/1: 4/1 [ 10:2 11:3 12:2 ]")
        << "a socket is added once per hardware number and type";
}

} // namespace
