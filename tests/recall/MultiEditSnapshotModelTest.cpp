/*
 * Exercises a model that gathers snapshot contexts for editing them together. Contexts join once
 * and keep the order of joining; an unsaved change reported by a member's record then locks the
 * set until clear(). The report travels from the record to the model and on as
 * hasUnsavedChangesChanged, and from another thread it arrives only once the model's thread runs
 * its event loop. Some tests move the contexts into a list that renumbers them on removal, because
 * membership is asked for by number while contexts are held by pointer.
 */
#include "tests/recall/RecallTestRecords.h"

#include "recall/snapshots/MultiEditSnapshotModel.h"
#include "recall/snapshots/SnapshotContext.h"
#include "recall/snapshots/SnapshotDataList.h"
#include "recall/snapshots/SnapshotUndoStack.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using OrvennaCore::MultiEditSnapshotModel;
using OrvennaCore::SnapshotContext;
using RecallTest::SnapshotRecord;

// Contexts 1..4 over live records and a model with spies.
class MultiEditSnapshotModelTest : public testing::Test
{
protected:
    // Position and number differ by one: contexts[2] carries number 3. The fixture holds the
    // records because a context hands its record out as a weak pointer, and the model refuses a
    // context whose record is gone.
    std::vector<std::shared_ptr<SnapshotRecord>> records{
        std::make_shared<SnapshotRecord>(11, 1), std::make_shared<SnapshotRecord>(12, 2),
        std::make_shared<SnapshotRecord>(13, 3), std::make_shared<SnapshotRecord>(14, 4)};
    // Initialised through makeContexts(), which reads the records, so it has to stay declared
    // after them.
    std::vector<std::unique_ptr<SnapshotContext>> contexts = makeContexts();
    // Holds plain pointers to the contexts and is declared after them, so it is destroyed first.
    MultiEditSnapshotModel model;
    QSignalSpy dataChanged{&model, &MultiEditSnapshotModel::dataChanged};
    QSignalSpy unsavedChanged{&model, &MultiEditSnapshotModel::hasUnsavedChangesChanged};

    // The list takes the contexts; they stay reachable by position.
    std::vector<SnapshotContext *> handTo(OrvennaCore::SnapshotDataList &list)
    {
        std::vector<SnapshotContext *> held;
        for (auto &context : contexts) {
            // The pointer is taken before the move, which leaves the entry in contexts null. After
            // handTo() a test has to use the returned vector.
            held.push_back(context.get());
            list.add(std::move(context));
        }
        return held;
    }

    std::vector<std::unique_ptr<SnapshotContext>> makeContexts()
    {
        std::vector<std::unique_ptr<SnapshotContext>> made;
        for (const auto &record : records)
            made.push_back(std::make_unique<SnapshotContext>(record));
        return made;
    }
};

TEST_F(MultiEditSnapshotModelTest, AddsEachContextOnceInOrder)
{
    // Number 3 joins before number 1, so the expected list shows the order of joining and not of
    // numbers.
    EXPECT_TRUE(model.add(contexts[2].get()));
    EXPECT_TRUE(model.add(contexts[0].get()));
    EXPECT_FALSE(model.add(contexts[2].get()));
    EXPECT_FALSE(model.add(nullptr));
    EXPECT_EQ(model.contexts(),
              (QList<OrvennaCore::ISnapshotContext *>{contexts[2].get(), contexts[0].get()}));
    EXPECT_EQ(model.count(), 2);
    // Two of the four calls were refused, as a duplicate and as null, and those send no signal.
    EXPECT_EQ(dataChanged.count(), 2);

    EXPECT_TRUE(model.remove(contexts[2].get()));
    EXPECT_FALSE(model.remove(contexts[2].get()));
    EXPECT_EQ(model.count(), 1);
    // Two joins and one successful removal make three; the repeated removal adds nothing.
    EXPECT_EQ(dataChanged.count(), 3);
}

TEST_F(MultiEditSnapshotModelTest, AnUnsavedChangeFreezesTheSetUntilCleared)
{
    ASSERT_TRUE(model.add(contexts[0].get()));
    ASSERT_TRUE(model.add(contexts[1].get()));

    records[1]->setHasUnsavedChanges(true);

    EXPECT_TRUE(model.hasUnsavedChanges());
    EXPECT_EQ(unsavedChanged.count(), 1);
    EXPECT_FALSE(model.add(contexts[2].get()));
    // The lock covers the whole set: this context has no unsaved change of its own, yet it cannot
    // leave.
    EXPECT_FALSE(model.remove(contexts[0].get()));
    EXPECT_EQ(model.count(), 2);

    // Clearing works while the set is locked, and resets the flag along with the members.
    model.clear();
    EXPECT_FALSE(model.hasUnsavedChanges());
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(model.add(contexts[2].get()));
}

TEST_F(MultiEditSnapshotModelTest, AFalseReportIsPassedOnWithoutFreezing)
{
    ASSERT_TRUE(model.add(contexts[0].get()));
    records[0]->setHasUnsavedChanges(false);
    EXPECT_FALSE(model.hasUnsavedChanges());
    // The signal comes although the flag stays false, so a listener has to read the flag rather
    // than take the signal as a sign of unsaved work.
    EXPECT_EQ(unsavedChanged.count(), 1);
    EXPECT_TRUE(model.add(contexts[1].get()));
}

TEST_F(MultiEditSnapshotModelTest, ContainsAnswersByCurrentNumbersAfterRenumbering)
{
    OrvennaCore::SnapshotDataList list;
    const std::vector<SnapshotContext *> held = handTo(list);
    ASSERT_TRUE(model.add(held[2]));
    ASSERT_TRUE(model.add(held[3]));

    // Removing number 2 turns the members 3 and 4 into 2 and 3. Number 1 still exists in the list
    // but never joined.
    list.remove(2);

    EXPECT_FALSE(model.contains(4));
    EXPECT_TRUE(model.contains(3));
    EXPECT_TRUE(model.contains(2));
    EXPECT_FALSE(model.contains(1));
}

TEST_F(MultiEditSnapshotModelTest, ARemovedContextNoLongerFreezesTheModelAfterRenumbering)
{
    OrvennaCore::SnapshotDataList list;
    const std::vector<SnapshotContext *> held = handTo(list);
    // 3 joins, 2 is deleted so 3 becomes 2, then a new snapshot takes number 3 and joins.
    ASSERT_TRUE(model.add(held[2]));
    list.remove(2);
    auto freshRecord = std::make_shared<SnapshotRecord>(20, 3);
    // The former number 4 became 3 through the removal, so number 3 has to be freed before the new
    // context can take it.
    list.makeRoom(3);
    auto fresh = std::make_unique<SnapshotContext>(freshRecord);
    SnapshotContext *freshContext = fresh.get();
    list.add(std::move(fresh));
    ASSERT_TRUE(model.add(freshContext));

    // This context joined as number 3, the number the new one has now. Its removal must end the
    // watch on its own record and leave the new one's in place, which matching by the number at
    // joining would mix up.
    ASSERT_TRUE(model.remove(held[2]));
    records[2]->setHasUnsavedChanges(true);
    EXPECT_FALSE(model.hasUnsavedChanges());
    // A removal succeeds only on an unlocked set, so this confirms once more that the departed
    // record had no effect.
    EXPECT_TRUE(model.remove(freshContext));

    ASSERT_TRUE(model.add(freshContext));
    freshRecord->setHasUnsavedChanges(true);
    EXPECT_TRUE(model.hasUnsavedChanges());
}

TEST_F(MultiEditSnapshotModelTest, AContextWhoseRecordIsGoneIsRefused)
{
    // Its data() returns an empty weak pointer. Number 5 is used by no context of the fixture, so
    // the refusal cannot come from a duplicate.
    struct Recordless : OrvennaCore::ISnapshotContext
    {
        quint64 id() const override { return 5; }
        quint16 number() const override { return 5; }
        QString name() const override { return {}; }
        bool isLoading() const override { return false; }
        void markUnsaved() override {}
        void save() override {}
        void beginLoad(bool) override {}
        void endLoad() override {}
        void cancelLoad() override {}
        void beginCreation() override {}
        void endCreation() override {}
        QObject *contextObject() override { return nullptr; }
        std::weak_ptr<OrvennaCore::ISnapshotData> data() const override { return {}; }
    } recordless;
    EXPECT_FALSE(model.add(&recordless));
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(dataChanged.count(), 0);
}

TEST_F(MultiEditSnapshotModelTest, AChangeOnAPoolThreadReachesTheModelOnItsThread)
{
    ASSERT_TRUE(model.add(contexts[0].get()));
    QThread writer;
    QObject onWriter;
    onWriter.moveToThread(&writer);
    writer.start();
    // The lambda runs on the writer thread, where onWriter lives. The blocking call returns only
    // when it is done, which keeps the captured reference valid and puts the change before quit().
    QMetaObject::invokeMethod(
        &onWriter, [&] { records[0]->setHasUnsavedChanges(true); }, Qt::BlockingQueuedConnection);
    writer.quit();
    // A QThread must not be destroyed while it still runs, so the test waits for its end.
    writer.wait();
    // The change has been made, but its report is still queued for this thread; wait() below runs
    // the event loop that delivers it, for up to 2000 ms.
    EXPECT_FALSE(model.hasUnsavedChanges());
    ASSERT_TRUE(unsavedChanged.wait(2000));
    EXPECT_TRUE(model.hasUnsavedChanges());
}

TEST_F(MultiEditSnapshotModelTest, QmlReadsCountUnsavedChangesAndContains)
{
    ASSERT_TRUE(model.add(contexts[1].get()));
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("multiEdit", &model);
    QQmlComponent component(&engine);
    // A call to contains() gives a binding nothing to watch. Reading count first in the comma
    // expression ties the binding to the count's change signal, so it is evaluated again when a
    // context joins.
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "  property int count: multiEdit.count\n"
                      "  property bool unsaved: multiEdit.hasUnsavedChanges\n"
                      "  property bool hasTwo: multiEdit.count, multiEdit.contains(2)\n"
                      "  property bool hasThree: multiEdit.count, multiEdit.contains(3)\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("count").toInt(), 1);
    EXPECT_TRUE(object->property("hasTwo").toBool());
    EXPECT_FALSE(object->property("hasThree").toBool());
    EXPECT_FALSE(object->property("unsaved").toBool());

    ASSERT_TRUE(model.add(contexts[2].get()));
    records[2]->setHasUnsavedChanges(true);
    EXPECT_EQ(object->property("count").toInt(), 2);
    EXPECT_TRUE(object->property("hasThree").toBool());
    EXPECT_TRUE(object->property("unsaved").toBool());
}

} // namespace
