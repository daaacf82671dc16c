/*
 * Adds the Boolean doubleTapFlattensEqBand to Session with default 1, so sessions that already
 * exist have it on.
 */
#include "Migration93.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration93::apply()
{
    const ColumnList columns{column(ColumnType::Boolean, "doubleTapFlattensEqBand", "1")};
    alterTable(AlterTableStatement{"Session", nullptr, columns.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
