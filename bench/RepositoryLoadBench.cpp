// First load of one full console snapshot: every snapshot-scoped repository loads the
// snapshot and every entity finds its record, against raw prepared selects of the same
// tables read by column index into plain structs.

#include "bench/WorkerBenchSupport.h"

#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "database/IdentityProvider.h"
#include "database/repositories/instances/SqlAutomixerDataRepository.h"
#include "database/repositories/instances/SqlBusChannelRepository.h"
#include "database/repositories/instances/SqlChannelBusSendRepository.h"
#include "database/repositories/instances/SqlControlGroupChannelRepository.h"
#include "database/repositories/instances/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/instances/SqlEffectRepository.h"
#include "database/repositories/instances/SqlEqualiserBandRepository.h"
#include "database/repositories/instances/SqlEqualiserRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserBandRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserRepository.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "database/repositories/instances/SqlInputRepository.h"
#include "database/repositories/instances/SqlInsertRepository.h"
#include "database/repositories/instances/SqlKeyedDynamicsRepository.h"
#include "database/repositories/instances/SqlMatrixBusSendRepository.h"
#include "database/repositories/instances/SqlMultiBandDynamicsRepository.h"
#include "database/repositories/instances/SqlOutputRepository.h"
#include "database/repositories/instances/SqlPanRepository.h"
#include "database/repositories/instances/SqlPassbandRepository.h"
#include "database/repositories/instances/SqlReceiverSocketRepository.h"
#include "database/repositories/instances/SqlSenderSocketRepository.h"
#include "database/repositories/instances/SqlSoloChannelRepository.h"
#include "database/repositories/instances/SqlValvixRepository.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "model/io/ISocketInfo.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The same id is inserted by Fixture, passed to the repositories and bound in the raw selects, so
// both benchmarks read the same snapshot.
constexpr quint64 Snapshot = 1;
// The console's own I/O comes from port scanning, which is not built here: stand-in sockets
// of one stage box take its place.
constexpr int SocketsPerDirection = 64;

// The stored row a socket is bound by: only its id matters here.
class SocketRow : public Orvenna::Core::ISocketInfo
{
public:
    explicit SocketRow(quint64 id) : m_id(id) {}
    quint64 id() const override { return m_id; }
    int socketInfoType() const override { return 0; }
    int socketType() const override { return 2; }
    quint16 socketHWNumber() const override { return 0; }
    quint16 socketNumber() const override { return 0; }
    int socketControlMode() const override { return 0; }
    int portType() const override { return 1; }
    quint16 portNumber() const override { return 1; }
    int portDeviceType() const override { return 2; }
    int deviceType() const override { return 1; }
    quint16 deviceNumber() const override { return 0; }
    int cardType() const override { return 4; }
    quint16 cardNumber() const override { return 0; }
    void setSocketControlMode(int) override {}

private:
    quint64 m_id;
};

// One repository over every entity of its type in the console.
class LoadedTable
{
public:
    // Hides the repository and entity types behind one interface, so that Fixture can keep
    // different RepositoryTable instances in a single vector and loop over them.
    virtual ~LoadedTable() = default;
    // The work is finished only once the future is ready; the benchmark waits for each future
    // before it calls findAll.
    virtual std::future<void> load(quint64 snapshotId) = 0;
    // Finds every entity's record; returns the number found.
    virtual int findAll(quint64 snapshotId) = 0;
    // Returns without waiting for the database thread to write the rows. Fixture does that wait
    // itself, after the last table.
    virtual void createAll(quint64 snapshotId) = 0;
    virtual std::string tableName() const = 0;
};

// Passed to create() where a copier is required; the empty copy() leaves the record with the
// values the repository gave it.
template <typename Entity, typename Data> class CopyNothing : public Orvenna::Core::IValueCopier<Entity, Data>
{
public:
    void copy(Entity *, const std::shared_ptr<Data> &, bool) override {}
};

// Data is deduced from what the repository's find() returns. That call sits inside decltype, so it
// is never run and the null entity is harmless.
template <typename Repository, typename Entity> class RepositoryTable : public LoadedTable
{
public:
    using Data = typename decltype(std::declval<Repository &>().find(nullptr, 0, true))::element_type;

    // Gathers the entities once, at construction, so the console and the extra objects must be
    // complete by then. The remaining arguments go straight to the repository's constructor.
    template <typename... Arguments>
    RepositoryTable(const QObject &console, std::vector<QObject *> extra, Arguments &&...arguments)
        : m_repository(std::forward<Arguments>(arguments)...)
    {
        std::vector<QObject *> objects = extra;
        // findChildren searches the whole tree below the console, not just its direct children.
        // Objects held elsewhere have to come in through extra.
        for (QObject *object : console.findChildren<QObject *>())
            objects.push_back(object);
        // An object that is listed in extra and also sits below the console is taken once;
        // otherwise it would be created twice and counted twice.
        std::set<Entity *> seen;
        for (QObject *object : objects) {
            if (auto *entity = dynamic_cast<Entity *>(object); entity && seen.insert(entity).second)
                m_entities.push_back(entity);
        }
    }

    std::future<void> load(quint64 snapshotId) override { return m_repository.load(snapshotId); }
    // Counts only non-null records, so an entity without a record lowers the reported number
    // instead of stopping the run.
    int findAll(quint64 snapshotId) override
    {
        int found = 0;
        for (Entity *entity : m_entities) {
            auto record = m_repository.find(entity, snapshotId, true);
            benchmark::DoNotOptimize(record);
            found += record ? 1 : 0;
        }
        return found;
    }
    void createAll(quint64 snapshotId) override
    {
        CopyNothing<Entity, Data> copier;
        for (Entity *entity : m_entities)
            m_repository.create(entity, snapshotId, copier);
    }
    // Lets the baseline select from the same tables that the repositories use, with no second list
    // of names to maintain.
    std::string tableName() const override { return m_repository.definition().tableName; }

private:
    Repository m_repository;
    // Borrowed pointers: the entities belong to the console, the assembly or the socket vectors,
    // which must outlive this table.
    std::vector<Entity *> m_entities;
};

// The console, the worker on its autosave file and the 23 repositories over it; snapshot 1
// holds a record of every entity, made through the repositories.
struct Fixture
{
    Fixture()
    {
        qRegisterMetaType<OrvennaCore::ISession *>();
        // The console has to be filled before addTables(), because each table looks for its
        // entities while it is being constructed.
        assembly.consoleFactory.createConsole(&console);
        assembly.state.applySessionDefaults();
        // Senders take row ids 1 to 64 and receivers 65 to 128: socket 1 gets rows 1 and 65,
        // socket 64 gets rows 64 and 128. The SocketInfo inserts below cover the same 1 to 128.
        for (int socket = 1; socket <= SocketsPerDirection; ++socket) {
            rows.push_back(std::make_shared<SocketRow>(quint64(socket)));
            senders.push_back(std::make_shared<OrvennaCore::SenderSocket>(
                &assembly.state, nullptr, QStringLiteral("/in"), socket, 2, quint16(socket), nullptr, 0, 3));
            senders.back()->setSocketInfo(rows.back());
            rows.push_back(std::make_shared<SocketRow>(quint64(SocketsPerDirection + socket)));
            receivers.push_back(std::make_shared<OrvennaCore::ReceiverSocket>(
                &assembly.state, nullptr, nullptr, QStringLiteral("/out"), socket, 3, quint16(socket),
                nullptr, 0, 3));
            receivers.back()->setSocketInfo(rows.back());
        }
        worker.start();
        addTables();
        // Blocks until the session is open, since the next job needs its connection.
        worker.openSession(true).get();
        worker
            .onDatabaseThread([this] {
                auto &connection = worker.connection();
                // Written on the database thread and read later by the benchmarks. The get() that
                // ends this statement returns only after the job has run, so the value is set by
                // then.
                schemaVersion = connection.userVersion();
                // The snapshot and socket rows go in before createAll() makes records that refer
                // to them. OR IGNORE keeps a row that already has the id.
                connection.exec("INSERT OR IGNORE INTO Snapshot (id, number, name) VALUES (1, 1, 'one')");
                for (int socket = 1; socket <= 2 * SocketsPerDirection; ++socket)
                    connection.exec("INSERT OR IGNORE INTO SocketInfo (id, socketType) VALUES (" +
                                    std::to_string(socket) + ", 2)");
            })
            .get();
        for (auto &table : tables) {
            table->createAll(Snapshot);
            // Being a set, tableNames holds a table once even if two repositories store into it,
            // so the baseline would not read it twice.
            tableNames.insert(table->tableName());
        }
        // A job runs before the writes taken in its pass: the second one runs after every INSERT.
        worker.onDatabaseThread([] {}).get();
        worker.onDatabaseThread([] {}).get();
        // The records just created would otherwise still be cached; after this, a load has to go
        // back to the file.
        reopen();
    }

    // The worker is put in front of the other constructor arguments:
    // add<SqlInputChannelRepository, IInputChannel>({}, channelIds) builds the repository from
    // (&worker, channelIds).
    template <typename Repository, typename Entity, typename... Arguments>
    void add(std::vector<QObject *> extra, Arguments &&...arguments)
    {
        tables.push_back(std::make_unique<RepositoryTable<Repository, Entity>>(
            console, std::move(extra), &worker, std::forward<Arguments>(arguments)...));
    }

    void addTables()
    {
        using namespace OrvennaDatabase;
        using namespace OrvennaCore;
        // The sockets are held by the fixture's own vectors, so they are handed over explicitly.
        // Both vectors must be filled before this call, as objects() copies the pointers they hold
        // at that moment.
        add<SqlSenderSocketRepository, ISenderSocket>(objects(senders));
        add<SqlReceiverSocketRepository, IReceiverSocket>(objects(receivers));
        add<SqlValvixRepository, IValvix>({});
        add<SqlOutputRepository, IOutput>({});
        add<SqlPassbandRepository, IPassband>({});
        add<SqlDynamicsProcessorDataRepository, IDynamicsProcessor>({});
        add<SqlInsertRepository, IInsert>({});
        add<SqlMatrixBusSendRepository, IMatrixBusSend>({});
        // This and the next three repositories share the one channelIds provider, instead of each
        // having its own.
        add<SqlInputChannelRepository, IInputChannel>({}, channelIds);
        add<SqlBusChannelRepository, IBusChannel>({}, channelIds);
        add<SqlControlGroupChannelRepository, IControlGroupChannel>({}, channelIds);
        add<SqlSoloChannelRepository, ISoloChannel>({}, channelIds);
        // The keyed and multi-band repositories share dynamicsIds in the same way.
        add<SqlKeyedDynamicsRepository, IKeyedDynamics>({}, dynamicsIds);
        add<SqlMultiBandDynamicsRepository, IMultiBandDynamics>({}, dynamicsIds);
        add<SqlInputRepository, IInput>({});
        add<SqlPanRepository, Orvenna::Core::IPanner>({});
        add<SqlEqualiserRepository, IEqualiser>({});
        add<SqlEqualiserBandRepository, IEqualiserBand>({});
        add<SqlChannelBusSendRepository, IChannelBusSend>({});
        add<SqlEffectRepository, IEffect>({});
        add<SqlGraphicEqualiserRepository, IGraphicEqualiser>({});
        add<SqlGraphicEqualiserBandRepository, Orvenna::Core::IGraphicEqualiserBand>({});
        // The automixer is held by the assembly, so it too is passed as an extra object.
        add<Orvenna::Database::SqlAutomixerDataRepository, Orvenna::Core::IAutomixer>(
            {assembly.automixer.get()});
    }

    // Converts to plain QObject pointers, which RepositoryTable can cast to its entity interface.
    // Ownership stays with the vectors.
    template <typename Socket>
    static std::vector<QObject *> objects(const std::vector<std::shared_ptr<Socket>> &sockets)
    {
        std::vector<QObject *> pointers;
        for (const auto &socket : sockets)
            pointers.push_back(socket.get());
        return pointers;
    }

    // The repositories hear the file close: the worker stops while they live.
    ~Fixture()
    {
        worker.stop();
        worker.wait();
    }

    // A fresh open drops every cached record and loaded snapshot.
    void reopen() { worker.openSession(false).get(); }

    // Members are destroyed in reverse order: the tables go first, while their worker and entities
    // still exist, and the folder goes last. Keep new members in an order that preserves this.
    WorkerBench::SessionFolder folder;
    TestSupport::ConsoleAssembly assembly;
    QObject console;
    std::vector<std::shared_ptr<SocketRow>> rows;
    std::vector<std::shared_ptr<OrvennaCore::SenderSocket>> senders;
    std::vector<std::shared_ptr<OrvennaCore::ReceiverSocket>> receivers;
    WorkerBench::BenchWorker worker;
    // The provider takes the worker's address, so it is declared after it.
    std::shared_ptr<Orvenna::Database::IIdentityProvider> channelIds =
        std::make_shared<Orvenna::Database::IdentityProvider>("Channel", &worker);
    std::shared_ptr<Orvenna::Database::IIdentityProvider> dynamicsIds =
        std::make_shared<Orvenna::Database::IdentityProvider>("Dynamics", &worker);
    std::vector<std::unique_ptr<LoadedTable>> tables;
    std::set<std::string> tableNames;
    int schemaVersion = 0;
};

// Both benchmarks run only when the opened file reports exactly this user version; any other value
// makes them skip with an error.
constexpr int SchemaVersion = 99;

// Built on first use by whichever benchmark runs first, then shared by both. They reach it before
// their timed loops, so the set-up is not measured.
Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

// On false the benchmark is already marked as failed, and the caller has to return before its
// timed loop.
bool onCurrentSchema(benchmark::State &state)
{
    if (fixture().schemaVersion == SchemaVersion)
        return true;
    state.SkipWithError(
        ("the session file is at version " + std::to_string(fixture().schemaVersion)).c_str());
    return false;
}

// A row of any table: its id and its other columns by kind, read by index.
struct RawRecord
{
    // Values are split by type, so a position in numbers or texts is not a column index. A row (7,
    // 1, 'one', 2.5) is stored under key 7 with numbers {1, 2.5} and texts {"one"}.
    std::int64_t snapshotId = 0;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

using RawTable = std::unordered_map<std::int64_t, RawRecord>;

void readTable(sqlite3_stmt *select, RawTable &records)
{
    // The statement is reused in each iteration. SQLite refuses to bind to one that has been
    // stepped and not reset, so the reset comes first.
    sqlite3_reset(select);
    sqlite3_bind_int64(select, 1, static_cast<sqlite3_int64>(Snapshot));
    const int columns = sqlite3_column_count(select);
    while (sqlite3_step(select) == SQLITE_ROW) {
        // Column 0 serves as the key, which is why the column loop starts at 1. The map is new in
        // each iteration, so the vectors start empty.
        RawRecord &record = records[sqlite3_column_int64(select, 0)];
        record.numbers.reserve(static_cast<std::size_t>(columns));
        for (int column = 1; column < columns; ++column) {
            switch (sqlite3_column_type(select, column)) {
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                // SQLite returns a null pointer for a zero-length BLOB, hence the fallback. The
                // bytes are copied with their explicit length, because SQLite's pointer is valid
                // only until the next step and the data may contain zero bytes.
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(select, column));
                record.texts.emplace_back(bytes ? bytes : "",
                                          static_cast<std::size_t>(sqlite3_column_bytes(select, column)));
                break;
            }
            default:
                // Integers, reals and NULL all end up here; SQLite reads NULL as 0.0, so a NULL
                // still takes a place in numbers.
                record.numbers.push_back(sqlite3_column_double(select, column));
            }
        }
        record.snapshotId = static_cast<std::int64_t>(Snapshot);
    }
}

void RepositoryLoad_Baseline(benchmark::State &state)
{
    if (!onCurrentSchema(state))
        return;
    Fixture &f = fixture();
    std::vector<sqlite3_stmt *> selects;
    // The statements are prepared once, before timing, and on the thread that uses the connection.
    // Waiting with get() also keeps the captured locals alive while the job runs.
    f.worker
        .onDatabaseThread([&] {
            sqlite3 *handle = f.worker.connection().handle().get();
            for (const std::string &table : f.tableNames) {
                sqlite3_stmt *select = nullptr;
                // A table name cannot be a bound parameter, so it is joined into the text; only
                // the snapshot id is bound.
                sqlite3_prepare_v2(handle, ("SELECT * FROM " + table + " WHERE snapshotId = ?").c_str(), -1,
                                   &select, nullptr);
                selects.push_back(select);
            }
        })
        .get();
    std::size_t records = 0;
    for (auto _ : state) {
        // New maps in each iteration make the baseline pay for allocating and filling its records
        // every time.
        std::vector<RawTable> tables(selects.size());
        f.worker
            .onDatabaseThread([&] {
                for (std::size_t i = 0; i < selects.size(); ++i)
                    readTable(selects[i], tables[i]);
            })
            .get();
        // Reset in each iteration, so the counter reports one load and not the sum of all of them.
        records = 0;
        for (const RawTable &table : tables) {
            for (const auto &record : table) {
                // Looks each record up by key although the loop already has it, to stand against
                // the find() per entity on the repository side.
                const auto found = table.find(record.first);
                benchmark::DoNotOptimize(found);
                ++records;
            }
        }
    }
    f.worker
        .onDatabaseThread([&] {
            // Finalised before a later reopen(), since a statement left open can keep an SQLite
            // connection from closing. It happens after the loop, so it is not timed.
            for (sqlite3_stmt *select : selects)
                sqlite3_finalize(select);
        })
        .get();
    state.counters["records"] = static_cast<double>(records);
}

void RepositoryLoad_Repositories(benchmark::State &state)
{
    if (!onCurrentSchema(state))
        return;
    Fixture &f = fixture();
    int found = 0;
    for (auto _ : state) {
        // Each iteration must begin with nothing loaded, or later ones would only measure cached
        // records. The reopen itself is left out of the time.
        state.PauseTiming();
        f.reopen();
        state.ResumeTiming();
        // All loads are started before the first one is waited for, so the requests can queue up
        // together and the time covers the whole set.
        std::vector<std::future<void>> loads;
        loads.reserve(f.tables.size());
        for (auto &table : f.tables)
            loads.push_back(table->load(Snapshot));
        // No look-up starts until the last load is done. get() also rethrows an exception stored
        // in the future.
        for (auto &load : loads)
            load.get();
        found = 0;
        for (auto &table : f.tables)
            found += table->findAll(Snapshot);
    }
    state.counters["records"] = found;
}

BENCHMARK(RepositoryLoad_Baseline)->Name("RepositoryLoad/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(RepositoryLoad_Repositories)->Name("RepositoryLoad/Repositories")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return WorkerBench::runBenchmarks(argc, argv);
}
