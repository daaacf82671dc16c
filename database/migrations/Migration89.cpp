/*
 * Gives EqualiserBand six dynamics columns, each declared as a twin column with default 0.
 */
#include "Migration89.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration89::apply()
{
    const ColumnList columns{
        twinColumn(ColumnType::Boolean, "dynamicsEnabled", "0"),
        twinColumn(ColumnType::Integer, "dynamicsMode", "0"),
        twinColumn(ColumnType::Real, "dynamicsThreshold", "0"),
        twinColumn(ColumnType::Real, "dynamicsRatio", "0"),
        twinColumn(ColumnType::Real, "dynamicsAttack", "0"),
        twinColumn(ColumnType::Real, "dynamicsRelease", "0"),
    };
    // SQLite adds one column per ALTER TABLE, so this becomes several statements, run in turn
    // until one fails.
    alterTable(AlterTableStatement{"EqualiserBand", nullptr, columns.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
