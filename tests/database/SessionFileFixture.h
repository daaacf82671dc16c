#pragma once

#include "database/migrations/DatabaseMigrator.h"
#include "database/migrations/IMigration.h"
#include "database/migrations/SqLiteMigrationDatabase.h"
#include "database/sqlite/SqLiteConnection.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace DatabaseTest {

// Runs one migration object in its own transaction and stores its version.
inline void runMigration(Orvenna::Database::IMigrationDatabase &database,
                         Orvenna::Database::IMigration &migration)
{
    database.beginMigration();
    const auto result = migration.run(database);
    if (!result.succeeded) {
        database.endMigration(true);
        throw std::runtime_error("fixture migration to " + std::to_string(migration.version()) +
                                 " failed: " + result.error);
    }
    database.setVersion(migration.version());
    database.endMigration(false);
}

// Brings an empty file to `version` with the registered baselines and steps: the
// version-84 baseline for 84 and above, the version-62 baseline below, then each step.
inline void buildSessionFile(Orvenna::Database::SqLiteConnection &connection, std::uint16_t version)
{
    const Orvenna::Database::DatabaseMigrator migrator;
    Orvenna::Database::SqLiteMigrationDatabase database(connection);
    const std::uint16_t baselineVersion = version >= 84 ? 84 : 62;
    auto *baseline = migrator.migrationTo(baselineVersion, true);
    if (!baseline)
        throw std::runtime_error("no baseline " + std::to_string(baselineVersion));
    runMigration(database, *baseline);
    for (std::uint16_t next = baselineVersion + 1; next <= version; ++next) {
        auto *step = migrator.migrationTo(next, false);
        if (!step)
            throw std::runtime_error("no step " + std::to_string(next));
        runMigration(database, *step);
    }
}

} // namespace DatabaseTest
