/*
 * Checks what a snapshot recall loads, and in which order, by comparing the fixture's journal with
 * lists built from the session's own channels. The loaders write their calls into the journal.
 * Tests ask for a recall through the manager and call settle() before reading it, while the timing
 * and multi-edit tests call the data loader directly. watchBrackets() has to run before the
 * request wherever the expected list contains "end" entries, because its connections write them.
 */
#include "tests/recall/RecallTestRecords.h"
#include "tests/recall/SnapshotRecallFixture.h"

#include "model/channels/IControlGroupMember.h"
#include "recall/snapshots/SnapshotContext.h"
#include "tests/support/RealSockets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using RecallRun::Journal;
using RecallRun::SnapshotRecallFixture;

// The expected list is built in three parts because a cancelled recall still loads the sockets but
// leaves out the part between inputs and sockets.
class SnapshotDataLoaderTest : public testing::Test, public SnapshotRecallFixture
{
protected:
    // The loads a whole recall should ask for, in order, with each channel's bracket end after it.
    std::vector<std::pair<QString, const void *>> expectedRecall(int inputsLoaded) const
    {
        // Entities are compared by address, so loading the wrong channel of the right kind fails
        // just as a wrong order does.
        std::vector<std::pair<QString, const void *>> expected;
        expected.emplace_back("automixer", session->automixer().get());
        for (auto *effect : session->effects())
            expected.emplace_back("effect", effect);
        for (auto *group : session->controlGroupChannels())
            expected.emplace_back("control group", group);
        // A count of 3 gives the channels at index 0, 1 and 2, each followed by its end. The
        // caller must not pass more than the session has, since the index is not checked here.
        for (int i = 0; i < inputsLoaded; ++i) {
            expected.emplace_back("input channel", session->inputChannels()[i]);
            expected.emplace_back("end", session->inputChannels()[i]);
        }
        return expected;
    }
    void appendRest(std::vector<std::pair<QString, const void *>> &expected) const
    {
        // Master, buses and matrices share the name "bus channel", so position and address tell
        // them apart.
        expected.emplace_back("bus channel", session->masterChannel());
        expected.emplace_back("end", session->masterChannel());
        for (auto *bus : session->busChannels()) {
            expected.emplace_back("bus channel", bus);
            expected.emplace_back("end", bus);
        }
        for (auto *matrix : session->matrixChannels()) {
            expected.emplace_back("bus channel", matrix);
            expected.emplace_back("end", matrix);
        }
        auto *equalisers = session->graphicEqualiserModel();
        for (int i = 0; i < equalisers->equaliserCount(); ++i)
            expected.emplace_back("graphic equaliser", equalisers->equaliserAt(i));
        for (auto *matrixInput : session->matrixInputs())
            expected.emplace_back("matrix input", matrixInput);
    }
    void appendSockets(std::vector<std::pair<QString, const void *>> &expected) const
    {
        // Sockets without information and the sender released in registerSockets() must leave no
        // entry, so one sender and one receiver remain, sender first.
        expected.emplace_back("sender socket", liveSender.get());
        expected.emplace_back("receiver socket", liveReceiver.get());
    }

    // Logs the end of each channel's load bracket into the journal. Each channel is a member
    // of a muted control group, whose mute the bracket hides, so its end announces the total mute.
    void watchBrackets()
    {
        std::vector<OrvennaCore::IChannel *> channels(session->inputChannels().begin(),
                                                      session->inputChannels().end());
        channels.push_back(session->masterChannel());
        for (auto *channel : session->busChannels())
            channels.push_back(channel);
        for (auto *channel : session->matrixChannels())
            channels.push_back(channel);
        OrvennaCore::IControlGroupChannel *group = session->controlGroupChannels().at(0);
        // The reference cast throws std::bad_cast for a channel that cannot join a group, instead
        // of quietly leaving its end out of the journal.
        for (auto *channel : channels)
            dynamic_cast<Orvenna::Core::IControlGroupMember &>(*channel).joinControlGroup(group);
        // Muting comes before the connections below, so the mute changes it causes itself are not
        // logged as ends.
        group->setMuted(true);
        for (auto *channel : channels) {
            // A direct connection runs the lambda at once in the emitting thread, which puts the
            // end at its true place among the loads. A queued one could arrive after later loads.
            QObject::connect(
                channel, &OrvennaCore::IChannel::totalMuteEnabledChanged, channel,
                [this, channel] {
                    journal->add({"end", channel});
                },
                Qt::DirectConnection);
        }
    }

    void registerSockets()
    {
        sockets->addSenderSocket(liveSender);
        sockets->addSenderSocket(senderWithoutInfo);
        auto gone = realSockets.sender(9);
        sockets->addSenderSocket(gone);
        // The test gives up its own reference once sender 9 is registered, and the expected lists
        // have no entry for it.
        gone.reset();
        sockets->addReceiverSocket(liveReceiver);
        sockets->addReceiverSocket(receiverWithoutInfo);
    }

    // Declared before the sockets because members are initialised in order of declaration and the
    // sockets are made from it.
    TestSupport::RealSockets realSockets;
    std::shared_ptr<OrvennaCore::SenderSocket> liveSender = realSockets.sender(3);
    std::shared_ptr<OrvennaCore::SenderSocket> senderWithoutInfo = realSockets.sender(0);
    std::shared_ptr<OrvennaCore::ReceiverSocket> liveReceiver = realSockets.receiver(4);
    std::shared_ptr<OrvennaCore::ReceiverSocket> receiverWithoutInfo = realSockets.receiver(0);
};

TEST_F(SnapshotDataLoaderTest, RecallsEveryGroupInOrderAndSkipsSocketsWithoutInformation)
{
    registerSockets();
    watchBrackets();
    addSnapshots({"One"});
    std::vector<bool> loadingSeen;
    // Reading the flag inside the loader call shows that it holds during the recall, which the
    // checks after settle() cannot show.
    inputChannels->onLoad = [this, &loadingSeen](auto *, const auto &) {
        loadingSeen.push_back(manager->loading());
    };
    QSignalSpy loadingChanged(manager.get(), &OrvennaCore::SnapshotManager::loadingChanged);

    manager->loadSnapshot(1);
    settle();

    auto expected = expectedRecall(session->inputChannels().size());
    appendRest(expected);
    appendSockets(expected);
    EXPECT_EQ(loads(), expected);
    for (const auto &entry : journal->entries()) {
        // Ends are logged without a context, so they are left out. Snapshot number 1 has id 100
        // here: loaders are given ids, not numbers.
        if (entry.entity && entry.what != "end") {
            EXPECT_EQ(entry.context.snapshotId, 100u);
        }
    }
    EXPECT_EQ(std::count(loadingSeen.begin(), loadingSeen.end(), true), 60);
    EXPECT_FALSE(manager->loading());
    // Two changes mean the flag went up once and came down once.
    EXPECT_EQ(loadingChanged.count(), 2);
    EXPECT_EQ(solo.updates, 1);
}

// The reads of every storing loader are queued together, before the first entity waits on one.
TEST_F(SnapshotDataLoaderTest, QueuesTheReadsOfEveryStoringLoaderBeforeTheFirstEntity)
{
    addSnapshots({"One"});
    // Entries from the set-up would count in entriesBefore and break the comparison with 0.
    journal->clear();

    manager->loadSnapshot(1);
    settle();

    QStringList prefetched;
    for (const Journal::Prefetch &prefetch : journal->prefetches()) {
        prefetched << prefetch.what;
        EXPECT_EQ(prefetch.entriesBefore, 0u) << prefetch.what.toStdString();
    }
    // The total rules out further entries, and the filtered count shows that the 22 carry id 100.
    EXPECT_EQ(prefetched.size(), 22);
    EXPECT_EQ(prefetched.filter(QStringLiteral(" prefetch 100")).size(), 22);
    EXPECT_TRUE(prefetched.contains(QStringLiteral("sender socket prefetch 100")));
    EXPECT_TRUE(prefetched.filter(QStringLiteral("matrix input")).isEmpty());
    // Without a load in the journal, the zero counts above would prove nothing about the order.
    EXPECT_FALSE(loads().empty());
}

// A creation tells every storing loader that the snapshot is new before the first entity, so
// no loader reads it; the entities are then filled as by a load of the new id.
TEST_F(SnapshotDataLoaderTest, ACreationMarksTheSnapshotNewInEveryStoringLoaderBeforeTheFirstEntity)
{
    journal->clear();
    const int number = manager->createSnapshot(-1);
    ASSERT_GT(number, 0);
    settle();
    const quint64 id = list->find(number)->id();

    QStringList created;
    for (const Journal::Prefetch &prefetch : journal->prefetches()) {
        // The same list also holds queued reads, written as " prefetch " and the id, so those are
        // passed over.
        if (!prefetch.what.contains(QStringLiteral(" created ")))
            continue;
        created << prefetch.what;
        EXPECT_EQ(prefetch.entriesBefore, 0u) << prefetch.what.toStdString();
    }
    EXPECT_EQ(created.size(), 22);
    EXPECT_EQ(created.filter(QStringLiteral(" created %1").arg(id)).size(), 22);
    EXPECT_TRUE(created.filter(QStringLiteral("matrix input")).isEmpty());
    bool filled = false;
    for (const auto &entry : journal->entries()) {
        if (entry.entity && entry.context.snapshotId == id && !entry.context.applyDefaults)
            filled = true;
    }
    EXPECT_TRUE(filled) << "the entities are filled under the new id without defaults";
}

TEST_F(SnapshotDataLoaderTest, ANewRequestCancelsTheRecallInsideTheInputs)
{
    registerSockets();
    watchBrackets();
    addSnapshots({"One", "Two"});
    OrvennaCore::ISnapshotContext *first = list->find(1);
    // Written by the running recall while the test thread polls it, hence atomic.
    std::atomic<bool> inside{false};
    // The first recall stops at input 3 until the second request has cancelled it.
    inputChannels->onLoad = [&](OrvennaCore::IInputChannel *channel, const auto &context) {
        if (context.snapshotId != first->id() || channel != session->inputChannels()[2])
            return;
        inside = true;
        // If the cancel never comes, the wait ends after 5 seconds and the comparison below fails
        // instead of the test hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (first->isLoading() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    QSignalSpy loadingChanged(manager.get(), &OrvennaCore::SnapshotManager::loadingChanged);

    manager->loadSnapshot(1);
    // The second request has to find the first recall held at input 3. Sent earlier, it could
    // cancel before that input and the expected list would be too long.
    ASSERT_TRUE(RecallRun::waitUntil([&] { return inside.load(); }));
    const int soloUpdatesBefore = solo.updates;
    manager->loadSnapshot(2);
    settle();

    // The first recall is everything before the second one's first load.
    const quint64 secondId = list->find(2)->id();
    std::vector<std::pair<QString, const void *>> firstRecall;
    // Ends carry no snapshot id, but those of the second recall follow its first load, so stopping
    // there cuts them off too.
    for (const auto &entry : journal->entries()) {
        if (entry.context.snapshotId == secondId)
            break;
        firstRecall.emplace_back(entry.what, entry.entity);
    }
    // The input being loaded is still finished with its end. Later inputs, buses, matrices,
    // equalisers and matrix inputs are dropped, yet the sockets are loaded.
    auto expected = expectedRecall(3);
    appendSockets(expected);
    EXPECT_EQ(firstRecall, expected);
    EXPECT_EQ(solo.updates, soloUpdatesBefore + 1) << "only the second recall updates the solo sources";
    EXPECT_EQ(loadingChanged.count(), 4);
    EXPECT_FALSE(manager->loading());
}

TEST_F(SnapshotDataLoaderTest, LogsTheBreakdownOnlyAboveTwoSeconds)
{
    // One portion for each label below, in the same order, adding up to 2500.
    const std::vector<qint64> portions{100, 200, 300, 400, 500, 100, 200, 300, 200, 100, 100};
    const QStringList labels{
        "Automixer took              ", "Effects took                ", "Control Groups channels took",
        "Input channels took         ", "Master channel took         ", "Bus channels took           ",
        "Matrix channels took        ", "Graphic equalisers took     ", "Matrix inputs took          ",
        "Sender sockets took         ", "Receiver sockets took       "};
    for (const int total : {2500, 2000, 1500}) {
        SCOPED_TRACE(total);
        std::vector<qint64> scaled;
        {
            // The first reading is the start and each later one closes a section: 7000, 7100, 7300
            // and so on up to 9500 for a total of 2500, so twelve readings for eleven sections.
            std::lock_guard<std::mutex> lock(clockMutex);
            clockReadings = {7000};
            for (qint64 portion : portions) {
                // At 2000 the first portion is 100 * 2000 / 2500 = 80, at 1500 it is 60. These
                // divisions leave no remainder, so the parts still add up to the total.
                scaled.push_back(portion * total / 2500);
                clockReadings.push_back(clockReadings.back() + scaled.back());
            }
        }
        auto record = std::make_shared<RecallTest::SnapshotRecord>(5, 1, "Slow");
        OrvennaCore::SnapshotContext context(record);
        context.beginLoad(false);
        RecallTest::LogCapture log;
        dataLoader->load(*session, context, {5, false, true});

        QStringList breakdowns;
        for (const auto &line : log.lines())
            if (line.type == QtDebugMsg && line.text.startsWith("Snapshot load time breakdown: \n"))
                breakdowns << line.text;
        // The limit is strict: exactly 2000 ms logs nothing.
        if (total <= 2000) {
            EXPECT_TRUE(breakdowns.isEmpty());
            continue;
        }
        ASSERT_EQ(breakdowns.size(), 1);
        QString expected = "Snapshot load time breakdown: \n";
        for (int i = 0; i < labels.size(); ++i)
            expected += QStringLiteral(" %1 %2 ms\n").arg(labels[i]).arg(scaled[std::size_t(i)]);
        expected += QStringLiteral(" Total time:                  %1 ms\n").arg(total);
        EXPECT_EQ(breakdowns.front(), expected);
    }
}

TEST_F(SnapshotDataLoaderTest, MultiEditReachesEveryLoaderButTheMatrixInputs)
{
    // Multi-edit calls follow their own order, not that of a recall: effects come near the end and
    // receiver sockets before sender sockets.
    const QStringList order{"automixer",
                            "input channel",
                            "bus channel",
                            "control group",
                            "input",
                            "valvix",
                            "insert",
                            "output",
                            "equaliser",
                            "equaliser band",
                            "passband",
                            "panner",
                            "bus send",
                            "multiband dynamics",
                            "keyed dynamics",
                            "dynamics processor",
                            "graphic equaliser",
                            "graphic equaliser band",
                            "matrix bus send",
                            "effect",
                            "receiver socket",
                            "sender socket"};
    // Each loader writes the verb and its arguments, with true as 1, so endMultiEdit(7, true)
    // becomes "end 7 1".
    const std::vector<std::pair<std::function<void()>, QString>> steps{
        {[this] { dataLoader->beginMultiEdit(); }, "begin"},
        {[this] { dataLoader->addToMultiEdit(12); }, "add 12"},
        {[this] { dataLoader->removeFromMultiEdit(12); }, "remove 12"},
        {[this] { dataLoader->endMultiEdit(7, true); }, "end 7 1"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.second.toStdString());
        journal->clear();
        step.first();
        QStringList expected;
        for (const QString &loader : order)
            expected << loader + ' ' + step.second;
        // Comparing whole lists also catches a loader that is told twice.
        EXPECT_EQ(journal->steps(), expected);
    }
}

} // namespace
