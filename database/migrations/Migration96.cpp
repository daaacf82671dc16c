/*
 * Adds one Integer column each to Session and Snapshot, both with default 0. The tables need
 * separate lists because an AlterTableStatement names a single table.
 */
#include "Migration96.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration96::apply()
{
    const ColumnList sessionColumns{column(ColumnType::Integer, "gpiSnapshotTrigger", "0")};
    alterTable(AlterTableStatement{"Session", nullptr, sessionColumns.last()});

    const ColumnList snapshotColumns{column(ColumnType::Integer, "gpoSnapshotBehaviour", "0")};
    alterTable(AlterTableStatement{"Snapshot", nullptr, snapshotColumns.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
