// The database thread under a write storm: 100,000 updates over 5,000 rows, then 20,000 updates
// of distinct rows, handed over through execute while the thread is busy and timed until the
// last one is committed, against raw positional UPDATEs of the same final rows in batches of 500.
// Counters: the UPDATE statements executed per run and the time the merge took.

#include "bench/WorkerBenchSupport.h"

#include "database/sqlite/SqLiteBindings.h"
#include "database/sqlite/SqLiteRow.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace Orvenna::Database;
using Clock = std::chrono::steady_clock;

// The storm hits each of the 5000 rows 20 times. The distinct updates take the next 20000 ids, so
// a full run touches ids 1 to 25000, just the rows that tableSql creates. Raising these numbers
// means raising the limit there too, or the extra updates would match no row.
const int StormRows = Bench::sized(5000, 50);
const int StormUpdates = Bench::sized(100000, 1000);
const int DistinctUpdates = Bench::sized(20000, 600);
constexpr std::size_t Batch = 500;

// Can run again on a database that already has the tables: existing tables stay, and existing ids
// are ignored.
const char *const tableSql =
    "CREATE TABLE IF NOT EXISTS Storm (id INTEGER PRIMARY KEY, a REAL, b REAL, c REAL, d REAL);"
    "CREATE TABLE IF NOT EXISTS Marker (id INTEGER PRIMARY KEY);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000)"
    " INSERT OR IGNORE INTO Storm (id) SELECT i FROM n;";

struct Update
{
    std::uint64_t id;
    float values[4];
};

// The storm in the order it is handed over.
const std::vector<Update> &storm()
{
    static const std::vector<Update> updates = [] {
        std::vector<Update> list;
        list.reserve(StormUpdates + DistinctUpdates);
        for (int n = 0; n < StormUpdates; ++n) {
            const float v = static_cast<float>(n);
            // Ids go round from 1 to StormRows: update 0 and update 5000 both change row 1. The
            // last to do so is update 95000, which leaves a at 95000 and d at 95003.
            list.push_back({static_cast<std::uint64_t>(n % StormRows + 1), {v, v + 1, v + 2, v + 3}});
        }
        for (int k = 0; k < DistinctUpdates; ++k) {
            const float v = static_cast<float>(k);
            // Starts right above the storm's rows, at id 5001 in a full run, so no row is shared
            // between the two parts.
            list.push_back({static_cast<std::uint64_t>(StormRows + k + 1), {v, v + 1, v + 2, v + 3}});
        }
        return list;
    }();
    return updates;
}

// The last values of every row, in the order each row was first changed.
const std::vector<Update> &finalRows()
{
    static const std::vector<Update> rows = [] {
        std::vector<Update> list;
        std::unordered_map<std::uint64_t, std::size_t> position;
        for (const Update &update : storm()) {
            const auto found = position.find(update.id);
            if (found == position.end()) {
                position.emplace(update.id, list.size());
                list.push_back(update);
            } else {
                // Overwrites in place, so a row keeps the position of its first change. The 120000
                // updates shrink to 25000 rows.
                list[found->second] = update;
            }
        }
        return list;
    }();
    return rows;
}

void Storm_Baseline(benchmark::State &state)
{
    WorkerBench::SessionFolder folder;
    sqlite3 *handle = nullptr;
    sqlite3_open(folder.path("baseline.db").c_str(), &handle);
    sqlite3_exec(handle, "PRAGMA journal_mode = PERSIST", nullptr, nullptr, nullptr);
    sqlite3_exec(handle, tableSql, nullptr, nullptr, nullptr);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(handle, "UPDATE Storm SET a = ?1, b = ?2, c = ?3, d = ?4 WHERE id = ?5", -1, &update,
                       nullptr);
    // Fetched ahead of the loop, because the first call builds the list and that must not be
    // timed.
    const std::vector<Update> &rows = finalRows();
    for (auto _ : state) {
        for (std::size_t n = 0; n < rows.size(); ++n) {
            // Transactions open at rows 0, 500, 1000 and so on, and close at 499, 999 or the very
            // last row. A smoke run of 650 rows commits 500 and then 150.
            if (n % Batch == 0)
                sqlite3_exec(handle, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr);
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            sqlite3_reset(update);
            // SQLite counts parameters from 1, so value 0 goes to ?1 and the id takes ?5.
            for (int p = 0; p < 4; ++p)
                sqlite3_bind_double(update, p + 1, rows[n].values[p]);
            sqlite3_bind_int64(update, 5, static_cast<sqlite3_int64>(rows[n].id));
            sqlite3_step(update);
            if (n % Batch == Batch - 1 || n + 1 == rows.size())
                sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
        }
    }
    state.counters["statements"] = static_cast<double>(rows.size());
    sqlite3_finalize(update);
    sqlite3_close(handle);
}

// What the database thread did since the storm was released.
struct Probe
{
    std::atomic<bool> released{false};
    std::atomic<bool> began{false};
    std::atomic<bool> markerWritten{false};
    std::atomic<long> updates{0};
    Clock::time_point releasedAt;
    Clock::time_point firstBeginAt;
    std::mutex mutex;
    std::condition_variable committed;
    bool done = false;

    static int onStatement(unsigned, void *context, void *statement, void *)
    {
        auto *probe = static_cast<Probe *>(context);
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        // Statements that run before the release, such as the SELECT that holds the thread, are
        // not counted.
        if (!sql || !probe->released)
            return 0;
        // The first letter tells the statements apart: UPDATE, BEGIN or INSERT. Only the first
        // BEGIN after the release sets the time, since exchange returns true for later ones.
        if (sql[0] == 'U')
            ++probe->updates;
        else if (sql[0] == 'B' && !probe->began.exchange(true))
            probe->firstBeginAt = Clock::now();
        else if (sql[0] == 'I')
            probe->markerWritten = true;
        return 0;
    }
    static int onCommit(void *context)
    {
        auto *probe = static_cast<Probe *>(context);
        // Commits of earlier batches pass by unnoticed; only one that follows the marker's insert
        // ends the wait.
        if (probe->markerWritten) {
            std::lock_guard<std::mutex> lock(probe->mutex);
            probe->done = true;
            probe->committed.notify_all();
        }
        // Any other value would make SQLite turn the commit into a rollback.
        return 0;
    }
};

void Storm_Execute(benchmark::State &state)
{
    // Comes before the worker, because its constructor sets the data folder the worker will use.
    // It is also destroyed after the worker's thread has stopped.
    WorkerBench::SessionFolder folder;
    WorkerBench::BenchWorker worker;
    WorkerBench::SetupObserver observer(
        {{QueryType::Update, "UPDATE Storm SET a = :a, b = :b, c = :c, d = :d WHERE id = :id"},
         {QueryType::Insert, "INSERT INTO Marker (id) VALUES (:id)"}},
        [&worker] { worker.connection().exec(tableSql); });
    worker.addObserver(&observer);
    worker.start();
    // Waits for the session to open, since observer.ids is filled in databaseOpened and read
    // below.
    worker.openSession(false).get();

    Probe probe;
    // The hooks are set on the thread that uses the connection. Waiting for the job keeps the
    // captured references valid.
    worker
        .onDatabaseThread([&] {
            sqlite3 *handle = worker.connection().handle().get();
            sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &Probe::onStatement, &probe);
            sqlite3_commit_hook(handle, &Probe::onCommit, &probe);
        })
        .get();

    // The ids follow the order of the statements given to the observer: the update first, the
    // marker second.
    const QueryId updateId = observer.ids[0];
    const QueryId markerId = observer.ids[1];
    std::uint64_t marker = 0;
    double statements = 0;
    double mergeSeconds = 0;
    double queueSeconds = 0;
    double writeSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Built anew for each iteration, because execute takes the bindings by move.
        std::vector<SqLiteBindings> writes;
        writes.reserve(storm().size());
        for (const Update &update : storm()) {
            SqLiteBindings bindings(update.id, 5);
            bindings.bind(":a", update.values[0]);
            bindings.bind(":b", update.values[1]);
            bindings.bind(":c", update.values[2]);
            bindings.bind(":d", update.values[3]);
            bindings.bind(":id", update.id);
            writes.push_back(std::move(bindings));
        }
        // The marker number rises with each iteration. Marker.id is a primary key, so a repeated
        // number would make the insert fail.
        SqLiteBindings markerWrite(++marker, 1);
        markerWrite.bind(":id", marker);
        probe.released = false;
        probe.began = false;
        probe.markerWritten = false;
        probe.updates = 0;
        probe.done = false;
        // The load's last callback waits on this gate and keeps the database thread busy while the
        // writes queue up. The future is shared because the callback has to be copyable.
        std::promise<void> gate;
        std::shared_future<void> opened = gate.get_future().share();
        std::future<void> held = worker.load(
            "SELECT 1", [](const SqLiteRow &) {}, [opened] { opened.wait(); });
        state.ResumeTiming();

        const auto queueStart = Clock::now();
        for (SqLiteBindings &bindings : writes)
            worker.execute(updateId, std::move(bindings));
        // Handed over last, so that its commit marks the end of the storm.
        worker.execute(markerId, std::move(markerWrite));
        // Both are set before the gate opens, so the first statement of the storm already finds
        // the probe released.
        probe.releasedAt = Clock::now();
        probe.released = true;
        gate.set_value();
        {
            std::unique_lock<std::mutex> lock(probe.mutex);
            // The condition also covers a commit that came before the wait began.
            probe.committed.wait(lock, [&] { return probe.done; });
        }

        state.PauseTiming();
        held.get();
        statements = static_cast<double>(probe.updates);
        // Merge time runs from the release to the first BEGIN, and write time from there to the
        // end. Queue time covers only the handing over. All three are sums over the iterations.
        mergeSeconds += std::chrono::duration<double>(probe.firstBeginAt - probe.releasedAt).count();
        queueSeconds += std::chrono::duration<double>(probe.releasedAt - queueStart).count();
        writeSeconds += std::chrono::duration<double>(Clock::now() - probe.firstBeginAt).count();
        state.ResumeTiming();
    }
    // The count is that of the last iteration, while the times are averaged: 0.6 seconds over
    // three iterations shows as 200 ms.
    state.counters["statements"] = statements;
    state.counters["queue_ms"] =
        benchmark::Counter(queueSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["write_ms"] =
        benchmark::Counter(writeSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["merge_ms"] =
        benchmark::Counter(mergeSeconds * 1000.0, benchmark::Counter::kAvgIterations);

    // The probe is destroyed before the worker, so the hooks must be gone by then or closing the
    // database could call into a dead object.
    worker
        .onDatabaseThread([&] {
            sqlite3 *handle = worker.connection().handle().get();
            sqlite3_trace_v2(handle, 0, nullptr, nullptr);
            sqlite3_commit_hook(handle, nullptr, nullptr);
        })
        .get();
    // The observer goes before the worker: it leaves first.
    worker.removeObserver(&observer);
}

} // namespace

BENCHMARK(Storm_Baseline)->Name("WriteStorm/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Storm_Execute)->Name("WriteStorm/Execute")->Unit(benchmark::kMillisecond);

// Goes through the worker's own start routine, which creates the application object before any
// benchmark runs.
int main(int argc, char **argv)
{
    return WorkerBench::runBenchmarks(argc, argv);
}
