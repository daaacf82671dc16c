/*
 * Creates the Preset table, which starts empty. Its definition has no snapshotId, so presets do
 * not belong to a snapshot as Automixer rows do, and its columns have neither saved twins nor
 * defaults.
 */
#include "database/migrations/steps/Migration90.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration90::apply()
{
    // data holds the preset as JSON text.
    createTable(TableDefinition("Preset", {{"type", ColumnType::Integer},
                                           {"subType", ColumnType::Integer},
                                           {"creationScope", ColumnType::Integer},
                                           {"name", ColumnType::Text},
                                           {"presetGroup", ColumnType::Text},
                                           {"notes", ColumnType::Text},
                                           {"data", ColumnType::Text}})
                    .createStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
