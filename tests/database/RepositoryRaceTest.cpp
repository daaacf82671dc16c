/*
 * Puts the session repositories under load while the file beneath them is being replaced. The
 * parameterised test parks the worker in a load, queues a file switch behind it and then a first
 * use, so the first use has to answer from the new file. The stress test lets three client threads
 * read and write through the repositories during eight reopenings, then drains the queue and looks
 * in the file for duplicate keys and lost writes. Both rely on the fixture's live worker and on
 * the rows written into the second file.
 */
#include "tests/database/RepositoryTestSupport.h"

#include "database/IdentityProvider.h"
#include "database/tables/IBankData.h"

#include "model/records/IChannelLoadScopeData.h"
#include "model/records/IGangData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace DatabaseTest;
using namespace Orvenna::Database;

namespace {

// The expected results further down come from these rows: the bank name, the mute value 0 of
// channel type 0 number 1, the gang colour, and snapshot id 41, after which the next id is 42.
constexpr const char *otherFileRows =
    "INSERT INTO UiBanks (id, bankNumber, bankIndex, name, masterBank) VALUES (3, 3, 0, 'B bank', 0);"
    "INSERT INTO ChannelLoadScope (id, scopeType, channelType, channelNumber, loadChannelMuteData)"
    " VALUES (40, 0, 0, 1, 0);"
    "INSERT INTO Gang (id, gangType, color) VALUES (7, 1, 'blue');"
    "INSERT INTO Snapshot (id, number, name) VALUES (41, 1, 'one');";

// Gives up the whole run when a call does not come back: a hang is the failure looked for.
template <typename Result> Result withinWatchdog(std::future<Result> &pending, const char *what)
{
    // The future of std::async blocks in its destructor until its task ends, so a failed assertion
    // on a deadlocked task would hang the run instead of reporting it. Aborting the process avoids
    // that wait.
    if (pending.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not return: the threads are deadlocked\n", what);
        std::abort();
    }
    return pending.get();
}

struct FirstUseCase
{
    const char *name;
    // The read the first use waits for.
    const char *query;
    // Turns what the repository returned into text, so that one comparison serves all cases. It
    // runs on a thread of its own, because it may block until the worker is released.
    std::function<std::string(SessionRepositories &, IIdentityProvider &)> use;
    std::string expected;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const FirstUseCase &c, std::ostream *out)
{
    *out << c.name;
}

class CloseRacingFirstUseTest : public RepositoryFixture, public testing::WithParamInterface<FirstUseCase>
{
};

TEST_P(CloseRacingFirstUseTest, AFirstUseQueuedBehindALoadReturnsTheLoadedFilesData)
{
    const FirstUseCase &param = GetParam();
    const std::string other = sessionFile("other.session", otherFileRows);
    IdentityProvider snapshotIds("Snapshot", &database);

    // The last callback of this load waits on the latch, which keeps the file switch and the read
    // queued behind it from running until release().
    Latch latch;
    auto held = worker.load(
        "SELECT 1", [](const SqLiteRow &) {}, [&latch] { latch.wait(); });
    auto loaded = worker.loadSessionFile(other);
    auto firstUse = std::async(std::launch::async, [&] { return param.use(repositories, snapshotIds); });
    // The switch is already queued when the first use starts, and the latch opens only after its
    // read has been requested. Releasing earlier could let the switch finish before the read was
    // asked for, and the race would not take place.
    ASSERT_TRUE(waitUntil([&] { return database.loads(param.query) == 1; }));
    latch.release();

    // Checked before the other two futures, because their get() calls have no time limit.
    EXPECT_EQ(withinWatchdog(firstUse, param.name), param.expected);
    held.get();
    loaded.get();
}

INSTANTIATE_TEST_SUITE_P(
    FirstUses, CloseRacingFirstUseTest,
    testing::Values(FirstUseCase{"Banks", "SELECT * FROM UiBanks",
                                 [](SessionRepositories &r, IIdentityProvider &) {
                                     std::string names;
                                     for (const auto &bank : r.banks->banks())
                                         names += bank.lock()->name().toStdString();
                                     return names;
                                 },
                                 "B bank"},
                    FirstUseCase{"ChannelScope", "SELECT * FROM ChannelLoadScope",
                                 [](SessionRepositories &r, IIdentityProvider &) {
                                     const auto scope = r.channelScopes->channelScope(0, 1).lock();
                                     // "none" keeps a missing record apart from a record whose
                                     // value is 0.
                                     return scope ? std::to_string(scope->loadChannelMuteData())
                                                  : std::string("none");
                                 },
                                 "0"},
                    FirstUseCase{"Gangs", "SELECT * FROM Gang",
                                 [](SessionRepositories &r, IIdentityProvider &) {
                                     std::string colors;
                                     for (const auto &gang : r.gangs->all())
                                         colors += gang.lock()->color().toStdString();
                                     return colors;
                                 },
                                 "blue"},
                    FirstUseCase{"NextId", "SELECT MAX(id) AS max_id FROM Snapshot",
                                 [](SessionRepositories &, IIdentityProvider &ids) {
                                     // The highest id in the loaded file is 41, so the answer has
                                     // to be 42. An id counted from the file open before would
                                     // differ.
                                     return std::to_string(ids.nextId());
                                 },
                                 "42"}),
    [](const testing::TestParamInfo<FirstUseCase> &info) { return std::string(info.param.name); });

using RepositoryStressTest = RepositoryFixture;

// Clients look up, create and change records while the session is reopened again and again;
// afterwards each file holds one row per key and every write of the last open.
TEST_F(RepositoryStressTest, ClientsKeepWorkingWhileTheSessionIsReopened)
{
    const std::string other = sessionFile("other.session", otherFileRows);
    std::atomic<bool> running{true};
    std::atomic<int> rounds{0};
    std::vector<std::thread> clients;
    for (int client = 0; client < 3; ++client) {
        // The client number serves as channel type and object type, so clients 0 to 2 work on
        // separate keys, 16 each. Banks and gangs are shared between them.
        clients.emplace_back([&, client] {
            for (int round = 0; running; ++round) {
                const auto number = static_cast<quint16>(round % 16);
                // A record may be gone by the time it is locked, as the session can be reopened in
                // between; the round then skips the change.
                if (const auto scope = repositories.channelScopes->channelScope(client, number).lock())
                    scope->setLoadPanData(round % 2 == 0);
                if (const auto scope = repositories.scopes->objectScope(client, number).lock())
                    scope->setScopeEnabled(round % 3 == 0);
                repositories.banks->banks();
                if (round % 25 == 0)
                    repositories.gangs->create(client, QStringLiteral("stress"));
                ++rounds;
            }
        });
    }
    // Even rounds call openSession, odd ones load the other file. The last, number 7, is odd, so
    // the counts at the end are taken on the other file's data.
    for (int reopen = 0; reopen < 8; ++reopen) {
        if (reopen % 2 == 0)
            worker.openSession(true).get();
        else
            worker.loadSessionFile(other).get();
        // Every client goes through all its keys against this open.
        const int target = rounds.load() + 3 * 16;
        while (rounds.load() < target)
            std::this_thread::yield();
    }
    running = false;
    for (std::thread &client : clients)
        client.join();

    // No client uses channel type 9, so the 16 rows counted at the end can only come from this
    // loop.
    for (quint16 number = 0; number < 16; ++number)
        repositories.channelScopes->channelScope(9, number).lock()->setLoadFilterData(false);
    // The writes above are only queued; without this wait the queries could run before they reach
    // the file.
    drain();
    EXPECT_FALSE(log.has(QtWarningMsg, {"Unable to execute query"}));
    // Two rows with one key make the difference 1 instead of 0. The slash keeps keys such as 1, 11
    // and 11, 1 apart, which would both read 111 without it.
    EXPECT_EQ(ints("SELECT count(*) - count(DISTINCT scopeType || '/' || channelType || '/' || channelNumber)"
                   " FROM ChannelLoadScope"),
              std::vector<std::int64_t>{0});
    EXPECT_EQ(
        ints("SELECT count(*) - count(DISTINCT scopeType || '/' || objectType || '/' || objectIdentifier)"
             " FROM Scope"),
        std::vector<std::int64_t>{0});
    EXPECT_EQ(ints("SELECT count(*) FROM ChannelLoadScope WHERE channelType = 9 AND loadFilterData = 0"),
              std::vector<std::int64_t>{16});
}

} // namespace
