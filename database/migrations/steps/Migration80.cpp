/*
 * Adds four meter settings to Session as real columns that may not be NULL and have no saved
 * counterparts.
 */
#include "database/migrations/steps/Migration80.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration80::apply()
{
    const bool twin = false;
    // SQLite accepts an added NOT NULL column only with a non-NULL default, so each column below
    // needs its default value.
    const bool notNull = true;
    alterTable(TableDefinition::addedColumns(
                   "Session", {{"meterAttack", ColumnType::Real, twin, "0.01", nullptr, notNull},
                               {"meterRelease", ColumnType::Real, twin, "0.6", nullptr, notNull},
                               {"meterPeakHold", ColumnType::Real, twin, "2.0", nullptr, notNull},
                               {"meterOversTimeout", ColumnType::Real, twin, "0.0", nullptr, notNull}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
