/*
 * Checks the macro repository from three sides: the objects it hands out, the statements it sends
 * and the rows that end up in the table. Objects come as weak pointers, so each is locked before
 * use, and an expired one means that nothing was created. Writes are queued, so a test drains them
 * before it reads the table.
 */
#include "tests/database/RepositoryTestSupport.h"

#include "model/records/IMacroData.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

using namespace DatabaseTest;
using namespace Orvenna::Database;

namespace {

using MacroRepositoryTest = RepositoryFixture;

TEST_F(MacroRepositoryTest, ANegativeModelIndexPutsTheNewMacroAtTheEnd)
{
    seed("INSERT INTO Macro (id, macroIndex, modelIndex) VALUES (1, 10, 2), (2, 11, 0), (3, 12, 1)");
    const auto created = repositories.macros->create(5, -1).lock();
    ASSERT_TRUE(created);
    // The largest model index is 2, so the new macro gets 3; likewise id 4 follows the largest id
    // 3.
    EXPECT_EQ(created->modelIndex(), 3);
    EXPECT_EQ(created->macroIndex(), 5);
    EXPECT_EQ(created->id(), 4u);

    std::vector<int> order;
    for (const auto &macro : repositories.macros->all())
        order.push_back(macro.lock()->macroIndex());
    // Sorted by model index, not by id: 0 is macro 11, 1 is 12, 2 is 10, and the new one is last.
    // Appending moves no other macro, hence no UPDATE.
    EXPECT_EQ(order, (std::vector<int>{11, 12, 10, 5}));
    EXPECT_TRUE(database.writes("UPDATE").empty());
}

TEST_F(MacroRepositoryTest, RemoveBeforeAnythingLoadedFindsNothingAndQueuesNothing)
{
    seed("INSERT INTO Macro (id, macroIndex, modelIndex) VALUES (1, 10, 0)");
    // The row is stored, but remove only looks among loaded macros; the call to all() below loads
    // it.
    EXPECT_FALSE(repositories.macros->remove(10));
    EXPECT_TRUE(database.writes("DELETE").empty());

    ASSERT_EQ(repositories.macros->all().size(), 1);
    EXPECT_TRUE(repositories.macros->remove(10));
    EXPECT_EQ(database.writes("DELETE FROM Macro WHERE macroIndex = :macroIndex").size(), 1u);
    EXPECT_TRUE(repositories.macros->all().isEmpty());
}

TEST_F(MacroRepositoryTest, AChangeOnAnotherThreadIsWrittenWhenTheRepositorysThreadRunsItsLoop)
{
    const auto macro = repositories.macros->create(1, 0).lock();
    ASSERT_TRUE(macro);
    // Joining first proves that the change has been made, and still no UPDATE is sent, because it
    // waits for this thread's event loop.
    std::thread([macro] { macro->setModelIndex(6); }).join();
    EXPECT_TRUE(database.writes("UPDATE Macro").empty());

    QCoreApplication::processEvents();
    const auto updates = database.writes("UPDATE Macro");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(boundValue(updates[0].bindings, ":modelIndex").toInt(), 6);
    drain();
    EXPECT_EQ(ints("SELECT modelIndex FROM Macro"), std::vector<std::int64_t>{6});
}

TEST_F(MacroRepositoryTest, NoIdBeyondSixteenBitsIsHandedOutAndLargerStoredIdsStayUntracked)
{
    // 65535 is the largest 16-bit value, so no higher id is left to give, and 70000 lies outside
    // the range.
    seed("INSERT INTO Macro (id, macroIndex, modelIndex) VALUES (65535, 1, 0), (70000, 2, 1)");
    std::vector<int> tracked;
    for (const auto &macro : repositories.macros->all())
        tracked.push_back(macro.lock()->macroIndex());
    EXPECT_EQ(tracked, std::vector<int>{1});
    EXPECT_TRUE(log.has(QtWarningMsg, {"Macro row with id", "70000"}));

    EXPECT_TRUE(repositories.macros->create(3, -1).expired());
    EXPECT_TRUE(database.writes("INSERT").empty());
    EXPECT_TRUE(log.has(QtWarningMsg, {"Unable to create macro"}));
    drain();
    // The untracked row is only passed over, not deleted.
    EXPECT_EQ(ints("SELECT id FROM Macro ORDER BY id"), (std::vector<std::int64_t>{65535, 70000}));
}

} // namespace
