/*
 * Adds sideChainEnabled to Dynamics; the true flag asks for its twin, so a sideChainEnabled_saved
 * column comes with it.
 */
#include "database/migrations/steps/Migration64.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration64::apply()
{
    alterTable(TableDefinition::addedColumns("Dynamics", {{"sideChainEnabled", ColumnType::Boolean, true}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
