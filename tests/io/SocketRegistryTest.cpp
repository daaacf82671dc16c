/*
 * Exercises the registry, which lists sockets through weak references and finds senders by record
 * id, together with the loaders that attach those records. A sender is found by id only once a
 * loader or setSocketInfo() has given it a record, and the id that finds it changes when its
 * record does. The tests therefore own their sockets, attach records and then ask the registry.
 * They also cover reused addresses, two registries side by side and lookups from other threads
 * during adding.
 */
#include "io/sockets/SocketRegistry.h"

#include "io/cardslots/WrexaSenderSocket.h"
#include "io/ports/Card.h"
#include "io/ports/IODevice.h"
#include "io/ports/Port.h"
#include "io/ports/PortDataLoader.h"
#include "io/sockets/LocalAudioSocketController.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "io/sockets/SocketInfoLoader.h"

#include "tests/io/SocketTestSupport.h"

#include "tests/database/RepositoryTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace Orvenna::Core;
using OrvennaCore::ReceiverSocket;
using OrvennaCore::SenderSocket;

// The registry and the loaders over the session's real SocketInfo table.
class SocketRegistryTest : public DatabaseTest::RepositoryFixture
{
protected:
    // Registers the socket at once. The caller must keep the returned pointer, because the
    // registry's entries do not keep a socket alive.
    std::shared_ptr<SenderSocket> sender(int hardwareNumber)
    {
        auto socket = std::make_shared<SenderSocket>(
            &state, controller, QStringLiteral("/io/local/input/%1/signal").arg(hardwareNumber),
            hardwareNumber, 2, quint16(hardwareNumber + 1), nullptr, 0, 3);
        registry.addSenderSocket(socket);
        return socket;
    }

    IoTest::FlagConsoleState state;
    std::shared_ptr<LocalAudioSocketController> controller = std::make_shared<LocalAudioSocketController>();
    void SetUp() override
    {
        // The base class has to run first: the loader is built from the repositories it sets up,
        // which is also why loader is a pointer filled in here.
        RepositoryFixture::SetUp();
        loader = std::make_unique<SocketInfoLoader>(repositories.socketInfos);
    }

    SocketRegistry registry;
    std::unique_ptr<SocketInfoLoader> loader;
};

TEST_F(SocketRegistryTest, ASocketAddedTwiceIsListedOnceAndAnExpiredOneNotAtAll)
{
    auto socket = sender(1);
    // This is the second add, as sender() has already made the first.
    registry.addSenderSocket(socket);
    EXPECT_EQ(registry.senderSockets().size(), 1u);
    // The temporary shared_ptr dies at the end of this statement, so the weak pointer is already
    // expired when it is added.
    std::weak_ptr<OrvennaCore::ISenderSocket> expired =
        std::make_shared<SenderSocket>(&state, controller, QStringLiteral("/gone"), 2, 2, 3, nullptr, 0, 3);
    registry.addSenderSocket(expired);
    EXPECT_EQ(registry.senderSockets().size(), 1u);
}

// A socket made where a destroyed one lived (the allocator hands the address out again) is a new
// socket: listed once, however often it is added.
TEST_F(SocketRegistryTest, ASocketAtADestroyedOnesAddressIsListedOnce)
{
    std::vector<std::shared_ptr<SenderSocket>> kept;
    std::vector<std::shared_ptr<ReceiverSocket>> keptReceivers;
    // Whether an address comes back is up to the allocator, so several rounds give it more
    // chances.
    for (int round = 0; round < 5; ++round) {
        {
            // This pair is destroyed at the end of the block, freeing storage of just the size the
            // next pair needs while the registry has been told of the old one.
            auto gone = std::make_shared<SenderSocket>(&state, controller, QStringLiteral("/gone"), round, 2,
                                                       quint16(round + 1), nullptr, 0, 3);
            registry.addSenderSocket(gone);
            auto goneReceiver =
                std::make_shared<ReceiverSocket>(&state, controller, controller, QStringLiteral("/gone"),
                                                 round, 2, quint16(round + 1), nullptr, 0, 3);
            registry.addReceiverSocket(goneReceiver);
        }
        auto socket = std::make_shared<SenderSocket>(&state, controller, QStringLiteral("/new"), round, 2,
                                                     quint16(round + 1), nullptr, 0, 3);
        auto receiver =
            std::make_shared<ReceiverSocket>(&state, controller, controller, QStringLiteral("/new"), round, 2,
                                             quint16(round + 1), nullptr, 0, 3);
        for (int add = 0; add < 2; ++add) {
            registry.addSenderSocket(socket);
            registry.addReceiverSocket(receiver);
        }
        kept.push_back(socket);
        keptReceivers.push_back(receiver);
        // Compares locked pointers, so an expired entry yields null and cannot count as a live
        // socket.
        const auto listed = [](const auto &entries, const auto &wanted) {
            return std::count_if(entries.begin(), entries.end(),
                                 [&wanted](const auto &entry) { return entry.lock() == wanted; });
        };
        // Sockets from earlier rounds are checked again, so a new socket that pushed out an older
        // one's entry would show.
        for (const auto &each : kept)
            EXPECT_EQ(listed(registry.senderSockets(), each), 1) << round;
        for (const auto &each : keptReceivers)
            EXPECT_EQ(listed(registry.receiverSockets(), each), 1) << round;
    }
}

TEST_F(SocketRegistryTest, LookupByIdFollowsTheSendersRecords)
{
    auto unloaded = sender(0);
    // Id 0 means no record and must not match the sender that has none yet.
    EXPECT_TRUE(registry.senderSocketBySocketInfoId(0).expired());

    auto socket = sender(1);
    // The first two numbers are port type and port number; the rest describe device and card.
    // Changing the port number to 2 below is enough to get a different record.
    loader->loadSenderSocketInfo(socket.get(), 1, 1, 2, 1, 0, 4, 0);
    const quint64 first = socket->socketInfoId();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(registry.senderSocketBySocketInfoId(first).lock(), socket);

    // Another port's record: the old id misses, rebuilds the index and finds nothing.
    loader->loadSenderSocketInfo(socket.get(), 1, 2, 2, 1, 0, 4, 0);
    const quint64 second = socket->socketInfoId();
    ASSERT_NE(second, first);
    EXPECT_TRUE(registry.senderSocketBySocketInfoId(first).expired());
    // The sender was not added again after its record changed; the lookup has to notice the new id
    // by itself.
    EXPECT_EQ(registry.senderSocketBySocketInfoId(second).lock(), socket);
    EXPECT_TRUE(registry.senderSocketBySocketInfoId(999999).expired());
}

TEST_F(SocketRegistryTest, TwoRegistriesAnswerEachForItsOwnSenders)
{
    auto socket = sender(1);
    loader->loadSenderSocketInfo(socket.get(), 1, 1, 2, 1, 0, 4, 0);
    const quint64 id = socket->socketInfoId();
    auto other =
        std::make_shared<SenderSocket>(&state, controller, QStringLiteral("/other"), 1, 2, 2, nullptr, 0, 3);
    // Sharing one record makes the same id valid in both registries. This sender was built without
    // sender(), so the fixture's registry does not know it.
    other->setSocketInfo(socket->socketInfo());
    SocketRegistry second;
    second.addSenderSocket(other);
    // The lookups alternate so that an answer remembered outside its own registry would turn up in
    // the wrong one.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(registry.senderSocketBySocketInfoId(id).lock(), socket) << round;
        EXPECT_EQ(second.senderSocketBySocketInfoId(id).lock(), other) << round;
    }
}

// Route lookups run on the recall's threads while the port scanners add senders.
TEST_F(SocketRegistryTest, LookupsOnOtherThreadsSeeSendersAddedMeanwhile)
{
    std::vector<std::shared_ptr<SenderSocket>> sockets;
    std::vector<quint64> ids;
    for (int hardwareNumber = 1; hardwareNumber <= 20; ++hardwareNumber) {
        // Built directly rather than through sender(), so that the registry does not have them
        // yet. Both vectors are complete before a thread starts and are not changed afterwards,
        // which lets the readers use them without a lock.
        auto socket =
            std::make_shared<SenderSocket>(&state, controller, QStringLiteral("/in"), hardwareNumber, 2,
                                           quint16(hardwareNumber), nullptr, 0, 3);
        loader->loadSenderSocketInfo(socket.get(), 1, 1, 2, 1, 0, 4, 0);
        ids.push_back(socket->socketInfoId());
        sockets.push_back(std::move(socket));
    }
    registry.addSenderSocket(sockets.front());

    std::atomic<bool> allAdded{false};
    std::atomic<int> wrongAnswers{0};
    std::atomic<int> threadsFindingAll{0};
    const auto lookUp = [&](bool expectAll) {
        int found = 0;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto answer = registry.senderSocketBySocketInfoId(ids[i]).lock();
            // While senders are still being added a miss is fine, but an answer must be the sender
            // that owns the id.
            if (answer && answer != sockets[i])
                ++wrongAnswers;
            found += answer ? 1 : 0;
        }
        return !expectAll || found == int(ids.size());
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!allAdded.load())
                lookUp(false);
            // Having seen allAdded, the thread makes one more full pass. The flag is set after the
            // last add, so this pass must find all 20 ids.
            if (lookUp(true))
                ++threadsFindingAll;
        });
    }
    for (std::size_t i = 1; i < sockets.size(); ++i) {
        registry.addSenderSocket(sockets[i]);
        // Gives the readers a chance to look up between two adds.
        std::this_thread::yield();
    }
    allAdded = true;
    // Join before the counters are read and before the locals captured by reference go out of
    // scope.
    for (auto &reader : readers)
        reader.join();
    EXPECT_EQ(wrongAnswers.load(), 0);
    EXPECT_EQ(threadsFindingAll.load(), 3);
}

TEST_F(SocketRegistryTest, AReceiverWithoutARecordGetsANewOne)
{
    auto receiver = std::make_shared<ReceiverSocket>(&state, controller, controller, QStringLiteral("/out"),
                                                     3, 3, 4, nullptr, 0, 3);
    loader->loadReceiverSocketInfo(receiver.get(), 1, 1, 2, 1, 0, 4, 0);
    const auto record = receiver->socketInfo().lock();
    ASSERT_TRUE(record);
    // The record was created by the loader: info type 2 belongs to receivers, where the seeded
    // sender row in the next test has 1.
    EXPECT_EQ(record->socketInfoType(), 2);
    EXPECT_EQ(record->socketControlMode(), 0);
    EXPECT_EQ(record->socketHWNumber(), 3);
    EXPECT_EQ(receiver->socketInfoId(), record->id());
}

TEST_F(SocketRegistryTest, ACardSlotSocketFindsItsRecordWhenDeviceAndCardDiffer)
{
    seed("INSERT INTO SocketInfo (id, socketInfoType, portType, portNumber, portDeviceType, deviceType, "
         "deviceNumber,"
         " cardType, cardNumber, socketType, socketHWNumber, socketNumber, socketControlMode)"
         " VALUES (77, 1, 2, 1, 3, 13, 1, 11, 2, 12, 5, 6, 1)");
    auto socket = std::make_shared<OrvennaCore::WrexaSenderSocket>(
        &state, controller, QStringLiteral("/io/wrexa/1/5/signal"), 5, 12, 6, nullptr, 0, false, 3);
    // Device and card are passed as 0 although the row says 13/1 and 11/2. The row is still found,
    // here with port 2/1, hardware number 5 and socket type 12 in agreement, and it then supplies
    // the device type 13.
    loader->loadSenderSocketInfo(socket.get(), 2, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(socket->socketInfoId(), 77u);
    EXPECT_EQ(socket->socketControlMode(), 1);
    EXPECT_EQ(socket->deviceType(), 13);
}

TEST_F(SocketRegistryTest, LoadingAPortAttachesARecordToEverySocketOfItsCards)
{
    auto in = sender(0);
    auto out = std::make_shared<ReceiverSocket>(&state, controller, controller, QStringLiteral("/out"), 0, 3,
                                                1, nullptr, 0, 3);
    // Receivers come before senders in the constructor.
    auto card = std::make_shared<OrvennaCore::Card>(1, 0, 4, OrvennaCore::ReceiverSocketList{out},
                                                    OrvennaCore::SenderSocketList{in});
    auto device = std::make_shared<OrvennaCore::IODevice>(1, 2, 0, 1, OrvennaCore::IODevice::Cards{card});
    Port port(1, 1, QStringLiteral("Local I/O"), {device});
    PortDataLoader ports(std::make_shared<SocketInfoLoader>(repositories.socketInfos));
    // One call reaches the sockets through device and card, and the port type, device types and
    // card type checked below come from those objects.
    ports.loadPort(&port);
    const auto senderRecord = in->socketInfo().lock();
    const auto receiverRecord = out->socketInfo().lock();
    ASSERT_TRUE(senderRecord && receiverRecord);
    EXPECT_EQ(senderRecord->portType(), 1);
    EXPECT_EQ(senderRecord->portDeviceType(), 2);
    EXPECT_EQ(senderRecord->deviceType(), 1);
    EXPECT_EQ(senderRecord->cardType(), 4);
    EXPECT_EQ(receiverRecord->socketInfoType(), 2);
    drain();
    // One row for the sender and one for the receiver; the count has to follow drain().
    EXPECT_EQ(ints("SELECT count(*) FROM SocketInfo"), std::vector<std::int64_t>{2});
}

} // namespace
