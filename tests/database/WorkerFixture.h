#pragma once

#include "tests/database/WorkerTestSupport.h"

#include <gtest/gtest.h>

#include <QLockFile>
#include <QString>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace DatabaseTest {

using namespace Orvenna::Database;

enum Statement
{
    UpdateItem,
    InsertItem,
    InsertEvent,
    DeleteItem,
    InsertChild,
    InsertMarker
};

inline std::vector<RecordingObserver::Statement> testStatements()
{
    return {
        {QueryType::Update, "UPDATE Item SET value = :value WHERE id = :id"},
        {QueryType::Insert, "INSERT INTO Item (id, value) VALUES (:id, :value)"},
        {QueryType::Insert, "INSERT INTO Event (itemId, value) VALUES (:id, :value)"},
        {QueryType::Delete, "DELETE FROM Item WHERE id = :id"},
        {QueryType::Insert, "INSERT INTO Child (id, parentId) VALUES (:id, :value)"},
        {QueryType::Insert, "INSERT INTO Marker (id, value) VALUES (:id, :value)"},
    };
}

constexpr const char *testTables =
    "CREATE TABLE IF NOT EXISTS Item (id INTEGER PRIMARY KEY, value INTEGER);"
    "CREATE TABLE IF NOT EXISTS Event (itemId INTEGER, value INTEGER);"
    "CREATE TABLE IF NOT EXISTS Parent (id INTEGER PRIMARY KEY);"
    "CREATE TABLE IF NOT EXISTS Child (id INTEGER PRIMARY KEY,"
    " parentId INTEGER REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED);"
    "CREATE TABLE IF NOT EXISTS Marker (id INTEGER PRIMARY KEY, value INTEGER);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1300)"
    " INSERT OR IGNORE INTO Item SELECT i, 0 FROM n;";

struct Write
{
    Statement statement;
    std::uint64_t key;
    QVariant value;
};

inline SqLiteBindings bindingsOf(const Write &write)
{
    SqLiteBindings bindings(write.key, 2);
    bindings.bind(":id", static_cast<unsigned long long>(write.key));
    // A delete binds the key alone.
    if (write.statement != DeleteItem)
        bindings.bindVariant(":value", write.value);
    return bindings;
}

// A started worker whose observer keeps a few test tables in every file it opens.
class WorkerFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        worker.addObserver(&observer);
        worker.start();
    }

    void open() { worker.openSession(false).get(); }

    void queue(const Write &write) { worker.execute(observer.id(write.statement), bindingsOf(write)); }

    // Queues a marker behind everything queued so far and waits until it is in the file.
    void drain()
    {
        const std::uint64_t marker = ++markers;
        queue({InsertMarker, marker, 0});
        ASSERT_TRUE(waitUntil([&] {
            return queryInts(worker, "SELECT count(*) FROM Marker WHERE id = " + std::to_string(marker)) ==
                   std::vector<std::int64_t>{1};
        }));
    }

    std::int64_t valueOf(int id)
    {
        const auto values = queryInts(worker, "SELECT value FROM Item WHERE id = " + std::to_string(id));
        return values.empty() ? -1 : values.front();
    }

    // Holds the database thread in a job until the latch is released; returns once it is held.
    std::future<void> hold(Latch &latch)
    {
        std::future<void> held = worker.load(
            "SELECT 1", [](const SqLiteRow &) {}, [&latch] { latch.wait(); });
        latch.waitUntilEntered();
        return held;
    }

    void traceOn() { trace.installOn(worker); }
    void traceOff() { StatementTrace::uninstallFrom(worker); }
    // The traced writes of the test tables, transaction brackets included.
    std::vector<std::string> tracedWrites() const
    {
        std::vector<std::string> writes;
        for (const std::string &statement : trace.statements()) {
            if (statement.find("Marker") != std::string::npos || statement.rfind("SELECT", 0) == 0 ||
                statement.rfind("PRAGMA", 0) == 0)
                continue;
            writes.push_back(statement);
        }
        return writes;
    }

    TemporarySessionDirectory directory;
    LogCapture log;
    StatementTrace trace;
    RecordingObserver observer{testStatements(), [this] { worker.connection()->exec(testTables); }};
    TestWorker worker{false};
    std::uint64_t markers = 0;
};

// The process id the autosave lock names as its holder, or 0 when the lock cannot be read.
inline qint64 autosaveLockHolder()
{
    qint64 holder = 0;
    QString host;
    QString application;
    if (!QLockFile(SqlWorker::autosaveLockPath()).getLockInfo(&holder, &host, &application))
        return 0;
    return holder;
}

} // namespace DatabaseTest
