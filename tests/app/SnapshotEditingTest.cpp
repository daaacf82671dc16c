#include "tests/app/ProgramRun.h"

#include "database/tables/SqlSnapshotRepository.h"
#include "model/ISnapshotContext.h"
#include "model/channels/IInputChannel.h"
#include "model/records/ISnapshotData.h"
#include "recall/snapshots/MultiEditSnapshotModel.h"
#include "recall/snapshots/SnapshotUndoStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
            if (number > 1) {
                EXPECT_EQ(run->manager->createSnapshot(), number);
                run->settle();
            }
            input(*run, 6)->setName(QStringLiteral("Stored %1").arg(number));
            run->manager->updateSnapshot(ushort(number));
        }
        return run;
    }

    static OrvennaCore::IInputChannel *input(ProgramRun &run, int number)
    {
        return run.session().inputChannels()[number - 1];
    }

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

    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
};

TEST_F(SnapshotEditingTest, AMultiEditReachesEveryAttachedSnapshotAndSavesOnlyWhenAsked)
{
    // Whether the edit is saved, and what recalling 2 and 3 then shows.
    const std::vector<std::pair<bool, bool>> endings{{true, true}, {false, false}};
    for (const auto &[save, mutedAfter] : endings) {
        SCOPED_TRACE(save);
        const auto run = startWithSnapshots(4);
        run->session().setAutoSaveOn(true);
        run->recall(1);
        QSignalSpy saved(run->manager, &SnapshotManager::snapshotSaved);
        QSignalSpy many(run->manager, &SnapshotManager::multipleSnapshotsSaved);
        QSignalSpy active(run->manager, &SnapshotManager::multiEditActiveChanged);
        const auto *model =
            static_cast<OrvennaCore::MultiEditSnapshotModel *>(run->manager->multiEditSnapshotModel());

        run->manager->beginMultiEdit();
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

        run->manager->addSnapshotToMultiEdit(4);
        run->manager->removeSnapshotFromMultiEdit(2);
        EXPECT_EQ(modelNumbers(*run), (QList<int>{1, 2, 3}));

        run->manager->endMultiEdit(save);
        EXPECT_FALSE(run->manager->multiEditActive());
        EXPECT_EQ(active.count(), 2);
        EXPECT_EQ(saved.count(), save ? 3 : 0);
        EXPECT_EQ(many.count(), save ? 1 : 0);
        EXPECT_TRUE(run->session().autoSaveOn());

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
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a name", [&] { input(*run, 6)->setName(QStringLiteral("Live")); }},
        {"a mute", [&] { input(*run, 7)->setMuted(!input(*run, 7)->muted()); }},
        {"a fader", [&] { input(*run, 8)->setFaderGain(storedGain - 20.0f); }},
    };
    for (const auto &[what, change] : changes) {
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

    run->manager->undoSnapshotLoad();
    run->settle();
    run->recall(3);
    EXPECT_EQ(input6->name(), "Stored 3");
    EXPECT_FALSE(undo->canRedoSnapshot()) << "a new recall after an undo leaves no redo";

    run->recall(1);
    EXPECT_EQ(input6->name(), "Stored 1") << "a plain recall gives the stored name";
}

} // namespace
