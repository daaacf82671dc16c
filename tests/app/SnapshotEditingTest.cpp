/*
 * Drives the snapshot manager of a running program through creating, updating, deleting,
 * recalling, multi-editing and undoing snapshots. The outcome is checked in three places: the live
 * console, the snapshot records in memory and the rows of the session file. Every test starts from
 * startWithSnapshots, whose distinct names for input 6 show which snapshot the console holds;
 * inputs 5, 7 and 8 serve as further probes for mutes and faders. Some effects arrive after the
 * call that caused them, so the tests settle or poll before they compare such values. Two tests
 * end one run and start another on the same folder to see what outlives the program.
 */
#include "tests/app/ProgramRun.h"

#include "database/tables/SqlSnapshotRepository.h"
#include "model/ISnapshotContext.h"
#include "model/channels/IInputChannel.h"
#include "model/records/ISnapshotData.h"
#include "recall/snapshots/MultiEditSnapshotModel.h"
#include "recall/snapshots/SnapshotUndoStack.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;
using OrvennaCore::SnapshotManager;

class SnapshotEditingTest : public testing::Test
{
protected:
    // A clean start with the given number of snapshots; each stores input 6 as "Stored <number>".
    std::unique_ptr<ProgramRun> startWithSnapshots(int count)
    {
        auto run = std::make_unique<ProgramRun>(notices);
        run->loadCleanSession();
        for (int number = 1; number <= count; ++number) {
            // A clean session already has snapshot 1, so creation starts at 2. For a count of 2
            // the steps are: name "Stored 1", update 1, create 2, name "Stored 2", update 2.
            if (number > 1) {
                EXPECT_EQ(run->manager->createSnapshot(), number);
                run->settle();
            }
            // The name has to be set before the update, which stores the live values. A snapshot
            // just created still holds the name of the one before it. On return the console is
            // left showing "Stored <count>".
            input(*run, 6)->setName(QStringLiteral("Stored %1").arg(number));
            run->manager->updateSnapshot(ushort(number));
        }
        return run;
    }

    static OrvennaCore::IInputChannel *input(ProgramRun &run, int number)
    {
        // Channel numbers start at 1 and the container at 0, so input 6 is element 5; the number
        // must be at least 1.
        return run.session().inputChannels()[number - 1];
    }

    // Looks the record up afresh on each call and gives null when no snapshot has that number.
    // Numbers move up after a deletion, so the same number may later name another snapshot; keep
    // the id to follow a particular one.
    static std::shared_ptr<OrvennaCore::ISnapshotData> stored(ProgramRun &run, int number)
    {
        return run.resolver->sessionRepositories().snapshots->findByNumber(quint16(number)).lock();
    }

    static QList<int> modelNumbers(ProgramRun &run)
    {
        QList<int> numbers;
        const auto *model =
            static_cast<OrvennaCore::MultiEditSnapshotModel *>(run.manager->multiEditSnapshotModel());
        for (OrvennaCore::ISnapshotContext *context : model->contexts())
            numbers << context->number();
        return numbers;
    }

    // Rows of the snapshot in the Channel table, and the saved name of input 6 there, read
    // from the live file after a save has written every row handed over.
    static std::vector<std::int64_t> channelRows(ProgramRun &run, quint64 snapshotId)
    {
        // A count query always yields one row, so a snapshot without channel rows gives {0} and
        // not an empty vector.
        return DatabaseTest::queryInts(run.worker, "SELECT count(*) FROM Channel WHERE snapshotId = " +
                                                       std::to_string(snapshotId));
    }
    static std::string savedInput6Name(ProgramRun &run, quint64 snapshotId)
    {
        return DatabaseTest::queryText(
            run.worker,
            "SELECT name_saved FROM Channel WHERE type = 0 AND channelNumber = 6 AND snapshotId = " +
                std::to_string(snapshotId));
    }

    // The folder and the notices belong to the fixture and outlive each ProgramRun made in a test,
    // which is what lets a test end one run and start the next on the same files.
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
};

// What the caller does at once, without waiting, after a creation returns.
struct FollowUp
{
    const char *name;
    std::function<void(ProgramRun &, int created)> run;
};

TEST_F(SnapshotEditingTest, ANewSnapshotHoldsTheValuesAtItsCreationWhateverFollowsAtOnce)
{
    const std::vector<FollowUp> followUps{
        {"nothing", [](ProgramRun &, int) {}},
        {"an update", [](ProgramRun &run, int created) { run.manager->updateSnapshot(ushort(created)); }},
        {"a recall of another", [](ProgramRun &run, int) { run.manager->loadSnapshot(1); }},
        {"a live edit", [](ProgramRun &run, int) { input(run, 6)->setName(QStringLiteral("After")); }},
        {"a session save", [this](ProgramRun &run, int) {
             // Waiting on the future keeps the save directly behind the creation, with no settling
             // in between. The file name differs from the one used for the final save further
             // down.
             run.worker.saveSession(QUrl::fromLocalFile(folder.filePath("AtOnce.pelmora"))).get();
         }}};
    for (const FollowUp &followUp : followUps) {
        SCOPED_TRACE(followUp.name);
        const auto run = startWithSnapshots(2);
        // With autosave off, "Live" is an unsaved edit that neither stored snapshot holds, so the
        // new snapshot can have it only from the console.
        run->session().setAutoSaveOn(false);
        input(*run, 6)->setName(QStringLiteral("Live"));

        const int created = run->manager->createSnapshot();
        ASSERT_EQ(created, 3);
        EXPECT_EQ(run->manager->snapshotCount(), 3) << "the list holds the new snapshot on return";
        ASSERT_NE(stored(*run, created), nullptr);
        followUp.run(*run, created);
        run->settle();

        run->worker.saveSession(QUrl::fromLocalFile(folder.filePath("Saved.pelmora"))).get();
        const quint64 id = stored(*run, created)->id();
        // Snapshot 1 serves as the measure of a complete set of rows, so no channel count is fixed
        // here.
        EXPECT_EQ(channelRows(*run, id), channelRows(*run, stored(*run, 1)->id()))
            << "every channel record of the new snapshot is written";
        EXPECT_EQ(savedInput6Name(*run, id), "Live");
        // Recalling 1 first moves the console to "Stored 1". Without that step, "Live" could
        // simply be left over from the edit above and would prove nothing about the new snapshot.
        run->recall(1);
        run->recall(ushort(created));
        EXPECT_EQ(input(*run, 6)->name(), "Live");
    }
}

TEST_F(SnapshotEditingTest, ASnapshotDeletedRightAfterTheNextCreationLeavesNoRows)
{
    const auto run = startWithSnapshots(1);
    const int first = run->manager->createSnapshot();
    // The id is taken before the deletion because the number will not do afterwards: with
    // snapshots 1, 2 and 3, deleting 2 makes the former 3 the new 2.
    const quint64 firstId = stored(*run, first)->id();
    // Nothing settles between the two creations and the deletion, so the first snapshot is deleted
    // while work from its creation may still be outstanding.
    const int second = run->manager->createSnapshot();
    ASSERT_EQ(second, first + 1);

    run->manager->deleteSnapshot(ushort(first));
    EXPECT_EQ(run->manager->snapshotCount(), 2);
    run->settle();
    run->worker.saveSession(QUrl::fromLocalFile(folder.filePath("Saved.pelmora"))).get();
    EXPECT_EQ(channelRows(*run, firstId), std::vector<std::int64_t>{0});
    EXPECT_NE(channelRows(*run, stored(*run, first)->id()), std::vector<std::int64_t>{0})
        << "the second snapshot took the number and keeps its rows";
}

TEST_F(SnapshotEditingTest, ASnapshotCreatedJustBeforeTheProgramEndsIsThereOnTheNextStart)
{
    int created = 0;
    {
        const auto run = startWithSnapshots(1);
        run->session().setAutoSaveOn(false);
        input(*run, 6)->setName(QStringLiteral("Live"));
        // No settling follows on purpose: the run is destroyed at the end of this block, and
        // ending it must be enough to get the new snapshot into the file.
        created = run->manager->createSnapshot();
        ASSERT_EQ(created, 2);
    }
    ProgramRun next(notices);
    // Takes up the session the first run left; a clean start, as in the fixture's helper, would
    // not show what was stored.
    next.loadSession();
    ASSERT_EQ(next.manager->snapshotCount(), 2);
    next.recall(1);
    EXPECT_EQ(input(next, 6)->name(), "Stored 1");
    next.recall(ushort(created));
    EXPECT_EQ(input(next, 6)->name(), "Live");
}

TEST_F(SnapshotEditingTest, AMultiEditReachesEveryAttachedSnapshotAndSavesOnlyWhenAsked)
{
    // Whether the edit is saved, and what recalling 2 and 3 then shows.
    const std::vector<std::pair<bool, bool>> endings{{true, true}, {false, false}};
    for (const auto &[save, mutedAfter] : endings) {
        SCOPED_TRACE(save);
        const auto run = startWithSnapshots(4);
        // Autosave is switched on beforehand so that the two later checks mean something: off
        // during the multi-edit, on again after it.
        run->session().setAutoSaveOn(true);
        run->recall(1);
        // The spies are attached after the setup and the recall, so their counts cover the
        // multi-edit alone.
        QSignalSpy saved(run->manager, &SnapshotManager::snapshotSaved);
        QSignalSpy many(run->manager, &SnapshotManager::multipleSnapshotsSaved);
        QSignalSpy active(run->manager, &SnapshotManager::multiEditActiveChanged);
        const auto *model =
            static_cast<OrvennaCore::MultiEditSnapshotModel *>(run->manager->multiEditSnapshotModel());

        run->manager->beginMultiEdit();
        // The current snapshot is attached from the start, without being added.
        EXPECT_EQ(modelNumbers(*run), QList<int>{1});
        run->manager->addSnapshotToMultiEdit(2);
        run->manager->addSnapshotToMultiEdit(3);
        input(*run, 5)->setMuted(true);
        EXPECT_TRUE(AppTest::settleUntil([&] { return model->hasUnsavedChanges(); }))
            << "with autosave suspended the edit marks the snapshots unsaved";
        EXPECT_FALSE(run->session().autoSaveOn());
        for (int number = 1; number <= 3; ++number)
            EXPECT_TRUE(AppTest::settleUntil([&] { return stored(*run, number)->hasUnsavedChanges(); }))
                << number;
        EXPECT_FALSE(stored(*run, 4)->hasUnsavedChanges());

        // Once an edit has been made the set is fixed: adding 4 and removing 2 must both leave it
        // at 1, 2, 3.
        run->manager->addSnapshotToMultiEdit(4);
        run->manager->removeSnapshotFromMultiEdit(2);
        EXPECT_EQ(modelNumbers(*run), (QList<int>{1, 2, 3}));

        run->manager->endMultiEdit(save);
        EXPECT_FALSE(run->manager->multiEditActive());
        // One change when the multi-edit begins and one when it ends. A saving end reports each of
        // the three snapshots once and the batch once; a discarding end reports neither.
        EXPECT_EQ(active.count(), 2);
        EXPECT_EQ(saved.count(), save ? 3 : 0);
        EXPECT_EQ(many.count(), save ? 1 : 0);
        EXPECT_TRUE(run->session().autoSaveOn());

        // After a discarding end the recall has to bring back the stored, unmuted state, although
        // the edit had marked these snapshots as unsaved.
        for (int number : {2, 3}) {
            run->recall(ushort(number));
            EXPECT_EQ(input(*run, 5)->muted(), mutedAfter) << "recalled " << number;
        }
        run->recall(4);
        EXPECT_FALSE(input(*run, 5)->muted()) << "snapshot 4 was never attached";
    }
}

// Recalls that find most records equal to the live console must end as recalls of every record
// would, whatever changed on the console before each of them.
TEST_F(SnapshotEditingTest, RecallsBackAndForthEndWithTheStoredValuesWhateverChangedBetween)
{
    const auto run = startWithSnapshots(2);
    // Snapshot 2 also mutes input 7; input 8 is alike in both.
    input(*run, 7)->setMuted(true);
    run->manager->updateSnapshot(2);
    const float storedGain = input(*run, 8)->faderGain();
    // Each change runs anew before every recall. The mute is toggled from its present state and
    // the fader goes 20 below the stored gain, so each time the console really differs from what
    // the last recall left.
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a name", [&] { input(*run, 6)->setName(QStringLiteral("Live")); }},
        {"a mute", [&] { input(*run, 7)->setMuted(!input(*run, 7)->muted()); }},
        {"a fader", [&] { input(*run, 8)->setFaderGain(storedGain - 20.0f); }},
    };
    for (const auto &[what, change] : changes) {
        // The order covers a switch in both directions and a recall of the snapshot that is
        // already current (1, 1 and 2, 2), where the change just made must still be undone.
        for (const int number : {1, 2, 1, 1, 2, 2}) {
            SCOPED_TRACE(testing::Message() << what << " before recall " << number);
            change();
            run->recall(ushort(number));
            EXPECT_EQ(input(*run, 6)->name(), QStringLiteral("Stored %1").arg(number));
            EXPECT_EQ(input(*run, 7)->muted(), number == 2);
            EXPECT_FLOAT_EQ(input(*run, 8)->faderGain(), storedGain);
            EXPECT_FALSE(stored(*run, number)->hasUnsavedChanges());
        }
    }
}

TEST_F(SnapshotEditingTest, UndoRecallsTheFormerSnapshotWithItsUnsavedEdits)
{
    const auto run = startWithSnapshots(3);
    // Autosave has to be off, or "Edit A" would not remain an unsaved edit for the undo to bring
    // back.
    run->session().setAutoSaveOn(false);
    const auto *undo = static_cast<OrvennaCore::SnapshotUndoStack *>(run->manager->snapshotUndoStack());
    OrvennaCore::IInputChannel *input6 = input(*run, 6);

    run->recall(1);
    ASSERT_EQ(input6->name(), "Stored 1");
    input6->setName("Edit A");
    EXPECT_TRUE(AppTest::settleUntil([&] { return stored(*run, 1)->hasUnsavedChanges(); }));
    run->recall(2);
    EXPECT_EQ(input6->name(), "Stored 2");
    ASSERT_TRUE(undo->canUndoSnapshot());

    run->manager->undoSnapshotLoad();
    run->settle();
    EXPECT_EQ(run->manager->currentSnapshotNumber(), 1);
    EXPECT_EQ(input6->name(), "Edit A") << "undo keeps the unsaved edit";
    EXPECT_TRUE(stored(*run, 1)->hasUnsavedChanges());
    EXPECT_FALSE(undo->canUndoSnapshot()) << "the undo recall is not pushed";
    EXPECT_TRUE(undo->canRedoSnapshot());

    run->manager->redoSnapshotLoad();
    run->settle();
    EXPECT_EQ(run->manager->currentSnapshotNumber(), 2);
    EXPECT_EQ(input6->name(), "Stored 2");

    // Steps back to 1 so that a redo to 2 is pending when 3 is recalled; otherwise the check for
    // an empty redo would pass without testing anything.
    run->manager->undoSnapshotLoad();
    run->settle();
    run->recall(3);
    EXPECT_EQ(input6->name(), "Stored 3");
    EXPECT_FALSE(undo->canRedoSnapshot()) << "a new recall after an undo leaves no redo";

    run->recall(1);
    EXPECT_EQ(input6->name(), "Stored 1") << "a plain recall gives the stored name";
}

// A recall clears the snapshot's unsaved changes, also after snapshots were inserted from the
// unsaved state; nothing the recall itself writes marks it changed again.
TEST_F(SnapshotEditingTest, ARecallAfterInsertingSnapshotsFromUnsavedChangesLeavesItSaved)
{
    const auto run = startWithSnapshots(1);
    run->session().setAutoSaveOn(false);
    run->recall(1);
    input(*run, 6)->setName("Unsaved");
    input(*run, 8)->setFaderGain(-12.0f);
    ASSERT_TRUE(AppTest::settleUntil([&] { return stored(*run, 1)->hasUnsavedChanges(); }));

    // The argument is the snapshot to insert behind: 1 gives number 2, then 2 gives number 3.
    EXPECT_EQ(run->manager->createSnapshot(1), 2);
    run->settle();
    EXPECT_EQ(run->manager->createSnapshot(2), 3);
    run->settle();

    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "fire" : "re-fire");
        run->recall(1);
        // Polling could not show that something fails to happen, so a fixed wait leaves time for a
        // late write to mark the snapshot as changed.
        QTest::qWait(200);
        EXPECT_EQ(input(*run, 6)->name(), "Stored 1");
        EXPECT_FALSE(stored(*run, 1)->hasUnsavedChanges());
    }
    run->recall(2);
    QTest::qWait(200);
    EXPECT_FALSE(stored(*run, 2)->hasUnsavedChanges());
}

// The program ends on a snapshot with unsaved changes: on the next start it holds its edits and
// still shows them as unsaved, so it offers Update; firing it gives the stored values back.
TEST_F(SnapshotEditingTest, UnsavedChangesAtTheEndAreStillUnsavedOnTheNextStart)
{
    float storedGain = 0;
    {
        const auto run = startWithSnapshots(1);
        run->session().setAutoSaveOn(false);
        run->recall(1);
        storedGain = input(*run, 8)->faderGain();
        // Picks a gain at least 10 away from the stored one, whatever that is: a stored 0 gives
        // -30, a stored -40 gives -10. A fixed value might equal the stored gain and change
        // nothing.
        input(*run, 8)->setFaderGain(storedGain > -20.0f ? -30.0f : -10.0f);
        input(*run, 6)->setName("Unsaved");
        ASSERT_TRUE(AppTest::settleUntil([&] { return stored(*run, 1)->hasUnsavedChanges(); }));
        run->settle();
    }
    ProgramRun next(notices);
    next.loadSession();
    // Checked before any recall, since a recall drops the unsaved edits this start has to bring
    // back.
    EXPECT_EQ(input(next, 6)->name(), "Unsaved");
    EXPECT_TRUE(stored(next, 1)->hasUnsavedChanges());

    next.recall(1);
    EXPECT_EQ(input(next, 6)->name(), "Stored 1");
    EXPECT_FLOAT_EQ(input(next, 8)->faderGain(), storedGain);
    EXPECT_FALSE(stored(next, 1)->hasUnsavedChanges());
}

} // namespace
