/*
 * Adds the Boolean column animateLayerChange to Session with the default 1, so rows that already
 * exist start with it on.
 */
#include "database/migrations/steps/Migration92.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration92::apply()
{
    alterTable(
        TableDefinition::addedColumns("Session", {{"animateLayerChange", ColumnType::Boolean, false, "1"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
