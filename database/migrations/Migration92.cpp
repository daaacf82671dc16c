/*
 * Adds the Boolean animateLayerChange to Session with default 1, so sessions from before the
 * migration have it on.
 */
#include "Migration92.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration92::apply()
{
    const ColumnList columns{column(ColumnType::Boolean, "animateLayerChange", "1")};
    alterTable(AlterTableStatement{"Session", nullptr, columns.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
