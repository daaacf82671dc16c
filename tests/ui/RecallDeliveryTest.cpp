// A recall on its worker thread, heard by the channel wrappers of the running program on the GUI
// thread: every change arrives before the recall is reported done, in the order it was made, and an
// edit made on the GUI thread while the recall runs reaches its wrapper at once.

#include "tests/app/ProgramRun.h"

#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/session/Session.h"

#include "model/channels/IChannel.h"

#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

// Leaves the program with two snapshots and the first one recalled. Snapshot 1 holds the names "A
// 0", "A 1" and so on, snapshot 2 holds "B 0", "B 1", so loading snapshot 2 has a new name for
// each channel.
struct RecalledProgram
{
    RecalledProgram()
    {
        run.loadCleanSession();
        auto *session =
            qobject_cast<UserInterface::Session *>(run.resolver->uiConsole(&run.application)->session());
        // If the cast fails the list stays empty, and the size check at the start of the test
        // reports it.
        for (int index = 0; session && index < session->channels()->count(); ++index)
            channels.push_back(session->channels()->at(index));
        name(QStringLiteral("A"));
        run.manager->updateSnapshot(1);
        run.manager->createSnapshot();
        run.settle();
        name(QStringLiteral("B"));
        run.manager->updateSnapshot(2);
        run.recall(1);
    }

    void name(const QString &variant)
    {
        for (std::size_t index = 0; index < channels.size(); ++index)
            channels[index]->setName(QStringLiteral("%1 %2").arg(variant).arg(index));
    }

    // The folder and the notices are declared before the run, so they exist when the program
    // starts and outlive it.
    DatabaseTest::TemporarySessionDirectory folder;
    AppTest::Notices notices;
    AppTest::ProgramRun run{notices};
    std::vector<UserInterface::Channel *> channels;
};

TEST(RecallDeliveryTest, ARecallsChangesArriveCompleteAndInOrderAndAnEditDuringItArrivesAtOnce)
{
    RecalledProgram program;
    ASSERT_GT(program.channels.size(), 90u);
    QThread *const gui = QThread::currentThread();

    // Guards the lists and flags below, which the recall's thread and the GUI thread share.
    std::mutex mutex;
    std::vector<int> made;
    std::vector<int> arrived;
    bool arrivedOffTheGuiThread = false;
    // Declared after the data its lambdas use, so it is destroyed first and cuts the connections
    // before that data goes.
    QObject context;
    for (std::size_t index = 0; index < program.channels.size(); ++index) {
        UserInterface::Channel *channel = program.channels[index];
        // A direct connection runs in the thread that makes the change, so the list keeps the true
        // order. Changes made on the GUI thread are left out.
        QObject::connect(
            channel->coreChannel(), &OrvennaCore::IChannel::nameChanged, &context,
            [&, index] {
                std::lock_guard<std::mutex> lock(mutex);
                if (QThread::currentThread() != gui)
                    made.push_back(int(index));
            },
            Qt::DirectConnection);
        QObject::connect(channel, &UserInterface::Channel::nameChanged, &context, [&, index] {
            std::lock_guard<std::mutex> lock(mutex);
            arrivedOffTheGuiThread = arrivedOffTheGuiThread || QThread::currentThread() != gui;
            arrived.push_back(int(index));
        });
    }

    bool loaded = false;
    std::size_t arrivedWhenLoaded = 0;
    QEventLoop loop;
    // With the loop as context this runs on the GUI thread, and the count shows how many changes
    // had arrived by then.
    QObject::connect(program.run.manager, &OrvennaCore::ISnapshotManager::snapshotLoaded, &loop, [&] {
        std::lock_guard<std::mutex> lock(mutex);
        loaded = true;
        arrivedWhenLoaded = arrived.size();
        loop.quit();
    });
    UserInterface::Channel *edited = program.channels[1];
    program.run.manager->loadSnapshot(2);
    // The user renames a channel while the recall runs.
    std::size_t arrivedBeforeEdit = 0;
    {
        // Released before setName, whose handlers lock the same mutex.
        std::lock_guard<std::mutex> lock(mutex);
        arrivedBeforeEdit = arrived.size();
    }
    edited->setName(QStringLiteral("Edited"));
    {
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(arrived.size(), arrivedBeforeEdit + 1);
        EXPECT_EQ(arrived.back(), 1);
        // Taken out again, as the list of changes made leaves the edit out too.
        arrived.pop_back();
    }
    // If the handler has already run, its quit is spent and exec would wait forever.
    if (!loaded)
        loop.exec();
    program.run.settle();

    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_FALSE(arrivedOffTheGuiThread);
    EXPECT_GT(made.size(), 90u);
    EXPECT_EQ(arrivedWhenLoaded, made.size());
    EXPECT_EQ(arrived, made);
    // Either the edit or the recall may win, but wrapper and core have to agree.
    EXPECT_EQ(edited->name(), edited->coreChannel()->name());
    EXPECT_EQ(program.channels.front()->name(), QStringLiteral("B 0"));
}

} // namespace
