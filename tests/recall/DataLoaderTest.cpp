/*
 * Exercises the generic data loader with a small entity of one observable property and one
 * getter-setter pair. Most tests store differing records, load the entity once to attach its
 * session record, then load again to recall a snapshot. Which records a later edit reaches is read
 * from their write logs and compared with the expected set of snapshots. The entity's data scope,
 * from 0 to 3, decides that set, and multi-edit and creation change it. A last test runs recalls
 * on a pool thread against edits on the test's own thread.
 */
#include "tests/recall/RecallTestDoubles.h"
#include "tests/support/RecordingObservers.h"

#include "recall/loaders/DataLoader.h"
#include "recall/mapping/LoaderMappings.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Orvenna::Core::DataLoadContext;
using Orvenna::Core::DataLoader;
using Orvenna::Core::LoaderFunctionMapping;
using Orvenna::Core::LoaderPropertyMapping;
using Orvenna::Core::makeDataLoaderParts;
using RecallTesting::TestEntity;
using RecallTesting::TestEntityData;
using RecallTesting::TestRepository;
using RecallTesting::TestScopes;
using RecallTesting::TestValues;

namespace {

// Snapshot 0 is the session record throughout. S is the one loaded, T a further one added to
// multi-edit and C one that is created or becomes current.
constexpr quint64 S = 7;
constexpr quint64 T = 8;
constexpr quint64 C = 9;

// Remembers what every load told its hook.
class TestLoader : public DataLoader<TestEntity, TestEntityData>
{
public:
    // Maps two rows, level and then label. Level has a scope predicate of its own, while label has
    // none and depends on the entity's. Their order matters to the tests, as a recall runs the
    // rows from last to first.
    TestLoader(std::shared_ptr<TestRepository> repository, std::shared_ptr<TestScopes> scopes)
        : DataLoader(
              std::move(repository),
              makeDataLoaderParts<TestEntity, TestEntityData>(
                  std::move(scopes), nullptr, &TestScopes::entityInScope,
                  std::make_tuple(LoaderPropertyMapping{&TestScopes::levelInScope, &TestEntity::levelProperty,
                                                        &TestEntityData::setLevel, &TestEntityData::level,
                                                        "level"},
                                  LoaderFunctionMapping{&TestEntity::labelChanged, &TestEntity::setLabel,
                                                        &TestEntity::label, &TestEntityData::setLabel,
                                                        &TestEntityData::label, "label"})))
    {}

    // Called by every load, even one that finds no record, so the list has one entry per load.
    void entityLoaded(TestEntity *, bool sessionRecordAttached, const DataLoadContext &) override
    {
        attached.push_back(sessionRecordAttached);
    }

    std::vector<bool> attached;
};

class DataLoaderTest : public ::testing::Test
{
protected:
    std::shared_ptr<TestRepository> repository = std::make_shared<TestRepository>();
    std::shared_ptr<TestScopes> scopes = std::make_shared<TestScopes>();
    // Must stay below the repository and the scopes: members are initialised in declaration order
    // and the loader is built from both.
    TestLoader loader{repository, scopes};

    // Session record, the loaded snapshot's and a further one's, all different.
    void storeRecords(TestEntity &entity)
    {
        repository->store(&entity, 0, {1.0f, QStringLiteral("session")});
        repository->store(&entity, S, {2.0f, QStringLiteral("loaded")});
        repository->store(&entity, T, {3.0f, QStringLiteral("further")});
    }

    void clearLogs(TestEntity &entity)
    {
        // Records that don't exist are skipped, as a test may have dropped some or not created
        // them yet.
        for (quint64 snapshot : {quint64(0), S, T, C}) {
            if (auto record = repository->record(&entity, snapshot))
                record->clearLog();
        }
    }

    // The snapshots whose records a change of both fields reached.
    std::set<quint64> changeReaches(TestEntity &entity, int origin = 0)
    {
        // Clears the logs, makes an edit and returns the snapshots whose records were written
        // since. The edit stays in the entity: level drops by 1 and label gains a plus sign, so
        // tests compare values before they call this.
        clearLogs(entity);
        // One less than the current value, so the set is a real change and observers are told.
        entity.levelProperty.set(entity.levelProperty.value() - 1.0f, false, origin);
        // setLabel takes no origin and would count as a user's edit, so a change of loaded origin
        // is made through level alone.
        if (origin != Orvenna::Common::LoadedOrigin)
            entity.setLabel(entity.label() + QLatin1Char('+'));
        std::set<quint64> reached;
        for (quint64 snapshot : {quint64(0), S, T, C}) {
            auto record = repository->record(&entity, snapshot);
            if (record && !record->writes().empty())
                reached.insert(snapshot);
        }
        return reached;
    }
};

// --- Targets by data scope ---

TEST_F(DataLoaderTest, ChangesReachTheTargetsOfTheDataScope)
{
    struct Case
    {
        int scope;
        std::set<quint64> afterLoad;
        bool snapshotLookedUp;
        std::set<quint64> afterAdd;
        std::set<quint64> afterRemove;
    };
    // Scope 0 attaches nothing. Scope 1 keeps only the session record and never looks up the
    // snapshot. Scope 2 looks the snapshot up but neither reads nor writes it. Only scope 3 sends
    // edits to the snapshot too and takes part in multi-edit, so T comes and goes there alone.
    const Case cases[] = {
        {0, {}, false, {}, {}},
        {1, {0}, false, {0}, {0}},
        {2, {0}, true, {0}, {0}},
        {3, {0, S}, true, {0, S, T}, {0, S}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scope);
        // A fresh repository starts with no lookups. The fixture's loader still holds the old one,
        // hence a loader for each case.
        repository = std::make_shared<TestRepository>();
        TestLoader scoped(repository, scopes);
        TestEntity entity(c.scope);
        storeRecords(entity);

        scoped.load(&entity, {S, true, false});
        const auto lookups = repository->lookups();
        // Asks only whether S was looked up at all, not how often.
        EXPECT_EQ(std::count(lookups.begin(), lookups.end(), S) > 0, c.snapshotLookedUp);
        if (c.scope == 2) {
            EXPECT_TRUE(repository->record(&entity, S)->accesses().empty()) << "nothing is recalled";
        }
        EXPECT_EQ(changeReaches(entity), c.afterLoad);

        scoped.addToMultiEdit(T);
        EXPECT_EQ(changeReaches(entity), c.afterAdd);
        scoped.removeFromMultiEdit(T);
        EXPECT_EQ(changeReaches(entity), c.afterRemove);
        // The helper has already read T's record through record(), so such reads don't show up as
        // lookups. Those counted here come from the loader.
        if (c.scope < 2) {
            const auto all = repository->lookups();
            EXPECT_EQ(std::count(all.begin(), all.end(), T), 0) << "multi-edit never sees the entity";
        }
    }
}

TEST_F(DataLoaderTest, LoadStartAndRecalledValuesReachTheSessionRecordOnly)
{
    TestEntity entity(3);
    storeRecords(entity);
    loader.load(&entity, {S, true, false});
    ASSERT_EQ(changeReaches(entity), (std::set<quint64>{0, S}));

    // A recalled value must not be written back to the snapshot it came from, only to the session.
    EXPECT_EQ(changeReaches(entity, Orvenna::Common::LoadedOrigin), (std::set<quint64>{0}));

    // Detaches the snapshot before the next one is loaded. Edits made in between would otherwise
    // still change the old one.
    loader.snapshotLoadStarting();
    EXPECT_EQ(changeReaches(entity), (std::set<quint64>{0}));
}

// --- Recall steps ---

TEST_F(DataLoaderTest, ScopedRecallAsksTheEntityOnceAndRunsTheRowsLastToFirst)
{
    TestEntity entity(3);
    storeRecords(entity);
    // The first load attaches the session record and copies from it. The second one, below, is the
    // scoped recall under test, so logs and counter are reset between the two.
    loader.load(&entity, {S, true, false});
    clearLogs(entity);
    scopes->questions = 0;

    loader.load(&entity, {S, true, false});

    // The label row adds no question of its own, as it shares the answer given for the whole
    // entity.
    EXPECT_EQ(scopes->questions.load(), 2) << "the copier's predicate and the level row's";
    const auto accesses = repository->record(&entity, S)->accesses();
    ASSERT_FALSE(accesses.empty());
    // The log holds C strings. Converting them compares the text and not the pointers.
    EXPECT_EQ(std::string(accesses.front()), "label");
    EXPECT_EQ(std::string(accesses.back()), "level");
    EXPECT_EQ(entity.label(), QStringLiteral("loaded"));
    EXPECT_FLOAT_EQ(entity.levelProperty.value(), 2.0f);
}

TEST_F(DataLoaderTest, GetterSetterRowsGoThroughTheEntityOrKeepTheLiveValue)
{
    struct Case
    {
        bool inScope;
        QString entityLabel;
        QString recordLabel;
        QString sessionLabel;
    };
    // Out of scope, the copy goes the other way: the entity keeps its label and the snapshot's
    // record takes it over, so "loaded" becomes "session" there.
    const Case cases[] = {
        {true, QStringLiteral("loaded"), QStringLiteral("loaded"), QStringLiteral("loaded")},
        {false, QStringLiteral("session"), QStringLiteral("session"), QStringLiteral("session")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inScope);
        TestEntity entity(3);
        storeRecords(entity);
        loader.load(&entity, {S, true, false});
        // Set after the first load, which copies every field without asking.
        scopes->entityAnswer = c.inScope;
        // The first load may set the label too, so only the difference counts.
        const int setsBefore = entity.labelSets.load();

        loader.load(&entity, {S, true, false});

        EXPECT_EQ(entity.label(), c.entityLabel);
        EXPECT_EQ(entity.labelSets.load() - setsBefore, c.inScope ? 1 : 0);
        EXPECT_EQ(repository->record(&entity, S)->values().label, c.recordLabel);
        EXPECT_EQ(repository->record(&entity, 0)->values().label, c.sessionLabel)
            << "written back by the signal";
        // The scopes object is shared by the cases, so the answer is put back for the next one.
        scopes->entityAnswer = true;
    }
}

TEST_F(DataLoaderTest, RecallOfEveryFieldTellsAnEqualPropertyAndAsksNothing)
{
    TestEntity entity(3);
    // Made equal to the session's level before the observer is added, so this set is not recorded
    // and the load brings no new value.
    entity.levelProperty.set(1.0f, false, 0);
    std::vector<std::pair<float, Orvenna::Common::ValueChangeOrigin>> calls;
    entity.levelProperty.addObserver(new ValueOriginRecorder<float>(calls));
    storeRecords(entity);

    loader.load(&entity, {S, true, false});

    // The first load copies the whole session record and therefore needs no scope answers.
    EXPECT_EQ(scopes->questions.load(), 0);
    ASSERT_EQ(calls.size(), 1u) << "the first load copies the equal session level";
    EXPECT_EQ(calls[0].second, Orvenna::Common::LoadedOrigin);

    // Gives the snapshot the level that the entity already has. Unlike the first load, a scoped
    // recall is silent about an equal value.
    repository->record(&entity, S)->setLevel(1.0f);
    calls.clear();
    loader.load(&entity, {S, true, false});
    EXPECT_TRUE(calls.empty()) << "a scoped recall of an equal value tells nobody";
}

TEST_F(DataLoaderTest, PropertyThatRefusesLoadsKeepsItselfAndTheRecord)
{
    TestEntity entity(3);
    storeRecords(entity);
    loader.load(&entity, {S, true, false});
    // Switched off only after the first load, so level already holds the session's 1 when the
    // recall offers 2.
    entity.levelProperty.setAcceptLoads(false);
    clearLogs(entity);

    loader.load(&entity, {S, true, false});

    EXPECT_FLOAT_EQ(entity.levelProperty.value(), 1.0f);
    const auto writes = repository->record(&entity, S)->writes();
    // Unlike a field out of scope, a refused one isn't written back either: the record keeps its
    // 2. Only writes to level are counted, as the label row isn't affected by the refusal.
    EXPECT_EQ(
        std::count_if(writes.begin(), writes.end(), [](const char *f) { return std::string(f) == "level"; }),
        0);
    EXPECT_FLOAT_EQ(repository->record(&entity, S)->values().level, 2.0f);
}

TEST_F(DataLoaderTest, MissingSnapshotRecordWithDefaultsResetsAndIsCreatedFromTheEntity)
{
    struct Case
    {
        int scope;
        TestValues created;
    };
    // With scope 3 the new record takes the values of the entity just reset. With scope 2 the
    // entity is reset as well, but its record keeps the plain initial values.
    const Case cases[] = {
        {3, {-20.0f, QStringLiteral("Default")}},
        {2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scope);
        TestEntity entity(c.scope);
        repository->store(&entity, 0, {1.0f, QStringLiteral("session")});
        loader.load(&entity, {S, true, false});
        // Takes away any record the first load may have left, so the next load finds the session
        // attached and the snapshot missing.
        repository->drop(&entity, S);

        // The flags are those of a snapshot without a record for this entity, where defaults are
        // to be applied.
        loader.load(&entity, {S, false, true});

        EXPECT_FLOAT_EQ(entity.levelProperty.value(), -20.0f);
        EXPECT_EQ(entity.label(), QStringLiteral("Default"));
        const auto created = repository->record(&entity, S);
        ASSERT_TRUE(created);
        EXPECT_FLOAT_EQ(created->values().level, c.created.level);
        EXPECT_EQ(created->values().label, c.created.label);
    }
}

// A creation may reach the entities in another order than the loads before it.
TEST_F(DataLoaderTest, CreationInAnotherOrderGivesEachEntityItsOwnRecord)
{
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        TestEntity first(3);
        TestEntity second(3);
        storeRecords(first);
        storeRecords(second);
        // Gives the second entity a label of its own. With equal labels, two swapped records would
        // go unnoticed.
        repository->store(&second, 0, {5.0f, QStringLiteral("second")});
        // The loader is shared by both rounds, so the snapshot targets of the round before are
        // dropped first.
        loader.snapshotLoadStarting();
        loader.load(&first, {S, true, false});
        loader.load(&second, {S, true, false});

        // Announces the new snapshot before the entities are loaded with its identifier. Each load
        // then creates a record from the entity's live values.
        loader.snapshotCreated(C);
        for (TestEntity *entity : reversed ? std::vector<TestEntity *>{&second, &first}
                                           : std::vector<TestEntity *>{&first, &second})
            loader.load(entity, {C, false, false});

        for (TestEntity *entity : {&first, &second}) {
            const auto created = repository->record(entity, C);
            ASSERT_TRUE(created);
            EXPECT_EQ(created->values().label, entity->label());
            // The created snapshot takes the place of S, which no longer receives edits.
            EXPECT_EQ(changeReaches(*entity), (std::set<quint64>{0, C}));
        }
    }
}

// --- Multi-edit end and missing records ---

TEST_F(DataLoaderTest, EndOfMultiEditRecallsTheSessionRecordUnlessSaved)
{
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        TestEntity entity(3);
        storeRecords(entity);
        repository->store(&entity, C, {4.0f, QStringLiteral("current")});
        loader.load(&entity, {S, true, false});
        loader.beginMultiEdit();
        loader.addToMultiEdit(T);
        // Written straight to the record, past the entity, whose label stays "session". The two
        // now differ, which shows whether the end of multi-edit recalls the session record.
        repository->record(&entity, 0)->setLabel(QStringLiteral("edited"));

        loader.endMultiEdit(C, saved);

        // Unsaved, the entity takes "edited" from the session record. Saved, nothing is recalled
        // and it keeps its label.
        EXPECT_EQ(entity.label(), saved ? QStringLiteral("session") : QStringLiteral("edited"));
        // C becomes the loaded snapshot either way, and both S and T stop receiving edits.
        EXPECT_EQ(changeReaches(entity), (std::set<quint64>{0, C}));
    }
}

TEST_F(DataLoaderTest, RemovingASnapshotNeverAddedDropsDeadReferencesAndCreatesItsRecord)
{
    TestEntity entity(3);
    storeRecords(entity);
    loader.load(&entity, {S, true, false});
    loader.addToMultiEdit(T);
    // The loader's reference to T now leads to a record the repository no longer has, and the
    // removal below has to cope with it.
    repository->drop(&entity, T);
    const int createsBefore = repository->creates();

    loader.removeFromMultiEdit(C);

    EXPECT_EQ(repository->creates(), createsBefore + 1);
    // C gets a record but doesn't become a target, as the next check shows: edits still reach only
    // the session and S.
    EXPECT_TRUE(repository->record(&entity, C));
    EXPECT_EQ(changeReaches(entity), (std::set<quint64>{0, S}));
}

TEST_F(DataLoaderTest, NoRecordsAttachNothingAndTheNextLoadTriesAgain)
{
    TestEntity entity(3);
    entity.setLabel(QStringLiteral("live"));
    // With no stored records and none created, the loader has nothing to attach.
    repository->refuseCreate = true;

    loader.load(&entity, {S, true, false});
    loader.load(&entity, {S, true, false});
    EXPECT_EQ(entity.label(), QStringLiteral("live"));
    // An edit while nothing is attached must go through without a record to write to.
    entity.setLabel(QStringLiteral("changed"));

    repository->refuseCreate = false;
    repository->store(&entity, 0, {1.0f, QStringLiteral("session")});
    loader.load(&entity, {S, true, false});
    EXPECT_EQ(entity.label(), QStringLiteral("session"));
    loader.load(&entity, {S, true, false});

    // The hook's flag stays true for each load until one has found the session record. The third
    // load does, so only the fourth gets false. Attaching is thus tried again on every load and
    // not given up after the first.
    EXPECT_EQ(loader.attached, (std::vector<bool>{true, true, true, false}));
}

// --- Threads ---

// Recalls on pool threads while the GUI thread edits and multi-edits the same entities.
TEST_F(DataLoaderTest, EditsDuringPoolThreadRecallsKeepTheSessionRecordInStep)
{
    std::vector<std::unique_ptr<TestEntity>> entities;
    for (int i = 0; i < 8; ++i) {
        // Held by pointer so that the addresses stay the same while the list grows, as the
        // repository finds records by entity.
        entities.push_back(std::make_unique<TestEntity>(3));
        storeRecords(*entities.back());
    }
    std::atomic<bool> stop{false};
    std::atomic<int> recalls{0};
    // No entity has been loaded before, so the session records are first attached on the pool
    // thread, already in competition with the edits.
    QThreadPool::globalInstance()->start([&] {
        while (!stop.load()) {
            loader.snapshotLoadStarting();
            for (auto &entity : entities)
                loader.load(entity.get(), {recalls % 2 ? S : T, true, false});
            ++recalls;
        }
    });
    // Runs at least 300 rounds and on until 20 recalls are done, so both threads really overlap.
    for (int round = 0; round < 300 || recalls.load() < 20; ++round) {
        for (auto &entity : entities) {
            entity->levelProperty.set(float(round % 50), false, 0);
            entity->setLabel(QString::number(round));
        }
        // Changes the multi-edit targets while the pool thread is replacing the loaded snapshot,
        // so both work on the same lists of targets.
        loader.addToMultiEdit(C);
        loader.removeFromMultiEdit(C);
    }
    stop = true;
    // Must come before the entities and the captured locals go out of scope, as the recall uses
    // them up to its last round.
    QThreadPool::globalInstance()->waitForDone();

    for (auto &entity : entities) {
        // The pool is idle now, so these edits have to arrive unchanged. A session record lost
        // during the race would show up as an old value.
        entity->setLabel(QStringLiteral("final"));
        entity->levelProperty.set(-5.0f, false, 0);
        const TestValues session = repository->record(entity.get(), 0)->values();
        EXPECT_EQ(session.label, QStringLiteral("final"));
        EXPECT_FLOAT_EQ(session.level, -5.0f);
    }
}

} // namespace
