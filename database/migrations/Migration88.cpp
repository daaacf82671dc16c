/*
 * Adds two Integer columns to Session; existing rows read 0 in both, and the null argument leaves
 * the table's name unchanged.
 */
#include "Migration88.h"

#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration88::apply()
{
    const ColumnList columns{
        column(ColumnType::Integer, "wrexaTarnakPort1Mode", "0"),
        column(ColumnType::Integer, "wrexaTarnakPort2Mode", "0"),
    };
    alterTable(AlterTableStatement{"Session", nullptr, columns.last()});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
