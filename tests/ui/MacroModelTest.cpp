/*
 * Tests the list model of macros both over the core macro manager and as a plain list filled from
 * QML. The manager is a process-wide singleton, so all fixture cases share one in-memory session
 * table that is emptied around each case. A case creates core macros through the manager, wraps
 * the live list in a model with a fatal tester attached, then changes the model or the manager and
 * compares rows, stored indices, signals and log messages.
 */
#include "tests/assembly/singletons/InMemoryMacroRepository.h"
#include "tests/ui/LayoutFixture.h"

#include "ui/channels/macros/Macro.h"
#include "ui/channels/macros/MacroModel.h"
#include "ui/channels/macros/MacroModelFactory.h"

#include "assembly/macros/IMacro.h"
#include "assembly/macros/ISessionMacros.h"
#include "assembly/macros/MacroManager.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using OrvennaCore::MacroManager;
using UserInterface::Macro;
using UserInterface::MacroModel;

// The session file is not what these cases look at: table Macro is kept in memory.
struct MacroTable : OrvennaCore::ISessionMacros
{
    // Returns a reference, so the manager changes the same list the tests hand to the model
    // factory and inspect afterwards.
    QList<OrvennaCore::IMacro *> &macros() override { return live; }

    Fakes::InMemoryMacroRepository repository;
    QList<OrvennaCore::IMacro *> live;
};

// The core manager takes its table once per process; each case starts from an empty session list.
MacroTable &table()
{
    // The lambda runs on the first call only. The table is never deleted, so the pointers the
    // manager keeps stay valid until the process ends.
    static MacroTable *shared = [] {
        auto *made = new MacroTable;
        MacroManager::instance()->setMacroRepository(&made->repository);
        MacroManager::instance()->setSession(made);
        return made;
    }();
    return *shared;
}

class MacroModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MacroManager::instance()->clearMacros();
        table().repository.clear();
    }
    // Runs while the model and its tester still exist, so the tester also checks the rows removed
    // by this clear.
    void TearDown() override { MacroManager::instance()->clearMacros(); }

    // Core macros with macro indices `indices`, placed in order, and the session's model over them.
    MacroModel *sessionModel(const QList<int> &indices)
    {
        // The list grows with each macro, so its size is the next free position: indices 1, 2, 3
        // land at 0, 1, 2.
        for (int index : indices)
            EXPECT_TRUE(MacroManager::instance()->createMacro(index, table().live.size()));
        MacroModel *model = factory.create(table().live, &owner);
        tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        return model;
    }

    static QList<int> macroIndices(const MacroModel *model)
    {
        // Reads through data() and the role, as a view would, so a stale role value shows up here
        // even if the items are right.
        QList<int> result;
        for (int row = 0; row < model->count(); ++row)
            result << model->data(model->index(row), MacroModel::MacroIndexRole).toInt();
        return result;
    }

    QObject owner;
    UserInterface::MacroModelFactory factory;
    // Declared last so that it is destroyed before the owner deletes the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(MacroModelTest, InsertingByValuesClampsTheRowAndRefusesUsedOrNegativeIndices)
{
    MacroModel *model = sessionModel({1, 2, 3});
    QSignalSpy counted(model, &MacroModel::countChanged);

    // Row 99 is clamped to the end of the three existing rows, which makes the new macro row 3.
    ASSERT_TRUE(model->insertMacro(QStringLiteral("Mute all"), 9, QUrl(QStringLiteral("qrc:/mute.svg")),
                                   QColor(Qt::red), 99));
    EXPECT_EQ(macroIndices(model), QList<int>({1, 2, 3, 9}));
    Macro *inserted = model->itemAt(3);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(model->data(model->index(3), MacroModel::NameRole).toString(), "Mute all");
    EXPECT_EQ(model->data(model->index(3), MacroModel::ColorRole).value<QColor>(), QColor(Qt::red));
    // The model is the parent of a macro it makes from values, and so deletes it.
    EXPECT_EQ(inserted->parent(), model);
    EXPECT_EQ(counted.count(), 1);

    UiTest::LogCapture log;
    // Index 2 already belongs to the second macro; row 0 would be valid, so only the index can
    // cause the refusal.
    EXPECT_FALSE(model->insertMacro(QStringLiteral("Spill"), 2, QUrl(), QColor(), 0));
    EXPECT_TRUE(log.contains("Failed to insert macro \"Spill\" to the model at index: 0"))
        << log.lines.join('\n').toStdString();
    EXPECT_FALSE(model->insertMacro(QStringLiteral("Spill"), -1, QUrl(), QColor(), 0));
    EXPECT_EQ(model->count(), 4);
    EXPECT_EQ(counted.count(), 1);
}

TEST_F(MacroModelTest, AddAndInsertRefuseNullNegativeAndDuplicateMacros)
{
    MacroModel *model = sessionModel({});
    // The macros are parented to the model, so those it refuses below are still deleted with it.
    model->addMacro(new Macro(QStringLiteral("A"), 7, QUrl(), QColor(), model));
    QSignalSpy counted(model, &MacroModel::countChanged);

    struct Case
    {
        const char *name;
        Macro *macro;
        QString warning;
    };
    // A negative index is refused with the same text as a duplicate, although no macro with index
    // -2 is in the model.
    const Case cases[] = {
        {"duplicate", new Macro(QStringLiteral("B"), 7, QUrl(), QColor(), model),
         "Model already contains a macro with the same macro index: 7"},
        {"negative", new Macro(QStringLiteral("C"), -2, QUrl(), QColor(), model),
         "Model already contains a macro with the same macro index: -2"},
        {"null", nullptr, "NULL macro object"},
    };
    for (const Case &c : cases) {
        {
            // Each call gets its own capture, so the warning from addMacro() can't satisfy the
            // check on insertMacro().
            UiTest::LogCapture log;
            model->addMacro(c.macro);
            EXPECT_TRUE(log.contains(c.warning)) << c.name;
        }
        {
            UiTest::LogCapture log;
            EXPECT_FALSE(model->insertMacro(c.macro, 0)) << c.name;
            EXPECT_TRUE(log.contains(c.warning)) << c.name;
        }
        EXPECT_EQ(model->count(), 1) << c.name;
    }
    // The spy was made after the first macro was added, so it counts the refused calls alone.
    EXPECT_EQ(counted.count(), 0);
    EXPECT_EQ(model->itemAtMacroIndex(7)->name(), "A");
    EXPECT_EQ(model->itemAtMacroIndex(8), nullptr);
}

TEST_F(MacroModelTest, RemovingRenumbersTheStoredModelIndices)
{
    MacroModel *model = sessionModel({10, 11, 12, 13});
    QPointer<Macro> removed = model->itemAt(1);
    QSignalSpy counted(model, &MacroModel::countChanged);

    ASSERT_TRUE(model->removeMacro(removed));
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(macroIndices(model), QList<int>({10, 12, 13}));
    // The removal leaves the core list at four entries, so the entry at position 1 is skipped:
    // model rows 0, 1, 2 are core entries 0, 2, 3.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table().live.at(row == 0 ? 0 : row + 1)->modelIndex(), row);
    // The removed macro is deleted through a deferred delete. No event loop runs here, so the
    // event has to be delivered by hand before the pointer can become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(removed.isNull());

    EXPECT_FALSE(model->removeMacro(nullptr));
    // A macro the model doesn't hold must be refused and left alone; this one lives on the stack.
    Macro stranger(QStringLiteral("X"), 40, QUrl(), QColor(), nullptr);
    EXPECT_FALSE(model->removeMacro(&stranger));
    // These are the rows just outside the valid range 0 to 2 that is left after the removal.
    for (int bad : {-1, 3}) {
        UiTest::LogCapture log;
        EXPECT_FALSE(model->removeMacroAt(bad));
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to get macro at index: %1").arg(bad)));
    }
    EXPECT_EQ(model->count(), 3);
}

// At every move the rows the model shows must be what Qt was told: a shadow list follows the
// signals and is compared with the model's data after each one.
TEST_F(MacroModelTest, SwapsExchangeTwoMacrosAndEveryMoveMatchesTheData)
{
    struct Case
    {
        int first;
        int second;
        QList<int> expected;
    };
    // The cases cover a swap of the ends in both argument orders, neighbours given in reverse, and
    // a pair with one row between.
    const Case cases[] = {
        {0, 3, {13, 11, 12, 10}},
        {3, 0, {13, 11, 12, 10}},
        {2, 1, {10, 12, 11, 13}},
        {0, 2, {12, 11, 10, 13}},
    };
    for (const Case &c : cases) {
        // Googletest calls SetUp() once per test, so each round empties the manager itself.
        SetUp();
        MacroModel *model = sessionModel({10, 11, 12, 13});
        QList<int> shadow = macroIndices(model);
        int moves = 0;
        QObject::connect(model, &QAbstractItemModel::rowsMoved, model,
                         [&](const QModelIndex &, int start, int, const QModelIndex &, int destination) {
                             // Qt reports the destination as a row in the list before the move,
                             // while QList::move() wants the final position. Moving row 0 to the
                             // end of four rows reports 4, which becomes move(0, 3); an upward
                             // move needs no correction.
                             shadow.move(start, destination > start ? destination - 1 : destination);
                             EXPECT_EQ(macroIndices(model), shadow) << c.first << "," << c.second;
                             ++moves;
                         });

        model->swapMacros(c.first, c.second);

        EXPECT_EQ(macroIndices(model), c.expected) << c.first << "," << c.second;
        // Neighbours need one move. Others need two: for rows 0 and 3, 10 can go to the end,
        // giving 11, 12, 13, 10, and then 13 to the front, giving 13, 11, 12, 10.
        EXPECT_EQ(moves, qAbs(c.first - c.second) < 2 ? 1 : 2);
        for (int row = 0; row < model->count(); ++row)
            EXPECT_EQ(model->itemAt(row)->modelIndex(), row) << c.first << "," << c.second << " row " << row;
        // The tester goes before its model. Deleting the model also ends the connection whose
        // lambda refers to this round's locals, and keeps the old model from following the manager
        // in the next round.
        tester.reset();
        delete model;
    }
}

TEST_F(MacroModelTest, EqualOrOutOfRangeSwapsChangeNothing)
{
    MacroModel *model = sessionModel({10, 11, 12});
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
    {
        UiTest::LogCapture log;
        model->swapMacros(1, 1);
        EXPECT_TRUE(log.contains("Cant drop to the same object"));
    }
    // One case lies below the first row and one equals the count; neither may move the valid
    // partner.
    model->swapMacros(-1, 2);
    model->swapMacros(0, 3);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(macroIndices(model), QList<int>({10, 11, 12}));
}

TEST_F(MacroModelTest, FollowsTheCoreManagersAddsRemovalsAndClear)
{
    MacroModel *model = sessionModel({10, 11});

    // The second argument is a position, so 20 lands between 10 and 11.
    ASSERT_TRUE(MacroManager::instance()->createMacro(20, 1));
    EXPECT_EQ(macroIndices(model), QList<int>({10, 20, 11}));

    // Removal goes by macro index, not by row: 10 would be out of range as a row.
    ASSERT_TRUE(MacroManager::instance()->removeMacro(10));
    EXPECT_EQ(macroIndices(model), QList<int>({20, 11}));

    QPointer<Macro> kept = model->itemAt(0);
    QSignalSpy counted(model, &MacroModel::countChanged);
    MacroManager::instance()->clearMacros();
    EXPECT_EQ(model->count(), 0);
    // Two macros go, yet the count signal comes once for the whole clear.
    EXPECT_EQ(counted.count(), 1);
    // No deferred delete is delivered here, so the clear must have deleted the macro at once.
    EXPECT_TRUE(kept.isNull());
}

TEST_F(MacroModelTest, CoreBackedMacroWritesThroughToTheCoreAndValueMacroStores)
{
    MacroModel *model = sessionModel({10});
    Macro *backed = model->itemAt(0);
    QSignalSpy backedChanged(backed, &Macro::macroIndexChanged);
    // The setter must reach the core macro, and one change must give one signal even though the
    // core is involved.
    backed->setMacroIndex(15);
    EXPECT_EQ(table().live.at(0)->macroIndex(), 15);
    EXPECT_EQ(backed->macroIndex(), 15);
    EXPECT_EQ(backedChanged.count(), 1);

    Macro value(QStringLiteral("V"), 3, QUrl(), QColor(), nullptr);
    // A macro that has not been placed in a model has -1 as its model index.
    EXPECT_EQ(value.modelIndex(), -1);
    EXPECT_FALSE(value.color().isValid());
    QSignalSpy valueChanged(&value, &Macro::macroIndexChanged);
    // Setting the index it already has must not signal; only the change to 4 counts.
    value.setMacroIndex(3);
    value.setMacroIndex(4);
    EXPECT_EQ(value.macroIndex(), 4);
    EXPECT_EQ(valueChanged.count(), 1);
}

// The plain list of unplaced macros is made and filled by QML.
TEST(MacroModelQmlTest, QmlMakesAndFillsAPlainList)
{
    qmlRegisterType<MacroModel>("orvenna", 1, 0, "MacroModel");
    // QML needs the type registered to use what itemAt() returns, but may not create one itself.
    qmlRegisterUncreatableType<Macro>("orvenna", 1, 0, "Macro", "Can not create Macro type from QML");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The second insert at row 0 pushes the first macro down, giving 2, 4. The swap turns that
    // into 4, 2, so itemAt(1) is "Spill".
    component.setData("import QtQml 2.15\nimport orvenna 1.0\n"
                      "QtObject {\n"
                      "  property MacroModel list: MacroModel {}\n"
                      "  property int shown: list.count\n"
                      "  function fill() {\n"
                      "    list.insertMacro('Mute all', 4, 'qrc:/mute.svg', 'red', 0);\n"
                      "    list.insertMacro('Spill', 2, 'qrc:/spill.svg', 'blue', 0);\n"
                      "    list.swapMacros(0, 1);\n"
                      "    return list.itemAt(1).name;\n"
                      "  }\n"
                      "}",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *list = root->property("list").value<MacroModel *>();
    ASSERT_NE(list, nullptr);
    // Attached before fill() runs, so both inserts and the swap are checked.
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QVariant second;
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "fill", Q_RETURN_ARG(QVariant, second)));
    EXPECT_EQ(second.toString(), "Spill");
    // The property is bound to the list's count and reaches 2 only if the model signals its count
    // changes.
    EXPECT_EQ(root->property("shown").toInt(), 2);
    EXPECT_EQ(list->itemAt(0)->macroIndex(), 4);
    EXPECT_EQ(list->itemAt(0)->modelIndex(), 0);
    EXPECT_EQ(list->itemAt(0)->color(), QColor(Qt::red));
}

} // namespace
