#include "database/migrations/DatabaseMigrator.h"

#include "database/DatabaseLog.h"
#include "database/migrations/IMigrationDatabase.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <QtGlobal>

#include <exception>
#include <limits>
#include <string>

namespace Orvenna {
namespace Database {

namespace {

constexpr int highestStoredVersion = std::numeric_limits<std::uint16_t>::max();

// Rolls the transaction of a step back unless the step completed; never throws.
class MigrationGuard
{
public:
    explicit MigrationGuard(IMigrationDatabase &database) : m_database(database) {}
    ~MigrationGuard() { rollback(); }

    void disarm() { m_armed = false; }

    void rollback() noexcept
    {
        if (!m_armed)
            return;
        m_armed = false;
        try {
            m_database.endMigration(true);
        } catch (const std::exception &exception) {
            qCWarning(databaseLog, "Unable to roll back the migration step: %s", exception.what());
        } catch (...) {
            qCWarning(databaseLog, "Unable to roll back the migration step.");
        }
    }

private:
    IMigrationDatabase &m_database;
    bool m_armed = true;
};

std::uint16_t reportedVersion(int stored)
{
    // A stored value outside 0..65535 counts as newer than every version.
    if (stored < 0 || stored > highestStoredVersion)
        return static_cast<std::uint16_t>(highestStoredVersion);
    return static_cast<std::uint16_t>(stored);
}

bool holdsTriggersOrViews(IMigrationDatabase &database)
{
    SqLiteStatement statement =
        database.prepare("SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')");
    const SqLiteRow row = statement.executeStep();
    return row && row.getInt(0) > 0;
}

} // namespace

DatabaseMigrator::DatabaseMigrator(std::vector<std::unique_ptr<IMigration>> baselines,
                                   std::vector<std::unique_ptr<IMigration>> steps)
    : m_baselines(std::move(baselines)), m_steps(std::move(steps))
{}

std::uint16_t DatabaseMigrator::newestVersion() const
{
    const auto &list = m_steps.empty() ? m_baselines : m_steps;
    std::uint16_t newest = 0;
    for (const auto &migration : list) {
        if (migration && migration->version() > newest)
            newest = migration->version();
    }
    return newest;
}

bool DatabaseMigrator::isSupported(std::uint16_t version) const
{
    return version <= newestVersion();
}

IMigration *DatabaseMigrator::findBaseline(std::uint16_t version) const
{
    if (version != 0)
        return nullptr;
    IMigration *found = nullptr;
    for (const auto &baseline : m_baselines) {
        if (baseline && (!found || baseline->version() > found->version()))
            found = baseline.get();
    }
    return found;
}

IMigration *DatabaseMigrator::migrationTo(std::uint16_t version, bool baseline) const
{
    for (const auto &migration : baseline ? m_baselines : m_steps) {
        if (migration && migration->version() == version)
            return migration.get();
    }
    return nullptr;
}

IMigration *DatabaseMigrator::nextMigration(int current) const
{
    for (const auto &step : m_steps) {
        if (step && static_cast<int>(step->version()) == current + 1)
            return step.get();
    }
    if (current < 0 || current > highestStoredVersion)
        return nullptr;
    IMigration *baseline = findBaseline(static_cast<std::uint16_t>(current));
    if (baseline && current < static_cast<int>(baseline->version()))
        return baseline;
    return nullptr;
}

bool DatabaseMigrator::canMigrateFrom(int storedVersion, bool holdsSchemaObjects) const
{
    if (storedVersion < 0 || storedVersion > highestStoredVersion)
        return false;
    if (storedVersion == 0 && holdsSchemaObjects)
        return false;
    const int newest = newestVersion();
    int current = storedVersion;
    while (current < newest) {
        const IMigration *next = nextMigration(current);
        // Versions only grow, so the walk ends.
        if (!next || static_cast<int>(next->version()) <= current)
            return false;
        current = next->version();
    }
    return current == newest;
}

MigrationResult DatabaseMigrator::migrate(IMigrationDatabase &database) const
{
    const std::uint16_t newest = newestVersion();
    const int stored = database.version();
    const std::uint16_t start = reportedVersion(stored);
    int current = stored;

    if (stored < 0 || stored > highestStoredVersion) {
        return MigrationResult::failure(
            start, newest,
            "The migration failed because the current session version: " + std::to_string(stored) +
                " could not be migrated to the target version: " + std::to_string(newest));
    }

    try {
        if (holdsTriggersOrViews(database)) {
            return MigrationResult::failure(start, newest,
                                            "The migration was refused because the session version: " +
                                                std::to_string(current) + " holds triggers or views.");
        }
    } catch (const std::exception &exception) {
        return MigrationResult::failure(start, newest,
                                        "Unable to migrate session to version " + std::to_string(current) +
                                            " exception was: " + exception.what());
    }

    while (current < newest) {
        try {
            database.beginMigration();
            MigrationGuard guard(database);

            IMigration *chosen = nextMigration(current);
            if (!chosen) {
                guard.rollback();
                return MigrationResult::failure(start, newest,
                                                "Unable to find migration from " + std::to_string(current) +
                                                    " to next version.");
            }

            const MigrationResult stepResult = chosen->run(database);
            if (!stepResult.succeeded) {
                guard.rollback();
                return MigrationResult::failure(start, newest, stepResult.error);
            }

            // From here a failure names the version the step was to reach.
            current = chosen->version();
            database.setVersion(chosen->version());
            // A refused commit leaves the guard armed: it rolls the step back.
            database.endMigration(false);
            guard.disarm();
        } catch (const std::exception &exception) {
            return MigrationResult::failure(start, newest,
                                            "Unable to migrate session to version " +
                                                std::to_string(current) +
                                                " exception was: " + exception.what());
        }
    }

    if (current == newest)
        return MigrationResult::success(start, newest);
    return MigrationResult::failure(
        start, newest,
        "The migration failed because the current session version: " + std::to_string(current) +
            " could not be migrated to the target version: " + std::to_string(newest));
}

} // namespace Database
} // namespace Orvenna
