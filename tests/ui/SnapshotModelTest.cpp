/*
 * Tests the snapshot list model, the detail object behind each row and the wrapper of the current
 * snapshot against a session that is loaded and stored in a database. Changes go in through the
 * model, the snapshot manager, a detail or the core list's own signals, and come out as rows,
 * signal counts and, for moves, numbers read back from the table. The fixture's tests work on one
 * session of four snapshots, so a test that moves or adds rows has to bring back S1 to S4 in order
 * before it ends. The test that deletes a snapshot builds a session for itself.
 */
#include "tests/ui/ChannelLayerFixture.h"

#include "tests/app/ProgramRun.h"

#include "ui/channels/snapshots/Snapshot.h"
#include "ui/channels/snapshots/SnapshotDetail.h"
#include "ui/channels/snapshots/SnapshotDetailFactory.h"
#include "ui/channels/snapshots/SnapshotFactory.h"
#include "ui/channels/snapshots/SnapshotModel.h"
#include "ui/channels/snapshots/SnapshotModelFactory.h"

#include "assembly/snapshots/ISnapshot.h"
#include "database/tables/SqlSnapshotData.h"
#include "model/records/ISnapshotDataList.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using UserInterface::SnapshotDetail;
using UserInterface::SnapshotModel;

// A clean session of `count` snapshots, named "S1" .. after their first numbers, listed by a model
// made before the load.
struct SnapshotSession
{
    explicit SnapshotSession(int count)
    {
        // Made before the load, the model has to fill itself from what the session announces, not
        // from a list that is already complete.
        model = factory.create(&run.session(), &parent);
        run.loadCleanSession();
        // The clean session already holds snapshot 1, so creation starts at 2: a count of 4 means
        // three creations and four renames.
        for (int number = 1; number <= count; ++number) {
            if (number > 1) {
                // The rename below goes by number, so a creation that returned another number
                // would put the name on the wrong snapshot.
                EXPECT_EQ(run.manager->createSnapshot(), number);
                run.settle();
            }
            run.manager->renameSnapshot(ushort(number), QStringLiteral("S%1").arg(number));
        }
        // Delivers events still queued by the last rename, so that a test's first read sees
        // finished rows.
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order. The parent comes after the run, so the objects it
    // owns go while the session still exists, and the folder comes first, so it outlasts the run.
    DatabaseTest::TemporarySessionDirectory folder;
    AppTest::Notices notices;
    AppTest::ProgramRun run{notices};
    QObject parent;
    UserInterface::SnapshotModelFactory factory{std::make_shared<UserInterface::SnapshotDetailFactory>()};
    SnapshotModel *model = nullptr;
};

// Snapshot creation is slow under the sanitizers: the suite shares one session, which every test
// leaves as it found it.
class SnapshotModelTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer, so the session is built when the suite starts and not during static
        // initialisation, and can be taken down before the program ends.
        shared = new SnapshotSession(4);
        UiTest::testModel(shared->model);
    }
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }

    SnapshotDetail *detailAt(int row) const
    {
        // Yields null when the role gives no detail, as for a row out of range; the helpers below
        // dereference the result, so they stay within rowCount().
        return model->data(model->index(row), SnapshotModel::SnapshotRole).value<SnapshotDetail *>();
    }

    QStringList namesInRows() const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << detailAt(row)->name();
        return names;
    }

    std::vector<int> numbersInRows() const
    {
        std::vector<int> numbers;
        for (int row = 0; row < model->rowCount(); ++row)
            numbers.push_back(detailAt(row)->number());
        return numbers;
    }

    // The number stored for the snapshot of this name, once every write is in the file.
    std::int64_t storedNumber(const QString &name)
    {
        // Waiting on an empty job lets the writes queued ahead of it on the database thread finish
        // before the query runs.
        run.worker.onDatabaseThread([](auto *) {}).get();
        const auto numbers = DatabaseTest::queryInts(
            run.worker, "SELECT number FROM Snapshot WHERE name = '" + name.toStdString() + "'");
        // No match and several matches both give -1, which no expected number equals, so a missing
        // or duplicated name fails the comparison.
        return numbers.size() == 1 ? numbers.front() : -1;
    }

    static SnapshotSession *shared;
    // These references are bound anew for each test object, which gtest creates after
    // SetUpTestSuite, so the shared pointer is set by then.
    AppTest::ProgramRun &run = shared->run;
    SnapshotModel *model = shared->model;
    QObject &parent = shared->parent;
};

SnapshotSession *SnapshotModelTest::shared = nullptr;

TEST_F(SnapshotModelTest, RowsFollowTheSnapshotNumbersOfTheLoadedSession)
{
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->property("count").toInt(), 4);
    EXPECT_EQ(numbersInRows(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(namesInRows(), (QStringList{"S1", "S2", "S3", "S4"}));
    // 257 is Qt::UserRole + 1. The exact comparison also fails if a further role is added.
    EXPECT_EQ(model->roleNames(), (QHash<int, QByteArray>{{257, "snapshot"}}));
    EXPECT_FALSE(model->data(model->index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model->data(QModelIndex(), SnapshotModel::SnapshotRole).isValid());
    EXPECT_TRUE(model->flags(model->index(0)).testFlag(Qt::ItemIsDragEnabled));
    // The invalid index stands for the list itself: it takes drops but cannot be dragged. The mask
    // keeps other flags out of the comparison.
    EXPECT_EQ(model->flags(QModelIndex()) & (Qt::ItemIsDropEnabled | Qt::ItemIsDragEnabled),
              Qt::ItemIsDropEnabled);
}

TEST_F(SnapshotModelTest, MovingSwapsTheTwoSnapshotsAndPersistentIndexesStayOnTheirDetails)
{
    struct Case
    {
        int from;
        int to;
        QStringList rows;
    };
    // A move is an exchange, not an insertion: 1 to 4 gives S4 S2 S3 S1, where an insertion would
    // give S2 S3 S4 S1. Hence 3 to 4 and 4 to 3 end alike, and 2 to 2 leaves the order as it was.
    const std::vector<Case> cases{
        {3, 4, {"S1", "S2", "S4", "S3"}}, {4, 3, {"S1", "S2", "S4", "S3"}}, {1, 4, {"S4", "S2", "S3", "S1"}},
        {3, 1, {"S3", "S2", "S1", "S4"}}, {2, 2, {"S1", "S2", "S3", "S4"}},
    };
    for (const Case &move : cases) {
        SCOPED_TRACE(testing::Message() << move.from << " -> " << move.to);
        // Taken before the move, so the check afterwards can tell whether each index went along
        // with its detail to the new row.
        std::vector<QPersistentModelIndex> persistent;
        std::vector<SnapshotDetail *> details;
        for (int row = 0; row < 4; ++row) {
            persistent.emplace_back(model->index(row));
            details.push_back(detailAt(row));
        }
        QSignalSpy numbering(run.session().snapshotDataList(),
                             &OrvennaCore::ISnapshotDataList::snapshotNumberingChanged);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

        model->moveSnapshot(move.from, move.to);

        EXPECT_EQ(namesInRows(), move.rows);
        // Numbers belong to positions: after the exchange the rows still read 1 to 4, because the
        // two records took over each other's number.
        EXPECT_EQ(numbersInRows(), (std::vector<int>{1, 2, 3, 4}));
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(model->data(persistent[row], SnapshotModel::SnapshotRole).value<SnapshotDetail *>(),
                      details[row]);
        EXPECT_EQ(numbering.count(), 1);
        // An assertion rather than an expectation, since first() below needs a recorded signal.
        // Even 2 to 2 must give one.
        ASSERT_EQ(changed.count(), 1);
        // Snapshot numbers start at 1 and rows at 0, so moving 1 to 4 must report one range from
        // row 0 to row 3, whichever end was named first.
        const int low = qMin(move.from, move.to) - 1;
        const int high = qMax(move.from, move.to) - 1;
        EXPECT_EQ(changed.first().at(0).toModelIndex().row(), low);
        EXPECT_EQ(changed.first().at(1).toModelIndex().row(), high);
        // The moved records' writes reach the database thread after the move returns.
        for (int row = 0; row < 4; ++row) {
            // The wait only gives the write time to arrive; the expectation after it decides, and
            // prints the number found. For 1 to 4, S4 must be stored as 1 and S1 as 4.
            AppTest::settleUntil([&] { return storedNumber(move.rows[row]) == row + 1; });
            EXPECT_EQ(storedNumber(move.rows[row]), row + 1);
        }

        // The same move swaps them back.
        model->moveSnapshot(move.from, move.to);
        EXPECT_EQ(namesInRows(), (QStringList{"S1", "S2", "S3", "S4"}));
    }
}

TEST_F(SnapshotModelTest, UnknownNumbersMoveNothingButStillAnnounceTheNumbering)
{
    QSignalSpy numbering(run.session().snapshotDataList(),
                         &OrvennaCore::ISnapshotDataList::snapshotNumberingChanged);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);

    // One valid end is not enough: 2 exists but 9 does not. In the second call neither -1 nor 0 is
    // a snapshot number. Each call still announces the numbering, which makes the two counted
    // below.
    model->moveSnapshot(2, 9);
    model->moveSnapshot(-1, 0);

    EXPECT_EQ(namesInRows(), (QStringList{"S1", "S2", "S3", "S4"}));
    EXPECT_EQ(numbering.count(), 2);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST(SnapshotModelRemovalTest, DeletingASnapshotRemovesItsRowAndASessionLoadEmptiesTheList)
{
    // Deleting would break the four rows the fixture's tests share, so this test pays for a
    // session of its own.
    SnapshotSession session(3);
    SnapshotModel *model = session.model;
    UiTest::testModel(model);
    QSignalSpy counted(model, &SnapshotModel::countChanged);

    session.run.manager->deleteSnapshot(2);
    session.run.settle();

    EXPECT_EQ(counted.count(), 1);
    // Removing number 2 closes the gap, so S3 moves up to row 1.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->data(model->index(1), SnapshotModel::SnapshotRole).value<SnapshotDetail *>()->name(),
              "S3");

    // Two rows are left, yet the count is announced once for the whole clearing, taking the total
    // from 1 to 2.
    session.run.session().beginSessionLoad();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(counted.count(), 2);
    session.run.session().endSessionLoad();
}

TEST_F(SnapshotModelTest, ARecordNumberedBeyondTheListIsAppendedAndRemovedAgain)
{
    OrvennaCore::ISnapshotDataList *list = run.session().snapshotDataList();
    // Both values lie beyond the four snapshots present, so the new row belongs at the end. The
    // record is announced by emitting the list's signals directly, without creating a snapshot in
    // the session.
    auto record = std::make_shared<OrvennaDatabase::SqlSnapshotData>(99, 9);
    record->setName(QStringLiteral("Late"));

    emit list->snapshotDataAdded(record);
    ASSERT_EQ(model->rowCount(), 5);
    EXPECT_EQ(detailAt(4)->name(), "Late");

    // An empty pointer matches no row and must not remove one; only the record itself takes row 4
    // away and restores the shared list.
    emit list->snapshotDataRemoved(std::weak_ptr<OrvennaCore::ISnapshotData>());
    EXPECT_EQ(model->rowCount(), 5);
    emit list->snapshotDataRemoved(record);
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(namesInRows(), (QStringList{"S1", "S2", "S3", "S4"}));
}

TEST_F(SnapshotModelTest, ADetailForwardsRecordChangesAndReadsNothingOnceTheRecordIsGone)
{
    SnapshotDetail *detail = detailAt(2);
    QSignalSpy name(detail, &SnapshotDetail::nameChanged);
    QSignalSpy note(detail, &SnapshotDetail::noteChanged);
    QSignalSpy gpo(detail, &SnapshotDetail::gpoSnapshotBehaviourChanged);

    detail->setNote(QStringLiteral("band change"));
    detail->setGpoSnapshotBehaviour(Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoOff);
    // 7 is cast past the enum's named values and must be refused, leaving GpoOff in place.
    detail->setGpoSnapshotBehaviour(static_cast<Orvenna::UI::GpoSnapshotTrigger>(7));
    // 70000 is above 65535, the largest 16-bit number, and must be refused too, not cut down to
    // 4464.
    detail->setNumber(70000);

    EXPECT_EQ(detail->note(), "band change");
    EXPECT_EQ(detail->gpoSnapshotBehaviour(), Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoOff);
    EXPECT_EQ(detail->number(), 3);
    // Two of the four calls take effect, and each signal is counted twice, even nameChanged
    // although no name was set: one record change announces the three together.
    EXPECT_EQ(name.count(), 2);
    EXPECT_EQ(note.count(), 2);
    EXPECT_EQ(gpo.count(), 2);

    auto record = std::make_shared<OrvennaDatabase::SqlSnapshotData>(9, 4);
    record->setName(QStringLiteral("gone"));
    QObject owner;
    auto *orphan =
        static_cast<SnapshotDetail *>(UserInterface::SnapshotDetailFactory().create(record, &owner));
    EXPECT_EQ(orphan->name(), "gone");
    // Drops the last owner. The detail does not keep its record alive, so from here setters do
    // nothing and getters return defaults.
    record.reset();
    orphan->setName(QStringLiteral("again"));
    EXPECT_EQ(orphan->number(), 0);
    EXPECT_EQ(orphan->name(), QString());
    EXPECT_EQ(orphan->note(), QString());
    EXPECT_FALSE(orphan->hasUnsavedChanges());
    EXPECT_EQ(orphan->gpoSnapshotBehaviour(), Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoNone);
}

TEST_F(SnapshotModelTest, TheCurrentSnapshotWrapperFollowsTheCoreSnapshot)
{
    OrvennaCore::ISnapshot *core = run.session().sessionSnapshot();
    auto *current =
        static_cast<UserInterface::Snapshot *>(UserInterface::SnapshotFactory().create(core, &parent));
    QSignalSpy name(current, &UserInterface::Snapshot::nameChanged);
    QSignalSpy gpo(current, &UserInterface::Snapshot::gpoSnapshotBehaviourChanged);
    QSignalSpy number(current, &UserInterface::Snapshot::indexInSessionChanged);

    current->setNote(QStringLiteral("doors"));
    current->setGpoSnapshotBehaviour(Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoOn);
    // An accepted change may be announced more than once, so the count is saved and only compared:
    // the refused value 3 must add nothing to it.
    const int announced = gpo.count();
    current->setGpoSnapshotBehaviour(static_cast<Orvenna::UI::GpoSnapshotTrigger>(3));
    EXPECT_GE(announced, 1);
    EXPECT_EQ(gpo.count(), announced);
    EXPECT_EQ(current->gpoSnapshotBehaviour(), Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoOn);
    EXPECT_EQ(current->note(), "doors");

    // The wrapper is not touched here; the recall changes the core snapshot, and name and index
    // must arrive through it.
    run.recall(2);
    EXPECT_EQ(current->name(), "S2");
    EXPECT_EQ(current->indexInSession(), 2);
    EXPECT_GE(name.count(), 1);
    EXPECT_GE(number.count(), 1);

    run.recall(1);
    EXPECT_EQ(current->indexInSession(), 1);
}

} // namespace
