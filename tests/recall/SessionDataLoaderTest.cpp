/*
 * Runs whole session loads against in-memory tables and checks what ends up in the session, the
 * snapshot list and the stored record. The fixture wires a SessionDataLoader to these tables and
 * to doubles that write into one list of notices, so the order of side effects can be compared. A
 * test first fills the tables, then calls prepareSession and load, and settles before it looks at
 * results, because part of the work runs on other threads. The macro manager's state outlives a
 * single fixture and is shared by the tests in the process.
 */
#include "io/GpioController.h"
#include "tests/assembly/singletons/InMemoryMacroRepository.h"
#include "tests/recall/RecallTestRecords.h"
#include "tests/recall/SnapshotRecallFixture.h"
#include "tests/support/RealCardSlots.h"
#include "tests/support/ScopeTestDoubles.h"

#include "assembly/macros/IMacro.h"
#include "assembly/macros/MacroDataLoader.h"
#include "assembly/macros/MacroManager.h"
#include "assembly/session/SessionLoadContext.h"
#include "model/IChannelLoadScope.h"
#include "model/IGlobalScope.h"
#include "model/IPresetManager.h"
#include "model/channels/ISoloChannel.h"
#include "model/io/IGpioController.h"
#include "model/io/IPortScanner.h"
#include "model/meters/IMeterStore.h"
#include "model/meters/MeterStore.h"
#include "model/repositories/ISessionRepository.h"
#include "recall/loaders/ConsoleDataLoader.h"
#include "recall/session/DefaultSessionDataProvider.h"
#include "recall/session/SessionDataLoader.h"
#include "recall/session/SessionScopeDataLoader.h"
#include "recall/snapshots/SnapshotDataPreLoader.h"

#include <gtest/gtest.h>

namespace {

using RecallRun::SnapshotRecallFixture;

// Table Session in memory: one row or none.
class InMemorySessionRepository : public Orvenna::Core::ISessionRepository
{
public:
    // The name is noted before the refusal, so refused attempts are counted too. The repository
    // owns the row and hands out a weak pointer, which expires once the record is replaced or the
    // repository goes.
    std::weak_ptr<Orvenna::Core::ISessionData> create(const QString &name) override
    {
        createdNames << name;
        // An empty weak pointer locks to null, which is how the caller learns that there is no
        // record.
        if (refuseCreate)
            return {};
        record = std::make_shared<Fakes::SessionRecord>();
        record->setName(name);
        return record;
    }
    std::weak_ptr<Orvenna::Core::ISessionData> sessionData() override { return record; }

    std::shared_ptr<Fakes::SessionRecord> record;
    QStringList createdNames;
    bool refuseCreate = false;
};

// The collaborators a session load only notifies, logging into one shared list.
class RecordingPresets : public Orvenna::Core::IPresetManager
{
public:
    // The log is borrowed and must outlive this object; in the fixture it is the notices member.
    explicit RecordingPresets(QStringList *log) : m_log(log) {}
    void reload() override { *m_log << "preset reload"; }
    bool savePresets(Orvenna::Core::IFileProgressNotifier *, const QString &,
                     const QList<Orvenna::Core::IPreset *> &) override
    {
        return false;
    }
    bool loadPresets(Orvenna::Core::IFileProgressNotifier *, const QString &) override { return false; }
    void create(const QString &, const QString &, const QString &, quint32,
                const Orvenna::Core::ICopyableChannel *) override
    {}
    void remove(Orvenna::Core::IPreset *) override {}
    void renamePreset(Orvenna::Core::IPreset *, const QString &) override {}
    void update(Orvenna::Core::IPreset *, quint32, const Orvenna::Core::ICopyableChannel *) override {}
    void renamePresetGroup(const QString &, const QString &) override {}

private:
    QStringList *m_log;
};

// The GPIO controller, noting each announcement of its output.
std::shared_ptr<Orvenna::Core::GpioController> notingGpio(QStringList *log)
{
    auto gpio = std::make_shared<Orvenna::Core::GpioController>(nullptr, nullptr);
    // The connection has no context object and lasts until the controller is destroyed, so the
    // list behind the captured pointer has to live at least that long.
    QObject::connect(gpio.get(), &Orvenna::Core::IGpioController::outputChanged,
                     [log] { *log << "gpio reset"; });
    return gpio;
}

// The macro manager is one per process and takes its repository and macro list once: both live as
// long as the process, and each session load of these tests goes through them.
struct ProcessMacros : OrvennaCore::ISessionMacros
{
    // Handed out by reference, so the tests read the very list that the manager was given through
    // setSession.
    QList<OrvennaCore::IMacro *> &macros() override { return list; }

    QList<OrvennaCore::IMacro *> list;
    // Table Macro in table order.
    std::shared_ptr<Fakes::InMemoryMacroRepository> table =
        std::make_shared<Fakes::InMemoryMacroRepository>();
};

ProcessMacros &processMacros()
{
    // The initialiser runs once, on the first call, however many fixtures are built. The object is
    // allocated and not deleted, so the raw pointers given to the manager stay valid until the
    // process ends.
    static ProcessMacros *macros = [] {
        auto *made = new ProcessMacros;
        OrvennaCore::MacroManager::instance()->setMacroRepository(made->table.get());
        OrvennaCore::MacroManager::instance()->setSession(made);
        return made;
    }();
    return *macros;
}

// Adds the session-level collaborators to the snapshot recall fixture. The base supplies the
// session, the manager, the snapshot repository and the journal that the tests use.
struct SessionLoadFixture : SnapshotRecallFixture
{
    explicit SessionLoadFixture(
        std::shared_ptr<Orvenna::Core::IWrexaPortScannerFactory> cardSlotScanners = nullptr)
        : SnapshotRecallFixture(std::move(cardSlotScanners))
    {
        // One repository is registered with both the preloader and the manager, so its asked()
        // list shows the reads of either in a single order.
        preLoader->add(storage);
        manager->addSnapshotAwareRepository(storage);
    }

    // Stored snapshot rows of these numbers, in this order, named after their stored number.
    std::vector<std::shared_ptr<Fakes::SnapshotRecord>> storeRows(const std::vector<int> &numbers)
    {
        std::vector<std::shared_ptr<Fakes::SnapshotRecord>> rows;
        for (int number : numbers) {
            // Gives a new row a name built from the number it already has, such as "Stored 8". The
            // load renumbers rows but keeps their names, so a name still tells which row ended up
            // where.
            struct Naming : OrvennaCore::ISnapshotDataProvider
            {
                void provide(OrvennaCore::ISnapshotData &record) override
                {
                    record.setName(QStringLiteral("Stored %1").arg(record.number()));
                }
            } naming;
            snapshotRepository->create(quint16(number), naming);
            // Relies on the repository appending the row it has just created. The shared pointer
            // lets a test follow the row after its number has changed.
            rows.push_back(snapshotRepository->records.back());
        }
        return rows;
    }
    // Replaces any present row. A test that skips this starts with an empty table, and
    // prepareSession then has to create the record.
    void storeSessionRecord(quint16 defaultSnapshotNumber)
    {
        sessions->record = std::make_shared<Fakes::SessionRecord>();
        sessions->record->setName("Stored");
        sessions->record->setDefaultSnapshotNumber(defaultSnapshotNumber);
    }
    QStringList listNames() const
    {
        QStringList names;
        // Snapshot numbers start at 1 and the found entry is used unchecked, so the list must be
        // numbered without gaps up to its count.
        for (int number = 1; number <= list->count(); ++number)
            names << list->find(number)->name();
        return names;
    }

    std::shared_ptr<InMemorySessionRepository> sessions = std::make_shared<InMemorySessionRepository>();
    OrvennaCore::DefaultSessionDataProvider defaultSessionData;
    std::shared_ptr<Orvenna::Core::SnapshotDataPreLoader> preLoader =
        std::make_shared<Orvenna::Core::SnapshotDataPreLoader>();
    std::shared_ptr<RecallTest::ThreadedRepository> storage =
        std::make_shared<RecallTest::ThreadedRepository>();
    std::shared_ptr<RecallRun::ScriptedLoader<OrvennaCore::ISoloChannel>> soloLoader =
        make<OrvennaCore::ISoloChannel>("solo");
    std::shared_ptr<InMemoryChannelScopeRepository> channelScopes =
        std::make_shared<InMemoryChannelScopeRepository>();
    std::shared_ptr<InMemoryScopeRepository> objectScopes = std::make_shared<InMemoryScopeRepository>();
    // Declared before sessionLoader, whose collaborators hold its address: it is built before them
    // and destroyed after the loader.
    QStringList notices;
    // Must stay the last member, because its initialiser reads most of those above and members are
    // built in declaration order. Building it also calls processMacros(), so the macro manager is
    // set up before any load of the fixture.
    std::shared_ptr<Orvenna::Core::SessionDataLoader> sessionLoader =
        std::make_shared<Orvenna::Core::SessionDataLoader>(
            sessions, &defaultSessionData, snapshotRepository, manager.get(), &contextFactory, preLoader,
            soloLoader, std::make_shared<Orvenna::Core::MacroDataLoader>(processMacros().table.get()),
            std::make_shared<Orvenna::Core::MeterStore>(),
            std::make_shared<OrvennaCore::SessionScopeDataLoader>(channelScopes, objectScopes),
            std::make_shared<RecallRun::RecordingGangs>(&notices),
            std::make_shared<RecordingPresets>(&notices), notingGpio(&notices));
};

class SessionDataLoaderTest : public testing::Test, public SessionLoadFixture
{
};

// A base class and not a member, so that the card slots exist before SessionLoadFixture, the next
// base, is given their controller.
struct WithCardSlots
{
    TestSupport::RealCardSlots cardSlots;
};

// The console's scanners include those of the two card slots.
class SessionDataLoaderCardSlotTest : public testing::Test, public WithCardSlots, public SessionLoadFixture
{
protected:
    SessionDataLoaderCardSlotTest() : SessionLoadFixture(cardSlots.controller)
    {
        // Slot indexes count from 0 and notices from 1: slot 0 reports "WREXA 1 conformed". The
        // reports join the same list as the preset, gang and GPIO notices, which makes their
        // relative order testable.
        for (int slotIndex : {0, 1}) {
            QObject::connect(
                cardSlots.port(slotIndex).get(), &Orvenna::Core::WrexaPortSignals::portHardwareConformed,
                [this, slotIndex] { notices << QStringLiteral("WREXA %1 conformed").arg(slotIndex + 1); });
        }
    }
};

// Rows stored as 8, 3, 4 are sorted to 3, 4, 8 and become 1, 2, 3. A stored default of 8 therefore
// turns into 3, 3 into 1, and 4 into 2. The defaults 2 and 0 match no stored row and fall back to
// 1.
TEST_F(SessionDataLoaderTest, StoredSnapshotsAreNumberedInStoredOrderAndTheDefaultFollowsItsRow)
{
    // The stored default names a row by its stored number.
    const std::vector<std::pair<quint16, int>> rows{{8, 3}, {3, 1}, {4, 2}, {2, 1}, {0, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first);
        // A fixture per case, since each load renumbers the rows and rewrites the stored default
        // that the next case would start from.
        SessionLoadFixture fresh;
        fresh.storeSessionRecord(row.first);
        const auto stored = fresh.storeRows({8, 3, 4});
        auto loadContext = std::make_shared<Orvenna::Core::SessionLoadContext>();
        // The spies are attached before the load so that the first progress signal is not missed.
        QSignalSpy progress(loadContext.get(),
                            &Orvenna::Core::SessionLoadContext::snapshotPreLoadingProgress);
        QSignalSpy finished(loadContext.get(),
                            &Orvenna::Core::SessionLoadContext::snapshotPreLoadingFinished);

        fresh.sessionLoader->prepareSession();
        fresh.sessionLoader->load(*fresh.session, loadContext);
        // Gives up the test's own share, so that the context lives only as long as the load needs
        // it. The spies keep what they recorded after it is gone.
        loadContext.reset();
        fresh.settle();

        EXPECT_EQ(fresh.listNames(), QStringList({"Stored 3", "Stored 4", "Stored 8"}));
        // The vector keeps the storage order 8, 3, 4 while the records change, so the new numbers
        // read 3, 1, 2.
        EXPECT_EQ(stored[0]->number(), 3);
        EXPECT_EQ(stored[1]->number(), 1);
        EXPECT_EQ(stored[2]->number(), 2);
        EXPECT_EQ(fresh.sessions->record->defaultSnapshotNumber(), row.second);
        EXPECT_EQ(fresh.manager->currentSnapshotNumber(), row.second) << "the default snapshot is recalled";
        ASSERT_EQ(progress.count(), 3);
        // Progress counts finished snapshots against the total: 1 of 3, 2 of 3, 3 of 3.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(progress[i], (QList<QVariant>{i + 1, 3}));
        EXPECT_EQ(finished.count(), 1);
        // The leading 0 is what the repository notes for preload(). The snapshots follow by their
        // new numbers, which is the second, third and first row of the storage order.
        EXPECT_EQ(fresh.storage->asked(),
                  (std::vector<quint64>{0, stored[1]->id(), stored[2]->id(), stored[0]->id()}));
        EXPECT_TRUE(fresh.sessions->record->crashRecovery());
        EXPECT_EQ(fresh.notices, QStringList({"preset reload", "gang reload", "gpio reset"}));
        EXPECT_EQ(fresh.snapshotRepository->sessionSnapshotEnsured, 1);
        EXPECT_EQ(fresh.snapshotRepository->sessionContextSnapshotEnsured, 1);
    }
}

// With no stored row, prepareSession creates one called "New Session", and after the load it
// carries the default name "Session". An empty snapshot table yields one snapshot, numbered 1,
// which also becomes the default.
TEST_F(SessionDataLoaderTest, ANewSessionGetsItsRecordAndAFirstSnapshot)
{
    auto loadContext = std::make_shared<Orvenna::Core::SessionLoadContext>();
    QSignalSpy finished(loadContext.get(), &Orvenna::Core::SessionLoadContext::snapshotPreLoadingFinished);
    // Watches the manager from before the load, so a second recall of the new snapshot would show
    // in the count.
    QSignalSpy recalled(manager.get(), &OrvennaCore::ISnapshotManager::snapshotLoaded);
    const auto prepared = sessionLoader->prepareSession().lock();
    ASSERT_NE(prepared, nullptr);
    sessionLoader->load(*session, loadContext);
    loadContext.reset();
    settle();

    EXPECT_EQ(sessions->createdNames, QStringList{"New Session"});
    // Compares pointers: the load must fill the record that prepareSession returned and not create
    // another.
    ASSERT_EQ(sessions->record, prepared);
    EXPECT_EQ(sessions->record->name(), "Session");
    EXPECT_EQ(sessions->record->masterFaderChannelNumber(), 25);
    EXPECT_EQ(sessions->record->masterFaderChannelType(), 3);
    EXPECT_EQ(listNames(), QStringList{"Snapshot 1"});
    EXPECT_EQ(sessions->record->defaultSnapshotNumber(), 1);
    EXPECT_EQ(manager->currentSnapshotNumber(), 1);
    // The new snapshot is recalled once, by the load's own recall of the default snapshot.
    EXPECT_EQ(recalled.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(sessions->record->crashRecovery());
}

TEST_F(SessionDataLoaderTest, WithoutASessionRecordNothingIsLoaded)
{
    sessions->refuseCreate = true;
    // "Kept" is in the live list while two other rows are stored. Had the load gone on, the list
    // would have changed, so finding it as it was shows that the stored rows were left alone.
    addSnapshots({"Kept"});
    storeRows({1, 2});
    EXPECT_EQ(sessionLoader->prepareSession().lock(), nullptr);
    sessionLoader->load(*session, std::make_shared<Orvenna::Core::SessionLoadContext>());
    settle();
    EXPECT_EQ(listNames(), QStringList{"Kept"});
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(notices.isEmpty());
    // Zero is the number while no snapshot has been recalled.
    EXPECT_EQ(manager->currentSnapshotNumber(), 0);
}

TEST_F(SessionDataLoaderTest, SoloChannelsAreBoundToTheSessionWideSnapshotOnEveryLoad)
{
    storeSessionRecord(1);
    storeRows({1});
    // The same fixture loads twice, to show that the binding is repeated and not done on the first
    // load alone.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        // Drops the entries of the previous pass, which would otherwise be compared along with
        // those of this one.
        journal->clear();
        sessionLoader->prepareSession();
        sessionLoader->load(*session, std::make_shared<Orvenna::Core::SessionLoadContext>());
        settle();
        std::vector<const void *> solos;
        for (const auto &entry : journal->entries()) {
            if (entry.what != "solo")
                continue;
            solos.push_back(entry.entity);
            EXPECT_EQ(entry.context.snapshotId, 9999u);
            EXPECT_FALSE(entry.context.keepValues);
            EXPECT_TRUE(entry.context.applyDefaults);
        }
        // Built from the session's own list, so both the set of channels and their order have to
        // match.
        const std::vector<const void *> expected(session->soloChannels().begin(),
                                                 session->soloChannels().end());
        // Without this check two empty lists would compare equal and the test would pass with no
        // solo channel bound.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(solos, expected);
    }
}

// The indexes 5, 2, 9 are deliberately out of order, so a load that sorted them would fail. The
// second table has fewer rows and turns 5 and 9 round, so leftovers or a kept order would show as
// well.
TEST_F(SessionDataLoaderTest, MacrosAreRecreatedInTableOrder)
{
    storeSessionRecord(1);
    storeRows({1});
    auto &macros = processMacros();
    // A second load starts from an empty list: the first load's macros are gone.
    const std::vector<std::vector<int>> loads{{5, 2, 9}, {9, 5}};
    for (const auto &stored : loads) {
        // The table belongs to the process and not to the fixture, so it has to be emptied before
        // each set of rows.
        macros.table->records.clear();
        for (int index : stored)
            macros.table->records.push_back(
                std::make_shared<Fakes::MacroRecord>(quint64(30 + index), index, 0));
        sessionLoader->prepareSession();
        sessionLoader->load(*session, std::make_shared<Orvenna::Core::SessionLoadContext>());
        settle();
        std::vector<int> indexes;
        for (OrvennaCore::IMacro *macro : macros.list)
            indexes.push_back(macro->macroIndex());
        EXPECT_EQ(indexes, stored);
    }
    // Leaves no rows behind for tests that run later in the same process.
    macros.table->records.clear();
}

TEST_F(SessionDataLoaderTest, RecallScopesTakeTheirStoredRecords)
{
    storeSessionRecord(1);
    storeRows({1});
    // The last argument counts channels from 1: 6 reaches inputChannels()[5], while its neighbour
    // [4] keeps its default and serves as the control. The record with a leading 1 and a last
    // argument of 0 reaches the input channel scope of the global scope.
    channelScopes->record(0, 0, 6)->setLoadChannelMuteData(false);
    channelScopes->record(1, 0, 0)->setLoadChannelNameData(false);
    // An enabled object scope excludes from recall. Together these two records switch off effect
    // data for the whole type and mark the first matrix input as safe, leaving the second
    // untouched.
    objectScopes->record(0, 4, 0)->setScopeEnabled(true);
    objectScopes->record(1, 1, 0)->setScopeEnabled(true);

    sessionLoader->prepareSession();
    sessionLoader->load(*session, std::make_shared<Orvenna::Core::SessionLoadContext>());
    settle();

    EXPECT_FALSE(session->inputChannels()[5]->loadScope()->loadChannelMuteData());
    EXPECT_TRUE(session->inputChannels()[4]->loadScope()->loadChannelMuteData());
    EXPECT_FALSE(session->globalScope()->inputChannelScope()->loadChannelNameData());
    // The effects' type-wide switch is on: effects are no longer recalled; the other kinds still are.
    EXPECT_FALSE(session->globalScope()->loadEffectData());
    EXPECT_TRUE(session->globalScope()->loadGraphicEqualiserData());
    EXPECT_TRUE(session->globalScope()->loadMatrixData());
    EXPECT_TRUE(session->matrixInputs()[0]->isSafeEnabled());
    EXPECT_FALSE(session->matrixInputs()[1]->isSafeEnabled());
}

// Holds the first recall open, shows that a scanner still refuses to conform, then releases it and
// checks that both conform once more.
TEST_F(SessionDataLoaderCardSlotTest, PortScannersHearTheEndOnlyWhenTheFirstRecallLetsTheLoadGo)
{
    storeSessionRecord(1);
    storeRows({1});
    sessions->record->setWrexaPort1MadiMode(Orvenna::Core::MadiQuennetControl);
    sessions->record->setWrexaPort2MadiMode(Orvenna::Core::Madi48K);
    // The end of an earlier session load let the scanners conform again.
    cardSlots.scanner(0)->sessionLoaded();
    cardSlots.scanner(1)->sessionLoaded();
    // Drops whatever the two calls above reported, so the final comparison covers this load alone.
    notices.clear();
    Orvenna::Core::ConsoleDataLoader consoleLoader(sessionLoader);
    std::atomic<bool> release{false};
    // Keeps the recall busy on another thread until the test releases it. The flag is atomic
    // because the test thread sets it while the loader polls it, and it must be set before
    // settle(), which would otherwise wait for a recall that cannot end.
    inputChannels->onLoad = [&](auto *, const auto &) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };

    consoleLoader.prepare(*console);
    auto loadContext = std::make_shared<Orvenna::Core::SessionLoadContext>();
    consoleLoader.load(*console, loadContext);
    // With the test's share gone, the running recall is what keeps the context, and so the load,
    // alive.
    loadContext.reset();
    // Asked while the load is held, so the scanner must log its refusal once and not conform.
    cardSlots.scanner(0)->conformToHardware();
    EXPECT_EQ(cardSlots.logger->count("Unable to conform. Session loading in progress..."), 1)
        << "the recall still holds the load";
    release = true;
    settle();
    // The load context goes with the recall's task, which may end just after the load is reported finished.
    RecallRun::waitUntil([&] { return notices.count("WREXA 2 conformed") == 2; });

    // Each slot conforms to the session's stored hardware, and again once the load has ended.
    EXPECT_EQ(notices, QStringList({"WREXA 1 conformed", "WREXA 2 conformed", "preset reload", "gang reload",
                                    "gpio reset", "WREXA 1 conformed", "WREXA 2 conformed"}));
    // Each slot reads its own column of the loaded session.
    EXPECT_EQ(cardSlots.port(0)->madiTransmitMode(), Orvenna::Core::MadiQuennetControl);
    EXPECT_EQ(cardSlots.port(1)->madiTransmitMode(), Orvenna::Core::Madi48K);
}

// Calls the provider directly, without a loader, and expects the same name and master fader values
// that a newly created session ends up with.
TEST(DefaultSessionDataProviderTest, NamesTheSessionAndPutsTheMasterOnTheMasterFader)
{
    Fakes::SessionRecord record;
    OrvennaCore::DefaultSessionDataProvider().provide(record);
    EXPECT_EQ(record.name(), "Session");
    EXPECT_EQ(record.masterFaderChannelNumber(), 25);
    EXPECT_EQ(record.masterFaderChannelType(), 3);
}

} // namespace
