/*
 * Adds two Session columns in one call. Existing sessions get a screenBrightness of 255;
 * soloSelectsChannel states no default here and takes whatever TableDefinition sets.
 */
#include "database/migrations/steps/Migration65.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration65::apply()
{
    alterTable(
        TableDefinition::addedColumns("Session", {{"soloSelectsChannel", ColumnType::Boolean},
                                                  {"screenBrightness", ColumnType::Integer, false, "255"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
