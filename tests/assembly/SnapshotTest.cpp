/*
 * Checks how a snapshot passes its record's values and signals on, and how a creator turns a
 * number into a filled context. The snapshot tests bind a record with setData, attach a ChangeLog
 * afterwards and compare the signals in order. The creator tests share a journal into which the
 * context maker, the context and the loader write, so one list proves the sequence of calls across
 * objects. The remaining tests cover the two factories with injected makers, including null ones,
 * and the macro loader over an in-memory repository.
 */
#include "tests/assembly/SessionTestDoubles.h"

#include "assembly/macros/MacroDataLoader.h"
#include "assembly/session/ISession.h"
#include "assembly/session/Session.h"
#include "assembly/snapshots/Snapshot.h"
#include "assembly/snapshots/SnapshotContextFactory.h"
#include "assembly/snapshots/SnapshotCreator.h"
#include "assembly/snapshots/SnapshotDataProviderFactory.h"
#include "tests/assembly/singletons/InMemoryMacroRepository.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace OrvennaCore;
using Fakes::SnapshotRecord;

namespace {

// Logs the five change signals of a snapshot in the order they come.
class ChangeLog
{
public:
    // Attach the log after the setup whose signals should not count: entries holds what is emitted
    // from here on.
    explicit ChangeLog(ISnapshot &snapshot)
    {
        watch(snapshot, &ISnapshot::numberChanged, "number");
        watch(snapshot, &ISnapshot::nameChanged, "name");
        watch(snapshot, &ISnapshot::noteChanged, "note");
        watch(snapshot, &ISnapshot::hasUnsavedChangesChanged, "unsaved");
        watch(snapshot, &ISnapshot::gpoSnapshotBehaviourChanged, "gpo");
    }

    QStringList entries;

private:
    void watch(ISnapshot &snapshot, void (ISnapshot::*signal)(), const char *name)
    {
        // The lambda keeps this and the connection has no context object, so it lasts as long as
        // the snapshot. The log must therefore still exist whenever the snapshot emits.
        QObject::connect(&snapshot, signal, [this, name] { entries << name; });
    }
};

// The order matters, since the lists are compared element by element. It is the order in which a
// snapshot announces a bound or changed record.
const QStringList AllFive{"number", "name", "note", "unsaved", "gpo"};

TEST(SnapshotTest, WithoutRecordReportsFallbacksAndIgnoresSetters)
{
    Snapshot snapshot;
    ChangeLog log(snapshot);
    EXPECT_EQ(snapshot.number(), 0);
    EXPECT_EQ(snapshot.name(), QString());
    EXPECT_EQ(snapshot.note(), QString());
    EXPECT_FALSE(snapshot.hasUnsavedChanges());
    EXPECT_EQ(snapshot.gpoSnapshotBehaviour(), GpoNone);

    // With no record to write to, the setters drop their values: nothing is logged and the number
    // stays 0 rather than becoming 3.
    snapshot.setNumber(3);
    snapshot.setName("Intro");
    snapshot.setNote("note");
    snapshot.setGpoSnapshotBehaviour(GpoOn);
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(snapshot.number(), 0);
}

TEST(SnapshotTest, SetDataAnnouncesAllFiveAndReadsTheRecord)
{
    Snapshot snapshot;
    auto record = std::make_shared<SnapshotRecord>(7, 12);
    record->setName("Verse");
    record->setNote("quiet");
    record->setHasUnsavedChanges(true);
    record->setGpoSnapshotBehaviour(GpoOff);
    // Created after the record is filled and before it is bound, so the log shows what setData
    // itself emits.
    ChangeLog log(snapshot);

    snapshot.setData(record);
    EXPECT_EQ(log.entries, AllFive);
    EXPECT_EQ(snapshot.number(), 12);
    EXPECT_EQ(snapshot.name(), "Verse");
    EXPECT_EQ(snapshot.note(), "quiet");
    EXPECT_TRUE(snapshot.hasUnsavedChanges());
    EXPECT_EQ(snapshot.gpoSnapshotBehaviour(), GpoOff);
}

// The write goes through the record, whose change signal makes the snapshot announce all five; the
// setter then adds its own signal. Setting "New" thus logs six entries, with "name" second and
// last.
TEST(SnapshotTest, SetNameAnnouncesTheRecordChangeThenItsOwn)
{
    Snapshot snapshot;
    auto record = std::make_shared<SnapshotRecord>(1, 1);
    record->setName("Old");
    snapshot.setData(record);
    ChangeLog log(snapshot);

    // An equal name stops before any signal, so the log is still empty when the real change
    // follows.
    snapshot.setName("Old");
    EXPECT_TRUE(log.entries.isEmpty());

    snapshot.setName("New");
    EXPECT_EQ(record->name(), "New");
    EXPECT_EQ(log.entries, AllFive + QStringList{"name"});
}

TEST(SnapshotTest, EachSetterWritesTheRecordAndEmitsItsSignalLast)
{
    // One setter call with the signal expected last. Each value differs from what the new record
    // holds, otherwise the first call would emit nothing.
    struct Case
    {
        std::function<void(Snapshot &)> set;
        const char *signal;
    };
    const std::vector<Case> cases{
        {[](Snapshot &s) { s.setNumber(44); }, "number"},
        {[](Snapshot &s) { s.setNote("loud"); }, "note"},
        {[](Snapshot &s) { s.setGpoSnapshotBehaviour(GpoOn); }, "gpo"},
    };
    for (const auto &c : cases) {
        Snapshot snapshot;
        auto record = std::make_shared<SnapshotRecord>(1, 1);
        snapshot.setData(record);
        ChangeLog log(snapshot);
        c.set(snapshot);
        EXPECT_EQ(log.entries, AllFive + QStringList{c.signal}) << c.signal;
        // The record now holds this value, so the second call must leave the log at 5 + 1 = 6
        // entries.
        c.set(snapshot);
        EXPECT_EQ(log.entries.size(), 6) << c.signal << ": the stored value again emits nothing";
    }
}

TEST(SnapshotTest, RebindingDisconnectsTheOldRecord)
{
    Snapshot snapshot;
    auto first = std::make_shared<SnapshotRecord>(1, 1);
    auto second = std::make_shared<SnapshotRecord>(2, 2);
    snapshot.setData(first);
    snapshot.setData(second);
    ChangeLog log(snapshot);

    first->setName("Elsewhere");
    EXPECT_TRUE(log.entries.isEmpty());
    // The change is made on the record directly, bypassing the snapshot's setter, so the five
    // entries come without a sixth "note" at the end.
    second->setNote("here");
    EXPECT_EQ(log.entries, AllFive);

    snapshot.setData(std::weak_ptr<ISnapshotData>());
    // Cleared after the unbinding, so that signals from setData itself are not mistaken for
    // signals from the old record.
    log.entries.clear();
    second->setNote("gone");
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(snapshot.number(), 0);
}

TEST(SnapshotTest, ARecordReleasedElsewhereGivesFallbacks)
{
    Snapshot snapshot;
    auto record = std::make_shared<SnapshotRecord>(1, 9);
    snapshot.setData(record);
    // The snapshot does not keep its record alive: dropping this pointer destroys it. Reading then
    // gives 0 instead of 9, and setName has nothing to write to.
    record.reset();
    EXPECT_EQ(snapshot.number(), 0);
    snapshot.setName("x");
    EXPECT_EQ(snapshot.name(), QString());
}

// The creator over an in-memory repository, a recording loader and contexts
// made through the construction seam.
class SnapshotCreatorTest : public ::testing::Test
{
protected:
    // The lambda uses journal, which is declared further down. That works because it runs when a
    // context is created, by which time the whole fixture exists.
    SnapshotContextFactory contexts{[this](std::shared_ptr<ISnapshotData> data) {
        journal << "context";
        return std::make_unique<Fakes::RecordingContext>(std::move(data), &journal);
    }};
    QStringList journal;
    std::shared_ptr<Fakes::InMemorySnapshotRepository> repository =
        std::make_shared<Fakes::InMemorySnapshotRepository>();
    std::shared_ptr<Fakes::RecordingDataLoader> loader =
        std::make_shared<Fakes::RecordingDataLoader>(&journal);
    // Built without collaborators, since the tests need nothing from it but its address.
    Session emptySession{nullptr, nullptr, nullptr, {}, {},      {},      {},      {},     nullptr,
                         nullptr, {},      {},      {}, nullptr, nullptr, nullptr, nullptr};
    ISession *session = &emptySession;
    // Members are initialised in declaration order, so the creator has to stay below the session,
    // repository, factory and loader it is built from.
    SnapshotCreator creator{session, repository, &contexts, loader};
    Fakes::NamingProvider provider;
};

TEST_F(SnapshotCreatorTest, CreatesFillsFromTheLiveModelAndHandsTheContextOver)
{
    // An id unlike the number shows up any mix-up: id 41 and number 5 must each land in their own
    // place in the row and in the journal.
    repository->nextId = 41;
    auto context = creator.create(5, provider);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->id(), 41u);
    EXPECT_EQ(provider.calls, 1);
    ASSERT_EQ(repository->records.size(), 1u);
    EXPECT_EQ(repository->records[0]->name(), "Snapshot 5");
    EXPECT_EQ(repository->statements,
              QStringList{"INSERT INTO Snapshot (id, number, name, note) VALUES (41, 5, 'Snapshot 5', '')"});

    // The load has to fall between beginCreation and endCreation; "creating=1" confirms that the
    // context was still marked while the loader ran.
    EXPECT_EQ(journal, QStringList({"context", "beginCreation", "load 41 creating=1", "endCreation"}));
    ASSERT_EQ(loader->contexts.size(), 1u);
    EXPECT_EQ(loader->contexts[0].snapshotId, 41u);
    EXPECT_FALSE(loader->contexts[0].keepValues);
    EXPECT_FALSE(loader->contexts[0].applyDefaults);
    EXPECT_EQ(loader->sessions[0], session);

    // The cast is valid because the fixture's maker returns nothing but RecordingContext objects.
    auto *recording = static_cast<Fakes::RecordingContext *>(context.get());
    EXPECT_FALSE(recording->creating);
    EXPECT_TRUE(recording->fresh) << "the second mark stays until the first recall";
}

TEST_F(SnapshotCreatorTest, LogsTheNumberAndId)
{
    QStringList messages;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture. It reaches
    // the local list through this static pointer, which is set anew on each run.
    static QStringList *sink = nullptr;
    sink = &messages;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { *sink << text; });
    repository->nextId = 3;
    creator.create(8, provider);
    // The earlier handler comes back before the checks, so later messages no longer go to a list
    // that ends with this test.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, QStringList{"Creating new snapshot with number: 8 and id: 3"});
}

TEST_F(SnapshotCreatorTest, ARefusedRecordGivesNullWithoutLogOrLoad)
{
    QStringList messages;
    static QStringList *sink = nullptr;
    sink = &messages;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { *sink << text; });
    // The refusal comes from the repository. The empty journal shows that no context was made
    // either, so the creator stops before its log message and the load.
    repository->failCreate = true;
    auto context = creator.create(5, provider);
    qInstallMessageHandler(previous);

    EXPECT_EQ(context, nullptr);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(loader->contexts.empty());
}

TEST(SnapshotContextFactoryTest, MakesContextsThroughItsSeamOnly)
{
    QStringList journal;
    SnapshotContextFactory factory{[&](std::shared_ptr<ISnapshotData> data) {
        return std::make_unique<Fakes::RecordingContext>(std::move(data), &journal);
    }};
    auto record = std::make_shared<SnapshotRecord>(17, 2);
    auto context = factory.create(record);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->id(), 17u);
    // A null record gives a null context although a maker is set; below, a missing maker gives
    // null although the record is valid.
    EXPECT_EQ(factory.create(nullptr), nullptr);

    SnapshotContextFactory unset{nullptr};
    EXPECT_EQ(unset.create(record), nullptr);
}

TEST(SnapshotDataProviderFactoryTest, SharesTheDefaultAndMakesCopyProvidersOverIt)
{
    auto defaults = std::make_shared<Fakes::NamingProvider>();
    ISnapshotContext *seenContext = nullptr;
    std::shared_ptr<ISnapshotDataProvider> seenDefault;
    // The maker notes its arguments, so the test can see that the factory passes on the given
    // source together with its own default provider.
    SnapshotDataProviderFactory factory{
        defaults, [&](ISnapshotContext *context, std::shared_ptr<ISnapshotDataProvider> fallback) {
            seenContext = context;
            seenDefault = fallback;
            return std::make_shared<Fakes::NamingProvider>();
        }};
    EXPECT_EQ(factory.defaultProvider(), defaults);

    QStringList journal;
    Fakes::RecordingContext source(std::make_shared<SnapshotRecord>(1, 1), &journal);
    auto first = factory.createCopyProvider(&source);
    auto second = factory.createCopyProvider(&source);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "a new provider each time";
    EXPECT_EQ(seenContext, &source);
    EXPECT_EQ(seenDefault, defaults);

    SnapshotDataProviderFactory unset{defaults, nullptr};
    EXPECT_EQ(unset.createCopyProvider(&source), nullptr);
}

TEST(MacroDataLoaderTest, PassesTheStoredMacrosThrough)
{
    Fakes::InMemoryMacroRepository repository;
    // A model index of -1 lets the repository number the records itself, here 0 and 1. The loader
    // must return them in stored order with macro indices 2 and 5.
    repository.create(2, -1);
    repository.create(5, -1);
    Orvenna::Core::MacroDataLoader loader(&repository);
    const auto macros = loader.load();
    ASSERT_EQ(macros.size(), 2);
    EXPECT_EQ(macros[0].lock()->macroIndex(), 2);
    EXPECT_EQ(macros[1].lock()->macroIndex(), 5);

    // Without a repository the loader gives an empty list.
    Orvenna::Core::MacroDataLoader none(nullptr);
    EXPECT_TRUE(none.load().isEmpty());
}

} // namespace
