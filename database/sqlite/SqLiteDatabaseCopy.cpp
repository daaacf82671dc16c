#include "database/sqlite/SqLiteDatabaseCopy.h"

#include "database/sqlite/SqLiteException.h"
#include "database/sqlite/SqLiteStatement.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace Orvenna {
namespace Database {

namespace {

// Finishes the backup once, also when a step throws.
class BackupHolder
{
public:
    explicit BackupHolder(sqlite3_backup *backup) : m_backup(backup) {}
    ~BackupHolder()
    {
        if (m_backup)
            sqlite3_backup_finish(m_backup);
    }
    BackupHolder(const BackupHolder &) = delete;
    BackupHolder &operator=(const BackupHolder &) = delete;

    sqlite3_backup *get() const { return m_backup; }
    int release()
    {
        const int result = sqlite3_backup_finish(m_backup);
        m_backup = nullptr;
        return result;
    }

private:
    sqlite3_backup *m_backup;
};

} // namespace

SqLiteDatabaseCopy::SqLiteDatabaseCopy(std::shared_ptr<sqlite3> source, std::shared_ptr<sqlite3> destination)
    : m_source(std::move(source)), m_destination(std::move(destination))
{}

void SqLiteDatabaseCopy::execute()
{
    // The destination is not emptied first: the backup step replaces it in one transaction,
    // which is rolled back when the step fails.
    sqlite3_backup *backup = sqlite3_backup_init(m_destination.get(), "main", m_source.get(), "main");
    if (!backup)
        throw SqLiteException(m_destination.get());
    BackupHolder holder(backup);

    const int result = sqlite3_backup_step(holder.get(), -1);
    if (result != SQLITE_DONE)
        throw SqLiteException("Unable to save the session.", result);

    {
        SqLiteStatement read(m_source, "PRAGMA user_version");
        const int version = read.executeStep().getInt(0);
        SqLiteStatement write(m_destination, "PRAGMA user_version = " + std::to_string(version));
        write.execute();
    }

    if (holder.release() != SQLITE_OK)
        throw SqLiteException(m_destination.get());
}

} // namespace Database
} // namespace Orvenna
