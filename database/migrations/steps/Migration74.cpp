/*
 * Extends Session by the integer column soloOnChannelBusSetupSelect, again without a saved
 * counterpart; sessions that already exist read 0.
 */
#include "database/migrations/steps/Migration74.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration74::apply()
{
    alterTable(TableDefinition::addedColumns(
                   "Session", {{"soloOnChannelBusSetupSelect", ColumnType::Integer, false, "0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
