/*
 * Extends Effect by ten parameters, each with a saved twin, through three separate ALTER steps.
 * They apply to the table as Migration77 rebuilt it, and none of them names a default value.
 */
#include "database/migrations/steps/Migration87.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration87::apply()
{
    const bool twin = true;
    alterTable(TableDefinition::addedColumns("Effect", {{"leftDelay", ColumnType::Real, twin},
                                                        {"rightDelay", ColumnType::Real, twin},
                                                        {"leftModulationRate", ColumnType::Real, twin},
                                                        {"leftModulationDepth", ColumnType::Real, twin},
                                                        {"modulationShape", ColumnType::Real, twin},
                                                        {"width", ColumnType::Real, twin}})
                   .addColumnsStatement());
    // SQLite appends added columns at the end of a table, so the order of these three steps also
    // fixes the column order: offset comes after width and before echoes.
    alterTable(
        TableDefinition::addedColumns("Effect", {{"offset", ColumnType::Real, twin}}).addColumnsStatement());
    alterTable(TableDefinition::addedColumns("Effect", {{"echoes", ColumnType::Integer, twin},
                                                        {"ramp", ColumnType::Real, twin},
                                                        {"spread", ColumnType::Real, twin}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
