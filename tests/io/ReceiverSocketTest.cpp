/*
 * Checks how a ReceiverSocket takes, reports and drops its route to a sender, and how settings
 * pass between the two ends. The fixture builds real sockets on a shared console state, a
 * recording route controller and a message log. A routing call goes to the route controller first
 * and is then signalled by the receiver. Most tests route first, then clear the record or attach a
 * spy, so that only the step under test is counted.
 */
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/AbstractSenderSocket.h"
#include "io/sockets/SenderSocket.h"

#include "tests/io/SocketTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace IoTest;
using Orvenna::Core::LocalAudioSocketController;
using OrvennaCore::IReceiverSocket;
using OrvennaCore::ISenderSocket;
using OrvennaCore::ReceiverSocket;
using OrvennaCore::SenderSocket;

// Sockets receive a plain pointer to the state member. Tests hold them as locals, so they are gone
// before the fixture and its state are destroyed.
class ReceiverSocketTest : public testing::Test
{
protected:
    // The number fixes everything a test checks later: sender(1) has the address
    // "/io/local/input/1/signal", socket number 2 and record id 101.
    std::shared_ptr<SenderSocket> sender(int number, int dataScope = 3)
    {
        auto socket = std::make_shared<SenderSocket>(&state, controller,
                                                     QStringLiteral("/io/local/input/%1/signal").arg(number),
                                                     number, 2, quint16(number + 1), nullptr, 0, dataScope);
        // Without a record clearRoute() would keep the route, as a test below shows, so every
        // sender made here gets one.
        socket->setSocketInfo(record(100 + number));
        return socket;
    }
    // The type decides the behaviour: 4 is a headphone output, while 3 and 11 are used as ordinary
    // ones. The receiver gets no record.
    std::shared_ptr<ReceiverSocket> receiver(int socketType, int number = 0)
    {
        return std::make_shared<ReceiverSocket>(&state, controller, routes,
                                                QStringLiteral("/io/local/output/%1/source").arg(number),
                                                number, socketType, quint16(number + 1), nullptr, 0, 3);
    }
    // The fixture keeps a reference to each record, so records live until the test ends whatever
    // the sockets do with them.
    std::shared_ptr<SocketInfoRow> record(quint64 id)
    {
        rows.push_back(std::make_shared<SocketInfoRow>(id, 2, 1, 1));
        return rows.back();
    }
    // The routing signal as "old new", with "-" for none.
    static QStringList routings(const QSignalSpy &spy)
    {
        QStringList result;
        for (const auto &arguments : spy) {
            const auto name = [](const QVariant &value) {
                // A null sender is how the signal says "no route"; it becomes "-" in the text.
                auto *socket = value.value<ISenderSocket *>();
                return socket ? socket->address() : QStringLiteral("-");
            };
            result << name(arguments.at(0)) + ' ' + name(arguments.at(1));
        }
        return result;
    }

    FlagConsoleState state;
    std::shared_ptr<LocalAudioSocketController> controller = std::make_shared<LocalAudioSocketController>();
    // Reads controller.get() while the fixture is being constructed, so it must stay declared
    // after controller.
    MessageLog log{controller.get()};
    std::shared_ptr<RecordingRouteController> routes = std::make_shared<RecordingRouteController>();
    std::vector<std::shared_ptr<SocketInfoRow>> rows;
};

TEST_F(ReceiverSocketTest, RoutingCallsTheControllerThenSignalsTheRouteAndTheRoutedProperties)
{
    // The spy stores signal arguments as QVariant, which needs the pointer type registered before
    // the spy is created.
    qRegisterMetaType<ISenderSocket *>();
    auto first = sender(1);
    auto second = sender(2);
    auto output = receiver(3);
    output->routeTo(first);

    QSignalSpy routing(output.get(), &IReceiverSocket::socketRoutingChanged);
    QStringList order;
    // Each handler notes how many routing signals had arrived by then. "1" means the routing
    // signal came first; a property signal sent too early would note "0".
    for (auto signal :
         {&IReceiverSocket::routedSocketGainChanged, &IReceiverSocket::routedSocketPadEnabledChanged,
          &IReceiverSocket::routedSocketPhantomPowerChanged, &IReceiverSocket::routedSocketFrequencyChanged,
          &IReceiverSocket::routedSocketHasPropertyChanged})
        QObject::connect(output.get(), signal,
                         [&order, &routing] { order << QString::number(routing.count()); });
    // Drops the call made by the first route, so the list below holds just the change: the old
    // sender is unrouted before the new one is routed.
    routes->calls.clear();
    output->routeTo(second);

    EXPECT_EQ(routes->calls, QStringList({"unrouted /io/local/output/0/source /io/local/input/1/signal",
                                          "routed /io/local/output/0/source /io/local/input/2/signal"}));
    EXPECT_EQ(routings(routing), QStringList({"/io/local/input/1/signal /io/local/input/2/signal"}));
    EXPECT_EQ(order, QStringList({"1", "1", "1", "1", "1"})) << "the five signals follow the routing signal";
    EXPECT_EQ(output->routedSocketId(), 102u);
}

TEST_F(ReceiverSocketTest, ExcludedAndCurrentSendersChangeNothing)
{
    auto own = sender(1);
    auto other = sender(2);
    auto output = receiver(3);
    // Excludes this sender from the output, so the later routeTo(own) must be refused.
    output->addChannelSender(own);
    output->routeTo(other);
    routes->calls.clear();
    output->routeTo(own);
    // This sender is the current one already, so the route controller must not be called again.
    output->routeTo(other);
    EXPECT_TRUE(routes->calls.isEmpty());
    EXPECT_EQ(output->routedSocket().lock(), other);
}

TEST_F(ReceiverSocketTest, DisabledEndsReportNoRoute)
{
    qRegisterMetaType<ISenderSocket *>();
    auto source = sender(1);
    auto output = receiver(3);
    // Disabled before routing: the route is stored, but the signal shows no sender on either side,
    // which gives "- -".
    output->setEnabled(false);
    QSignalSpy routing(output.get(), &IReceiverSocket::socketRoutingChanged);
    output->routeTo(source);
    EXPECT_EQ(output->routedSocket().lock(), source);
    EXPECT_EQ(output->routedSocketId(), 101u);
    // Enabling the receiver reveals the stored route. Switching the source off and on again then
    // hides and shows it once more, which makes four signals in all.
    output->setEnabled(true);
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_EQ(routings(routing), QStringList({"- -", "- /io/local/input/1/signal",
                                              "/io/local/input/1/signal -", "- /io/local/input/1/signal"}));
}

TEST_F(ReceiverSocketTest, TrimIsStoredAndSentOnHeadphonesOnly)
{
    auto headphone = receiver(4, 20);
    // 20 is limited to 10, and the limited value is what gets stored and sent. The message index
    // is the receiver's number, 20.
    headphone->setTrim(20.0f);
    EXPECT_FLOAT_EQ(headphone->trim(), 10.0f);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].index(), 20);
    EXPECT_EQ(log.messages[0].parameter(), 30);
    EXPECT_FLOAT_EQ(log.messages[0].value().toFloat(), 10.0f);

    auto line = receiver(11);
    QSignalSpy trims(line.get(), &IReceiverSocket::trimChanged);
    // An ordinary output still signals, but with -150 instead of the -3 passed in, and the message
    // count stays at 1 because nothing is sent.
    line->setTrim(-3.0f);
    ASSERT_EQ(trims.count(), 1);
    EXPECT_FLOAT_EQ(trims.at(0).at(0).toFloat(), -150.0f);
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST_F(ReceiverSocketTest, DataScopeFollowsTheRoutedSender)
{
    auto output = receiver(3);
    EXPECT_EQ(output->dataScope(), 3);
    // A sender of scope 1 turns the receiver's 3 into 2. The headphone output reports 0 though it
    // was built with 3 as well.
    auto partial = sender(1, 1);
    output->routeTo(partial);
    EXPECT_EQ(output->dataScope(), 2);
    EXPECT_EQ(receiver(4)->dataScope(), 0);
}

TEST_F(ReceiverSocketTest, ClearRouteKeepsARouteToASenderWithoutRecord)
{
    // Built by hand because sender() would attach a record.
    auto unrecorded =
        std::make_shared<SenderSocket>(&state, controller, QStringLiteral("/s"), 0, 2, 1, nullptr, 0, 3);
    auto output = receiver(3);
    output->routeTo(unrecorded);
    output->clearRoute();
    EXPECT_EQ(output->routedSocket().lock(), unrecorded);
}

TEST_F(ReceiverSocketTest, SessionDefaultsUnrouteEveryReceiverButHeadphones)
{
    auto source = sender(1);
    auto headphone = receiver(4, 20);
    auto output = receiver(3);
    headphone->routeTo(source);
    output->routeTo(source);
    // The defaults reach the sender too, and it drops all routes leading to it. That is why the
    // headphone loses its route here although the receivers' own defaults spare headphones.
    state.applySessionDefaults();
    EXPECT_FALSE(output->routedSocket().lock());
    EXPECT_EQ(headphone->routedSocket().lock(), nullptr)
        << "the sender's own defaults drop every route to it";
}

TEST_F(ReceiverSocketTest, TheSendersRelayReachesEveryRoutedReceiver)
{
    auto source = sender(1);
    auto a = receiver(3, 1);
    auto b = receiver(3, 2);
    a->routeTo(source);
    b->routeTo(source);
    // The two spies watch different signals on different receivers, so one gain change shows both
    // that each receiver is reached and that both signals are sent.
    QSignalSpy gainA(a.get(), &IReceiverSocket::routedSocketGainChanged);
    QSignalSpy trackedB(b.get(), &IReceiverSocket::trackedGainChanged);
    source->setGain(6.0f);
    EXPECT_EQ(gainA.count(), 1);
    ASSERT_EQ(trackedB.count(), 1);
    EXPECT_FLOAT_EQ(trackedB.at(0).at(0).toFloat(), 6.0f);
    EXPECT_EQ(source->routedReceivers().size(), 2);

    // Clearing from the sender's side must empty both ends: the receivers' routes and the sender's
    // own list.
    source->clearAllRoutings();
    EXPECT_FALSE(a->routedSocket().lock());
    EXPECT_FALSE(b->routedSocket().lock());
    EXPECT_TRUE(source->routedReceivers().isEmpty());
}

// Re-routing used to leave one dead route behind on the sender each time.
TEST_F(ReceiverSocketTest, ReroutingLeavesOnlyTheLiveRouteOnTheSender)
{
    auto first = sender(1);
    auto second = sender(2);
    auto output = receiver(3);
    // Even turns choose first and odd ones second, so each sender is chosen 5000 times and must
    // still hold a single record.
    for (int i = 0; i < 10000; ++i)
        output->routeTo(i % 2 ? second : first);
    EXPECT_EQ(first->recordedRouteCount(), 1);
    EXPECT_EQ(second->recordedRouteCount(), 1);
}

TEST_F(ReceiverSocketTest, CopyingTakesTheRouteAndTheRoutedSendersSettings)
{
    auto source = sender(1);
    auto target = sender(2);
    source->setGain(9.0f);
    auto from = receiver(3, 1);
    auto to = receiver(3, 2);
    from->routeTo(source);
    // The first flag copies the route, the second the settings of the routed sender.
    to->copyFrom(from.get(), {true, false});
    EXPECT_EQ(to->routedSocket().lock(), source);
    // With the receivers on different senders, copying settings carries the gain of 9 from source
    // to target.
    to->routeTo(target);
    to->copyFrom(from.get(), {false, true});
    EXPECT_FLOAT_EQ(target->gain(), 9.0f);
}

} // namespace
