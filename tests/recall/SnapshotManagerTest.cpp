/*
 * Checks how the snapshot manager creates, deletes, renames, saves, recalls and undoes snapshots,
 * and how a multi-edit changes those operations. Calls go in through the manager, and results are
 * read from its signals, the snapshot records, the loaders' journal and a repository that logs its
 * calls. Recalls run beside the test thread, so settle() or recall() has to finish before results
 * are read. Tests that need a recall to be still running hold it in the input loader's onLoad hook
 * until an atomic flag lets it go. Table-driven tests build a fresh fixture for each row, so one
 * row's numbering and recalled snapshot cannot reach the next.
 */
#include "tests/recall/SnapshotRecallFixture.h"

#include "model/IConsoleState.h"
#include "recall/loaders/InputChannelDataLoader.h"
#include "recall/snapshots/ISnapshotLoadObserver.h"
#include "recall/snapshots/MultiEditSnapshotModel.h"
#include "recall/snapshots/SnapshotUndoStack.h"
#include "tests/recall/InMemoryRepository.h"
#include "tests/recall/RecallTestRecords.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using OrvennaCore::SnapshotManager;
using RecallRun::SignalLog;
using RecallRun::SnapshotRecallFixture;

// Kept free of testing::Test so that a test can create further instances as local objects, one for
// each row of a table.
struct ManagerFixture : SnapshotRecallFixture
{
    // Snapshots 1..5, number 4 named "Intro 7" and recalled.
    void fiveWithIntroRecalled()
    {
        records = addSnapshots({"Verse", "Chorus", "Bridge", "Intro 7", "Outro"});
        recall(4);
        // Drops the entries of the recall of 4, so the journal holds what the test itself causes.
        journal->clear();
    }
    std::vector<int> numbers() const
    {
        std::vector<int> result;
        // Reads the records kept from the set-up, not the manager's list. A snapshot created later
        // is therefore missing, and a deleted one still shows the number it had.
        for (const auto &record : records)
            result.push_back(record->number());
        return result;
    }
    // The snapshot ids the input-channel loader was asked for, with their keepValues.
    std::vector<std::pair<quint64, bool>> inputRecalls() const
    {
        std::vector<std::pair<quint64, bool>> result;
        for (const auto &entry : journal->entries())
            if (entry.what == "input channel" && entry.entity == session->inputChannels().front())
                result.emplace_back(entry.context.snapshotId, entry.context.keepValues);
        return result;
    }

    std::vector<std::shared_ptr<Fakes::SnapshotRecord>> records;
};

class SnapshotManagerTest : public testing::Test, public ManagerFixture
{
};

TEST_F(SnapshotManagerTest, CreatesNumbersAndNamesFromTheRecalledSnapshot)
{
    struct Row
    {
        // The number to insert behind. 0 inserts at the front, while a negative number or one
        // without a snapshot appends at the end.
        int after;
        int expected;
        // Numbers of the five older records after the creation, in their original order.
        std::vector<int> formerNumbers;
    };
    // With 2, the new snapshot takes number 3 and the former 3, 4 and 5 move up to 4, 5 and 6.
    // With 9, nothing moves and the new one becomes 6.
    const std::vector<Row> rows{{-1, 6, {1, 2, 3, 4, 5}},
                                {2, 3, {1, 2, 4, 5, 6}},
                                {0, 1, {2, 3, 4, 5, 6}},
                                {9, 6, {1, 2, 3, 4, 5}},
                                {-3, 6, {1, 2, 3, 4, 5}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.after);
        ManagerFixture fresh;
        fresh.fiveWithIntroRecalled();
        QSignalSpy created(fresh.manager.get(), &SnapshotManager::snapshotCreated);
        EXPECT_EQ(fresh.manager->createSnapshot(row.after), row.expected);
        fresh.settle();
        EXPECT_EQ(fresh.numbers(), row.formerNumbers);
        // The name comes from the recalled "Intro 7" with its number raised by one, wherever the
        // snapshot is inserted.
        EXPECT_EQ(fresh.manager->snapshotName(ushort(row.expected)), "Intro 8");
        EXPECT_EQ(fresh.manager->snapshotCount(), 6);
        // Stops the test here if no signal came, because front() on an empty spy is undefined.
        ASSERT_EQ(created.count(), 1);
        EXPECT_EQ(created.front().front().toInt(), row.expected);
        EXPECT_EQ(fresh.manager->currentSnapshotNumber(), row.expected) << "the new snapshot is recalled";
    }
}

TEST_F(SnapshotManagerTest, CreationAfterResetUsesTheDefaultName)
{
    fiveWithIntroRecalled();
    // The reset leaves the five snapshots in place, so the next number is still 6, but the name no
    // longer follows "Intro 7".
    manager->reset();
    EXPECT_EQ(manager->createSnapshot(-1), 6);
    settle();
    EXPECT_EQ(manager->snapshotName(6), "Snapshot 6");
}

TEST_F(SnapshotManagerTest, CreationThatCannotBeNumberedOrMadeLeavesTheNumberingAsItWas)
{
    struct Row
    {
        const char *what;
        int after;
        bool nearReservedNumber;
        bool creatorFails;
    };
    // Two ways to fail, each tried at the end and in the middle. In the middle the later records
    // would have to move, so a failure must not leave them half renumbered.
    const std::vector<Row> rows{{"next number reserved", -1, true, false},
                                {"insert pushes the last to the reserved number", 2, true, false},
                                {"no record", 2, false, true},
                                {"no record at the end", -1, false, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ManagerFixture fresh;
        fresh.fiveWithIntroRecalled();
        // With the last record at 65533, appending would need 65534, and inserting behind 2 would
        // push that record to 65534. Both must be refused.
        if (row.nearReservedNumber)
            fresh.records.back()->setNumber(65533);
        fresh.snapshotRepository->failCreate = row.creatorFails;
        // Taken after the last record was renumbered, so 65533 is part of what has to stay.
        const std::vector<int> before = fresh.numbers();
        QSignalSpy created(fresh.manager.get(), &SnapshotManager::snapshotCreated);
        QSignalSpy loadingChanged(fresh.manager.get(), &SnapshotManager::loadingChanged);
        const auto loadsBefore = fresh.journal->entries().size();

        EXPECT_EQ(fresh.manager->createSnapshot(row.after), -1);
        fresh.settle();
        EXPECT_EQ(fresh.numbers(), before);
        EXPECT_EQ(fresh.manager->snapshotCount(), 5);
        EXPECT_EQ(created.count(), 0);
        EXPECT_EQ(loadingChanged.count(), 0);
        // A refused creation must not start a recall either, so no loader is called and snapshot 4
        // stays the recalled one.
        EXPECT_EQ(fresh.journal->entries().size(), loadsBefore);
        EXPECT_EQ(fresh.manager->currentSnapshotNumber(), 4);
    }
}

TEST_F(SnapshotManagerTest, DeletesAnyButTheRecalledSnapshot)
{
    fiveWithIntroRecalled();
    auto repository = std::make_shared<RecallRun::RecordingRepository>();
    manager->addSnapshotAwareRepository(repository);
    {
        // Counts signals for the refused delete alone; its scope ends before the delete that is
        // meant to succeed.
        SignalLog signalLog(manager.get());
        manager->deleteSnapshot(4);
        EXPECT_EQ(signalLog.total(), 0);
        EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(snapshotRepository->removed.empty());
    }
    QSignalSpy deleted(manager.get(), &SnapshotManager::snapshotDeleted);
    // The id is read before the delete because the repositories are told the id, not the number.
    const quint64 id = records[1]->id();
    manager->deleteSnapshot(2);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.front().front().toInt(), 2);
    // The former 3, 4 and 5 move down to 2, 3 and 4. The deleted record is no longer part of the
    // numbering, so 2 appears twice in this list.
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 2, 3, 4})) << "the deleted record keeps its number";
    EXPECT_EQ(snapshotRepository->removed, std::vector<quint64>{id});
    EXPECT_EQ(repository->calls, QStringList{QStringLiteral("deleted %1").arg(id)});
    EXPECT_EQ(manager->snapshotName(2), "Bridge");
    // The recalled snapshot is still the same one, but its number went from 4 to 3 with the
    // others.
    EXPECT_EQ(manager->currentSnapshotNumber(), 3);
}

TEST_F(SnapshotManagerTest, DeleteRefusesTheSnapshotsAMultiEditHoldsAndWaitsForTheRecall)
{
    fiveWithIntroRecalled();
    manager->beginMultiEdit();
    manager->addSnapshotToMultiEdit(2);
    // Created after the multi-edit has begun, so the signals of beginning and adding are not
    // counted.
    SignalLog signalLog(manager.get());
    manager->deleteSnapshot(2);
    EXPECT_EQ(signalLog.total(), 0);
    EXPECT_EQ(manager->snapshotCount(), 5);
    manager->endMultiEdit(false);

    // A recall still running on snapshot 1 when the recalled one is deleted: the delete waits.
    std::atomic<bool> release{false};
    // Holds the recall of 1 at its first input, so the delete below meets a recall in progress.
    inputChannels->onLoad = [&](auto *, const auto &) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    manager->loadSnapshot(1);
    // The release has to come from another thread, because deleteSnapshot() blocks this one until
    // the recall is over.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    manager->deleteSnapshot(1);
    releaser.join();
    EXPECT_EQ(manager->snapshotCount(), 5) << "snapshot 1 is the recalled one once its recall is over";
    // Snapshot 4 could not be deleted while it was the recalled one. Now 1 has taken that place,
    // so the delete goes through.
    manager->deleteSnapshot(4);
    EXPECT_EQ(manager->snapshotCount(), 4);
}

TEST_F(SnapshotManagerTest, OperationsThatChangeTheSnapshotsWaitForTheRunningRecall)
{
    // Each of these works on the snapshot list or on the recalled snapshot, so it may not run
    // while a recall is still filling the session.
    const std::vector<std::pair<const char *, std::function<void(SnapshotManager &)>>> operations{
        {"reset", [](SnapshotManager &m) { m.reset(); }},
        {"create", [](SnapshotManager &m) { m.createSnapshot(-1); }},
        {"delete", [](SnapshotManager &m) { m.deleteSnapshot(1); }},
        {"begin multi-edit", [](SnapshotManager &m) { m.beginMultiEdit(); }}};
    for (const auto &operation : operations) {
        SCOPED_TRACE(operation.first);
        ManagerFixture fresh;
        fresh.fiveWithIntroRecalled();
        std::atomic<bool> release{false};
        std::atomic<bool> finished{false};
        fresh.inputChannels->onLoad = [&](OrvennaCore::IInputChannel *channel, const auto &) {
            // Holding the last input lets the others load first. finished is set behind that wait,
            // so it tells whether the operation returned before the inputs were through.
            if (channel != fresh.session->inputChannels().back())
                return;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            finished = true;
        };
        fresh.manager->loadSnapshot(2);
        ASSERT_TRUE(RecallRun::waitUntil([&] { return fresh.manager->loading(); }));
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
        operation.second(*fresh.manager);
        // Checked before joining the releaser, since what matters is the state at the moment the
        // operation returns.
        EXPECT_TRUE(finished) << "returned while the recall of 2 was running";
        releaser.join();
        // The hook refers to release and finished, which are destroyed before fresh, so it is
        // removed while they still exist. It also keeps the recall that a creation starts from
        // using it.
        fresh.inputChannels->onLoad = nullptr;
        fresh.settle();
    }
}

TEST_F(SnapshotManagerTest, RenamesAndUpdates)
{
    fiveWithIntroRecalled();
    QSignalSpy renamed(manager.get(), &SnapshotManager::snapshotRenamed);
    // Renaming to the name it already has is no change, so no signal is sent.
    manager->renameSnapshot(1, "Verse");
    EXPECT_EQ(renamed.count(), 0);
    manager->renameSnapshot(1, "First verse");
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.front().front().toInt(), 1);
    EXPECT_EQ(manager->snapshotName(1), "First verse");

    auto repository = std::make_shared<RecallRun::RecordingRepository>();
    manager->addSnapshotAwareRepository(repository);
    QStringList order;
    QObject::connect(manager.get(), &SnapshotManager::snapshotSaved,
                     [&](const QString &name) { order << "saved " + name; });
    QObject::connect(manager.get(), &SnapshotManager::snapshotUpdated,
                     [&](int number) { order << QStringLiteral("updated %1").arg(number); });
    // Set by hand so that the cleared flag below can be put down to the update.
    records[2]->setHasUnsavedChanges(true);
    manager->updateSnapshot(3);
    // The save is announced by name first, then the update by number.
    EXPECT_EQ(order, QStringList({"saved Bridge", "updated 3"}));
    EXPECT_FALSE(records[2]->hasUnsavedChanges());
    EXPECT_EQ(repository->calls, QStringList{QStringLiteral("saved %1").arg(records[2]->id())});
}

TEST_F(SnapshotManagerTest, UnknownNumbersDoNothing)
{
    fiveWithIntroRecalled();
    auto repository = std::make_shared<RecallRun::RecordingRepository>();
    manager->addSnapshotAwareRepository(repository);
    // With a multi-edit running, the add and remove calls below would have something to act on. A
    // refused load must also leave it active, although a real recall ends it.
    manager->beginMultiEdit();
    journal->clear();
    // Beginning the multi-edit may already have written to the journal and the repository, and the
    // loop expects both to be empty.
    repository->calls.clear();
    SignalLog signalLog(manager.get());
    const std::vector<std::pair<const char *, std::function<void()>>> calls{
        {"load", [this] { manager->loadSnapshot(9); }},
        {"save", [this] { manager->saveSnapshot(9); }},
        {"update", [this] { manager->updateSnapshot(9); }},
        {"rename", [this] { manager->renameSnapshot(9, "Nine"); }},
        {"delete", [this] { manager->deleteSnapshot(9); }},
        {"add to multi-edit", [this] { manager->addSnapshotToMultiEdit(9); }},
        {"remove from multi-edit", [this] { manager->removeSnapshotFromMultiEdit(9); }},
        {"zero", [this] { manager->loadSnapshot(0); }}};
    for (const auto &call : calls) {
        SCOPED_TRACE(call.first);
        call.second();
        // Gives a recall started by mistake the time to show up in the signals and the journal.
        settle();
        EXPECT_EQ(signalLog.total(), 0);
        EXPECT_TRUE(journal->entries().empty());
        EXPECT_TRUE(repository->calls.isEmpty());
        EXPECT_TRUE(manager->multiEditActive());
    }
    EXPECT_EQ(manager->snapshotName(9), QString());
    manager->endMultiEdit(false);
}

TEST_F(SnapshotManagerTest, StepsToNeighboursThatExist)
{
    records = addSnapshots({"One", "Two"});
    // Nothing is recalled yet and the current number is 0, so there is no previous snapshot and
    // this call has no effect.
    manager->loadPreviousSnapshot();
    manager->loadNextSnapshot();
    settle();
    EXPECT_EQ(manager->currentSnapshotNumber(), 1) << "from 0 the next one is 1";
    manager->loadPreviousSnapshot();
    settle();
    EXPECT_EQ(manager->currentSnapshotNumber(), 1);
    EXPECT_TRUE(manager->hasNextSnapshot());
    EXPECT_FALSE(manager->hasPreviousSnapshot());
    manager->loadNextSnapshot();
    settle();
    EXPECT_EQ(manager->currentSnapshotNumber(), 2);
    EXPECT_FALSE(manager->hasNextSnapshot());
    EXPECT_TRUE(manager->hasPreviousSnapshot());
    // At the last snapshot the step neither wraps round to 1 nor recalls 2 again as another
    // number.
    manager->loadNextSnapshot();
    settle();
    EXPECT_EQ(manager->currentSnapshotNumber(), 2);
}

TEST_F(SnapshotManagerTest, EmptyAndRepeatedRegistrationsAreIgnored)
{
    fiveWithIntroRecalled();
    auto repository = std::make_shared<RecallRun::RecordingRepository>();
    manager->addSnapshotAwareRepository(nullptr);
    manager->addSnapshotAwareRepository(repository);
    manager->addSnapshotAwareRepository(repository);
    // Registering also gives the repository the snapshot list as its listener, which is how it
    // reports changes back.
    EXPECT_EQ(repository->listener, list);
    struct Observer : Orvenna::Core::ISnapshotLoadObserver
    {
        std::atomic<int> starts{0};
        void snapshotLoadStarting() override { ++starts; }
    };
    auto observer = std::make_shared<Observer>();
    manager->addSnapshotLoadObserver(nullptr);
    manager->addSnapshotLoadObserver(observer);
    manager->addSnapshotLoadObserver(observer);

    manager->updateSnapshot(1);
    recall(2);
    // A second registration of the same object would show here as a second "saved" call and, for
    // the observer, as two starts.
    EXPECT_EQ(repository->calls, QStringList{QStringLiteral("saved %1").arg(records[0]->id())});
    EXPECT_EQ(observer->starts, 1);
}

// Autosave on, 1 recalled, a multi-edit of 1, 2 and 3 in which an edit reached all three.
struct MultiEditFixture : ManagerFixture
{
    void start()
    {
        // Autosave is on before the multi-edit begins, otherwise suspending and restoring it could
        // not be seen.
        sessionRecord->setAutoSaveOn(true);
        session->setSessionData(sessionRecord);
        records = addSnapshots({"One", "Two", "Three", "Four"});
        manager->addSnapshotAwareRepository(repository);
        // Beginning a multi-edit attaches the recalled snapshot by itself, so 1 is recalled first
        // and only 2 and 3 are added by hand.
        recall(1);
        journal->clear();
        manager->beginMultiEdit();
        manager->addSnapshotToMultiEdit(2);
        manager->addSnapshotToMultiEdit(3);
        // What the repositories report when an edit reaches the three attached records.
        for (int i = 0; i < 3; ++i)
            list->snapshotChanged(records[std::size_t(i)]->id());
        // Autosave was switched off when the multi-edit began. Clearing the calls leaves what its
        // end causes.
        repository->calls.clear();
    }

    OrvennaCore::MultiEditSnapshotModel *model() const
    {
        // An unchecked cast: it relies on the manager handing out this very model type behind the
        // more general pointer.
        return static_cast<OrvennaCore::MultiEditSnapshotModel *>(manager->multiEditSnapshotModel());
    }

    std::shared_ptr<Fakes::SessionRecord> sessionRecord = std::make_shared<Fakes::SessionRecord>();
    std::shared_ptr<RecallRun::RecordingRepository> repository =
        std::make_shared<RecallRun::RecordingRepository>();
};

class MultiEditTest : public testing::Test, public MultiEditFixture
{
protected:
    void SetUp() override { start(); }
};

TEST_F(MultiEditTest, AttachesSnapshotsWithAutosaveSuspended)
{
    EXPECT_TRUE(manager->multiEditActive());
    EXPECT_FALSE(session->autoSaveOn());
    ASSERT_EQ(model()->count(), 3);
    EXPECT_EQ(model()->contexts().front(), list->find(1));
    EXPECT_TRUE(model()->hasUnsavedChanges());
    // The journal was cleared just before the multi-edit began, so it holds the begin and add
    // steps of the set-up.
    const QStringList attached = journal->steps();
    EXPECT_TRUE(attached.contains("automixer begin"));
    EXPECT_TRUE(attached.contains(QStringLiteral("sender socket add %1").arg(records[2]->id())));
    // Snapshot 2 has to reach the same 22 loaders that a recall prepares, with its id in place of
    // its number.
    EXPECT_EQ(attached.filter(QStringLiteral(" add %1").arg(records[1]->id())).size(), 22);
    EXPECT_TRUE(attached.filter("matrix input").isEmpty());

    journal->clear();
    // The multi-edit already has unsaved changes, and from then on its set of snapshots is fixed:
    // 4 is not added and 2 is not removed.
    manager->addSnapshotToMultiEdit(4);
    manager->removeSnapshotFromMultiEdit(2);
    EXPECT_EQ(model()->count(), 3);
    // A count of 3 would also result from one add and one remove, so the empty journal is what
    // shows that neither happened.
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(MultiEditTest, EndingWithSaveSavesEachInModelOrder)
{
    QStringList order;
    QObject::connect(manager.get(), &SnapshotManager::snapshotSaved,
                     [&](const QString &name) { order << name; });
    QObject::connect(manager.get(), &SnapshotManager::snapshotUpdated,
                     [&](int number) { order << QString::number(number); });
    QSignalSpy many(manager.get(), &SnapshotManager::multipleSnapshotsSaved);
    QSignalSpy active(manager.get(), &SnapshotManager::multiEditActiveChanged);

    manager->endMultiEdit(true);
    // Each snapshot sends its name when saved and its number when updated before the next one
    // starts. The order is that of the model, with the recalled snapshot first.
    EXPECT_EQ(order, QStringList({"One", "1", "Two", "2", "Three", "3"}));
    ASSERT_EQ(many.count(), 1);
    EXPECT_EQ(many.front().front().toInt(), 3);
    EXPECT_EQ(active.count(), 1);
    EXPECT_FALSE(manager->multiEditActive());
    EXPECT_TRUE(session->autoSaveOn());
    EXPECT_EQ(repository->calls.filter("saved").size(), 3);
    // Autosave comes back after the saves, not between them.
    EXPECT_EQ(repository->calls.last(), "autosave 1");
    // The loaders get the id of the recalled snapshot and a final 1 for the save.
    EXPECT_TRUE(journal->steps().contains(QStringLiteral("input channel end %1 1").arg(records[0]->id())));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(records[std::size_t(i)]->hasUnsavedChanges());
}

TEST_F(MultiEditTest, EndingWithoutSaveOrByARecallSavesNothing)
{
    // Three ways out of a multi-edit that must have the same effect on saving, autosave and the
    // model. The edits of the three snapshots are not saved in any of them.
    const std::vector<std::pair<const char *, std::function<void(SnapshotManager &)>>> endings{
        {"end without save", [](SnapshotManager &m) { m.endMultiEdit(false); }},
        {"recall", [](SnapshotManager &m) { m.loadSnapshot(2); }},
        {"reset", [](SnapshotManager &m) { m.reset(); }}};
    for (const auto &ending : endings) {
        SCOPED_TRACE(ending.first);
        MultiEditFixture fresh;
        fresh.start();
        QSignalSpy saved(fresh.manager.get(), &SnapshotManager::snapshotSaved);
        QSignalSpy many(fresh.manager.get(), &SnapshotManager::multipleSnapshotsSaved);
        QSignalSpy active(fresh.manager.get(), &SnapshotManager::multiEditActiveChanged);
        ending.second(*fresh.manager);
        fresh.settle();
        EXPECT_EQ(saved.count(), 0);
        EXPECT_EQ(many.count(), 0);
        EXPECT_EQ(active.count(), 1);
        EXPECT_TRUE(fresh.session->autoSaveOn());
        EXPECT_TRUE(fresh.repository->calls.filter("saved").isEmpty());
        // Not compared with the whole list, because an ending may cause other repository calls.
        // What counts is that autosave was last switched on.
        EXPECT_EQ(fresh.repository->calls.filter("autosave").last(), "autosave 1");
        EXPECT_EQ(fresh.model()->count(), 0);
    }
}

TEST_F(SnapshotManagerTest, UndoRecallsTheFormerSnapshotKeepingItsUnsavedEdits)
{
    records = addSnapshots({"One", "Two", "Three"});
    auto *undo = static_cast<OrvennaCore::SnapshotUndoStack *>(manager->snapshotUndoStack());
    recall(1);
    // Gives snapshot 1 an unsaved edit before it is left, which is what the undo has to bring
    // back.
    list->snapshotChanged(records[0]->id());
    recall(2);
    ASSERT_TRUE(undo->canUndoSnapshot());
    // With the earlier recalls cleared, the comparison below sees the undo alone.
    journal->clear();

    manager->undoSnapshotLoad();
    settle();
    EXPECT_EQ(manager->currentSnapshotNumber(), 1);
    // An undo is a recall of the former snapshot with keepValues true. That keeps the unsaved
    // values and the flag, where a plain recall passes false and drops both.
    EXPECT_EQ(inputRecalls(), (std::vector<std::pair<quint64, bool>>{{records[0]->id(), true}}));
    EXPECT_TRUE(records[0]->hasUnsavedChanges());
    EXPECT_FALSE(undo->canUndoSnapshot()) << "the undo recall is not pushed";
    EXPECT_TRUE(undo->canRedoSnapshot());

    manager->redoSnapshotLoad();
    settle();
    EXPECT_EQ(manager->currentSnapshotNumber(), 2);
    EXPECT_EQ(inputRecalls().back(), std::make_pair(records[1]->id(), true));

    // Goes back to 1 so that a redo to 2 is waiting when 3 is recalled, and the recall has
    // something to discard.
    manager->undoSnapshotLoad();
    settle();
    recall(3);
    EXPECT_FALSE(undo->canRedoSnapshot()) << "a new recall after an undo leaves no redo";

    recall(1);
    EXPECT_EQ(inputRecalls().back(), std::make_pair(records[0]->id(), false));
    EXPECT_FALSE(records[0]->hasUnsavedChanges()) << "a plain recall drops the unsaved edits";
}

// The recall a session load starts (it hands over its load context to keep alive) keeps the stored
// unsaved flag; a plain recall clears it.
TEST_F(SnapshotManagerTest, TheRecallOfASessionLoadKeepsTheStoredUnsavedFlag)
{
    records = addSnapshots({"One", "Two"});
    records[0]->setHasUnsavedChanges(true);

    manager->load(1, false, std::make_shared<int>(0));
    settle();
    // keepValues is false here as in a plain recall, so the flag does not survive in the way it
    // does for an undo.
    EXPECT_EQ(inputRecalls().back(), std::make_pair(records[0]->id(), false));
    EXPECT_TRUE(records[0]->hasUnsavedChanges());

    recall(1);
    EXPECT_FALSE(records[0]->hasUnsavedChanges());
}

TEST_F(SnapshotManagerTest, UndoKeepsAnUnsavedRenameOfTheRealInputChannelRecords)
{
    using Repository =
        RecallTesting::InMemoryRepository<OrvennaCore::IInputChannel, OrvennaCore::IInputChannelData,
                                          RecallTesting::InMemoryInputChannelData>;
    // Uses a repository that keeps values in memory with the real input loader, so the test can
    // follow the channel's name instead of the journal's flags.
    auto channels = std::make_shared<Repository>();
    QStringList gangReloads;
    auto loader = std::make_shared<Orvenna::Core::InputChannelDataLoader>(
        channels,
        Orvenna::Core::ChannelBlockLoaders(loaders.input, loaders.valvix, loaders.output, loaders.equaliser,
                                           loaders.panner, loaders.channelBusSend, loaders.multiBandDynamics,
                                           loaders.keyedDynamics, loaders.insert,
                                           std::make_shared<RecallRun::RecordingGangs>(&gangReloads)),
        assembly.channels.scopeManager, crossfades);
    // The loader replaces the fixture's input loader. The repository also has to hear of created
    // snapshots, and the loader of starting recalls, so both are registered with the manager
    // before the first creation.
    useInputChannelLoader(loader);
    manager->addSnapshotAwareRepository(channels);
    manager->addSnapshotLoadObserver(loader);
    OrvennaCore::IInputChannel *input6 = session->inputChannels()[5];

    // A creation stores the values the channel has at that moment, so snapshot 1 keeps "Stored 1"
    // and snapshot 2 keeps "Stored 2".
    input6->setName("Stored 1");
    ASSERT_EQ(manager->createSnapshot(-1), 1);
    settle();
    input6->setName("Stored 2");
    ASSERT_EQ(manager->createSnapshot(-1), 2);
    settle();
    recall(1);
    ASSERT_EQ(input6->name(), "Stored 1");
    // No update follows, so "Edit A" exists as an unsaved value of snapshot 1 and never becomes
    // its stored one.
    input6->setName("Edit A");
    recall(2);
    EXPECT_EQ(input6->name(), "Stored 2");

    manager->undoSnapshotLoad();
    settle();
    EXPECT_EQ(input6->name(), "Edit A") << "undo keeps the unsaved values of snapshot 1";
    manager->redoSnapshotLoad();
    settle();
    EXPECT_EQ(input6->name(), "Stored 2");
    recall(1);
    EXPECT_EQ(input6->name(), "Stored 1") << "a plain recall gives the stored values";
}

TEST_F(SnapshotManagerTest, UndoAndRedoDoNothingWhileLoading)
{
    records = addSnapshots({"One", "Two", "Three"});
    recall(1);
    // Two recalls leave something to undo, so the undo below is refused because of the loading and
    // not for lack of a former snapshot.
    recall(2);
    std::atomic<bool> release{false};
    inputChannels->onLoad = [&](auto *, const auto &) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    manager->loadSnapshot(3);
    // Checked without waiting: the flag is up as soon as loadSnapshot() returns.
    ASSERT_TRUE(manager->loading());
    manager->undoSnapshotLoad();
    manager->redoSnapshotLoad();
    release = true;
    settle();
    // An undo that got through would have moved on to a former snapshot and ended somewhere other
    // than 3.
    EXPECT_EQ(manager->currentSnapshotNumber(), 3);
}

TEST_F(SnapshotManagerTest, AThrowingLoaderEndsTheRecallCleanly)
{
    records = addSnapshots({"One", "Two"});
    // Throws for snapshot 1 alone, so the recall of 2 afterwards shows whether the failure left
    // anything behind.
    inputChannels->onLoad = [this](auto *, const auto &context) {
        if (context.snapshotId == records[0]->id())
            throw std::runtime_error("unreadable record");
    };
    QSignalSpy loadingChanged(manager.get(), &SnapshotManager::loadingChanged);
    QSignalSpy loaded(manager.get(), &SnapshotManager::snapshotLoaded);
    RecallTest::LogCapture log;
    recall(1);
    EXPECT_FALSE(manager->loading());
    // The flag goes up and down once although the loader threw. snapshotLoaded is sent as well, so
    // its listeners cannot take it as proof that the loading succeeded.
    EXPECT_EQ(loadingChanged.count(), 2);
    EXPECT_EQ(loaded.count(), 1);
    // The flag of the manager, the console state and the snapshot's context are separate, and each
    // has to be lowered on the failing path too.
    EXPECT_FALSE(session->consoleState()->snapshotLoading());
    EXPECT_FALSE(list->find(1)->isLoading());
    int critical = 0;
    for (const auto &line : log.lines())
        if (line.type == QtCriticalMsg && line.text.contains("unreadable record"))
            ++critical;
    // The exception's text is logged, and once only, although the session has many inputs: the
    // first throw ends the input loading.
    EXPECT_EQ(critical, 1);

    journal->clear();
    recall(2);
    EXPECT_EQ(inputRecalls(), (std::vector<std::pair<quint64, bool>>{{records[1]->id(), false}}));
    EXPECT_EQ(manager->currentSnapshotNumber(), 2);
    EXPECT_FALSE(session->consoleState()->snapshotLoading());
}

TEST_F(SnapshotManagerTest, ServesQml)
{
    records = addSnapshots({"One"});
    // The recall of 1 waits at its first input until the snippet has read the loading flag.
    std::atomic<bool> release{false};
    // The creation in the snippet starts a recall of 2, which passes freely. Without the wait on
    // 1, loading could be over before the snippet reads it.
    inputChannels->onLoad = [&](auto *, const auto &context) {
        while (context.snapshotId == records[0]->id() && !release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("snapshotManager", manager.get());
    QQmlComponent component(&engine);
    // The properties start with values the script has to change, such as -2 for created, which
    // differs from the -1 of a failed creation. A script that did not run would therefore fail the
    // checks.
    component.setData(R"(
        import QtQml 2.15
        QtObject {
            property int created: -2
            property bool loadingAfterRequest: false
            property var hasNext
            property bool multiEditActive: true
            property var canUndo
            Component.onCompleted: {
                created = snapshotManager.createSnapshot()
                snapshotManager.loadSnapshot(1)
                loadingAfterRequest = snapshotManager.loading
                hasNext = snapshotManager.hasNextSnapshot
                multiEditActive = snapshotManager.multiEditActive
                canUndo = snapshotManager.snapshotUndoStack.canUndoSnapshot
                snapshotManager.editCurrent = true
                snapshotManager.editCurrent = true
            }
        })",
                      QUrl());
    QSignalSpy editCurrent(manager.get(), &SnapshotManager::editCurrentChanged);
    std::unique_ptr<QObject> object(component.create());
    // Set before the assertion, so the recall is let go even if the object could not be created
    // and the test stops there.
    release = true;
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    settle();
    EXPECT_EQ(object->property("created").toInt(), 2);
    EXPECT_TRUE(object->property("loadingAfterRequest").toBool());
    EXPECT_FALSE(object->property("multiEditActive").toBool());
    // The snippet sets the property to true twice, and the second time changes nothing, so one
    // signal is expected.
    EXPECT_EQ(editCurrent.count(), 1);
    EXPECT_TRUE(manager->editCurrent());
    EXPECT_EQ(manager->currentSnapshotNumber(), 1);
    EXPECT_TRUE(manager->hasNextSnapshot());
    // The value read during the recall is not fixed here, just its type. A missing property would
    // arrive as undefined and not as a bool.
    EXPECT_EQ(object->property("hasNext").userType(), QMetaType::Bool);
    EXPECT_EQ(object->property("canUndo").userType(), QMetaType::Bool);
}

} // namespace
