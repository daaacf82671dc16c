/*
 * Creates the Gang table and gives GraphicEqualiser a gangId with a saved counterpart, both
 * defaulting to 0.
 */
#include "database/migrations/steps/Migration71.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration71::apply()
{
    createTable(TableDefinition("Gang", {{"gangType", ColumnType::Integer}, {"color", ColumnType::Text}})
                    .createStatement());
    // The _saved column is spelled out here, so the twin flag stays false for both.
    alterTable(
        TableDefinition::addedColumns("GraphicEqualiser", {{"gangId", ColumnType::Integer, false, "0"},
                                                           {"gangId_saved", ColumnType::Integer, false, "0"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
