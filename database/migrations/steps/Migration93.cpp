/*
 * Adds the Boolean column doubleTapFlattensEqBand to Session with the default 1, so rows stored
 * before this step read as switched on.
 */
#include "database/migrations/steps/Migration93.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration93::apply()
{
    alterTable(TableDefinition::addedColumns("Session",
                                             {{"doubleTapFlattensEqBand", ColumnType::Boolean, false, "1"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
