// Whole-database copy of a 30 MB session: loadFrom into a live database holding another
// session and saveTo over an existing file, against a bare backup between files of the same kinds.

#include "database/SqLiteConnection.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Orvenna::Database::SqLiteConnection;

std::string fillSession(const std::string& path, int megabytes)
{
    SqLiteConnection connection(path);
    connection.exec("CREATE TABLE IF NOT EXISTS PluginData (id INTEGER PRIMARY KEY, data BLOB)");
    std::mt19937 random(7);
    std::vector<char> bytes(1024);
    auto insert = connection.prepare("INSERT INTO PluginData (data) VALUES (?1)");
    connection.beginTransaction();
    for (int i = 0; i < megabytes * 1024; ++i) {
        for (auto& b : bytes)
            b = static_cast<char>(random());
        insert.reset();
        insert.bind(1, std::string(bytes.data(), bytes.size()));
        insert.execute();
    }
    connection.commit();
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
    QTemporaryDir dir;
    std::string source;
    std::string live;
    std::string target;
};

Files& files()
{
    static Files instance;
    return instance;
}

void bareBackup(sqlite3* destination, sqlite3* source)
{
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
}

void CopyLoad_Baseline(benchmark::State& state)
{
    sqlite3* live = nullptr;
    sqlite3_open(files().live.c_str(), &live);
    for (auto _ : state) {
        sqlite3* source = nullptr;
        sqlite3_open_v2(files().source.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
        bareBackup(live, source);
        sqlite3_close(source);
    }
    sqlite3_close(live);
}

void CopyLoad_LoadFrom(benchmark::State& state)
{
    SqLiteConnection live(files().live);
    for (auto _ : state)
        live.loadFrom(files().source);
}

void CopySave_Baseline(benchmark::State& state)
{
    sqlite3* live = nullptr;
    sqlite3_open(files().source.c_str(), &live);
    for (auto _ : state) {
        sqlite3* target = nullptr;
        sqlite3_open(files().target.c_str(), &target);
        bareBackup(target, live);
        sqlite3_close(target);
    }
    sqlite3_close(live);
}

void CopySave_SaveTo(benchmark::State& state)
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

BENCHMARK_MAIN();
