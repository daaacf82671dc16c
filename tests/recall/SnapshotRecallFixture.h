#pragma once

// A whole console from the console factory with the real snapshot data list, snapshot manager, data
// loader and creator; every entity loader is a scripted stand-in that logs what it is asked.

#include "io/sockets/SocketRegistry.h"
#include "tests/assembly/SessionTestDoubles.h"
#include "tests/recall/RecallTestDoubles.h"
#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/gangs/IGangManager.h"
#include "assembly/session/ISession.h"
#include "assembly/snapshots/ISnapshot.h"
#include "assembly/snapshots/SnapshotContextFactory.h"
#include "assembly/snapshots/SnapshotCreator.h"
#include "assembly/snapshots/SnapshotDataProviderFactory.h"
#include "model/blocks/IAutomixer.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IMatrixInput.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/effects/IEffect.h"
#include "model/repositories/ISnapshotAwareRepository.h"
#include "recall/loaders/IMatrixInputDataLoader.h"
#include "recall/mapping/RecallMakers.h"
#include "recall/snapshots/DefaultSnapshotDataProvider.h"
#include "recall/snapshots/SnapshotDataLoader.h"
#include "recall/snapshots/SnapshotManager.h"
#include "recall/snapshots/SnapshotState.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace RecallRun {

using Orvenna::Core::DataLoadContext;

// What the stand-in loaders were asked, in order, from whichever thread.
class Journal
{
public:
    // A null entity marks a step that concerns no single entity, such as the start of a
    // multi-edit. Journal::steps() and the fixture's loads() split the entries by that pointer, so
    // a load logged with a null entity would be taken for a step.
    struct Entry
    {
        QString what;
        const void *entity = nullptr;
        DataLoadContext context{};
    };

    void add(Entry entry)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(std::move(entry));
    }
    // Returns a copy made under the lock, so a caller can walk it while loaders go on logging.
    std::vector<Entry> entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    // The names of the entries, without the entity loads.
    QStringList steps() const
    {
        QStringList result;
        for (const Entry &entry : entries())
            if (!entry.entity)
                result << entry.what;
        return result;
    }
    // Clears both lists under one lock, because the counts kept with the prefetches refer to
    // positions in the entries.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
        m_prefetches.clear();
    }

    // A read queued ahead of the loads, with the number of entries logged before it.
    struct Prefetch
    {
        QString what;
        // 0 means the read was queued before anything was logged; 2 means two entries, loads or
        // steps, were already there.
        std::size_t entriesBefore = 0;
    };
    void addPrefetch(QString what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The size is read under the same lock that add() takes, so no entry can slip in between
        // the count and the prefetch it belongs to.
        m_prefetches.push_back({std::move(what), m_entries.size()});
    }
    std::vector<Prefetch> prefetches() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_prefetches;
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    std::vector<Prefetch> m_prefetches;
};

// Logs each call; a test may hook into a load to block it or throw.
template <typename Entity> class ScriptedLoader : public Orvenna::Core::IDataLoader<Entity>
{
public:
    ScriptedLoader(QString name, std::shared_ptr<Journal> journal)
        : m_name(std::move(name)), m_journal(std::move(journal))
    {}

    // Runs on the thread that called load(), after the entry is logged and with the journal
    // unlocked. A hook that blocks therefore leaves the journal readable, and one that throws
    // still leaves its load on record. Nothing guards the hook itself, so set it before the recall
    // starts.
    std::function<void(Entity *, const DataLoadContext &)> onLoad;

    void load(Entity *entity, const DataLoadContext &context) override
    {
        m_journal->add({m_name, entity, context});
        if (onLoad)
            onLoad(entity, context);
    }
    void prefetch(quint64 snapshotId) override
    {
        m_journal->addPrefetch(m_name + QStringLiteral(" prefetch %1").arg(snapshotId));
    }
    // Goes to the prefetch list, told apart by the word "created", so it neither shows up in
    // steps() nor shifts the entry counts of later prefetches.
    void snapshotCreated(quint64 snapshotId) override
    {
        m_journal->addPrefetch(m_name + QStringLiteral(" created %1").arg(snapshotId));
    }
    void beginMultiEdit() override { step(QStringLiteral("begin")); }
    void addToMultiEdit(quint64 snapshotId) override { step(QStringLiteral("add %1").arg(snapshotId)); }
    void removeFromMultiEdit(quint64 snapshotId) override
    {
        step(QStringLiteral("remove %1").arg(snapshotId));
    }
    // The flag is written as a number: a loader named "input" that ends at snapshot 5 with saved
    // true logs "input end 5 1".
    void endMultiEdit(quint64 currentSnapshotId, bool saved) override
    {
        step(QStringLiteral("end %1 %2").arg(currentSnapshotId).arg(saved));
    }
    // Left out of the journal on purpose of the counts: entries hold only loads and multi-edit
    // steps.
    void entityLoaded(Entity *, bool, const DataLoadContext &) override {}

private:
    // Gives no entity, which is what makes steps() pick the entry up; "input" and "begin" become
    // "input begin".
    void step(const QString &what) { m_journal->add({m_name + ' ' + what}); }

    QString m_name;
    std::shared_ptr<Journal> m_journal;
};

// Logs each matrix-input load as the scripted loaders do.
class ScriptedMatrixInputLoader : public Orvenna::Core::IMatrixInputDataLoader
{
public:
    explicit ScriptedMatrixInputLoader(std::shared_ptr<Journal> journal) : m_journal(std::move(journal)) {}
    void load(OrvennaCore::IMatrixInput *matrixInput, const DataLoadContext &context) override
    {
        // Only load() is overridden here, so matrix inputs add no prefetches and no multi-edit
        // steps to the journal.
        m_journal->add({QStringLiteral("matrix input"), matrixInput, context});
    }

private:
    std::shared_ptr<Journal> m_journal;
};

// Counts how often the alternative source is applied and ignores the other calls. The counter is
// atomic so that a test can read it while another thread applies the source.
class CountingSoloController : public OrvennaCore::ISoloController
{
public:
    void addSoloChannel(OrvennaCore::ISoloChannel *) override {}
    void setAltSource(Orvenna::Core::IAudioSource *) override {}
    bool altSourceIsNotMono() const override { return false; }
    void applyAltSource() override { ++updates; }

    std::atomic<int> updates{0};
};

// Logs the manager's calls in a journal of its own.
class RecordingRepository : public OrvennaCore::ISnapshotAwareRepository
{
public:
    // The future is ready at once, so a caller that waits on it does not block. Neither load() nor
    // preload() is logged in calls.
    std::future<void> load(quint64) override { return ready(); }
    std::future<void> preload() override { return ready(); }
    void snapshotSaved(quint64 snapshotId) override { calls << QStringLiteral("saved %1").arg(snapshotId); }
    void snapshotDeleted(quint64 snapshotId) override
    {
        calls << QStringLiteral("deleted %1").arg(snapshotId);
    }
    // The flag is written as 1 or 0, so switching auto-save on logs "autosave 1".
    void setAutoSave(bool enabled) override { calls << QStringLiteral("autosave %1").arg(enabled); }
    void setSession(OrvennaCore::ISnapshotChangeListerner *listener) override { this->listener = listener; }

    QStringList calls;
    OrvennaCore::ISnapshotChangeListerner *listener = nullptr;

private:
    // The promise may die here: its shared state lives on in the returned future, already
    // fulfilled.
    static std::future<void> ready()
    {
        std::promise<void> promise;
        promise.set_value();
        return promise.get_future();
    }
};

// Notes removals and counts the requests for session snapshots without passing them on to the base
// class, so records stays as it was after a remove().
class RemovingSnapshotRepository : public Fakes::InMemorySnapshotRepository
{
public:
    void remove(quint64 id) override { removed.push_back(id); }
    void ensureSessionSnapshot() override { ++sessionSnapshotEnsured; }
    void ensureSessionContextSnapshot() override { ++sessionContextSnapshotEnsured; }

    std::vector<quint64> removed;
    int sessionSnapshotEnsured = 0;
    int sessionContextSnapshotEnsured = 0;
};

// Logs the reloads it is asked for; holds no gangs.
class RecordingGangs : public OrvennaCore::IGangManager
{
public:
    // The log is borrowed and must outlive this object. Sharing a list with another recorder lets
    // a test check the order of gang reloads against other calls.
    explicit RecordingGangs(QStringList *log) : m_log(log) {}
    QList<std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGraphicEqualiser>>>
    graphicEqualiserGangs() const override
    {
        return {};
    }
    QList<std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGangableChannel>>> channelGangs() const override
    {
        return {};
    }
    std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGraphicEqualiser>>
    makeGraphicEqualiserGang(const QString &) override
    {
        // An empty weak pointer: lock() on it gives null, as for a gang that is gone.
        return {};
    }
    std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGraphicEqualiser>>
    graphicEqualiserGang(quint64) const override
    {
        return {};
    }
    std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGangableChannel>> makeChannelGang(const QString &) override
    {
        return {};
    }
    std::weak_ptr<OrvennaCore::Gang<OrvennaCore::IGangableChannel>> channelGang(quint64) const override
    {
        return {};
    }
    void reloadGangs() override { *m_log << "gang reload"; }
    void pruneGangs() override {}

private:
    QStringList *m_log;
};

// Counts every signal of an object.
class SignalLog
{
public:
    explicit SignalLog(QObject *object)
    {
        // The loop starts at 0 and so takes in inherited signals as well. That is why the two of
        // QObject itself are left out by name; they say nothing about the object's own state.
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed" &&
                method.name() != "objectNameChanged")
                m_spies.push_back(std::make_unique<QSignalSpy>(object, method));
        }
    }
    // Sums over the spies since construction. To check that a step is silent, compare the totals
    // before and after it.
    int total() const
    {
        int sum = 0;
        for (const auto &spy : m_spies)
            sum += spy->count();
        return sum;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Polls until the condition holds, letting queued signals through; false after five seconds.
inline bool waitUntil(const std::function<bool()> &condition)
{
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the time, so one that already holds returns true without any
    // event being processed.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Signals queued to this thread are delivered only while it processes events; the short
        // sleep below gives the other threads time to run.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Members are built in the order declared and destroyed in reverse, so the manager goes first and
// the assembly last. Keep anything the manager uses declared above it.
struct SnapshotRecallFixture
{
    explicit SnapshotRecallFixture(
        std::shared_ptr<Orvenna::Core::IWrexaPortScannerFactory> cardSlotScanners = nullptr)
        : assembly(OrvennaCore::snapshotDataListConstructor(), std::move(cardSlotScanners))
    {
        console = assembly.consoleFactory.createConsole(&owner);
        assembly.state.applySessionDefaults();
        session = console->session();
        list = session->snapshotDataList();
        // Numbers given out by addSnapshots() start at 1, so this keeps ids away from them and a
        // mix-up of id and number shows in a test.
        snapshotRepository->nextId = 100;

        // The typed pointer is kept as well, because the table holds the loader by its interface
        // and a test needs the concrete one to set onLoad.
        loaders.inputChannel = inputChannels = make<OrvennaCore::IInputChannel>("input channel");
        loaders.busChannel = make<OrvennaCore::IBusChannel>("bus channel");
        loaders.controlGroupChannel = make<OrvennaCore::IControlGroupChannel>("control group");
        loaders.input = make<OrvennaCore::IInput>("input");
        loaders.valvix = make<OrvennaCore::IValvix>("valvix");
        loaders.insert = make<OrvennaCore::IInsert>("insert");
        loaders.output = make<OrvennaCore::IOutput>("output");
        loaders.equaliser = make<OrvennaCore::IEqualiser>("equaliser");
        loaders.equaliserBand = make<OrvennaCore::IEqualiserBand>("equaliser band");
        loaders.passband = make<OrvennaCore::IPassband>("passband");
        loaders.panner = make<Orvenna::Core::IPanner>("panner");
        loaders.channelBusSend = make<OrvennaCore::IChannelBusSend>("bus send");
        loaders.multiBandDynamics = make<OrvennaCore::IMultiBandDynamics>("multiband dynamics");
        loaders.keyedDynamics = make<OrvennaCore::IKeyedDynamics>("keyed dynamics");
        loaders.dynamicsProcessor = make<OrvennaCore::IDynamicsProcessor>("dynamics processor");
        loaders.graphicEqualiser = make<OrvennaCore::IGraphicEqualiser>("graphic equaliser");
        loaders.graphicEqualiserBand = make<Orvenna::Core::IGraphicEqualiserBand>("graphic equaliser band");
        loaders.matrixInput = std::make_shared<ScriptedMatrixInputLoader>(journal);
        loaders.matrixBusSend = make<OrvennaCore::IMatrixBusSend>("matrix bus send");
        loaders.effect = make<OrvennaCore::IEffect>("effect");
        loaders.receiverSocket = make<OrvennaCore::IReceiverSocket>("receiver socket");
        loaders.senderSocket = make<OrvennaCore::ISenderSocket>("sender socket");
        loaders.automixer = make<Orvenna::Core::IAutomixer>("automixer");

        // Comes last, since the data loader is made from the table of loaders and every entry has
        // to be in place by then.
        build();
    }

    ~SnapshotRecallFixture()
    {
        // A load still under way could use the loaders, the clock or the solo controller, so it
        // has to end before any member is destroyed.
        manager->waitForLoadFinished();
        manager.reset();
    }

    // The real loader of the input channels in place of its stand-in.
    void useInputChannelLoader(std::shared_ptr<Orvenna::Core::IDataLoader<OrvennaCore::IInputChannel>> loader)
    {
        manager.reset();
        loaders.inputChannel = std::move(loader);
        build();
    }

    // Makes a new data loader, creator and manager and keeps everything else: the journal, the
    // repository, the snapshot state and the crossfades carry over from an earlier build.
    void build()
    {
        // The scripted clock hands out one reading per call, then 0 for good. With readings 5 and
        // 12 the calls give 5, 12, 0, 0. It may be asked from a loading thread, so a test that
        // adds readings during a load must hold clockMutex.
        dataLoader = std::make_shared<OrvennaCore::SnapshotDataLoader>(loaders, &solo, sockets, [this] {
            std::lock_guard<std::mutex> lock(clockMutex);
            if (clockReadings.empty())
                return qint64(0);
            const qint64 reading = clockReadings.front();
            clockReadings.erase(clockReadings.begin());
            return reading;
        });
        // Creator and manager share this data loader, so both must be remade whenever it is.
        creator = std::make_shared<OrvennaCore::SnapshotCreator>(session, snapshotRepository, &contextFactory,
                                                                 dataLoader);
        manager = std::make_unique<OrvennaCore::SnapshotManager>(snapshotRepository, dataLoader, session,
                                                                 &providers, creator, &state, crossfades);
    }

    template <typename Entity> std::shared_ptr<ScriptedLoader<Entity>> make(const char *name)
    {
        return std::make_shared<ScriptedLoader<Entity>>(QString::fromLatin1(name), journal);
    }

    // Snapshots numbered 1..names.size(), each named as given; returns their records.
    std::vector<std::shared_ptr<Fakes::SnapshotRecord>> addSnapshots(const QStringList &names)
    {
        struct Naming : OrvennaCore::ISnapshotDataProvider
        {
            QString name;
            void provide(OrvennaCore::ISnapshotData &record) override { record.setName(name); }
        };
        std::vector<std::shared_ptr<Fakes::SnapshotRecord>> made;
        for (const QString &name : names) {
            Naming naming;
            naming.name = name;
            // The number is one more than the list holds, so the add() below must happen before
            // the next round: from an empty list two names get 1 and 2, and a second call goes on
            // at 3.
            snapshotRepository->create(quint16(list->count() + 1), naming);
            made.push_back(snapshotRepository->records.back());
            list->add(contextFactory.create(made.back()));
        }
        return made;
    }

    // Recalls and waits until the manager has delivered everything of the recall.
    void recall(ushort number)
    {
        manager->loadSnapshot(number);
        settle();
    }
    // The order matters: signals the load has queued to this thread are delivered only once it has
    // finished queueing them. Processing events first could leave some of them behind.
    void settle()
    {
        manager->waitForLoadFinished();
        QCoreApplication::processEvents();
    }

    // The entities the loaders were asked to load, by loader name.
    std::vector<std::pair<QString, const void *>> loads() const
    {
        std::vector<std::pair<QString, const void *>> result;
        for (const Journal::Entry &entry : journal->entries())
            if (entry.entity)
                result.emplace_back(entry.what, entry.entity);
        return result;
    }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::IConsole *console = nullptr;
    OrvennaCore::ISession *session = nullptr;
    OrvennaCore::ISnapshotDataList *list = nullptr;

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    OrvennaCore::SnapshotEntityLoaders loaders;
    std::shared_ptr<ScriptedLoader<OrvennaCore::IInputChannel>> inputChannels;
    // The sockets of the console, as the I/O model would register them.
    std::shared_ptr<Orvenna::Core::SocketRegistry> sockets =
        std::make_shared<Orvenna::Core::SocketRegistry>();
    CountingSoloController solo;
    std::mutex clockMutex;
    // Taken from the front, in order; guarded by clockMutex.
    std::vector<qint64> clockReadings;
    std::shared_ptr<OrvennaCore::SnapshotDataLoader> dataLoader;

    std::shared_ptr<RemovingSnapshotRepository> snapshotRepository =
        std::make_shared<RemovingSnapshotRepository>();
    OrvennaCore::SnapshotContextFactory contextFactory{OrvennaCore::snapshotContextMaker()};
    OrvennaCore::SnapshotDataProviderFactory providers{
        std::make_shared<OrvennaCore::DefaultSnapshotDataProvider>(),
        OrvennaCore::snapshotDataCopyProviderMaker()};
    std::shared_ptr<OrvennaCore::SnapshotCreator> creator;
    OrvennaCore::SnapshotState state;
    std::shared_ptr<RecallTesting::CollectingCrossfadeManager> crossfades =
        std::make_shared<RecallTesting::CollectingCrossfadeManager>();
    std::unique_ptr<OrvennaCore::SnapshotManager> manager;
};

} // namespace RecallRun
