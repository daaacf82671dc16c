/*
 * Adds stereoMode and stereoMode_saved to Channel, then fills them from the existing stereo flags.
 */
#include "Migration97.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration97::apply()
{
    const ColumnList liveColumn{column(ColumnType::Integer, "stereoMode", "0")};
    alterTable(AlterTableStatement{"Channel", nullptr, liveColumn.last()});
    const ColumnList savedColumn{column(ColumnType::Integer, "stereoMode_saved", "0")};
    alterTable(AlterTableStatement{"Channel", nullptr, savedColumn.last()});

    // Needs the new columns. Rows with stereo 1 get mode 1, the others keep 0; the saved pair is
    // handled alike.
    executeStep(MigrationStep{"UPDATE Channel SET stereoMode = 1 WHERE stereo == 1;", {}});
    executeStep(MigrationStep{"UPDATE Channel SET stereoMode_saved = 1 WHERE stereo_saved == 1", {}});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
