#pragma once

#include "tests/database/RecordingDatabase.h"
#include "tests/database/WorkerTestSupport.h"

#include "database/sqlite/SqLiteConnection.h"
#include "model/ISnapshotChangeListerner.h"
#include "model/copy/IValueCopier.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace RepositoryTest {

// Keeps the force flag of every copy and fills the record through its setters.
template <typename Entity, typename Data>
class RecordingCopier : public Orvenna::Core::IValueCopier<Entity, Data>
{
public:
    explicit RecordingCopier(std::function<void(Data &)> fill = {}) : m_fill(std::move(fill)) {}

    void copy(Entity *, const std::shared_ptr<Data> &record, bool force) override
    {
        forces.push_back(force);
        if (m_fill)
            m_fill(*record);
    }

    std::vector<bool> forces;

private:
    std::function<void(Data &)> m_fill;
};

class RecordingChangeListener : public OrvennaCore::ISnapshotChangeListerner
{
public:
    void snapshotChanged(quint64 snapshotId) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.push_back(snapshotId);
    }
    std::vector<quint64> changes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_changes;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<quint64> m_changes;
};

// A real worker on a session file in a temporary folder; the repositories of a test are
// made before `open`, as the program makes them before the session opens.
class WorkerFixture : public ::testing::Test
{
protected:
    WorkerFixture() { worker.start(); }

    // Opens the autosave session and adds the snapshot and socket rows the tables refer to.
    void open()
    {
        worker.openSession(false).get();
        seed();
    }

    void seed()
    {
        exec("INSERT OR IGNORE INTO Snapshot (id, number, name) VALUES (0, 0, 'session'), (1, 1, 'one'), "
             "(2, 2, 'two'), (3, 3, 'three'), (4, 4, 'four'), (5, 5, 'five'), (9999, 9999, 'last')");
        for (int socket = 1; socket <= 20; ++socket)
            exec("INSERT OR IGNORE INTO SocketInfo (id, socketType) VALUES (" + std::to_string(socket) +
                 ", 2)");
    }

    // Runs SQL on the live connection, on the database thread.
    void exec(const std::string &sql)
    {
        worker
            .onDatabaseThread([sql](Orvenna::Database::SqLiteConnection *connection) {
                ASSERT_NE(connection, nullptr);
                connection->exec(sql);
            })
            .get();
    }

    std::vector<std::int64_t> ints(const std::string &sql) { return DatabaseTest::queryInts(worker, sql); }
    std::int64_t intOf(const std::string &sql)
    {
        const auto values = ints(sql);
        return values.empty() ? -1 : values.front();
    }
    // The first row's column "v".
    double realOf(const std::string &sql)
    {
        double value = -1.0;
        worker
            .load(
                sql, [&value](const Orvenna::Database::SqLiteRow &row) { value = row.getFloat("v"); }, [] {})
            .get();
        return value;
    }

    // Every write handed over before the call has run: a job runs before the writes taken
    // in its pass, so the second job runs after them.
    void drain()
    {
        worker.onDatabaseThread([](Orvenna::Database::SqLiteConnection *) {}).get();
        worker.onDatabaseThread([](Orvenna::Database::SqLiteConnection *) {}).get();
    }

    // Statements the connection runs from now on.
    void traceStatements() { trace.installOn(worker); }
    int tracedCount(const std::string &start) const
    {
        int found = 0;
        for (const std::string &statement : trace.statements())
            found += statement.rfind(start, 0) == 0 ? 1 : 0;
        return found;
    }

    DatabaseTest::TemporarySessionDirectory directory;
    DatabaseTest::TestWorker worker{false};
    DatabaseTest::RecordingDatabase database{worker};
    DatabaseTest::StatementTrace trace;
};

} // namespace RepositoryTest
