#pragma once

#include <memory>
#include <string>

namespace Orvenna {
namespace Database {

class DatabaseMigrator;

// Tells, without changing the file, whether a session file can be migrated.
class MigrationProbe
{
public:
    explicit MigrationProbe(std::shared_ptr<const DatabaseMigrator> migrator);

    // Opens the file read-only. False for a file that fails the integrity check, holds
    // triggers or views, or whose version the migrator cannot bring to the newest one.
    // SQLite failures (no such file, not a database) are thrown.
    bool canMigrate(const std::string &path) const;

private:
    std::shared_ptr<const DatabaseMigrator> m_migrator;
};

} // namespace Database
} // namespace Orvenna
