/*
 * Checks that phantom power and routing come back from a session file: two snapshots with opposite
 * settings are recalled in one program run, then again in a second run that opens the saved file.
 * A Sockets value holds two senders and a receiver from one run's registry. Its pointers belong to
 * that run, so just the socket information ids cross over, and the second run looks up its own
 * sockets by them. As the snapshots differ in both settings, a recall that changes nothing fails.
 */
#include "tests/app/ProgramRun.h"

#include "io/sockets/SocketRegistry.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <QUrl>

#include <array>

#include <gtest/gtest.h>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;
using OrvennaCore::IReceiverSocket;
using OrvennaCore::ISenderSocket;

// Two of the console's senders that can switch phantom power and one of its receivers, each with its
// socket information row in the session file.
struct Sockets
{
    // The first such sockets of the console.
    static Sockets firstOf(const Orvenna::Core::ISocketRegistry &registry)
    {
        Sockets sockets;
        for (const auto &entry : registry.senderSockets()) {
            const auto sender = entry.lock();
            // The probe stands last in the condition, so an expired sender or one with id 0 is
            // passed over without being switched.
            if (!sender || sender->socketInfoId() == 0 || !switchesPhantomPower(*sender))
                continue;
            (sockets.s1 ? sockets.s2 : sockets.s1) = sender;
            if (sockets.s2)
                break;
        }
        for (const auto &entry : registry.receiverSockets()) {
            const auto receiver = entry.lock();
            if (receiver && receiver->socketInfoId() != 0) {
                sockets.receiver = receiver;
                break;
            }
        }
        return sockets;
    }

    // The sockets with these socket information ids: s1, s2 and the receiver.
    static Sockets withIds(const std::array<quint64, 3> &ids, const Orvenna::Core::ISocketRegistry &registry)
    {
        Sockets sockets;
        sockets.s1 = registry.senderSocketBySocketInfoId(ids[0]).lock();
        sockets.s2 = registry.senderSocketBySocketInfoId(ids[1]).lock();
        for (const auto &entry : registry.receiverSockets())
            if (const auto receiver = entry.lock(); receiver && receiver->socketInfoId() == ids[2])
                sockets.receiver = receiver;
        return sockets;
    }

    // Writes the opposite value, reads it back and restores the first one; a sender that ignores
    // the write reads unchanged and yields false.
    static bool switchesPhantomPower(ISenderSocket &sender)
    {
        const bool before = sender.phantomPower();
        sender.setPhantomPower(!before);
        const bool switched = sender.phantomPower() != before;
        sender.setPhantomPower(before);
        return switched;
    }

    // Has to hold before set or expect is called, as both dereference the pointers unchecked.
    bool complete() const { return s1 && s2 && receiver; }

    void set(bool phantomPower, const std::shared_ptr<ISenderSocket> &route) const
    {
        s1->setPhantomPower(phantomPower);
        receiver->routeTo(route);
    }

    void expect(bool phantomPower, const std::shared_ptr<ISenderSocket> &route, const char *when) const
    {
        // The wait gives late changes time to arrive; if it times out, the two checks below still
        // run and show which value is wrong.
        AppTest::settleUntil([&] {
            return s1->phantomPower() == phantomPower && receiver->routedSocketId() == route->socketInfoId();
        });
        EXPECT_EQ(s1->phantomPower(), phantomPower) << when;
        EXPECT_EQ(receiver->routedSocketId(), route->socketInfoId()) << when;
    }

    std::shared_ptr<ISenderSocket> s1;
    std::shared_ptr<ISenderSocket> s2;
    std::shared_ptr<IReceiverSocket> receiver;
};

TEST(SocketRoundTripTest, PhantomPowerAndRoutingSurviveASaveAndAFreshOpen)
{
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
    const QString file = folder.filePath(QStringLiteral("Sockets.pelmora"));
    std::array<quint64, 3> ids{};
    {
        ProgramRun run(notices);
        run.loadCleanSession();
        const Sockets saved = Sockets::firstOf(*run.resolver->socketRegistry());
        ASSERT_TRUE(saved.complete());
        ids = {saved.s1->socketInfoId(), saved.s2->socketInfoId(), saved.receiver->socketInfoId()};
        ASSERT_NE(ids[0], ids[1]);

        saved.set(true, saved.s1);
        run.manager->updateSnapshot(1);
        EXPECT_EQ(run.manager->createSnapshot(), 2);
        run.settle();
        // The live state now holds snapshot 2's values, so recalling 1 below has to turn phantom
        // power on and move the route from s2 back to s1.
        saved.set(false, saved.s2);
        run.manager->updateSnapshot(2);

        run.recall(1);
        saved.expect(true, saved.s1, "recalled 1");
        run.recall(2);
        saved.expect(false, saved.s2, "recalled 2");

        // Waiting for the result keeps the run alive until the save is done; the file is opened
        // after this block has ended.
        run.worker.saveSession(QUrl::fromLocalFile(file)).get();
    }

    // The fresh program finds its sockets' rows in the file it opens.
    ProgramRun fresh(notices);
    fresh.loadSession(file);
    const Sockets sockets = Sockets::withIds(ids, *fresh.resolver->socketRegistry());
    ASSERT_TRUE(sockets.complete());
    // Snapshot 2 was the last one recalled before the save, so its values are expected ahead of
    // any recall here.
    sockets.expect(false, sockets.s2, "opened");
    fresh.recall(1);
    sockets.expect(true, sockets.s1, "recalled 1 after the open");
    fresh.recall(2);
    sockets.expect(false, sockets.s2, "recalled 2 after the open");
}

} // namespace
