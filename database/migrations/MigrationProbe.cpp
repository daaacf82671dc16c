/*
 * Inspects a session file through a read-only connection and lets the migrator judge its version.
 * The checks go from file integrity to schema content, and the first that fails gives false.
 */
#include "database/migrations/MigrationProbe.h"

#include "database/migrations/DatabaseMigrator.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

namespace Orvenna {
namespace Database {

namespace {

int singleInt(const SqLiteConnection &connection, const std::string &sql)
{
    SqLiteStatement statement = connection.prepare(sql);
    const SqLiteRow row = statement.executeStep();
    // No row counts as 0, the same as a stored 0.
    return row ? row.getInt(0) : 0;
}

bool passesQuickCheck(const SqLiteConnection &connection)
{
    SqLiteStatement statement = connection.prepare("PRAGMA quick_check");
    const SqLiteRow row = statement.executeStep();
    // quick_check reports a sound file as a single row reading "ok".
    return row && row.getString(0) == "ok" && !statement.executeStep();
}

} // namespace

MigrationProbe::MigrationProbe(std::shared_ptr<const DatabaseMigrator> migrator)
    : m_migrator(std::move(migrator))
{}

bool MigrationProbe::canMigrate(const std::string &path) const
{
    if (!m_migrator)
        return false;
    const SqLiteConnection connection(path, SqLiteConnection::OpenMode::ReadOnly);
    const int version = singleInt(connection, "PRAGMA user_version");
    if (!passesQuickCheck(connection))
        return false;
    if (singleInt(connection, "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')") > 0)
        return false;
    // user_version is 0 in a database that never set it, so this tells an empty file from one with
    // tables.
    const bool holdsSchemaObjects = singleInt(connection, "SELECT count(*) FROM sqlite_master") > 0;
    return m_migrator->canMigrateFrom(version, holdsSchemaObjects);
}

} // namespace Database
} // namespace Orvenna
