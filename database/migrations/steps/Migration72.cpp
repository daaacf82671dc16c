/*
 * Extends Channel by controlGroupControlMode and its saved counterpart; existing channels read 0
 * in both.
 */
#include "database/migrations/steps/Migration72.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration72::apply()
{
    // Both columns are listed by hand, hence the false twin flags.
    alterTable(TableDefinition::addedColumns(
                   "Channel", {{"controlGroupControlMode", ColumnType::Integer, false, "0"},
                               {"controlGroupControlMode_saved", ColumnType::Integer, false, "0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
