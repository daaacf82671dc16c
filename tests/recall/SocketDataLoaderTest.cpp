#include "InMemoryRepository.h"
#include "ScopeTestDoubles.h"
#include "SocketStandIns.h"

#include "assembly/ScopeManager.h"
#include "model/IReceiverSocketData.h"
#include "model/ISenderSocketData.h"
#include "recall/ReceiverSocketDataLoader.h"
#include "recall/SenderSocketDataLoader.h"

#include <gtest/gtest.h>

#include <memory>

using Orvenna::Core::ReceiverSocketDataLoader;
using Orvenna::Core::SenderSocketDataLoader;
using OrvennaCore::IReceiverSocket;
using OrvennaCore::ISenderSocket;
using RecallTesting::StandInReceiverSocket;
using RecallTesting::StandInSenderSocket;

namespace {

constexpr quint64 S = 5;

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
    SenderSocketDataLoader senderLoader{senders, scopeManager, nullptr};
    ReceiverSocketDataLoader receiverLoader{receivers, scopeManager, nullptr, registry};

    std::shared_ptr<StandInSenderSocket> sender(quint64 id, bool recallAllowed = true, int dataScope = 3)
    {
        auto made = std::make_shared<StandInSenderSocket>(id, dataScope);
        made->recallAllowed = recallAllowed;
        registry->addSenderSocket(made);
        return made;
    }
};

const SenderValues storedSender{true, 12.0f, -4.0f, true, 48, true, true};

TEST_F(SocketDataLoaderTest, SenderRecallSetsPhantomPowerFirstAndTheMicLineSwitchLast)
{
    const auto socket = sender(11);
    senderLoader.load(socket.get(), {1, false, false});
    const auto record = senders->store(socket.get(), S, storedSender);
    socket->changes.clear();

    senderLoader.load(socket.get(), {S, false, true});

    EXPECT_EQ(socket->changes, QStringList({"phantomPower", "trim", "gain", "sampleRateConvert", "frequency",
                                            "padEnabled", "socketSwitchedToMic"}));
    const SenderValues session = senders->record(socket.get(), 0)->values();
    EXPECT_TRUE(session.phantomPower);
    EXPECT_FLOAT_EQ(session.trim, 12.0f);
    EXPECT_EQ(session.frequency, 48);
    EXPECT_TRUE(session.socketSwitchedToMic);
}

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
        const auto socket = sender(20 + quint64(c.ownRow));
        objectScopes->record(0, OrvennaCore::ScopeManager::SenderSocketObjectKind, socket->socketInfoId())
            ->setScopeEnabled(c.ownRow);
        objectScopes->record(1, OrvennaCore::ScopeManager::SenderSocketObjectKind, 0)
            ->setScopeEnabled(c.typeWide);
        socket->setTrim(-6.0f);
        senderLoader.load(socket.get(), {1, false, false});
        const auto record = senders->store(socket.get(), S, storedSender);

        senderLoader.load(socket.get(), {S, false, true});

        EXPECT_FLOAT_EQ(socket->trim(), -6.0f);
        EXPECT_FALSE(socket->phantomPower());
        const SenderValues written = record->values();
        EXPECT_FLOAT_EQ(written.trim, -6.0f);
        EXPECT_FALSE(written.phantomPower);
        EXPECT_EQ(written.frequency, 20);
    }
}

TEST_F(SocketDataLoaderTest, SenderWithoutThePropertiesStoresTheirNeutralValues)
{
    // A plain socket offers none of the input settings.
    class PlainSender : public StandInSenderSocket
    {
    public:
        using StandInSenderSocket::StandInSenderSocket;
        float trim() const override { return FakeSenderSocket::trim(); }
        float gain() const override { return FakeSenderSocket::gain(); }
        int frequency() const override { return FakeSenderSocket::frequency(); }
        bool phantomPower() const override { return FakeSenderSocket::phantomPower(); }
    };
    PlainSender plain(30);
    plain.setTrim(5.0f);
    plain.setFrequency(96);
    senderLoader.load(&plain, {S, false, false});
    const SenderValues written = senders->record(&plain, S)->values();
    EXPECT_FLOAT_EQ(written.trim, -18.0f);
    EXPECT_FLOAT_EQ(written.gain, 0.0f);
    EXPECT_EQ(written.frequency, 20);
    EXPECT_FALSE(written.phantomPower);
}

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
        registry = std::make_shared<Orvenna::Core::SocketRegistry>();
        receivers = std::make_shared<ReceiverRepository>();
        ReceiverSocketDataLoader loader(receivers, scopeManager, nullptr, registry);
        const auto first = sender(1);
        const auto second = sender(2, c.storedAllowsRecall);
        StandInReceiverSocket receiver(40);
        if (c.laterLoad) {
            receivers->store(&receiver, 0, {c.liveRoute});
            loader.load(&receiver, {1, false, false});
            ASSERT_EQ(receiver.routedSocketId(), c.liveRoute);
            receivers->store(&receiver, S, {c.storedRoute});
        } else {
            receivers->store(&receiver, 0, {c.storedRoute});
        }

        loader.load(&receiver, {S, false, true});

        const auto routed = receiver.routedSocket().lock();
        EXPECT_EQ(routed ? routed->socketInfoId() : 0, c.expectedRoute);
        EXPECT_EQ(receiver.routedSocketId(), c.expectedId);
        EXPECT_EQ(receivers->record(&receiver, 0)->values().routedSocketId, c.expectedId);
        if (c.laterLoad) {
            EXPECT_EQ(receivers->record(&receiver, S)->values().routedSocketId, c.expectedId)
                << "the snapshot names the route that was made";
        }
    }
}

TEST_F(SocketDataLoaderTest, MissingSenderLeavesTheStoredIdForItsReturn)
{
    StandInReceiverSocket receiver(41);
    receivers->store(&receiver, 0, {7});
    const auto record = receivers->store(&receiver, S, {7});
    receiverLoader.load(&receiver, {1, false, true});
    receiverLoader.load(&receiver, {S, false, true});
    EXPECT_TRUE(receiver.routedSocket().expired());
    EXPECT_EQ(receivers->record(&receiver, 0)->values().routedSocketId, 7u);
    EXPECT_EQ(record->values().routedSocketId, 7u);

    const auto returned = sender(7);
    receiverLoader.load(&receiver, {S, false, true});
    EXPECT_EQ(receiver.routedSocket().lock(), returned);
}

TEST_F(SocketDataLoaderTest, ReceiverDataScopeDecidesBindingAndRecall)
{
    // Type 4 is never bound.
    StandInReceiverSocket unbound(50, 4);
    receiverLoader.load(&unbound, {S, false, true});
    EXPECT_TRUE(receivers->lookups().empty());
    EXPECT_EQ(receivers->creates(), 0);

    // Routed to a sender of data scope 2, a receiver reports 2: bound, but never recalled.
    const auto partial = sender(3, true, 2);
    const auto other = sender(4);
    StandInReceiverSocket receiver(51);
    receivers->store(&receiver, 0, {3});
    receiverLoader.load(&receiver, {1, false, false});
    ASSERT_EQ(receiver.routedSocket().lock(), partial);
    EXPECT_EQ(receiver.dataScope(), 2);
    const auto record = receivers->store(&receiver, S, {4});

    receiverLoader.load(&receiver, {S, false, true});
    EXPECT_EQ(receiver.routedSocket().lock(), partial);
    EXPECT_EQ(record->values().routedSocketId, 4u);

    receiver.routeTo(other);
    EXPECT_EQ(receivers->record(&receiver, 0)->values().routedSocketId, 4u);
    EXPECT_EQ(record->values().routedSocketId, 4u) << "untouched: the change stops at the session record";
}

} // namespace
