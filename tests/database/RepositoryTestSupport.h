#pragma once

#include "DatabaseTestSupport.h"
#include "SessionFileFixture.h"
#include "WorkerTestSupport.h"

#include "database/IDatabaseObserver.h"
#include "database/IQueryRepository.h"
#include "database/ISessionDatabase.h"
#include "database/ISocketDeleteListener.h"
#include "database/SessionRepositories.h"
#include "database/SqLiteConnection.h"
#include "database/SqlBankRepository.h"
#include "database/SqlChannelScopeRepository.h"
#include "database/SqlGangRepository.h"
#include "database/SqlMacroRepository.h"
#include "database/SqlPluginDataRepository.h"
#include "database/SqlPresetRepository.h"
#include "database/SqlScopeRepository.h"
#include "database/SqlSessionRepository.h"
#include "database/SqlSnapshotRepository.h"
#include "database/SqlSocketInfoRepository.h"
#include "database/SqlUiChannelRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DatabaseTest {

// Forwards to the real worker and notes every read it is asked for and every write queued,
// with the text of the statement the write's id stands for.
class RecordingDatabase : public Orvenna::Database::ISessionDatabase
{
public:
    struct Write
    {
        std::string sql;
        Orvenna::Database::SqLiteBindings bindings;
    };

    explicit RecordingDatabase(Orvenna::Database::ISessionDatabase &inner) : m_inner(inner) {}

    std::future<void> load(const std::string &sql, const RowHandler &onRow,
                           const DoneHandler &onDone) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_loads.push_back(sql);
        }
        return m_inner.load(sql, onRow, onDone);
    }

    void execute(Orvenna::Database::QueryId queryId, Orvenna::Database::SqLiteBindings bindings) override
    {
        {
            std::lock_guard lock(m_mutex);
            const auto found = m_statements.find(queryId);
            m_writes.push_back({found == m_statements.end() ? std::string() : found->second, bindings});
        }
        m_inner.execute(queryId, std::move(bindings));
    }

    void addObserver(Orvenna::Database::IDatabaseObserver *observer) override
    {
        if (!observer)
            return m_inner.addObserver(nullptr);
        m_shims.push_back(std::make_unique<Shim>(*observer, *this));
        m_inner.addObserver(m_shims.back().get());
    }

    // The reads asked for whose text begins with the prefix.
    int loads(const std::string &prefix) const
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(
            std::count_if(m_loads.begin(), m_loads.end(),
                          [&prefix](const std::string &sql) { return sql.rfind(prefix, 0) == 0; }));
    }
    // The queued writes whose statement begins with the prefix.
    std::vector<Write> writes(const std::string &prefix) const
    {
        std::lock_guard lock(m_mutex);
        std::vector<Write> found;
        for (const Write &write : m_writes)
            if (write.sql.rfind(prefix, 0) == 0)
                found.push_back(write);
        return found;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_loads.clear();
        m_writes.clear();
    }

private:
    class Queries : public Orvenna::Database::IQueryRepository
    {
    public:
        Queries(Orvenna::Database::IQueryRepository &inner, RecordingDatabase &owner)
            : m_inner(inner), m_owner(owner)
        {}
        Orvenna::Database::QueryId registerQuery(Orvenna::Database::QueryType type,
                                                 const std::string &sql) override
        {
            const auto id = m_inner.registerQuery(type, sql);
            std::lock_guard lock(m_owner.m_mutex);
            m_owner.m_statements[id] = sql;
            return id;
        }

    private:
        Orvenna::Database::IQueryRepository &m_inner;
        RecordingDatabase &m_owner;
    };

    class Shim : public Orvenna::Database::IDatabaseObserver
    {
    public:
        Shim(Orvenna::Database::IDatabaseObserver &inner, RecordingDatabase &owner)
            : m_inner(inner), m_owner(owner)
        {}
        void databaseOpened(Orvenna::Database::IQueryRepository &queries) override
        {
            Queries recording(queries, m_owner);
            m_inner.databaseOpened(recording);
        }
        void databaseClosed() override { m_inner.databaseClosed(); }

    private:
        Orvenna::Database::IDatabaseObserver &m_inner;
        RecordingDatabase &m_owner;
    };

    Orvenna::Database::ISessionDatabase &m_inner;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_loads;
    std::vector<Write> m_writes;
    std::map<Orvenna::Database::QueryId, std::string> m_statements;
    std::vector<std::unique_ptr<Shim>> m_shims;
};

// The value a queued write binds to a parameter; invalid when it binds none.
inline QVariant boundValue(const Orvenna::Database::SqLiteBindings &bindings, const std::string &name)
{
    for (const auto &parameter : bindings.parameters())
        if (parameter.first == name)
            return parameter.second;
    return {};
}

class RecordingDeleteListener : public OrvennaDatabase::ISocketDeleteListener
{
public:
    void socketInfoDeleted(quint64 id, int socketType) override
    {
        deleted.emplace_back(id, socketType);
    }
    std::vector<std::pair<std::uint64_t, int>> deleted;
};

// The real worker on the autosave of a temporary data directory, with every session-level
// repository built over a recording face of it.
class RepositoryFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        worker.addObserver(&marker);
        repositories =
            Orvenna::Database::buildSessionRepositories(database, {&firstListener, &secondListener});
        worker.start();
        worker.openSession(false).get();
    }

    void TearDown() override
    {
        worker.stop();
        worker.wait();
    }

    // Waits until every write queued so far is in the file.
    void drain()
    {
        const std::uint64_t id = ++markers;
        Orvenna::Database::SqLiteBindings bindings(id, 1);
        bindings.bind(":id", static_cast<unsigned long long>(id));
        worker.execute(marker.id(0), std::move(bindings));
        ASSERT_TRUE(waitUntil([&] {
            return queryInts(worker, "SELECT count(*) FROM Marker WHERE id = " + std::to_string(id)) ==
                   std::vector<std::int64_t>{1};
        }));
    }

    // Runs SQL on the live file, outside the repositories' knowledge.
    void seed(const std::string &sql)
    {
        worker
            .onDatabaseThread(
                [sql](Orvenna::Database::SqLiteConnection *connection) { connection->exec(sql); })
            .get();
    }

    std::vector<std::int64_t> ints(const std::string &sql) { return queryInts(worker, sql); }

    // A session file of the newest schema at `name`, holding the rows `sql` adds.
    std::string sessionFile(const QString &name, const std::string &sql)
    {
        const std::string path = directory.path(name);
        Orvenna::Database::SqLiteConnection connection(path);
        buildSessionFile(connection, Orvenna::Database::DatabaseMigrator().newestVersion());
        connection.exec(sql);
        return path;
    }

    TemporarySessionDirectory directory;
    LogCapture log;
    TestWorker worker{false};
    RecordingDatabase database{worker};
    RecordingObserver marker{
        {{Orvenna::Database::QueryType::Insert, "INSERT INTO Marker (id) VALUES (:id)"}},
        [this] { worker.connection()->exec("CREATE TABLE IF NOT EXISTS Marker (id INTEGER PRIMARY KEY)"); }};
    RecordingDeleteListener firstListener;
    RecordingDeleteListener secondListener;
    Orvenna::Database::SessionRepositories repositories;
    std::uint64_t markers = 0;
};

} // namespace DatabaseTest
