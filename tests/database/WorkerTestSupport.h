#pragma once

#include "database/IIdentityProvider.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/worker/DatabaseObserverRegistration.h"
#include "database/worker/IDatabaseObserver.h"
#include "database/worker/IQueryRepository.h"
#include "database/worker/SqlWorker.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace DatabaseTest {

// Every message of every thread while it lives.
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        std::string text;
    };

    LogCapture()
    {
        std::lock_guard<std::mutex> lock(mutex());
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        std::lock_guard<std::mutex> lock(mutex());
        current() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    std::vector<Line> lines() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return m_lines;
    }
    // Lines of this type that hold every piece, in order.
    int count(QtMsgType type, const std::vector<std::string> &pieces) const
    {
        int found = 0;
        for (const Line &line : lines()) {
            if (line.type != type)
                continue;
            std::size_t from = 0;
            bool all = true;
            for (const std::string &piece : pieces) {
                from = line.text.find(piece, from);
                if (from == std::string::npos) {
                    all = false;
                    break;
                }
                from += piece.size();
            }
            found += all ? 1 : 0;
        }
        return found;
    }
    bool has(QtMsgType type, const std::vector<std::string> &pieces) const { return count(type, pieces) > 0; }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex());
        m_lines.clear();
    }

private:
    static std::mutex &mutex()
    {
        static std::mutex instance;
        return instance;
    }
    static LogCapture *&current()
    {
        static LogCapture *instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard<std::mutex> lock(mutex());
        if (current())
            current()->m_lines.push_back({type, message.toStdString()});
    }

    QtMessageHandler m_previous = nullptr;
    std::vector<Line> m_lines;
};

// Points the application's data directory at a fresh temporary folder.
class TemporarySessionDirectory
{
public:
    TemporarySessionDirectory()
        : m_previousHome(qgetenv("HOME")), m_previousDataHome(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_directory.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_directory.filePath(QStringLiteral("share"))));
    }
    ~TemporarySessionDirectory()
    {
        qputenv("HOME", m_previousHome);
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    }

    QString filePath(const QString &name) const { return m_directory.filePath(name); }
    std::string path(const QString &name) const { return filePath(name).toStdString(); }

private:
    QTemporaryDir m_directory;
    QByteArray m_previousHome;
    QByteArray m_previousDataHome;
};

// The real worker with a way onto its thread and a switch that makes its copies fail for real.
class TestWorker : public Orvenna::Database::SqlWorker
{
public:
    using SqlWorker::SqlWorker;
    ~TestWorker() override
    {
        stop();
        wait();
    }

    // Runs on the database thread as a job; `connection` is null when there is none.
    std::future<void> onDatabaseThread(std::function<void(Orvenna::Database::SqLiteConnection *)> job)
    {
        return queueJob([this, job] { job(liveConnection()); });
    }
    Orvenna::Database::SqLiteConnection *connection() const { return liveConnection(); }

    // Counts the queries asked for, so that a test knows a client's query is queued.
    std::future<void> load(const std::string &sql, const RowHandler &onRow,
                           const DoneHandler &onDone) override
    {
        std::future<void> result = SqlWorker::load(sql, onRow, onDone);
        ++loads;
        return result;
    }
    std::atomic<int> loads{0};

    // While set, the autosave file is locked by a second connection during every copy.
    std::atomic<bool> failCopies{false};
    // The rename of this number (counted from 1) is refused; 0 refuses none.
    std::atomic<int> refusedRename{0};
    std::atomic<int> renames{0};

protected:
    void copyFrom(const std::string &path) override
    {
        LockedAutosave lock(failCopies);
        SqlWorker::copyFrom(path);
    }
    void copyTo(const std::string &path) override
    {
        LockedAutosave lock(failCopies);
        SqlWorker::copyTo(path);
    }
    bool renameFile(const QString &from, const QString &to) override
    {
        if (++renames == refusedRename)
            return false;
        return SqlWorker::renameFile(from, to);
    }

private:
    class LockedAutosave
    {
    public:
        explicit LockedAutosave(bool locked)
        {
            if (!locked)
                return;
            sqlite3_open_v2(autosaveFilePath().toUtf8().constData(), &m_handle, SQLITE_OPEN_READWRITE,
                            nullptr);
            sqlite3_exec(m_handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        ~LockedAutosave()
        {
            if (!m_handle)
                return;
            sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(m_handle);
        }
        LockedAutosave(const LockedAutosave &) = delete;
        LockedAutosave &operator=(const LockedAutosave &) = delete;

    private:
        sqlite3 *m_handle = nullptr;
    };
};

// Records the open and close notifications and registers its statements at every open.
class RecordingObserver : public Orvenna::Database::IDatabaseObserver
{
public:
    struct Statement
    {
        Orvenna::Database::QueryType type;
        std::string sql;
    };

    // `setup` runs on the database thread before the statements are registered.
    RecordingObserver(std::vector<Statement> statements, std::function<void()> setup = {})
        : m_statements(std::move(statements)), m_setup(std::move(setup))
    {}

    void databaseOpened(Orvenna::Database::IQueryRepository &queries) override
    {
        if (m_setup)
            m_setup();
        std::vector<Orvenna::Database::QueryId> ids;
        for (const Statement &statement : m_statements)
            ids.push_back(queries.registerQuery(statement.type, statement.sql));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids = std::move(ids);
        m_events.push_back("opened");
    }
    void databaseClosed() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.clear();
        m_events.push_back("closed");
    }

    Orvenna::Database::QueryId id(std::size_t index) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return index < m_ids.size() ? m_ids[index] : Orvenna::Database::noQueryId;
    }
    std::vector<Orvenna::Database::QueryId> ids() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }
    std::vector<std::string> events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    std::vector<Statement> m_statements;
    std::function<void()> m_setup;
    mutable std::mutex m_mutex;
    std::vector<Orvenna::Database::QueryId> m_ids;
    std::vector<std::string> m_events;
};

// Resets a provider when the database closes, as the repositories do, and counts the opens and
// closes it is told of. Registered while it lives.
class ResettingObserver : public Orvenna::Database::IDatabaseObserver
{
public:
    ResettingObserver(Orvenna::Database::ISessionDatabase &database,
                      Orvenna::Database::IIdentityProvider &provider)
        : m_provider(provider), m_registration(database, this)
    {}
    void databaseOpened(Orvenna::Database::IQueryRepository &) override { ++opens; }
    void databaseClosed() override
    {
        m_provider.reset();
        ++closes;
    }

    std::atomic<int> opens{0};
    std::atomic<int> closes{0};

private:
    Orvenna::Database::IIdentityProvider &m_provider;
    Orvenna::Database::DatabaseObserverRegistration m_registration;
};

// Every statement the connection runs (with its bound values), and every commit.
class StatementTrace
{
public:
    void install(sqlite3 *handle)
    {
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &StatementTrace::onStatement, this);
    }
    static void uninstall(sqlite3 *handle) { sqlite3_trace_v2(handle, 0, nullptr, nullptr); }

    // The same on the worker's live connection, run on the database thread.
    void installOn(TestWorker &worker)
    {
        worker
            .onDatabaseThread([this](Orvenna::Database::SqLiteConnection *connection) {
                install(connection->handle().get());
            })
            .get();
    }
    static void uninstallFrom(TestWorker &worker)
    {
        worker
            .onDatabaseThread([](Orvenna::Database::SqLiteConnection *connection) {
                uninstall(connection->handle().get());
            })
            .get();
    }

    std::vector<std::string> statements() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_statements;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_statements.clear();
    }

private:
    static int onStatement(unsigned, void *context, void *statement, void *)
    {
        auto *self = static_cast<StatementTrace *>(context);
        char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_statements.emplace_back(expanded ? expanded : "");
        sqlite3_free(expanded);
        return 0;
    }

    mutable std::mutex m_mutex;
    std::vector<std::string> m_statements;
};

// Holds the database thread inside one job until released.
class Latch
{
public:
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_condition.notify_all();
    }
    // Called by the job: blocks the database thread.
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_condition.notify_all();
        m_condition.wait(lock, [this] { return m_released; });
    }
    void waitUntilEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_condition.wait(lock, [this] { return m_entered; });
    }
    // Ready to hold again.
    void reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entered = false;
        m_released = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_entered = false;
    bool m_released = false;
};

// Polls until the predicate holds or the time is up.
inline bool waitUntil(const std::function<bool()> &predicate,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The integer results of a query, read through the worker.
inline std::vector<std::int64_t> queryInts(Orvenna::Database::ISessionDatabase &database,
                                           const std::string &sql)
{
    std::vector<std::int64_t> values;
    database
        .load(
            sql, [&values](const Orvenna::Database::SqLiteRow &row) { values.push_back(row.getInt64(0)); },
            [] {})
        .get();
    return values;
}

// The text of a query's one result, read through the worker; empty when it has no row.
inline std::string queryText(Orvenna::Database::ISessionDatabase &database, const std::string &sql)
{
    std::string value;
    database
        .load(
            sql, [&value](const Orvenna::Database::SqLiteRow &row) { value = row.getString(0); }, [] {})
        .get();
    return value;
}

// The text of the exception the future holds, "no exception" when it holds none.
template <typename Exception, typename Result> std::string failureOf(std::future<Result> future)
{
    try {
        future.get();
    } catch (const Exception &exception) {
        return exception.what();
    } catch (const std::exception &exception) {
        return std::string("other exception: ") + exception.what();
    }
    return "no exception";
}

} // namespace DatabaseTest
