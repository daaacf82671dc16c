// The write paths of a snapshot-scoped repository on the real database thread, over 500
// dynamics-processor records: a burst of changes, saving a snapshot and creating one, each
// until the database thread has written everything, against raw prepared statements run
// on the same connection in transactions of 500.

#include "bench/WorkerBenchSupport.h"

#include "database/repositories/instances/SqlDynamicsProcessorDataRepository.h"
#include "model/blocks/DynamicsProcessor.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Orvenna::Database;
using OrvennaDatabase::SqlDynamicsProcessorDataRepository;

// 63 channels of 8 give 504 places, the fewest whole channels that hold 500 records (62 would give
// 496). The last channel has only 4 processors.
constexpr int Channels = 63;
constexpr int PerChannel = 8;
constexpr int Records = 500;
// drain() works out its number of passes from this, so it has to match the number of writes the
// worker takes in one pass.
constexpr int Batch = 500;
const int BurstChanges = Bench::sized(20000, 500);

// Each job runs at the start of a pass of its own, after the batch of the pass before.
void drain(WorkerBench::BenchWorker &worker, int writes)
{
    // Rounds up to whole batches and adds one pass, because the last batch is written after the
    // job of its own pass: 20,000 writes need 40 + 1 = 41 jobs, 500 need 2, and 0 still runs 1.
    for (int pass = 0; pass < (writes + Batch - 1) / Batch + 1; ++pass)
        worker.onDatabaseThread([] {}).get();
}

long long totalChanges(WorkerBench::BenchWorker &worker)
{
    long long changes = 0;
    // SQLite counts row changes since the connection was opened, so callers compare two readings.
    // The counter is read on the database thread, and get() keeps the captured local valid until
    // then.
    worker.onDatabaseThread([&] { changes = sqlite3_total_changes(worker.connection().handle().get()); })
        .get();
    return changes;
}

// Despite its name it does change the record: each new one gets gain 1.0, the value the baseline
// binds as well.
class NoCopy
    : public Orvenna::Core::IValueCopier<OrvennaCore::IDynamicsProcessor, OrvennaCore::IDynamicsProcessorData>
{
public:
    void copy(OrvennaCore::IDynamicsProcessor *,
              const std::shared_ptr<OrvennaCore::IDynamicsProcessorData> &record, bool) override
    {
        record->setGain(1.0f);
    }
};

void exec(sqlite3 *handle, const std::string &sql)
{
    sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
}

// A session file with snapshot 1 holding 500 processor rows, and the live processors.
struct Session
{
    Session()
    {
        worker.start();
        worker.openSession(false).get();
        // The rows are written with plain SQL, before the repository is first asked for a record.
        // One transaction spares a commit per row, and the channels go in ahead of their
        // processors.
        onConnection([](sqlite3 *handle) {
            exec(handle, "BEGIN");
            exec(handle, "INSERT INTO Snapshot (id, number, name) VALUES (1, 1, 'one')");
            for (int channel = 1; channel <= Channels; ++channel)
                addChannel(handle, 1, channel);
            int id = 1;
            // Ids run from 1 to 500 without gaps, which rawUpdates() relies on. Id 6 is channel 1,
            // type 1, number 1; id 9 is channel 2, type 0, number 0; id 500 is channel 63, type 0,
            // number 3.
            for (int channel = 1; channel <= Channels && id <= Records; ++channel) {
                for (int processor = 0; processor < PerChannel && id <= Records; ++processor, ++id) {
                    exec(handle, "INSERT INTO DynamicProcessor (id, snapshotId, channelNumber, channelType, "
                                 "dynamicsType, processorNumber, gain, gain_saved) VALUES (" +
                                     std::to_string(id) + ", 1, " + std::to_string(channel) + ", 0, " +
                                     std::to_string(processor / 4) + ", " + std::to_string(processor % 4) +
                                     ", 0, 0)");
                }
            }
            exec(handle, "COMMIT");
        });
        // Repeats the order and the numbering of the inserts, so processors[k] describes the row
        // with id k + 1 and find() can match it.
        for (int channel = 1; channel <= Channels; ++channel) {
            for (int processor = 0; processor < PerChannel; ++processor) {
                if (static_cast<int>(processors.size()) == Records)
                    break;
                processors.push_back(std::make_unique<OrvennaCore::DynamicsProcessor>(
                    nullptr, 0, channel, OrvennaCore::InputChannelType,
                    OrvennaCore::DynamicsType(processor / 4), processor % 4, QStringLiteral("/dp"), nullptr));
            }
        }
        // Finding the records here loads them before any timed loop. records keeps the order of
        // processors.
        for (const auto &processor : processors)
            records.push_back(repository.find(processor.get(), 1, true));
    }

    // The worker tells the repository of its last close, so it stops first.
    ~Session()
    {
        worker.stop();
        worker.wait();
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The handle is used only on the database thread. The call blocks until the job is done, so a
    // job may refer to the caller's locals.
    void onConnection(const std::function<void(sqlite3 *)> &job)
    {
        worker.onDatabaseThread([this, job] { job(worker.connection().handle().get()); }).get();
    }

    // An empty snapshot with the parent rows of its processors.
    void addSnapshot(int snapshot)
    {
        // Adds 1 + 63 rows without a BEGIN of its own; both callers pause the timer around it.
        onConnection([snapshot](sqlite3 *handle) {
            exec(handle,
                 "INSERT INTO Snapshot (id, number, name) VALUES (" + std::to_string(snapshot) + ", 0, '')");
            for (int channel = 1; channel <= Channels; ++channel)
                addChannel(handle, snapshot, channel);
        });
    }

    // Static, so that lambdas that do not capture the session can call it.
    static void addChannel(sqlite3 *handle, int snapshot, int channel)
    {
        exec(handle, "INSERT INTO Channel (snapshotId, channelNumber, type) VALUES (" +
                         std::to_string(snapshot) + ", " + std::to_string(channel) + ", 0)");
    }

    // Raw UPDATEs of gain and its twin, one per change, in transactions of 500.
    void rawUpdates(int count, float value)
    {
        onConnection([count, value](sqlite3 *handle) {
            sqlite3_stmt *update = nullptr;
            sqlite3_prepare_v2(
                handle,
                "UPDATE DynamicProcessor SET hold = ?1, hold_saved = ?2, release = ?3, release_saved = "
                "?4, attack = ?5, attack_saved = ?6, ratio = ?7, ratio_saved = ?8, knee = ?9, "
                "knee_saved = ?10, threashold = ?11, threashold_saved = ?12, range = ?13, range_saved "
                "= ?14, gain = ?15, gain_saved = ?16 WHERE id = ?17",
                -1, &update, nullptr);
            // A transaction opens at each multiple of 500 and closes at its last row or at the end
            // of the run: 700 updates would commit after n = 499 and n = 699.
            for (int n = 0; n < count; ++n) {
                if (n % Batch == 0)
                    exec(handle, "BEGIN");
                sqlite3_reset(update);
                // One update writes all eight parameters and their _saved twins, not gain alone,
                // and gives the 16 columns the same value.
                for (int p = 1; p <= 16; ++p)
                    sqlite3_bind_double(update, p, static_cast<double>(value + static_cast<float>(n)));
                // Wraps over the stored ids: n = 499 updates id 500 and n = 500 starts again at id
                // 1.
                sqlite3_bind_int64(update, 17, n % Records + 1);
                sqlite3_step(update);
                if (n % Batch == Batch - 1 || n == count - 1)
                    exec(handle, "COMMIT");
            }
            sqlite3_finalize(update);
        });
    }

    WorkerBench::SessionFolder folder;
    WorkerBench::BenchWorker worker;
    SqlDynamicsProcessorDataRepository repository{&worker};
    std::vector<std::unique_ptr<OrvennaCore::DynamicsProcessor>> processors;
    std::vector<std::shared_ptr<OrvennaCore::IDynamicsProcessorData>> records;
};

void Burst_Baseline(benchmark::State &state)
{
    Session session;
    float value = 1.0f;
    for (auto _ : state) {
        session.rawUpdates(BurstChanges, value);
        // Moves past the values just written, so the next iteration changes the rows again: 1 to
        // 20,000 first, then from 20,001.
        value += BurstChanges;
    }
    state.counters["updates"] = BurstChanges;
}

void Burst_Repository(benchmark::State &state)
{
    Session session;
    float value = 1.0f;
    long long updates = 0;
    for (auto _ : state) {
        const long long before = totalChanges(session.worker);
        // With 20,000 changes each record is set 40 times, to a higher value each time, so no
        // change repeats the one before.
        for (int n = 0; n < BurstChanges; ++n)
            session.records[static_cast<std::size_t>(n % Records)]->setGain(value + static_cast<float>(n));
        // Sized for one write per change, the largest case. If fewer rows are written, the
        // remaining passes have less to do.
        drain(session.worker, BurstChanges);
        // The rows actually changed in this iteration, which need not equal the number of
        // setGain() calls. The counter shows the last iteration.
        updates = totalChanges(session.worker) - before;
        value += BurstChanges;
    }
    state.counters["updates"] = static_cast<double>(updates);
}

void Save_Baseline(benchmark::State &state)
{
    Session session;
    float value = 1.0f;
    for (auto _ : state) {
        // 500 updates fill exactly one transaction, touching each row once.
        session.rawUpdates(Records, value);
        value += Records;
    }
}

void Save_Repository(benchmark::State &state)
{
    Session session;
    float value = 1.0f;
    for (auto _ : state) {
        // The new gains are set and written out before timing resumes, so the measured part holds
        // the save and not the changes leading up to it. The value rises in each iteration, so the
        // gains differ from those of the save before.
        state.PauseTiming();
        for (const auto &record : session.records)
            record->setGain(value);
        drain(session.worker, Records);
        value += 1.0f;
        state.ResumeTiming();
        session.repository.snapshotSaved(1);
        // Waits for the rows of the save: 500 writes take two passes, the second one confirming
        // the batch of the first.
        drain(session.worker, Records);
    }
}

void Create_Baseline(benchmark::State &state)
{
    Session session;
    // Snapshot 1 already exists, so new ones start at 2.
    int snapshot = 2;
    for (auto _ : state) {
        state.PauseTiming();
        session.addSnapshot(snapshot);
        state.ResumeTiming();
        session.onConnection([snapshot](sqlite3 *handle) {
            sqlite3_stmt *insert = nullptr;
            sqlite3_prepare_v2(
                handle,
                "INSERT INTO DynamicProcessor (id, processorNumber, dynamicsType, channelType, "
                "channelNumber, snapshotId, hold, hold_saved, release, release_saved, attack, "
                "attack_saved, ratio, ratio_saved, knee, knee_saved, threashold, threashold_saved, "
                "range, range_saved, gain, gain_saved) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                "?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22)",
                -1, &insert, nullptr);
            exec(handle, "BEGIN");
            for (int n = 0; n < Records; ++n) {
                sqlite3_reset(insert);
                // Gives each snapshot its own range of ids: 2000 to 2499 for snapshot 2, 3000 to
                // 3499 for snapshot 3. The ranges stay apart while Records is at most 1000, and
                // clear of the ids 1 to 500 from the set-up.
                sqlite3_bind_int64(insert, 1, snapshot * 1000 + n);
                sqlite3_bind_int(insert, 2, n % 4);
                // Derives the same layout as the set-up from one index: n = 13 is processor 5 of
                // channel 2, so type 1, number 1.
                sqlite3_bind_int(insert, 3, (n % PerChannel) / 4);
                sqlite3_bind_int(insert, 4, 0);
                sqlite3_bind_int(insert, 5, n / PerChannel + 1);
                sqlite3_bind_int64(insert, 6, snapshot);
                for (int p = 7; p <= 22; ++p)
                    sqlite3_bind_double(insert, p, 1.0);
                sqlite3_step(insert);
            }
            exec(handle, "COMMIT");
            sqlite3_finalize(insert);
        });
        ++snapshot;
    }
}

void Create_Repository(benchmark::State &state)
{
    Session session;
    NoCopy copier;
    quint64 snapshot = 2;
    for (auto _ : state) {
        state.PauseTiming();
        session.addSnapshot(static_cast<int>(snapshot));
        state.ResumeTiming();
        // create() is called once per processor, and the time runs until drain() has seen the rows
        // written. The snapshot and channel rows were added beforehand, off the clock.
        for (const auto &processor : session.processors)
            session.repository.create(processor.get(), snapshot, copier);
        drain(session.worker, Records);
        ++snapshot;
    }
}

} // namespace

BENCHMARK(Burst_Baseline)->Name("ChangeBurst/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Burst_Repository)->Name("ChangeBurst/Repository")->Unit(benchmark::kMillisecond);
BENCHMARK(Save_Baseline)->Name("SaveSnapshot/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Save_Repository)->Name("SaveSnapshot/Repository")->Unit(benchmark::kMillisecond);
BENCHMARK(Create_Baseline)->Name("CreateSnapshot/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Create_Repository)->Name("CreateSnapshot/Repository")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return WorkerBench::runBenchmarks(argc, argv);
}
