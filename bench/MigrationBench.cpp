// A new session file taken from version 0 to the newest version, against VACUUM INTO of the
// resulting file: both write a whole schema into a new file.

#include "database/DatabaseMigrator.h"
#include "database/SqLiteConnection.h"
#include "database/SqLiteMigrationDatabase.h"
#include "database/SqLiteStatement.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Orvenna::Database;

void Migration0To99_Baseline(benchmark::State &state)
{
    QTemporaryDir dir;
    SqLiteConnection source(dir.filePath("source.db").toStdString());
    SqLiteMigrationDatabase database(source);
    if (!DatabaseMigrator().migrate(database).succeeded) {
        state.SkipWithError("the source file could not be migrated");
        return;
    }
    const QString target = dir.filePath("copy.db");
    SqLiteStatement vacuum = source.prepare("VACUUM INTO ?1");
    for (auto _ : state) {
        vacuum.reset();
        vacuum.bind(1, target);
        vacuum.execute();
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
}

void Migration0To99_Migrate(benchmark::State &state)
{
    QTemporaryDir dir;
    const DatabaseMigrator migrator;
    const QString path = dir.filePath("new.db");
    for (auto _ : state) {
        {
            SqLiteConnection connection(path.toStdString());
            SqLiteMigrationDatabase database(connection);
            if (!migrator.migrate(database).succeeded) {
                state.SkipWithError("the migration failed");
                break;
            }
        }
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Migration0To99_Baseline)->Name("Migration0To99/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Migration0To99_Migrate)->Name("Migration0To99/Migrate")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
