// The database thread's write path: 100,000 UPDATEs of a socket row's 14 value and twin columns
// by id, run as reset, applyTo, execute in transactions of 500, against raw positional binds.

#include "database/sqlite/SqLiteBindings.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteStatement.h"

#include <QTemporaryDir>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using namespace Orvenna::Database;

// Compares two ways of running the same stream of UPDATEs against a temporary table of 1000 rows.
// The baseline binds numbers by position on a raw SQLite statement, while the other case applies
// bindings by name that were built before the timed loop. Both write the same values to the same
// rows and open and commit a transaction around each 500 updates, so the difference lies in the
// binding and execution path.
constexpr int Rows = 1000;
// Both sizes are multiples of Batch; otherwise the last transaction would stay open and the next
// iteration would begin inside it.
const int Updates = Bench::sized(100000, 1000);
constexpr int Batch = 500;
// Seven values with their twins take parameters 1 to 14, which puts the id at 15; the literals 14
// and 15 below depend on this.
constexpr int Values = 7;

const char *const Columns[Values] = {"gain",  "phantomPower", "padEnabled",         "highPassEnabled",
                                     "delay", "mute",         "socketSwitchedToMic"};

std::string createTable()
{
    std::string sql = "CREATE TABLE SenderSocket (id INTEGER NOT NULL PRIMARY KEY ASC";
    for (const char *column : Columns)
        sql += std::string(", ") + column + " REAL, " + column + "_saved REAL";
    return sql + ")";
}

// One counter supplies both the comma and the number: positional text starts "gain = ?1,
// gain_saved = ?2", named text "gain = :gain, gain_saved = :gain_saved".
std::string updateSql(bool named)
{
    std::string sql = "UPDATE SenderSocket SET ";
    int position = 1;
    for (int i = 0; i < Values; ++i) {
        for (const char *suffix : {"", "_saved"}) {
            const std::string column = std::string(Columns[i]) + suffix;
            sql += (position > 1 ? ", " : "") + column + " = " +
                   (named ? ":" + column : "?" + std::to_string(position));
            ++position;
        }
    }
    return sql + (named ? " WHERE id = :id" : " WHERE id = ?15");
}

struct Database
{
    Database() : connection(dir.filePath("write.db").toStdString())
    {
        connection.exec("PRAGMA journal_mode = PERSIST");
        connection.exec("PRAGMA synchronous = OFF");
        connection.exec(createTable());
        connection.beginTransaction();
        for (int id = 1; id <= Rows; ++id)
            connection.exec("INSERT INTO SenderSocket (id) VALUES (" + std::to_string(id) + ")");
        connection.commit();
    }
    // Declared before the connection, so the directory is removed only after the connection is
    // destroyed.
    QTemporaryDir dir;
    SqLiteConnection connection;
};

void Write_Baseline(benchmark::State &state)
{
    Database database;
    sqlite3 *handle = database.connection.handle().get();
    sqlite3_stmt *update = nullptr;
    const std::string sql = updateSql(false);
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &update, nullptr);
    for (auto _ : state) {
        for (int n = 0; n < Updates; ++n) {
            if (n % Batch == 0)
                sqlite3_exec(handle, "BEGIN TRANSACTION;", nullptr, nullptr, nullptr);
            // A statement that has been stepped must be reset before SQLite accepts new bindings.
            sqlite3_reset(update);
            // For n = 0 this writes 1 to 14 into row 1, the same values the prepared bindings
            // hold.
            for (int p = 1; p <= 14; ++p)
                sqlite3_bind_double(update, p, static_cast<double>(static_cast<float>(n % Rows + p)));
            sqlite3_bind_int64(update, 15, n % Rows + 1);
            sqlite3_step(update);
            if (n % Batch == Batch - 1)
                sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(update);
}

void Write_ApplyTo(benchmark::State &state)
{
    Database database;
    auto update = database.connection.prepare(updateSql(true));
    // The repositories build the bindings; the database thread only applies them.
    std::vector<SqLiteBindings> queued;
    for (int n = 0; n < Rows; ++n) {
        SqLiteBindings bindings(static_cast<std::uint64_t>(n + 1), 15);
        int p = 1;
        for (const char *column : Columns) {
            bindings.bind(std::string(":") + column, static_cast<float>(n + p++));
            bindings.bind(std::string(":") + column + "_saved", static_cast<float>(n + p++));
        }
        bindings.bind(":id", static_cast<std::uint64_t>(n + 1));
        queued.push_back(std::move(bindings));
    }
    for (auto _ : state) {
        for (int n = 0; n < Updates; ++n) {
            // The 1000 bindings are reused in turn, so update 1000 applies the first one again.
            const SqLiteBindings &bindings = queued[static_cast<std::size_t>(n % Rows)];
            if (n % Batch == 0)
                database.connection.beginTransaction();
            update.reset();
            bindings.applyTo(update);
            update.execute();
            if (n % Batch == Batch - 1)
                database.connection.commit();
        }
    }
}

} // namespace

BENCHMARK(Write_Baseline)->Name("Write/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Write_ApplyTo)->Name("Write/ApplyTo")->Unit(benchmark::kMillisecond);

PELMORA_BENCHMARK_MAIN()
