/*
 * Extends Channel by eqDynamicsOrder and its saved counterpart, listed as two separate columns;
 * channels that already exist read 0 in both.
 */
#include "database/migrations/steps/Migration81.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration81::apply()
{
    alterTable(
        TableDefinition::addedColumns("Channel", {{"eqDynamicsOrder", ColumnType::Integer, false, "0"},
                                                  {"eqDynamicsOrder_saved", ColumnType::Integer, false, "0"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
