// A new session file taken from version 0 to the newest version, and a version-62 session of
// 100 snapshots taken to the newest version, each against VACUUM INTO of a file of that size.

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteStatement.h"
#include "tests/database/SessionFileFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Orvenna::Database;

// Numbers 1..N as a common table expression.
std::string numbers(const char *name, int count)
{
    // numbers("snapshots", 100) yields the rows 1 to 100. The text stops after the closing bracket
    // and names no statement, so the caller can add more table expressions after a comma. The
    // limit is tested only when a further row is made, so a count below 1 still gives the row 1.
    return std::string("WITH RECURSIVE ") + name + "(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM " + name +
           " WHERE i < " + std::to_string(count) + ") ";
}

// 100 snapshots, each with 48 input channels (members of four control groups) and their pan,
// equaliser with four bands, passband, input, Valvix, output, two dynamics with a processor
// each, two inserts and 16 bus sends, and eight effects.
const char *const sessionRows[] = {
    "INSERT INTO Snapshot (id, number, name) SELECT i, i, 'Scene ' || i FROM snapshots;",
    "INSERT INTO Channel (snapshotId, channelNumber, type, name, name_saved) "
    "SELECT s.i, g.i, 2, 'Group ' || g.i, 'Group ' || g.i FROM snapshots s, groups g;",
    "INSERT INTO Channel (snapshotId, channelNumber, type, name, name_saved, stereo, stereo_saved, busMode, "
    "busMode_saved, gain, gain_saved, mute, mute_saved, controlGroupIds, controlGroupIds_saved, "
    "soloTargetBus, soloTargetBus_saved, soloMode, soloMode_saved, preFaderListenEnabled, "
    "preFaderListenEnabled_saved) SELECT s.i, c.i, 0, 'Input ' || c.i, 'Input ' || c.i, 0, 0, 0, 0, -10.5, "
    "-10.5, 0, 0, (c.i % 4 + 1) || ';' || ((c.i + 1) % 4 + 1), (c.i % 4 + 1) || ';' || ((c.i + 1) % 4 + 1), "
    "0, 0, 0, 0, 0, 0 FROM snapshots s, inputs c;",
    "INSERT INTO Pan (snapshotId, parentId, channelNumber, channelType, panType, balance, balance_saved) "
    "SELECT snapshotId, 0, channelNumber, type, 0, 0.0, 0.0 FROM Channel WHERE type = 0;",
    "INSERT INTO Equaliser (snapshotId, channelNumber, channelType, enabled, enabled_saved) "
    "SELECT snapshotId, channelNumber, type, 1, 1 FROM Channel WHERE type = 0;",
    "INSERT INTO EqualiserBand (snapshotId, channelNumber, channelType, bandNumber, name, name_saved, gain, "
    "gain_saved, frequency, frequency_saved, qvalue, qvalue_saved, bandType, bandType_saved) "
    "SELECT snapshotId, channelNumber, type, b.i, 'Band', 'Band', 0.0, 0.0, 1000 * b.i, 1000 * b.i, 0.7, "
    "0.7, 0, 0 FROM Channel, bands b WHERE type = 0;",
    "INSERT INTO Passband (snapshotId, channelNumber, channelType, passbandType, highPassEnabled, "
    "highPassEnabled_saved, highPassFrequency, highPassFrequency_saved, lowPassEnabled, "
    "lowPassEnabled_saved, "
    "lowPassFrequency, lowPassFrequency_saved) SELECT snapshotId, channelNumber, type, 0, 0, 0, 80.0, 80.0, "
    "0, 0, 18000.0, 18000.0 FROM Channel WHERE type = 0;",
    "INSERT INTO Input (snapshotId, channelNumber, channelType, trim, trim_saved, gainTrackingEnabled, "
    "gainTrackingEnabled_saved, delay, delay_saved, delayEnabled, delayEnabled_saved, balance, "
    "balance_saved, "
    "width, width_saved, polarity, polarity_saved) SELECT snapshotId, channelNumber, type, 0.0, 0.0, 0, 0, "
    "0.0, 0.0, 0, 0, 0.0, 0.0, 100.0, 100.0, 0, 0 FROM Channel WHERE type = 0;",
    "INSERT INTO Valvix (snapshotId, channelNumber, channelType, bias, bias_saved, drive, drive_saved, "
    "enabled, enabled_saved) SELECT snapshotId, channelNumber, type, 0, 0, 0.0, 0.0, 0, 0 FROM Channel "
    "WHERE type = 0;",
    "INSERT INTO Output (snapshotId, channelNumber, channelType, trim, trim_saved) "
    "SELECT snapshotId, channelNumber, type, 0.0, 0.0 FROM Channel WHERE type = 0;",
    "INSERT INTO Dynamics (snapshotId, channelNumber, channelType, dynamicsType, enabled, enabled_saved, "
    "mode, mode_saved) SELECT snapshotId, channelNumber, type, d.i, 0, 0, 0, 0 FROM Channel, pairs d "
    "WHERE type = 0;",
    "INSERT INTO DynamicProcessor (snapshotId, channelNumber, channelType, dynamicsType, processorNumber, "
    "gain, gain_saved, range, range_saved, threashold, threashold_saved, knee, knee_saved, ratio, "
    "ratio_saved, attack, attack_saved, release, release_saved, hold, hold_saved) SELECT snapshotId, "
    "channelNumber, type, d.i, 1, 0.0, 0.0, 40.0, 40.0, -20.0, -20.0, 0, 0, 2.0, 2.0, 0.01, 0.01, 0.1, 0.1, "
    "0.0, 0.0 FROM Channel, pairs d WHERE type = 0;",
    "INSERT INTO InsertData (snapshotId, channelNumber, channelType, insertType, enabled, enabled_saved, "
    "sendTrim, sendTrim_saved, returnTrim, returnTrim_saved) SELECT snapshotId, channelNumber, type, d.i, 0, "
    "0, 0.0, 0.0, 0.0, 0.0 FROM Channel, pairs d WHERE type = 0;",
    "INSERT INTO ChannelBusSend (snapshotId, channelNumber, channelType, busId, gain, gain_saved, "
    "sendPosition, sendPosition_saved, enabled, enabled_saved, panLinked, panLinked_saved, memberOfMaster, "
    "memberOfMaster_saved) SELECT snapshotId, channelNumber, type, b.i, -150.0, -150.0, 0, 0, 1, 1, 1, 1, 0, "
    "0 FROM Channel, buses b WHERE type = 0;",
    "INSERT INTO Effect (snapshotId, effectNumber, effectType, effectType_saved, dryWetMix, dryWetMix_saved, "
    "decay, decay_saved, preDelay, preDelay_saved, lowListen, lowListen_saved) SELECT s.i, e.i, 1, 1, 50.0, "
    "50.0, 2.0, 2.0, 10.0, 10.0, 0, 0 FROM snapshots s, effects e;",
};

// The version-62 session, built once; each run migrates a copy of it.
class Version62Session
{
public:
    // Takes the path from m_dir, which is why m_dir has to be declared before m_path.
    Version62Session() : m_path(m_dir.filePath("v62.db"))
    {
        // Local to the constructor, so the file is closed before a benchmark copies or opens it.
        SqLiteConnection connection(m_path.toStdString());
        DatabaseTest::buildSessionFile(connection, 62);
        // The smaller ranges are all cut from the 100 snapshots, so none can grow past 100 without
        // changing that count. Note that pairs holds 0 and 1, not 1 and 2, as it selects i - 1; it
        // numbers the two dynamics and the two inserts of a channel.
        const std::string ranges = numbers("snapshots", 100) + ", " +
                                   "inputs(i) AS (SELECT i FROM snapshots "
                                   "WHERE i <= 48), groups(i) AS (SELECT i FROM snapshots WHERE i <= 4), "
                                   "bands(i) AS (SELECT i FROM groups), pairs(i) AS (SELECT i - 1 FROM "
                                   "snapshots WHERE i <= 2), buses(i) AS (SELECT i FROM snapshots WHERE i <= "
                                   "16), effects(i) AS (SELECT i FROM snapshots WHERE i <= 8) ";
        // One transaction around all the inserts saves SQLite a commit, with its disk write, per
        // statement.
        connection.beginTransaction();
        // The order of the array matters: most later statements select from Channel, so its rows
        // must be in first. With 100 snapshots of 48 inputs they find 4800 channels of type 0,
        // which become 19200 equaliser bands and 76800 bus sends. The ranges are put before each
        // statement because a common table expression lasts for one statement only.
        for (const char *rows : sessionRows)
            connection.exec(ranges + rows);
        connection.commit();
    }

    QString path() const { return m_path; }

    static const Version62Session &instance()
    {
        // Filled on the first call and shared by both version-62 benchmarks, which ask for it
        // before their loops so that building it is not measured.
        static const Version62Session session;
        return session;
    }

private:
    // Removes the directory and the session file in it when the object is destroyed at program
    // exit.
    QTemporaryDir m_dir;
    QString m_path;
};

void Migration0To99_Baseline(benchmark::State &state)
{
    QTemporaryDir dir;
    SqLiteConnection source(dir.filePath("source.db").toStdString());
    SqLiteMigrationDatabase database(source);
    // Brings the empty source to the newest version before the loop, so the copies timed below
    // have the size of a finished new session.
    if (!DatabaseMigrator().migrate(database).succeeded) {
        state.SkipWithError("the source file could not be migrated");
        return;
    }
    const QString target = dir.filePath("copy.db");
    // Prepared once for all iterations, so the measured part is binding and running it.
    SqLiteStatement vacuum = source.prepare("VACUUM INTO ?1");
    for (auto _ : state) {
        // SQLite refuses to bind values to a statement that has run and has not been reset, so
        // this comes before bind().
        vacuum.reset();
        vacuum.bind(1, target);
        vacuum.execute();
        state.PauseTiming();
        // VACUUM INTO fails when the target already holds data, so each copy is removed before the
        // next one, with the timer stopped.
        QFile::remove(target);
        state.ResumeTiming();
    }
}

void Migration0To99_Migrate(benchmark::State &state)
{
    // Declared first, so the directory is removed last, after everything that uses files in it.
    QTemporaryDir dir;
    const DatabaseMigrator migrator;
    const QString path = dir.filePath("new.db");
    for (auto _ : state) {
        {
            // The path does not exist at this point in any iteration, so each one migrates a new,
            // empty database. The inner block closes the connection before the file is removed; as
            // the timer runs throughout, opening and closing are part of this result.
            SqLiteConnection connection(path.toStdString());
            SqLiteMigrationDatabase database(connection);
            if (!migrator.migrate(database).succeeded) {
                state.SkipWithError("the migration failed");
                // Once SkipWithError() has been called the loop must be left; the run is then
                // reported as an error and not as a time.
                break;
            }
        }
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
}

void Migration62To99_Baseline(benchmark::State &state)
{
    const Version62Session &session = Version62Session::instance();
    QTemporaryDir dir;
    const QString target = dir.filePath("copy.db");
    for (auto _ : state) {
        // Stops the timer for the setup. Each iteration has to end with the timer running again,
        // hence the ResumeTiming() at the bottom of the loop.
        state.PauseTiming();
        {
            SqLiteConnection source(session.path().toStdString());
            SqLiteStatement vacuum = source.prepare("VACUUM INTO ?1");
            vacuum.bind(1, target);
            // Only execute() is timed. Opening the session, preparing and binding come before this
            // line, and closing both objects comes after the pause that follows.
            state.ResumeTiming();
            vacuum.execute();
            state.PauseTiming();
        }
        // The statement and the connection are already closed here, and the path is free for the
        // next VACUUM INTO.
        QFile::remove(target);
        state.ResumeTiming();
    }
}

void Migration62To99_Migrate(benchmark::State &state)
{
    const Version62Session &session = Version62Session::instance();
    QTemporaryDir dir;
    const DatabaseMigrator migrator;
    const QString path = dir.filePath("session.db");
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy() does not overwrite, so the migrated file of the iteration before has to go
        // first.
        QFile::remove(path);
        // Migration changes the file in place, so every iteration starts from a new copy and the
        // shared version-62 session stays as it was built.
        QFile::copy(session.path(), path);
        {
            SqLiteConnection connection(path.toStdString());
            SqLiteMigrationDatabase database(connection);
            // The copy is open and ready at this point, so the time covers the migration alone, in
            // contrast to Migration0To99_Migrate, which also times the opening.
            state.ResumeTiming();
            const bool migrated = migrator.migrate(database).succeeded;
            if (!migrated) {
                // Reached with the timer running, so the loop can be left without another
                // ResumeTiming().
                state.SkipWithError("the migration failed");
                break;
            }
            // Comes before the end of the block so that closing the connection is left out, as it
            // is in the baseline.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

} // namespace

// Each pair shares the part of its name before the slash, which keeps a migration next to the
// VACUUM INTO it is compared with.
BENCHMARK(Migration0To99_Baseline)->Name("Migration0To99/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Migration0To99_Migrate)->Name("Migration0To99/Migrate")->Unit(benchmark::kMillisecond);
BENCHMARK(Migration62To99_Baseline)->Name("Migration62To99/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Migration62To99_Migrate)->Name("Migration62To99/Migrate")->Unit(benchmark::kMillisecond);

PELMORA_BENCHMARK_MAIN()
