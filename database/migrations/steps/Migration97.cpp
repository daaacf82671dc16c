/*
 * Adds stereoMode and stereoMode_saved to Channel and then fills each from its own old flag.
 */
#include "database/migrations/steps/Migration97.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration97::apply()
{
    alterTable(TableDefinition::addedColumns("Channel", {{"stereoMode", ColumnType::Integer, false, "0"}})
                   .addColumnsStatement());
    alterTable(
        TableDefinition::addedColumns("Channel", {{"stereoMode_saved", ColumnType::Integer, false, "0"}})
            .addColumnsStatement());

    // Runs after both columns exist. Rows whose flag is 0 or NULL are not matched and keep the
    // default 0.
    executeStep(MigrationStep{"UPDATE Channel SET stereoMode = 1 WHERE stereo == 1;", {}});
    executeStep(MigrationStep{"UPDATE Channel SET stereoMode_saved = 1 WHERE stereo_saved == 1", {}});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
