#pragma once

#include "database/sqlite/SqLiteStatement.h"

#include <memory>
#include <string>

struct sqlite3;

namespace Orvenna {
namespace Database {

// One open SQLite database file. Statements prepared from it share its handle, so the file
// is closed when the connection and all its statements are gone.
class SqLiteConnection
{
public:
    enum class OpenMode
    {
        ReadWriteCreate,
        ReadOnly,
    };
    // A connection that only ever one thread uses, with its statements, needs no lock of its own.
    enum class Threads
    {
        Any,
        One,
    };

    explicit SqLiteConnection(const std::string &path, OpenMode mode = OpenMode::ReadWriteCreate,
                              Threads threads = Threads::Any);

    // Opens the file (path in UTF-8) hardened against hostile schemas: defensive mode on,
    // trusted_schema off. An empty path is refused.
    static std::shared_ptr<sqlite3> open(const std::string &path, OpenMode mode = OpenMode::ReadWriteCreate,
                                         Threads threads = Threads::Any);

    bool isOpen() const;
    const std::string &path() const { return m_path; }
    const std::shared_ptr<sqlite3> &handle() const { return m_handle; }

    // How long a statement waits for a lock another connection holds before it fails busy.
    void setBusyTimeout(int milliseconds);
    bool inTransaction() const;
    void beginTransaction();
    void commit();
    void rollback();
    // Runs every statement of the text; returns the change count of the last one.
    int exec(const std::string &sql);
    SqLiteStatement prepare(const std::string &sql) const;

    // PRAGMA user_version as SQLite stores it (signed 32-bit).
    int userVersion() const;
    void setUserVersion(int version);

    // Replaces this database by the file's content in one backup step; on failure nothing changes.
    void loadFrom(const std::string &path);
    // Writes this database to the file; an existing file is replaced only when the copy succeeded.
    void saveTo(const std::string &path);

private:
    std::shared_ptr<sqlite3> m_handle;
    std::string m_path;
};

} // namespace Database
} // namespace Orvenna
