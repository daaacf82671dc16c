#pragma once

// A started database worker on a session folder of its own, for the benchmarks of the worker.

#include "bench/BenchSmoke.h"

#include "database/sqlite/SqLiteConnection.h"
#include "database/worker/IDatabaseObserver.h"
#include "database/worker/IQueryRepository.h"
#include "database/worker/SqlWorker.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace WorkerBench {

// Runs `setup` on the database thread at every open, then registers the statements.
class SetupObserver : public Orvenna::Database::IDatabaseObserver
{
public:
    using Statement = std::pair<Orvenna::Database::QueryType, std::string>;

    SetupObserver(std::vector<Statement> statements, std::function<void()> setup)
        : m_statements(std::move(statements)), m_setup(std::move(setup))
    {}
    void databaseOpened(Orvenna::Database::IQueryRepository &queries) override
    {
        if (m_setup)
            m_setup();
        ids.clear();
        for (const auto &[type, sql] : m_statements)
            ids.push_back(queries.registerQuery(type, sql));
    }
    void databaseClosed() override { ids.clear(); }

    std::vector<Orvenna::Database::QueryId> ids;

private:
    std::vector<Statement> m_statements;
    std::function<void()> m_setup;
};

// The real worker with a way onto its thread.
class BenchWorker : public Orvenna::Database::SqlWorker
{
public:
    BenchWorker() : SqlWorker(false) {}
    ~BenchWorker() override
    {
        stop();
        wait();
    }
    Orvenna::Database::SqLiteConnection &connection() const { return *liveConnection(); }
    std::future<void> onDatabaseThread(std::function<void()> job) { return queueJob(std::move(job)); }
};

// The application's data folder, pointed at a temporary folder before the worker exists.
struct SessionFolder
{
    SessionFolder() { qputenv("XDG_DATA_HOME", QFile::encodeName(directory.path())); }
    std::string path(const char *name) const { return directory.filePath(name).toStdString(); }
    QTemporaryDir directory;
};

inline void quietMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

// With an application object and quiet logs; honours the smoke mode.
inline int runBenchmarks(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(quietMessages);
    return Bench::runBenchmarks(argc, argv);
}

} // namespace WorkerBench
