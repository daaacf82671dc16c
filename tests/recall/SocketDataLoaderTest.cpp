/*
 * Checks how the socket loaders carry settings between a live socket, its session record, kept
 * under id 0, and a snapshot's record. Most tests load once to bind the socket, store a record for
 * the snapshot, load again to recall it, and then compare all three places. An allowed recall
 * moves the stored values into the socket and on to the session record. An out-of-scope sender or
 * a refused route works the other way round, and the snapshot's record takes over what the socket
 * holds. Receivers find their sender by id through the socket registry, so a sender has to be
 * registered before the load that should route to it.
 */
#include "tests/recall/InMemoryRepository.h"
#include "tests/support/RealSockets.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/scopes/ScopeManager.h"
#include "io/sockets/SocketRegistry.h"
#include "model/records/IReceiverSocketData.h"
#include "model/records/ISenderSocketData.h"
#include "recall/loaders/ReceiverSocketDataLoader.h"
#include "recall/loaders/SenderSocketDataLoader.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using Orvenna::Core::ReceiverSocketDataLoader;
using Orvenna::Core::SenderSocketDataLoader;
using OrvennaCore::IReceiverSocket;
using OrvennaCore::ISenderSocket;
using OrvennaCore::ReceiverSocket;
using TestSupport::RealSockets;

namespace {

// The snapshot that the tests recall. It differs from 0, the session record, and from 1, the id of
// the first load that binds a socket, so the records never overlap.
constexpr quint64 S = 5;

// A local sender offering all seven input settings (no single port does), each with the real
// clamps and announcements, and the recall answer of a socket whose routes are out of scope.
class FullInputSenderSocket : public OrvennaCore::SenderSocket
{
public:
    using SenderSocket::SenderSocket;

    bool hasTrimProperty() const override { return true; }
    bool hasGainProperty() const override { return true; }
    bool hasPhantomPowerProperty() const override { return true; }
    bool hasPadProperty() const override { return true; }
    bool hasFrequencyProperty() const override { return true; }
    bool hasSampleRateConvertProperty() const override { return true; }
    bool hasMicLineInSwitchProperty() const override { return true; }
    // Ignores the snapshot id: the flag answers alike for every snapshot.
    bool isRecallAllowed(quint64) const override { return recallAllowed; }

    bool recallAllowed = true;
};

// The settings a socket announces as changed, in order.
class ChangeRecorder
{
public:
    // Hears only what is announced after it is made, so create it after the binding load to record
    // the recall alone.
    explicit ChangeRecorder(ISenderSocket *socket)
    {
        watch(socket, &ISenderSocket::phantomPowerChanged, "phantomPower");
        watch(socket, &ISenderSocket::trimChanged, "trim");
        watch(socket, &ISenderSocket::gainChanged, "gain");
        watch(socket, &ISenderSocket::sampleRateConvertChanged, "sampleRateConvert");
        watch(socket, &ISenderSocket::frequencyChanged, "frequency");
        watch(socket, &ISenderSocket::padEnabledChanged, "padEnabled");
        watch(socket, &ISenderSocket::socketSwitchedToMicChanged, "socketSwitchedToMic");
    }

    QStringList changes;

private:
    template <typename Signal> void watch(ISenderSocket *socket, Signal signal, const char *field)
    {
        // The context object ties each connection to this recorder: once it is gone, a socket that
        // lives longer no longer calls a lambda holding a dangling pointer.
        QObject::connect(socket, signal, &m_context,
                         [this, field] { changes << QString::fromLatin1(field); });
    }

    // Declared after the list of changes and so destroyed before it, which cuts the connections
    // while the list still exists.
    QObject m_context;
};

// The order of the fields is part of its use: storedSender below fills them by position.
struct SenderValues
{
    bool phantomPower = false;
    float trim = 0.0f;
    float gain = 0.0f;
    bool sampleRateConvert = false;
    int frequency = 0;
    bool padEnabled = false;
    bool socketSwitchedToMic = false;
};

// Each accessor hands the field's name and a pointer to the member to StoredValues, so a getter
// and its setter must name the same pair. The socket id is a fixed 0, because the tests reach a
// record through the repository by its socket.
class SenderRecord : public OrvennaCore::ISenderSocketData, public RecallTesting::StoredValues<SenderValues>
{
public:
    using Values = SenderValues;
    using StoredValues::StoredValues;

    quint64 socketId() const override { return 0; }
    bool phantomPower() const override { return read("phantomPower", &Values::phantomPower); }
    void setPhantomPower(bool on) override { write("phantomPower", &Values::phantomPower, on); }
    float trim() const override { return read("trim", &Values::trim); }
    void setTrim(float trim) override { write("trim", &Values::trim, trim); }
    float gain() const override { return read("gain", &Values::gain); }
    void setGain(float gain) override { write("gain", &Values::gain, gain); }
    bool sampleRateConvert() const override { return read("sampleRateConvert", &Values::sampleRateConvert); }
    void setSampleRateConvert(bool on) override
    {
        write("sampleRateConvert", &Values::sampleRateConvert, on);
    }
    int frequency() const override { return read("frequency", &Values::frequency); }
    void setFrequency(int frequency) override { write("frequency", &Values::frequency, frequency); }
    bool padEnabled() const override { return read("padEnabled", &Values::padEnabled); }
    void setPadEnabled(bool on) override { write("padEnabled", &Values::padEnabled, on); }
    bool socketSwitchedToMic() const override
    {
        return read("socketSwitchedToMic", &Values::socketSwitchedToMic);
    }
    void setSocketSwitchedToMic(bool on) override
    {
        write("socketSwitchedToMic", &Values::socketSwitchedToMic, on);
    }
};

struct ReceiverValues
{
    // 0 stands for no route.
    quint64 routedSocketId = 0;
};

class ReceiverRecord : public OrvennaCore::IReceiverSocketData,
                       public RecallTesting::StoredValues<ReceiverValues>
{
public:
    using Values = ReceiverValues;
    using StoredValues::StoredValues;

    quint64 socketId() const override { return 0; }
    quint64 routedSocketId() const override { return read("routedSocketId", &Values::routedSocketId); }
    void setRoutedSocketId(quint64 id) override { write("routedSocketId", &Values::routedSocketId, id); }
};

using SenderRepository =
    RecallTesting::InMemoryRepository<ISenderSocket, OrvennaCore::ISenderSocketData, SenderRecord>;
using ReceiverRepository =
    RecallTesting::InMemoryRepository<IReceiverSocket, OrvennaCore::IReceiverSocketData, ReceiverRecord>;

// The loaders are built from the repositories, the scope manager and the registry, so those must
// stay declared above them. A test that replaces one of these pointers does not change the loaders
// already made.
class SocketDataLoaderTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryScopeRepository> objectScopes = std::make_shared<InMemoryScopeRepository>();
    std::shared_ptr<OrvennaCore::ScopeManager> scopeManager = std::make_shared<OrvennaCore::ScopeManager>(
        std::make_shared<InMemoryChannelScopeRepository>(), objectScopes);
    std::shared_ptr<SenderRepository> senders = std::make_shared<SenderRepository>();
    std::shared_ptr<ReceiverRepository> receivers = std::make_shared<ReceiverRepository>();
    std::shared_ptr<Orvenna::Core::SocketRegistry> registry =
        std::make_shared<Orvenna::Core::SocketRegistry>();
    RealSockets sockets;
    SenderSocketDataLoader senderLoader{senders, scopeManager, nullptr};
    ReceiverSocketDataLoader receiverLoader{receivers, scopeManager, nullptr, registry};

    // Makes a sender whose socketInfoId() is the given id and enters it in the current registry. A
    // test that swaps the registry must do so before it calls this, or the sender lands in the old
    // one.
    std::shared_ptr<FullInputSenderSocket> sender(quint64 id, bool recallAllowed = true, int dataScope = 3)
    {
        auto made = sockets.sender<FullInputSenderSocket>(int(id), 0, 1, dataScope);
        made->recallAllowed = recallAllowed;
        registry->addSenderSocket(made);
        return made;
    }
};

// Inside the real clamps: trim -60 .. 0 dB, gain 10 .. 60 dB with a pad, frequency 20 .. 20000 Hz.
const SenderValues storedSender{true, -12.0f, 24.0f, true, 48, true, true};

// The whole list is compared, so each of the seven settings must be announced exactly once and in
// this order, not just the first and the last in their places.
TEST_F(SocketDataLoaderTest, SenderRecallSetsPhantomPowerFirstAndTheMicLineSwitchLast)
{
    const auto socket = sender(11);
    senderLoader.load(socket.get(), {1, false, false});
    const auto record = senders->store(socket.get(), S, storedSender);
    // Attached after the binding load, whose own changes would otherwise be in the list.
    ChangeRecorder recorder(socket.get());

    senderLoader.load(socket.get(), {S, false, true});

    EXPECT_EQ(recorder.changes, QStringList({"phantomPower", "trim", "gain", "sampleRateConvert", "frequency",
                                             "padEnabled", "socketSwitchedToMic"}));
    // The recall must also reach the session record, not only the live socket.
    const SenderValues session = senders->record(socket.get(), 0)->values();
    EXPECT_TRUE(session.phantomPower);
    EXPECT_FLOAT_EQ(session.trim, -12.0f);
    EXPECT_FLOAT_EQ(session.gain, 24.0f);
    EXPECT_TRUE(session.sampleRateConvert);
    EXPECT_TRUE(session.padEnabled);
    EXPECT_EQ(session.frequency, 48);
    EXPECT_TRUE(session.socketSwitchedToMic);
}

// Either row alone is enough to take the socket out of scope, so each case switches one on and the
// other off. The recall then leaves the socket as it is, and the snapshot's record is overwritten
// with the socket's values.
TEST_F(SocketDataLoaderTest, SenderOutOfScopeKeepsItsSettingsAndTheSnapshotTakesThem)
{
    struct Case
    {
        const char *name;
        bool ownRow;
        bool typeWide;
    };
    for (const Case c : {Case{"own Scope row", true, false}, Case{"type-wide row", false, true}}) {
        SCOPED_TRACE(c.name);
        // The two cases get ids 21 and 20. With a socket of its own, the second case is not
        // touched by the row the first one switched on.
        const auto socket = sender(20 + quint64(c.ownRow));
        // The socket's own row is found by its id, the type-wide row below by id 0.
        objectScopes->record(0, OrvennaCore::ScopeManager::SenderSocketObjectKind, socket->socketInfoId())
            ->setScopeEnabled(c.ownRow);
        objectScopes->record(1, OrvennaCore::ScopeManager::SenderSocketObjectKind, 0)
            ->setScopeEnabled(c.typeWide);
        // Differs from the stored -12, so the checks can tell which side won.
        socket->setTrim(-6.0f);
        senderLoader.load(socket.get(), {1, false, false});
        const auto record = senders->store(socket.get(), S, storedSender);

        senderLoader.load(socket.get(), {S, false, true});

        // Trim stays at -6 and phantom power off, although the record held -12 and on.
        EXPECT_FLOAT_EQ(socket->trim(), -6.0f);
        EXPECT_FALSE(socket->phantomPower());
        const SenderValues written = record->values();
        EXPECT_FLOAT_EQ(written.trim, -6.0f);
        EXPECT_FALSE(written.phantomPower);
        // The record held 48; 20 is what the socket itself has, so settings the test never set are
        // taken over too.
        EXPECT_EQ(written.frequency, 20);
    }
}

// The values set on the socket, 5 and 96, do not reach the record. It gets -18 dB and 20 instead,
// which shows that the loader goes by the properties the socket offers and not by what was set.
TEST_F(SocketDataLoaderTest, SenderWithoutThePropertiesStoresTheirNeutralValues)
{
    // A local digital input offers none of the input settings.
    constexpr int DigitalInput = 1;
    const auto plain = sockets.sender(30, 0, 1, 3, DigitalInput);
    plain->setTrim(5.0f);
    plain->setFrequency(96);
    senderLoader.load(plain.get(), {S, false, false});
    // No record was stored beforehand, so the one read here came about through the load.
    const SenderValues written = senders->record(plain.get(), S)->values();
    EXPECT_FLOAT_EQ(written.trim, -18.0f);
    EXPECT_FLOAT_EQ(written.gain, 0.0f);
    EXPECT_EQ(written.frequency, 20);
    EXPECT_FALSE(written.phantomPower);
}

// On a first load the route comes from the session record and the sender's refusal is not heeded.
// On a later load it comes from the snapshot's record and the sender may refuse, in which case the
// route in place stays.
TEST_F(SocketDataLoaderTest, ReceiverRoutesByTheStoredSender)
{
    struct Case
    {
        const char *name;
        bool laterLoad;
        quint64 liveRoute;   // 0: unrouted
        quint64 storedRoute; // the loaded snapshot's record
        bool storedAllowsRecall;
        quint64 expectedRoute;
        quint64 expectedId;
    };
    // Take the refusing sender: the receiver is routed to 1 and the snapshot names 2, but 2
    // refuses, so the route and both records end at 1. With the unknown id 99 there is no sender
    // to ask; the route is dropped and both records end at 0.
    const Case cases[] = {
        {"first load follows a refusing sender", false, 0, 2, false, 2, 2},
        {"later load follows an allowing sender", true, 1, 2, true, 2, 2},
        {"later load keeps the route of a refusing sender", true, 1, 2, false, 1, 1},
        {"refusing sender, unrouted receiver", true, 0, 2, false, 0, 0},
        {"stored id 0 unroutes", true, 1, 0, true, 0, 0},
        {"unknown sender unroutes", true, 1, 99, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty registry and empty receiver records, so no sender or
        // route is left from the case before. The fixture's receiverLoader still holds the old
        // ones, hence the loader made here.
        registry = std::make_shared<Orvenna::Core::SocketRegistry>();
        receivers = std::make_shared<ReceiverRepository>();
        ReceiverSocketDataLoader loader(receivers, scopeManager, nullptr, registry);
        const auto first = sender(1);
        const auto second = sender(2, c.storedAllowsRecall);
        const auto made = sockets.receiver(40);
        ReceiverSocket &receiver = *made;
        if (c.laterLoad) {
            // The live route is set up as in real use: it is stored in the session record and made
            // by a first load, which the assertion below confirms before the recall is tried.
            receivers->store(&receiver, 0, {c.liveRoute});
            loader.load(&receiver, {1, false, false});
            ASSERT_EQ(receiver.routedSocketId(), c.liveRoute);
            // Stored only after the first load, so that the recall is the first to read it.
            receivers->store(&receiver, S, {c.storedRoute});
        } else {
            receivers->store(&receiver, 0, {c.storedRoute});
        }

        loader.load(&receiver, {S, false, true});

        const auto routed = receiver.routedSocket().lock();
        // The sender actually routed and the id the receiver reports are checked apart, since an
        // id can be kept while no sender stands behind it. No sender counts as 0.
        EXPECT_EQ(routed ? routed->socketInfoId() : 0, c.expectedRoute);
        EXPECT_EQ(receiver.routedSocketId(), c.expectedId);
        EXPECT_EQ(receivers->record(&receiver, 0)->values().routedSocketId, c.expectedId);
        // A first load is given its route by the session record alone, so only later loads have a
        // stored snapshot record to compare.
        if (c.laterLoad) {
            EXPECT_EQ(receivers->record(&receiver, S)->values().routedSocketId, c.expectedId)
                << "the snapshot names the route that was made";
        }
    }
}

// Unlike the unknown sender above, nothing was routed before and session and snapshot both name 7.
// Neither load may then replace the 7 with 0, or the route could not be made once the sender is
// back.
TEST_F(SocketDataLoaderTest, MissingSenderLeavesTheStoredIdForItsReturn)
{
    const auto made = sockets.receiver(41);
    ReceiverSocket &receiver = *made;
    receivers->store(&receiver, 0, {7});
    const auto record = receivers->store(&receiver, S, {7});
    receiverLoader.load(&receiver, {1, false, true});
    receiverLoader.load(&receiver, {S, false, true});
    // No sender is routed, yet both records below still hold its id.
    EXPECT_TRUE(receiver.routedSocket().expired());
    EXPECT_EQ(receivers->record(&receiver, 0)->values().routedSocketId, 7u);
    EXPECT_EQ(record->values().routedSocketId, 7u);

    const auto returned = sender(7);
    // The same load as before now finds 7 in the registry and makes the route.
    receiverLoader.load(&receiver, {S, false, true});
    EXPECT_EQ(receiver.routedSocket().lock(), returned);
}

TEST_F(SocketDataLoaderTest, ReceiverDataScopeDecidesBindingAndRecall)
{
    // A headphone output is never bound.
    const auto unbound = sockets.receiver(50, 0, 1, 3, RealSockets::HeadphoneOutput);
    receiverLoader.load(unbound.get(), {S, false, true});
    // Not even a lookup is made: the loader leaves the socket alone before it turns to the
    // repository.
    EXPECT_TRUE(receivers->lookups().empty());
    EXPECT_EQ(receivers->creates(), 0);

    // Routed to a sender of data scope 2, a receiver reports 2: bound, but never recalled.
    const auto partial = sender(3, true, 2);
    const auto other = sender(4);
    const auto made = sockets.receiver(51);
    ReceiverSocket &receiver = *made;
    // The session record names sender 3, so the first load routes to it, and with that route the
    // receiver's data scope becomes 2.
    receivers->store(&receiver, 0, {3});
    receiverLoader.load(&receiver, {1, false, false});
    ASSERT_EQ(receiver.routedSocket().lock(), partial);
    EXPECT_EQ(receiver.dataScope(), 2);
    // Sender 4 is registered and allows recall, so only the data scope can keep the recall from
    // routing to it.
    const auto record = receivers->store(&receiver, S, {4});

    receiverLoader.load(&receiver, {S, false, true});
    EXPECT_EQ(receiver.routedSocket().lock(), partial);
    // Left at 4 and not rewritten to 3, unlike the record of a refused route, because here no
    // recall takes place at all.
    EXPECT_EQ(record->values().routedSocketId, 4u);

    // The socket is still bound, so a route made by hand is written to the session record, which
    // goes from 3 to 4.
    receiver.routeTo(other);
    EXPECT_EQ(receivers->record(&receiver, 0)->values().routedSocketId, 4u);
    EXPECT_EQ(record->values().routedSocketId, 4u) << "untouched: the change stops at the session record";
}

} // namespace
