/*
 * Checks the process-wide macro manager against an in-memory repository and a fake session. The
 * manager accepts its first repository and session and ignores later ones, so the tests share one
 * of each and empty them before every fixture case. Tests of the unwired state need a manager that
 * nobody has set up and skip themselves otherwise. The others create, load, remove or clear
 * macros, then compare the session's list, the repository's records and the emitted signals.
 */
#include "tests/assembly/singletons/InMemoryMacroRepository.h"

#include "assembly/macros/IMacro.h"
#include "assembly/macros/ISessionMacros.h"
#include "assembly/macros/MacroManager.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <climits>

namespace {

using Fakes::InMemoryMacroRepository;
using Fakes::MacroRecord;
using OrvennaCore::IMacro;
using OrvennaCore::MacroManager;

// Returns its list by reference, so the manager edits the very list that the tests inspect.
class FakeSession : public OrvennaCore::ISessionMacros
{
public:
    QList<IMacro *> list;
    QList<IMacro *> &macros() override { return list; }
};

// The manager keeps what it is given first for the whole process, so every
// case that needs it wired shares these.
InMemoryMacroRepository &sharedRepository()
{
    // A function-local static outlives the individual tests, as it must, because the manager goes
    // on using this address in later ones.
    static InMemoryMacroRepository repository;
    return repository;
}

FakeSession &sharedSession()
{
    static FakeSession session;
    return session;
}

// Both flags tell the unwired tests whether this process has already set up the manager. Wire it
// through the two functions below, or the flags will be wrong.
bool repositorySet = false;
bool sessionSet = false;

// May be called repeatedly: every fixture case does so, and the manager keeps the first pointer,
// which is the same one.
void setSharedRepository()
{
    MacroManager::instance()->setMacroRepository(&sharedRepository());
    repositorySet = true;
}

void setSharedSession()
{
    MacroManager::instance()->setSession(&sharedSession());
    sessionSet = true;
}

QList<int> macroIndices(const QList<IMacro *> &macros)
{
    QList<int> result;
    for (IMacro *macro : macros)
        result << macro->macroIndex();
    return result;
}

// These two run before anything wires the manager: as separate processes under
// CTest, and first in file order when the binary runs whole.
TEST(MacroManagerUnwiredTest, NothingWorksBeforeTheRepositoryIsSet)
{
    // Wiring cannot be undone within a process, so in another test order this case can merely be
    // skipped.
    if (repositorySet)
        GTEST_SKIP() << "the repository of this process is already set";
    MacroManager *manager = MacroManager::instance();
    QSignalSpy cleared(manager, &MacroManager::macrosCleared);
    QSignalSpy added(manager, &MacroManager::macroAdded);

    manager->clearMacros();
    EXPECT_FALSE(manager->createMacro(1, 0));
    EXPECT_FALSE(manager->removeMacro(1));
    auto record = std::make_shared<MacroRecord>(1, 1, 0);
    EXPECT_FALSE(manager->createMacroFromData(record));

    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(added.count(), 0);
}

TEST(MacroManagerUnwiredTest, NothingIsMadeWithoutASession)
{
    if (sessionSet)
        GTEST_SKIP() << "the session of this process is already set";
    // Sets the repository but not the session, so the refusals below come from the missing session
    // alone.
    setSharedRepository();
    sharedRepository().clear();
    MacroManager *manager = MacroManager::instance();
    QSignalSpy cleared(manager, &MacroManager::macrosCleared);
    QSignalSpy added(manager, &MacroManager::macroAdded);

    EXPECT_FALSE(manager->createMacro(1, 0));
    auto record = std::make_shared<MacroRecord>(1, 1, 0);
    EXPECT_FALSE(manager->createMacroFromData(record));
    manager->clearMacros();

    // Zero calls show that the session is checked before a record is requested; otherwise a row
    // without a macro would remain.
    EXPECT_EQ(sharedRepository().createCalls, 0);
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(added.count(), 0);
}

class MacroManagerTest : public testing::Test
{
protected:
    // Clearing the list drops pointers without deleting the macros, which have the manager as
    // their parent. Clearing the repository also resets its failure switches from an earlier case.
    void SetUp() override
    {
        setSharedRepository();
        setSharedSession();
        repository.clear();
        session.list.clear();
    }

    // A session holding macros 1 and 2 at positions 0 and 1.
    void makeTwo()
    {
        ASSERT_TRUE(manager->createMacro(1, 0));
        ASSERT_TRUE(manager->createMacro(2, 1));
        ASSERT_EQ(macroIndices(session.list), (QList<int>{1, 2}));
    }

    MacroManager *manager = MacroManager::instance();
    InMemoryMacroRepository &repository = sharedRepository();
    FakeSession &session = sharedSession();
};

TEST_F(MacroManagerTest, SecondMacroWithTheSameIndexIsRefused)
{
    QSignalSpy added(manager, &MacroManager::macroAdded);

    EXPECT_TRUE(manager->createMacro(3, 0));
    // The refusal must come before the repository is asked, hence the single create call below.
    EXPECT_FALSE(manager->createMacro(3, 0));

    ASSERT_EQ(added.count(), 1);
    ASSERT_EQ(session.list.size(), 1);
    // The signal carries the macro first and its position in the list second.
    EXPECT_EQ(added.at(0).at(0).value<IMacro *>(), session.list.at(0));
    EXPECT_EQ(added.at(0).at(1).toInt(), 0);
    EXPECT_EQ(repository.createCalls, 1);
    // The record is asked for with model index -1, so the repository numbers it.
    ASSERT_EQ(repository.records.size(), 1);
    EXPECT_EQ(repository.records[0]->macroIndex(), 3);
    EXPECT_EQ(repository.records[0]->modelIndex(), 0);
    EXPECT_EQ(session.list.at(0)->id(), repository.records[0]->id());
    EXPECT_EQ(session.list.at(0)->parent(), manager);
}

TEST_F(MacroManagerTest, NegativeMacroIndexIsRefusedWithoutTouchingTheRepository)
{
    QSignalSpy added(manager, &MacroManager::macroAdded);
    // INT_MIN stands for the far end of the range, so the check cannot be a comparison with -1
    // alone.
    for (int macroIndex : {-1, -2, INT_MIN})
        EXPECT_FALSE(manager->createMacro(macroIndex, 0)) << macroIndex;
    EXPECT_EQ(repository.createCalls, 0);
    EXPECT_TRUE(repository.statements.isEmpty());
    EXPECT_EQ(added.count(), 0);
}

// Here the repository is asked once and returns an empty pointer; the manager must then neither
// list nor announce anything.
TEST_F(MacroManagerTest, RepositoryGivingNoRecordMeansNoMacro)
{
    repository.failCreate = true;
    QSignalSpy added(manager, &MacroManager::macroAdded);

    EXPECT_FALSE(manager->createMacro(3, 0));
    EXPECT_EQ(repository.createCalls, 1);
    EXPECT_TRUE(session.list.isEmpty());
    EXPECT_EQ(added.count(), 0);
}

// The requested model index, the position announced by macroAdded and the macro indices in their
// resulting order.
struct PlacementCase
{
    int modelIndex;
    int announced;
    QList<int> order;
};

TEST_F(MacroManagerTest, NewMacroIsPlacedByItsModelIndex)
{
    // With two macros present, positions 0 to 2 are possible. Requests outside are clamped: -1
    // goes to the front as 0, and 99 goes to the end as 2.
    const PlacementCase cases[] = {
        {-1, 0, {5, 1, 2}}, {0, 0, {5, 1, 2}}, {1, 1, {1, 5, 2}}, {2, 2, {1, 2, 5}}, {99, 2, {1, 2, 5}},
    };
    for (const PlacementCase &c : cases) {
        SCOPED_TRACE(c.modelIndex);
        // Every case starts again from two macros; the one added by the previous case would shift
        // the positions.
        repository.clear();
        session.list.clear();
        makeTwo();
        QSignalSpy added(manager, &MacroManager::macroAdded);

        ASSERT_TRUE(manager->createMacro(5, c.modelIndex));

        ASSERT_EQ(added.count(), 1);
        EXPECT_EQ(added.at(0).at(1).toInt(), c.announced);
        EXPECT_EQ(macroIndices(session.list), c.order);
        IMacro *made = added.at(0).at(0).value<IMacro *>();
        EXPECT_EQ(session.list.at(c.announced), made);
        // The stored position is the repository's count, not the placement.
        EXPECT_EQ(made->modelIndex(), 2);
    }
}

TEST_F(MacroManagerTest, StoredRecordsAreAppendedOnceEach)
{
    auto first = std::make_shared<MacroRecord>(11, 4, 0);
    auto second = std::make_shared<MacroRecord>(12, 6, 1);
    // Has its own id and model index but repeats macro index 4, which is enough for a refusal.
    auto duplicate = std::make_shared<MacroRecord>(13, 4, 2);
    QSignalSpy added(manager, &MacroManager::macroAdded);

    EXPECT_TRUE(manager->createMacroFromData(first));
    EXPECT_TRUE(manager->createMacroFromData(second));
    EXPECT_FALSE(manager->createMacroFromData(duplicate));
    EXPECT_FALSE(manager->createMacroFromData(std::weak_ptr<OrvennaCore::IMacroData>()));

    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(added.at(0).at(1).toInt(), 0);
    EXPECT_EQ(added.at(1).at(1).toInt(), 1);
    EXPECT_EQ(macroIndices(session.list), (QList<int>{4, 6}));
    EXPECT_EQ(session.list.at(1)->id(), 12);
    // Loading from existing records must not create new rows.
    EXPECT_EQ(repository.createCalls, 0);
}

TEST_F(MacroManagerTest, RemovingAMacroDeletesItsRowAndAnnouncesItsModelIndex)
{
    makeTwo();
    IMacro *second = session.list.at(1);
    QSignalSpy removed(manager, &MacroManager::macroRemoved);
    // Drops the two INSERT lines from makeTwo, leaving the DELETE as the sole statement to
    // compare.
    repository.statements.clear();

    EXPECT_TRUE(manager->removeMacro(2));

    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(macroIndices(session.list), (QList<int>{1}));
    EXPECT_EQ(repository.statements,
              (QStringList{QStringLiteral("DELETE FROM Macro WHERE macroIndex = :macroIndex 2")}));
    // Removal takes the macro off the list but does not delete the object at once, so this earlier
    // pointer can still be used.
    EXPECT_EQ(second->parent(), manager);
}

TEST_F(MacroManagerTest, RemovalThatCannotBeDoneKeepsTheList)
{
    makeTwo();
    QSignalSpy removed(manager, &MacroManager::macroRemoved);

    EXPECT_FALSE(manager->removeMacro(9));
    EXPECT_FALSE(manager->removeMacro(-1));
    // Macro 1 does exist, so this refusal comes from the repository. That the list keeps it shows
    // that an entry goes only after its row has been removed.
    repository.failRemove = true;
    EXPECT_FALSE(manager->removeMacro(1));

    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(macroIndices(session.list), (QList<int>{1, 2}));
}

TEST_F(MacroManagerTest, ClearingEmptiesTheListAndKeepsTheRecords)
{
    makeTwo();
    QSignalSpy cleared(manager, &MacroManager::macrosCleared);

    manager->clearMacros();

    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(session.list.isEmpty());
    // Clearing concerns the list, not the stored rows: both records remain and serve to rebuild
    // the same order. Their indices are accepted again because the session no longer lists them.
    EXPECT_EQ(repository.records.size(), 2);
    // A session load then recreates them from the records.
    for (const auto &record : repository.all())
        EXPECT_TRUE(manager->createMacroFromData(record));
    EXPECT_EQ(macroIndices(session.list), (QList<int>{1, 2}));
}

TEST_F(MacroManagerTest, LaterRepositoryAndSessionAreIgnored)
{
    // These are locals. Had the manager taken them, it would be left with pointers to objects that
    // end with this test.
    InMemoryMacroRepository otherRepository;
    FakeSession otherSession;
    manager->setMacroRepository(&otherRepository);
    manager->setSession(&otherSession);

    EXPECT_TRUE(manager->createMacro(8, 0));

    EXPECT_EQ(otherRepository.createCalls, 0);
    EXPECT_TRUE(otherSession.list.isEmpty());
    EXPECT_EQ(repository.createCalls, 1);
    EXPECT_EQ(macroIndices(session.list), (QList<int>{8}));
}

TEST(MacroManagerInstanceTest, OneManagerWithoutParent)
{
    EXPECT_EQ(MacroManager::instance(), MacroManager::instance());
    // Without a parent, no other QObject deletes the manager along with its children.
    EXPECT_EQ(MacroManager::instance()->parent(), nullptr);
}

} // namespace
