// Save and load of a 20 MB session through the database thread (validity test, close, copy,
// migration check, options and observers included), against a bare one-step online backup
// between files of the same kinds.

#include "bench/SqliteBenchSupport.h"
#include "bench/WorkerBenchSupport.h"

#include <QFile>
#include <QUrl>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

// Times saving and loading a session file in two pairs, each setting the worker's whole job
// against a bare SQLite backup on connections opened here. All four benchmarks share one Session,
// whose constructor fills the worker's database, saves it as the source file and copies that file
// twice. Saves write over the target copy and loads read the source, while the live copy stands in
// for the open session in both baselines.
const int Megabytes = Bench::sized(20, 1);

struct Session
{
    Session()
    {
        worker.start();
        worker.openSession(true).get();
        // The live session grows to 20 MB of plug-in data, then a copy of it is the file to load.
        worker
            .onDatabaseThread([this] {
                // The connection is used inside this job, on the database thread, and the get()
                // below holds the constructor until the blobs are in place.
                auto &connection = worker.connection();
                connection.exec("CREATE TABLE Blobs (id INTEGER PRIMARY KEY, data BLOB)");
                SqliteBench::fillWithRandomBlobs(connection, "Blobs", Megabytes);
            })
            .get();
        source = folder.path("source.session");
        // The get() matters here: the copies below need the finished file.
        worker.saveSession(QUrl::fromLocalFile(QString::fromStdString(source))).get();
        live = folder.path("live.session");
        // QFile::copy does not overwrite, so the folder must not already hold a file of this name.
        QFile::copy(QString::fromStdString(source), QString::fromStdString(live));
        target = folder.path("target.session");
        // Starting from a full copy, even the first save writes over an existing session rather
        // than into a new file.
        QFile::copy(QString::fromStdString(source), QString::fromStdString(target));
    }

    // Declared before the worker, so it is destroyed after it and outlives the worker's use of the
    // files.
    WorkerBench::SessionFolder folder;
    WorkerBench::BenchWorker worker;
    std::string source;
    std::string live;
    std::string target;
};

Session &session()
{
    // Built by the first call and kept until the program exits.
    static Session instance;
    return instance;
}

void SessionSave_Baseline(benchmark::State &state)
{
    sqlite3 *live = nullptr;
    sqlite3_open(session().live.c_str(), &live);
    for (auto _ : state) {
        sqlite3 *target = nullptr;
        // Opened and closed inside the loop, so both count towards the baseline's time; the live
        // side stays open throughout.
        sqlite3_open(session().target.c_str(), &target);
        SqliteBench::bareBackup(target, live);
        sqlite3_close(target);
    }
    sqlite3_close(live);
}

void SessionSave_SaveSession(benchmark::State &state)
{
    const QUrl target = QUrl::fromLocalFile(QString::fromStdString(session().target));
    // get() waits for the database thread, so the time covers the whole job and not just its
    // queuing.
    for (auto _ : state)
        session().worker.saveSession(target).get();
}

void SessionLoad_Baseline(benchmark::State &state)
{
    sqlite3 *live = nullptr;
    sqlite3_open(session().live.c_str(), &live);
    for (auto _ : state) {
        sqlite3 *source = nullptr;
        // Read-only, so the baseline cannot alter the file that the other load benchmark reads
        // too.
        sqlite3_open_v2(session().source.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
        SqliteBench::bareBackup(live, source);
        sqlite3_close(source);
    }
    sqlite3_close(live);
}

void SessionLoad_LoadSessionFile(benchmark::State &state)
{
    for (auto _ : state)
        session().worker.loadSessionFile(session().source).get();
}

} // namespace

BENCHMARK(SessionSave_Baseline)->Name("SessionSave/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(SessionSave_SaveSession)->Name("SessionSave/SaveSession")->Unit(benchmark::kMillisecond);
BENCHMARK(SessionLoad_Baseline)->Name("SessionLoad/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(SessionLoad_LoadSessionFile)->Name("SessionLoad/LoadSessionFile")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return WorkerBench::runBenchmarks(argc, argv);
}
