/*
 * Extends Channel by the integer column faderCrossfade, which reads 0 in channels that already
 * exist.
 */
#include "database/migrations/steps/Migration84.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration84::apply()
{
    alterTable(TableDefinition::addedColumns("Channel", {{"faderCrossfade", ColumnType::Integer, false, "0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
