#pragma once

#include "database/migrations/IMigration.h"
#include "database/migrations/MigrationResult.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvenna {
namespace Database {

class IMigrationDatabase;

// Brings a session file from its user_version to the newest version one step at a time,
// each step in its own transaction together with its new user_version.
class DatabaseMigrator
{
public:
    // Every baseline and step of the session schema.
    DatabaseMigrator();
    DatabaseMigrator(std::vector<std::unique_ptr<IMigration>> baselines,
                     std::vector<std::unique_ptr<IMigration>> steps);

    MigrationResult migrate(IMigrationDatabase &database) const;

    // The highest step version; without steps the highest baseline version (0 without any).
    std::uint16_t newestVersion() const;
    // True when the version is not above the newest one.
    bool isSupported(std::uint16_t version) const;
    // For version 0 the highest baseline (the first among equals); null otherwise.
    IMigration *findBaseline(std::uint16_t version) const;

    // The registered step or baseline that produces exactly this version; null if none.
    IMigration *migrationTo(std::uint16_t version, bool baseline) const;

    // True when `migrate` can bring a file of this stored version to the newest one: the
    // chain of steps reaches it, and a file at 0 holds no schema objects yet.
    bool canMigrateFrom(int storedVersion, bool holdsSchemaObjects) const;

private:
    // The object `migrate` runs on a file at `current`, or null.
    IMigration *nextMigration(int current) const;

    std::vector<std::unique_ptr<IMigration>> m_baselines;
    std::vector<std::unique_ptr<IMigration>> m_steps;
};

} // namespace Database
} // namespace Orvenna
