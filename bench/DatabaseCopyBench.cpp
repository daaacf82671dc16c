// Whole-database copy of a 30 MB session: loadFrom into a live database holding another
// session and saveTo over an existing file, against a bare backup between files of the same kinds.

#include "bench/SqliteBenchSupport.h"

#include "database/sqlite/SqLiteConnection.h"

#include <QTemporaryDir>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using Orvenna::Database::SqLiteConnection;

// Times whole-database copies in both directions, once through SqLiteConnection and once through a
// plain SQLite backup. Three database files are filled on first use and then shared by the four
// cases without being rebuilt, so a copy overwrites whatever an earlier one left. Each case keeps
// its live side open around the loop and copies once per iteration; the save cases use the large
// source file as their live side.
std::string fillSession(const std::string &path, int megabytes)
{
    SqLiteConnection connection(path);
    connection.exec("CREATE TABLE IF NOT EXISTS PluginData (id INTEGER PRIMARY KEY, data BLOB)");
    SqliteBench::fillWithRandomBlobs(connection, "PluginData", megabytes);
    connection.setUserVersion(99);
    return path;
}

struct Files
{
    Files()
    {
        source = fillSession(dir.filePath("source.db").toStdString(), 30);
        live = fillSession(dir.filePath("live.db").toStdString(), 5);
        target = fillSession(dir.filePath("target.db").toStdString(), 5);
    }
    // Declared first so that the directory exists before the constructor body builds paths in it.
    QTemporaryDir dir;
    std::string source;
    std::string live;
    std::string target;
};

Files &files()
{
    // Built on the first call, which each case makes before its timed loop, so filling the files
    // is not measured.
    static Files instance;
    return instance;
}

void CopyLoad_Baseline(benchmark::State &state)
{
    sqlite3 *live = nullptr;
    sqlite3_open(files().live.c_str(), &live);
    for (auto _ : state) {
        // Opening and closing the other file is timed here because loadFrom is given only a path.
        sqlite3 *source = nullptr;
        sqlite3_open_v2(files().source.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
        SqliteBench::bareBackup(live, source);
        sqlite3_close(source);
    }
    sqlite3_close(live);
}

void CopyLoad_LoadFrom(benchmark::State &state)
{
    SqLiteConnection live(files().live);
    for (auto _ : state)
        live.loadFrom(files().source);
}

void CopySave_Baseline(benchmark::State &state)
{
    sqlite3 *live = nullptr;
    sqlite3_open(files().source.c_str(), &live);
    for (auto _ : state) {
        sqlite3 *target = nullptr;
        sqlite3_open(files().target.c_str(), &target);
        SqliteBench::bareBackup(target, live);
        sqlite3_close(target);
    }
    sqlite3_close(live);
}

void CopySave_SaveTo(benchmark::State &state)
{
    SqLiteConnection live(files().source);
    for (auto _ : state)
        live.saveTo(files().target);
}

} // namespace

BENCHMARK(CopyLoad_Baseline)->Name("CopyLoad/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(CopyLoad_LoadFrom)->Name("CopyLoad/LoadFrom")->Unit(benchmark::kMillisecond);
BENCHMARK(CopySave_Baseline)->Name("CopySave/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(CopySave_SaveTo)->Name("CopySave/SaveTo")->Unit(benchmark::kMillisecond);

PELMORA_BENCHMARK_MAIN()
