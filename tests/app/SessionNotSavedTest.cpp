// The session file stops taking writes while the program runs: the user is told once, every edit
// is kept and stored when the file takes writes again, and a quit in that state says what is lost.

#include "tests/app/ProgramRun.h"

#include "model/channels/IInputChannel.h"
#include "ui/io/notifications/Notification.h"
#include "ui/io/notifications/NotificationCenter.h"
#include "ui/io/notifications/Notifications.h"

#include <QAbstractItemModelTester>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;
using Orvenna::UI::Notification;

constexpr int edits = 1000;

// Limits the live file to the pages it has, its free pages used up, as a full disk would; or
// lifts the limit.
void fillTheDisk(DatabaseTest::TestWorker &worker, bool full)
{
    worker
        .onDatabaseThread([full](Orvenna::Database::SqLiteConnection *connection) {
            if (!full) {
                connection->exec("PRAGMA max_page_count = 1073741823");
                return;
            }
            const auto number = [connection](const char *pragma) {
                auto statement = connection->prepare(pragma);
                return statement.executeStep().getInt64(0);
            };
            const std::int64_t free = number("PRAGMA freelist_count");
            if (free > 0)
                connection->exec("CREATE TABLE Filler (bytes BLOB); INSERT INTO Filler VALUES (zeroblob(" +
                                 std::to_string(free * number("PRAGMA page_size")) + "))");
            connection->exec("PRAGMA max_page_count = " + std::to_string(number("PRAGMA page_count")));
        })
        .get();
}

QString nameOfEdit(int edit)
{
    // The 18 characters a name may have, so that the rows outgrow their pages.
    return QStringLiteral("Edit %1 at ch %2")
        .arg(edit, 4, 10, QLatin1Char('0'))
        .arg(edit % 48 + 1, 2, 10, QLatin1Char('0'));
}

Notification *notificationAt(const Orvenna::UI::Notifications &list, int row)
{
    return list.data(list.index(row), Orvenna::UI::Notifications::NotificationRole).value<Notification *>();
}

class SessionNotSavedTest : public testing::Test
{
protected:
    // Names the 48 inputs edit by edit, each channel several times over.
    static void makeEdits(OrvennaCore::ISession &session)
    {
        for (int edit = 0; edit < edits; ++edit)
            session.inputChannels()[edit % 48]->setName(nameOfEdit(edit));
    }

    DatabaseTest::TemporarySessionDirectory folder;
    DatabaseTest::LogCapture log;
    Notices notices;
};

TEST_F(SessionNotSavedTest, EditsOnAFullDiskAreToldOnceAndStoredInOrderOnceTheFileTakesThemAgain)
{
    ProgramRun run(notices);
    run.loadCleanSession();
    Orvenna::UI::Notifications &list = *run.resolver->notificationCenter(&run.application)->notifications();
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int before = list.rowCount();

    fillTheDisk(run.worker, true);
    makeEdits(run.session());
    ASSERT_TRUE(AppTest::settleUntil([&] { return list.rowCount() > before; }));
    Notification *const notSaved = notificationAt(list, 0);
    EXPECT_EQ(notSaved->type(), Notification::Error);
    EXPECT_EQ(notSaved->title(), "Session not saved");
    EXPECT_TRUE(notSaved->description().contains("the disk is full"))
        << notSaved->description().toStdString();
    EXPECT_FALSE(notSaved->acknowledged());

    fillTheDisk(run.worker, false);
    ASSERT_TRUE(AppTest::settleUntil([&] { return list.rowCount() > before + 1; }));
    EXPECT_EQ(list.rowCount(), before + 2) << "one notice for the whole episode, and its end";
    Notification *const savedAgain = notificationAt(list, 0);
    EXPECT_EQ(savedAgain->type(), Notification::Info);
    EXPECT_EQ(savedAgain->title(), "Session saved again");
    EXPECT_EQ(notificationAt(list, 1), notSaved);
    EXPECT_TRUE(notSaved->acknowledged()) << "the warning is withdrawn";
    EXPECT_EQ(list.activeNotificationCount(), 1);

    // Each channel holds its last edit: every write reached the file, in the order made.
    for (int channel = 1; channel <= 48; ++channel) {
        int last = edits - 1;
        while (last % 48 + 1 != channel)
            --last;
        const std::string stored = DatabaseTest::queryText(
            run.worker, "SELECT name FROM Channel WHERE type = 0 AND snapshotId = 0 AND channelNumber = " +
                            std::to_string(channel));
        EXPECT_EQ(stored, nameOfEdit(last).toStdString()) << "channel " << channel;
    }
}

TEST_F(SessionNotSavedTest, AQuitWhileTheDiskIsFullSaysHowManyWritesAreLostAndNeverEndsClean)
{
    {
        ProgramRun run(notices);
        run.loadCleanSession();
        Orvenna::UI::Notifications &list =
            *run.resolver->notificationCenter(&run.application)->notifications();
        const int before = list.rowCount();
        fillTheDisk(run.worker, true);
        makeEdits(run.session());
        run.session().clearCrashRecovery();
        ASSERT_TRUE(AppTest::settleUntil([&] { return list.rowCount() > before; }));
    }
    EXPECT_TRUE(log.has(QtCriticalMsg, {"Unable to write", "queued writes before the session file closed:",
                                        "the disk is full"}));
    EXPECT_FALSE(log.has(QtInfoMsg, {"The queued writes are stored again."}));

    // The file still says that the last run did not end cleanly.
    Orvenna::Database::SqLiteConnection file(Orvenna::Database::SqlWorker::autosaveFilePath().toStdString());
    auto recovery = file.prepare("SELECT crashRecovery FROM Session");
    EXPECT_EQ(recovery.executeStep().getInt64(0), 1);
}

} // namespace
