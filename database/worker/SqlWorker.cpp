#include "database/worker/SqlWorker.h"

#include "database/DatabaseLog.h"
#include "database/SessionFileException.h"
#include "database/SessionFileNotOpenException.h"
#include "database/UnableToCreateCleanSessionException.h"
#include "database/UnableToOpenSessionException.h"
#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/MigrationProbe.h"
#include "database/migrations/MigrationResult.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/schema/StatementTable.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteDatabaseCopy.h"
#include "database/sqlite/SqLiteException.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/worker/IDatabaseObserver.h"
#include "model/ThreadAffinity.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

namespace Orvenna {
namespace Database {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t batchSize = 500;
constexpr auto idleSleep = std::chrono::milliseconds(20);
// A refused batch is tried again after 50 ms, then twice as long each time, at most every 2 s.
constexpr auto firstRetryDelay = std::chrono::milliseconds(50);
constexpr auto longestRetryDelay = std::chrono::milliseconds(2000);
// How long a file job or the end of the thread keeps trying to write what was accepted.
constexpr auto flushPatience = std::chrono::milliseconds(3000);
// How long a statement waits for another connection's lock on the autosave file.
constexpr int busyTimeout = 250;
// Rows whose last write is remembered after the queue has emptied.
constexpr std::size_t maximumRememberedRows = 1 << 20;
// The number of the open is kept above the counter in a statement's id.
constexpr int openShift = 32;

const char *const inUseByAnotherInstance =
    "The autosave session is in use by another instance of the program.";

// True when the file is a saved session: it carries a schema version and the session's tables. An
// empty file, or another program's database, would be taken for a new session and filled from
// whatever the console holds.
bool holdsASession(const std::string &path)
{
    const SqLiteConnection connection(path, SqLiteConnection::OpenMode::ReadOnly);
    if (connection.userVersion() == 0)
        return false;
    SqLiteStatement tables = connection.prepare(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Session', 'Snapshot')");
    const SqLiteRow row = tables.executeStep();
    return row && row.getInt(0) == 2;
}

template <typename Exception> std::future<void> failedFuture(const char *message)
{
    std::promise<void> promise;
    promise.set_exception(std::make_exception_ptr(Exception(message)));
    return promise.get_future();
}

bool deleteAutosaveFile()
{
    const QString path = SqlWorker::autosaveFilePath();
    return !QFileInfo::exists(path) || QFile::remove(path);
}

// Failures of the file rather than of the statement: the write is good and may pass later.
bool isStorageFailure(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
        return true;
    default:
        return false;
    }
}

int codeOf(const std::exception &failure)
{
    const auto *sqlite = dynamic_cast<const SqLiteException *>(&failure);
    return sqlite ? sqlite->code() : SQLITE_ERROR;
}

std::string causeOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "the session file is busy: another program is using it";
    case SQLITE_IOERR:
        return "the disk reported an error";
    case SQLITE_NOMEM:
        return "the memory is exhausted";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
        return "the session file cannot be written";
    default:
        return "the session file refused them";
    }
}

// True when the path names the autosave file under any spelling (relative, symlinked, ...).
bool isAutosaveFile(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(SqlWorker::autosaveFilePath()).canonicalFilePath();
}

// Finds registered statements, remembering the last one: writes come in runs of one statement.
class QueryLookup
{
public:
    explicit QueryLookup(std::unordered_map<QueryId, RegisteredQuery> &queries) : m_queries(queries) {}
    RegisteredQuery *find(QueryId id)
    {
        if (id != m_lastId || !m_last) {
            const auto found = m_queries.find(id);
            m_last = found == m_queries.end() ? nullptr : &found->second;
            m_lastId = id;
        }
        return m_last;
    }

private:
    std::unordered_map<QueryId, RegisteredQuery> &m_queries;
    QueryId m_lastId = noQueryId;
    RegisteredQuery *m_last = nullptr;
};

} // namespace

SqlWorker::SqlWorker(bool cleanStart, QObject *parent)
    : QThread(parent), m_migrator(std::make_shared<DatabaseMigrator>()), m_autosaveLock(autosaveLockPath()),
      m_saveLeftovers(saveRecordPath())
{
    setObjectName(QStringLiteral("DatabaseThread"));
    const QString directory = sessionDirectory();
    if (!QDir(directory).exists() && !QDir().mkpath(directory))
        qCCritical(databaseLog) << "Unable to create session path: " << directory;

    const bool owned = holdAutosave();
    if (cleanStart) {
        if (owned && deleteAutosaveFile())
            qCDebug(databaseLog)
                << "Application started by requesting deleting the old file. File removed...";
        else
            qCWarning(databaseLog)
                << "Unable to delete the autosave file. Can't start app with clean session...";
    }
}

SqlWorker::~SqlWorker()
{
    stop();
    wait();
}

QString SqlWorker::autosaveLockPath()
{
    return autosaveFilePath() + QStringLiteral(".lock");
}

QString SqlWorker::saveRecordPath()
{
    return autosaveFilePath() + QStringLiteral(".saves");
}

bool SqlWorker::holdAutosave()
{
    if (m_autosaveLock.isLocked())
        return true;
    if (!m_autosaveLock.tryLock()) {
        qCCritical(databaseLog) << inUseByAnotherInstance << "Lock file:" << autosaveLockPath();
        return false;
    }
    // What saves cut short by the previous run left behind goes now.
    m_saveLeftovers.removeRecorded();
    return true;
}

// File jobs first make sure that the autosave file is this instance's.
void SqlWorker::requireAutosave(const std::function<void(const char *)> &refuse)
{
    const bool hadLock = m_autosaveLock.isLocked();
    if (!holdAutosave())
        refuse(inUseByAnotherInstance);
    if (!hadLock)
        createConnection();
}

void SqlWorker::stop()
{
    m_running = false;
    m_wake.notify_all();
}

QString SqlWorker::sessionDirectory()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return location.isEmpty() ? QDir::homePath() : location;
}

QString SqlWorker::autosaveFilePath()
{
    return QDir(sessionDirectory()).absoluteFilePath(QStringLiteral(".autosave.session"));
}

// ---- jobs and queries -------------------------------------------------------------------

std::future<void> SqlWorker::queueJob(std::function<void()> job)
{
    std::packaged_task<void()> task(std::move(job));
    std::future<void> result = task.get_future();
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        // After the thread has ended the task is dropped here: a broken promise.
        if (!m_acceptingJobs)
            return result;
        m_jobs.push_back(std::move(task));
    }
    m_workQueued = true;
    m_wake.notify_one();
    return result;
}

std::future<void> SqlWorker::load(const std::string &sql, const RowHandler &onRow, const DoneHandler &onDone)
{
    if (m_closed)
        return failedFuture<SessionFileNotOpenException>(
            "Unable to execute the load command as the database is not open.");
    return queueJob([this, sql, onRow, onDone] { loadJob(sql, onRow, onDone); });
}

void SqlWorker::loadJob(const std::string &sql, const RowHandler &onRow, const DoneHandler &onDone)
{
    if (!m_connection || m_closed)
        throw SessionFileNotOpenException("Unable to run query. The session is not open!");
    SqLiteStatement statement = m_connection->prepare(sql);
    while (const SqLiteRow row = statement.executeStep())
        onRow(row);
    onDone();
}

void SqlWorker::addObserver(IDatabaseObserver *observer)
{
    m_observers->add(observer);
}

void SqlWorker::removeObserver(IDatabaseObserver *observer)
{
    m_observers->remove(observer);
}

QueryId SqlWorker::registerQuery(QueryType type, const std::string &sql)
{
    Q_ASSERT(OrvennaCore::runsOn(this));
    if (!m_connection)
        throw SessionFileNotOpenException("Unable to run query. The session is not open!");
    SqLiteStatement statement = m_connection->prepare(sql);
    const QueryId id = (m_openNumber << openShift) | ++m_queryCounter;
    m_queries.emplace(id, RegisteredQuery{type, std::move(statement), tableIndex(sql)});
    return id;
}

int SqlWorker::tableIndex(const std::string &sql)
{
    const std::string table = tableOfStatement(sql);
    if (table.empty())
        return -1;
    return m_tableIndexes.try_emplace(table, static_cast<int>(m_tableIndexes.size())).first->second;
}

void SqlWorker::clearQueries()
{
    m_queries.clear();
    m_queryCounter = 0;
}

void SqlWorker::runJobs()
{
    Q_ASSERT(OrvennaCore::runsOn(this));
    std::vector<std::packaged_task<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        batch.swap(m_jobs);
    }
    for (auto &job : batch) {
        // Jobs left after a stop are dropped unrun: their callers see a broken promise.
        if (!m_running)
            break;
        job();
    }
}

// ---- writes -----------------------------------------------------------------------------

void SqlWorker::execute(QueryId queryId, SqLiteBindings bindings)
{
    QueuedWrite write;
    write.queryId = queryId;
    write.key = bindings.key();
    write.bindings = std::move(bindings);
    queueWrite(std::move(write));
}

void SqlWorker::executeBinding(QueryId queryId, std::uint64_t key, std::function<SqLiteBindings()> bind)
{
    QueuedWrite write;
    write.queryId = queryId;
    write.key = key;
    write.bind = std::move(bind);
    queueWrite(std::move(write));
}

void SqlWorker::queueWrite(QueuedWrite write)
{
    {
        // Checked under the lock that a close takes to drop the queue, so a write accepted
        // here never outlives the open it was handed to.
        std::unique_lock<std::mutex> lock(m_writeMutex);
        if (m_closed || !m_writesEnabled)
            return;
        const QueryId open = write.queryId >> openShift;
        if (open > 0 && open < m_openNumber) {
            lock.unlock();
            qCWarning(databaseLog) << "Dropping a write of query id" << write.queryId
                                   << "prepared for an earlier open of the session file.";
            return;
        }
        m_queuedWrites.push_back(std::move(write));
    }
    // Once per pass is enough: the loop clears the flag when it starts one.
    if (!m_workQueued.exchange(true))
        m_wake.notify_one();
}

void SqlWorker::takeQueuedWrites()
{
    Q_ASSERT(OrvennaCore::runsOn(this));
    // The two buffers trade places, so the queue keeps its capacity from one take to the next.
    std::vector<QueuedWrite> &taken = m_takenWrites;
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        taken.swap(m_queuedWrites);
    }
    QueryLookup lookup(m_queries);
    for (auto &write : taken) {
        const RegisteredQuery *query = lookup.find(write.queryId);
        if (!query) {
            qCCritical(databaseLog) << "Unable to execute query with id: " << write.queryId
                                    << " The query can't be found...";
            continue;
        }
        if (write.bind) {
            try {
                write.bindings = write.bind();
            } catch (const std::exception &exception) {
                qCWarning(databaseLog) << "Unable to bind the values of query with id:" << write.queryId
                                       << "The exception was:" << exception.what();
                continue;
            }
            write.bind = nullptr;
        }
        write.type = query->type;
        const int table = query->table;
        if (table >= 0) {
            const std::uint64_t position = m_pendingFront + m_pendingWrites.size();
            const LastRowWrite queued{position, write.queryId, write.type};
            const auto [last, added] = m_lastRowWrites.try_emplace(RowKey{table, write.key}, queued);
            if (!added) {
                // An update takes the place of the row's last pending write only when that is
                // an update of the same statement: nothing of the row may lie between them.
                // An entry before the front of the queue has been written already.
                const LastRowWrite &previous = last->second;
                if (write.type == QueryType::Update && previous.type == QueryType::Update &&
                    previous.queryId == write.queryId && previous.position >= m_pendingFront) {
                    QueuedWrite &pending = m_pendingWrites[previous.position - m_pendingFront];
                    m_spentBindings.push_back(std::move(pending.bindings));
                    pending.bindings = std::move(write.bindings);
                    pending.failed = false;
                    continue;
                }
                last->second = queued;
            }
        }
        m_pendingWrites.push_back(std::move(write));
    }
    taken.clear();
}

bool SqlWorker::writePending(QueuedWrite &write, RegisteredQuery *query)
{
    if (!query) {
        qCWarning(databaseLog) << "Unable to find query with id:" << write.queryId;
        write.failed = true;
        return true;
    }
    SqLiteStatement &statement = query->statement;
    try {
        statement.reset();
    } catch (const std::exception &) {
        // The failure of the statement's previous run; the reset itself took place.
    }
    try {
        write.bindings.applyTo(statement);
        if (statement.execute() == 0)
            qCDebug(databaseLog) << "Execute statement returned value of 0 for query:  "
                                 << statement.sql().c_str();
    } catch (const std::exception &exception) {
        if (isStorageFailure(codeOf(exception))) {
            storageFailed(exception);
            return false;
        }
        qCWarning(databaseLog) << "Unable to execute query. The exception was:" << exception.what();
        write.failed = true;
    }
    return true;
}

void SqlWorker::writePendingBatch()
{
    Q_ASSERT(OrvennaCore::runsOn(this));
    // After a commit that failed for a write of its own, the batch is written one by one.
    const std::size_t count =
        std::min(m_isolatedWrites > 0 ? std::size_t(1) : batchSize, m_pendingWrites.size());
    const auto rollBack = [this] {
        try {
            if (m_connection->inTransaction())
                m_connection->rollback();
        } catch (const std::exception &) {
            // A failure that ended the transaction has rolled it back already.
        }
    };
    try {
        if (m_fileMoved)
            restoreMovedFile();
        m_connection->beginTransaction();
    } catch (const std::exception &exception) {
        storageFailed(exception);
        return;
    }
    QueryLookup lookup(m_queries);
    for (std::size_t index = 0; index < count; ++index) {
        QueuedWrite &write = m_pendingWrites[index];
        if (!write.failed && !writePending(write, lookup.find(write.queryId))) {
            // Nothing of the batch is kept: it is written again, whole and in order.
            rollBack();
            return;
        }
    }
    try {
        m_connection->commit();
    } catch (const std::exception &exception) {
        rollBack();
        if (isStorageFailure(codeOf(exception))) {
            storageFailed(exception);
            return;
        }
        if (count > 1) {
            qCCritical(databaseLog)
                << "Unable to commit the queued writes. Each is tried in a transaction of its own."
                << "The exception was:" << exception.what();
            m_isolatedWrites = count;
            return;
        }
        qCCritical(databaseLog) << "Unable to commit the queued writes. The write that failed is dropped."
                                << "The exception was:" << exception.what();
    }
    removeWritten(count);
    writesStored();
}

void SqlWorker::removeWritten(std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        m_spentBindings.push_back(std::move(m_pendingWrites.front().bindings));
        m_pendingWrites.pop_front();
        ++m_pendingFront;
    }
    m_isolatedWrites -= std::min(m_isolatedWrites, count);
    // Every entry of the map is stale once the queue is empty; they are kept for the rows
    // written next unless there are very many.
    if (m_pendingWrites.empty() && m_lastRowWrites.size() > maximumRememberedRows)
        m_lastRowWrites.clear();
}

void SqlWorker::storageFailed(const std::exception &failure)
{
    m_retryDelay =
        m_retryDelay.count() == 0 ? firstRetryDelay : std::min(2 * m_retryDelay, longestRetryDelay);
    m_retryAt = Clock::now() + m_retryDelay;
    const auto *sqlite = dynamic_cast<const SqLiteException *>(&failure);
    if (sqlite && sqlite->extendedCode() == SQLITE_READONLY_DBMOVED)
        m_fileMoved = true;
    if (m_failing)
        return;
    m_failing = true;
    m_failureCause = causeOf(codeOf(failure));
    qCCritical(databaseLog) << "Unable to write the queued writes:" << m_failureCause.c_str()
                            << ". They stay queued and are tried again. The exception was:" << failure.what();
    emit writesFailing(QStringLiteral("Your latest changes could not be stored yet: %1. They are kept and "
                                      "stored as soon as the session file takes them.")
                           .arg(QString::fromStdString(m_failureCause)));
}

// The open connection still reads the file that was deleted or moved (its folder removed, say);
// its content is copied to the autosave path, and the statements move to the new file.
void SqlWorker::restoreMovedFile()
{
    const QString path = autosaveFilePath();
    if (!QDir().mkpath(sessionDirectory()))
        throw SqLiteException("Unable to make the session folder again.", SQLITE_CANTOPEN);
    // The lock went with the folder.
    m_autosaveLock.unlock();
    if (!m_autosaveLock.tryLock())
        throw SqLiteException(inUseByAnotherInstance, SQLITE_BUSY);
    auto restored = std::make_unique<SqLiteConnection>(
        path.toStdString(), SqLiteConnection::OpenMode::ReadWriteCreate, SqLiteConnection::Threads::One);
    restored->setBusyTimeout(busyTimeout);
    SqLiteDatabaseCopy(m_connection->handle(), restored->handle()).execute();
    restored->exec("PRAGMA journal_mode = PERSIST");
    restored->exec("PRAGMA foreign_keys = ON");
    for (auto &entry : m_queries)
        entry.second.statement = restored->prepare(entry.second.statement.sql());
    m_connection = std::move(restored);
    m_fileMoved = false;
    qCWarning(databaseLog) << "The autosave file was removed while open; its content is written there again:"
                           << path;
}

void SqlWorker::writesStored()
{
    m_retryDelay = std::chrono::milliseconds(0);
    m_retryAt = {};
    if (!m_failing)
        return;
    m_failing = false;
    qCInfo(databaseLog) << "The queued writes are stored again.";
    emit writesStoredAgain();
}

bool SqlWorker::flushWrites()
{
    takeQueuedWrites();
    const auto deadline = Clock::now() + flushPatience;
    while (!m_pendingWrites.empty()) {
        if (m_retryAt > Clock::now()) {
            if (m_retryAt > deadline)
                return false;
            std::this_thread::sleep_until(m_retryAt);
        }
        writePendingBatch();
    }
    return true;
}

bool SqlWorker::writeOutForClose()
{
    m_writesEnabled = false;
    if (flushWrites())
        return true;
    m_writesEnabled = true;
    return false;
}

void SqlWorker::dropWrites()
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    m_queuedWrites.clear();
    m_takenWrites.clear();
    m_pendingWrites.clear();
    m_spentBindings.clear();
    m_lastRowWrites.clear();
    m_pendingFront = 0;
    m_isolatedWrites = 0;
    m_retryDelay = std::chrono::milliseconds(0);
    m_retryAt = {};
    m_failing = false;
}

// ---- thread body ------------------------------------------------------------------------

void SqlWorker::createConnection()
{
    m_earlyMigration.reset();
    m_connection.reset();
    m_fileMoved = false;
    try {
        // Only the database thread ever touches the live connection and its statements.
        m_connection = std::make_unique<SqLiteConnection>(autosaveFilePath().toStdString(),
                                                          SqLiteConnection::OpenMode::ReadWriteCreate,
                                                          SqLiteConnection::Threads::One);
        m_connection->setBusyTimeout(busyTimeout);
    } catch (const std::exception &exception) {
        qCCritical(databaseLog) << "Unable to open the autosave file" << autosaveFilePath()
                                << "The exception was:" << exception.what();
    }
}

void SqlWorker::run()
{
    if (m_autosaveLock.isLocked()) {
        createConnection();
        migrateAhead();
    }
    while (m_running) {
        m_workQueued = false;
        bool busy = false;
        bool jobsWaiting = false;
        {
            std::lock_guard<std::mutex> lock(m_jobMutex);
            jobsWaiting = !m_jobs.empty();
        }
        if (jobsWaiting) {
            runJobs();
            busy = true;
        }
        bool writesWaiting = false;
        {
            std::lock_guard<std::mutex> lock(m_writeMutex);
            writesWaiting = !m_queuedWrites.empty();
        }
        if (writesWaiting) {
            takeQueuedWrites();
            busy = true;
        }
        const bool writable = m_connection && !m_closed && m_writesEnabled && !m_pendingWrites.empty();
        if (writable && Clock::now() >= m_retryAt) {
            writePendingBatch();
            busy = true;
        }
        if (!busy) {
            // Values written or replaced are let go while nothing waits for the thread.
            m_spentBindings.clear();
            const auto until =
                std::min(Clock::now() + idleSleep, writable ? m_retryAt : Clock::time_point::max());
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            m_wake.wait_until(lock, until, [this] { return m_workQueued || !m_running; });
        }
    }
    closeDatabase(true);
    // Jobs still queued are dropped unrun, and later ones are refused: broken promises.
    std::vector<std::packaged_task<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        m_acceptingJobs = false;
        dropped.swap(m_jobs);
    }
    m_connection.reset();
    m_autosaveLock.unlock();
    std::lock_guard<std::mutex> finished(m_finishMutex);
}

bool SqlWorker::wait(unsigned long time)
{
    if (!QThread::wait(time))
        return false;
    std::lock_guard<std::mutex> finished(m_finishMutex);
    return true;
}

// ---- opening and closing ----------------------------------------------------------------

void SqlWorker::closeDatabase(bool flush)
{
    m_earlyMigration.reset();
    m_writesEnabled = false;
    if (flush && m_connection && !m_closed && !flushWrites())
        qCCritical(databaseLog) << "Unable to write" << static_cast<qulonglong>(m_pendingWrites.size())
                                << "queued writes before the session file closed:" << m_failureCause.c_str();
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_closed = true;
    }
    clearQueries();
    dropWrites();
    m_observers->forEach([](IDatabaseObserver &observer) { observer.databaseClosed(); });
}

void SqlWorker::setDatabaseOption(const char *description, const char *statement)
{
    try {
        m_connection->exec(statement);
        qCDebug(databaseLog) << "Database option" << description << "set.";
    } catch (const std::exception &exception) {
        qCCritical(databaseLog) << "Unable to set database option:" << description
                                << " Exception was:" << exception.what();
    }
}

bool SqlWorker::openDatabase()
{
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_closed = true;
        m_writesEnabled = false;
        ++m_openNumber;
    }
    // Jobs queued meanwhile stay queued: they run next, on the file opened here.
    clearQueries();
    dropWrites();
    qCDebug(databaseLog) << "Opening database...";
    if (!m_connection || !m_connection->isOpen()) {
        qCWarning(databaseLog) << "Unable to open session database.";
        return false;
    }
    qCDebug(databaseLog) << "Session file open.";

    MigrationResult result;
    if (m_earlyMigration) {
        result = std::move(*m_earlyMigration);
        m_earlyMigration.reset();
    } else {
        result = migrateLiveFile();
    }
    if (!result.succeeded) {
        // The file is left as the migrator left it, and nothing may use it.
        qCWarning(databaseLog) << "Session migration from version" << result.fromVersion << "to version"
                               << result.toVersion << "failed.";
        qCWarning(databaseLog) << "Failure was:" << result.error.c_str();
        return false;
    }
    if (result.fromVersion != result.toVersion)
        qCDebug(databaseLog) << "Session file migrated from version" << result.fromVersion << "to version"
                             << result.toVersion;

    setDatabaseOption("journal_mode PERSIST", "PRAGMA journal_mode = PERSIST");
    setDatabaseOption("foreign_keys ON", "PRAGMA foreign_keys = ON");

    m_closed = false;
    try {
        m_observers->forEach([this](IDatabaseObserver &observer) { observer.databaseOpened(*this); });
    } catch (...) {
        m_closed = true;
        clearQueries();
        throw;
    }
    return true;
}

MigrationResult SqlWorker::migrateLiveFile()
{
    try {
        SqLiteMigrationDatabase database(*m_connection);
        return m_migrator->migrate(database);
    } catch (const std::exception &exception) {
        return MigrationResult::failure(0, m_migrator->newestVersion(), exception.what());
    }
}

void SqlWorker::migrateAhead()
{
    // The autosave file is brought to the newest schema here, while the program is still starting:
    // a new file gets its whole schema before the first load asks for it.
    if (m_connection && m_connection->isOpen() && m_closed && m_running)
        m_earlyMigration = migrateLiveFile();
}

void SqlWorker::openAutosaveSessionJob()
{
    requireAutosave([](const char *reason) {
        qCCritical(databaseLog) << "Opening auto save session failed.";
        throw UnableToOpenSessionException(std::string("Opening the autosave session failed! ") + reason);
    });
    // An open session is written out and its observers let go before it opens again; a file
    // that refuses its writes stays open with them.
    if (!m_closed) {
        if (!writeOutForClose()) {
            qCCritical(databaseLog) << "Opening auto save session failed.";
            throw UnableToOpenSessionException(
                "Opening the autosave session failed! The latest changes could "
                "not be written: " +
                m_failureCause);
        }
        closeDatabase(false);
    }
    if (!openDatabase()) {
        qCCritical(databaseLog) << "Opening auto save session failed.";
        throw UnableToOpenSessionException("Opening the autosave session failed!");
    }
    m_writesEnabled = true;
}

void SqlWorker::openCleanSessionJob()
{
    requireAutosave([](const char *reason) {
        qCCritical(databaseLog) << "Opening clean session failed.";
        throw UnableToCreateCleanSessionException(std::string("Unable to open clean session. ") + reason);
    });
    closeDatabase(false);
    m_connection.reset();
    if (!deleteAutosaveFile())
        qCCritical(databaseLog) << "Unable to remove the auto save file. Unable to create new session!";
    createConnection();
    if (!openDatabase()) {
        qCCritical(databaseLog) << "Opening clean session failed.";
        throw UnableToCreateCleanSessionException("Unable to open clean session.");
    }
    m_writesEnabled = true;
}

std::future<void> SqlWorker::openSession(bool clean)
{
    if (clean)
        return queueJob([this] { openCleanSessionJob(); });
    return queueJob([this] { openAutosaveSessionJob(); });
}

// ---- session files ----------------------------------------------------------------------

bool SqlWorker::isInvalidSessionFile(const QUrl &url)
{
    if (!url.isValid() || !url.isLocalFile())
        return true;
    const QString path = url.toLocalFile();
    if (isAutosaveFile(path))
        return true;
    if (!QFileInfo(path).isFile())
        return true;
    const std::string file = path.toUtf8().toStdString();
    return !MigrationProbe(m_migrator).canMigrate(file) || !holdsASession(file);
}

std::future<void> SqlWorker::loadSessionFile(const std::string &localPath)
{
    return queueJob([this, localPath] { loadSessionFileJob(localPath); });
}

void SqlWorker::loadSessionFileJob(const std::string &path)
{
    requireAutosave([](const char *reason) {
        throw SessionFileException(std::string("Unable to load session file. ") + reason);
    });
    // The file is tested before anything is touched: a refused file, whatever its fault,
    // leaves the session as it is.
    if (isInvalidSessionFile(QUrl::fromLocalFile(QString::fromStdString(path))))
        throw SessionFileException("Unable to load session file. The file is not a valid session.");
    // Every write handed over so far is in the autosave file before its content is replaced.
    if (!m_closed && !writeOutForClose())
        throw SessionFileException("Unable to load session file. The latest changes could not be written: " +
                                   m_failureCause);
    closeDatabase(false);

    std::exception_ptr failure;
    try {
        copyFrom(path);
    } catch (const std::exception &exception) {
        qCCritical(databaseLog) << "Unable to load session file from " << path.c_str()
                                << " Exception was: " << exception.what();
        failure = std::current_exception();
    }
    // The live file holds either the loaded content or, after a failure, its previous one.
    openAutosaveSessionJob();
    if (failure)
        std::rethrow_exception(failure);
}

std::future<std::string> SqlWorker::keepAutosave()
{
    // Dropped unrun, the job takes the promise with it: a broken promise, as for other jobs.
    auto kept = std::make_shared<std::promise<std::string>>();
    std::future<std::string> answer = kept->get_future();
    queueJob([this, kept] {
        try {
            kept->set_value(keepAutosaveJob());
        } catch (...) {
            kept->set_exception(std::current_exception());
        }
    });
    return answer;
}

std::string SqlWorker::keepAutosaveJob()
{
    requireAutosave([](const char *reason) {
        throw SessionFileException(std::string("Unable to keep the autosave session. ") + reason);
    });
    closeDatabase(false);
    m_connection.reset();

    const QString autosave = autosaveFilePath();
    if (!QFileInfo::exists(autosave))
        return {};
    const QString journal = autosave + QStringLiteral("-journal");
    const bool hasJournal = QFileInfo::exists(journal);

    const QDir directory(sessionDirectory());
    const QString stem = QStringLiteral("kept-autosave-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = directory.absoluteFilePath(stem + QStringLiteral(".session"));
    for (int suffix = 2; QFileInfo::exists(kept) || QFileInfo::exists(kept + QStringLiteral("-journal"));
         ++suffix)
        kept = directory.absoluteFilePath(stem + QLatin1Char('-') + QString::number(suffix) +
                                          QStringLiteral(".session"));

    // The journal goes first, so that a refusal leaves both files where they were.
    const QString keptJournal = kept + QStringLiteral("-journal");
    if (hasJournal && !renameFile(journal, keptJournal)) {
        createConnection();
        throw SessionFileException("Unable to keep the autosave session. Its journal could not be renamed.");
    }
    if (!renameFile(autosave, kept)) {
        if (hasJournal && !renameFile(keptJournal, journal))
            qCCritical(databaseLog) << "Unable to move the autosave journal back from" << keptJournal;
        // The autosave stays where it was and can be opened again.
        createConnection();
        throw SessionFileException("Unable to keep the autosave session. The file could not be renamed.");
    }
    return kept.toStdString();
}

std::future<void> SqlWorker::saveSession(const QUrl &target)
{
    if (!target.isValid() || !target.isLocalFile() || target.toLocalFile().isEmpty())
        return failedFuture<SessionFileException>("Unable to save session. The target is not a local file.");
    const std::string path = target.toLocalFile().toUtf8().toStdString();
    return queueJob([this, path] { saveSessionJob(path); });
}

void SqlWorker::saveSessionJob(const std::string &path)
{
    const QString target = QString::fromStdString(path);
    if (isAutosaveFile(target))
        return;
    if (!m_connection || m_closed)
        throw SessionFileNotOpenException("Unable to save session. The session is not open!");
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        throw SessionFileException("Unable to save session. Can't delete existing file.");

    // Writes handed over meanwhile wait in the queue and are written after the copy.
    if (!flushWrites())
        throw SessionFileException("Unable to save session. The latest changes could not be written: " +
                                   m_failureCause);
    // The copy is made beside the file the target names, which for a symbolic link is elsewhere.
    const QString replaced = QFileInfo(target).canonicalFilePath();
    const QString folder = QFileInfo(replaced.isEmpty() ? target : replaced).absolutePath();
    SaveLeftovers::removeIn(folder);
    m_saveLeftovers.saveStarting(folder);
    try {
        copyTo(path);
    } catch (...) {
        m_saveLeftovers.saveEnded(folder);
        throw;
    }
    m_saveLeftovers.saveEnded(folder);
}

void SqlWorker::copyFrom(const std::string &path)
{
    m_connection->loadFrom(path);
}

void SqlWorker::copyTo(const std::string &path)
{
    m_connection->saveTo(path);
}

bool SqlWorker::renameFile(const QString &from, const QString &to)
{
    return QDir().rename(from, to);
}

} // namespace Database
} // namespace Orvenna
