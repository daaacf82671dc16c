// The whole console through the real persistence graph on the real database thread and file:
// recalling a snapshot, creating one and opening a session of many, each beside the same work done
// without the program around it.

#include "assembly/session/SessionLoadContext.h"
#include "recall/loaders/IConsoleDataLoader.h"
#include "recall/mapping/RecallMakers.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/ConsoleAssembly.h"

#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include "bench/BenchCounters.h"
#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using OrvennaCore::ISession;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Counts the calling thread only, so it has to run on the thread being measured:
// databaseCpuSeconds sends it to the database thread, while the session load calls it directly on
// the GUI thread.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Every case hands over the same full list of names and adds values only for the counters it
// measured.
void setCounters(benchmark::State &state, std::initializer_list<std::pair<const char *, double>> measured)
{
    Bench::setCounters(state,
                       {"db_cpu_ms", "rows", "tables", "inserts", "return_ms", "snapshots", "gui_cpu_share"},
                       measured);
}

// Every channel of the console that has a name, a mute and a fader.
std::vector<OrvennaCore::IChannel *> channelsOf(const ISession &session)
{
    // The order is fixed, with the master last, because applyValues derives names, mutes and gains
    // from a channel's position in this list.
    std::vector<OrvennaCore::IChannel *> channels;
    for (auto *channel : session.inputChannels())
        channels.push_back(channel);
    for (auto *channel : session.busChannels())
        channels.push_back(channel);
    for (auto *channel : session.matrixChannels())
        channels.push_back(channel);
    for (auto *channel : session.controlGroupChannels())
        channels.push_back(channel);
    channels.push_back(session.masterChannel());
    return channels;
}

// One of two differing sets of values over the whole console.
void applyValues(const ISession &session, int variant)
{
    // Gains run from -12 to -6 for variant 0 and from -3 to 3 for variant 1. Channel 9 gets 9 % 7
    // = 2, so -10 or -1. Name suffix and mute flip with the variant too, so switching between the
    // sets changes all three values on every channel.
    const float offset = variant ? -3.0f : -12.0f;
    int index = 0;
    for (OrvennaCore::IChannel *channel : channelsOf(session)) {
        channel->setName(QStringLiteral("Ch %1 %2").arg(index).arg(variant ? "B" : "A"));
        channel->setMuted((index + variant) % 2 == 0);
        channel->setFaderGain(offset + float(index % 7));
        ++index;
    }
    for (OrvennaCore::IInputChannel *input : session.inputChannels()) {
        input->input()->setTrim(variant ? 6.0f : -3.5f);
        input->equaliser()->setEnabled(variant == 0);
        input->equaliser()->band(1)->setGain(variant ? 4.5f : -6.0f);
    }
}

// A program run on a clean session whose snapshots 1 and 2 hold the two sets of values.
struct RecalledConsole
{
    // Snapshot 1 has to be stored before the second set of values is applied, since updateSnapshot
    // takes what the console holds at that moment. The closing recalls leave snapshot 2 active, so
    // a first timed recall of snapshot 1 has real changes to make.
    RecalledConsole()
    {
        run.loadCleanSession();
        applyValues(run.session(), 0);
        run.manager->updateSnapshot(1);
        run.manager->createSnapshot();
        run.settle();
        applyValues(run.session(), 1);
        run.manager->updateSnapshot(2);
        // Both snapshots' records are cached from here on.
        run.recall(1);
        run.recall(2);
    }

    // CPU time the database thread has used so far.
    double databaseCpuSeconds()
    {
        // The task writes into this local by reference; waiting on get() keeps the local alive
        // until the database thread has written it.
        double seconds = 0;
        run.worker
            .onDatabaseThread([&](Orvenna::Database::SqLiteConnection *) { seconds = threadCpuSeconds(); })
            .get();
        return seconds;
    }

    // Request to snapshotLoaded.
    double timedRecall(ushort number)
    {
        // The signal may arrive while loadSnapshot is still running. A quit() before exec() would
        // be lost and the loop would then wait for a signal already sent, so the flag decides
        // whether to enter the loop at all.
        bool loaded = false;
        QEventLoop loop;
        const auto connection =
            QObject::connect(run.manager, &OrvennaCore::ISnapshotManager::snapshotLoaded, &loop, [&] {
                loaded = true;
                loop.quit();
            });
        const auto start = Clock::now();
        run.manager->loadSnapshot(number);
        if (!loaded)
            loop.exec();
        const double seconds = secondsSince(start);
        QObject::disconnect(connection);
        // Settling comes after the clock is read, so follow-up work stays out of the recall time
        // but is over before the caller reads the database thread's CPU time again.
        run.settle();
        return seconds;
    }

    // Declaration order matters: run is constructed with notices and works while folder exists, so
    // both are declared before it and destroyed after it.
    DatabaseTest::TemporarySessionDirectory folder;
    AppTest::Notices notices;
    AppTest::ProgramRun run{notices};
};

// Times the bare setters: the same two sets of values that the snapshots hold are written straight
// to a console built by the test assembly, with no recall in between.
void BM_ConsoleRecall_Baseline(benchmark::State &state)
{
    DatabaseTest::TemporarySessionDirectory folder;
    TestSupport::ConsoleAssembly assembly(OrvennaCore::snapshotDataListConstructor());
    QObject parent;
    OrvennaCore::IConsole *console = assembly.consoleFactory.createConsole(&parent);
    int variant = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        applyValues(*console->session(), variant);
        state.SetIterationTime(secondsSince(start));
        // Alternates 0 and 1, so from the second pass on each pass replaces the other set rather
        // than writing equal values again.
        variant = 1 - variant;
    }
    setCounters(state, {});
}
// With manual time the report uses what SetIterationTime was given, which leaves out everything
// around the measured span.
BENCHMARK(BM_ConsoleRecall_Baseline)
    ->Name("ConsoleRecall/Baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ConsoleRecall_Snapshot(benchmark::State &state)
{
    RecalledConsole console;
    ushort number = 1;
    // The database thread's share: what it spends writing the session records the recall changed.
    double databaseCpu = 0;
    for (auto _ : state) {
        // Both readings surround the whole of timedRecall, including its settle, so this CPU time
        // covers more than the iteration time does. It is reported separately as a counter and is
        // not part of the recall time.
        const double databaseStart = console.databaseCpuSeconds();
        state.SetIterationTime(console.timedRecall(number));
        databaseCpu += console.databaseCpuSeconds() - databaseStart;
        // Switches between 1 and 2 (3 - 1 = 2, 3 - 2 = 1), so each recall moves away from the
        // snapshot that is active.
        number = ushort(3 - number);
    }
    // Mean per recall in milliseconds: 0.08 s of CPU over 40 iterations gives 2.
    setCounters(state, {{"db_cpu_ms", databaseCpu * 1e3 / double(state.iterations())}});
}
// The fixed iteration count keeps the library from calling the function repeatedly to find one,
// which would build and warm a whole console for each try.
BENCHMARK(BM_ConsoleRecall_Snapshot)
    ->Name("ConsoleRecall/Snapshot")
    ->UseManualTime()
    ->Iterations(Bench::sized(40, 1))
    ->Unit(benchmark::kMillisecond);

// ---- creating a snapshot ------------------------------------------------------------------

using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// Entries in columns, fresh and each row share one index, the column's position in the table.
// insertCopy names no columns in its INSERT and depends on that order.
struct TableRows
{
    std::string table;
    std::vector<std::string> columns;
    // The column given a fresh value per copy: the snapshot id, or the row id when it is a key.
    std::vector<bool> fresh;
    std::vector<std::vector<Value>> rows;
    // The column that holds the copy's snapshot id: its rows' foreign keys name that snapshot.
    std::string copyIdColumn = "snapshotId";
};

// Takes the zero-based result column. Its values must not be NULL, as the text pointer goes
// directly into a std::string; the callers here read table and column names.
std::vector<std::string> textColumn(sqlite3 *db, const std::string &sql, int column)
{
    std::vector<std::string> values;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        values.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
    sqlite3_finalize(statement);
    return values;
}

// The tables that hold a row set per snapshot.
std::vector<std::string> snapshotTables(sqlite3 *db)
{
    // Tables are found through the schema, so a new table with a snapshotId column is picked up
    // without a change here. The Snapshot table is keyed by id instead, and rowsOf adds it by
    // hand.
    std::vector<std::string> tables;
    for (const std::string &table :
         textColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", 0)) {
        for (const std::string &column : textColumn(db, "PRAGMA table_info(\"" + table + "\")", 1))
            if (column == "snapshotId")
                tables.push_back(table);
    }
    return tables;
}

// The rows of one snapshot, every table, after the snapshot's own row.
std::vector<TableRows> rowsOf(sqlite3 *db, std::int64_t snapshotId)
{
    std::vector<TableRows> result;
    std::vector<std::string> tables = snapshotTables(db);
    // The parent row goes first because insertCopy writes tables in this order, and an enforced
    // foreign key needs the snapshot to exist before rows that name it.
    tables.insert(tables.begin(), "Snapshot");
    for (const std::string &table : tables) {
        const std::string copyIdColumn = table == "Snapshot" ? "id" : "snapshotId";
        TableRows rows{table, {}, {}, {}, copyIdColumn};
        sqlite3_stmt *info = nullptr;
        sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").c_str(), -1, &info, nullptr);
        while (sqlite3_step(info) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char *>(sqlite3_column_text(info, 1));
            const std::string type = reinterpret_cast<const char *>(sqlite3_column_text(info, 2));
            rows.columns.push_back(name);
            // Column 5 of table_info is the position in the primary key, 0 for columns outside it.
            // An INTEGER key other than snapshotId is marked fresh, so the copy gets a new number
            // instead of clashing with the source row; a TEXT key keeps its value.
            const bool rowKey = sqlite3_column_int(info, 5) > 0 && type == "INTEGER" && name != "snapshotId";
            rows.fresh.push_back(name == copyIdColumn || rowKey);
        }
        sqlite3_finalize(info);
        sqlite3_stmt *select = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" WHERE " + copyIdColumn + " = ?").c_str(), -1,
                           &select, nullptr);
        sqlite3_bind_int64(select, 1, snapshotId);
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<Value> row;
            for (int column = 0; column < sqlite3_column_count(select); ++column) {
                // SQLite types each stored value, not just the column, so the type is asked for
                // cell by cell and the copy binds the same kind again.
                switch (sqlite3_column_type(select, column)) {
                case SQLITE_INTEGER:
                    row.emplace_back(std::int64_t(sqlite3_column_int64(select, column)));
                    break;
                case SQLITE_FLOAT:
                    row.emplace_back(sqlite3_column_double(select, column));
                    break;
                case SQLITE_NULL:
                    row.emplace_back(nullptr);
                    break;
                default:
                    // Text and blobs both land here. Taking the length from sqlite3_column_bytes
                    // keeps any bytes that follow a zero byte.
                    row.emplace_back(
                        std::string(reinterpret_cast<const char *>(sqlite3_column_blob(select, column)),
                                    std::size_t(sqlite3_column_bytes(select, column))));
                }
            }
            rows.rows.push_back(std::move(row));
        }
        sqlite3_finalize(select);
        result.push_back(std::move(rows));
    }
    return result;
}

// Rows inserted into the live file and how many of them a commit has covered.
struct InsertCounter
{
    // Atomic because the hooks count on the database thread while the benchmark polls from the GUI
    // thread.
    std::atomic<std::int64_t> inserted{0};
    std::atomic<std::int64_t> committed{0};

    // Updates and deletes pass uncounted. SQLite does not call this hook for WITHOUT ROWID tables,
    // so inserts into such a table would not show up in the count.
    static void updated(void *self, int operation, const char *, const char *, sqlite3_int64)
    {
        if (operation == SQLITE_INSERT)
            ++static_cast<InsertCounter *>(self)->inserted;
    }
    // Takes over the running total: after 120 inserts and a commit it is 120, and a further
    // transaction of 30 makes it 150. Returning 0 lets the commit proceed; any other value would
    // turn it into a rollback.
    static int committing(void *self)
    {
        auto *counter = static_cast<InsertCounter *>(self);
        counter->committed = counter->inserted.load();
        return 0;
    }
};

// The console of the recall, counting what its creations write.
struct CreatingConsole : RecalledConsole
{
    // The hooks go in after the base has built and warmed the console, so its set-up rows are not
    // counted unless they are written later; the first writeOut below flushes those before the
    // count is taken.
    CreatingConsole()
    {
        run.worker
            .onDatabaseThread([this](Orvenna::Database::SqLiteConnection *connection) {
                // The raw handle is kept for later tasks and is used only inside work sent to the
                // database thread.
                db = connection->handle().get();
                sqlite3_update_hook(db, &InsertCounter::updated, &counter);
                sqlite3_commit_hook(db, &InsertCounter::committing, &counter);
            })
            .get();
        // A first creation tells how many rows one writes, counted between two saves: a save
        // first writes every row handed over.
        writeOut();
        const std::int64_t before = counter.committed;
        run.manager->createSnapshot();
        run.settle();
        writeOut();
        // With 500 rows committed before and 740 after, one creation writes 240.
        // BM_CreateSnapshot_Committed waits for this many.
        insertsPerSnapshot = counter.committed - before;
    }
    // The hooks point at counter, which is destroyed before the base class's run. Without removing
    // them here, an insert made while run shuts down would write to a dead object.
    ~CreatingConsole()
    {
        run.worker
            .onDatabaseThread([this](Orvenna::Database::SqLiteConnection *) {
                sqlite3_update_hook(db, nullptr, nullptr);
                sqlite3_commit_hook(db, nullptr, nullptr);
            })
            .get();
    }

    // The saved copy is never read; the save is made for its side effect of writing out pending
    // rows, and get() waits until it is done.
    void writeOut()
    {
        run.worker.saveSession(QUrl::fromLocalFile(probeCopy.filePath(QStringLiteral("Probe.pelmora"))))
            .get();
    }

    // The highest id is taken as the newest snapshot, which after construction is the one the
    // constructor created last. With no snapshots max(id) is NULL, which reads as 0.
    std::int64_t lastSnapshotId()
    {
        std::int64_t id = 0;
        run.worker
            .onDatabaseThread([&](Orvenna::Database::SqLiteConnection *) {
                sqlite3_stmt *statement = nullptr;
                sqlite3_prepare_v2(db, "SELECT max(id) FROM Snapshot", -1, &statement, nullptr);
                if (sqlite3_step(statement) == SQLITE_ROW)
                    id = sqlite3_column_int64(statement, 0);
                sqlite3_finalize(statement);
            })
            .get();
        return id;
    }

    QTemporaryDir probeCopy;
    InsertCounter counter;
    sqlite3 *db = nullptr;
    std::int64_t insertsPerSnapshot = 0;
};

// Parameter indexes start at 1, so callers add one to the column position. SQLITE_TRANSIENT makes
// SQLite copy the text, so the value need not outlive the call.
void bindValue(sqlite3_stmt *statement, int index, const Value &value)
{
    if (const auto *integer = std::get_if<std::int64_t>(&value))
        sqlite3_bind_int64(statement, index, *integer);
    else if (const auto *real = std::get_if<double>(&value))
        sqlite3_bind_double(statement, index, *real);
    else if (const auto *text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(statement, index);
}

// Writes the rows as a copy under a new snapshot id, 500 per transaction. Every row must be
// stored: a refused INSERT would time a failure.
void insertCopy(sqlite3 *db, const std::vector<TableRows> &tables, std::int64_t snapshotId)
{
    // The count runs on across tables: 1200 rows make two commits of 500 inside the loop and a
    // last one of 200. After an exact multiple of 500 the final COMMIT closes an empty
    // transaction.
    int inTransaction = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const TableRows &table : tables) {
        std::string sql = "INSERT INTO \"" + table.table + "\" VALUES (";
        for (std::size_t column = 0; column < table.columns.size(); ++column)
            sql += column ? ", ?" : "?";
        sql += ")";
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
        for (const auto &row : table.rows) {
            for (std::size_t column = 0; column < row.size(); ++column) {
                // Ordinary columns keep the source value, the copy id column gets the new snapshot
                // id, and other fresh columns are bound to NULL so that SQLite assigns an INTEGER
                // PRIMARY KEY itself.
                if (!table.fresh[column])
                    bindValue(insert, int(column) + 1, row[column]);
                else if (table.columns[column] == table.copyIdColumn)
                    sqlite3_bind_int64(insert, int(column) + 1, snapshotId);
                else
                    sqlite3_bind_null(insert, int(column) + 1);
            }
            if (sqlite3_step(insert) != SQLITE_DONE) {
                // The message is read before the finalize and rollback, which can replace it. The
                // rollback undoes only the current batch; batches already committed stay in the
                // file.
                const std::string failure = table.table + ": " + sqlite3_errmsg(db);
                sqlite3_finalize(insert);
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw std::runtime_error(failure);
            }
            // A statement must be reset before new values can be bound. Old bindings survive a
            // reset, but each row binds every column again.
            sqlite3_reset(insert);
            if (++inTransaction == 500) {
                sqlite3_exec(db, "COMMIT; BEGIN", nullptr, nullptr, nullptr);
                inTransaction = 0;
            }
        }
        sqlite3_finalize(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Reads the rows of a snapshot the program itself created, then times writing copies of them with
// plain SQLite on the same thread and connection. Reading happens once, ahead of the loop; the
// hand-over to the database thread is part of the time.
void BM_CreateSnapshot_Baseline(benchmark::State &state)
{
    CreatingConsole console;
    std::vector<TableRows> rows;
    const std::int64_t source = console.lastSnapshotId();
    console.run.worker
        .onDatabaseThread([&](Orvenna::Database::SqLiteConnection *) { rows = rowsOf(console.db, source); })
        .get();
    std::size_t rowCount = 0;
    for (const TableRows &table : rows)
        rowCount += table.rows.size();
    // Starts far above the ids the program has given out, so copies do not collide with its
    // snapshots. The increment comes first, so the first copy is 1000001.
    std::int64_t copyId = 1000000;
    for (auto _ : state) {
        const auto start = Clock::now();
        try {
            console.run.worker
                .onDatabaseThread(
                    [&](Orvenna::Database::SqLiteConnection *) { insertCopy(console.db, rows, ++copyId); })
                .get();
        } catch (const std::exception &failure) {
            // An exception thrown by insertCopy comes out of get() on this thread, and the case
            // ends with its message instead of a time.
            state.SkipWithError(failure.what());
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
    setCounters(state, {{"rows", double(rowCount)}, {"tables", double(rows.size())}});
}
BENCHMARK(BM_CreateSnapshot_Baseline)
    ->Name("CreateSnapshot/Baseline")
    ->UseManualTime()
    ->Iterations(Bench::sized(20, 1))
    ->Unit(benchmark::kMillisecond);

// Measures two spans from one start: return_ms ends when createSnapshot gives control back, the
// iteration time when the commit hook has counted all of the creation's rows.
void BM_CreateSnapshot_Committed(benchmark::State &state)
{
    CreatingConsole console;
    double returned = 0;
    for (auto _ : state) {
        // With 740 rows committed and 240 per snapshot, the wait ends at 980.
        const std::int64_t expected = console.counter.committed + console.insertsPerSnapshot;
        const auto start = Clock::now();
        console.run.manager->createSnapshot();
        returned += secondsSince(start);
        // A creation that writes fewer rows than the first ends the case rather than the wait.
        const auto deadline = start + std::chrono::seconds(30);
        // Events are processed between the checks, so work queued for this thread can go on while
        // the rows are awaited.
        while (console.counter.committed < expected && Clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (console.counter.committed < expected) {
            state.SkipWithError(
                ("a creation stored " +
                 std::to_string(console.counter.committed - expected + console.insertsPerSnapshot) +
                 " rows of " + std::to_string(console.insertsPerSnapshot))
                    .c_str());
            break;
        }
        state.SetIterationTime(secondsSince(start));
        // Settled outside the measured time, so that leftovers of this creation are dealt with
        // before the next target is read from the counter.
        console.run.settle();
    }
    setCounters(state, {{"return_ms", returned * 1e3 / double(state.iterations())},
                        {"inserts", double(console.insertsPerSnapshot)}});
}
BENCHMARK(BM_CreateSnapshot_Committed)
    ->Name("CreateSnapshot/Committed")
    ->UseManualTime()
    ->Iterations(Bench::sized(20, 1))
    ->Unit(benchmark::kMillisecond);

// ---- opening a session --------------------------------------------------------------------

const int sessionSnapshots = Bench::sized(100, 2);

// A saved session file of the console holding a hundred snapshots.
struct SavedSession
{
    // The console lives only inside this constructor. What remains is the file, which the cases
    // then open without the program that wrote it.
    SavedSession()
    {
        RecalledConsole console;
        while (console.run.manager->snapshotCount() < sessionSnapshots) {
            console.run.manager->createSnapshot();
            console.run.settle();
        }
        console.run.worker.saveSession(QUrl::fromLocalFile(file)).get();
    }

    // Must stay above file, whose initialiser asks it for the path.
    QTemporaryDir directory;
    QString file = directory.filePath(QStringLiteral("Hundred.pelmora"));
};

// Reads the file with plain SQLite on the calling thread, one query per table and snapshot.
// Finding the tables and ids is set-up, while preparing each table's statement counts as part of
// the time.
void BM_SessionOpen_Baseline(benchmark::State &state)
{
    DatabaseTest::TemporarySessionDirectory folder;
    SavedSession saved;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(saved.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::vector<std::string> tables = snapshotTables(db);
    std::vector<std::int64_t> ids;
    sqlite3_stmt *list = nullptr;
    sqlite3_prepare_v2(db, "SELECT id FROM Snapshot ORDER BY id", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(list, 0));
    sqlite3_finalize(list);
    std::int64_t cells = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (const std::string &table : tables) {
            sqlite3_stmt *select = nullptr;
            sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" WHERE snapshotId = ?").c_str(), -1,
                               &select, nullptr);
            for (const std::int64_t id : ids) {
                sqlite3_bind_int64(select, 1, id);
                while (sqlite3_step(select) == SQLITE_ROW) {
                    // Looks at every cell so the rows are really visited; the count goes to
                    // DoNotOptimize, which keeps the compiler from dropping the work.
                    for (int column = 0; column < sqlite3_column_count(select); ++column)
                        cells += sqlite3_column_type(select, column) != SQLITE_NULL;
                }
                // Frees the statement for the next id, so with 100 snapshots each one is prepared
                // once and run 100 times per pass.
                sqlite3_reset(select);
            }
            sqlite3_finalize(select);
        }
        state.SetIterationTime(secondsSince(start));
    }
    benchmark::DoNotOptimize(cells);
    sqlite3_close(db);
    setCounters(state, {{"tables", double(tables.size())}, {"snapshots", double(ids.size())}});
}
BENCHMARK(BM_SessionOpen_Baseline)
    ->Name("SessionOpen/Baseline")
    ->UseManualTime()
    ->Iterations(Bench::sized(5, 1))
    ->Unit(benchmark::kMillisecond);

// Each iteration starts a new program run, so no records cached by an earlier load help the next.
// Starting it, preparing the loader and loading the file stay outside the clock, which covers
// load() up to snapshotPreLoadingFinished.
void BM_SessionOpen_Load(benchmark::State &state)
{
    DatabaseTest::TemporarySessionDirectory folder;
    SavedSession saved;
    AppTest::Notices notices;
    double guiCpu = 0;
    double wall = 0;
    for (auto _ : state) {
        AppTest::ProgramRun run(notices);
        const auto loader = run.resolver->consoleDataLoader();
        loader->prepare(*run.console);
        run.worker.loadSessionFile(saved.file.toStdString()).get();
        auto loadContext = std::make_shared<Orvenna::Core::SessionLoadContext>();
        // The spy has to exist before load() is called, or a signal sent during that call would be
        // missed. The isEmpty() check then skips a wait for a second signal.
        QSignalSpy finished(loadContext.get(),
                            &Orvenna::Core::SessionLoadContext::snapshotPreLoadingFinished);
        const double cpuStart = threadCpuSeconds();
        const auto start = Clock::now();
        loader->load(*run.console, loadContext);
        if (finished.isEmpty())
            finished.wait(60000);
        const double seconds = secondsSince(start);
        guiCpu += threadCpuSeconds() - cpuStart;
        wall += seconds;
        state.SetIterationTime(seconds);
        // Gives up this case's hold on the context before settling and before run is destroyed at
        // the end of the iteration.
        loadContext.reset();
        run.settle();
    }
    // The share is this thread's CPU time over elapsed time: 0.6 s of CPU in 1.5 s gives 0.4, the
    // rest being time it did not run. The test on wall avoids a division by zero when nothing was
    // timed.
    setCounters(state,
                {{"gui_cpu_share", wall > 0 ? guiCpu / wall : 0}, {"snapshots", double(sessionSnapshots)}});
}
BENCHMARK(BM_SessionOpen_Load)
    ->Name("SessionOpen/Load")
    ->UseManualTime()
    ->Iterations(Bench::sized(5, 1))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Discards Qt's log messages, so they neither mix with the benchmark report nor add output
    // cost to the timings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return Bench::runBenchmarks(argc, argv);
}
