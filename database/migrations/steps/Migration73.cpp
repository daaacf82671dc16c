/*
 * Extends Session by the integer column soloAssignsAuxesToFaders, which has no saved counterpart
 * and reads 0 in sessions that already exist.
 */
#include "database/migrations/steps/Migration73.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration73::apply()
{
    alterTable(TableDefinition::addedColumns("Session",
                                             {{"soloAssignsAuxesToFaders", ColumnType::Integer, false, "0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
