/*
 * Adds one Integer column to Session and one to Snapshot, both with the default 0; each table
 * needs its own ALTER TABLE statement.
 */
#include "database/migrations/steps/Migration96.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration96::apply()
{
    alterTable(
        TableDefinition::addedColumns("Session", {{"gpiSnapshotTrigger", ColumnType::Integer, false, "0"}})
            .addColumnsStatement());
    alterTable(
        TableDefinition::addedColumns("Snapshot", {{"gpoSnapshotBehaviour", ColumnType::Integer, false, "0"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
