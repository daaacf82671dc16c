#include "ProgramRun.h"

#include "tests/recall/SocketStandIns.h"

#include "database/SessionRepositories.h"
#include "database/SqlSocketInfoRepository.h"
#include "model/ISocketInfo.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;
using RecallTesting::StandInReceiverSocket;
using RecallTesting::StandInSenderSocket;

Orvenna::Core::SocketInfoKey socketKey(int socketInfoType, quint16 hardwareNumber)
{
    Orvenna::Core::SocketInfoKey key;
    key.socketInfoType = socketInfoType;
    key.portType = 1;
    key.portNumber = 1;
    key.socketHWNumber = hardwareNumber;
    key.socketNumber = hardwareNumber;
    return key;
}

const Orvenna::Core::SocketInfoKey senderS1 = socketKey(1, 1);
const Orvenna::Core::SocketInfoKey senderS2 = socketKey(1, 2);
const Orvenna::Core::SocketInfoKey receiverKey = socketKey(2, 1);

// Two senders and a receiver whose socket information rows live in the session file.
struct Sockets
{
    std::shared_ptr<Orvenna::Core::SocketRegistry> registry =
        std::make_shared<Orvenna::Core::SocketRegistry>();
    std::shared_ptr<StandInSenderSocket> s1;
    std::shared_ptr<StandInSenderSocket> s2;
    std::shared_ptr<StandInReceiverSocket> receiver;

    void add(quint64 s1Id, quint64 s2Id, quint64 receiverId)
    {
        s1 = std::make_shared<StandInSenderSocket>(s1Id);
        s2 = std::make_shared<StandInSenderSocket>(s2Id);
        receiver = std::make_shared<StandInReceiverSocket>(receiverId);
        registry->addSenderSocket(s1);
        registry->addSenderSocket(s2);
        registry->addReceiverSocket(receiver);
    }

    void set(bool phantomPower, const std::shared_ptr<StandInSenderSocket> &route)
    {
        s1->setPhantomPower(phantomPower);
        receiver->routeTo(route);
    }

    void expect(bool phantomPower, const std::shared_ptr<StandInSenderSocket> &route, const char *when) const
    {
        AppTest::settleUntil(
            [&] { return s1->phantomPower() == phantomPower && receiver->routedSocket().lock() == route; });
        EXPECT_EQ(s1->phantomPower(), phantomPower) << when;
        EXPECT_EQ(receiver->routedSocket().lock(), route) << when;
        EXPECT_EQ(receiver->routedSocketId(), route->socketInfoId()) << when;
    }
};

quint64 idOf(const std::weak_ptr<Orvenna::Core::ISocketInfo> &info)
{
    const auto row = info.lock();
    return row ? row->id() : 0;
}

TEST(SocketRoundTripTest, PhantomPowerAndRoutingSurviveASaveAndAFreshOpen)
{
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
    const QString file = folder.filePath(QStringLiteral("Sockets.pelmora"));
    quint64 ids[3] = {};
    {
        Sockets sockets;
        ProgramRun run(notices, sockets.registry);
        run.openSession([&] { run.worker.openSession(true).get(); });
        auto &infos = *run.resolver->sessionRepositories().socketInfos;
        ids[0] = idOf(infos.create(senderS1));
        ids[1] = idOf(infos.create(senderS2));
        ids[2] = idOf(infos.create(receiverKey));
        ASSERT_NE(ids[0], 0u);
        ASSERT_NE(ids[1], ids[0]);
        sockets.add(ids[0], ids[1], ids[2]);
        run.recall(1);

        sockets.set(true, sockets.s1);
        run.manager->updateSnapshot(1);
        EXPECT_EQ(run.manager->createSnapshot(), 2);
        run.settle();
        sockets.set(false, sockets.s2);
        run.manager->updateSnapshot(2);

        run.recall(1);
        sockets.expect(true, sockets.s1, "recalled 1");
        run.recall(2);
        sockets.expect(false, sockets.s2, "recalled 2");

        run.worker.saveSession(QUrl::fromLocalFile(file)).get();
    }

    // The fresh program finds its sockets' rows in the file it opens.
    Sockets sockets;
    sockets.add(ids[0], ids[1], ids[2]);
    ProgramRun fresh(notices, sockets.registry);
    fresh.openSession([&] { fresh.worker.loadSessionFile(file.toStdString()).get(); });
    auto &infos = *fresh.resolver->sessionRepositories().socketInfos;
    EXPECT_EQ(idOf(infos.find(senderS1)), ids[0]);
    EXPECT_EQ(idOf(infos.find(senderS2)), ids[1]);
    EXPECT_EQ(idOf(infos.find(receiverKey)), ids[2]);
    sockets.expect(false, sockets.s2, "opened");
    fresh.recall(1);
    sockets.expect(true, sockets.s1, "recalled 1 after the open");
    fresh.recall(2);
    sockets.expect(false, sockets.s2, "recalled 2 after the open");
}

} // namespace
