/*
 * Runs one thread that holds the live SQLite connection and works on it. Other threads hand over
 * jobs and writes through two mutex-guarded queues; a pass of run() first runs the waiting jobs,
 * then moves queued writes into a pending queue private to the thread and commits one batch of
 * them. Updates with the same query id and key are merged while the earlier one is still pending.
 * Opening migrates the file and then lets observers register their queries, so query ids hold only
 * until the next close or open.
 */
#include "SqlWorker.h"

#include "DatabaseMigrator.h"
#include "IDatabaseObserver.h"
#include "MigrationProbe.h"
#include "MigrationResult.h"
#include "SessionFileException.h"
#include "SessionFileNotOpenException.h"
#include "SqLiteConnection.h"
#include "SqLiteException.h"
#include "SqLiteMigrationDatabase.h"
#include "SqLiteRow.h"
#include "UnableToCreateCleanSessionException.h"
#include "UnableToOpenSessionException.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

namespace Orvenna {
namespace Database {

namespace {

// Keeps one transaction short: 1200 pending writes are committed as 500, 500 and 200, and in the
// normal loop waiting jobs get their turn between the batches.
constexpr std::size_t batchSize = 500;
// Upper bound of one idle wait. The flags are set without holding m_wakeMutex, so a notification
// can fall between the check of the predicate and the sleep; the timeout then limits the delay to
// 20 ms.
constexpr auto idleSleep = std::chrono::milliseconds(20);

// Gives a refusal the same form as a failed job: a future that is ready at once and whose get()
// throws the exception.
template <typename Exception> std::future<void> failedFuture(const char *message)
{
    std::promise<void> promise;
    promise.set_exception(std::make_exception_ptr(Exception(message)));
    return promise.get_future();
}

bool deleteAutosaveFile()
{
    const QString path = SqlWorker::autosaveFilePath();
    // A file that does not exist counts as deleted.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

// True when the path names the autosave file under any spelling (relative, symlinked, ...).
bool isAutosaveFile(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist. Without the first test, a new
    // save target would equal a missing autosave file.
    return !canonical.isEmpty() && canonical == QFileInfo(SqlWorker::autosaveFilePath()).canonicalFilePath();
}

} // namespace

SqlWorker::SqlWorker(bool cleanStart, QObject *parent)
    : QThread(parent), m_migrator(std::make_shared<DatabaseMigrator>())
{
    setObjectName(QStringLiteral("DatabaseThread"));
    const QString directory = sessionDirectory();
    if (!QDir(directory).exists() && !QDir().mkpath(directory))
        qCritical() << "Unable to create session path: " << directory;

    if (cleanStart) {
        if (deleteAutosaveFile())
            qDebug() << "Application started by requesting deleting the old file. File removed...";
        else
            qWarning() << "Unable to delete the autosave file. Can't start app with clean session...";
    }
}

SqlWorker::~SqlWorker()
{
    // The stop has to come first, as run() loops until m_running is false and wait() would
    // otherwise block for good.
    stop();
    wait();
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
    // The task catches what the job throws and hands it to the future, so a failing job does not
    // end the thread.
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
    // The statement text and both handlers are captured by copy, because the job runs after this
    // call has returned. The handlers are called on the database thread.
    return queueJob([this, sql, onRow, onDone] { loadJob(sql, onRow, onDone); });
}

void SqlWorker::loadJob(const std::string &sql, const RowHandler &onRow, const DoneHandler &onDone)
{
    // Tested again although load() has done so, since a job ahead in the queue may have closed the
    // session.
    if (!m_connection || m_closed)
        throw SessionFileNotOpenException("Unable to run query. The session is not open!");
    SqLiteStatement statement = m_connection->prepare(sql);
    while (const SqLiteRow row = statement.executeStep())
        onRow(row);
    // Reached only after the last row; an exception from the statement or from onRow skips it and
    // goes to the future.
    onDone();
}

void SqlWorker::addObserver(IDatabaseObserver *observer)
{
    if (!observer)
        return;
    std::lock_guard<std::mutex> lock(m_observerMutex);
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

std::vector<IDatabaseObserver *> SqlWorker::observerList() const
{
    std::lock_guard<std::mutex> lock(m_observerMutex);
    // Returned as a copy, so observers are called without the mutex held and may themselves call
    // addObserver.
    return m_observers;
}

QueryId SqlWorker::registerQuery(QueryType type, const std::string &sql)
{
    if (!m_connection)
        throw SessionFileNotOpenException("Unable to run query. The session is not open!");
    SqLiteStatement statement = m_connection->prepare(sql);
    // Counted only after the statement was prepared, and starting at 1, so 0 is not handed out as
    // an id.
    const QueryId id = ++m_queryCounter;
    m_queries.emplace(id, RegisteredQuery{type, std::move(statement)});
    return id;
}

void SqlWorker::clearQueries()
{
    m_queries.clear();
    // Ids start over, so an old id can name a different query after the next open. Writes left
    // from before must therefore be dropped whenever the queries are cleared.
    m_queryCounter = 0;
}

void SqlWorker::runJobs()
{
    std::vector<std::packaged_task<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        // The jobs run outside the lock, so other threads, and the jobs themselves, can queue more
        // meanwhile; those wait for the next pass.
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
    {
        // Checked under the lock that a close takes to drop the queue, so a write accepted
        // here never outlives the open it was handed to.
        std::lock_guard<std::mutex> lock(m_writeMutex);
        if (m_closed || !m_writesEnabled)
            return;
        QueuedWrite write;
        write.queryId = queryId;
        write.key = bindings.key();
        write.bindings = std::move(bindings);
        m_queuedWrites.push_back(std::move(write));
    }
    m_workQueued = true;
    m_wake.notify_one();
}

void SqlWorker::takeQueuedWrites()
{
    // The two buffers trade places, so the queue keeps its capacity from one take to the next.
    std::vector<QueuedWrite> &taken = m_takenWrites;
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        taken.swap(m_queuedWrites);
    }
    for (auto &write : taken) {
        const auto query = m_queries.find(write.queryId);
        if (query == m_queries.end()) {
            qCritical() << "Unable to execute query with id: " << write.queryId
                        << " The query can't be found...";
            continue;
        }
        write.type = query->second.type;
        // Only updates are merged. Writes of other types are appended one by one in the order they
        // were queued.
        if (write.type == QueryType::Update) {
            // m_pendingFront counts the entries already taken off the queue. With 500 gone and 3
            // pending, the pending ones are numbered 500 to 502, the new one gets 503, and number
            // 501 is found at index 501 - 500 = 1.
            const std::uint64_t position = m_pendingFront + m_pendingWrites.size();
            const auto [pending, added] =
                m_pendingUpdates.try_emplace(PendingKey{write.queryId, write.key}, position);
            // An entry before the front of the queue is one that has been written already.
            if (!added && pending->second >= m_pendingFront) {
                // The first pending update of this row keeps its place and takes the new values.
                m_pendingWrites[pending->second - m_pendingFront].bindings = std::move(write.bindings);
                continue;
            }
            // Changes something only when the key was known and its earlier update has left the
            // queue; the key then points to the new entry.
            pending->second = position;
        }
        m_pendingWrites.push_back(std::move(write));
    }
    taken.clear();
}

void SqlWorker::writePending(QueuedWrite &write)
{
    const auto query = m_queries.find(write.queryId);
    if (query == m_queries.end()) {
        qWarning() << "Unable to find query with id:" << write.queryId;
        return;
    }
    SqLiteStatement &statement = query->second.statement;
    try {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        statement.reset();
    } catch (const std::exception &) {
        // The failure of the statement's previous run; the reset itself took place.
    }
    // A failure here is logged and ends this write only; the caller goes on with the rest of the
    // batch.
    try {
        write.bindings.applyTo(statement);
        if (statement.execute() == 0)
            qDebug() << "Execute statement returned value of 0 for query:  " << statement.sql().c_str();
    } catch (const std::exception &exception) {
        qWarning() << "Unable to execute query. The exception was:" << exception.what();
    }
}

void SqlWorker::writePendingBatch()
{
    bool began = false;
    try {
        m_connection->beginTransaction();
        began = true;
    } catch (const std::exception &exception) {
        qCritical() << "Unable to begin the write transaction. The batch is lost. The exception was:"
                    << exception.what();
    }

    // Entries leave the queue even when no transaction began, in which case they are discarded
    // unwritten. That guarantees progress, and flushWrites relies on it to end its loop.
    for (std::size_t handled = 0; handled < batchSize && !m_pendingWrites.empty(); ++handled) {
        QueuedWrite &write = m_pendingWrites.front();
        if (began)
            writePending(write);
        m_pendingWrites.pop_front();
        // Has to move with every pop, or the sequence numbers in m_pendingUpdates would lead to
        // the wrong entries.
        ++m_pendingFront;
    }
    if (!began)
        return;

    try {
        m_connection->commit();
    } catch (const std::exception &exception) {
        qCritical() << "Unable to commit the queued writes. The batch is lost. The exception was:"
                    << exception.what();
        try {
            m_connection->rollback();
        } catch (const std::exception &) {
            // A commit that failed for good has already ended the transaction.
        }
    }
}

void SqlWorker::flushWrites()
{
    // Needs a connection, which both callers check before they flush.
    takeQueuedWrites();
    while (!m_pendingWrites.empty())
        writePendingBatch();
}

void SqlWorker::dropWrites()
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    m_queuedWrites.clear();
    m_takenWrites.clear();
    m_pendingWrites.clear();
    m_pendingUpdates.clear();
    // Resetting the number is sound only because the map is emptied too: with the front at 0, any
    // number left in it would pass for a pending entry.
    m_pendingFront = 0;
}

// ---- thread body ------------------------------------------------------------------------

void SqlWorker::createConnection()
{
    // The old connection is closed before the same file is opened again. If that fails the pointer
    // stays null, which openDatabase reports as false.
    m_connection.reset();
    try {
        m_connection = std::make_unique<SqLiteConnection>(autosaveFilePath().toStdString());
    } catch (const std::exception &exception) {
        qCritical() << "Unable to open the autosave file" << autosaveFilePath()
                    << "The exception was:" << exception.what();
    }
}

void SqlWorker::run()
{
    createConnection();
    while (m_running) {
        // Cleared before the queues are examined, so work queued from here on sets it again and
        // prevents the sleep. Clearing it later could wipe out the signal for work not yet seen.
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
        // One batch per pass, so a long backlog does not hold up the jobs.
        if (m_connection && !m_closed && m_writesEnabled && !m_pendingWrites.empty()) {
            writePendingBatch();
            busy = true;
        }
        if (!busy) {
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            m_wake.wait_for(lock, idleSleep, [this] { return m_workQueued || !m_running; });
        }
    }
    closeDatabase(true);
    // Jobs still queued are dropped unrun, and later ones are refused: broken promises.
    std::vector<std::packaged_task<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        // Set under the mutex that queueJob takes, so a job is either among those dropped here or
        // refused there.
        m_acceptingJobs = false;
        dropped.swap(m_jobs);
    }
    m_connection.reset();
}

// ---- opening and closing ----------------------------------------------------------------

void SqlWorker::closeDatabase(bool flush)
{
    // New writes are turned away first; those already queued are then flushed or, failing that,
    // dropped below.
    m_writesEnabled = false;
    if (flush && m_connection && !m_closed)
        flushWrites();
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_closed = true;
    }
    // Destroys the prepared statements while the connection they belong to still exists;
    // openCleanSessionJob resets it right after closing.
    clearQueries();
    dropWrites();
    // Sent on every close, even if the database was closed already, so observers must accept it
    // more than once.
    for (IDatabaseObserver *observer : observerList())
        observer->databaseClosed();
}

void SqlWorker::setDatabaseOption(const char *description, const char *statement)
{
    try {
        m_connection->exec(statement);
        qDebug() << "Database option" << description << "set.";
    } catch (const std::exception &exception) {
        qCritical() << "Unable to set database option:" << description
                    << " Exception was:" << exception.what();
    }
}

bool SqlWorker::openDatabase()
{
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_closed = true;
        m_writesEnabled = false;
    }
    // Jobs queued meanwhile stay queued: they run next, on the file opened here.
    clearQueries();
    dropWrites();
    qDebug() << "Opening database...";
    if (!m_connection || !m_connection->isOpen()) {
        qWarning() << "Unable to open session database.";
        return false;
    }
    qDebug() << "Session file open.";

    MigrationResult result;
    try {
        SqLiteMigrationDatabase database(*m_connection);
        result = m_migrator->migrate(database);
    } catch (const std::exception &exception) {
        // An exception from the migrator becomes a failed result, so both kinds of failure take
        // the same path below.
        result = MigrationResult::failure(0, m_migrator->newestVersion(), exception.what());
    }
    if (!result.succeeded) {
        // The file is left as the migrator left it, and nothing may use it.
        qWarning() << "Session migration from version" << result.fromVersion << "to version"
                   << result.toVersion << "failed.";
        qWarning() << "Failure was:" << result.error.c_str();
        return false;
    }
    if (result.fromVersion != result.toVersion)
        qDebug() << "Session file migrated from version" << result.fromVersion << "to version"
                 << result.toVersion;

    setDatabaseOption("journal_mode PERSIST", "PRAGMA journal_mode = PERSIST");
    // SQLite keeps this setting per connection and not in the file, so a new connection needs it
    // again.
    setDatabaseOption("foreign_keys ON", "PRAGMA foreign_keys = ON");

    // Set before the observers are called, because load() refuses while it is true. Writes stay
    // refused until the calling job sets m_writesEnabled.
    m_closed = false;
    try {
        for (IDatabaseObserver *observer : observerList())
            observer->databaseOpened(*this);
    } catch (...) {
        // An observer that throws undoes the opening: the statements registered so far are
        // destroyed, and the exception goes on to the future of the job.
        m_closed = true;
        clearQueries();
        throw;
    }
    return true;
}

void SqlWorker::openAutosaveSessionJob()
{
    // An open session is written out and its observers let go before it opens again.
    if (!m_closed)
        closeDatabase(true);
    if (!openDatabase()) {
        qCritical() << "Opening auto save session failed.";
        throw UnableToOpenSessionException("Opening the autosave session failed!");
    }
    m_writesEnabled = true;
}

void SqlWorker::openCleanSessionJob()
{
    // Waiting writes are dropped rather than flushed, as the file they belong to is about to be
    // deleted.
    closeDatabase(false);
    // The connection must let go of the file first, since Windows does not delete a file that
    // SQLite holds open.
    m_connection.reset();
    if (!deleteAutosaveFile())
        qCritical() << "Unable to remove the auto save file. Unable to create new session!";
    createConnection();
    if (!openDatabase()) {
        qCritical() << "Opening clean session failed.";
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
    // The live file counts as invalid, so a load does not copy it onto itself.
    if (isAutosaveFile(path))
        return true;
    if (!QFileInfo(path).isFile())
        return true;
    return !MigrationProbe(m_migrator).canMigrate(path.toUtf8().toStdString());
}

std::future<void> SqlWorker::loadSessionFile(const std::string &localPath)
{
    return queueJob([this, localPath] { loadSessionFileJob(localPath); });
}

void SqlWorker::loadSessionFileJob(const std::string &path)
{
    closeDatabase(false);
    // A file that cannot be read at all ends the job here; the database stays closed.
    const bool invalid = isInvalidSessionFile(QUrl::fromLocalFile(QString::fromStdString(path)));

    // The failure is kept until the live session is open again, and only then reaches the caller.
    // If the reopening throws as well, the caller gets that exception instead.
    std::exception_ptr failure;
    if (invalid) {
        failure = std::make_exception_ptr(
            SessionFileException("Unable to load session file. The file is not a valid session."));
    } else {
        try {
            copyFrom(path);
        } catch (const std::exception &exception) {
            qCritical() << "Unable to load session file from " << path.c_str()
                        << " Exception was: " << exception.what();
            failure = std::current_exception();
        }
    }
    // The live file holds either the loaded content or, after a failure, its previous one.
    openAutosaveSessionJob();
    if (failure)
        std::rethrow_exception(failure);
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
    // Saving onto the live file does nothing and counts as success; the writes still waiting are
    // left to the normal loop.
    if (isAutosaveFile(target))
        return;
    if (!m_connection || m_closed)
        throw SessionFileNotOpenException("Unable to save session. The session is not open!");
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        throw SessionFileException("Unable to save session. Can't delete existing file.");

    // Writes handed over meanwhile wait in the queue and are written after the copy.
    flushWrites();
    // Runs after the flush, so the copy includes the writes taken from the queue there. If the
    // copy throws, the session stays open and the exception reaches the caller's future.
    copyTo(path);
}

void SqlWorker::copyFrom(const std::string &path)
{
    m_connection->loadFrom(path);
}

void SqlWorker::copyTo(const std::string &path)
{
    m_connection->saveTo(path);
}

} // namespace Database
} // namespace Orvenna
