#include "database/sqlite/SqLiteConnection.h"

#include "database/SaveLeftovers.h"
#include "database/SessionFileException.h"
#include "database/sqlite/SqLiteDatabaseCopy.h"
#include "database/sqlite/SqLiteException.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Orvenna {
namespace Database {

namespace {

// Runs the statements of the text in order and stops at the first failure; earlier ones keep their
// effect unless a transaction is open. Result rows are dropped, as no callback is given.
void execOn(sqlite3 *handle, const char *sql)
{
    const int result = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        throw SqLiteException(handle, result);
}

// True when both paths name the same file (through relative paths or symlinks too).
bool sameFile(const std::string &first, const std::string &second)
{
    namespace fs = std::filesystem;
    // A database held in memory has no file name, so it matches no path.
    if (first.empty() || second.empty())
        return false;
    std::error_code error;
    const fs::path a = fs::u8path(first);
    const fs::path b = fs::u8path(second);
    // When both exist, the files themselves are compared, so two hard links to one file also count
    // as the same.
    if (fs::exists(a, error) && fs::exists(b, error))
        return fs::equivalent(a, b, error);
    // With one file missing, only the spelling can be compared: "/s/x/../a.db" and "/s/a.db" both
    // become "/s/a.db".
    const fs::path canonicalA = fs::weakly_canonical(a, error);
    if (error)
        return false;
    const fs::path canonicalB = fs::weakly_canonical(b, error);
    return !error && canonicalA == canonicalB;
}

void refuseOwnFile(sqlite3 *handle, const std::string &path)
{
    const char *ownFile = sqlite3_db_filename(handle, "main");
    if (ownFile && sameFile(ownFile, path))
        throw SessionFileException("Unable to copy the session: \"" + path + "\" is the session's own file.");
}

// A rollback journal carries the database's name plus a suffix, so "a.tmp" may leave
// "a.tmp-journal" behind. A missing file is no error here.
void removeDatabaseFile(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

SqLiteConnection::SqLiteConnection(const std::string &path, OpenMode mode, Threads threads)
    : m_handle(open(path, mode, threads)), m_path(path)
{}

std::shared_ptr<sqlite3> SqLiteConnection::open(const std::string &path, OpenMode mode, Threads threads)
{
    if (path.empty())
        throw SqLiteException("Unable to open a session file without a path.", SQLITE_CANTOPEN);

    int flags =
        mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (threads == Threads::One)
        flags |= SQLITE_OPEN_NOMUTEX;
    // SQLite usually hands out a handle even when opening fails. The message is read from it
    // first, then it is closed; the other order would read a freed handle.
    sqlite3 *raw = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    if (result != SQLITE_OK) {
        SqLiteException failure(raw, result);
        sqlite3_close(raw);
        throw failure;
    }
    std::shared_ptr<sqlite3> handle(raw, [](sqlite3 *h) { sqlite3_close(h); });

    // A session file may come from anywhere: no schema-defined code, no writes to the schema.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    execOn(raw, "PRAGMA trusted_schema = OFF;");
    return handle;
}

// The constructor throws when opening fails, so this is false only for a connection that was moved
// from.
bool SqLiteConnection::isOpen() const
{
    return m_handle != nullptr;
}

// Applies to every statement sharing the handle; zero or less turns waiting off.
void SqLiteConnection::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_handle.get(), milliseconds);
}

// SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK. Some errors,
// such as a full disk, can make it roll back by itself, so this may turn false without a call to
// rollback().
bool SqLiteConnection::inTransaction() const
{
    return sqlite3_get_autocommit(m_handle.get()) == 0;
}

// Transactions do not nest: a second BEGIN throws. A plain BEGIN takes no file lock until the
// first read or write.
void SqLiteConnection::beginTransaction()
{
    execOn(m_handle.get(), "BEGIN TRANSACTION;");
}

// A commit that fails as busy leaves the transaction open, so it can be tried again.
void SqLiteConnection::commit()
{
    execOn(m_handle.get(), "COMMIT;");
}

// Throws when no transaction is active; ask inTransaction() first after a failed statement.
void SqLiteConnection::rollback()
{
    execOn(m_handle.get(), "ROLLBACK;");
}

int SqLiteConnection::exec(const std::string &sql)
{
    execOn(m_handle.get(), sql.c_str());
    return sqlite3_changes(m_handle.get());
}

SqLiteStatement SqLiteConnection::prepare(const std::string &sql) const
{
    return SqLiteStatement(m_handle, sql);
}

int SqLiteConnection::userVersion() const
{
    SqLiteStatement statement(m_handle, "PRAGMA user_version");
    return statement.executeStep().getInt(0);
}

void SqLiteConnection::setUserVersion(int version)
{
    exec("PRAGMA user_version = " + std::to_string(version));
}

void SqLiteConnection::loadFrom(const std::string &path)
{
    refuseOwnFile(m_handle.get(), path);
    // Opened read-only, a missing file is an error instead of being created empty.
    SqLiteDatabaseCopy copy(open(path, OpenMode::ReadOnly), m_handle);
    try {
        copy.execute();
    } catch (const SqLiteException &failure) {
        // The copy's text speaks of a save; a load the disk has no room for says so.
        if ((failure.code() & 0xff) != SQLITE_FULL)
            throw;
        throw SqLiteException("Unable to load the session: the disk is full.", failure.code());
    }
}

void SqLiteConnection::saveTo(const std::string &path)
{
    // open() gets the temporary path further down, so its own check would not notice an empty
    // target.
    if (path.empty())
        throw SqLiteException("Unable to open a session file without a path.", SQLITE_CANTOPEN);
    refuseOwnFile(m_handle.get(), path);

    // A symlink stays in place: the file it names is the one replaced.
    std::string finalPath = path;
    {
        // Resolving fails for a target that does not exist yet; the path is then used as given.
        std::error_code error;
        const auto resolved = std::filesystem::canonical(std::filesystem::u8path(path), error);
        if (!error)
            finalPath = resolved.u8string();
    }

    // Copy into a new file beside the target and put it in place only once it is complete.
    const QString target = QString::fromStdString(finalPath);
    QString temporaryPath;
    // Held until the copy is in place or gone.
    const auto ownCopy = SaveLeftovers::createCopy(target, &temporaryPath);
    if (!ownCopy)
        throw SqLiteException("Unable to create a file beside \"" + path + "\".", SQLITE_CANTOPEN);
    // The rename carries the temporary file's permissions to the target, so they are taken from
    // the file being replaced. A new file is writable by its owner and readable by everyone.
    const QFileInfo existing(target);
    QFile::setPermissions(temporaryPath, existing.exists() ? existing.permissions()
                                                           : QFile::ReadOwner | QFile::WriteOwner |
                                                                 QFile::ReadGroup | QFile::ReadOther);

    // The copy lives inside the try block so that the new file's handle is closed before the file
    // is removed or renamed.
    try {
        SqLiteDatabaseCopy copy(m_handle, open(temporaryPath.toStdString()));
        copy.execute();
    } catch (...) {
        removeDatabaseFile(temporaryPath);
        throw;
    }

    // With an error code the rename does not throw, so the temporary file can be removed before
    // the failure is reported.
    std::error_code error;
    std::filesystem::rename(std::filesystem::u8path(temporaryPath.toStdString()),
                            std::filesystem::u8path(finalPath), error);
    if (error) {
        removeDatabaseFile(temporaryPath);
        throw SessionFileException("Unable to save the session: " + error.message());
    }
}

} // namespace Database
} // namespace Orvenna
