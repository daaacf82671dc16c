#include "tests/database/repositories/RepositoryTestSupport.h"

#include "database/IIdentityProvider.h"
#include "database/IdentityProvider.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "database/repositories/instances/SqlPassbandRepository.h"
#include "database/repositories/instances/SqlValvixRepository.h"
#include "database/tables/SqlMacroRepository.h"
#include "database/worker/DatabaseObserverList.h"
#include "database/worker/DatabaseObserverRegistration.h"
#include "model/blocks/Passband.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

using namespace OrvennaDatabase;
using namespace std::chrono_literals;

namespace {

using PassbandCopier = RepositoryTest::RecordingCopier<OrvennaCore::IPassband, OrvennaCore::IPassbandData>;

// Channel ids whose reset, told by a repository on the database thread, waits for the latch.
class HeldResetIds : public Orvenna::Database::IIdentityProvider
{
public:
    explicit HeldResetIds(DatabaseTest::Latch &latch) : m_latch(latch) {}
    void reset() override
    {
        // The flag is atomic because the test thread sets it while the database thread reads it
        // here. When it is off, a reset passes straight through.
        if (holding)
            m_latch.wait();
    }
    std::uint64_t nextId() override { return 0; }
    std::atomic<bool> holding{false};

private:
    DatabaseTest::Latch &m_latch;
};

// Told first of every close, it can hold the database thread there.
class HeldCloseObserver : public Orvenna::Database::IDatabaseObserver
{
public:
    HeldCloseObserver(Orvenna::Database::ISessionDatabase &database, DatabaseTest::Latch &latch)
        : m_latch(latch), m_registration(database, this)
    {}
    void databaseOpened(Orvenna::Database::IQueryRepository &) override {}
    void databaseClosed() override
    {
        if (holding)
            m_latch.wait();
    }
    std::atomic<bool> holding{false};

private:
    DatabaseTest::Latch &m_latch;
    // Declared last, so the observer is registered once its other members are ready and
    // unregistered before they go.
    Orvenna::Database::DatabaseObserverRegistration m_registration;
};

// Repositories made on the heap so that a case destroys them when it chooses; the worker is
// stopped only by its own destructor, after everything else.
class RepositoryLifetimeTest : public RepositoryTest::WorkerFixture
{
protected:
    void makeRepositories()
    {
        passbands = std::make_unique<SqlPassbandRepository>(&worker);
        valvixes = std::make_unique<SqlValvixRepository>(&worker);
        // The fixture keeps its own share of the ids, so it can turn holding on and off even after
        // the repository is destroyed.
        channels = std::make_unique<SqlInputChannelRepository>(&worker, heldIds);
        macros = std::make_unique<SqlMacroRepository>(
            worker, std::make_unique<Orvenna::Database::IdentityProvider>("Macro", &worker));
    }

    // A passband row of channel `number` in snapshot 1, queued through the repository.
    void createPassband(int number)
    {
        // create takes a raw pointer, so the fixture keeps the entity alive beyond this call,
        // while its write may still be queued.
        m_entities.push_back(std::make_unique<OrvennaCore::Passband>(
            OrvennaCore::PassbandType(1), number, OrvennaCore::InputChannelType, QStringLiteral("/ch/pb"),
            20.0f, 20000.0f, nullptr));
        PassbandCopier copier;
        ASSERT_TRUE(passbands->create(m_entities.back().get(), 1, copier));
    }

    // Stops the thread and reads the file it leaves with a connection of its own.
    std::int64_t storedPassbandsAfterStop()
    {
        worker.stop();
        EXPECT_TRUE(worker.wait(10000));
        Orvenna::Database::SqLiteConnection file(
            Orvenna::Database::SqlWorker::autosaveFilePath().toStdString());
        auto check = file.prepare("PRAGMA integrity_check");
        EXPECT_EQ(check.executeStep().getString(0), "ok");
        auto count = file.prepare("SELECT count(*) FROM Passband WHERE snapshotId = 1");
        return count.executeStep().getInt64(0);
    }

    // Runs `destroy` on a thread of its own: false when it has not returned within the time.
    static bool returnsWithin(std::chrono::milliseconds time, const std::function<void()> &destroy,
                              std::future<void> &running)
    {
        // The future belongs to the caller because the destructor of a std::async future blocks
        // until its task ends. Kept local, it would make this function wait for a destruction that
        // itself waits for the latch.
        running = std::async(std::launch::async, destroy);
        return running.wait_for(time) == std::future_status::ready;
    }

    DatabaseTest::Latch latch;
    HeldCloseObserver heldClose{worker, latch};
    std::shared_ptr<HeldResetIds> heldIds = std::make_shared<HeldResetIds>(latch);
    std::unique_ptr<SqlPassbandRepository> passbands;
    std::unique_ptr<SqlValvixRepository> valvixes;
    std::unique_ptr<SqlInputChannelRepository> channels;
    std::unique_ptr<SqlMacroRepository> macros;

private:
    std::vector<std::unique_ptr<OrvennaCore::Passband>> m_entities;
};

TEST_F(RepositoryLifetimeTest, EveryRepositoryDestroyedThenTheWorkerStopped)
{
    makeRepositories();
    open();
    exec("INSERT OR IGNORE INTO Channel (snapshotId, channelNumber, type) VALUES (1, 3, 0)");
    createPassband(3);
    EXPECT_TRUE(macros->create(1, 0).lock());
    drain();

    passbands.reset();
    valvixes.reset();
    channels.reset();
    macros.reset();
    EXPECT_EQ(storedPassbandsAfterStop(), 1);
}

TEST_F(RepositoryLifetimeTest, OneDestroyedWhileTheWritesOfAnotherAreQueued)
{
    makeRepositories();
    open();
    for (int number = 1; number <= 5; ++number)
        exec("INSERT OR IGNORE INTO Channel (snapshotId, channelNumber, type) VALUES (1, " +
             std::to_string(number) + ", 0)");
    // The first create reads the snapshot and the largest id; the others only queue.
    createPassband(1);
    // The four creates below stay queued behind this job. Passband 1 had to come earlier, since a
    // create that reads from the database would wait here for a thread that is held.
    auto held = worker.onDatabaseThread([this](Orvenna::Database::SqLiteConnection *) { latch.wait(); });
    latch.waitUntilEntered();
    for (int number = 2; number <= 5; ++number)
        createPassband(number);
    // Both destructions must finish without the database thread, as the latch is released only
    // after them.
    valvixes.reset();
    macros.reset();
    latch.release();
    held.get();
    // One passband written before the hold and four queued behind it make five.
    EXPECT_EQ(storedPassbandsAfterStop(), 5);
}

TEST_F(RepositoryLifetimeTest, DestroyedWhileTheDatabaseThreadIsClosingTheFile)
{
    struct Case
    {
        const char *name;
        // Whose call the database thread is held in while the repository goes.
        std::function<void()> hold;
        // Whether the destruction must wait for that call to end.
        bool waits;
    };
    // The limits differ by case: 200 ms is long enough to see that a destruction is blocked, while
    // 5000 ms is only an upper bound for one that should return at once.
    const std::vector<Case> cases = {
        {"another observer's databaseClosed", [this] { heldClose.holding = true; }, false},
        {"the repository's own databaseClosed", [this] { heldIds->holding = true; }, true},
    };
    for (const Case &example : cases) {
        makeRepositories();
        open();
        // Set after open(), so that a close during open() cannot stop at a latch that nobody would
        // release.
        example.hold();
        std::future<void> closing = worker.openSession(true);
        latch.waitUntilEntered();

        std::future<void> destroying;
        const bool returned = returnsWithin(
            example.waits ? 200ms : 5000ms, [this] { channels.reset(); }, destroying);
        // An expectation rather than an assertion: leaving the test here would skip the release,
        // and the pending futures would block in their destructors.
        EXPECT_EQ(returned, !example.waits) << example.name;
        heldClose.holding = false;
        heldIds->holding = false;
        latch.release();
        ASSERT_EQ(destroying.wait_for(5s), std::future_status::ready) << example.name << ": no bounded wait";
        ASSERT_EQ(closing.wait_for(10s), std::future_status::ready) << example.name;
        EXPECT_NO_THROW(closing.get()) << example.name;

        passbands.reset();
        valvixes.reset();
        macros.reset();
        // Reset only when both futures are done. A thread still waking in wait() would find the
        // latch unreleased again and sleep on. The flags are already off, so closes in the next
        // round pass.
        latch.reset();
    }
}

TEST_F(RepositoryLifetimeTest, DestroyedAtRandomMomentsOfReopens)
{
    for (int round = 0; round < 20; ++round) {
        makeRepositories();
        open();
        std::future<void> reopening = std::async(std::launch::async, [this] {
            // The argument alternates true, false, true over the three opens.
            for (int open = 0; open < 3; ++open)
                worker.openSession(open % 2 == 0).get();
        });
        // The delay grows from 0 to 9.5 ms over the 20 rounds, so the destructions meet the
        // reopens at different points.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 500));
        passbands.reset();
        channels.reset();
        valvixes.reset();
        macros.reset();
        ASSERT_EQ(reopening.wait_for(20s), std::future_status::ready) << "round " << round;
        reopening.get();
    }
}

TEST(RepositoryOutlivingTheWorkerTest, ARepositoryDestroyedAfterTheWorkerLeavesNothingBehind)
{
    DatabaseTest::TemporarySessionDirectory directory;
    auto worker = std::make_unique<DatabaseTest::TestWorker>(false);
    worker->start();
    worker->openSession(false).get();
    auto passbands = std::make_unique<SqlPassbandRepository>(worker.get());
    auto macros = std::make_unique<SqlMacroRepository>(
        *worker, std::make_unique<Orvenna::Database::IdentityProvider>("Macro", worker.get()));
    // A weak pointer watches the list without keeping it alive, which the expiry check below
    // depends on.
    const std::weak_ptr<Orvenna::Database::DatabaseObserverList> observers = worker->observerList();
    worker.reset();
    int registered = 0;
    // The locked pointer lives only for this if statement. Held longer, it would keep the list
    // from expiring.
    if (const auto list = observers.lock())
        list->forEach([&registered](Orvenna::Database::IDatabaseObserver &) { ++registered; });
    EXPECT_EQ(registered, 2) << "the repositories keep the list they registered with";

    passbands.reset();
    macros.reset();
    EXPECT_TRUE(observers.expired()) << "the last registration lets the list go";
    // The autosave file is free for the next worker.
    DatabaseTest::TestWorker next(false);
    // It opens the same session folder, because the temporary directory outlives both workers.
    next.start();
    EXPECT_NO_THROW(next.openSession(false).get());
}

} // namespace
