#include "tests/recall/RecallTestRecords.h"

#include "assembly/snapshots/SnapshotDataListFactory.h"
#include "recall/mapping/RecallMakers.h"
#include "recall/snapshots/SnapshotContext.h"
#include "recall/snapshots/SnapshotDataList.h"
#include "recall/snapshots/SnapshotDataPreLoader.h"

#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using OrvennaCore::SnapshotContext;
using OrvennaCore::SnapshotDataList;
using RecallTest::SnapshotRecord;

// The records a list announces through one of its two record signals.
using RecordSignal = void (OrvennaCore::ISnapshotDataList::*)(std::weak_ptr<OrvennaCore::ISnapshotData>);
std::shared_ptr<std::vector<std::shared_ptr<OrvennaCore::ISnapshotData>>> announced(SnapshotDataList &list,
                                                                                    RecordSignal signal)
{
    auto seen = std::make_shared<std::vector<std::shared_ptr<OrvennaCore::ISnapshotData>>>();
    QObject::connect(&list, signal, [seen](std::weak_ptr<OrvennaCore::ISnapshotData> data) {
        seen->push_back(data.lock());
    });
    return seen;
}

// A list filled with snapshots of the given numbers; record ids are 100 + position.
class SnapshotDataListTest : public testing::Test
{
protected:
    SnapshotDataList list;
    std::vector<std::shared_ptr<SnapshotRecord>> records;

    void fill(const std::vector<int> &numbers)
    {
        for (int number : numbers) {
            auto record = std::make_shared<SnapshotRecord>(100 + records.size(), quint16(number));
            records.push_back(record);
            list.add(std::make_unique<SnapshotContext>(record));
        }
    }
    std::vector<int> numbers() const
    {
        std::vector<int> result;
        for (const auto &record : records)
            result.push_back(record->number());
        return result;
    }
};

TEST_F(SnapshotDataListTest, NextFreeNumberIsOneAboveTheHighest)
{
    const std::vector<std::pair<std::vector<int>, int>> rows{
        {{}, 1}, {{1, 2, 7}, 8}, {{7, 2, 1}, 8}, {{0}, 1}, {{3, 3}, 4}};
    for (const auto &row : rows) {
        SnapshotDataList fresh;
        for (int number : row.first)
            fresh.add(
                std::make_unique<SnapshotContext>(std::make_shared<SnapshotRecord>(1, quint16(number))));
        EXPECT_EQ(fresh.nextFreeNumber(), row.second);
        EXPECT_EQ(fresh.count(), int(row.first.size()));
    }
}

TEST_F(SnapshotDataListTest, MakeRoomMovesEveryNumberFromThereUp)
{
    const std::vector<std::tuple<int, std::vector<int>>> rows{{3, {1, 2, 4, 5, 6}},
                                                              {1, {2, 3, 4, 5, 6}},
                                                              {5, {1, 2, 3, 4, 6}},
                                                              {6, {1, 2, 3, 4, 5}},
                                                              {-4, {2, 3, 4, 5, 6}}};
    for (const auto &row : rows) {
        SnapshotDataList fresh;
        std::vector<std::shared_ptr<SnapshotRecord>> held;
        for (int number = 1; number <= 5; ++number) {
            held.push_back(std::make_shared<SnapshotRecord>(number, quint16(number)));
            fresh.add(std::make_unique<SnapshotContext>(held.back()));
        }
        QSignalSpy numbering(&fresh, &SnapshotDataList::snapshotNumberingChanged);
        fresh.makeRoom(std::get<0>(row));
        std::vector<int> after;
        for (const auto &record : held)
            after.push_back(record->number());
        EXPECT_EQ(after, std::get<1>(row)) << std::get<0>(row);
        EXPECT_EQ(numbering.count(), 0);
    }
}

TEST_F(SnapshotDataListTest, RemoveClosesTheGapAndAnnouncesOnce)
{
    fill({1, 2, 3, 4, 5});
    const auto removed = announced(list, &SnapshotDataList::snapshotDataRemoved);
    QSignalSpy numbering(&list, &SnapshotDataList::snapshotNumberingChanged);
    std::weak_ptr<SnapshotRecord> gone = records[1];

    list.remove(2);

    ASSERT_EQ(removed->size(), 1u);
    EXPECT_EQ(removed->front(), records[1]);
    removed->clear();
    EXPECT_EQ(numbering.count(), 0);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 2, 3, 4}));
    EXPECT_EQ(list.find(2)->id(), 102u);
    records.erase(records.begin() + 1);
    EXPECT_TRUE(gone.expired());
}

TEST_F(SnapshotDataListTest, RemoveStopsAtTheFirstGap)
{
    fill({1, 2, 4, 5});
    list.remove(1);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 1, 4, 5}));
}

TEST_F(SnapshotDataListTest, UnknownNumbersChangeNothing)
{
    fill({1, 2, 3});
    const auto removed = announced(list, &SnapshotDataList::snapshotDataRemoved);
    for (int number : {0, 4, -1, 70000}) {
        list.remove(number);
        EXPECT_EQ(list.find(number), nullptr) << number;
    }
    EXPECT_TRUE(removed->empty());
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SnapshotDataListTest, FindOfASharedNumberReturnsTheFirstAdded)
{
    fill({1, 2, 2});
    EXPECT_EQ(list.find(2)->id(), 101u);
    EXPECT_EQ(list.find(1)->id(), 100u);
}

TEST_F(SnapshotDataListTest, AddAnnouncesTheRecordAndDropsAContextWithoutOne)
{
    const auto added = announced(list, &SnapshotDataList::snapshotDataAdded);
    fill({1});
    ASSERT_EQ(added->size(), 1u);
    EXPECT_EQ(added->front(), records[0]);

    struct Recordless : SnapshotContext
    {
        Recordless(bool *destroyed)
            : SnapshotContext(std::make_shared<SnapshotRecord>(7, 7)), m_destroyed(destroyed)
        {}
        ~Recordless() override { *m_destroyed = true; }
        std::weak_ptr<OrvennaCore::ISnapshotData> data() const override { return {}; }
        bool *m_destroyed;
    };
    bool destroyed = false;
    list.add(std::make_unique<Recordless>(&destroyed));
    list.add(nullptr);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(added->size(), 1u);
}

TEST_F(SnapshotDataListTest, ClearAnnouncesEachRecordInOrder)
{
    fill({1, 2, 3});
    const auto removed = announced(list, &SnapshotDataList::snapshotDataRemoved);
    list.clear();
    EXPECT_EQ(*removed,
              std::vector<std::shared_ptr<OrvennaCore::ISnapshotData>>(records.begin(), records.end()));
    removed->clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.nextFreeNumber(), 1);

    QSignalSpy numbering(&list, &SnapshotDataList::snapshotNumberingChanged);
    list.notifyNumberingChanged();
    EXPECT_EQ(numbering.count(), 1);
}

TEST_F(SnapshotDataListTest, SnapshotChangedMarksEverySnapshotOfThatIdOnly)
{
    fill({1, 2, 3});
    list.snapshotChanged(101);
    list.snapshotChanged(999);
    EXPECT_FALSE(records[0]->hasUnsavedChanges());
    EXPECT_TRUE(records[1]->hasUnsavedChanges());
    EXPECT_FALSE(records[2]->hasUnsavedChanges());
}

TEST_F(SnapshotDataListTest, AChangeReportedFromAPoolThreadIsDeliveredOnTheListThread)
{
    fill({1, 2});
    std::vector<QThread *> markedOn;
    QObject::connect(
        records[0].get(), &OrvennaCore::ISnapshotData::hasUnsavedChangesChanged, &list,
        [&](bool) { markedOn.push_back(QThread::currentThread()); }, Qt::DirectConnection);
    QThreadPool::globalInstance()->start([this] { list.snapshotChanged(100); });
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    EXPECT_FALSE(records[0]->hasUnsavedChanges());

    QCoreApplication::processEvents();
    EXPECT_TRUE(records[0]->hasUnsavedChanges());
    EXPECT_EQ(markedOn, std::vector<QThread *>{QThread::currentThread()});
}

TEST_F(SnapshotDataListTest, AChangeOfASnapshotRemovedMeanwhileIsDropped)
{
    fill({1, 2});
    QThreadPool::globalInstance()->start([this] {
        for (int i = 0; i < 200; ++i)
            list.snapshotChanged(101);
    });
    list.remove(2);
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(records[0]->hasUnsavedChanges());
    EXPECT_EQ(list.count(), 1);
}

TEST(SnapshotDataListFactoryTest, TheSeamMakesAListWithTheParent)
{
    OrvennaCore::SnapshotDataListFactory factory(OrvennaCore::snapshotDataListConstructor());
    QObject parent;
    auto *made = factory.createSnapshotDataList(&parent);
    ASSERT_NE(dynamic_cast<SnapshotDataList *>(made), nullptr);
    EXPECT_EQ(made->parent(), &parent);
}

// Three repositories whose reads finish on their own threads.
class SnapshotDataPreLoaderTest : public testing::Test
{
protected:
    std::vector<std::shared_ptr<RecallTest::ThreadedRepository>> repositories{
        std::make_shared<RecallTest::ThreadedRepository>(),
        std::make_shared<RecallTest::ThreadedRepository>(),
        std::make_shared<RecallTest::ThreadedRepository>()};
    Orvenna::Core::SnapshotDataPreLoader preLoader;

    void SetUp() override
    {
        for (const auto &repository : repositories) {
            preLoader.add(repository);
            preLoader.add(repository);
        }
        preLoader.add(nullptr);
    }
    std::vector<QString> critical(const RecallTest::LogCapture &log) const
    {
        std::vector<QString> lines;
        for (const auto &line : log.lines()) {
            if (line.type == QtCriticalMsg)
                lines.push_back(line.text);
        }
        return lines;
    }
};

TEST_F(SnapshotDataPreLoaderTest, ReadsEveryRepositoryOnceAndWaitsForAll)
{
    preLoader.preloadSessionData();
    for (const auto &repository : repositories) {
        EXPECT_EQ(repository->asked(), std::vector<quint64>{0});
        EXPECT_EQ(repository->finished(), 1);
    }
}

TEST_F(SnapshotDataPreLoaderTest, FailuresOfAnyKindAreLoggedAndTheOthersStillLoad)
{
    struct Row
    {
        std::function<void(quint64)> failure;
        QString text;
    };
    const std::vector<Row> rows{
        {[](quint64) { throw std::runtime_error("disk gone"); }, "disk gone"},
        {[](quint64) { throw 17; }, "unknown exception"},
    };
    for (const Row &row : rows) {
        const int before = repositories[0]->finished() + repositories[2]->finished();
        repositories[1]->failure = row.failure;
        SnapshotContext context(std::make_shared<SnapshotRecord>(42, 3));
        {
            RecallTest::LogCapture log;
            preLoader.loadSnapshot(context);
            EXPECT_EQ(critical(log), std::vector<QString>{"Preload failed. Exception was: " + row.text});
        }
        EXPECT_EQ(repositories[0]->finished() + repositories[2]->finished(), before + 2);
        EXPECT_EQ(repositories[2]->asked().back(), 42u);
        EXPECT_FALSE(context.isLoading());

        RecallTest::LogCapture log;
        preLoader.preloadSessionData();
        EXPECT_EQ(critical(log),
                  std::vector<QString>{"Crash recovery preload failed. Exception was: " + row.text});
    }
}

// Reading a snapshot's records for a session load keeps its stored unsaved flag.
TEST_F(SnapshotDataPreLoaderTest, TheContextIsLoadingWhileTheRepositoriesRead)
{
    auto record = std::make_shared<SnapshotRecord>(42, 3);
    record->setHasUnsavedChanges(true);
    SnapshotContext context(record);
    std::atomic<bool> loadingDuringRead{false};
    repositories[0]->failure = [&](quint64) { loadingDuringRead = context.isLoading(); };
    preLoader.loadSnapshot(context);
    EXPECT_TRUE(loadingDuringRead);
    EXPECT_FALSE(context.isLoading());
    EXPECT_TRUE(record->hasUnsavedChanges());
}

} // namespace
