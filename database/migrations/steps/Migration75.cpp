/*
 * Gives Channel the same gangId and gangId_saved pair that Migration71 gives GraphicEqualiser,
 * with 0 as the default for existing rows.
 */
#include "database/migrations/steps/Migration75.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration75::apply()
{
    alterTable(TableDefinition::addedColumns("Channel", {{"gangId", ColumnType::Integer, false, "0"},
                                                         {"gangId_saved", ColumnType::Integer, false, "0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
