/*
 * Extends Session by one integer mode for each of two ports, without saved twins; both modes read
 * 0 in sessions that already exist.
 */
#include "database/migrations/steps/Migration88.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration88::apply()
{
    const bool twin = false;
    alterTable(
        TableDefinition::addedColumns("Session", {{"wrexaTarnakPort1Mode", ColumnType::Integer, twin, "0"},
                                                  {"wrexaTarnakPort2Mode", ColumnType::Integer, twin, "0"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
