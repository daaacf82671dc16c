#pragma once

#include "database/ISessionDatabase.h"
#include "database/ISessionFileManager.h"
#include "database/OwnedLockFile.h"
#include "database/SaveLeftovers.h"
#include "database/migrations/MigrationResult.h"
#include "database/worker/DatabaseObserverList.h"
#include "database/worker/IQueryRepository.h"
#include "database/worker/QueuedWrite.h"
#include "database/worker/RegisteredQuery.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvenna {
namespace Database {

class DatabaseMigrator;
class SqLiteConnection;

// The only code that touches the live session file. File operations and queries run as jobs,
// one at a time in queue order, and answer through futures; writes are handed over, merged
// per statement and row, and committed at most 500 per transaction. A batch the disk or another
// program refuses stays queued and is tried again; the autosave file is this instance's alone.
class SqlWorker : public QThread, public ISessionFileManager, public ISessionDatabase, public IQueryRepository
{
    Q_OBJECT

public:
    // A clean start deletes the autosave file before the thread opens it, unless another
    // instance of the program holds it.
    explicit SqlWorker(bool cleanStart, QObject *parent = nullptr);
    ~SqlWorker() override;

    // The loop ends after its current pass, writing everything accepted so far.
    void stop();
    // QThread::wait, then a lock the thread took last: what the thread did is seen to happen
    // before the return by thread checkers too, which do not see Qt's own synchronisation.
    bool wait(unsigned long time = ULONG_MAX);

    // AppLocalDataLocation, or the home directory when that is empty.
    static QString sessionDirectory();
    static QString autosaveFilePath();
    // Beside the autosave file: held by the instance that uses it.
    static QString autosaveLockPath();
    // Beside the autosave file: the folders with a save under way.
    static QString saveRecordPath();

    bool isInvalidSessionFile(const QUrl &url) override;
    std::future<void> saveSession(const QUrl &target) override;
    std::future<void> loadSessionFile(const std::string &localPath) override;
    std::future<void> openSession(bool clean) override;
    std::future<std::string> keepAutosave() override;

    std::future<void> load(const std::string &sql, const RowHandler &onRow,
                           const DoneHandler &onDone) override;
    void execute(QueryId queryId, SqLiteBindings bindings) override;
    void executeBinding(QueryId queryId, std::uint64_t key, std::function<SqLiteBindings()> bind) override;
    void addObserver(IDatabaseObserver *observer) override;
    void removeObserver(IDatabaseObserver *observer) override;
    std::shared_ptr<DatabaseObserverList> observerList() override { return m_observers; }

    // Database thread only, from databaseOpened. The id holds the number of the open, so that
    // a write of an earlier open's statement is recognised and dropped.
    QueryId registerQuery(QueryType type, const std::string &sql) override;

signals:
    // Once per episode of writes the file refuses (a full disk, a busy file), on the database
    // thread: a text for the user. The writes stay queued.
    void writesFailing(const QString &notice);
    // Once at the end of such an episode, when the queued writes are in the file again.
    void writesStoredAgain();

protected:
    void run() override;

    std::future<void> queueJob(std::function<void()> job);
    // The live connection, null when there is none; database thread only.
    SqLiteConnection *liveConnection() const { return m_connection.get(); }

    // The whole-database copies of a load and a save, on the database thread.
    virtual void copyFrom(const std::string &path);
    virtual void copyTo(const std::string &path);
    // A plain rename within one folder, never a copy; false when the file system refuses it.
    virtual bool renameFile(const QString &from, const QString &to);

private:
    void createConnection();
    void runJobs();
    void queueWrite(QueuedWrite write);
    void takeQueuedWrites();
    void writePendingBatch();
    // False when the file refused the write for a reason that may pass (see storageFailed).
    bool writePending(QueuedWrite &write, RegisteredQuery *query);
    void storageFailed(const std::exception &failure);
    void restoreMovedFile();
    void writesStored();
    void removeWritten(std::size_t count);
    // Writes everything accepted so far, retrying for a while; false when the file refuses.
    bool flushWrites();
    // Stops accepting writes and flushes; on failure writes are accepted again.
    bool writeOutForClose();
    void dropWrites();
    void closeDatabase(bool flush);
    bool openDatabase();
    // Migrates the live file; the failure of a step or of the file is the result, never thrown.
    MigrationResult migrateLiveFile();
    // The live file's migration as the thread starts, which the first open takes as its own.
    void migrateAhead();
    void setDatabaseOption(const char *description, const char *statement);
    void clearQueries();
    bool holdAutosave();
    void requireAutosave(const std::function<void(const char *)> &refuse);
    int tableIndex(const std::string &sql);

    void loadJob(const std::string &sql, const RowHandler &onRow, const DoneHandler &onDone);
    void openAutosaveSessionJob();
    void openCleanSessionJob();
    void loadSessionFileJob(const std::string &path);
    void saveSessionJob(const std::string &path);
    std::string keepAutosaveJob();

    std::unique_ptr<SqLiteConnection> m_connection;

    std::mutex m_jobMutex;
    std::vector<std::packaged_task<void()>> m_jobs;
    bool m_acceptingJobs = true;

    std::mutex m_writeMutex;
    std::vector<QueuedWrite> m_queuedWrites;

    std::mutex m_wakeMutex;
    std::mutex m_finishMutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_workQueued{false};

    std::atomic<bool> m_running{true};
    std::atomic<bool> m_writesEnabled{false};
    std::atomic<bool> m_closed{true};
    // Counts the opens; written under m_writeMutex on the database thread.
    std::int64_t m_openNumber = 0;

    // Database thread only from here on.
    QueryId m_queryCounter = 0;
    std::unordered_map<QueryId, RegisteredQuery> m_queries;
    std::unordered_map<std::string, int> m_tableIndexes;

    // Shared with the registrations of the observers, which may outlive the worker.
    const std::shared_ptr<DatabaseObserverList> m_observers = std::make_shared<DatabaseObserverList>();

    std::shared_ptr<DatabaseMigrator> m_migrator;
    // The outcome of migrateAhead until the open that reports it; dropped with the connection or
    // the content it was made over. Database thread only.
    std::optional<MigrationResult> m_earlyMigration;

    // Taken on the creating thread, then used on the database thread only.
    OwnedLockFile m_autosaveLock;
    SaveLeftovers m_saveLeftovers;

    struct RowKey
    {
        int table;
        std::uint64_t key;
        bool operator==(const RowKey &other) const { return table == other.table && key == other.key; }
    };
    struct RowKeyHash
    {
        std::size_t operator()(const RowKey &row) const
        {
            return std::hash<std::uint64_t>()(row.key * 31u + static_cast<std::uint64_t>(row.table));
        }
    };
    // The last write queued for a row, by sequence number; pending while that number is not
    // before the front.
    struct LastRowWrite
    {
        std::uint64_t position;
        QueryId queryId;
        QueryType type;
    };
    std::vector<QueuedWrite> m_takenWrites;
    std::deque<QueuedWrite> m_pendingWrites;
    // Sequence number of the front entry of m_pendingWrites.
    std::uint64_t m_pendingFront = 0;
    std::unordered_map<RowKey, LastRowWrite, RowKeyHash> m_lastRowWrites;
    // Bindings written or replaced by a merge, freed when the thread is idle.
    std::vector<SqLiteBindings> m_spentBindings;

    // Writes the file refused: the next attempt, the back-off, and whether the user was told.
    std::chrono::steady_clock::time_point m_retryAt{};
    std::chrono::milliseconds m_retryDelay{0};
    bool m_failing = false;
    std::string m_failureCause;
    // The live file was deleted or moved while open: it is written to its path again.
    bool m_fileMoved = false;
    // Entries at the front still to be written one per transaction after a failed commit.
    std::size_t m_isolatedWrites = 0;
};

} // namespace Database
} // namespace Orvenna
