#pragma once

#include "IQueryRepository.h"
#include "ISessionDatabase.h"
#include "ISessionFileManager.h"
#include "QueuedWrite.h"
#include "RegisteredQuery.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvenna {
namespace Database {

class DatabaseMigrator;
class SqLiteConnection;

// The only code that touches the live session file. File operations and queries run as jobs,
// one at a time in queue order, and answer through futures; writes are handed over, merged
// per statement and row, and committed at most 500 per transaction.
class SqlWorker : public QThread, public ISessionFileManager, public ISessionDatabase, public IQueryRepository
{
    Q_OBJECT

public:
    // A clean start deletes the autosave file before the thread opens it.
    explicit SqlWorker(bool cleanStart, QObject *parent = nullptr);
    ~SqlWorker() override;

    // The loop ends after its current pass, writing everything accepted so far.
    void stop();

    // AppLocalDataLocation, or the home directory when that is empty.
    static QString sessionDirectory();
    static QString autosaveFilePath();

    bool isInvalidSessionFile(const QUrl &url) override;
    std::future<void> saveSession(const QUrl &target) override;
    std::future<void> loadSessionFile(const std::string &localPath) override;
    std::future<void> openSession(bool clean) override;

    std::future<void> load(const std::string &sql, const RowHandler &onRow,
                           const DoneHandler &onDone) override;
    void execute(QueryId queryId, SqLiteBindings bindings) override;
    void addObserver(IDatabaseObserver *observer) override;

    // Database thread only, from databaseOpened.
    QueryId registerQuery(QueryType type, const std::string &sql) override;

protected:
    void run() override;

    std::future<void> queueJob(std::function<void()> job);
    // The live connection, null when there is none; database thread only.
    SqLiteConnection *liveConnection() const { return m_connection.get(); }

    // The whole-database copies of a load and a save, on the database thread.
    virtual void copyFrom(const std::string &path);
    virtual void copyTo(const std::string &path);

private:
    void createConnection();
    void runJobs();
    void takeQueuedWrites();
    void writePendingBatch();
    void writePending(QueuedWrite &write);
    void flushWrites();
    void dropWrites();
    void closeDatabase(bool flush);
    bool openDatabase();
    void setDatabaseOption(const char *description, const char *statement);
    void clearQueries();
    std::vector<IDatabaseObserver *> observerList() const;

    void loadJob(const std::string &sql, const RowHandler &onRow, const DoneHandler &onDone);
    void openAutosaveSessionJob();
    void openCleanSessionJob();
    void loadSessionFileJob(const std::string &path);
    void saveSessionJob(const std::string &path);

    std::unique_ptr<SqLiteConnection> m_connection;

    std::mutex m_jobMutex;
    std::vector<std::packaged_task<void()>> m_jobs;
    bool m_acceptingJobs = true;

    std::mutex m_writeMutex;
    std::vector<QueuedWrite> m_queuedWrites;

    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_workQueued{false};

    std::atomic<bool> m_running{true};
    std::atomic<bool> m_writesEnabled{false};
    std::atomic<bool> m_closed{true};

    // Database thread only from here on.
    QueryId m_queryCounter = 0;
    std::unordered_map<QueryId, RegisteredQuery> m_queries;

    mutable std::mutex m_observerMutex;
    std::vector<IDatabaseObserver *> m_observers;

    std::shared_ptr<DatabaseMigrator> m_migrator;

    struct PendingKey
    {
        QueryId queryId;
        std::uint64_t key;
        bool operator==(const PendingKey &other) const
        {
            return queryId == other.queryId && key == other.key;
        }
    };
    struct PendingKeyHash
    {
        std::size_t operator()(const PendingKey &pending) const
        {
            return std::hash<std::uint64_t>()(pending.key * 31u +
                                              static_cast<std::uint64_t>(pending.queryId));
        }
    };
    std::vector<QueuedWrite> m_takenWrites;
    std::deque<QueuedWrite> m_pendingWrites;
    // Sequence number of the front entry of m_pendingWrites.
    std::uint64_t m_pendingFront = 0;
    // Where the last queued update of each statement and key stands, by sequence number; the
    // pending one when that number is not before the front. Emptied with the queue.
    std::unordered_map<PendingKey, std::uint64_t, PendingKeyHash> m_pendingUpdates;
};

} // namespace Database
} // namespace Orvenna
